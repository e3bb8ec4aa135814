// The triplot of partial least squares: the scores of two latent variables, one series per
// colour group, with the predictor weights and the response loadings as arrows from the
// origin, scaled to three quarters of the scores' smaller axis range.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/point_labels.h"
#include "charts/series.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/ecology/partial_least_squares.h"
#include "stats/ecology/partial_least_squares_run.h"
#include "texts/ecology.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// Length of the axis, or missing when either limit is missing, so that the caller can fall back on
// the other axis.
double RangoDeEjeTriplot(const TEje& eje) {
  if (!EsValido(eje.FMin) || !EsValido(eje.FMax)) return MissingValue;
  return eje.FMax - eje.FMin;
}

// One arrow per row J of cargas, from the origin to f times its columns i and j.
void AgregarCargasTriplot(TGrafico& G, const Tmatriz& cargas, int i, int j, double f,
                          IdTexto etiqueta, const std::vector<std::string>& nombres,
                          bool punteada) {
  auto serie = std::make_unique<TSerieGraficaBiplot>(&G);
  serie->SetTipo(stbiplot);
  // The palette continues after the series already in the graph: with two colour groups the scores
  // use 1 and 2, the first set of arrows 3 and the second 4.
  serie->Fbrush.Color = TSerie::getpaleta(G.Count() + 1);
  serie->SetEtiqueta(std::string(TextoDe(etiqueta)));
  const int filas = cargas.GetRows();
  serie->PrepararParaCargarDatos(filas);
  for (int J = 1; J <= filas; ++J) {
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
    punto->setXX(f * cargas.Getvalue(J, i));
    punto->FDatos.Setvalue(1, f * cargas.Getvalue(J, j));
    // The case of an arrow is its row in the loadings, that is a variable, whereas the case of a
    // score point is a table record.
    punto->FCasos.Setvalue(1, J);
    punto->SetRotulo(Compactar(nombres[static_cast<std::size_t>(J - 1)]));
    punto->vector.Direccion = {0, 0};
    punto->posicionrelativaEtiqueta = 1;
    punto->Etiqueta().SetDefaultPos(true);
  }
  serie->FConnector.SetVisible(true);
  if (punteada) serie->FConnector.Pen.Style = psDot;
  serie->FIdentificador.Tipo = idalfa;
  serie->FIdentificador.SetVisible(true);
  serie->Update();
  G.AddSerie(std::move(serie));
}

// The share p comes as a fraction and is written as a percentage with one decimal: 0.625 gives
// 62.5, with the current decimal separator.
std::string TituloDeEjeTriplot(int eje, double p) {
  return Formatear(Texto::PLSEjeFactor, eje,
                   RtlFormat::EscribirFijo(100 * p, 1, currentdecimalseparator)) +
         std::string(TextoDe(Texto::BiplotCierreDePorcentaje));
}

}  // namespace

// Columns i and j are taken from T, W and Q alike, so both must lie within the latent variables of
// the run. Row k of T and row k of pls.Y belong to the same record; pi and pj only reach the axis
// titles.
void TriplotShow(const TOperGen& op, const TPartialLeastSquare& pls, int i, int j, double pi,
                 double pj, TGraficos& graficos) {
  auto nuevo = std::make_unique<TGrafico>();
  TGrafico& G = *nuevo;
  if (!op.ClaveActiva().empty()) G.Titulo->SetText(TituloDeParticion(op));

  // The scores, one series per colour group in the order of the operator's colour list.
  const int grupos = std::max(1, static_cast<int>(op.ListaColores.size()));
  // Kept outside the graph until their points are loaded; the position in this vector is the
  // colour group.
  std::vector<std::unique_ptr<TSerie>> series;
  for (int g = 0; g < grupos; ++g) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &G);
    serie->Fbrush.Color = TSerie::getpaleta(g + 1);
    std::string etiqueta(TextoDe(Texto::PLSVariablesLatentes));
    if (grupos > 1) etiqueta += ":" + Compactar(op.ListaColores[static_cast<std::size_t>(g)]);
    serie->SetEtiqueta(etiqueta);
    series.push_back(std::move(serie));
  }
  const int n = pls.T.GetRows();
  std::vector<int> grupoDe(static_cast<std::size_t>(n));
  std::vector<int> porGrupo(static_cast<std::size_t>(grupos));
  for (int k = 1; k <= n; ++k) {
    const int g = op.GetColor(static_cast<int>(pls.Y.GetCaso(k, 1)));
    // A colour index past the end of the list falls into the first group, which exists even when
    // the operator has no colours.
    grupoDe[static_cast<std::size_t>(k - 1)] = g < grupos ? g : 0;
    ++porGrupo[static_cast<std::size_t>(grupoDe[static_cast<std::size_t>(k - 1)])];
  }
  // The points are counted per group beforehand because each series is prepared for its number of
  // points before any is created.
  for (int g = 0; g < grupos; ++g)
    series[static_cast<std::size_t>(g)]->PrepararParaCargarDatos(
        porGrupo[static_cast<std::size_t>(g)]);
  for (int k = 1; k <= n; ++k) {
    // The position in the partition, which indexes colours and treatments; the point itself stores
    // the table record found through RegistrosDe.
    const int caso = static_cast<int>(pls.Y.GetCaso(k, 1));
    TSerie& serie = *series[static_cast<std::size_t>(grupoDe[static_cast<std::size_t>(k - 1)])];
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    punto->setXX(pls.T.Getvalue(k, i));
    punto->FDatos.Setvalue(1, pls.T.Getvalue(k, j));
    punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(caso));
    // A case beyond the treatment index gets -1 and so an empty label.
    const int t = caso <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(caso) : -1;
    punto->SetRotulo(t >= 0 ? Compactar(op.ListaTratamientos.Strings(t)) : std::string());
  }
  for (std::unique_ptr<TSerie>& serie : series) {
    serie->FIdentificador.Tipo = idalfa;
    serie->Update();
    G.AddSerie(std::move(serie));
  }

  TEje& ejeX = *G.coordenadas->EjeX;
  TEje& ejeY = G.coordenadas->PrimerEjeY();
  // Measured while the graph holds only the scores, so that the arrows do not influence their own
  // scale. With ranges 8 and 4 the smaller is 4 and f is 3, and a weight of 0.5 is drawn at 1.5.
  // If one range is missing the other is used; if both are, f is missing too.
  const double rx = RangoDeEjeTriplot(ejeX);
  const double ry = RangoDeEjeTriplot(ejeY);
  const double menor = !EsValido(rx) ? ry : !EsValido(ry) ? rx : std::min(rx, ry);
  const double f = EsValido(menor) ? 0.75 * menor : MissingValue;

  // The predictor arrows are the weights W, not the loadings P. A single predictor, like a single
  // response below, gets no arrow. Both sets share the factor f, so their lengths stay comparable.
  if (pls.W.GetRows() > 1) {
    std::vector<std::string> predictores;
    for (int J = 0; J < pls.W.GetRows(); ++J) predictores.push_back(op.LeerListaZEtiqueta(J));
    AgregarCargasTriplot(G, pls.W, i, j, f, Texto::PLSCargasDePredictores, predictores, false);
  }
  if (pls.Q.GetRows() > 1) {
    std::vector<std::string> respuestas;
    for (int J = 0; J < pls.Q.GetRows(); ++J) respuestas.push_back(op.LeerListaYEtiqueta(J));
    AgregarCargasTriplot(G, pls.Q, i, j, f, Texto::PLSCargasDeRespuestas, respuestas, true);
  }

  // The limits are read again now that the arrows are in the graph, and both axes receive the same
  // minimum and maximum.
  const TRangoSimetrico rango = RangoSimetricoDelBiplot(ejeX.FMin, ejeX.FMax, ejeY.FMin, ejeY.FMax);
  for (TEje* eje : {&ejeX, static_cast<TEje*>(&ejeY)}) {
    eje->SetMin(rango.minimo);
    eje->SetMax(rango.maximo);
  }
  ejeX.etiqueta->SetText(TituloDeEjeTriplot(i, pi));
  ejeY.etiqueta->SetText(TituloDeEjeTriplot(j, pj));
  ejeX.etiqueta->setEditado(true);
  ejeY.etiqueta->setEditado(true);
  // Handed over last, since G and both axis references point into the graph that nuevo owns.
  graficos.AddGrafico(std::move(nuevo));
}

}  // namespace corvana
