/*
 * Computes the probability that a sample statistic falls between two control limits, over a grid
 * of true process values, and presents it as tables and as a connected scatter graph. CalcularFCO
 * builds the curve that MostrarTabla and Graficar then take. FcoConCurva gates all three: for a
 * kind without a curve the first returns an empty curve, the second writes a warning and the third
 * adds nothing.
 */
#include "stats/timeseries/operating_characteristic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "analysis/result_document.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/poisson_distribution.h"
#include "core/resource_strings.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

constexpr int kTamanoDePuntoFCO = 5;

std::string TextoFCO(IdTexto id) { return std::string(TextoDe(id)); }

// Ties go to the even neighbour under the default rounding mode: a count limit of 4.5 becomes 4
// and 5.5 becomes 6.
double RedondeoFCO(double x) { return std::nearbyint(x); }

// The difference of the two distribution terms; 0 when either is missing (a size or mean
// outside the laws' domain) or the difference is below the representation error.
double BetaFCO(double superior, double inferior) {
  if (!EsValido(superior) || !EsValido(inferior)) return 0;
  const double b = superior - inferior;
  return b >= static_cast<double>(ErrorDeRepresentacion) ? b : 0;
}

// The header of the abscissa and the X-axis title; empty for the kinds without a curve.
std::string AbscisaFCO(TFCOperset tipo) {
  switch (tipo) {
    case fco_p:
      return TextoFCO(Texto::DCtrlFilaP);
    case fco_np:
      return TextoFCO(Texto::DCtrlFilaNp);
    case fco_c:
      return TextoFCO(Texto::DCtrlFilaC);
    case fco_u:
      return TextoFCO(Texto::DCtrlFilaU);
    default:
      return {};
  }
}

IdTexto TituloFCO(TFCOperset tipo) {
  switch (tipo) {
    case fco_p:
      return Texto::FcoTituloP;
    case fco_np:
      return Texto::FcoTituloNp;
    case fco_c:
    case fco_u:
      return Texto::FcoTituloC;
    case fco_M:
      return Texto::FcoTituloMedia;
    case fco_R:
      return Texto::FcoTituloRango;
    default:
      return Texto::FcoTituloDesvio;
  }
}

}  // namespace

bool FcoConTamanoDeMuestra(TFCOperset tipo) {
  return tipo == fco_p || tipo == fco_np || tipo == fco_u;
}

// Relies on the order of TFCOperset: the four attribute kinds come first, so a new kind placed
// before fco_u counts as having a curve.
bool FcoConCurva(TFCOperset tipo) { return tipo <= fco_u; }

TCurvaFCO CalcularFCO(TFCOperset tipo, double primerCampo, double lic, double lsc, int puntos) {
  TCurvaFCO curva;
  if (!FcoConCurva(tipo) || puntos < 1) return curva;
  // A fraction in the field is dropped; fco_c leaves n unused and reads the field itself as its
  // largest mean.
  const int n = static_cast<int>(primerCampo);
  const double h = 1.0 / puntos;
  for (int i = 1; i <= puntos; ++i) {
    double x = 0, beta = 0;
    switch (tipo) {
      case fco_p:
        // The grid starts at 0 and stops one step short of 1: with 50 points it runs from 0 to
        // 0.98.
        x = (i - 1) * h;
        // Limits are proportions here, so n turns them into counts: n = 50 with limits 0.02 and
        // 0.1 gives 1 and 5, and beta is the probability of 2 to 5 defectives.
        beta = BetaFCO(BinomialDFunction(RedondeoFCO(n * lsc), n, x),
                       BinomialDFunction(RedondeoFCO(n * lic), n, x));
        break;
      case fco_np:
        x = (i - 1) * h;
        beta = BetaFCO(BinomialDFunction(RedondeoFCO(lsc), n, x),
                       BinomialDFunction(RedondeoFCO(lic), n, x));
        break;
      case fco_c:
        // Starts one step above 0 and ends at the largest mean itself.
        x = i * primerCampo / puntos;
        // The upper limit is cut, not rounded: limits 1.6 and 7.8 become the counts 2 and 7.
        beta = BetaFCO(PoissonDFunction(std::trunc(lsc), x), PoissonDFunction(RedondeoFCO(lic), x));
        break;
      default:  // fco_u
        // Runs up to twice the upper limit; a rate x per unit means a Poisson mean of n * x for
        // the whole sample.
        x = i * 2 * lsc / puntos;
        beta = BetaFCO(PoissonDFunction(RedondeoFCO(n * lsc), n * x),
                       PoissonDFunction(RedondeoFCO(n * lic), n * x));
        break;
    }
    curva.x.push_back(x);
    curva.beta.push_back(beta);
  }
  return curva;
}

void MostrarTabla(TResultado& r, TFCOperset tipo, const std::string& textoDeN,
                  const TCurvaFCO& curva) {
  if (tipo == fco_p || tipo == fco_np) {
    r.SubTitle(TextoFCO(Texto::DCtrlSinTitulo));
    r.SubTitle(TextoFCO(Texto::DCtrlTamanoMuestral));
    r.BeginTable();
    r.AddStr(TextoFCO(Texto::FcoNIgual));
    r.AddStr(textoDeN);
    r.EndTable();
  }
  r.SubTitle(TextoFCO(Texto::DCtrlSinTitulo));
  r.SubTitle(TextoFCO(TituloFCO(tipo)));
  if (!FcoConCurva(tipo)) {
    r.Warning(TextoFCO(Texto::FcoCurvaNoDisponible));
    return;
  }
  r.BeginTable();
  r.AddStr(AbscisaFCO(tipo));
  r.AddStr(TextoFCO(Texto::FcoBeta));
  for (std::size_t i = 0; i < curva.x.size(); ++i) {
    r.InsertNewTableRow();
    r.AddFloat(curva.x[i]);
    r.AddFloat(curva.beta[i]);
  }
  r.EndTable();
}

void Graficar(TGraficos& graficos, TFCOperset tipo, const std::string& textoDeN,
              const TCurvaFCO& curva) {
  // The extremes of the curve are dereferenced below, which an empty curve would not allow.
  if (!FcoConCurva(tipo) || curva.x.empty()) return;
  auto grafico = std::make_unique<TGrafico>();
  TEje& ejeX = *grafico->coordenadas->EjeX;
  const std::string abscisa = AbscisaFCO(tipo);
  ejeX.etiqueta->SetText(abscisa);

  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, grafico.get());
  serie->FConnector.SetVisible(true);
  serie->FSimbolo = circulo;
  serie->SetDefaultSize(kTamanoDePuntoFCO);
  serie->Fbrush.Color = TSerie::getpaleta(grafico->Count());
  serie->SetEtiqueta(TextoFCO(Texto::FcoBeta));
  serie->PrepararParaCargarDatos(static_cast<int>(curva.x.size()));
  for (std::size_t i = 0; i < curva.x.size(); ++i) {
    auto* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
    punto->setXX(curva.x[i]);
    punto->FDatos.Setvalue(1, curva.beta[i]);
    punto->FCasos.Setvalue(1, static_cast<double>(i + 1));
  }
  serie->Update();
  grafico->AddSerie(std::move(serie));

  // A flat curve gets the unit interval instead of an axis of zero height.
  const auto [minimo, maximo] = std::minmax_element(curva.beta.begin(), curva.beta.end());
  TEje& ejeY = grafico->coordenadas->PrimerEjeY();
  if (*minimo == *maximo) {
    ejeY.SetMin(0);
    ejeY.SetMax(1);
  } else {
    ejeY.SetMin(*minimo);
    ejeY.SetMax(*maximo);
  }
  if (tipo == fco_p) {
    ejeX.SetMin(0);
    ejeX.SetMax(1);
  } else {
    // Leaves one unit before the first point but never goes below 0: a first abscissa of 5 gives
    // 4, and one of 0.4 gives 0.
    ejeX.SetMin(std::max(0.0, *std::min_element(curva.x.begin(), curva.x.end()) - 1));
  }
  std::string titulo = TextoFCO(Texto::FcoTituloDelGrafico) + abscisa;
  // The c kind gets no suffix, as its first field is a mean and not a sample size.
  if (FcoConTamanoDeMuestra(tipo)) titulo += "(n=" + textoDeN + ")";
  grafico->Titulo->SetText(titulo);
  graficos.AddGrafico(std::move(grafico));
}

}  // namespace corvana
