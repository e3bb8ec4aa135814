#include "stats/descriptive/profile_plot_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/radix_sort.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr TSerieTipo kTipos[] = {stProfileplot, stBoxPlot, StbarPlot, stDotDensityplot};
constexpr IdTexto kNombres[] = {Texto::PerfilesGraficoDePuntos, Texto::PerfilesGraficoDeCajas,
                              Texto::PerfilesGraficoDeBarras,
                              Texto::PerfilesGraficoDeDensidadDePuntos};
// Above this many records a graph keeps no undo snapshots.
constexpr int kRegistrosConDeshacer = 5000;

// The name of a group's series: its label without the blanks around ":"; the group formed
// without classification variables takes the kind's name.
std::string NombreDelGrupo(const std::string& tratamiento, int tipo) {
  if (tratamiento == " ") return std::string(TextoDe(kNombres[tipo]));
  return Compactar(tratamiento);
}

// Whether the values hold both -0 and +0.
bool ConAmbosCeros(const std::vector<double>& valores) {
  bool negativo = false;
  bool positivo = false;
  for (const double v : valores)
    if (v == 0) (std::signbit(v) ? negativo : positivo) = true;
  return negativo && positivo;
}

// The categorical X axis of the variables, one position per variable, without a title.
void EjesDeLasVariables(TOperGen& op, TGrafico& g) {
  const int variables = op.ListaY.Count();
  op.ListaTratamientos.clear();
  TEjeX& x = *g.coordenadas->EjeX;
  x.ListaCategorias.clear();
  for (int j = 0; j < variables; ++j) {
    const std::string etiqueta = op.LeerListaYEtiqueta(j);
    op.ListaTratamientos.Add(etiqueta);
    x.ListaCategorias.push_back(etiqueta);
  }
  x.LaEscala->SetTipo(tdCategoria);
  g.coordenadas->ResetEjes();
  g.coordenadas->calculate();
  x.etiqueta->SetVisible(false);
  g.coordenadas->PrimerEjeY().etiqueta->SetText(
      variables == 1 ? op.LeerListaYEtiqueta(0) : std::string(TextoDe(Texto::EscalaComun)));
}

// Box items sort their data when their extent is first asked for; the data of a new item
// are sorted here by their bits instead, which is quicker and gives the same order, unless
// they hold both -0 and +0, which compare equal and so keep to the quicksort's order.
void OrdenarDatosDeCaja(TvectorReal& datos, std::vector<double>& copia) {
  copia.resize(static_cast<std::size_t>(datos.Count()));
  for (std::size_t k = 0; k < copia.size(); ++k) copia[k] = datos.Getvalue(static_cast<int>(k) + 1);
  if (ConAmbosCeros(copia)) return;
  OrdenarPorBits(copia);
  for (std::size_t k = 0; k < copia.size(); ++k) datos.Setvalue(static_cast<int>(k) + 1, copia[k]);
  datos.Setsorted(true);
}

// The items of the series of the groups that have records, one per variable, each with the
// valid values of the variable in the group's records. The group of treatment t is series
// t + desplazamiento.
void CargarLosItems(const TOperGen& op, TSerieTipo tipo, int desplazamiento,
                    TBarradeProgreso& progreso, TGrafico& g) {
  const int registros = op.RegistrosDe.Count();
  const int variables = op.ListaY.Count();
  std::vector<std::string> etiquetas;
  etiquetas.reserve(static_cast<std::size_t>(variables));
  for (int j = 0; j < variables; ++j) etiquetas.push_back(op.LeerListaYEtiqueta(j));
  // The series of each record's group (-1 for none) and the records of each series, so
  // that the data of a new item are sized once.
  std::vector<int> serieDe(static_cast<std::size_t>(registros));
  std::vector<int> registrosDeLaSerie(static_cast<std::size_t>(g.Count()));
  for (int r = 1; r <= registros; ++r) {
    // A record missing a classification value belongs to no group.
    const int grupo = op.IndiceTrat.Count() >= r ? op.IndiceTrat.Getvalue(r) : -1;
    const int s = grupo < 0 ? -1 : grupo + desplazamiento;
    serieDe[static_cast<std::size_t>(r - 1)] = s;
    if (s >= 0) ++registrosDeLaSerie[static_cast<std::size_t>(s)];
  }
  // The items of a series that gets records, one per variable; each item's data, how many
  // values they held before and how many this partition added.
  const auto Lugar = [variables](int serie, int j) {
    const int lugar = serie * variables + j;
    return static_cast<std::size_t>(lugar);
  };
  std::vector<TvectorReal*> datos(Lugar(g.Count(), 0));
  std::vector<int> antes(datos.size());
  std::vector<int> agregados(datos.size());
  for (int s = 0; s < g.Count(); ++s) {
    const int n = registrosDeLaSerie[static_cast<std::size_t>(s)];
    if (n == 0) continue;
    TSerie& serie = *g.getSerie(s);
    for (int j = serie.Count(); j < variables; ++j) {
      TItemGrafico* item = CrearItemGrafico(tipo, &serie);
      item->setXX(j);
      item->SetXlabel(etiquetas[static_cast<std::size_t>(j)]);
      if (tipo == stProfileplot) item->SetSize(4);
    }
    for (int j = 0; j < variables; ++j) {
      TvectorReal& d = serie.Item(j)->FDatos.Vector();
      datos[Lugar(s, j)] = &d;
      antes[Lugar(s, j)] = d.Count();
      if (d.Count() == 0) d.dim(n);
    }
  }
  // Every record's responses are read, those of a record without a group too: a block of
  // records at a time, each variable's column in one pass.
  const TGrilla* tabla = op.FuenteDatos();
  constexpr int Tramo = 2048;
  std::vector<int> filas(Tramo);
  std::vector<double> valores(static_cast<std::size_t>(Tramo * variables), MissingValue);
  std::vector<double> fila(static_cast<std::size_t>(variables));
  for (int desde = 1; desde <= registros; desde += Tramo) {
    const auto cuantos = static_cast<std::size_t>(std::min(Tramo, registros - desde + 1));
    for (std::size_t k = 0; k < cuantos; ++k)
      filas[k] = op.RegistrosDe.Getvalue(desde + static_cast<int>(k));
    bool leidos = true;
    try {
      for (int j = 0; j < variables; ++j)
        if (const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j);
            tabla && columna >= 0)
          tabla->LeerValores(Col(columna), std::span(filas).first(cuantos),
                             std::span(valores).subspan(static_cast<std::size_t>(j * Tramo)));
    } catch (...) {
      // Then the block is read record by record, so that the cell raises from its record
      // with the records before it loaded, as always.
      leidos = false;
    }
    for (std::size_t k = 0; k < cuantos; ++k) {
      progreso.next();
      const int r = desde + static_cast<int>(k);
      for (int j = 0; j < variables; ++j)
        fila[static_cast<std::size_t>(j)] =
            leidos ? valores[static_cast<std::size_t>(j * Tramo) + k] : op.LeerDatosY(r, j + 1);
      const int s = serieDe[static_cast<std::size_t>(r - 1)];
      if (s < 0) continue;
      // The valid values follow those the item held, in the records' order.
      for (int j = 0; j < variables; ++j)
        if (const double v = fila[static_cast<std::size_t>(j)]; EsValido(v)) {
          const std::size_t lugar = Lugar(s, j);
          datos[lugar]->Setvalue(antes[lugar] + ++agregados[lugar], v);
        }
    }
  }
  // A new item sized to its records keeps only the values it got.
  std::vector<double> copia;
  for (std::size_t k = 0; k < datos.size(); ++k) {
    if (!datos[k] || antes[k] > 0) continue;
    if (agregados[k] < datos[k]->Count()) datos[k]->DropMissing();
    if (tipo == stBoxPlot) OrdenarDatosDeCaja(*datos[k], copia);
  }
}

}  // namespace

void PerfilesMultivariados(TOperGen& op, const TOpcionesPerfiles& opciones,
                           TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  corrida.Empezar(coleccion);
  const int registros = op.RegistrosDe.Count();
  if (registros == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  op.AlgoritmoEjecutado = true;
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, mismoGrafico, nuevo);

  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  const int p = g.Count();
  const std::string& clave = op.ClaveActiva();
  const TSerieTipo tipo = kTipos[opciones.tipo];
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(tipo, &g);
    serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
    serie->SetEtiqueta(
        EtiquetaConClave(NombreDelGrupo(op.ListaTratamientos.Strings(t), opciones.tipo), clave));
    if (tipo == stProfileplot) serie->FConnector.SetVisible(true);
    g.AddSerie(std::move(serie));
  }

  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(registros);
  progreso.setCaption(
      Formatear(Texto::CargandoSerieGrafica, std::string("0"), std::to_string(registros)));
  progreso.Show();
  CargarLosItems(op, tipo, mismoGrafico && !clave.empty() ? p : 0, progreso, g);
  progreso.Hide();
  for (int s = 0; s < g.Count(); ++s) g.getSerie(s)->Update();

  EjesDeLasVariables(op, g);
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
  g.Setundoactivo(registros <= kRegistrosConDeshacer);
}

}  // namespace corvana
