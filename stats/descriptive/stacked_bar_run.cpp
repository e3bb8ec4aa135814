#include "stats/descriptive/stacked_bar_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/bar_chart.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/scale_number_format.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/regression_threads.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The type and decimals of the column of a role's entry; undefined without a table or
// column.
struct Columna {
  TTipoDato tipo = tdIndefinido;
  int decimales = 0;
};

Columna ColumnaDe(const TOperGen& op, const ListaDeRol& lista, int ix) {
  const TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return {};
  const int indice = op.indice_en_fuente_datos_del_elemento_lista(lista, ix);
  if (indice < 0) return {};
  return {tabla->LeerTipoDato(indice), tabla->LeerDecimales(indice)};
}

// The records of the treatments, found once for every variable: the record numbers of the
// cases in a treatment with each one's treatment, in the records' order, and each
// treatment's record numbers.
struct RegistrosDeTratamientos {
  std::vector<int> registros;
  std::vector<int> tratamientoDe;
  std::vector<TvectorReal> filas;
};

RegistrosDeTratamientos Agrupar(const TOperGen& op) {
  const int tratamientos = op.ListaTratamientos.Count();
  const int casos = op.RegistrosDe.Count();
  RegistrosDeTratamientos r;
  r.registros.reserve(static_cast<std::size_t>(casos));
  r.tratamientoDe.reserve(static_cast<std::size_t>(casos));
  std::vector<int> llenos(static_cast<std::size_t>(tratamientos));
  for (int i = 1; i <= casos; ++i) {
    const int t = op.IndiceTrat.Count() >= i ? op.IndiceTrat.Getvalue(i) : -1;
    if (t < 0 || t >= tratamientos) continue;
    r.registros.push_back(op.RegistrosDe.Getvalue(i));
    r.tratamientoDe.push_back(t);
    ++llenos[static_cast<std::size_t>(t)];
  }
  // Each treatment's rows are sized to its records first, so that they are stored without
  // growing.
  r.filas.resize(static_cast<std::size_t>(tratamientos));
  for (int t = 0; t < tratamientos; ++t)
    r.filas[static_cast<std::size_t>(t)].dim(llenos[static_cast<std::size_t>(t)]);
  std::fill(llenos.begin(), llenos.end(), 0);
  for (std::size_t i = 0; i < r.registros.size(); ++i) {
    const auto t = static_cast<std::size_t>(r.tratamientoDe[i]);
    r.filas[t].Setvalue(++llenos[t], r.registros[i]);
  }
  return r;
}

// The segments of a variable: one per treatment, sized to its records and holding their
// row numbers, at the treatment's place on the X axis; their values are read apart.
std::vector<TItemGrafico*> Segmentos(const TOperGen& op, const RegistrosDeTratamientos& registros,
                                     TSerie& serie) {
  const int tratamientos = op.ListaTratamientos.Count();
  const int criterios = op.ListaX.Count();
  const TTipoDato tipo = criterios == 1 ? ColumnaDe(op, op.ListaX, 0).tipo : tdCategoria;
  std::vector<TItemGrafico*> items;
  double x = 0;
  for (int t = 0; t < tratamientos; ++t) {
    TItemGrafico* item = TItemGrafico::Create<TStackbarPlotItem>(&serie);
    const std::string& nombre = op.ListaTratamientos.Strings(t);
    if (criterios != 1 || tipo == tdCategoria) {
      item->setXX(t);
    } else if (tipo == tdEntero || tipo == tdReal) {
      item->setXX(PosicionDeTratamiento(nombre, false));
    } else if (tipo == tdfecha) {
      // A text without a packed date stays where the previous segment stood.
      const double dia = PosicionDeTratamiento(nombre, true);
      if (EsValido(dia)) x = dia;
      item->setXX(x);
    }
    item->SetXlabel(Compactar(nombre));
    item->SetRotulo(Compactar(nombre));
    const TvectorReal& filas = registros.filas[static_cast<std::size_t>(t)];
    item->FDatos.dim(filas.Count());
    item->FCasos = filas;
    items.push_back(item);
  }
  return items;
}

// The values of variable k in the records of the treatments, read from the table a block at
// a time in the records' order, fill each segment in that order. Touches the table and the
// segments' data only, so that the variables may be read side by side.
void LeerSegmentos(const TOperGen& op, int k, const RegistrosDeTratamientos& registros,
                   const std::vector<TItemGrafico*>& items) {
  const TGrilla* tabla = op.FuenteDatos();
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, k - 1);
  constexpr std::size_t Tramo = 2048;
  std::array<double, Tramo> valores;
  valores.fill(MissingValue);
  std::vector<int> llenos(items.size());
  const std::span<const int> todos(registros.registros);
  for (std::size_t desde = 0; desde < todos.size(); desde += Tramo) {
    const std::span<const int> filas = todos.subspan(desde, std::min(Tramo, todos.size() - desde));
    if (tabla && columna >= 0) tabla->LeerValores(Col(columna), filas, valores);
    for (std::size_t i = 0; i < filas.size(); ++i) {
      const auto t = static_cast<std::size_t>(registros.tratamientoDe[desde + i]);
      items[t]->FDatos.Setvalue(++llenos[t], valores[i]);
    }
  }
}

// Each segment's share of its bar over the visible series.
void EtiquetasDePorcentaje(TGrafico& g) {
  int segmentos = 0;
  for (int s = 0; s < g.Count(); ++s) segmentos = std::max(segmentos, g.getSerie(s)->Count());
  for (int u = 0; u < segmentos; ++u) {
    double total = 0;
    for (int s = 0; s < g.Count(); ++s) {
      const TSerie& serie = *g.getSerie(s);
      if (serie.FVisible && u < serie.Count()) total += serie.Item(u)->FDatos.suma();
    }
    for (int s = 0; s < g.Count(); ++s) {
      TSerie& serie = *g.getSerie(s);
      if (u >= serie.Count()) continue;
      TItemGrafico& item = *serie.Item(u);
      item.SetRotulo(EtiquetaDePorcentaje(item.FDatos.suma(), total, g));
    }
  }
}

// The X axis: categorical, or at the values of the single classification variable.
void EjeX(const TOperGen& op, const TOpcionesBarrasApiladas& opciones, TGrafico& g) {
  TEjeX& x = *g.coordenadas->EjeX;
  const int criterios = op.ListaX.Count();
  std::string titulo;
  for (int c = 0; c < criterios; ++c) titulo += (c > 0 ? "*" : "") + op.LeerListaXEtiqueta(c);
  x.etiqueta->SetText(titulo);
  // Without a classification variable the single bar stands on a categorical axis.
  const Columna criterio = ColumnaDe(op, op.ListaX, 0);
  const TTipoDato tipo = criterios != 1 || opciones.ejeXCategorico ? tdCategoria : criterio.tipo;
  x.LaEscala->SetTipo(tipo);
  if (tipo == tdEntero || tipo == tdReal || tipo == tdfecha) {
    const TSerie* primera = g.getSerie(0);
    const int barras = g.NumeroDeSeriesTipo({StbarPlot, stBoxPlot, stDotDensityplot});
    if (primera && primera->Count() > 0)
      g.coordenadas->FShiftLeft = static_cast<int>(
          std::trunc(primera->Item(0)->GetSize() * std::max(barras / 2.0 + 1, 1.0)));
    x.LaEscala->SetDecimales(criterio.decimales);
    return;
  }
  x.ListaCategorias.clear();
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    std::string categoria = Compactar(op.ListaTratamientos.Strings(t));
    if (std::ranges::find(x.ListaCategorias, categoria) == x.ListaCategorias.end())
      x.ListaCategorias.push_back(std::move(categoria));
  }
}

void EjeY(const TOperGen& op, int representacion, TGrafico& g) {
  TEjeY& y = g.coordenadas->PrimerEjeY();
  y.SetMin(0);
  switch (representacion) {
    case 0:
      y.LaEscala->SetDecimales(2);
      y.etiqueta->SetText(std::string(TextoDe(Texto::ApiladasProporcionesAcumuladas)));
      y.SetMax(1);
      break;
    case 1:
      y.LaEscala->SetDecimales(1);
      y.etiqueta->SetText(std::string(TextoDe(Texto::ApiladasPorcentajesAcumulados)));
      y.SetMax(100);
      break;
    default: {
      int decimales = 0;
      for (int j = 0; j < op.ListaY.Count(); ++j)
        decimales = std::max(decimales, ColumnaDe(op, op.ListaY, j).decimales);
      y.LaEscala->SetDecimales(decimales);
      y.etiqueta->SetText(std::string(TextoDe(Texto::ApiladasValoresAcumulados)));
    }
  }
}

}  // namespace

std::string EtiquetaDePorcentaje(double a, double total, const TGrafico& grafico) {
  const double parte = total > 0 ? a / total : 0;
  const TEscala& escala = *grafico.coordenadas->PrimerEjeY().LaEscala;
  return "(" +
         TextoDeEscala(parte * 100, escala.FFormato, escala.FDigSig, 1,
                       MisFormatingSettings.DecimalSeparator) +
         "%)";
}

void BarrasApiladas(TOperGen& op, const TOpcionesBarrasApiladas& opciones,
                    TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  op.AlgoritmoEjecutado = true;
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  corrida.GraficoDeLaRanura(op, 0, false, nuevo);
  TGrafico& g = *nuevo;

  const bool hayRegistros = op.RegistrosDe.Count() > 0;
  const RegistrosDeTratamientos registros = Agrupar(op);
  // The segments of each variable, made here in the variables' order; their values are read
  // once all are made.
  std::vector<std::vector<TItemGrafico*>> segmentos;
  for (int k = 1; k <= op.ListaY.Count(); ++k) {
    op.Error = !hayRegistros;
    op.ErrorMessage = hayRegistros
                          ? std::string()
                          : std::string(TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado));
    if (!hayRegistros) continue;
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stStackBarPlot, &g);
    serie->FSubTipo = opciones.representacion;
    serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
    serie->FIdentificador.Tipo = idalfa;
    serie->SetEtiqueta(op.LeerListaYEtiqueta(k - 1));
    serie->FConnector.SetVisible(false);
    segmentos.push_back(Segmentos(op, registros, *serie));
    g.AddSerie(std::move(serie));
  }
  // A categorical variable's codes come from its column's category cache, which is built on
  // first use, writing the column: it is built here before the variables are read, each on
  // a worker thread of its own. A failing read raises the error of the first variable that
  // fails, as reading them one after another would.
  if (const TGrilla* tabla = op.FuenteDatos())
    for (int j = 0; j < static_cast<int>(segmentos.size()); ++j)
      if (const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j);
          columna >= 1 && tabla->LeerColumnas(columna) &&
          tabla->LeerTipoDato(columna) == tdCategoria)
        tabla->LeerCategorias(columna);
  hilos::EnParalelo(segmentos.size(), [&](std::size_t j) {
    LeerSegmentos(op, static_cast<int>(j) + 1, registros, segmentos[j]);
  });
  for (int s = 0; s < g.Count(); ++s) {
    g.getSerie(s)->Update();
    g.getSerie(s)->SetYmin(0);
  }
  EtiquetasDePorcentaje(g);
  EjeX(op, opciones, g);
  EjeY(op, opciones.representacion, g);
  g.FTipo = gtUnivariado;
  corrida.Agregar(coleccion, 0, std::move(nuevo));
}

}  // namespace corvana
