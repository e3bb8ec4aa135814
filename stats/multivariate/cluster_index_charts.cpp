// The number-of-clusters charts of the cluster chart: each index of THCluster against the
// number of groups, as a dot plot of its own graph.
#include <algorithm>
#include <memory>
#include <utility>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "stats/multivariate/cluster_chart.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// A light grey; its three bytes are equal, so the order of red and blue in TColor does not matter.
constexpr TColor kLineaDeCorte = 0xDDDDDD;

}  // namespace

// Builds the series while it is still owned here, moves it into the graph, then moves the graph
// into the program-wide collection. The axis settings come last, through references to objects
// that the graph carries with it.
void THClusterChart::GraficarIndice(const TGraficoDeIndice& indice) {
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stDotPlot, g.get());
  serie->SetEtiqueta(std::string(TextoDe(indice.serie)));
  serie->FIdentificador.Tipo = idX;
  serie->FIdentificador.SetVisible(true);
  serie->Fbrush.Color = TSerie::getpaleta(g->Count() + 1);
  serie->PrepararParaCargarDatos(Metodo->RegistrosDe.Count());
  bool rojo = indice.primeroPositivoEnRojo;
  int ultimoConValor = 0;
  for (const auto& [x, valor] : indice.puntos) {
    auto* punto = TItemGrafico::Create<TDotplotItem>(serie.get());
    punto->setXX(x);
    punto->FDatos.Setvalue(1, valor);
    // A point with a missing value still joins the series, but it does not stretch the horizontal
    // axis.
    if (EsValido(valor)) ultimoConValor = std::max(ultimoConValor, x);
    // The flag is cleared at the first hit, so at most one point turns red. Points are visited in
    // the order of puntos, which the callers fill by increasing k.
    if (rojo && EsValido(valor) && valor > 0) {
      punto->usomibrush = true;
      punto->MiBrushPropio().Color = clRed;
      rojo = false;
    }
  }
  serie->Update();
  serie->FSimbolo = circulo;
  if (serie->Count() > 1) serie->ordenar(0, serie->Count() - 1);
  serie->FConnector.SetVisible(true);
  // Taken before the move, which leaves the unique_ptr empty; the code below reaches the series
  // through this reference.
  TSerie& agregada = *serie;
  g->AddSerie(std::move(serie));
  if (indice.conCorte && agregada.FEjeY != nullptr)
    agregada.FEjeY->AgregarPuntoDeCorte(1, kLineaDeCorte, indice.corte);
  g->Titulo->SetText(std::string(TextoDe(indice.titulo)));
  // Like the series, the frame is needed after its owner has been moved away, so a reference is
  // taken while g still points to the graph.
  TCoordenadas& marco = *g->coordenadas;
  marco.FShiftLeft = agregada.Count() > 0 ? agregada.GetItem(0)->GetSize() : 0;
  Graficos->AddGrafico(std::move(g));
  marco.PrimerEjeY().LaEscala->SetTipo(tdReal);
  marco.PrimerEjeY().LaEscala->SetDecimales(2);
  TEje& ejeX = *marco.EjeX;
  ejeX.etiqueta->SetText(std::string(TextoDe(Texto::IndiceEjeNumeroDeConglomerados)));
  ejeX.LaEscala->SetTipo(tdEntero);
  ejeX.LaEscala->SetDecimales(0);
  ejeX.SetMin(1);
  // With Kmax = 10 the silhouette passes maximo = 9 but has a point at k = 10. If that point has a
  // value the axis ends at 10; if it is missing and k = 9 has one, at 9.
  ejeX.SetMax(std::max(indice.maximo, ultimoConValor));
  Metodo->GraphicMethod = true;
}

void THClusterChart::showgaps() {
  TvectorReal gaps, sd;
  ELCluster.CalcularGap(gaps, sd, GapB, Kmax);
  std::vector<std::pair<int, double>> puntos;
  for (int k = 1; k <= Kmax; ++k) {
    const double a = gaps.Getvalue(k);
    const double b = gaps.Getvalue(k + 1);
    const double s = sd.Getvalue(k + 1);
    // Plots gap(k) - (gap(k + 1) - s(k + 1)). A positive value means that k + 1 groups do not
    // improve the gap by more than s, so the first such k is the suggested number. With gaps 0.50
    // and 0.52 and s = 0.05 the point is 0.50 - 0.47 = 0.03. The last k reads position Kmax + 1 of
    // both vectors.
    puntos.emplace_back(k, EsValido(a) && EsValido(b) && EsValido(s) ? a - (b - s) : MissingValue);
  }
  GraficarIndice({.serie = Texto::IndiceGapSerie,
                  .titulo = Texto::IndiceGapTitulo,
                  .puntos = std::move(puntos),
                  .conCorte = true,
                  .corte = 0,
                  .maximo = Kmax,
                  .primeroPositivoEnRojo = true});
}

void THClusterChart::ShowCalinskiHarabasz() {
  TvectorReal ch;
  ELCluster.CalcularCalinskiHarabasz(ch, Kmax);
  std::vector<std::pair<int, double>> puntos;
  // Position 1 of the vector belongs to 2 groups, as the index divides by k - 1 and has no value
  // for one group; hence k - 1.
  for (int k = 2; k <= Kmax + 1; ++k) puntos.emplace_back(k, ch.Getvalue(k - 1));
  GraficarIndice({.serie = Texto::IndiceCalinskiHarabaszSerie,
                  .titulo = Texto::IndiceCalinskiHarabaszTitulo,
                  .puntos = std::move(puntos),
                  .maximo = Kmax});
}

void THClusterChart::ShowHartigan() {
  TvectorReal h;
  ELCluster.CalcularHartigan(h, Kmax);
  std::vector<std::pair<int, double>> puntos;
  // Position k compares k groups with k + 1, so the last comparison within Kmax groups is at Kmax
  // - 1. The cut at 10 is Hartigan's usual threshold: a value above it favours adding a group.
  for (int k = 1; k <= Kmax - 1; ++k) puntos.emplace_back(k, h.Getvalue(k));
  GraficarIndice({.serie = Texto::IndiceHartiganSerie,
                  .titulo = Texto::IndiceHartiganTitulo,
                  .puntos = std::move(puntos),
                  .conCorte = true,
                  .corte = 10,
                  .maximo = Kmax - 1});
}

void THClusterChart::ShowSilhouette() {
  TvectorReal s;
  ELCluster.CalcularSiluetas(s, Kmax);
  std::vector<std::pair<int, double>> puntos;
  // Shifted by one as for the pseudo-F: the vector starts at 2 groups, because a silhouette needs
  // a second group to compare with.
  for (int k = 2; k <= Kmax; ++k) puntos.emplace_back(k, s.Getvalue(k - 1));
  GraficarIndice({.serie = Texto::IndiceSiluetaSerie,
                  .titulo = Texto::IndiceSiluetaTitulo,
                  .puntos = std::move(puntos),
                  .maximo = Kmax - 1});
}

void THClusterChart::ShowCCC() {
  TvectorReal ccc;
  // Kmax comes before the number of samples here, while CalcularGap takes them the other way
  // round. The cut drawn at 2 is the customary level above which the criterion points to good
  // clusters.
  ELCluster.CalcularCCC(ccc, Kmax, GapB);
  std::vector<std::pair<int, double>> puntos;
  for (int k = 2; k <= Kmax + 1; ++k) puntos.emplace_back(k, ccc.Getvalue(k - 1));
  GraficarIndice({.serie = Texto::IndiceCCCSerie,
                  .titulo = Texto::IndiceCCCTitulo,
                  .puntos = std::move(puntos),
                  .conCorte = true,
                  .corte = 2,
                  .maximo = Kmax - 1});
}

}  // namespace corvana
