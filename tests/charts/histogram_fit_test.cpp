// The distribution fitted to a histogram: the curve at every abscissa of every kind against
// R's distribution functions, the estimates against MASS::fitdistr
// (histogram_fit_reference.R), the support of each fit, the subtitle at each drawing, and
// when the parameters are estimated again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/graph.h"
#include "charts/histogram.h"
#include "core/missing_value.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/histogram_fit_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace histogram_fit_test {

namespace ref = referencia_ajuste;

class Ajuste : public ::testing::Test {
 protected:
  Ajuste() { ventana.lienzo = &lienzo; }

  // A histogram of the sample with k classes and the fit, computed and on the graph.
  THistograma& Histograma(const std::vector<double>& y, int k, int tipo, int ajuste) {
    auto serie = std::make_unique<THistograma>(&grafico);
    serie->SetTipo(sthistograma);
    for (std::size_t i = 0; i < y.size(); ++i) serie->Y.Setvalue(static_cast<int>(i) + 1, y[i]);
    serie->nclass = k;
    serie->HistogramaTipo = tipo;
    serie->FAjuste = ajuste;
    serie->execute();
    THistograma* h = serie.get();
    grafico.AddSerie(std::move(serie));
    return *h;
  }
  // Compares the curve with R's at every abscissa, to 1e-6 of the scale; the points
  // outside the drawn run hold 0.
  static void Comparar(const TCurvaDeAjuste& curva, const ref::Curva& r, double n) {
    const double s = r.tipo == htRelativa ? 1 : r.tipo == htDensidad ? 1 : n;
    ASSERT_EQ(curva.y.size(), r.y.size());
    EXPECT_EQ(curva.primero, r.primero);
    EXPECT_EQ(curva.ultimo, r.ultimo);
    for (std::size_t i = 0; i < r.y.size(); ++i)
      EXPECT_NEAR(curva.y[i], r.y[i], 1e-6 * s) << "point " << i;
  }
  void Dibujar() { grafico.Show(); }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  LienzoSinVentana lienzo{QSize(500, 400)};
  prueba::VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
};

TEST_F(Ajuste, NormalCurveOfEveryKindAgreesWithPnorm) {
  for (const ref::Curva* r :
       {&ref::kNormalTipo0, &ref::kNormalTipo1, &ref::kNormalTipo2, &ref::kNormalTipo4}) {
    SCOPED_TRACE(testing::Message() << "kind " << r->tipo);
    THistograma& h = Histograma(ref::kNormal, r->clases, r->tipo, ajNormal);
    const TCurvaDeAjuste curva = h.CalcularAjuste();
    EXPECT_EQ(curva.rotulo, ref::kRotuloNormal);
    Comparar(curva, *r, static_cast<double>(ref::kNormal.size()));
  }
}

TEST_F(Ajuste, MomentFitsAndGivenParametersAgreeWithRsDistributionFunctions) {
  struct Caso {
    const std::vector<double>* datos;
    int ajuste;
    const ref::Curva* r;
    double a, b;  // the parameters set before the drawing, when the fit estimates them
  };
  const Caso casos[] = {
      {&ref::kWeibull, ajChiCuadrado, &ref::kChi, 0, 0},
      {&ref::kWeibull, ajExponencial, &ref::kExponencial, 0, 0},
      {&ref::kWeibull, ajWeibull, &ref::kWeibullCurva, 2, 3},
      {&ref::kAncho, ajGama, &ref::kGamaCurva, 2, 3},
      {&ref::kAncho, ajBeta, &ref::kBetaCurva, 2, 3},
      {&ref::kGumbel, ajGumbel, &ref::kGumbelCurva, 1, 0.5},
      {&ref::kWeibull, ajPareto, &ref::kParetoCurva, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "fit " << c.ajuste);
    THistograma& h = Histograma(*c.datos, c.r->clases, c.r->tipo, c.ajuste);
    h.estimacionmaximoverosimil = true;
    h.Weibulla = h.GammaL = h.BetaA = h.GumbelA = c.a;
    h.Weibullb = h.GammaR = h.BetaB = h.GumbelB = c.b;
    Comparar(h.CalcularAjuste(), *c.r, static_cast<double>(c.datos->size()));
  }
  THistograma& chi = Histograma(ref::kWeibull, 7, htAbsoluta, ajChiCuadrado);
  EXPECT_EQ(chi.CalcularAjuste().rotulo, ref::kRotuloChi);
  THistograma& exponencial = Histograma(ref::kWeibull, 7, htAbsoluta, ajExponencial);
  EXPECT_EQ(exponencial.CalcularAjuste().rotulo, ref::kRotuloExponencial);
  THistograma& pareto = Histograma(ref::kWeibull, 7, htAbsoluta, ajPareto);
  pareto.CalcularAjuste();
  EXPECT_DOUBLE_EQ(pareto.ParetoX0, ref::kParetoX0Theta[0]);
  EXPECT_NEAR(pareto.ParetoTheta, ref::kParetoX0Theta[1], 1e-12);
}

TEST_F(Ajuste, MaximumLikelihoodEstimatesAgreeWithFitdistr) {
  struct Caso {
    const std::vector<double>* datos;
    int ajuste;
    const std::vector<double>* r;
    double THistograma::*a;
    double THistograma::*b;
  };
  const Caso casos[] = {
      {&ref::kWeibull, ajWeibull, &ref::kWeibullFormaEscala, &THistograma::Weibulla,
       &THistograma::Weibullb},
      {&ref::kGama, ajGama, &ref::kGamaTasaForma, &THistograma::GammaL, &THistograma::GammaR},
      {&ref::kBeta, ajBeta, &ref::kBetaAB, &THistograma::BetaA, &THistograma::BetaB},
      {&ref::kGumbel, ajGumbel, &ref::kGumbelAB, &THistograma::GumbelA, &THistograma::GumbelB},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "fit " << c.ajuste);
    THistograma& h = Histograma(*c.datos, 7, htAbsoluta, c.ajuste);
    h.CalcularAjuste();
    EXPECT_TRUE(h.estimacionmaximoverosimil);
    EXPECT_NEAR(h.*c.a, (*c.r)[0], 1e-4 * std::abs((*c.r)[0]));
    EXPECT_NEAR(h.*c.b, (*c.r)[1], 1e-4 * std::abs((*c.r)[1]));
  }
}

TEST_F(Ajuste, EstimatesAreKeptUntilAnotherFitIsChosen) {
  THistograma& h = Histograma(ref::kWeibull, 7, htAbsoluta, ajWeibull);
  h.estimacionmaximoverosimil = true;
  h.Weibulla = 2;
  h.Weibullb = 3;
  // New classes or limits keep the parameters.
  h.nclass = 5;
  h.FLimiteInferior = 0;
  h.execute();
  h.CalcularAjuste();
  EXPECT_EQ(h.Weibulla, 2);
  EXPECT_EQ(h.Weibullb, 3);
  // A new choice of fit clears the flag, and the next drawing estimates.
  h.estimacionmaximoverosimil = false;
  h.CalcularAjuste();
  EXPECT_NEAR(h.Weibulla, ref::kWeibullFormaEscala[0], 1e-4 * ref::kWeibullFormaEscala[0]);
}

TEST_F(Ajuste, TheSubtitleNamesTheFitAtEveryDrawingAndIsEmptiedWithoutOne) {
  THistograma& h = Histograma({8.5, 12.5, 16.5}, 3, htAbsoluta, ajNormal);
  Dibujar();
  EXPECT_EQ(grafico.SubTitulo->FText, "Ajuste: Normal(12.500,16.000)");
  EXPECT_FALSE(h.puntos.empty());
  // A subtitle typed by the user is replaced too.
  grafico.SubTitulo->SetText("mio");
  grafico.SubTitulo->setEditado(true);
  h.FAjuste = ajNinguno;
  Dibujar();
  EXPECT_EQ(grafico.SubTitulo->FText, "");
  EXPECT_TRUE(h.puntos.empty());
}

TEST_F(Ajuste, PointsWithoutAValidValueAreNotDrawn) {
  // Parameters that failed (a scale of 0) give missing values.
  THistograma& gumbel = Histograma(ref::kGumbel, 7, htAbsoluta, ajGumbel);
  gumbel.estimacionmaximoverosimil = true;
  gumbel.GumbelA = 1;
  gumbel.GumbelB = 0;
  const TCurvaDeAjuste fallida = gumbel.CalcularAjuste();
  for (int i = 0; i < static_cast<int>(fallida.y.size()); ++i)
    EXPECT_FALSE(fallida.Dibujable(i)) << i;
  Dibujar();
  EXPECT_TRUE(gumbel.puntos.empty());
}

}  // namespace histogram_fit_test
}  // namespace corvana
