// The built-in functions of the formula language, through the parser as formula users call
// them: names and aliases in both languages, argument counts, conditions and result types.
// Numeric values are R's.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/formula/fat_expression.h"
#include "core/formula/formula_catalogue.h"
#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/platform/platform_random.h"
#include "core/platform/time_of_day.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace formula_catalogue_test {

constexpr double M = MissingValue;

// Stands in for a table: X is a missing cell, Y holds 2, FALLA raises; any other name binds
// to nothing.
class EnlaceDePrueba : public EnlaceDeNombres {
 public:
  void buscarEnLosDatos(const std::string& nombre, double& valor, int,
                        TFatExpression& e) const override {
    e.missingname(true);
    if (nombre == "FALLA") throw std::runtime_error("lectura fallida");
    if (nombre == "X" || nombre == "Y") {
      e.missingname(false);
      valor = nombre == "X" ? MissingValue : 2;
    }
  }
};

struct Resultado {
  double valor;
  TTipoDato tipo;
  bool faltaNombre;
};

Resultado Evaluar(const std::string& formula) {
  static const EnlaceDePrueba enlace;
  TFatExpression e;
  e.OnEvaluate([](TFatExpression& s, const std::string& nombre, const std::vector<double>& args,
                  int cantidad, double& valor, bool& hecho) {
    EvaluarFormula(s, nombre, args, cantidad, valor, s.registro(), s, &enlace);
    hecho = true;
  });
  e.ParseString(formula);
  const double v = e.ParseValue();
  return {v, e.TipoResultado(), e.missingname()};
}

struct Caso {
  const char* formula;
  double esperado;
  double tolerancia = 0;  // relative to max(1, |esperado|)
  TTipoDato tipo = tdReal;
  char separador = '.';
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.formula << " [" << c.separador << "]"; }

class Catalogo : public ::testing::TestWithParam<Caso> {};

TEST_P(Catalogo, DaElValorYElTipoDeSuFila) {
  const Caso& c = GetParam();
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal(c.separador));
  const Resultado r = Evaluar(c.formula);
  if (c.esperado == M)
    EXPECT_EQ(r.valor, M);
  else
    EXPECT_NEAR(r.valor, c.esperado, c.tolerancia * std::max(1.0, std::fabs(c.esperado)));
  EXPECT_EQ(r.tipo, c.tipo);
  EXPECT_FALSE(r.faltaNombre);
}

constexpr Caso kMatematicas[] = {
    {"log(exp(2))", 2, 1e-15},
    {"ln(0)", M},
    {"log(-1)", M},
    {"log2(10)", 3.3219280948873622, 1e-15},   // log2(10)
    {"log10(50)", 1.6989700043360187, 1e-15},  // log10(50)
    {"log10(0)", M},
    {"exp(1.5)", 4.4816890703380645, 1e-15},  // exp(1.5)
    {"exp(1;x)", M},                          // every argument must be valid
    {"exp(1000)", M},                         // beyond a double
    {"min(3;1;2)", 1},
    {"min(1;x)", M},
    {"max(1;x)", 1},
    {"max(x;x)", M},
    {"cuadrado(3)", 9},
    {"sqr(x)", M},
    {"raiz(16)", 4},
    {"sqrt(2)", 1.4142135623730951, 1e-15},  // sqrt(2)
    {"raiz(-1)", M},
    {"signo(-2.5)", -1},
    {"sign(0)", 0},
    {"signo(3)", 1},
    {"seno(1)", 0.8414709848078965, 1e-15},         // sin(1)
    {"cos(2)", -0.41614683654714241, 1e-15},        // cos(2)
    {"tangente(0.5)", 0.54630248984379048, 1e-15},  // tan(0.5)
    {"asin(0.5)", 0.52359877559829893, 1e-15},      // asin(0.5)
    {"arcoseno(1.5)", M},
    {"arccos(-0.3)", 1.8754889808102941, 1e-15},  // acos(-0.3)
    {"arcocoseno(-1.01)", M},
    {"arctan(2)", 1.1071487177940904, 1e-15},  // atan(2)
    {"arcotangente(2)", 1.1071487177940904, 1e-15},
    {"atan(x)", M},
    {"abs(-3)", 3},
    {"mod(7;3)", 1},
    {"modulo(-7;3)", -1},
    {"div(-7;2)", -3},
    {"mod(7;0)", M},
    {"div(7;0.4)", M},  // the divisor rounds to 0
    {"mod(7.6;3)", 2},
    {"mod(2.5;2)", 0},  // 2.5 rounds to 2
    {"mod(x;3)", M},
    {"div(1E19;1)", M},  // beyond 64 bits
    {"div(-9223372036854775808;-1)", M},
    {"mod(-9223372036854775808;-1)", 0},
    {"redondeo(2.5)", 2},
    {"round(3.5)", 4},
    {"round(-2.5)", -2},
    {"truncado(-2.7)", -2},
    {"trunc(2.7)", 2},
    {"factorial(5)", 120},
    {"factorial(10)", 3628800},  // factorial(10)
    {"factorial(2.5)", 2},       // 2.5 rounds to 2
    {"factorial(0)", 1},
    {"factorial(25)", 1.5511210043330986e+25, 1e-15},  // factorial(25)
    {"factorial(171)", M},                             // beyond a double
    {"factorial(-1)", M},
    // ln Γ by the six-term Lanczos form holds about 10 digits.
    {"gamma(0.5)", 1.7724538509055161, 1e-9},  // gamma(0.5)
    {"gamma(4.7)", 15.431411600047435, 1e-9},  // gamma(4.7)
    {"gamma(0)", M},
    {"gamma(-1)", M},
    {"norma(3;4)", 5},
    {"norm(x;3;4)", 5},
    {"norma(x)", M},
    {"areay(1;3;2)", 4.5},
    {"areay(5)", 0},
    {"areay(1;x)", M},
    {"areayx(1;0;1;2)", 2},
    {"areayx(2;4;0;1;1;0)", 3.5},  // taken in the order of x
    {"areayx(1;0;1)", M},
    {"areayx(-1;0;1;2)", M},
    {"tipoar(2;1;3;4)", 38},  // 2^1 * 3 + 2^3 * 4
    {"tipoar(2;1)", M},
    {"tipoar(0;1;3)", M},
    {"tipoar(2;1;x)", M},
};
INSTANTIATE_TEST_SUITE_P(Matematicas, Catalogo, ::testing::ValuesIn(kMatematicas));

constexpr Caso kEstadisticas[] = {
    {"suma(1;2;x)", 3},
    {"add(1;2)", 3},
    {"sum(0.5;y)", 2.5},
    {"indicemax(1;3;3;2)", 2, 0, tdEntero},
    {"which.max(x;1)", 2, 0, tdEntero},
    {"which.max(1;3;2)", 2, 0, tdEntero, ','},
    {"which.min(4;1;1)", 2, 0, tdEntero},
    {"which.min(4;1,5;2)", 2, 0, tdEntero, ','},
    {"indicemin(x)", 0, 0, tdEntero},
    {"media(1.5;2.5;9)", 4.333333333333333, 1e-15},  // mean(c(1.5, 2.5, 9))
    {"mean(x;2)", 2},
    {"average(4)", 4},
    {"rango(3;9;x;1)", 8},
    {"range(2;2)", 0},
    {"varianza(2;4;4;5;x)", 1.5833333333333333, 1e-15},  // var(c(2, 4, 4, 5))
    {"variance(2;4;4;5)", 1.5833333333333333, 1e-15},
    {"scc(2;4;4;5)", 4.75, 1e-15},  // sum((x - mean(x))^2)
    {"css(2;4;4;5)", 4.75, 1e-15},
    {"mediana(3;1;7;5)", 4},  // median(c(3, 1, 7, 5))
    {"median(3;x;1)", 2},
    {"desvio(2;4;4;5)", 1.2583057392117916, 1e-15},  // sd(c(2, 4, 4, 5))
    {"stddev(2;4;4;5)", 1.2583057392117916, 1e-15},
    {"sd(2;4;4;5)", 1.2583057392117916, 1e-15},
    {"conteo(1;x;3)", 2},
    {"contar(x)", 0},
    {"count(1;2;3)", 3},
};
INSTANTIATE_TEST_SUITE_P(Estadisticas, Catalogo, ::testing::ValuesIn(kEstadisticas));

constexpr Caso kDistribuciones[] = {
    {"densnormal(1;0;4)", 0.17603266338214976, 1e-14},  // dnorm(1, 0, 2)
    {"dennormal(1;0;4)", 0.17603266338214976, 1e-14},
    {"densnormal(x;0;4)", M},
    {"densnormal(1;0;0)", M},
    {"invnormal(0.975;10;4)", 13.919927969080106, 1e-7},  // qnorm(0.975, 10, 2)
    {"invnormal(0.5;0;-1)", M},
    {"distnormal(1.5;1;0.25)", 0.84134474606854293, 1e-7},  // pnorm(1.5, 1, 0.5)
    {"distnormal(1;x;1)", M},
    {"denst(1.2;5)", 0.1776586134649355, 1e-10},      // dt(1.2, 5)
    {"denst(-0.7;2.5)", 0.26451449157131657, 1e-10},  // dt(-0.7, 2.5)
    {"denst(1;0)", M},
    {"denst(x;3)", M},
    {"invt(0.95;10)", 1.8124611228116756, 1e-6},   // qt(0.95, 10)
    {"invt(0.95;9.6)", 1.8124611228116756, 1e-6},  // 9.6 rounds to 10
    {"distt(2;7)", 0.95719033571851209, 1e-9},     // pt(2, 7)
    {"distt(x;7)", M},
    {"distt(2;0)", M},
    {"poisson(0)", M},
    {"binomial(10;1.5)", M},
    {"binomial(0;0.5)", M},
    {"binomial(5;0)", M},
    {"normal(0;0)", M},
    {"normal(x;1)", M},
    {"tstudent(0)", M},
    {"uniforme(3;3)", M},
    {"uniforme(x;3)", M},
};
INSTANTIATE_TEST_SUITE_P(Distribuciones, Catalogo, ::testing::ValuesIn(kDistribuciones));

// Day numbers: as.numeric(as.Date("2020-03-15") - as.Date("1899-12-30")) is 43905;
// 2020-01-15 is 43845, 2020-01-01 43831, 2019-03-01 43525, 2020-03-01 43891.
constexpr Caso kFechas[] = {
    {"año(fecha(15;3;2020))", 2020, 0, tdEntero},
    {"AÑO(43905)", 2020, 0, tdEntero},
    {"year(43905.9)", 2020, 0, tdEntero},
    {"año(0)", M, 0, tdEntero},
    {"fecha(15;3;2020)", 43905, 0, tdfecha},
    {"date(15.4;2.6;2020)", 43905, 0, tdfecha},  // day and month rounded
    {"fecha(31;2;2020)", M, 0, tdfecha},
    {"fecha(15)", M, 0, tdfecha},  // fewer arguments than the row reads
    {"fecha(0;3;2020)", M, 0, tdfecha},
    {"fecha(15;3;x)", M, 0, tdfecha},
    {"mes(43905)", 3, 0, tdEntero},
    {"month(43905)", 3, 0, tdEntero},
    {"dia(43905.75)", 15, 0, tdEntero},
    {"day(43905)", 15, 0, tdEntero},
    {"diajuliano(43905)", 75, 0, tdEntero},  // as.POSIXlt("2020-03-15")$yday + 1
    {"julianday(43831)", 1, 0, tdEntero},
    {"diajuliano(0)", M, 0, tdEntero},
    {"diadelciclo(43905;1;3)", 15, 0, tdEntero},
    // Before the cycle's start in its own year: the cycle of the year before.
    {"diadelciclo(43845;1;3)", 321, 0, tdEntero},  // 2020-01-15 - 2019-03-01 + 1
    {"diadelciclo(43905;1;3;2019)", 381, 0, tdEntero},
    // Still before the start: the cycle of the year after the date's (2021-03-01).
    {"diadelciclo(43845;1;3;2023)", -410, 0, tdEntero},
    {"diadelciclo(43905;30;2)", M, 0, tdEntero},
    {"diadelciclo(43905;1)", M, 0, tdEntero},
    {"fechadeldiadelciclo(10;1;3;2020)", 43900, 0, tdfecha},
    {"fechadeldiadelciclo(0;1;3;2020)", M, 0, tdfecha},
};
INSTANTIATE_TEST_SUITE_P(Fechas, Catalogo, ::testing::ValuesIn(kFechas));

TEST(EvaluarFormula, LosNombresSinArgumentosValenConCualquierCantidad) {
  EXPECT_EQ(Evaluar("pi").valor, std::numbers::pi);
  EXPECT_EQ(Evaluar("PI(1;2)").valor, std::numbers::pi);
  for (const char* hoy : {"hoy", "today(3)"}) {
    const double antes = FechaYHoraActual();
    const double valor = Evaluar(hoy).valor;
    EXPECT_GE(valor, antes) << hoy;
    EXPECT_LE(valor, FechaYHoraActual()) << hoy;
  }
  const double u = Evaluar("urn(5)").valor;
  EXPECT_GE(u, 0);
  EXPECT_LT(u, 1);
  EXPECT_TRUE(EsValido(Evaluar("zrn").valor));
}

TEST(EvaluarFormula, FechaDelCicloSinAnioEsDelAnioEnCurso) {
  const Resultado r = Evaluar("fechadeldiadelciclo(1;1;1)");
  EXPECT_EQ(Evaluar("año(fechadeldiadelciclo(1;1;1))").valor, Evaluar("año(hoy)").valor);
  EXPECT_EQ(Evaluar("diajuliano(fechadeldiadelciclo(1;1;1))").valor, 1);
  EXPECT_EQ(r.tipo, tdfecha);
}

TEST(EvaluarFormula, UnNombreDesconocidoMarcaElNombreFaltante) {
  const Resultado r = Evaluar("noexiste(1)");
  EXPECT_EQ(r.valor, M);
  EXPECT_TRUE(r.faltaNombre);
  // A bare name the binding does not know marks the parse error too.
  TFatExpression e;
  double valor = 0;
  const EnlaceDePrueba enlace;
  EvaluarFormula(e, "NADA", {}, 0, valor, 1, e, &enlace);
  EXPECT_EQ(valor, M);
  EXPECT_TRUE(e.missingname());
  EXPECT_TRUE(e.parseerror());
  // Without the look-up a bare name is left alone.
  TFatExpression sin;
  EvaluarFormula(sin, "NADA", {}, 0, valor, 1, sin, nullptr);
  EXPECT_EQ(valor, M);
  EXPECT_FALSE(sin.missingname());
  EXPECT_FALSE(sin.parseerror());
}

TEST(EvaluarFormula, NuncaLanzaNiLeeMasAllaDeLosArgumentos) {
  TFatExpression e;
  const EnlaceDePrueba enlace;
  double valor = 0;
  // A count larger than the arguments given reads only those given.
  EXPECT_NO_THROW(EvaluarFormula(e, "FECHA", {15}, 3, valor, 1, e, &enlace));
  EXPECT_EQ(valor, M);
  EXPECT_NO_THROW(EvaluarFormula(e, "SUMA", {1, 2}, 5, valor, 1, e, &enlace));
  EXPECT_EQ(valor, 3);
  // An error of the binding leaves MissingValue.
  valor = 7;
  EXPECT_NO_THROW(EvaluarFormula(e, "FALLA", {}, 0, valor, 1, e, &enlace));
  EXPECT_EQ(valor, M);
  // A row's type stands even when its condition fails; every call starts again at tdReal.
  EvaluarFormula(e, "AÑO", {-1}, 1, valor, 1, e, &enlace);
  EXPECT_EQ(e.TipoResultado(), tdEntero);
  EvaluarFormula(e, "LOG", {1}, 1, valor, 1, e, &enlace);
  EXPECT_EQ(e.TipoResultado(), tdReal);
}

TEST(EvaluarFormula, SetSeedRepiteLosSorteos) {
  // seed := seed * 134775813 + 1 (mod 2^32) from 5; draw := seed / 2^32.
  constexpr double kPrimero = 0.1568996966816485;
  constexpr double kSegundo = 0.17972257803194225;
  for (const char* semilla : {"setseed(5)", "randseed(5.4)", "rseed(5)"}) {
    const Resultado r = Evaluar(semilla);
    EXPECT_EQ(r.valor, M) << semilla;
    EXPECT_TRUE(r.faltaNombre) << semilla;
    EXPECT_DOUBLE_EQ(Evaluar("urn").valor, kPrimero) << semilla;
    EXPECT_DOUBLE_EQ(Evaluar("urn").valor, kSegundo) << semilla;
  }
  // A missing seed leaves the generator where it was.
  Evaluar("setseed(5)");
  Evaluar("setseed(x)");
  EXPECT_DOUBLE_EQ(Evaluar("urn").valor, kPrimero);
}

TEST(EvaluarFormula, LosSorteosSiguenSuLey) {
  Evaluar("setseed(12345)");
  for (int i = 0; i < 50; ++i) {
    const double p = Evaluar("poisson(3)").valor;
    EXPECT_GE(p, 0);
    EXPECT_EQ(p, std::floor(p));
    const double b = Evaluar("binomial(10;0.3)").valor;
    EXPECT_GE(b, 0);
    EXPECT_LE(b, 10);
    EXPECT_EQ(b, std::floor(b));
    const double u = Evaluar("uniforme(2;3)").valor;
    EXPECT_GE(u, 2);
    EXPECT_LE(u, 3);
    EXPECT_TRUE(EsValido(Evaluar("normal(5;4)").valor));
    EXPECT_TRUE(EsValido(Evaluar("tstudent(5)").valor));
  }
  // A large mean still gives its draw at once.
  const double grande = Evaluar("poisson(1E5)").valor;
  EXPECT_NEAR(grande, 1e5, 5e3);
}

TEST(EvaluarFormula, LosNombresPasanAMayusculasDelLocale) {
  TFatExpression e;
  double valor = 0;
  EvaluarFormula(e, "año", {43905}, 1, valor, 1, e, nullptr);
  EXPECT_EQ(valor, 2020);
  EvaluarFormula(e, "Raiz", {9}, 1, valor, 1, e, nullptr);
  EXPECT_EQ(valor, 3);
}

}  // namespace formula_catalogue_test
}  // namespace corvana
