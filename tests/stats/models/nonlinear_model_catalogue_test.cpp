// The catalogue of nonlinear models: its entries, their parameters, and the starting values
// they compute (the line fits checked against R's lm, nonlinear_regression_reference.R).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "tests/stats/models/nonlinear_regression_reference.h"
#include "tests/support/model_editor_double.h"
#include "tests/support/recording_ui.h"
#include "texts/models.h"

namespace corvana {
namespace nonlinear_model_catalogue_test {

namespace ref = prueba::referencia_no_lineal;

using EditorDePrueba = prueba::EditorDeModeloDePrueba;

// One-regressor model over the given data, with nothing chosen yet. The editor is declared before
// the model because the model is built with its address: members are constructed in declaration
// order and destroyed in reverse, so the editor outlives its user.
struct Modelo {
  EditorDePrueba editor;
  TNonlinearRegressionModel m{&editor};
  // The regressor is always named Dias, which is why that name appears in the expected formulas.
  // The vectors count from 1 while x and y count from 0, hence the + 1. Both are sized from their
  // own argument, so callers pass x and y of equal length to get paired rows.
  Modelo(const std::vector<double>& x, const std::vector<double>& y) {
    m.ListaZEtiquetas = {"Dias"};
    m.y.dim(static_cast<int>(y.size()));
    m.Z.dim(static_cast<int>(x.size()));
    for (std::size_t i = 0; i < y.size(); ++i) m.y.Setvalue(static_cast<int>(i) + 1, y[i]);
    for (std::size_t i = 0; i < x.size(); ++i) m.Z.Setvalue(static_cast<int>(i) + 1, x[i]);
  }
  // Counts from 1, in the order in which the names first occur in the chosen formula, so p(1) of
  // "d+(a-d)/..." is d and not a.
  double p(int i) const { return m.VectorDeParametros.getvalue(i); }
};

// The row position is the catalogue index passed to ElegirModeloDeCatalogo. The tests below use
// the same numbers (0, 8, 13, 14, 15 and 17 to 22), so inserting or moving an entry means
// renumbering them too.
TEST(CatalogoNoLineal, EntradasTextosYParametros) {
  const struct {
    const char* nombre;
    const char* formula;
    std::vector<std::string> parametros;
  } casos[] = {
      {"Logístico", "alfa/(1+beta*exp(-gamma*Dias))", {"alfa", "beta", "gamma"}},
      {"Logístico con corrimiento",
       "alfa/(1+beta*exp(-gamma*Dias))+delta",
       {"alfa", "beta", "gamma", "delta"}},
      {"Doble logístico",
       "Delta+Gamma/(1+alfa1*exp(-beta1*(Dias-Phi1)))-Gamma/(1+alfa2*exp(-beta2*(Dias-Phi2)))",
       {"Delta", "Gamma", "alfa1", "beta1", "Phi1", "alfa2", "beta2", "Phi2"}},
      {"Gompertz", "alfa*exp(-beta*exp(-gamma*Dias))", {"alfa", "beta", "gamma"}},
      {"Gompertz con corrimiento",
       "alfa*exp(-beta*exp(-gamma*Dias))+delta",
       {"alfa", "beta", "gamma", "delta"}},
      {"Weibull", "1-exp(-(Dias/lambda)^k)", {"lambda", "k"}},
      {"Exponencial", "alfa*exp(beta*Dias)", {"alfa", "beta"}},
      {"Doble exponencial",
       "alfa*exp(beta*Dias)+gamma*exp(delta*Dias)",
       {"alfa", "beta", "gamma", "delta"}},
      {"Hiperbólico", "alfa*Dias/(beta+Dias)", {"alfa", "beta"}},
      {"Monomolecular", "alfa*(1-beta*exp(-gamma*Dias))", {"alfa", "beta", "gamma"}},
      {"Richards", "alfa*(1+beta*exp(-gamma*Dias))^delta", {"alfa", "beta", "gamma", "delta"}},
      {"4P-L", "d+(a-d)/(1+(Dias/c)^b)", {"d", "a", "c", "b"}},
      {"5P-L", "d+(a-d)/((1+(Dias/c)^b))^g", {"d", "a", "c", "b", "g"}},
      {"Dos tramos",
       "alfa+(beta1*Dias)*(Dias<gamma)+(beta1*gamma+beta2*(Dias-gamma))*(Dias>=gamma)",
       {"alfa", "beta1", "gamma", "beta2"}},
      {"Dos tramos con \"plateau\"",
       "alfa+(beta1*Dias)*(Dias<gamma)+(beta1*gamma)*(Dias>=gamma)",
       {"alfa", "beta1", "gamma"}},
      {"Tres tramos",
       "alfa+(beta1*Dias)*(Dias<=g)+((beta1*g)+(Dias-g)*beta2)*(Dias>g)*(Dias<=h)+((beta1*g)+(h-g)*"
       "beta2+beta3*(Dias-h))*(Dias>h)",
       {"alfa", "beta1", "g", "beta2", "h", "beta3"}},
      {"Tres tramos con \"plateau\"",
       "alfa+(beta1*Dias)*(Dias<=g)+(beta1*g)*(Dias>g)*(Dias<=h)+((beta1*g)+beta2*(Dias-h))*(Dias>"
       "h)",
       {"alfa", "beta1", "g", "h", "beta2"}},
      {"Logística (derivada)",
       "alfa*beta*gamma*exp(-gamma*Dias)/sqr(1+beta*exp(-gamma*Dias))",
       {"alfa", "beta", "gamma"}},
      {"Gompertz (derivada)",
       "alfa*gamma*(beta*exp(-gamma*Dias))*exp(-beta*exp(-gamma*Dias))",
       {"alfa", "gamma", "beta"}},
      {"Exponencial (derivada)", "beta*alfa*exp(beta*Dias)", {"beta", "alfa"}},
      {"Hiperbólico (derivada)", "alfa*beta/sqr(beta+Dias)", {"alfa", "beta"}},
      {"Monomolecular (derivada)", "alfa*gamma*exp(-gamma*Dias)", {"alfa", "gamma"}},
      {"Richards (derivada)",
       "-alfa*beta*gamma*delta*exp(-gamma*Dias)*(1+beta*exp(-gamma*Dias))^(delta-1)",
       {"alfa", "beta", "gamma", "delta"}},
  };
  // An assertion that stops the test, because the loop indexes the catalogue by table position and
  // a shorter catalogue would be read past its end.
  ASSERT_EQ(CatalogoNoLineal().size(), std::size(casos));
  EXPECT_EQ(TextoDe(Texto::NlSinModeloElegido), "Modelos no lineales con una sola regresora");
  for (int k = 0; k < static_cast<int>(std::size(casos)); ++k) {
    const auto& c = casos[k];
    EXPECT_EQ(TextoDe(CatalogoNoLineal()[static_cast<std::size_t>(k)].nombre), c.nombre);
    // A new model for each entry, so neither text nor parameters of the previous choice can
    // satisfy the checks.
    Modelo mo({1, 2, 3}, {1, 2, 3});
    ElegirModeloDeCatalogo(k, mo.m);
    // Choosing an entry writes two lines: the name behind a # with no space, then the formula.
    EXPECT_EQ(mo.editor.lineas, (std::vector<std::string>{std::string("#") + c.nombre, c.formula}));
    EXPECT_EQ(mo.m.VectorDeParametros.listaDeNombres, c.parametros) << c.nombre;
  }
}

TEST(CatalogoNoLineal, ValoresInicialesDeLogisticoHiperbolicoYDerivadas) {
  prueba::UiDePrueba ui;
  std::vector<double> x;
  for (int i = 1; i <= 11; ++i) x.push_back(i);
  const std::vector<double> y(ref::LogisticoY, ref::LogisticoY + 11);
  {
    Modelo mo(x, y);
    ElegirModeloDeCatalogo(0, mo.m);
    EXPECT_DOUBLE_EQ(mo.p(1), 20);
    // With alfa fixed the logistic is a straight line, ln(alfa/y - 1) = ln(beta) - gamma*Dias. The
    // fitted pair is compared within a tolerance, since rounding differs from the reference's.
    EXPECT_NEAR(mo.p(2), ref::LogisticoBeta, 1e-9);
    EXPECT_NEAR(mo.p(3), ref::LogisticoGamma, 1e-9);
  }
  {
    Modelo mo(x, y);
    ElegirModeloDeCatalogo(8, mo.m);  // Hiperbólico
    EXPECT_DOUBLE_EQ(mo.p(1), 10);
    EXPECT_DOUBLE_EQ(mo.p(2), 0.001);
  }
  // Indices 17 to 22 are the six derivative entries. Choosing one leaves each parameter at 0.001,
  // the default a newly discovered parameter gets, even with data that gives the logistic its
  // starting values.
  for (int k = 17; k < 23; ++k) {
    Modelo mo(x, y);
    ElegirModeloDeCatalogo(k, mo.m);
    for (int j = 1; j <= mo.m.VectorDeParametros.Count(); ++j)
      EXPECT_DOUBLE_EQ(mo.p(j), 0.001) << k;
  }
}

TEST(CatalogoNoLineal, TramosDesdeElSuavizado) {
  prueba::UiDePrueba ui;
  {
    // Three points: M = 1, so only ALFA is set (the minimum of the smooth of a rising line).
    Modelo mo({1, 2, 3}, {2, 4, 6});
    ElegirModeloDeCatalogo(13, mo.m);
    // The data are exactly y = 2x, so the smooth reproduces them and its minimum is the first
    // value, 2.
    EXPECT_NEAR(mo.p(1), 2, 1e-9);
    for (int j = 2; j <= 4; ++j) EXPECT_DOUBLE_EQ(mo.p(j), 0.001) << j;
  }
  {
    // A line rising with slope 2 up to x = 10, flat after: the smooth of exact segments.
    std::vector<double> x, y;
    // Both branches give 20 at x = 10, so the segments join without a jump.
    for (int i = 1; i <= 20; ++i) {
      x.push_back(i);
      y.push_back(i <= 10 ? 2.0 * i : 20.0);
    }
    Modelo mo(x, y);
    ElegirModeloDeCatalogo(14, mo.m);  // Dos tramos con "plateau"
    // Only a band around the true slope 2, as smoothing bends the line near the corner. The joint
    // below can be compared exactly because it is one of the x values, not a smoothed one.
    EXPECT_GT(mo.p(2), 1.5);
    EXPECT_LT(mo.p(2), 2.5);
    EXPECT_DOUBLE_EQ(mo.p(3), 10);  // x at M = row 10 of 20
  }
  {
    // No complete pair: the segment parameters stay unset.
    Modelo mo({MissingValue, 2, MissingValue}, {1, MissingValue, 3});
    // Each of the three rows lacks either x or y. The loop starts at 2, so nothing is claimed here
    // about alfa.
    ElegirModeloDeCatalogo(15, mo.m);  // Tres tramos
    for (int j = 2; j <= 6; ++j) EXPECT_DOUBLE_EQ(mo.p(j), 0.001) << j;
  }
  // The three results agree with 50/n capped at 0.5: 50/100 is 0.5, 50/40 = 1.25 is cut to 0.5,
  // and 50/200 is 0.25.
  EXPECT_DOUBLE_EQ(SpanDeSuavizado(100), 0.5);
  EXPECT_DOUBLE_EQ(SpanDeSuavizado(40), 0.5);
  EXPECT_DOUBLE_EQ(SpanDeSuavizado(200), 0.25);
}

}  // namespace nonlinear_model_catalogue_test
}  // namespace corvana
