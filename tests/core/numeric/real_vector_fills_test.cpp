/*
 * Checks the operations that overwrite a vector's values in place: constants, sequences, random
 * fills, shifts, scaling, standardising, cutting in two and cutting into categories. A typical
 * test builds a small vector, applies one or more operations and compares the whole content
 * through Valores, or through ExpectNear where rounding matters. Several tests apply operations in
 * succession to one vector, so an expected result there depends on the lines before it. Missing
 * elements are placed among the data to show which operations skip them and which overwrite them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace real_vector_fills_test {

using prueba::NA;
using prueba::Vector;

std::vector<double> Valores(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

void ExpectNear(const TvectorReal& v, const std::vector<double>& r, double tol) {
  // A fatal assertion leaves this helper at once, so the loop does not index r beyond its end when
  // the lengths differ.
  ASSERT_EQ(v.Count(), static_cast<int>(r.size()));
  for (int i = 1; i <= v.Count(); ++i) EXPECT_NEAR(v.Getvalue(i), r[i - 1], tol) << i;
}

TEST(TvectorRealRellenos, FillsAndSequences) {
  TvectorReal v = Vector({NA, 2, NA, 4});
  // With true, missing elements stay missing but still use up a step: position 4 gets 10 + 3 * 0.5
  // = 11.5. With false they are overwritten too.
  v.LlenarSecuencia(10, 0.5, true);
  EXPECT_EQ(Valores(v), (std::vector<double>{NA, 10.5, NA, 11.5}));
  v.LlenarSecuencia(10, 0.5, false);
  EXPECT_EQ(Valores(v), (std::vector<double>{10, 10.5, 11, 11.5}));
  v.LlenarConstante(NA);
  EXPECT_EQ(Valores(v), (std::vector<double>{NA, NA, NA, NA}));
  v.SetToZero();
  EXPECT_EQ(Valores(v), (std::vector<double>{0, 0, 0, 0}));

  // The program's uniform generator: seed 1 gives 134775814 / 2^32, then the next state.
  PlatformRandom::FijarSemilla(0);
  // From state 0 the first step gives 0 * 134775813 + 1 = 1, and the second gives 134775814.
  // Dividing by 2^32 keeps the fraction below 1, so the upper limit 3 is not reached.
  v.LlenarUniforme(-1, 3);
  EXPECT_DOUBLE_EQ(v.Getvalue(1), -1 + 4 * (1 * 0x1p-32));
  EXPECT_DOUBLE_EQ(v.Getvalue(2), -1 + 4 * (134775814.0 * 0x1p-32));
  for (double x : Valores(v)) {
    EXPECT_GE(x, -1);
    EXPECT_LT(x, 3);
  }
}

TEST(TvectorRealRellenos, ShiftsAndScalesSkipMissingValues) {
  TvectorReal v = Vector({1, NA, 4});
  v.centrar(1);
  EXPECT_EQ(Valores(v), (std::vector<double>{0, NA, 3}));
  v.SumarConstante(NA);
  EXPECT_EQ(Valores(v), (std::vector<double>{0, NA, 3})) << "a missing constant changes nothing";
  v.SumarConstante(2);
  // The shift by 2 has made the values 2, NA, 5, and the factor -2 turns them into -4, NA, -10.
  v.MultiplicarPorEscalar(-2);
  EXPECT_EQ(Valores(v), (std::vector<double>{-4, NA, -10}));
  v.centrar(NA);
  EXPECT_EQ(Valores(v), (std::vector<double>{NA, NA, NA})) << "a missing centre";

  // R: x <- c(3.2, -1.5, 7.7, 0.4, 5.9, 2.6); x / sqrt(sum(x^2))
  TvectorReal n = Vector({3.2, -1.5, 7.7, 0.4, 5.9, 2.6});
  n.Normalizar();
  ExpectNear(n,
             {0.300353651709943770, -0.140790774239036132, 0.722725974427052109,
              0.037544206463742971, 0.553777045340208773, 0.244037342014329306},
             1e-15);
  // The sum of squares is 0 here, so there is no length to divide by and the values stay as they
  // are.
  TvectorReal ceros = Vector({0, NA, 0});
  ceros.Normalizar();
  EXPECT_EQ(Valores(ceros), (std::vector<double>{0, NA, 0}));

  // Frequencies weigh in the sum of squares: 2 * 3^2 + 4^2 = 34.
  TvectorReal pesado = Vector({3, 4}, {2, 1});
  pesado.Normalizar();
  EXPECT_DOUBLE_EQ(pesado.Getvalue(2), 4 / std::sqrt(34.0));
}

TEST(TvectorRealRellenos, StandardiseAndRescale) {
  // R: x <- c(3.2, -1.5, 7.7, 0.4, 5.9, 2.6); (x - mean(x)) / sd(x)
  TvectorReal z = Vector({3.2, -1.5, 7.7, NA, 0.4, 5.9, 2.6});
  z.Estandarizar();
  ExpectNear(z,
             {0.04415777399559976, -1.33945247786652688, 1.36889099386359336, NA,
              -0.78012067392226292, 0.83899770591639589, -0.13247332198679940},
             1e-14);

  TvectorReal constante = Vector({2, NA, 2});
  // Without spread there is nothing to divide by. The plain call leaves the values alone, and
  // passing true sets the valid ones to 0.
  constante.Estandarizar();
  EXPECT_EQ(Valores(constante), (std::vector<double>{2, NA, 2}));
  constante.Estandarizar(true);
  EXPECT_EQ(Valores(constante), (std::vector<double>{0, NA, 0}));
  TvectorReal uno = Vector({5});
  uno.Estandarizar(true);
  EXPECT_EQ(uno.Getvalue(1), 0) << "one value has standard deviation 0";

  TvectorReal e = Vector({2, NA, 6, 4});
  e.PonerEnEscala(0, 1);
  EXPECT_EQ(Valores(e), (std::vector<double>{0, NA, 1, 0.5}));
  // The limits may run downwards. The vector now holds 0, NA, 1, 0.5, so the smallest goes to 10,
  // the largest to -10 and the middle one to 0.
  e.PonerEnEscala(10, -10);
  EXPECT_EQ(Valores(e), (std::vector<double>{10, NA, -10, 0}));
  TvectorReal plano = Vector({3, 3, NA});
  // Equal values have no range to stretch and land halfway between the limits: (0 + 1) / 2 = 0.5.
  plano.PonerEnEscala(0, 1);
  EXPECT_EQ(Valores(plano), (std::vector<double>{0.5, 0.5, NA}));
}

TEST(TvectorRealRellenos, Dichotomise) {
  // One row per case number, for the values 4, 5, 6 and NA against the cut 5. In order, the result
  // is 1 where the value is >, >=, <, <=, == or != the cut.
  const std::vector<std::vector<double>> esperado = {
      {0, 0, 1, NA}, {0, 1, 1, NA}, {1, 0, 0, NA}, {1, 1, 0, NA}, {0, 1, 0, NA}, {1, 0, 1, NA},
  };
  for (int caso = 0; caso <= 5; ++caso) {
    TvectorReal v = Vector({4, 5, 6, NA});
    v.dicotomizar(5, caso);
    EXPECT_EQ(Valores(v), esperado[static_cast<std::size_t>(caso)]) << caso;
  }
  for (int caso : {-1, 6, 7}) {
    TvectorReal v = Vector({4, 5, 6, NA});
    v.dicotomizar(5, caso);
    EXPECT_EQ(Valores(v), (std::vector<double>{4, 5, 6, NA})) << caso;
  }
}

TEST(TvectorRealRellenos, CategoriseCutsAtSampleQuantiles) {
  const std::vector<double> y = {12, 7, 3, 15, 9, 7, 21, 4, 11, 8, 14, 2};
  struct Caso {
    int k;
    std::vector<double> categorias;
  };
  const std::vector<Caso> casos = {
      // R: q <- quantile(y, c(.25, .5, .75), type = 1); cut(y, c(-Inf, q, Inf), labels = FALSE)
      {4, {3, 2, 1, 4, 3, 2, 4, 1, 3, 2, 4, 1}},
      // R: q <- quantile(y, c(.33, .66), type = 1); cut(y, c(-Inf, q, Inf), labels = FALSE)
      {3, {3, 1, 1, 3, 2, 1, 3, 1, 2, 2, 3, 1}},
      {1, std::vector<double>(12, 1)},
  };
  for (const auto& c : casos) {
    TvectorReal v;
    for (std::size_t i = 0; i < y.size(); ++i) v.Setvalue(static_cast<int>(i + 1), y[i]);
    v.Setvalue(13, NA);
    // For k = 4 the cuts are the 3rd, 6th and 9th of the twelve sorted values: 4, 8 and 12. A
    // value equal to a cut belongs to the lower category, so 12 falls in 3 and 4 in 1.
    v.categorizar(c.k);
    std::vector<double> esperado = c.categorias;
    esperado.push_back(NA);
    EXPECT_EQ(Valores(v), esperado) << c.k;
  }
  TvectorReal v = Vector({3, 1});
  v.categorizar(0);
  EXPECT_EQ(Valores(v), (std::vector<double>{3, 1})) << "k < 1 changes nothing";
}

}  // namespace real_vector_fills_test
}  // namespace corvana
