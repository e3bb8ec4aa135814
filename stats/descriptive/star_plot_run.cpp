/*
 * Computes one radius per group and response from the group means and turns each row of radii into
 * one star series of a graph. The run first sorts and indexes the operator's groups. The means are
 * then taken through that index and rewritten in place as ray lengths, and each row is placed
 * around the origin by angle and length. Construction items added after the rays mark the reaches
 * of the star and carry its name. Only when all stars are in the graph are the series updated, the
 * axes calculated and their scales hidden.
 */
#include "stats/descriptive/star_plot_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "charts/star_plot_series.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/text_helpers.h"
#include "stats/descriptive/partition_graphs.h"
#include "texts/descriptive.h"

namespace corvana {

namespace {

// A construction item at (x, y) without a label, its caption empty.
TStarPlotItem& ItemDeConstruccion(TSerie& serie, double x, double y) {
  auto* item = TItemGrafico::Create<TStarPlotItem>(&serie);
  item->setXX(x);
  item->FDatos.Setvalue(1, y);
  item->vector.Direccion = {0, 0};
  // The value 2 lies outside the -1 to 1 that the sign of a cosine gives to the response items.
  item->posicionrelativaEtiqueta = 2;
  item->Etiqueta().SetText("");
  item->Etiqueta().setEditado(false);
  item->Etiqueta().SetDefaultPos(true);
  item->Etiqueta().SetVisible(true);
  return *item;
}

// The star of group k: one item per response at the end of its ray (none for a missing
// radius), then the five construction items (the first ray again, the top, the right and
// left reaches, and the item that carries the group's name).
std::unique_ptr<TSerie> Estrella(const TOperGen& op, const Tmatriz& radios, int k,
                                 const std::string& nombre, const TOpcionesEstrellas& o,
                                 int columnas, TGrafico& g) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(ststarplot, &g);
  auto& estrella = static_cast<TStarPlotSerie&>(*serie);
  estrella.EstrellaCerrada = o.estrellaCerrada;
  estrella.EstrellaConTerminaciones = o.conTerminaciones;
  estrella.columnasenelarreglo = columnas;
  // The star joins the graph only after this function returns, so Count() is still the number of
  // earlier series; in an empty graph the first star asks for palette entry 1.
  estrella.Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  estrella.SetEtiqueta(nombre);
  estrella.FVectores.visible = true;
  estrella.FConnector.SetVisible(o.estrellaCerrada);
  estrella.FRellenoCuerpoVisible = o.conTerminaciones;
  estrella.FBordeCuerpoVisible = o.conTerminaciones;
  estrella.FIdentificador.Tipo = idalfa;

  const int p = radios.GetColumns();
  // The room asked for is an upper bound: p rays plus five construction items, although missing
  // radii add no item.
  estrella.PrepararParaCargarDatos(p + 5);
  double M = MissingValue;
  double H = MissingValue;
  double primeroX = 0;
  double primeroY = 0;
  bool hayPrimero = false;
  for (int i = 0; i < p; ++i) {
    const double r = radios.Getvalue(k + 1, i + 1);
    // The angle below depends on i, not on the rays drawn so far, so a skipped response leaves a
    // gap and the others keep their direction in every star.
    if (!EsValido(r)) continue;
    // The first response points straight up and the rest follow clockwise in equal steps. With p =
    // 4, i = 1 gives pi/2 - pi/2 = 0, which points right, and i = 2 gives -pi/2, which points
    // down.
    const double w = std::numbers::pi / 2 - 2 * std::numbers::pi * i / p;
    auto* item = TItemGrafico::Create<TStarPlotItem>(&estrella);
    item->setXX(std::cos(w) * r);
    item->FDatos.Setvalue(1, std::sin(w) * r);
    item->vector.Direccion = {0, 0};
    item->SetRotulo(op.LeerListaYEtiqueta(i));
    item->Etiqueta().SetDefaultPos(true);
    // The side of the label follows the horizontal direction of the ray: positive to the right,
    // negative to the left.
    item->posicionrelativaEtiqueta = sign(std::cos(w));
    M = Max(M, std::abs(r));
    // The absolute value makes a ray that points down count towards the vertical reach as well.
    H = Max(H, std::abs(std::sin(w) * r));
    // The first valid ray is kept, which need not be response 0: if that one is missing, the
    // outline closes on the next response that has a radius.
    if (!hayPrimero) {
      primeroX = std::cos(w) * r;
      primeroY = std::sin(w) * r;
      hayPrimero = true;
    }
  }
  // A group without any valid radius leaves both reaches missing; 0 puts its reach items on the
  // origin instead of at a missing coordinate.
  if (!EsValido(M)) M = 0;
  if (!EsValido(H)) H = 0;

  // The first ray drawn ends the outline of a closed star.
  TStarPlotItem& cierre = ItemDeConstruccion(estrella, primeroX, primeroY);
  cierre.Etiqueta().setEditado(true);
  cierre.Etiqueta().SetVisible(false);
  ItemDeConstruccion(estrella, 0, H * std::sin(3 * std::numbers::pi / 4));
  ItemDeConstruccion(estrella, M, 0);
  ItemDeConstruccion(estrella, -M, 0);
  double primeraColumna = MissingValue;
  // The first response's ray is vertical, so its largest radius over all groups is the height of
  // the tallest such ray. Used as a floor, it lines up the names of different stars: with a
  // maximum of 2.5, a star whose own reach is 1.8 still has its name at 2.5. The test on p keeps
  // GetCol(1) from being asked of a matrix without columns.
  if (p > 0) primeraColumna = radios.GetCol(1).maximo();
  const double alto = EsValido(primeraColumna) ? std::max(H, std::abs(primeraColumna)) : H;
  TStarPlotItem& nombrado = ItemDeConstruccion(estrella, 0, alto);
  nombrado.SetRotulo(Compactar(nombre));
  nombrado.Etiqueta().SetText(SacarEspacio(nombre));
  return serie;
}

// Hides both the scale and the title of an axis but leaves the visibility of the axis itself
// alone, which is why the caller turns the Y axis off separately.
void OcultarTitulos(TEje& eje) {
  eje.LaEscala->SetVisible(false);
  eje.etiqueta->SetVisible(false);
}

}  // namespace

// Makes one pass over the records per response, adding each valid value to its group through
// IndiceTrat. That index must already match ListaTratamientos, so the groups have to be identified
// first. Groups count from 0 in the index and the sums but from 1 in the matrix rows. Without
// groups or responses the matrix comes back without being dimensioned.
Tmatriz MediasPorGrupo(TOperGen& op) {
  const int grupos = op.ListaTratamientos.Count();
  const int variables = op.ListaY.Count();
  Tmatriz medias;
  if (grupos == 0 || variables == 0) return medias;
  medias.dim(grupos, variables);
  // The values are summed as they are read: the means need no copy of the records.
  const int registros = op.RegistrosDe.Count();
  // Each group's sum in extended precision and its count of valid values.
  std::vector<long double> sumas(static_cast<std::size_t>(grupos));
  std::vector<long long> validos(static_cast<std::size_t>(grupos));
  for (int j = 1; j <= variables; ++j) {
    // Sums and counts are reused for every response, so both must restart at zero.
    std::fill(sumas.begin(), sumas.end(), 0.0L);
    std::fill(validos.begin(), validos.end(), 0);
    const TvectorReal valores = op.ColumnaY(j);
    for (int p = 1; p <= registros; ++p) {
      // A record outside every group (a missing classification value) counts in none.
      const int grupo = op.IndiceTrat.Count() >= p ? op.IndiceTrat.Getvalue(p) : -1;
      const double v = valores.Getvalue(p);
      if (grupo < 0 || !EsValido(v)) continue;
      sumas[static_cast<std::size_t>(grupo)] += v;
      ++validos[static_cast<std::size_t>(grupo)];
    }
    for (int g = 0; g < grupos; ++g) {
      const auto k = static_cast<std::size_t>(g);
      medias.Setvalue(g + 1, j,
                      validos[k] > 0 ? static_cast<double>(sumas[k] / validos[k]) : MissingValue);
    }
  }
  return medias;
}

// Works in place on each column, so the means are gone afterwards. Standardised values of -1, 0
// and 1 have minimum -1 and become radii 1, 2 and 3; adding 1 keeps the smallest group from
// shrinking to a point.
void RadiosDeLasEstrellas(Tmatriz& medias) {
  for (int j = 1; j <= medias.GetColumns(); ++j) {
    TvectorReal& columna = medias.GetCol(j);
    columna.Estandarizar();
    // The minimum is taken before the loop, because the loop overwrites the values it comes from.
    const double m = columna.minimo();
    for (int g = 1; g <= columna.Count(); ++g) {
      const double v = columna.Getvalue(g);
      if (EsValido(v)) columna.Setvalue(g, std::abs(v - m) + 1);
    }
  }
}

void GraficoDeEstrellas(TOperGen& op, const TOpcionesEstrellas& o, TGraficosDeLaCorrida& corrida,
                        TGraficos& coleccion) {
  op.Estado = 0;
  // Sorting is switched on before the groups are identified, so that the indices generated with
  // them refer to the sorted positions.
  op.ListaTratamientos.SetSorted(true);
  op.IdentificarTratamientosyGenerarIndices();
  const int grupos = op.ListaTratamientos.Count();
  // Leaving here keeps AlgoritmoEjecutado unset by this call and the collection untouched.
  if (grupos == 0) return;
  op.AlgoritmoEjecutado = true;
  Tmatriz radios = MediasPorGrupo(op);
  RadiosDeLasEstrellas(radios);

  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, false, nuevo);
  // Integer division: 5 groups give 2 columns, and a single group, which would give 0, is raised
  // to 1.
  const int columnas = std::max(grupos / 2, 1);
  for (int k = 0; k < grupos; ++k) {
    const std::string nombre = grupos == 1 ? std::string(TextoDe(Texto::EstrellasEstrellaSimple))
                                           : op.ListaTratamientos.Strings(k);
    g.AddSerie(Estrella(op, radios, k, nombre, o, columnas, g));
  }

  for (int k = 0; k < g.Count(); ++k) g.getSerie(k)->Update();
  TCoordenadas& marco = *g.coordenadas;
  marco.ResetEjes();
  marco.calculate();
  for (int k = 0; k < g.Count(); ++k) g.getSerie(k)->FSize = 20;
  OcultarTitulos(*marco.EjeX);
  marco.PrimerEjeY().SetVisible(false);
  OcultarTitulos(marco.PrimerEjeY());
  g.FTipo = gtUnivariado;
  // A graph left in nuevo belongs to this function until here; g refers to that graph, so
  // ownership is handed over after the last use of g.
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
}

}  // namespace corvana
