#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/real_vector.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace real_vector_order_test {

using prueba::NA;
using prueba::Vector;

TEST(TvectorRealOrden, SampleQuantileIsTheInverseDistributionFunction) {
  TvectorReal v = Vector({4, 2, 3, 1});
  EXPECT_EQ(v.CuantilMuestral(0.5), 2);
  EXPECT_EQ(v.Mediana(), 2.5);
  EXPECT_EQ(v.CuantilMuestral(-1), 1);
  EXPECT_EQ(v.CuantilMuestral(2), 4);
  EXPECT_EQ(v.Getvalue(1), 4) << "the caller's order is kept";

  // R: y <- c(3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9)
  //    quantile(y, c(0, .1, .15, .3, .5, .55, .6, .7, .9, 1), type=1)
  TvectorReal y = Vector({3.1, -2.5, 7.25, 0.5, NA, 11, 4.75, -1, 6.5, 2.25, 9});
  const double q[] = {0, .1, .15, .3, .5, .55, .6, .7, .9, 1};
  const double r[] = {-2.5, -2.5, -1, 0.5, 3.1, 4.75, 4.75, 6.5, 9, 11};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(y.CuantilMuestral(q[i]), r[i]) << q[i];
  EXPECT_EQ(y.Q1(), 0.5);
  EXPECT_EQ(y.Q3(), 7.25);
}

// The selections, with and without frequencies, against a sort of the expanded data.
TEST(TvectorRealOrden, SelectionAgreesWithSorting) {
  std::uint32_t semilla = 12345;
  for (bool conFrecuencias : {false, true}) {
    for (int n : {999, 1000}) {
      TvectorReal v;
      std::vector<double> expandido;
      for (int i = 1; i <= n; ++i) {
        semilla = semilla * 134775813u + 1;
        const double x = static_cast<double>(semilla % 500) / 7;             // with ties
        const int f = conFrecuencias ? static_cast<int>(semilla >> 30) : 1;  // 0 to 3
        v.Setvalue(i, x);
        v.SetFreq(i, f);
        expandido.insert(expandido.end(), static_cast<std::size_t>(f), x);
      }
      SCOPED_TRACE(testing::Message() << n << (conFrecuencias ? " with frequencies" : ""));
      std::sort(expandido.begin(), expandido.end());
      const auto N = static_cast<int>(expandido.size());
      const auto e = [&](int k) { return expandido[static_cast<std::size_t>(k - 1)]; };
      EXPECT_EQ(v.Mediana(), N % 2 ? e(N / 2 + 1) : (e(N / 2) + e(N / 2 + 1)) / 2);
      const double r = 1.0 / N;
      for (double q : {0.0, 0.001, 0.05, 0.25, 0.333, 0.5, 0.75, 0.95, 0.999, 1.0}) {
        int k = 1;
        while (k < N && k * r < q) ++k;
        EXPECT_EQ(v.CuantilMuestral(q), e(k)) << q;
      }
    }
  }
}

// A vector of plain values selects on a copy of its own array, any other vector on the values
// read through Getvalue: the same element either way, down to the sign of a zero, for odd and
// even counts, missing values and ties, and the median R gives.
TEST(TvectorRealOrden, PlainValuesSelectTheSameElementAsAView) {
  struct Caso {
    std::vector<double> datos;
    double deR;  // median(datos, na.rm = TRUE); a zero's sign is the program's own
  };
  std::vector<Caso> casos = {
      {{3, 1, 2}, 2},
      {{4, 1, 3, 2}, 2.5},
      {{NA, 5, NA, 1, 3, NA}, 3},
      {{2, 2, 2, 1, 3, 3}, 2},
      {{2.5, -1, 7, 2.5, NA, 2.5, 9, -4}, 2.5},
      {{0.0, -0.0}, 0},
      {{-0.0, 0.0}, 0},
      {{-0.0, -0.0, 0.0}, 0},
      {{0.0, -0.0, -0.0, 0.0, 1}, 0},
      {{NA, -0.0, NA, 0.0, -0.0, 0.0}, 0},
      {{NA, NA}, NA},
      {{}, NA},
  };
  // Long runs of signed zeros among other ties, and above 10000 values, where the percentile
  // takes the order statistic.
  for (const int n : {1000, 1001, 10001}) {
    std::vector<double> datos;
    for (int i = 0; i < n; ++i) {
      const int k = (i * 7919) % 13;
      datos.push_back(k == 0 ? NA : k < 5 ? -0.0 : k < 9 ? 0.0 : k - 10);
    }
    casos.push_back({datos, 0});
  }
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.datos.size() << " values");
    TvectorReal plano;
    for (const double x : c.datos) plano.Setvalue(plano.Count() + 1, x);
    const prueba::VistaDeDatos vista(c.datos);
    EXPECT_EQ(plano.Mediana(), c.deR);
    EXPECT_EQ(bits(plano.Mediana()), bits(vista.Mediana()));
    for (const double q : {0.1, 0.5, 0.9}) {
      EXPECT_EQ(bits(plano.CuantilMuestral(q)), bits(vista.CuantilMuestral(q))) << q;
      EXPECT_EQ(bits(plano.Percentil(100 * q)), bits(vista.Percentil(100 * q))) << q;
    }
  }
}

TEST(TvectorRealOrden, ZeroFrequencyIsNoObservation) {
  TvectorReal v = Vector({1, 1.5, 2}, {1, 0, 1});
  EXPECT_EQ(v.Mediana(), 1.5);  // (1 + 2) / 2, the 1.5 does not count
  EXPECT_EQ(v.CuantilMuestral(0.5), 1);
  EXPECT_EQ(v.CuantilMuestral(0.75), 2);
  EXPECT_EQ(Vector({5, 7}, {0, 1}).Mediana(), 7);
  EXPECT_DOUBLE_EQ(v.Percentil(50), Vector({1, 2}).Percentil(50));
}

TEST(TvectorRealOrden, PercentileInterpolatesBeyondTheEnds) {
  TvectorReal v = Vector({5, 3, 1, 4, 2});
  const double p[] = {25, 50, 75, 0, 100, -10, 110};
  const double r[] = {1.5, 3, 4.5, 0, 6, 0, 6};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(v.Percentil(p[i]), r[i]) << p[i];

  // R: quantile(y, c(.1, .15, .3, .5, .55, .9), type=6)
  TvectorReal y = Vector({3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9});
  const double py[] = {10, 15, 30, 50, 55, 90};
  const double ry[] = {-2.3500000000000001, -1.5250000000000001, 1.0249999999999997,
                       3.9249999999999998,  4.8375000000000012,  10.800000000000001};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(y.Percentil(py[i]), ry[i], 1e-13) << py[i];

  // A single element stands for all its observations.
  EXPECT_EQ(Vector({NA, 4}, {1, 3}).Percentil(30), 4);
  EXPECT_EQ(Vector({NA}).Percentil(30), MissingValue);
}

TEST(TvectorRealOrden, LargeVectorsTakeTheOrderStatistic) {
  // Values 10, 20, ..., in a scrambled order; above 10000 elements the percentile is the
  // element at round(p * n), halves to even, and frequencies play no part.
  for (int n : {10001, 10003}) {
    TvectorReal v;
    for (int i = 1; i <= n; ++i) v.Setvalue(i, 10.0 * ((i * 7919) % n + 1));
    v.SetFreq(1, 50);
    v.Setvalue(n + 1, NA);
    const double mitad = n == 10001 ? 50000 : 50020;  // 5000.5 -> 5000, 5001.5 -> 5002
    EXPECT_EQ(v.Percentil(50), mitad) << n;
    EXPECT_EQ(v.Percentil(100), 10.0 * n);
  }
  TvectorReal v;
  for (int i = 1; i <= 10001; ++i) v.Setvalue(i, i);
  EXPECT_EQ(v.Percentil(0), MissingValue);
  EXPECT_EQ(v.Percentil(0.004), MissingValue);  // round(0.40004) = 0
  EXPECT_EQ(v.Percentil(0.005), 1);             // round(0.50005) = 1
  EXPECT_EQ(v.Percentil(101), MissingValue);
  // At 10000 elements the interpolation still holds: R's type 6 median of 1..10000.
  v.deleteitem(10001);
  EXPECT_DOUBLE_EQ(v.Percentil(50), 5000.5);
}

TEST(TvectorRealOrden, CumulativeRelativeFrequencySortsInPlace) {
  TvectorReal v = Vector({30, NA, 10, 40, 20});
  EXPECT_DOUBLE_EQ(v.FrecuenciaRelativaAcumulada(1), 2.0 / 3);
  EXPECT_TRUE(v.GetSorted());
  EXPECT_EQ(v.Getvalue(1), NA);
  EXPECT_EQ(v.Getvalue(2), 10);
  for (int k = 2; k <= 5; ++k) EXPECT_DOUBLE_EQ(v.FrecuenciaRelativaAcumulada(k), (k - 2) / 3.0);
  EXPECT_EQ(v.FrecuenciaRelativaAcumulada(1), 0) << "a missing value lies below all";

  // The first valid element counts as one observation less, scanned from either end:
  // 10 (twice), 20, 30, 40 has mean 22; 20 is scanned from the front, 30 from the back.
  TvectorReal f = Vector({10, 20, 30, 40}, {2, 1, 1, 1});
  EXPECT_DOUBLE_EQ(f.FrecuenciaRelativaAcumulada(2), 1.0 / 4);
  EXPECT_DOUBLE_EQ(f.FrecuenciaRelativaAcumulada(3), 3.0 / 4);

  TvectorReal uno = Vector({5});
  EXPECT_EQ(uno.FrecuenciaRelativaAcumulada(1), MissingValue);
}

TEST(TvectorRealOrden, MadAndDeviance) {
  // R: mad(c(1, 2, 3, 4, 100), constant=1)
  EXPECT_EQ(Vector({100, NA, 1, 2, 4, 3}).mad(), 1);
  EXPECT_EQ(Vector({NA}).mad(), MissingValue);

  // Values that print alike with 15 digits are one group: 0.1 + 0.2 and 0.3, 1/3 and
  // 0.333333333333333, 0 and -0. R: -2 * sum(c(2, 2, 2) * log(c(2, 2, 2) / 6))
  TvectorReal v = Vector({0.1 + 0.2, 1.0 / 3, 0.0, 0.3, 0.333333333333333, -0.0, NA}, {9, 9});
  EXPECT_NEAR(v.deviance(), 13.183347464017316, 1e-13);
  EXPECT_EQ(Vector({1, 1, NA}).deviance(), 0);
  // R: -2 * (3*log(3/4) + log(1/4))
  EXPECT_NEAR(Vector({1e-300, 7, 7, 7}).deviance(), 4.4986811569504663, 1e-12);
}

}  // namespace real_vector_order_test
}  // namespace corvana
