// The time-series object against R (time_series_reference.R): the autocorrelation block,
// the portmanteau statistics, the periodogram and the moments about zero on lh; the edge
// cases of short, constant and shifted series; the psi weights of ARMA models; and the
// prediction of missing elements against the dense formula.
#include "stats/timeseries/time_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/timeseries/impulse_response.h"
#include "stats/timeseries/missing_value_prediction.h"
#include "tests/stats/timeseries/time_series_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana::time_series_test {

namespace ref = prueba::referencia_series;

// Checks the statistics of the time-series objects against stored reference numbers, closed forms
// and, for predicted elements, a dense matrix computation. Llenar loads both observations and
// model coefficients, the latter with the AR part before the MA part. Completar joins the two
// objects: it gets the psi weights from the coefficients, copies them with S2 into a
// TSerieTiempoDF and reads back the completed series. PrediccionDensa computes the same
// predictions independently from the same weights. The objects count from 1 and the vectors from
// 0, hence the many shifts by one.
template <class Serie = TSerieTiempo>
void Llenar(Serie& serie, std::span<const double> valores, double desplazamiento = 0) {
  // Writing at Count() + 1 extends the series, so a second call on the same object continues after
  // the first. Loading AR and then MA coefficients depends on this.
  for (double v : valores) serie.Setvalue(serie.Count() + 1, v + desplazamiento);
}

TEST(TimeSeries, AutocorrelationBlockOfLhMatchesR) {
  TSerieTiempo serie;
  Llenar(serie, ref::kLh);
  // lh has 48 values, and the lags stop at half of them.
  ASSERT_EQ(serie.get_k_lags_acf(), 24);
  for (int k = 1; k <= 24; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    EXPECT_NEAR(serie.get_acf(k), ref::kAcf[i], 1e-12) << k;
    EXPECT_NEAR(serie.get_se_acf(k), ref::kSeAcf[i], 1e-12) << k;
    EXPECT_NEAR(serie.get_pacf(k), ref::kPacf[i], 1e-12) << k;
    EXPECT_DOUBLE_EQ(serie.get_se_pacf(k), 1 / std::sqrt(48.0)) << k;
  }
  EXPECT_NEAR(serie.get_acf(1), 0.575524, 1e-6);
  // The standard error at lag k builds on the autocorrelations before it: sqrt((1 + 2 *
  // 0.575524^2) / 48) = 0.186104 at lag 2. That of the partial autocorrelation is 1 / sqrt(n) at
  // every lag.
  EXPECT_NEAR(serie.get_se_acf(2), 0.186104, 1e-6);
  EXPECT_NEAR(serie.get_pacf(2), -0.223410, 1e-6);
  // The lags just outside 1..24 answer MissingValue.
  for (int k : {0, 25}) {
    EXPECT_EQ(serie.get_acf(k), MissingValue);
    EXPECT_EQ(serie.get_pacf(k), MissingValue);
  }
}

TEST(TimeSeries, PortmanteauStatisticsOfLhMatchRFromLagThree) {
  TSerieTiempo serie;
  Llenar(serie, ref::kLh);
  // L = trunc(min(3 sqrt(48), 24)) = 20.
  for (int k = 3; k <= 20; ++k) {
    // The reference arrays begin at lag 3, so lag k is found at index k - 3.
    const auto i = static_cast<std::size_t>(k - 3);
    EXPECT_NEAR(serie.get_BoxPierce(k), ref::kBoxPierce[i], 1e-12) << k;
    EXPECT_NEAR(serie.get_LjungBox(k), ref::kLjungBox[i], 1e-12) << k;
  }
  EXPECT_NEAR(serie.get_BoxPierce(3), 18.49154, 1e-5);
  EXPECT_NEAR(serie.get_LjungBox(3), 19.7561, 1e-4);
  // Lags 1 and 2 come before the first row and 21 comes after L = 20; all three have no statistic.
  for (int k : {1, 2, 21}) {
    EXPECT_EQ(serie.get_BoxPierce(k), MissingValue) << k;
    EXPECT_EQ(serie.get_LjungBox(k), MissingValue) << k;
  }
}

TEST(TimeSeries, ShortSeriesBoundTheLagsAndThePortmanteauRows) {
  // 1..10: K = 5, r(1) = 0.7, se = sqrt(0.1).
  TSerieTiempo diez;
  // The mean is 5.5, the squared deviations add up to 82.5 and the products of neighbouring
  // deviations to 57.75, so r(1) = 57.75 / 82.5 = 0.7.
  for (int t = 1; t <= 10; ++t) diez.Setvalue(t, t);
  ASSERT_EQ(diez.get_k_lags_acf(), 5);
  EXPECT_NEAR(diez.get_acf(1), 0.7, 1e-15);
  EXPECT_DOUBLE_EQ(diez.get_se_acf(1), std::sqrt(0.1));
  // At lag 1 there are no lags between to adjust for, so both must agree to the last bit.
  EXPECT_EQ(diez.get_pacf(1), diez.get_acf(1));
  for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(diez.get_se_pacf(k), std::sqrt(0.1));
  // n = 25: L = trunc(min(15, 12.5)) = 12.
  TSerieTiempo veinticinco;
  Llenar(veinticinco, std::span(ref::kLh).first(25));
  for (int k = 1; k <= 13; ++k) {
    const bool dentro = k >= 3 && k <= 12;
    EXPECT_EQ(EsValido(veinticinco.get_BoxPierce(k)), dentro) << k;
    EXPECT_EQ(EsValido(veinticinco.get_LjungBox(k)), dentro) << k;
  }
  // One value: no autocorrelations and no portmanteau rows; its spectrum is the 0 alone.
  TSerieTiempo uno;
  uno.Setvalue(1, 3);
  EXPECT_EQ(uno.get_k_lags_acf(), 0);
  EXPECT_EQ(uno.get_BoxPierce(3), MissingValue);
  EXPECT_EQ(uno.Get_esppot(1), 0);
  EXPECT_EQ(uno.Get_esppot(2), MissingValue);
}

TEST(TimeSeries, EqualValuesGiveNotANumberWithoutAMessage) {
  // Records the messages shown while the statistics are computed, so that the end of the test can
  // require none.
  prueba::UiDePrueba ui;
  // 5.0 is exact in binary but 0.1 is not: ten of them added in doubles fall slightly short of 1,
  // and a mean taken that way can leave tiny nonzero deviations. The second vector requires NaN
  // there too, not a ratio of rounding errors.
  const std::vector<double> cincos(4, 5.0), decimos(10, 0.1);
  for (const std::vector<double>* valores : {&cincos, &decimos}) {
    TSerieTiempo serie;
    Llenar(serie, *valores);
    const int n = serie.Count();
    const int K = serie.get_k_lags_acf();
    ASSERT_EQ(K, n / 2);
    for (int k = 1; k <= K; ++k) {
      EXPECT_TRUE(std::isnan(serie.get_acf(k))) << n << " " << k;
      EXPECT_TRUE(std::isnan(serie.get_pacf(k))) << n << " " << k;
      EXPECT_DOUBLE_EQ(serie.get_se_pacf(k), std::sqrt(1.0 / n));
    }
    // Lag 1 has no earlier autocorrelation in its standard error and stays finite. From lag 2 on,
    // r(1) enters, and its NaN carries through.
    EXPECT_DOUBLE_EQ(serie.get_se_acf(1), std::sqrt(1.0 / n));
    if (K >= 2) {
      EXPECT_TRUE(std::isnan(serie.get_se_acf(2)));
    }
    // The same bound L as for the other series. n = 4 gives min(6, 2) = 2 and no pass at all; n =
    // 10 gives min(9.49, 5) = 5, so lags 3 to 5 are checked.
    for (int k = 3; k <= std::trunc(std::min(3 * std::sqrt(n), n / 2.0)); ++k) {
      EXPECT_TRUE(std::isnan(serie.get_BoxPierce(k))) << n << " " << k;
      EXPECT_TRUE(std::isnan(serie.get_LjungBox(k))) << n << " " << k;
    }
    // The periodogram of a constant is 0 at every Fourier frequency.
    for (int i = 2; i <= n / 2 + 1; ++i) EXPECT_NEAR(serie.Get_esppot(i), 0, 1e-20);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TimeSeries, LevelOfTheSeriesCostsNoDigits) {
  // R's acf(lh + 1e7)[1] is acf(lh)[1]; the raw sums of squares would give 0.5879.
  TSerieTiempo alta;
  // Squares of numbers near 1e7 are about 1e14, where neighbouring doubles lie 1/64 apart. The
  // tolerance of 1e-8 needs the mean taken off before squaring.
  Llenar(alta, ref::kLh, 1e7);
  EXPECT_NEAR(alta.get_acf(1), ref::kAcf[0], 1e-8);
  EXPECT_NEAR(alta.get_pacf(2), ref::kPacf[1], 1e-8);
}

TEST(TimeSeries, PeriodogramMatchesRAndIgnoresTheLevelAndAnOddLastValue) {
  // Tolerances are scaled by the largest ordinate, since rounding in a small ordinate follows the
  // size of the whole series and not its own.
  const double mayor = *std::max_element(std::begin(ref::kEspectro), std::end(ref::kEspectro));
  TSerieTiempo lh, impar, desplazada;
  Llenar(lh, ref::kLh);
  Llenar(impar, ref::kLh);
  // 40 is far from the other values, so it would disturb the ordinates if it counted. The exact
  // comparison below shows that it does not.
  impar.Setvalue(49, 40);
  Llenar(desplazada, ref::kLh, 1e6);
  EXPECT_EQ(lh.Get_esppot(1), 0);
  for (int i = 2; i <= 25; ++i) {
    // The reference leaves out the first ordinate, which is always 0 here, so ordinate i is at
    // index i - 2.
    const double r = ref::kEspectro[static_cast<std::size_t>(i - 2)];
    EXPECT_NEAR(lh.Get_esppot(i), r, 1e-12 * mayor) << i;
    EXPECT_EQ(impar.Get_esppot(i), lh.Get_esppot(i)) << i;
    EXPECT_NEAR(desplazada.Get_esppot(i), lh.Get_esppot(i), 1e-9 * mayor) << i;
  }
  // 48 values give 48 / 2 + 1 = 25 ordinates, and so do 49, because the division drops the odd
  // one.
  EXPECT_EQ(lh.Get_esppot(26), MissingValue);
  EXPECT_EQ(impar.Get_esppot(26), MissingValue);
  // 21 values: M = 10, the last value takes no part.
  TSerieTiempo veintiuno, veinte;
  Llenar(veintiuno, std::span(ref::kLh).first(21));
  Llenar(veinte, std::span(ref::kLh).first(20));
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(veintiuno.Get_esppot(i), veinte.Get_esppot(i)) << i;
  EXPECT_EQ(veintiuno.Get_esppot(12), MissingValue);
}

TEST(TimeSeries, MomentsAboutZeroMatchR) {
  TSerieTiempo serie;
  Llenar(serie, ref::kLh);
  // Multiplying by the reference makes the tolerance relative, as third and fourth powers have no
  // fixed scale.
  EXPECT_NEAR(serie.get_S3(), ref::kS3, 1e-12 * ref::kS3);
  EXPECT_NEAR(serie.get_Kurt(), ref::kKurt, 1e-12 * ref::kKurt);
}

TEST(ImpulseResponse, WeightsMatchArmaToMa) {
  struct Caso {
    std::vector<double> ar, ma;
    std::vector<double> pesos;  // c(1, ARMAtoMA(ar, ma, N - 1))
  };
  // The weights start at 1 and each next one is its MA coefficient plus the AR coefficients times
  // the earlier weights. In the first case 0.4 + 0.5 * 1 = 0.9, then 0.5 * 0.9 = 0.45 and 0.225.
  // Without an AR part they are 0 after lag q.
  const Caso casos[] = {
      {{0.5}, {0.4}, {1, 0.9, 0.45, 0.225}},
      {{}, {-0.8}, {1, -0.8, 0}},
      {{0.5, -0.3},
       {0.4, 0.2},
       {1, 0.90000000000000002, 0.35000000000000003, -0.095000000000000001, -0.15250000000000002,
        -0.047750000000000015, 0.021874999999999999, 0.025262500000000004}},
  };
  for (const Caso& c : casos) {
    TImpulseResponseFunction irf;
    irf.N = static_cast<int>(c.pesos.size());
    irf.p = static_cast<int>(c.ar.size());
    irf.q = static_cast<int>(c.ma.size());
    // Both parts go into one list, AR first; p and q tell where one ends and the other begins.
    Llenar(irf, c.ar);
    Llenar(irf, c.ma);
    ASSERT_EQ(irf.get_k_lags_irf(), irf.N);
    for (int i = 1; i <= irf.N; ++i)
      EXPECT_NEAR(irf.get_irf(i), c.pesos[static_cast<std::size_t>(i - 1)], 1e-14)
          << irf.p << "," << irf.q << " " << i;
    EXPECT_EQ(irf.get_irf(irf.N + 1), MissingValue);
  }
}

// The completed series of y under the model with these coefficients.
std::vector<double> Completar(const std::vector<double>& y, const std::vector<double>& ar,
                              const std::vector<double>& ma, double S2) {
  TImpulseResponseFunction irf;
  irf.N = static_cast<int>(y.size());
  irf.p = static_cast<int>(ar.size());
  irf.q = static_cast<int>(ma.size());
  Llenar(irf, ar);
  Llenar(irf, ma);
  TSerieTiempoDF serie;
  Llenar(serie, y);
  // Position i holds the weight of lag i - 1, so the first is 1. Weights and S2 must be in place
  // before the loop below, because reading an element with get_Yvector sets off the prediction.
  for (int i = 1; i <= irf.N; ++i) serie.irf.Setvalue(i, irf.get_irf(i));
  serie.S2 = S2;
  std::vector<double> completa;
  for (int i = 1; i <= serie.Count(); ++i) completa.push_back(serie.get_Yvector(i));
  return completa;
}

TEST(MissingValuePrediction, PredictionsMatchTheDenseFormula) {
  constexpr double F = MissingValue;
  const std::vector<double> y = {2.1, 1.4, 0.3, F, -0.8, -1.5, F, F, 0.9, 1.2};
  struct Caso {
    std::vector<double> serie, ar, ma;
    double S2;
    std::vector<double> predicciones;  // R's dense formula, in the order of the positions
  };
  const Caso casos[] = {
      {y, {0.7}, {}, 2.5, {-0.23489932885906037, -0.64938442864574286, 0.11773885902549003}},
      {y, {0.6}, {0.3}, 1, {-0.21915774581318792, -0.8502460624414514, 0.086111111974981336}},
      // The first element missing: Cant0 = 0.
      {{F, 1.4, 0.3, -0.8, F, 1.2}, {0.6}, {0.3}, 1, {0.76745076750940955, 0.10114016677563099}},
      // White noise: the zero-mean expectation.
      {y, {}, {}, 1, {0, 0, 0}},
  };
  for (const Caso& c : casos) {
    const std::vector<double> completa = Completar(c.serie, c.ar, c.ma, c.S2);
    ASSERT_EQ(completa.size(), c.serie.size());
    // Advances only at missing elements, so it pairs the k-th gap with the k-th expected
    // prediction. The final comparison makes sure that none is left over.
    std::size_t faltante = 0;
    for (std::size_t t = 0; t < c.serie.size(); ++t) {
      if (c.serie[t] != MissingValue) {
        // Observed elements must come back unchanged, hence the exact comparison.
        EXPECT_EQ(completa[t], c.serie[t]) << t;
        continue;
      }
      ASSERT_LT(faltante, c.predicciones.size());
      EXPECT_NEAR(completa[t], c.predicciones[faltante++], 1e-9) << t;
    }
    EXPECT_EQ(faltante, c.predicciones.size());
  }
}

// The prediction as the dense formula writes it: Omega the permutation of classes 0, 1, 2,
// Psi the Toeplitz matrix of the weights, Sigmae = Phi' Phi / S2 with Phi = (Omega Psi)^-1,
// and Ym = -S22^-1 (S21 X + S23 Yg). O(n^3): the oracle of the structured solves.
std::vector<double> PrediccionDensa(const std::vector<double>& y, const std::vector<double>& psi,
                                    double S2) {
  const int n = static_cast<int>(y.size());
  std::vector<int> orden[3];
  bool faltoAlguno = false;
  for (int t = 0; t < n; ++t) {
    const bool falta = y[static_cast<std::size_t>(t)] == MissingValue;
    faltoAlguno = faltoAlguno || falta;
    // Class 1 is a missing element, class 0 an observed one before the first gap and class 2 an
    // observed one after it. The values 2.1, 1.4, F, -0.8, F, 0.9 fall into 0, 0, 1, 2, 1, 2.
    orden[falta ? 1 : (faltoAlguno ? 2 : 0)].push_back(t);
  }
  std::vector<int> permutacion;
  // Joins the times class by class, each class in time order; the six values above give 0, 1, 2,
  // 4, 3, 5. The missing elements thus occupy rows c0 + 1 to c0 + c1.
  for (const auto& o : orden) permutacion.insert(permutacion.end(), o.begin(), o.end());
  TStatMatrix omegaPsi;
  omegaPsi.dim(n, n);
  for (int r = 0; r < n; ++r)
    for (int j = 0; j < n; ++j) {
      const int i = permutacion[static_cast<std::size_t>(r)];
      // Only the rows are permuted; the columns stay in time order. An element depends on shocks
      // up to its own time, so later ones have weight 0.
      const double w = i >= j ? psi[static_cast<std::size_t>(i - j)] : 0;
      omegaPsi.Setvalue(r + 1, j + 1, std::fabs(w) < 1e-12 ? 0 : w);
    }
  // Inverts in place, so sigma below reads Phi from omegaPsi. The inverse exists because Psi is
  // triangular with 1 on its diagonal.
  EXPECT_TRUE(omegaPsi.Invertir());  // Phi
  const auto sigma = [&](int a, int b) {
    double s = 0;
    for (int k = 1; k <= n; ++k) s += omegaPsi.Getvalue(k, a) * omegaPsi.Getvalue(k, b);
    // S2 divides every entry of Sigmae and so cancels in Ym; the predictions do not depend on its
    // value.
    return s / S2;
  };
  const int c0 = static_cast<int>(orden[0].size());
  const int c1 = static_cast<int>(orden[1].size());
  TStatMatrix S22;
  S22.dim(c1, c1);
  std::vector<double> lado(static_cast<std::size_t>(c1));
  for (int i = 1; i <= c1; ++i) {
    for (int j = 1; j <= c1; ++j) S22.Setvalue(i, j, sigma(c0 + i, c0 + j));
    // Adds up S21 X + S23 Yg. Skipping the columns of class 1 keeps the MissingValue marker from
    // being multiplied as if it were an observation.
    for (int j = 1; j <= n; ++j)
      if (j <= c0 || j > c0 + c1)
        lado[static_cast<std::size_t>(i - 1)] +=
            sigma(c0 + i, j) *
            y[static_cast<std::size_t>(permutacion[static_cast<std::size_t>(j - 1)])];
  }
  EXPECT_TRUE(S22.Invertir());
  // Starts at zero, and subtracting supplies the minus sign of the formula. The result keeps the
  // time order of the gaps.
  std::vector<double> ym(static_cast<std::size_t>(c1));
  for (int i = 1; i <= c1; ++i)
    for (int j = 1; j <= c1; ++j)
      ym[static_cast<std::size_t>(i - 1)] -=
          S22.Getvalue(i, j) * lado[static_cast<std::size_t>(j - 1)];
  return ym;
}

TEST(MissingValuePrediction, StructuredSolvesMatchTheDenseFormulaOnLongerSeries) {
  constexpr double F = MissingValue;
  // 120 values of an irregular series, missing in a block, alone, at the start and at the end.
  std::vector<double> y;
  for (int t = 1; t <= 120; ++t) y.push_back(std::sin(0.37 * t) + 0.2 * std::cos(1.7 * t));
  // With index 0 missing, class 0 is empty and each observed value belongs to class 2.
  for (int t : {0, 1, 17, 40, 41, 42, 43, 77, 119}) y[static_cast<std::size_t>(t)] = F;
  struct Modelo {
    std::vector<double> ar, ma;
  };
  // A mixed model, a slowly decaying one whose weight at lag 119 is still about 0.002, and a pure
  // MA whose weights end after lag 2.
  const Modelo modelos[] = {{{0.5, -0.3}, {0.4}}, {{0.95}, {}}, {{}, {-0.6, 0.2}}};
  for (const Modelo& m : modelos) {
    TImpulseResponseFunction irf;
    irf.N = static_cast<int>(y.size());
    irf.p = static_cast<int>(m.ar.size());
    irf.q = static_cast<int>(m.ma.size());
    Llenar(irf, m.ar);
    Llenar(irf, m.ma);
    std::vector<double> psi;
    for (int i = 1; i <= irf.N; ++i) psi.push_back(irf.get_irf(i));
    const std::vector<double> densa = PrediccionDensa(y, psi, 0.7);
    const std::vector<double> completa = Completar(y, m.ar, m.ma, 0.7);
    std::size_t faltante = 0;
    for (std::size_t t = 0; t < y.size(); ++t)
      if (y[t] == F) {
        EXPECT_NEAR(completa[t], densa[faltante++], 1e-9) << m.ar.size() << " " << t;
      }
    EXPECT_EQ(faltante, densa.size());
  }
}

TEST(MissingValuePrediction, ClassesSplitTheSeriesAtTheFirstMissingElement) {
  constexpr double F = MissingValue;
  TSerieTiempoDF serie;
  Llenar(serie, std::vector<double>{2.1, 1.4, F, -0.8, F, 0.9});
  // White-noise weights are enough here, since only the split into classes is checked.
  for (int i = 1; i <= 6; ++i) serie.irf.Setvalue(i, i == 1 ? 1 : 0);
  // The value is not used: the call is made because it fills Ivector, X, Yg and Ym.
  serie.get_Yvector(1);
  const double clases[] = {0, 0, 1, 2, 1, 2};
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(serie.Ivector.Getvalue(t), clases[t - 1]) << t;
  // X takes the two values before the first gap, Yg the observed -0.8 and 0.9 after it, and Ym has
  // one place per gap.
  EXPECT_EQ(serie.X.Count(), 2);
  EXPECT_EQ(serie.Yg.Count(), 2);
  EXPECT_EQ(serie.Yg.Getvalue(1), -0.8);
  EXPECT_EQ(serie.Ym.Count(), 2);
}

}  // namespace corvana::time_series_test
