// The reader of typed coefficient lines: labels, delimiters, formulas, lines with too few or
// too many values, and the error degrees of freedom of the mixed-model lines.
#include "stats/models/contrast_coefficients.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/main_window_link.h"
#include "core/formula/fat_expression.h"
#include "core/numeric/real_vector.h"
#include "data/table/formula_binding.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace contrast_coefficients_test {

std::vector<double> Valores(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

struct Linea {
  std::string texto;
  int n;
  std::vector<double> esperado;
  std::string etiqueta;
  bool resultado;
};

TEST(ObtenerCoeficientes, LinesReadAsTyped) {
  const std::vector<Linea> lineas = {
      {"<a:1 -1 0>", 3, {1, -1, 0}, "a", true},
      {"1;-1;1/2", 3, {1, -1, 0.5}, "", true},
      {"   <b: 2*0.5\t-1 ; 0 >", 3, {1, -1, 0}, "b", true},
      {"A vs B: 1 -1", 2, {1, -1}, "A vs B", true},
      {"1 -1 0 ;  > ", 3, {1, -1, 0}, "", true},
      {"1 -1", 3, {1, -1}, "", false},
      // The evaluator rejects the token: reading stops there with a missing value.
      {"1 x+ 2", 3, {1, MissingValue}, "", false},
      // A name that is no function reads as missing.
      {"1 nada 2", 3, {1, MissingValue}, "", false},
      {"1 1/0 2", 3, {1, MissingValue}, "", false},
      // A value beyond the n-th: not the contrast typed.
      {"1 -1 0 5", 3, {1, -1, 0}, "", false},
      {"<c: 1 -1 0 0>", 3, {1, -1, 0}, "c", false},
      {"", 2, {}, "", false},
      {"etiqueta sola:", 1, {}, "etiqueta sola", false},
  };
  for (const Linea& l : lineas) {
    SCOPED_TRACE(l.texto);
    TvectorReal v;
    v.Setvalue(1, 99);  // whatever was there goes
    std::string etiqueta = "anterior";
    EXPECT_EQ(obtenercoeficientes(l.texto, l.n, v, etiqueta), l.resultado);
    EXPECT_EQ(Valores(v), l.esperado);
    EXPECT_EQ(etiqueta, l.etiqueta);
  }
}

// A main window whose evaluator knows a user function that a fresh one does not.
class VentanaConEvaluador final : public EnlaceConVentanaPrincipal {
 public:
  VentanaConEvaluador() {
    EnlazarConTabla(evaluador, nullptr);
    evaluador.Functions({"MITAD(X)=X/2"});
    InstalarVentanaPrincipalDeAnalisis(this);
  }
  ~VentanaConEvaluador() override { InstalarVentanaPrincipalDeAnalisis(nullptr); }
  void AgregarResultado(std::unique_ptr<TResultado>&, const std::string&) override {}
  double FechaDeLaVersion() const override { return 0; }
  TFatExpression* EvaluadorDeFormulas() override { return &evaluador; }
  TFatExpression evaluador;
};

TEST(ObtenerCoeficientes, TheMainWindowsEvaluatorReadsTheTokens) {
  TvectorReal v;
  std::string etiqueta;
  EXPECT_FALSE(obtenercoeficientes("mitad(3) 1", 2, v, etiqueta));
  VentanaConEvaluador ventana;
  EXPECT_TRUE(obtenercoeficientes("mitad(3) 1", 2, v, etiqueta));
  EXPECT_EQ(Valores(v), (std::vector<double>{1.5, 1}));
}

struct LineaConGrados {
  std::string texto;
  std::vector<double> esperado;
  int grados;
};

TEST(ObtenerCoeficientes, ErrorDegreesOfFreedomAreCutOffTheLine) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  const std::vector<LineaConGrados> lineas = {
      {"1 2 3 gle=12", {1, 2, 3}, 12},
      {"1 2 3 edf=7", {1, 2, 3}, 7},
      // The second cut replaces the first ...
      {"1 2 3 edf=7 gle=12", {1, 2, 3}, 7},
      // ... and cutting at "gle=" takes the rest of the line with it.
      {"1 2 3 gle=12 edf=7", {1, 2, 3}, 12},
      // The other decimal separator, and a half rounded to the even integer.
      {"1 2 3 gle=12,5", {1, 2, 3}, 12},
      {"1 2 3 gle= 13.5", {1, 2, 3}, 14},
      // No valid setting: the degrees of freedom stay as they were.
      {"1 2 3 gle=x", {1, 2, 3}, -1},
      {"1 2 3 gle=", {1, 2, 3}, -1},
      {"1 2 3", {1, 2, 3}, -1},
      {"1 2 3 edf=1e300", {1, 2, 3}, -1},
  };
  for (const LineaConGrados& l : lineas) {
    SCOPED_TRACE(l.texto);
    TvectorReal v;
    std::string etiqueta;
    int grados = -1;
    EXPECT_TRUE(obtenercoeficientes(l.texto, 3, v, etiqueta, grados));
    EXPECT_EQ(Valores(v), l.esperado);
    EXPECT_EQ(grados, l.grados);
  }
  TvectorReal v;
  std::string etiqueta;
  int grados = -1;
  EXPECT_FALSE(obtenercoeficientes("1 2 gle=12", 3, v, etiqueta, grados));
  EXPECT_EQ(grados, 12);
}

TEST(ExtraerErrorDelVectorDeCoeficientes, CutsTheTextAndReadsTheValue) {
  std::string s = "1 2 gle=12";
  EXPECT_EQ(extraererrordelvectordecoeficientes(s, 0), "");
  EXPECT_EQ(s, "1 2 gle=12");
  EXPECT_EQ(extraererrordelvectordecoeficientes(s, 5), "12");
  EXPECT_EQ(s, "1 2 ");
  std::string sinIgual = "1 2 gle";
  EXPECT_EQ(extraererrordelvectordecoeficientes(sinIgual, 5), "");
  EXPECT_EQ(sinIgual, "1 2 ");
  std::string lejos = "1 2";
  EXPECT_EQ(extraererrordelvectordecoeficientes(lejos, 10), "");
  EXPECT_EQ(lejos, "1 2");
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  std::string conPunto = "edf=7.5 resto";
  EXPECT_EQ(extraererrordelvectordecoeficientes(conPunto, 1), "7,5");
  EXPECT_EQ(conPunto, "");
}

TEST(CoeficientesEscritos, CountsThePiecesThatEvaluate) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  const std::pair<const char*, int> lineas[] = {
      {"", 0},
      {"1 -1/2 -1/2", 3},
      {"1/2;1/2, -1 0 ", 4},
      {"+2*0.5 -3", 2},
      {"c1: 1 -1", 2},  // the label is no coefficient
      {"1 / 2", 2},     // "/" alone neither starts nor ends with a digit
      {"1/0 2", 1},     // a division by zero is no valid number
      {"1. 2", 1},      // ends with no digit
      {"abc 1e3 (2)", 1},
  };
  for (const auto& [linea, n] : lineas) EXPECT_EQ(CoeficientesEscritos(linea), n) << linea;
}

}  // namespace contrast_coefficients_test
}  // namespace corvana
