// Backward, forward and stepwise selection against R loops that apply the same rules with
// drop1 and add1 (model_selection_reference.R), on swiss, mtcars and small fixtures; the
// model each leaves behind; and the failures that end or skip a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/models/linear_model.h"
#include "tests/stats/models/model_selection_test_support.h"

namespace corvana {
namespace regressor_selection_test {

namespace ref = prueba::referencia_seleccion;
using Nombres = std::vector<std::string>;

enum class Metodo { Backward, Forward, Stepwise };

// The regressors retained (the names after "const"), after checking that the model is
// estimated on exactly those columns.
Nombres Seleccionar(const prueba::ConjuntoDeSeleccion& c, Metodo metodo, double limite) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  Nombres nombres = prueba::Cargar(m, c);
  switch (metodo) {
    case Metodo::Backward:
      m.BackwardSelection(nombres, limite);
      break;
    case Metodo::Forward:
      m.ForwardSelection(nombres, limite, limite);
      break;
    case Metodo::Stepwise:
      m.StepWiseSelection(nombres, limite, limite);
      break;
  }
  EXPECT_TRUE(m.Estimado());
  EXPECT_EQ(m.GetP(), static_cast<int>(nombres.size()));
  EXPECT_EQ(m.xmedias.Count(), m.GetP());
  EXPECT_EQ(m.FBetas.Count(), m.GetP());
  EXPECT_EQ(nombres.front(), "const");
  return Nombres(nombres.begin() + 1, nombres.end());
}

TEST(SeleccionDeRegresoras, SameRegressorsAsTheRLoops) {
  const struct {
    const char* nombre;
    prueba::ConjuntoDeSeleccion datos;
    const std::vector<std::vector<std::string>>& esperadas;
    double limite;
  } casos[] = {
      {"swiss 0.15", prueba::Swiss(), ref::Swiss_Seleccion1, ref::Limites[0]},
      {"swiss 0.05", prueba::Swiss(), ref::Swiss_Seleccion2, ref::Limites[1]},
      {"mtcars 0.15", prueba::Mtcars(), ref::Mtcars_Seleccion1, ref::Limites[0]},
      {"mtcars 0.05", prueba::Mtcars(), ref::Mtcars_Seleccion2, ref::Limites[1]},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Seleccionar(c.datos, Metodo::Backward, c.limite), c.esperadas[0]) << c.nombre;
    EXPECT_EQ(Seleccionar(c.datos, Metodo::Forward, c.limite), c.esperadas[1]) << c.nombre;
    EXPECT_EQ(Seleccionar(c.datos, Metodo::Stepwise, c.limite), c.esperadas[2]) << c.nombre;
  }
}

// The retained model is the least-squares fit of those columns: its coefficients and their
// p-values are those of a direct fit.
TEST(SeleccionDeRegresoras, TheRetainedModelIsItsOwnFit) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  Nombres nombres = prueba::Cargar(m, prueba::Mtcars());
  m.StepWiseSelection(nombres, 0.05, 0.05);
  ASSERT_EQ(nombres, (Nombres{"const", "wt", "cyl"}));
  TLinearRegressionModel directo(&op);
  prueba::Llenar(directo, {ref::Mtcars_wt, ref::Mtcars_cyl}, ref::Mtcars_mpg, true);
  ASSERT_TRUE(directo.EstimarMC());
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(m.FBetas.Getvalue(j), directo.FBetas.Getvalue(j),
                1e-10 * std::fabs(directo.FBetas.Getvalue(j)));
    EXPECT_NEAR(m.PValorDeColumna(j), directo.PValorDeColumna(j), 1e-12);
  }
}

// An entry that makes an earlier regressor redundant removes it in the same step: removing
// it only after the pass would give another model.
TEST(SeleccionDeRegresoras, AStepwiseEntryRemovesAnEarlierRegressor) {
  EXPECT_EQ(Seleccionar(prueba::EnElPaso(), Metodo::Stepwise, 0.15), ref::EnElPaso_Seleccion[0]);
  EXPECT_NE(ref::EnElPaso_Seleccion[0], ref::EnElPaso_SinQuitarEnElPaso[0]);
}

// xc holds one value: with the constant in the model it can never be estimated, takes no
// part in any step and the search goes on with the others.
TEST(SeleccionDeRegresoras, ACandidateThatCannotBeEstimatedIsSkipped) {
  EXPECT_EQ(Seleccionar(prueba::Dependiente(), Metodo::Forward, 0.15),
            ref::Dependiente_Seleccion[0]);
  EXPECT_EQ(Seleccionar(prueba::Dependiente(), Metodo::Stepwise, 0.15),
            ref::Dependiente_Seleccion[1]);

  // x2 = x1 + x3 becomes dependent once two of the three are in: never all three.
  prueba::ConjuntoDeSeleccion c = prueba::Dependiente();
  for (std::size_t i = 0; i < c.x[1].size(); ++i) c.x[1][i] = c.x[0][i] + c.x[2][i];
  c.regresoras[1] = "x2";
  for (Metodo metodo : {Metodo::Forward, Metodo::Stepwise}) {
    const Nombres n = Seleccionar(c, metodo, 0.15);
    EXPECT_EQ(n.size(), 2u);
    for (const char* x : {"x1", "x2", "x3"}) EXPECT_LE(std::count(n.begin(), n.end(), x), 1);
  }
}

// Two candidates equally correlated with the response (each is the response with one pair
// of neighbours swapped): they enter in the order the sort of their keys leaves them.
TEST(SeleccionDeRegresoras, StepwiseTiesKeepTheSortsOrder) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  prueba::Llenar(m, {{1, 2, 3, 4, 6, 5, 7, 8}, {2, 1, 3, 4, 5, 6, 7, 8}}, {1, 2, 3, 4, 5, 6, 7, 8},
                 true);
  Nombres nombres{"const", "a", "b"};
  m.StepWiseSelection(nombres, 1, 1);
  TvectorReal claves;
  claves.Setvalue(1, -1);
  claves.Setvalue(2, -1);
  TVectorEntero orden;
  orden.Setvalue(1, 1);
  orden.Setvalue(2, 2);
  claves.OrdenarArrastrando(orden, 1, 2);
  const Nombres ab{"a", "b"};
  EXPECT_EQ(nombres, (Nombres{"const", ab[static_cast<std::size_t>(orden.Getvalue(1) - 1)],
                              ab[static_cast<std::size_t>(orden.Getvalue(2) - 1)]}));
}

// Nothing enters: the constant alone, estimated.
TEST(SeleccionDeRegresoras, ForwardWithNothingBelowTheEntryLimit) {
  ASSERT_TRUE(ref::Ruido_Seleccion[0].empty());
  TOperGen op;
  TLinearRegressionModel m(&op);
  Nombres nombres = prueba::Cargar(m, prueba::Ruido());
  m.ForwardSelection(nombres, 0.05, 0.05);
  EXPECT_EQ(nombres, Nombres{"const"});
  ASSERT_TRUE(m.Estimado());
  EXPECT_EQ(m.GetP(), 1);
  double media = 0;
  for (double y : ref::Ruido_y) media += y / static_cast<double>(ref::Ruido_y.size());
  EXPECT_NEAR(m.FBetas.Getvalue(1), media, 1e-12);
}

// Backward elimination on a singular design stops at once: the model is not estimated and
// keeps every column.
TEST(SeleccionDeRegresoras, BackwardOnASingularDesignStops) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  prueba::ConjuntoDeSeleccion c = prueba::Dependiente();
  Nombres nombres = prueba::Cargar(m, c);
  m.BackwardSelection(nombres, 0.15);
  EXPECT_FALSE(m.Estimado());
  EXPECT_EQ(m.GetP(), 5);
  EXPECT_EQ(nombres.size(), 5u);
}

// Backward elimination down to the constant: the model is estimated on it.
TEST(SeleccionDeRegresoras, BackwardDownToTheConstant) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  Nombres nombres = prueba::Cargar(m, prueba::Ruido());
  m.BackwardSelection(nombres, 1e-9);
  EXPECT_EQ(nombres, Nombres{"const"});
  EXPECT_TRUE(m.Estimado());
  EXPECT_EQ(m.FBetas.Count(), 1);
}

// The p-value is that of the t test on the scale of the data, with the error degrees of
// freedom; missing for a standard error that is not positive.
TEST(SeleccionDeRegresoras, PValueOfAColumn) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  prueba::Llenar(m, {ref::Mtcars_wt}, ref::Mtcars_mpg, true);
  ASSERT_TRUE(m.EstimarMC());
  const double t = m.FBetas.Getvalue(2) / m.GetEEBetas(2);
  EXPECT_DOUBLE_EQ(m.PValorDeColumna(2), 2 * (1 - tStudentDFunction(std::fabs(t), 30)));
  prueba::Llenar(m, {{1, 2, 3}}, {2, 4, 6}, true);  // a perfect fit: standard errors 0
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_FALSE(EsValido(m.PValorDeColumna(2)));
}

}  // namespace regressor_selection_test
}  // namespace corvana
