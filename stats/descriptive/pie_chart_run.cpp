/*
 * Turns the active partition's records into graphs of pies, one pie per group and one series per
 * class. GraficoDeTortas identifies the groups first, because both table builders rely on the
 * group indices left in the operator. It then builds a table of groups by classes and passes it to
 * DibujarLasTortas, which creates the series, sets the axis limits from the sector size and hands
 * the finished graph to the collection. TablaPorFilas borrows the operator's classification state
 * for a second grouping and puts it back, since the drawing step reads the group list again.
 */
#include "stats/descriptive/pie_chart_run.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/text_helpers.h"
#include "stats/descriptive/partition_graphs.h"
#include "texts/descriptive.h"

namespace corvana {

namespace {

// Half of the groups, rounded, and never below one.
int MitadRedondeada(int g, int divisor) { return std::max(Round(double(g) / divisor), 1); }

// An empty table of the groups by the classes, every cell 0.
TTablaDeTortas TablaVacia(std::vector<std::string> clases, int grupos) {
  TTablaDeTortas tabla;
  tabla.clases = std::move(clases);
  const int k = static_cast<int>(tabla.clases.size());
  // Without classes the matrix is left undimensioned; the drawing loop runs over the classes, so
  // it never reads a cell then.
  if (k == 0) return tabla;
  tabla.celdas.dim(grupos, k);
  tabla.celdas.SetToZero();
  return tabla;
}

// The drawing options that every series of the graph shares.
void OpcionesDeLaSerie(TPiePlotSerie& serie, int columnas, const TOpcionesTorta& o) {
  serie.PiePlotDecimales = 0;
  serie.PiePlotColumnas = columnas;
  serie.PiePlotRotulos = 0;
  serie.PiePlotSeparacion = o.separacion;
  serie.PiePlot3D = o.efecto3D;
  serie.PiePlotAnillo = o.anillo;
  serie.PiePlotRotacion = -std::numbers::pi / 2;
  serie.FIdentificador.Tipo = idalfa;
}

// The sector of group g: its pie's place in the row of the grid, its separation and the
// grid's columns.
void ColocarSector(TPiePlotItem& sector, int g, int columnas, const TOpcionesTorta& o) {
  // Places wrap at the column count and lie 1.2 sizes apart: with size 10 and 3 columns, group 4
  // has 4 % 3 + 1 = 2 and lands at 24.
  sector.setXX(sector.GetSize() * (g % columnas + 1) * 1.2);
  sector.vector.Direccion = {double(o.separacion), 0};
  sector.tag = columnas;
}

// The series that names the pies: one sector of no value per group, labelled after it.
std::unique_ptr<TSerie> SerieDeIdentificacion(const TOperGen& op, TGrafico& g, int columnas,
                                              const TOpcionesTorta& o) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stPiePlot, &g);
  auto& torta = static_cast<TPiePlotSerie&>(*serie);
  torta.SetEtiqueta(std::string(TextoDe(Texto::TortaIdentificacionDeGrupos)));
  torta.FSubTipo = -1;
  // The series is not in the graph yet, so Count() is the number already added: the identification
  // series takes palette entry 2 and the first class after it entry 3.
  torta.Fbrush.Color = TSerie::getpaleta(g.Count() + 2);
  torta.FLeyendaVisible = false;
  torta.FIdentificador.Font.Underline = true;
  OpcionesDeLaSerie(torta, columnas, o);
  std::string criterios;
  for (int k = 0; k < op.ListaX.Count(); ++k) {
    if (k > 0) criterios += ':';
    criterios += op.LeerListaXEtiqueta(k);
  }
  const int grupos = op.ListaTratamientos.Count();
  torta.PrepararParaCargarDatos(grupos);
  for (int gr = 0; gr < grupos; ++gr) {
    auto* sector = TItemGrafico::Create<TPiePlotItem>(&torta);
    ColocarSector(*sector, gr, columnas, o);
    // The value is 0 because this sector exists to carry the group's label; the amounts are in the
    // class series.
    sector->FDatos.Setvalue(1, 0);
    sector->SetRotulo(criterios + " " + Compactar(op.ListaTratamientos.Strings(gr)));
    sector->posicionrelativaEtiqueta = 2;
    sector->EFECTO3D = false;
    sector->FID = true;
  }
  torta.FIdentificador.SetVisible(true);
  return serie;
}

// The series of class a (0-based): one sector per group with the table's cell.
std::unique_ptr<TSerie> SerieDeLaClase(const TOperGen& op, const TTablaDeTortas& tabla, int a,
                                       int grupos, TGrafico& g, int columnas,
                                       const TOpcionesTorta& o) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stPiePlot, &g);
  auto& torta = static_cast<TPiePlotSerie&>(*serie);
  const std::string& clase = tabla.clases[static_cast<std::size_t>(a)];
  torta.SetEtiqueta(clase);
  torta.FSubTipo = 0;
  torta.Fbrush.Color = TSerie::getpaleta(g.Count() + 2);
  OpcionesDeLaSerie(torta, columnas, o);
  const bool unaTorta = grupos == 1;
  if (unaTorta) {
    torta.FIdentificador.Font.Bold = true;
    torta.FIdentificador.Font.SetSize(12);
  }
  torta.PrepararParaCargarDatos(grupos);
  for (int gr = 0; gr < grupos; ++gr) {
    auto* sector = TItemGrafico::Create<TPiePlotItem>(&torta);
    // The size is doubled before ColocarSector, which multiplies GetSize() to find the position.
    if (unaTorta) sector->SetMitamanio(2 * sector->GetSize());
    ColocarSector(*sector, gr, columnas, o);
    sector->FDatos.Setvalue(1, tabla.celdas.Getvalue(gr + 1, a + 1));
    sector->SetRotulo(clase);
    sector->Etiqueta().SetText(op.LeerListaYEtiqueta(a));
    sector->Etiqueta().SetVisible(true);
    sector->EFECTO3D = o.efecto3D;
  }
  torta.FIdentificador.SetVisible(true);
  return serie;
}

void OcultarEje(TEje& eje) {
  eje.SetVisible(false);
  eje.LaEscala->SetVisible(false);
  eje.etiqueta->SetVisible(false);
}

}  // namespace

// Exactly 3 keeps the rounded half, while exactly 5 or 7 takes a rounded third, so both give 2
// columns. Larger multiples are divided outright, and the later test overrides the earlier one: 6
// gives 2, and 15 gives 5 by the rule for 3 and then 3 by the rule for 5.
int ColumnasDeTortas(int g) {
  int c = MitadRedondeada(g, 2);
  if (g % 3 == 0) c = g > 3 ? g / 3 : MitadRedondeada(g, 2);
  if (g % 5 == 0) c = g > 5 ? g / 5 : MitadRedondeada(g, 3);
  if (g % 7 == 0) c = g > 7 ? g / 7 : MitadRedondeada(g, 3);
  return c;
}

int IdentificarGruposDeTortas(TOperGen& op) {
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientosyGenerarIndices();
  // With at least one group the table has a row and the column count has something to divide.
  return std::max(op.ListaTratamientos.Count(), 1);
}

TTablaDeTortas TablaPorFilas(TOperGen& op, int j, int grupos) {
  // The classes are the groups of the response alone; the run's own groups are set aside
  // meanwhile.
  ListaDeRol criterios;
  CopiarListaDeRol(op.ListaX, criterios);
  TListaTratamientos tratamientos;
  tratamientos.SetSorted(op.ListaTratamientos.Sorted());
  tratamientos.SetCaseSensitive(op.ListaTratamientos.CaseSensitive());
  tratamientos.assignar(op.ListaTratamientos);
  // These are copies, not references, because the second identification below overwrites the
  // operator's indices.
  const TVectorEntero grupoDe = op.IndiceTrat;
  const TVectorEntero casos = op.IndiceCaso;

  op.ListaX.Clear();
  const TIndiceColumna* respuesta = op.ListaY.Objeto(j - 1);
  // With the response as the sole classification variable, the same grouping routine yields its
  // distinct values as classes.
  op.ListaX.Add(op.ListaY.Strings(j - 1), respuesta ? respuesta->Copia() : nullptr);
  op.IdentificarTratamientosyGenerarIndices();
  std::vector<std::string> clases;
  clases.reserve(static_cast<std::size_t>(op.ListaTratamientos.Count()));
  for (int k = 0; k < op.ListaTratamientos.Count(); ++k)
    clases.push_back(op.ListaTratamientos.Strings(k));
  TTablaDeTortas tabla = TablaVacia(std::move(clases), grupos);
  // From here on each record has two indices: claseDe from this second grouping and grupoDe from
  // the first.
  const TVectorEntero claseDe = op.IndiceTrat;

  const int registros = op.RegistrosDe.Count();
  for (int p = 1; p <= registros; ++p) {
    const int clase = claseDe.Getvalue(p);
    // A record outside every group (a missing classification value) counts in none.
    const int grupo = grupoDe.Count() >= p ? grupoDe.Getvalue(p) : -1;
    if (clase < 0 || grupo < 0 || !EsValido(op.LeerDatosY(p, j))) continue;
    const double f = op.LeerDatosF(p, 1);
    // Indices are 0-based and matrix cells 1-based: a record of group 0 and class 2 with frequency
    // 3 adds 3 to cell (1, 3).
    tabla.celdas.Setvalue(grupo + 1, clase + 1, tabla.celdas.Getvalue(grupo + 1, clase + 1) + f);
  }

  // The restoration must precede the return: the drawing step labels the pies from ListaX and
  // ListaTratamientos, and the next response needs the original groups again.
  CopiarListaDeRol(criterios, op.ListaX);
  op.ListaTratamientos.assignar(tratamientos);
  op.IndiceTrat = grupoDe;
  op.IndiceCaso = casos;
  return tabla;
}

TTablaDeTortas TablaPorColumnas(TOperGen& op, int grupos) {
  std::vector<std::string> clases;
  for (int i = 0; i < op.ListaY.Count(); ++i) clases.push_back(op.LeerListaYEtiqueta(i));
  TTablaDeTortas tabla = TablaVacia(std::move(clases), grupos);
  TStatMatrix datos;
  LeerRespuestasConSusFilas(op, datos);
  const int registros = datos.GetRows();
  std::vector<TvectorReal> porGrupo(static_cast<std::size_t>(grupos));
  for (int i = 1; i <= op.ListaY.Count(); ++i) {
    // The vectors are reused for each response, so they are emptied first; otherwise sums would
    // carry over from the previous column.
    for (TvectorReal& v : porGrupo) v.dim(0);
    const TvectorReal& columna = datos.GetCol(i);
    for (int p = 1; p <= registros; ++p) {
      const int grupo = op.IndiceTrat.Count() >= p ? op.IndiceTrat.Getvalue(p) : -1;
      if (grupo < 0) continue;
      TvectorReal& v = porGrupo[static_cast<std::size_t>(grupo)];
      // Writing one place past the end appends the value. Missing values are appended too, and the
      // count of observations below decides whether there is anything to sum.
      v.Setvalue(v.Count() + 1, columna.Getvalue(p));
    }
    for (int g = 0; g < grupos; ++g) {
      const TvectorReal& v = porGrupo[static_cast<std::size_t>(g)];
      // A group without observations gets a missing cell rather than 0, which keeps it distinct
      // from values that add up to 0.
      tabla.celdas.Setvalue(g + 1, i, v.NumeroDeObservaciones() > 0 ? v.suma() : MissingValue);
    }
  }
  return tabla;
}

void DibujarLasTortas(TOperGen& op, const TTablaDeTortas& tabla, int columnas,
                      const TOpcionesTorta& o, int ranura, TGraficosDeLaCorrida& corrida,
                      TGraficos& coleccion) {
  const int grupos = std::max(op.ListaTratamientos.Count(), 1);
  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  // Passing false rules out reuse, so each call draws into a new graph, titled after the
  // partition's key if there is one.
  TGrafico& g = corrida.GraficoDeLaRanura(op, ranura, false, nuevo);
  // A single pie needs no name to tell it from others, so the identification series is left out.
  if (grupos >= 2) g.AddSerie(SerieDeIdentificacion(op, g, columnas, o));
  for (int a = 0; a < static_cast<int>(tabla.clases.size()); ++a)
    g.AddSerie(SerieDeLaClase(op, tabla, a, grupos, g, columnas, o));
  // Reached with one group and no classes; the new graph is then destroyed on return and the slot
  // records nothing.
  if (g.Count() == 0) return;

  for (int k = 0; k < g.Count(); ++k) g.getSerie(k)->Update();
  TCoordenadas& marco = *g.coordenadas;
  // The axes are reset and calculated before the limits are set, so that the explicit limits below
  // are the last word.
  marco.ResetEjes();
  marco.calculate();
  const TSerie& ultima = *g.getSerie(g.Count() - 1);
  const double s = ultima.Count() > 0 ? ultima.Item(ultima.Count() - 1)->GetSize() : ultima.FSize;
  // Adding 0.499 before rounding rounds up: 7 groups in 2 columns give 3.999 and so 4 rows, while
  // 6 groups give 3.499 and stay at 3.
  const int filas = Round(double(grupos) / columnas + 0.499);
  TEje& x = *marco.EjeX;
  TEje& y = marco.PrimerEjeY();
  x.SetMin(s / 2);
  // The limit lies 0.6 sizes beyond the last centre: with s = 10 and 2 columns the centres are at
  // 12 and 24 and the maximum is 28 + 2 = 30.
  x.SetMax((columnas + 0.8) * s + (columnas - 1) * 0.2 * s);
  y.SetMin(s);
  // Each row takes 1.5 sizes, plus half a size of margin and another half when there are several
  // rows: with s = 10, one row ends at 20 and three at 55.
  y.SetMax(filas * s * 1.5 + s / 2 + (filas > 1 ? s / 2 : 0));
  OcultarEje(x);
  OcultarEje(y);
  g.FTipo = gtUnivariado;
  // Ownership moves to the collection last, once the series and axes are complete.
  if (nuevo) corrida.Agregar(coleccion, ranura, std::move(nuevo));
}

int GraficoDeTortas(TOperGen& op, const TOpcionesTorta& o, TGraficosDeLaCorrida& corrida,
                    TGraficos& coleccion) {
  const int grupos = IdentificarGruposDeTortas(op);
  const int columnas = ColumnasDeTortas(grupos);
  op.Estado = 0;
  op.AlgoritmoEjecutado = true;
  if (o.categorias == 0) {
    // Responses are 1-based and slots 0-based, so response j draws in slot j - 1.
    for (int j = 1; j <= op.ListaY.Count(); ++j)
      DibujarLasTortas(op, TablaPorFilas(op, j, grupos), columnas, o, j - 1, corrida, coleccion);
  } else {
    DibujarLasTortas(op, TablaPorColumnas(op, grupos), columnas, o, 0, corrida, coleccion);
  }
  return columnas;
}

}  // namespace corvana
