// The Mann-Whitney kernel against R's wilcox.test and an enumeration of the mid-ranks: both
// roads, ties, the choice of road, W of the smaller sample and the failures.
#include "stats/inference/mann_whitney.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/stats/inference/rank_tests_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace mann_whitney_test {

namespace ref = prueba::referencia_rangos;

TMannWhitney Kernel(const std::vector<double>& x, const std::vector<double>& y, bool exacta) {
  TMannWhitney k;
  k.exacta = exacta;
  // The samples interleaved, as records of a table come.
  std::size_t i = 0, j = 0;
  while (i < x.size() || j < y.size()) {
    if (j < y.size()) {
      k.y.Setvalue(k.y.Count() + 1, y[j++]);
      k.y.SetCaso(k.y.Count(), 1);
    }
    if (i < x.size()) {
      k.y.Setvalue(k.y.Count() + 1, x[i++]);
      k.y.SetCaso(k.y.Count(), 0);
    }
  }
  return k;
}

TEST(MannWhitney, BothRoadsAgreeWithR) {
  prueba::UiDePrueba ui;
  struct Caso {
    std::vector<double> x, y;
    bool pedida, tomada;
    double W, p;
  };
  const Caso casos[] = {
      {{1, 2, 3}, {4, 5, 6}, true, true, 6, ref::WilcoxonExacta123},
      {{1, 2, 3}, {4, 5, 6}, false, false, 6, ref::WilcoxonNormal123},
      {{1, 2, 2, 3}, {2, 3, 4, 5, 5}, true, true, 12.5, ref::WilcoxonExactaEmpates},
      {{1, 2, 2, 3}, {2, 3, 4, 5, 5}, false, false, 12.5, ref::WilcoxonNormalEmpates},
      // 20 observations: the normal road although the exact one is asked for.
      {{3.1, 4.7, 5.2, 6.8, 7.3, 8.9, 9.4, 10.6, 11.2, 12.5},
       {5.5, 7.9, 9.9, 10.1, 12.8, 13.3, 14.6, 15.0, 16.4, 17.7}, true, false, 73,
       ref::WilcoxonNormal10y10},
      // W is the rank sum of the smaller sample, here the second.
      {{2.5, 3.5, 8.5, 9.5, 10.5}, {1.5, 4.5, 6.5}, true, true, ref::W5y3,
       ref::WilcoxonExacta5y3},
  };
  for (const Caso& c : casos) {
    TMannWhitney k = Kernel(c.x, c.y, c.pedida);
    SCOPED_TRACE(c.x.size() + 100 * c.pedida);
    ASSERT_TRUE(k.execute());
    EXPECT_EQ(k.exacta, c.tomada);
    EXPECT_DOUBLE_EQ(k.W, c.W);
    // The normal road's distribution function carries about 7 significant digits.
    EXPECT_NEAR(k.P(), c.p, 1e-5 * c.p);
    EXPECT_EQ(k.nn1, static_cast<int>(c.x.size()));
    EXPECT_EQ(k.nn2, static_cast<int>(c.y.size()));
  }
}

// After the exact road W and U are the observed ones; the descriptive statistics and mean
// ranks of both samples; the progress window's caption.
TEST(MannWhitney, ObservedValuesAfterTheEnumeration) {
  prueba::UiDePrueba ui;
  TMannWhitney k = Kernel({1, 2, 3}, {4, 5, 6}, true);
  ASSERT_TRUE(k.execute());
  EXPECT_DOUBLE_EQ(k.W, 6);
  EXPECT_DOUBLE_EQ(k.U(), 0);
  EXPECT_DOUBLE_EQ(k.mr1, 2);
  EXPECT_DOUBLE_EQ(k.mr2, 5);
  EXPECT_DOUBLE_EQ(k.m1, 2);
  EXPECT_DOUBLE_EQ(k.med2, 5);
  EXPECT_DOUBLE_EQ(k.ds1, 1);
  bool caption = false;
  for (const std::string& p : ui.ui.progreso)
    caption |= p.find("Calculando probabilidades exactas sobre 20 configuraciones") != p.npos;
  EXPECT_TRUE(caption);
}

TEST(MannWhitney, FailuresKeepTheDescriptiveStatistics) {
  TMannWhitney pocos = Kernel({1}, {4, 5, 6}, true);
  EXPECT_FALSE(pocos.execute());
  EXPECT_EQ(pocos.ErrorMessage(), "No hay suficientes observaciones en alguna muestra (n(i)<2)");
  EXPECT_DOUBLE_EQ(pocos.m2, 5);
  EXPECT_FALSE(EsValido(pocos.W));
  EXPECT_FALSE(EsValido(pocos.P()));
  EXPECT_TRUE(pocos.exacta);

  TMannWhitney constante = Kernel({2, 2}, {2, 2, 2}, false);
  EXPECT_FALSE(constante.execute());
  EXPECT_EQ(constante.ErrorMessage(), "La variable se comporta como una constante");
  EXPECT_EQ(constante.nn2, 3);
  EXPECT_FALSE(EsValido(constante.mr1));

  // Missing values and elements of neither sample are left out.
  TMannWhitney k = Kernel({1, 2, 3}, {4, 5, 6}, true);
  k.y.Setvalue(k.y.Count() + 1, MissingValue);
  k.y.SetCaso(k.y.Count(), 0);
  k.y.Setvalue(k.y.Count() + 1, 100);
  k.y.SetCaso(k.y.Count(), -1);
  ASSERT_TRUE(k.execute());
  EXPECT_EQ(k.nn1, 3);
  EXPECT_NEAR(k.P(), ref::WilcoxonExacta123, 1e-12);
}

}  // namespace mann_whitney_test
}  // namespace corvana
