#include "charts/bar_chart.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr TSerieTipo kTipos[] = {StbarPlot, stBoxPlot, stDotPlot, stDotDensityplot};

TSerieTipo TipoDeSerie(int tipo) { return kTipos[std::clamp(tipo, 0, 3)]; }

// The table's column of entry ix of a role list, and its type and decimals; a column not
// found reads as a category without decimals.
struct Columna {
  int indice = -1;
  TTipoDato tipo = tdCategoria;
  int decimales = 0;
};

Columna ColumnaDe(const TOperGen& op, const ListaDeRol& lista, int ix) {
  Columna c;
  const TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr || ix >= lista.Count()) return c;
  c.indice = op.indice_en_fuente_datos_del_elemento_lista(lista, ix);
  if (c.indice < 0) return c;
  c.tipo = tabla->LeerTipoDato(c.indice);
  c.decimales = tabla->LeerDecimales(c.indice);
  return c;
}

// A value read as the program reads typed numbers; missing when it is none.
double Numero(const std::string& texto) {
  try {
    return StrToFloat(SacarEspacio(texto));
  } catch (const ErrorDeConversion&) {
    return MissingValue;
  }
}

}  // namespace

void FijarMedidaDeError(TError& error, int errorTipo, int confianza, double constante) {
  switch (errorTipo) {
    case 1:
      error.Tipo = etErrorEstandar;
      break;
    case 2:
      error.Tipo = etDesviacionEstandar;
      break;
    case 3:
      error.Tipo = etConfianza;
      error.Confianza = confianza / 100.0;
      break;
    case 4:
    case 5:
      error.Tipo = errorTipo == 4 ? etPrediccion : etPercentil;
      error.Prediccion = confianza / 100.0;
      break;
    case 6:
      error.Tipo = etMinMax;
      break;
    case 7:
      error.Tipo = etConstante;
      error.Confianza = constante;
      break;
    default:
      error.Tipo = etNinguno;
      break;
  }
}

std::string SufijoDeRepresentacion(int subtipo) {
  switch (subtipo) {
    case 1:
      return std::string(TextoDe(Texto::MedResMediana));
    case 2:
      return std::string(TextoDe(Texto::BarrasFrecuenciaAbsoluta));
    case 3:
      return std::string(TextoDe(Texto::BarrasFrecuenciaRelativa));
    case 4:
      return std::string(TextoDe(Texto::MinimoDeIntervalos));
    case 5:
      return std::string(TextoDe(Texto::MaximoDeIntervalos));
    default:
      return {};
  }
}

double PosicionDeTratamiento(const std::string& nombre, bool fecha) {
  if (!fecha) return Numero(nombre);
  // A packed date: the day number between the first two marks.
  const std::size_t inicio = nombre.find(MarcaDeFechaEmpaquetada);
  if (inicio == std::string::npos) return MissingValue;
  const std::size_t desde = inicio + MarcaDeFechaEmpaquetada.size();
  const std::size_t fin = nombre.find(MarcaDeFechaEmpaquetada, desde);
  if (fin == std::string::npos) return MissingValue;
  return Numero(nombre.substr(desde, fin - desde));
}

void TBarChart::execute() {
  TOperGen& op = *Metodo;
  TGrafico& grafico = *UnGrafico;
  TListaTratamientos& tratamientos = op.ListaTratamientos;
  tratamientos.SetSorted(false);
  op.IdentificarTratamientos();

  const int criterios = op.ListaX.Count();
  const Columna criterio = ColumnaDe(op, op.ListaX, 0);
  const bool categorico = criterios > 1 || EjeXCategorico || criterios == 0;
  const TSerieTipo tipo = TipoDeSerie(Tipo);
  TEjeX& ejeX = *grafico.coordenadas->EjeX;

  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    if (op.RegistrosDe.Count() == 0) {
      op.Error = true;
      op.ErrorMessage = std::string(TextoDe(Texto::NoHayDatosDisponibles));
      continue;
    }
    CursorOcupadoGuard ocupado;
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(tipo, &grafico);
    serie->FSubTipo = Subtipo;
    FijarMedidaDeError(serie->FError, ErrorTipo, Confianza, Constante);
    serie->Fbrush.Color = TSerie::getpaleta(grafico.Count() + (tipo == stBoxPlot ? 2 : 0));
    std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
    if (tipo == StbarPlot && Subtipo >= 1 && Subtipo <= 5)
      etiqueta += ": " + SufijoDeRepresentacion(Subtipo);
    serie->FIdentificador.Tipo = IdY;
    const std::string& clave = op.ClaveActiva();
    if (!clave.empty()) {
      if (ParEnMismoGrafico)
        etiqueta = etiqueta.empty() ? clave : etiqueta + "-" + clave;
      else
        grafico.Titulo->SetText(op.GetEncabezamientoClaveActiva() + clave);
    }
    serie->SetEtiqueta(etiqueta);
    serie->FConnector.SetVisible(false);
    serie->PrepararParaCargarDatos(tratamientos.Count());
    const bool propios = op.ListaF.Count() > 0;
    if (propios) serie->FError.Tipo = etPropio;

    // Each group's values go straight into its item, in case order.
    for (int t = 0; t < tratamientos.Count(); ++t) {
      const TVectorEntero* casos = tratamientos.Objects(t);
      if (casos == nullptr || casos->Count() == 0) continue;
      TItemGrafico* item = CrearItemGrafico(tipo, serie.get());
      item->FDatos.dim(casos->Count());
      for (int i = 1; i <= casos->Count(); ++i)
        item->FDatos.Setvalue(i, op.LeerDatosY(casos->Getvalue(i), j));
      // Label, size and own errors are the group's last case's.
      const int ultimo = casos->Getvalue(casos->Count());
      item->SetRotulo(op.LeerDatosL(ultimo));
      item->FVolumen = op.LeerDatosS(ultimo);
      if (propios) {
        const double e = op.LeerDatosF(ultimo, 1);
        item->SetErrorUp(e);
        item->SetErrorDown(e);
      }
      const std::string& nombre = tratamientos.Strings(t);
      double x = t;
      if (!categorico) {
        if (criterio.tipo == tdEntero || criterio.tipo == tdReal)
          x = PosicionDeTratamiento(nombre, false);
        else if (criterio.tipo == tdfecha)
          x = PosicionDeTratamiento(nombre, true);
      }
      item->setXX(x);
      item->SetXlabel(Compactar(nombre));
    }
    serie->Update();
    grafico.AddSerie(std::move(serie));
  }

  // Grouped bars and boxes share each position, so each gets a part of the width.
  const int cantidad = grafico.Count();
  if (cantidad > 1) {
    for (int s = 0; s < cantidad; ++s) {
      TSerie& serie = *grafico.getSerie(s);
      if (serie.FTipo != StbarPlot && serie.FTipo != stBoxPlot) continue;
      const double tamanio = std::max(2.0 * serie.FDefaultSize / cantidad, 2.0);
      serie.SetDefaultSize(static_cast<int>(std::trunc(tamanio)));
    }
  }

  std::string titulo;
  for (int k = 0; k < criterios; ++k) titulo += (k > 0 ? "*" : "") + op.LeerListaXEtiqueta(k);
  ejeX.etiqueta->SetText("");
  ejeX.etiqueta->SetText(titulo);

  const TTipoDato tipoX = categorico ? tdCategoria : criterio.tipo;
  ejeX.LaEscala->SetTipo(tipoX);
  if (tipoX != tdEntero && tipoX != tdReal && tipoX != tdfecha) {
    for (int t = 0; t < tratamientos.Count(); ++t) {
      std::string categoria = Compactar(tratamientos.Strings(t));
      if (std::find(ejeX.ListaCategorias.begin(), ejeX.ListaCategorias.end(), categoria) ==
          ejeX.ListaCategorias.end())
        ejeX.ListaCategorias.push_back(std::move(categoria));
    }
  } else {
    const int K = grafico.NumeroDeSeriesTipo({StbarPlot, stBoxPlot, stDotDensityplot});
    // A partition whose records all miss the criterion forms no group, and its series no
    // item to take the size from: the shift stays as it was.
    const TSerie* primera = grafico.getSerie(0);
    if (primera != nullptr && primera->Count() > 0)
      grafico.coordenadas->FShiftLeft =
          static_cast<int>(std::trunc(primera->Item(0)->GetSize() * (K / 2.0 + grafico.Fescala)));
    ejeX.LaEscala->SetDecimales(criterio.decimales);
  }

  TEjeY& ejeY = grafico.coordenadas->PrimerEjeY();
  int decimales = 0;
  for (int j = 0; j < op.ListaY.Count(); ++j)
    decimales = std::max(decimales, ColumnaDe(op, op.ListaY, j).decimales);
  ejeY.LaEscala->SetDecimales(decimales);
  if (Subtipo == 2) ejeY.LaEscala->SetDecimales(1);
  if (Subtipo == 3) {
    ejeY.LaEscala->SetDecimales(2);
    ejeY.SetMin(0);
    ejeY.SetMax(std::min(ejeY.FMax, 1.0));
  }
  grafico.FTipo = gtUnivariado;
}

}  // namespace corvana
