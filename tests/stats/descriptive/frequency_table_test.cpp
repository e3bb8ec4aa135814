// The class table of a frequency table: the automatic number of classes, R's counts of real
// samples under both closures (weighted too), the tolerance at an inner limit, integer
// counts, categories and dates, and the order of the rows with their running sums.
#include "stats/descriptive/frequency_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "tests/stats/descriptive/frequency_table_reference.h"

namespace corvana {
namespace frequency_table_test {

namespace ref = prueba::referencia_frecuencias;

TvectorReal Vector(const std::vector<double>& valores, const std::vector<int>& frecuencias = {}) {
  TvectorReal y;
  y.dim(static_cast<int>(valores.size()));
  for (std::size_t i = 0; i < valores.size(); ++i) {
    y.Setvalue(static_cast<int>(i) + 1, valores[i]);
    if (!frecuencias.empty()) y.SetFreq(static_cast<int>(i) + 1, frecuencias[i]);
  }
  return y;
}

struct Tabla {
  TStatMatrix F;
  int casos = 0;
  double min = 0, D = 0, p = 0;

  std::vector<double> Columna(int j) const {
    std::vector<double> v;
    for (int i = 1; i <= F.GetRows(); ++i) v.push_back(F.Getvalue(i, j));
    return v;
  }
};

// The table of y over its own range, as the run builds it for automatic classes.
Tabla Construir(const TvectorReal& y, TTipoDato tipo, bool conteos, int nclass, bool porDerecha,
                const std::vector<int>& orden = {}) {
  Tabla t;
  t.F.dim(nclass, ColumnasDeFrecuencias);
  TableOfFrecuencies(y, tipo, conteos, nclass, t.casos, t.min, y.minimo(), y.maximo(), t.D, t.F, 0,
                     {}, 0, t.p, true, true, porDerecha, 0, orden);
  return t;
}

std::vector<double> Doubles(const int* a, std::size_t n) { return {a, a + n}; }

TEST(FrequencyClasses, AutomaticCountIsTruncatedLog2OfNPlusOneWithoutCap) {
  const std::pair<int, int> casos[] = {{0, 0}, {1, 1},   {2, 1},    {3, 2},
                                       {7, 3}, {100, 6}, {1000, 9}, {1048575, 20}};
  for (auto [n, k] : casos) EXPECT_EQ(NumeroAutomaticoDeClases(n), k) << n;
}

TEST(FrequencyClasses, RealSampleCountsAsRsCutUnderBothClosures) {
  const std::vector<double> x(std::begin(ref::X), std::end(ref::X));
  const TvectorReal y = Vector(x);
  ASSERT_EQ(NumeroAutomaticoDeClases(y.NumeroDeObservaciones()), ref::Clases);
  for (bool derecha : {true, false}) {
    const Tabla t = Construir(y, tdReal, false, ref::Clases, derecha);
    const int* r = derecha ? ref::PorDerecha : ref::PorIzquierda;
    EXPECT_EQ(t.Columna(FA), Doubles(r, ref::Clases)) << derecha;
    EXPECT_EQ(t.casos, 100);
    // Limits and marks step by D from the minimum; the sums run over the rows.
    EXPECT_DOUBLE_EQ(t.D, (y.maximo() - y.minimo()) / ref::Clases);
    double faa = 0;
    for (int i = 1; i <= ref::Clases; ++i) {
      EXPECT_DOUBLE_EQ(t.F.Getvalue(i, LI), y.minimo() + (i - 1) * t.D);
      EXPECT_DOUBLE_EQ(t.F.Getvalue(i, LS), y.minimo() + i * t.D);
      EXPECT_DOUBLE_EQ(t.F.Getvalue(i, MC), y.minimo() + (i - 0.5) * t.D);
      faa += r[i - 1];
      EXPECT_EQ(t.F.Getvalue(i, FAA), faa);
      EXPECT_NEAR(t.F.Getvalue(i, FR), r[i - 1] / 100.0, 1e-15);
      EXPECT_NEAR(t.F.Getvalue(i, FRA), faa / 100, 1e-14);
    }
    EXPECT_NEAR(t.F.Getvalue(ref::Clases, FRA), 1, 1e-14);
  }
}

TEST(FrequencyClasses, WeightedSampleCountsAsRsCutOfRepeatedValues) {
  const std::vector<double> x(std::begin(ref::X), std::end(ref::X));
  std::vector<int> f;
  // A missing (-2 in the reference) or negative frequency counts 0, as the role reader gives.
  for (int v : ref::F) f.push_back(v < 0 ? 0 : v);
  const TvectorReal y = Vector(x, f);
  ASSERT_EQ(NumeroAutomaticoDeClases(y.NumeroDeObservaciones()), ref::ClasesPonderadas);
  for (bool derecha : {true, false}) {
    const Tabla t = Construir(y, tdReal, false, ref::ClasesPonderadas, derecha);
    EXPECT_EQ(t.Columna(FA),
              Doubles(derecha ? ref::PonderadasPorDerecha : ref::PonderadasPorIzquierda,
                      ref::ClasesPonderadas));
    EXPECT_EQ(t.casos, y.NumeroDeObservaciones());
  }
}

TEST(FrequencyClasses, ValuesOnInnerLimitsFollowTheClosure) {
  const std::vector<double> x(std::begin(ref::Rejilla), std::end(ref::Rejilla));
  for (bool derecha : {true, false}) {
    const Tabla t = Construir(Vector(x), tdReal, false, 5, derecha);
    EXPECT_EQ(t.Columna(FA),
              Doubles(derecha ? ref::RejillaPorDerecha : ref::RejillaPorIzquierda, 5))
        << derecha;
  }
  // Less than 1e-12 above an inner limit still counts in the lower class when closed on the
  // right (R's cut has no tolerance); 1e-11 above is in the upper class either way.
  struct Caso {
    double valor;
    bool derecha;
    int clase;
  };
  const Caso casos[] = {{2, true, 1},          {2, false, 2},        {2 + 5e-13, true, 1},
                        {2 + 5e-13, false, 2}, {2 + 1e-11, true, 2}, {2 + 1e-11, false, 2},
                        {2 - 1e-11, false, 1}, {10, false, 5},       {0, true, 1}};
  for (const Caso& c : casos) {
    Tabla t;
    t.F.dim(5, ColumnasDeFrecuencias);
    TableOfFrecuencies(Vector({c.valor}), tdReal, false, 5, t.casos, t.min, 0, 10, t.D, t.F, 0, {},
                       0, t.p, true, true, c.derecha, 0);
    std::vector<double> esperado(5, 0);
    esperado[static_cast<std::size_t>(c.clase - 1)] = 1;
    EXPECT_EQ(t.Columna(FA), esperado) << c.valor << " " << c.derecha;
    EXPECT_EQ(t.p, MissingValue);
  }
}

TEST(FrequencyClasses, ValuesOutsideACustomRangeFallInTheEndClasses) {
  Tabla t;
  t.F.dim(4, ColumnasDeFrecuencias);
  TableOfFrecuencies(Vector({-3, 1, 5, 9, 30}), tdReal, false, 4, t.casos, t.min, 0, 8, t.D, t.F, 0,
                     {}, 0, t.p, true, true, true, 0);
  EXPECT_EQ(t.Columna(FA), (std::vector<double>{2, 0, 1, 2}));
  EXPECT_EQ(t.D, 2);
  EXPECT_EQ(t.min, 0);
}

TEST(FrequencyClasses, IntegerCountsAreOneClassPerValue) {
  // R: table(factor(x, levels = min(x):max(x))).
  const TvectorReal y = Vector({2, 3, 3, 5});
  const Tabla t = Construir(y, tdEntero, true, 4, true);
  EXPECT_EQ(t.Columna(FA), Doubles(ref::Conteos, 4));
  EXPECT_EQ(t.Columna(LI), (std::vector<double>{1.5, 2.5, 3.5, 4.5}));
  EXPECT_EQ(t.Columna(LS), (std::vector<double>{2.5, 3.5, 4.5, 5.5}));
  EXPECT_EQ(t.Columna(MC), (std::vector<double>{2, 3, 4, 5}));
  EXPECT_EQ(t.Columna(FAA), (std::vector<double>{1, 3, 3, 4}));
  EXPECT_EQ(t.D, 1);
  EXPECT_EQ(t.min, 1.5);
  // Not treated as counts, the same integers get equal-width classes over their range.
  const Tabla continuas = Construir(y, tdEntero, false, 2, true);
  EXPECT_EQ(continuas.Columna(FA), (std::vector<double>{3, 1}));
  EXPECT_EQ(continuas.Columna(LS), (std::vector<double>{3.5, 5}));
}

TEST(FrequencyClasses, OneValueGivesOneClass) {
  const Tabla t = Construir(Vector({4.25, 4.25, 4.25}), tdReal, false, 1, true);
  EXPECT_EQ(t.Columna(FA), std::vector<double>{3});
  EXPECT_EQ(t.Columna(FRA), std::vector<double>{1});
  EXPECT_EQ(t.D, 0);
}

TEST(FrequencyClasses, CategoriesInAGivenRowOrderCumulateInThatOrder) {
  // Positions in a list "b", "a", "A" (locale order), written as "A", "a", "b".
  const std::vector<std::string> textos = {"a", "A", "b"};
  const std::vector<int> orden = OrdenDeFilas(textos, tdCategoria, {});
  EXPECT_EQ(orden, (std::vector<int>{2, 1, 3}));
  const TvectorReal y = Vector({0, 2, 2, 1, 2, MissingValue}, {1, 1, 1, 3, 1, 7});
  const Tabla t = Construir(y, tdCategoria, false, 3, true, orden);
  EXPECT_EQ(t.Columna(FA), (std::vector<double>{3, 1, 3}));
  EXPECT_EQ(t.Columna(FAA), (std::vector<double>{3, 4, 7}));
  EXPECT_NEAR(t.F.Getvalue(3, FRA), 1, 1e-15);
  EXPECT_EQ(t.casos, 7);
  // The limits and marks travel with their rows.
  EXPECT_EQ(t.Columna(MC), (std::vector<double>{1, 0, 2}));
}

TEST(FrequencyClasses, DatesAreOrderedByDayNumber) {
  const std::vector<std::string> textos = {"01/03/2020", "15/01/2021", "20/02/2019"};
  EXPECT_EQ(OrdenDeFilas(textos, tdfecha, {43891, 44211, 43516}), (std::vector<int>{3, 1, 2}));
}

}  // namespace frequency_table_test
}  // namespace corvana
