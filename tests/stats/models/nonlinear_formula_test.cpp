// The model text read from the editor, and the compiled model formula checked against the
// program's formula evaluator on the same names and values.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/formula/formula_catalogue.h"
#include "core/missing_value.h"
#include "stats/models/compiled_formula.h"
#include "stats/models/nonlinear_regression_model.h"
#include "tests/support/model_editor_double.h"

namespace corvana {
namespace nonlinear_formula_test {

using EditorDePrueba = prueba::EditorDeModeloDePrueba;

TEST(FormulaNoLineal, ElTextoDelEditorEsLaSumaDeSusLineas) {
  const struct {
    std::vector<std::string> lineas;
    std::string formula;
  } casos[] = {
      {{"a", "b*x"}, "a+b*x"},
      {{"a+", "b*x"}, "a+b*x"},
      {{"  # Logístico", "", "alfa/(1+beta*exp(-gamma*x))  "}, "alfa/(1+beta*exp(-gamma*x))"},
      {{"# solo comentarios", "   ", "#otra"}, ""},
      {{"+"}, ""},
  };
  for (const auto& c : casos) {
    EditorDePrueba editor(c.lineas);
    TNonlinearRegressionModel modelo(&editor);
    EXPECT_EQ(modelo.getFormula(), c.formula) << c.lineas.front();
  }
}

TEST(FormulaNoLineal, LosParametrosSeDescubrenEnOrdenConSusValoresPorOmision) {
  EditorDePrueba editor({"# modelo", "Alfa*exp(beta*Dosis) + alfa*Gamma1"});
  TNonlinearRegressionModel modelo(&editor);
  modelo.ListaZEtiquetas = {"Dosis"};
  modelo.ComprobarSintaxis();
  const TVectordeParametros& v = modelo.VectorDeParametros;
  // Each keeps the spelling of its first occurrence ("Alfa", then "alfa" binds to it).
  EXPECT_EQ(v.listaDeNombres, (std::vector<std::string>{"Alfa", "beta", "Gamma1"}));
  ASSERT_EQ(v.Count(), 3);
  for (int i = 0; i < v.Count(); ++i) {
    const Tparametro& p = v.getparametro(i);
    EXPECT_DOUBLE_EQ(p.getvalor(), 0.001);
    EXPECT_DOUBLE_EQ(p.FLI, -1e30);
    EXPECT_DOUBLE_EQ(p.FLS, 1e30);
    EXPECT_TRUE(p.LIinclusive && p.LSInclusive);
    EXPECT_EQ(p.decimales, 6);
  }
  // Inclusive bounds: a value written beyond one is stored as the bound itself.
  modelo.VectorDeParametros.getparametro(0).SetLS(5);
  modelo.VectorDeParametros.Setvalue(1, 9);
  EXPECT_DOUBLE_EQ(modelo.VectorDeParametros.getvalue(1), 5);
}

// The program's evaluator with names bound to a table of values, as a model record binds them.
double ConElEvaluador(const std::string& texto, const std::map<std::string, double>& valores) {
  TFatExpression e;
  e.OnEvaluate([&](TFatExpression& s, const std::string& nombre, const std::vector<double>& args,
                   int cantidad, double& valor, bool& hecho) {
    EvaluarFormula(s, nombre, args, cantidad, valor, 0, s, nullptr);
    if (cantidad == 0 && !EsValido(valor))
      if (const auto it = valores.find(nombre); it != valores.end()) valor = it->second;
    hecho = true;
  });
  e.SetText(texto);
  return e.ParseValue();
}

TEST(FormulaNoLineal, LaFormulaCompiladaCalculaComoElEvaluador) {
  const std::vector<std::string> formulas = {
      "alfa/(1+beta*exp(-gamma*X))",
      "alfa*exp(-beta*exp(-gamma*X))+delta",
      "alfa*beta*gamma*exp(-gamma*X)/sqr(1+beta*exp(-gamma*X))",
      "alfa+(beta*X)*(X<gamma)+(beta*gamma+delta*(X-gamma))*(X>=gamma)",
      "alfa+X<gamma",  // comparisons bind tighter than + and -
      "-alfa^2+X*(-beta)",
      "X*-beta",                 // an operator without its operand: both refuse it
      "ln(X-gamma)+sqrt(alfa)",  // a domain error for some records
      "alfa/(X-2)",              // a division by zero at X = 2
      "(X<>1) and (X<=3) or not(beta>1)",
      "max(alfa;X;beta)+abs(-delta)",
      "1.5e1*X/100-pi",
  };
  const std::vector<double> xs = {-1, 0, 1, 2, 2.5, 3, 7.25};
  for (const std::string& f : formulas) {
    std::vector<std::string> nombres = {"X", "ALFA", "BETA", "GAMMA", "DELTA"};
    TFormulaCompilada compilada;
    bool rechazada = false;
    try {
      ConElEvaluador(f, {});
    } catch (const ErrorCorvana&) {
      rechazada = true;
    }
    if (rechazada) {
      EXPECT_THROW(compilada.Compilar(f, nombres, false), ErrorCorvana) << f;
      continue;
    }
    compilada.Compilar(f, nombres, false);
    for (const double x : xs) {
      const std::vector<double> vals = {x, 1.7, 0.8, 1.25, -0.4};
      const double esperado = ConElEvaluador(
          f, {{"X", x}, {"ALFA", 1.7}, {"BETA", 0.8}, {"GAMMA", 1.25}, {"DELTA", -0.4}});
      const double obtenido = compilada.Evaluar(vals.data());
      if (!EsValido(esperado))
        EXPECT_FALSE(EsValido(obtenido)) << f << " at " << x;
      else
        EXPECT_DOUBLE_EQ(obtenido, esperado) << f << " at " << x;
    }
  }
}

TEST(FormulaNoLineal, UnaFormulaRechazadaEsUnErrorDelPrograma) {
  const struct {
    std::string formula;
    bool agregar;
  } casos[] = {
      {"alfa*(X+1", true},          // parenthesis mismatch
      {"alfa*nofuncion(X)", true},  // not a formula function
      {"alfa*X+beta", false},       // BETA is no known name
      {"alfa*X $ 2", true},         // a character the language does not know
  };
  for (const auto& c : casos) {
    std::vector<std::string> nombres = {"X", "ALFA"};
    TFormulaCompilada f;
    EXPECT_THROW(f.Compilar(c.formula, nombres, c.agregar), ErrorCorvana) << c.formula;
  }
}

TEST(FormulaNoLineal, DoscientosCincuentaYCincoNombresComoMaximo) {
  std::string suma = "X";
  for (int i = 1; i <= 254; ++i) suma += "+P" + std::to_string(i);
  std::vector<std::string> nombres = {"X"};
  TFormulaCompilada f;
  f.Compilar(suma, nombres, true);
  ASSERT_EQ(nombres.size(), 255u);
  std::vector<double> vals(255);
  for (std::size_t i = 0; i < vals.size(); ++i) vals[i] = static_cast<double>(i);
  EXPECT_DOUBLE_EQ(f.Evaluar(vals.data()), 254.0 * 255.0 / 2.0);
  std::vector<std::string> otros = {"X"};
  EXPECT_THROW(f.Compilar(suma + "+P255", otros, true), ErrorCorvana);
}

}  // namespace nonlinear_formula_test
}  // namespace corvana
