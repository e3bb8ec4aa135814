/*
 * Checks the vector of reals itself: its statistics, element access, caches, copying and sorting.
 * Elements have a value, a frequency and a label, with positions counted from 1, and a value at or
 * below the missing code is no observation. Statistics are kept after their first use, so many
 * tests first ask for a result, then write, copy or sort, and ask again to see whether the old
 * answer was rightly kept or dropped. VectorQueCuentaLecturas makes this visible through its
 * counter lecturas, which the tests reset before the calls of interest. Reference values come from
 * R or from short hand calculations.
 */
#include "core/numeric/real_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/list_index.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace real_vector_test {

using prueba::NA;
using prueba::Vector;
using prueba::VectorQueCuentaLecturas;
using prueba::VistaDeDatos;

TEST(TvectorReal, EmptyVectorHasNoStatistics) {
  TvectorReal v;
  EXPECT_EQ(v.NumeroDeObservaciones(), 0);
  EXPECT_EQ(v.Nmis(), 0);
  EXPECT_FALSE(v.novacio());
  for (double x :
       {v.suma(), v.Media(), v.Varianza(), v.Desvio(), v.ErrorEstandar(), v.ErrorEstandarMediana(),
        v.minimo(), v.maximo(), v.rango(), v.Mediana(), v.CuantilMuestral(0.5), v.Percentil(50),
        v.mad(), v.coefvar(), v.ErrorCuadraticoMedio(0), v.MediaGeometrica(), v.MediaArmonica()}) {
    EXPECT_EQ(x, MissingValue);
  }
  // Unlike the statistics above, the deviance of an empty vector is 0 and not missing.
  EXPECT_EQ(v.deviance(), 0);
  EXPECT_EQ(v.minimo2().Indice, 0);
  TvectorReal ordenado;
  // The sorted flag lets the extremes be read from the ends, and an empty vector has no ends to
  // read.
  ordenado.Setsorted(true);
  EXPECT_EQ(ordenado.minimo(), MissingValue);
  EXPECT_EQ(ordenado.maximo(), MissingValue);
  // Only missing elements: still empty as far as the statistics go.
  TvectorReal perdidos = Vector({NA, NA});
  EXPECT_EQ(perdidos.Nmis(), 2);
  EXPECT_FALSE(perdidos.novacio());
  EXPECT_EQ(perdidos.Media(), MissingValue);
}

TEST(TvectorReal, OneValue) {
  TvectorReal v = Vector({NA, 7.5});
  EXPECT_EQ(v.NumeroDeObservaciones(), 1);
  EXPECT_EQ(v.Media(), 7.5);
  EXPECT_EQ(v.Varianza(), 0);
  EXPECT_EQ(v.Desvio(), 0);
  EXPECT_EQ(v.ErrorEstandar(), 0);
  EXPECT_EQ(v.Mediana(), 7.5);
  // The sample quantile is missing for a single observation, while the median and the percentile
  // return the value itself.
  EXPECT_EQ(v.CuantilMuestral(0.5), MissingValue);
  EXPECT_EQ(v.Percentil(50), 7.5);
  EXPECT_EQ(v.Asimetria(), MissingValue);
  EXPECT_EQ(v.Kurtosis(), MissingValue);
  EXPECT_EQ(v.rango(), 0);
}

TEST(TvectorReal, MissingMeansAtOrBelowTheCode) {
  // The next representable number above the code, and so the lowest valid value there is. The code
  // itself, -1e31 and NaN all count as missing, which makes three.
  const double casiPerdido = std::nextafter(MissingValue, 0.0);
  TvectorReal v = Vector({MissingValue, casiPerdido, -1e31, std::nan("")});
  EXPECT_EQ(v.Nmis(), 3);
  EXPECT_EQ(v.NumeroDeObservaciones(), 1);
  EXPECT_EQ(v.minimo(), casiPerdido);
  EXPECT_EQ(v.minimo2().Indice, 2);
}

// The same data held element by element and as distinct values with frequencies: every
// statistic of the observations agrees; those that count elements do not.
TEST(TvectorReal, FrequenciesStandForRepeatedValues) {
  // Holds one data set in both forms, with the results that the two forms must share.
  struct Caso {
    TvectorReal expandido, agrupado;
    double media, varianza, mediana, q05, q1, q3, q95, asimetria, kurtosis;
  };
  // R: x <- c(2,4,4,4,5,5,7,9); mean(x); var(x); median(x);
  //    quantile(x, c(.05,.25,.75,.95), type=1);
  //    n/((n-1)*(n-2))*sum(((x-m)/s)^3); n*sum((x-m)^4)/sum((x-m)^2)^2 - 3
  // R: the same for x <- c(1.5, 3, 3, 8, 2.5, 2.5, 2.5, 6)
  Caso casos[] = {
      {Vector({2, 4, 4, 4, 5, 5, 7, 9, NA, NA}), Vector({2, 4, 5, 7, 9, NA}, {1, 3, 2, 1, 1, 2}), 5,
       32.0 / 7, 4.5, 2, 4, 5, 9, 0.81848755335679968, -0.21875},
      {Vector({1.5, 3, 3, 8, 2.5, 2.5, 2.5, 6}), Vector({3, 8, 2.5, 6, 1.5}, {2, 1, 3, 1, 1}),
       3.625, 4.8392857142857144, 2.75, 1.5, 2.5, 3, 8, 1.4811559269493235, -0.046268433164036615},
  };
  for (Caso& k : casos) {
    for (TvectorReal* v : {&k.expandido, &k.agrupado}) {
      SCOPED_TRACE(v == &k.expandido ? "expanded" : "grouped");
      EXPECT_EQ(v->NumeroDeObservaciones(), 8);
      EXPECT_DOUBLE_EQ(v->Media(), k.media);
      EXPECT_DOUBLE_EQ(v->Varianza(), k.varianza);
      EXPECT_EQ(v->Mediana(), k.mediana);
      EXPECT_EQ(v->Q05(), k.q05);
      EXPECT_EQ(v->Q1(), k.q1);
      EXPECT_EQ(v->Q3(), k.q3);
      EXPECT_EQ(v->Q95(), k.q95);
      EXPECT_NEAR(v->Asimetria(), k.asimetria, 1e-14);
      EXPECT_NEAR(v->Kurtosis(), k.kurtosis, 1e-14);
    }
    EXPECT_DOUBLE_EQ(k.expandido.ErrorCuadraticoMedio(4.5), k.agrupado.ErrorCuadraticoMedio(4.5));
    // The step 0.01 is not exact in binary and its error builds up, so the limit lies slightly
    // above 1 to make sure that the last quantile is still tested.
    for (double q = 0; q <= 1.0001; q += 0.01) {
      EXPECT_EQ(k.expandido.CuantilMuestral(q), k.agrupado.CuantilMuestral(q)) << q;
    }
    // The range goes past 0 and 100 on purpose, because percentiles beyond the ends must agree as
    // well.
    for (double pc = -5; pc <= 105; pc += 2.5) {
      EXPECT_NEAR(k.expandido.Percentil(pc), k.agrupado.Percentil(pc), 1e-13) << pc;
    }
  }
  // What counts elements differs. R: x as above; t <- table(x); -2*sum(t*log(t/8));
  // 10*log(5); exp(mean(log(x))); exp(mean(log(c(2,4,5,7,9)))); 1/mean(1/x);
  // 1/mean(1/c(2,4,5,7,9)); mad(x, constant=1)
  // Tied values share the cumulative frequency of the whole tie: extended, the data are
  // 0, 2, 4, 4, 4, 5, 5, 7, 9, 11 with F = 0, 1/9, 4/9 (three times), 6/9 (twice), 7/9, ...;
  // the median lies between the last 4 and the first 5: 4 + (1/2 - 4/9) / (2/9) = 4.25.
  EXPECT_DOUBLE_EQ(casos[0].expandido.Percentil(50), 4.25);
  EXPECT_DOUBLE_EQ(casos[0].agrupado.Percentil(50), 4.25);
  const TvectorReal& e = casos[0].expandido;
  const TvectorReal& a = casos[0].agrupado;
  EXPECT_EQ(e.Nmis(), 2);
  EXPECT_EQ(a.Nmis(), 1);
  EXPECT_NEAR(e.deviance(), 23.906802212628932, 1e-13);
  // The five distinct elements count once each, so each has share 1/5 and the result is -2 * 5 *
  // log(1/5) = 10 * log(5).
  EXPECT_NEAR(a.deviance(), 16.094379124341003, 1e-13);
  EXPECT_NEAR(e.MediaGeometrica(), 4.6032155960467369, 1e-14);
  EXPECT_NEAR(a.MediaGeometrica(), 4.7893889531869887, 1e-14);
  EXPECT_NEAR(e.MediaArmonica(), 4.2017507294706133, 1e-14);
  EXPECT_NEAR(a.MediaArmonica(), 4.1529334212261046, 1e-14);
  // The second median of mad ignores the frequencies: 2.5, 0.5, 0.5, 2.5, 4.5.
  EXPECT_EQ(e.mad(), 0.5);
  // The median 4.5 does use the frequencies. Only the deviations are taken once per element, and
  // the middle one of 0.5, 0.5, 2.5, 2.5, 4.5 is 2.5.
  EXPECT_EQ(a.mad(), 2.5);
}

TEST(TvectorReal, SumsAndDispersionAgainstR) {
  // R: y <- c(3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9); n <- 10
  //    mean(y); var(y); sd(y); sd(y)/sqrt(n); sqrt(pi/2)*sd(y)/sqrt(n); 100*sd(y)/abs(mean(y))
  //    n/((n-1)*(n-2))*sum(((y-mean(y))/sd(y))^3); n*sum((y-mean(y))^4)/sum((y-mean(y))^2)^2-3
  //    mean((y-4.5)^2); mad(y, constant=1); median(y)
  TvectorReal y = Vector({3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9});
  EXPECT_DOUBLE_EQ(y.suma(), 40.85);
  EXPECT_DOUBLE_EQ(y.Media(), 4.085);
  EXPECT_DOUBLE_EQ(y.Varianza(), 19.408361111111113);
  EXPECT_DOUBLE_EQ(y.Desvio(), 4.4054921531096971);
  EXPECT_DOUBLE_EQ(y.ErrorEstandar(), 1.3931389417825888);
  EXPECT_NEAR(y.ErrorEstandarMediana(), std::sqrt(std::numbers::pi / 2) * 1.3931389417825888,
              1e-14);
  EXPECT_DOUBLE_EQ(y.coefvar(), 107.84558514344424);
  EXPECT_NEAR(y.Asimetria(), 0.040996258209221155, 1e-15);
  EXPECT_NEAR(y.Kurtosis(), -1.1217041713208649, 1e-15);
  EXPECT_DOUBLE_EQ(y.mad(), 3.375);
  EXPECT_DOUBLE_EQ(y.Mediana(), 3.9249999999999998);
  double ecm = 0;
  for (int i = 1; i <= 10; ++i) ecm += (y.Getvalue(i) - 4.5) * (y.Getvalue(i) - 4.5);
  // The mean squared error is taken around the given value 4.5 and divided by n = 10, not by n - 1
  // as the variance is.
  EXPECT_DOUBLE_EQ(y.ErrorCuadraticoMedio(4.5), ecm / 10);
  EXPECT_EQ(y.ErrorCuadraticoMedio(NA), MissingValue);
  EXPECT_DOUBLE_EQ(y.SumaDeCuadrados(), 341.5475);
  // The corrected sum is taken around the mean: 341.5475 - 10 * 4.085^2 = 174.67525, which is 9
  // times the variance.
  EXPECT_DOUBLE_EQ(y.SumaDeCuadradosCorregida(), 9 * 19.408361111111113);
}

TEST(TvectorReal, MeansOfTheirOwnKind) {
  // R: weighted.mean(c(3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9),
  //                  c(1, 2, 0.5, 3, 1, 2.5, 1, 0.25, 4, 2))
  TvectorReal y = Vector({3.1, -2.5, 7.25, 0.5, 11, 4.75, -1, 6.5, 2.25, 9, NA, 100});
  // The weight 7 belongs to the missing element and is skipped with it. The 100 has no weight and
  // does not count either, so ten pairs remain.
  TvectorReal w = Vector({1, 2, 0.5, 3, 1, 2.5, 1, 0.25, 4, 2, 7});  // none for the 100
  EXPECT_NEAR(y.MediaPonderada(w), 3.1144927536231886, 1e-15);
  y.SetFreq(1, 5);  // frequencies are no weights here
  EXPECT_NEAR(y.MediaPonderada(w), 3.1144927536231886, 1e-15);
  EXPECT_EQ(y.MediaPonderada(Vector({0, 0})), MissingValue);

  // Geometric mean over the positive values, harmonic mean over the non-zero ones, both
  // unweighted. R: exp(mean(log(c(2, 8)))); 3/(1/2 + 1/8 - 1/4)
  TvectorReal g = Vector({2, 0, -4, NA, 8}, {3, 1, 1, 1, 1});
  // Only 2 and 8 are positive, and the square root of 16 is 4. Counting the 2 three times, by its
  // frequency, would give a smaller result.
  EXPECT_DOUBLE_EQ(g.MediaGeometrica(), 4);
  EXPECT_DOUBLE_EQ(g.MediaArmonica(), 8);
  EXPECT_EQ(Vector({0, -1, NA}).MediaGeometrica(), MissingValue);
  EXPECT_EQ(Vector({0, NA}).MediaArmonica(), MissingValue);
  EXPECT_EQ(Vector({2, -2}).MediaArmonica(), MissingValue);  // the sum of 1/x is 0

  EXPECT_EQ(Vector({-3, 0, 3}).coefvar(), MissingValue);  // mean 0
  // Only values exactly equal to 1 count, each with its frequency: 2 + 4 = 6. The 1.0000001 is
  // left out.
  EXPECT_EQ(Vector({1, 2, 1, 1.0000001, NA}, {2, 1, 4, 1, 1}).ContarUnos(), 6);
}

TEST(TvectorReal, ConstantDataHaveNoSpread) {
  // 0.1 has no exact binary form, so its running sum drifts; the spread must still be 0.
  TvectorReal v;
  for (int i = 1; i <= 5000; ++i) v.Setvalue(i, 0.1);
  EXPECT_EQ(v.Varianza(), 0);
  EXPECT_EQ(v.Asimetria(), MissingValue);
  EXPECT_EQ(v.Kurtosis(), MissingValue);
  EXPECT_EQ(v.deviance(), 0);
}

TEST(TvectorReal, ExtremesReachEveryValidValue) {
  // Valid values can be far larger than the missing code is in magnitude, so a search for the
  // minimum must not start from a limit that such data exceed.
  EXPECT_EQ(Vector({1e31, 2e31}).minimo(), 1e31);
  EXPECT_EQ(Vector({1e31, 2e31}).minimo2().Value, 1e31);
  TvectorReal grandes = Vector({2e60, 1e60});
  grandes.suma();
  EXPECT_EQ(grandes.minimo(), 1e60);
  EXPECT_EQ(grandes.maximo(), 2e60);
  EXPECT_EQ(Vector({-1e29, NA, -1e31}).maximo2().Value, -1e29);
  // Index 0 means that no valid element was found; real positions start at 1.
  EXPECT_EQ(Vector({-1e31, NA}).maximo2().Indice, 0) << "below the code is missing";

  TvectorReal v = Vector({4, NA, 1, 9, 1, 9});
  EXPECT_EQ(v.rango(), 8);
  const TValorExtremo menor = v.minimo2();
  const TValorExtremo mayor = v.maximo2();
  EXPECT_EQ(menor.Value, 1);
  EXPECT_EQ(menor.Indice, 3);  // the first of the ties
  EXPECT_EQ(mayor.Value, 9);
  EXPECT_EQ(mayor.Indice, 4);

  // Declared sorted, the extremes are read from the ends without a scan.
  TvectorReal declarado = Vector({NA, 5, 3, 8, NA});
  declarado.Setsorted(true);
  EXPECT_EQ(declarado.minimo(), 5);
  EXPECT_EQ(declarado.maximo(), 8);
}

TEST(TvectorReal, ElementAccessAndIndexErrors) {
  TvectorReal v = Vector({1, 2, 3});
  // A position beyond the end appends one element and leaves no gap, so the 4 lands at position 4
  // and position 10 still does not exist.
  v.Setvalue(10, 4);
  EXPECT_EQ(v.Count(), 4);
  EXPECT_EQ(v.Getvalue(4), 4);
  // Reading a value outside the vector gives the missing code, and reading a label gives 0.
  // Reading a frequency there throws instead, as the list below shows.
  EXPECT_EQ(v.Getvalue(10), MissingValue);
  EXPECT_EQ(v.Getvalue(0), MissingValue);
  EXPECT_EQ(v.GetFreq(4), 1);
  EXPECT_EQ(v.GetCaso(4), 0);
  EXPECT_EQ(v.GetCaso(99), 0);

  // Calls that must refuse a position outside 1..4, held as functions so that one loop can run
  // them. For a sort, both ends of the range are checked.
  const std::function<void()> fuera[] = {
      [&] { v.Setvalue(0, 1); }, [&] { v.GetFreq(5); },    [&] { v.SetFreq(0, 1); },
      [&] { v.SetCaso(5, 1); },  [&] { v.deleteitem(5); }, [&] { v.deleteitem(0); },
      [&] { v.ordenar(0, 4); },  [&] { v.ordenar(1, 5); },
  };
  for (const auto& llamada : fuera) EXPECT_THROW(llamada(), ErrorDeIndice);
  try {
    v.GetFreq(7);
  } catch (const ErrorDeIndice& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (7)");
  }

  v.SetFreq(2, 5);
  v.SetCaso(2, 1234);
  v.Setvalue(2, 20);  // the frequency and the label stay with the position
  EXPECT_EQ(v.GetFreq(2), 5);
  EXPECT_EQ(v.GetCaso(2), 1234);
  v.deleteitem(1);
  EXPECT_EQ(v.Getvalue(1), 20);
  EXPECT_EQ(v.Count(), 3);

  // Setting the dimension discards the old content: the elements come back missing with frequency
  // 1. A negative size gives an empty vector.
  v.dim(2);
  EXPECT_EQ(v.Count(), 2);
  EXPECT_EQ(v.Getvalue(1), MissingValue);
  EXPECT_EQ(v.GetFreq(1), 1);
  EXPECT_EQ(v.NumeroDeObservaciones(), 0);
  v.dim(-3);
  EXPECT_EQ(v.Count(), 0);
}

// A vector holds frequencies and labels only from the first one that is not 1 or 0 on:
// elements added, dropped, deleted and sorted before and after that keep their own.
TEST(TvectorReal, AFrequencyOrLabelSetLateStaysWithItsElement) {
  TvectorReal v = Vector({5, NA, 3, 4});
  // Setting 1 as a frequency or 0 as a label changes nothing that can be read back, but the
  // position is checked as usual.
  v.SetFreq(1, 1);
  v.SetCaso(1, 0);
  EXPECT_THROW(v.SetFreq(9, 1), ErrorDeIndice) << "a default value is still checked";
  EXPECT_THROW(v.SetCaso(0, 0), ErrorDeIndice);
  v.SetFreq(3, 7);
  v.Setvalue(5, 1);  // appended once there are frequencies
  v.SetCaso(5, 55);
  v.Setvalue(6, 2);  // appended once there are labels
  v.DropMissing();   // 5 3 4 1 2
  v.deleteitem(3);   // 5 3 1 2
  v.ordenar(1, v.Count());
  const double valores[] = {1, 2, 3, 5};
  const int frecuencias[] = {1, 1, 7, 1};
  const int casos[] = {55, 0, 0, 0};
  ASSERT_EQ(v.Count(), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(v.Getvalue(i), valores[i - 1]) << i;
    EXPECT_EQ(v.GetFreq(i), frecuencias[i - 1]) << i;
    EXPECT_EQ(v.GetCaso(i), casos[i - 1]) << i;
  }
  // The frequencies add up to 1 + 1 + 7 + 1 = 10. The 5th and 6th observations are both 3, which
  // is the median.
  EXPECT_EQ(v.NumeroDeObservaciones(), 10);
  EXPECT_EQ(v.Mediana(), 3);
}

TEST(TvectorReal, WritesDropTheCachesAndLabelsDoNot) {
  VectorQueCuentaLecturas v;
  for (int i = 1; i <= 4; ++i) v.Setvalue(i, i);
  EXPECT_EQ(v.Media(), 2.5);
  v.Mediana();
  v.Varianza();
  // The statistics asked for above have filled the caches. From here the counter shows whether a
  // call goes back to the elements.
  v.lecturas = 0;
  EXPECT_EQ(v.Media(), 2.5);
  EXPECT_EQ(v.Mediana(), 2.5);
  v.Varianza();
  // The minimum has not been asked for before, so zero reads mean that an earlier statistic
  // already left it in the caches.
  v.minimo();
  EXPECT_EQ(v.lecturas, 0) << "served from the caches";

  v.SetCaso(1, 77);
  EXPECT_EQ(v.Media(), 2.5);
  EXPECT_EQ(v.lecturas, 0) << "a label drops no cache";

  // A frequency changes the observations, so the caches must go: the mean becomes 18 / 6 = 3 and
  // the median (3 + 4) / 2 = 3.5.
  v.SetFreq(4, 3);  // 1, 2, 3, 4, 4, 4
  EXPECT_EQ(v.Media(), 3);
  EXPECT_EQ(v.Mediana(), 3.5);
  EXPECT_GT(v.lecturas, 0);

  v.Setvalue(1, 7);
  EXPECT_DOUBLE_EQ(v.Media(), 4);
}

TEST(TvectorReal, ABlockWriteIsSetvalueOnEachPosition) {
  TvectorReal v;
  v.dim(5);
  // Asking for statistics before the block is written fills the caches, so the checks after it
  // prove that the write dropped them.
  EXPECT_EQ(v.NumeroDeObservaciones(), 0);
  EXPECT_EQ(v.Mediana(), MissingValue);
  const double bloque[] = {4, NA, 6};
  // Fills positions 2 to 4. The valid values are then 4 and 6, with median 5.
  v.SetValores(2, bloque);
  EXPECT_EQ(v.Count(), 5);
  EXPECT_EQ(v.NumeroDeObservaciones(), 2) << "the caches dropped";
  EXPECT_EQ(v.Mediana(), 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(v.Getvalue(i), (i == 2 ? 4 : i == 4 ? 6 : NA)) << i;

  v.SetFreq(5, 3);
  v.SetCaso(5, 55);
  const double ultimo[] = {8};
  v.SetValores(5, ultimo);
  EXPECT_EQ(v.GetFreq(5), 3) << "the frequency and the label stay with the position";
  EXPECT_EQ(v.GetCaso(5), 55);
  // The observations are now 4, 6, 8, 8, 8, since the frequency 3 at position 5 applies to the new
  // value.
  EXPECT_EQ(v.Mediana(), 8);

  // Positions outside 1..Count refuse the whole block; an empty block writes nothing.
  for (const int desde : {0, 4, 6}) {
    EXPECT_THROW(v.SetValores(desde, bloque), ErrorDeIndice) << desde;
    EXPECT_EQ(v.Getvalue(4), 6) << desde;
  }
  v.SetValores(9, {});
  EXPECT_EQ(v.Count(), 5);
  EXPECT_EQ(v.Mediana(), 8);
}

TEST(TvectorReal, DropMissingKeepsTheStatisticsButNotThePositions) {
  VectorQueCuentaLecturas v;
  const double valores[] = {NA, 3, NA, 1, 2};
  for (int i = 1; i <= 5; ++i) v.Setvalue(i, valores[i - 1]);
  EXPECT_EQ(v.Mediana(), 2);
  EXPECT_EQ(v.Media(), 2);
  // Remembers the position of the minimum, which is about to change: without the missing elements
  // the vector is 3, 1, 2.
  EXPECT_EQ(v.minimo2().Indice, 4);
  v.DropMissing();
  EXPECT_EQ(v.Count(), 3);
  EXPECT_EQ(v.Getvalue(1), 3);
  v.lecturas = 0;
  // Missing elements are no observations, so removing them cannot change the median, the mean or
  // the minimum, and their cached values stay good.
  EXPECT_EQ(v.Mediana(), 2);
  EXPECT_EQ(v.minimo(), 1);
  EXPECT_EQ(v.lecturas, 0);
  EXPECT_EQ(v.Nmis(), 0);
  EXPECT_EQ(v.NumeroDeObservaciones(), 3);
  EXPECT_GT(v.lecturas, 0) << "N and the missing count are counted again";
  EXPECT_EQ(v.minimo2().Indice, 2) << "the position of the minimum moved";
}

TEST(TvectorReal, CopiarEnCopiesElementsAndCaches) {
  TvectorReal v = Vector({5, NA, 1, 3}, {2, 1, 1, 4});
  v.SetCaso(3, 42);
  // Fills the caches of the source; the copy is expected to take over most of them.
  v.Media();
  v.Varianza();
  v.Mediana();
  v.Q1();
  v.minimo();
  v.maximo2();
  VectorQueCuentaLecturas x;
  x.Setvalue(1, 99);  // another length
  v.CopiarEn(x);
  ASSERT_EQ(x.Count(), 4);
  for (int i = 1; i <= 4; ++i) {
    // Calls the base method by name, so the comparison looks at the stored elements and not at the
    // overriding read of the counting class.
    EXPECT_EQ(x.TvectorReal::Getvalue(i), v.Getvalue(i));
    EXPECT_EQ(x.GetFreq(i), v.GetFreq(i));
    EXPECT_EQ(x.GetCaso(i), v.GetCaso(i));
  }
  x.lecturas = 0;
  EXPECT_EQ(x.Media(), v.Media());
  EXPECT_EQ(x.Varianza(), v.Varianza());
  EXPECT_EQ(x.Mediana(), v.Mediana());
  EXPECT_EQ(x.Q1(), v.Q1());
  EXPECT_EQ(x.minimo(), 1);
  EXPECT_EQ(x.lecturas, 0) << "answered from the copied caches";
  // Unlike copy construction and assignment, which keep the extremes with their positions in the
  // next test, CopiarEn makes the target search for them again.
  EXPECT_EQ(x.maximo2().Indice, 1);
  EXPECT_GT(x.lecturas, 0) << "the extreme with its position is found again";

  v.CopiarEn(v);  // a vector copied onto itself stays as it is
  EXPECT_EQ(v.Count(), 4);
  EXPECT_EQ(v.GetCaso(3), 42);
}

// A copy carries the caches of the order statistics with it, and each vector keeps its own.
// R: median(c(4, 2, 3, 1)) = 2.5, quantile(c(4, 2, 3, 1), .25, type = 1) = 1,
//    median(c(4, 2, 3, 9)) = 3.5, median(c(1, 2)) = 1.5
TEST(TvectorReal, CopiesKeepTheirOwnOrderCaches) {
  VectorQueCuentaLecturas v;
  const double valores[] = {4, 2, 3, 1};
  for (int i = 1; i <= 4; ++i) v.Setvalue(i, valores[i - 1]);
  EXPECT_EQ(v.Mediana(), 2.5);
  EXPECT_EQ(v.Q1(), 1);
  EXPECT_EQ(v.minimo2().Indice, 4);

  // The copy starts with the answers already found. The later write to it must drop only its own
  // caches and leave those of v alone.
  VectorQueCuentaLecturas copia(v);
  copia.lecturas = 0;
  EXPECT_EQ(copia.Mediana(), 2.5);
  EXPECT_EQ(copia.Q1(), 1);
  EXPECT_EQ(copia.minimo2().Indice, 4);
  EXPECT_EQ(copia.lecturas, 0) << "answered from the copied caches";
  copia.Setvalue(4, 9);
  // The copy now holds 4, 2, 3, 9, so the median is (3 + 4) / 2 and the minimum has moved to
  // position 2.
  EXPECT_EQ(copia.Mediana(), 3.5);
  EXPECT_EQ(copia.minimo2().Indice, 2);
  v.lecturas = 0;
  EXPECT_EQ(v.Mediana(), 2.5) << "the original keeps its own caches";
  EXPECT_EQ(v.minimo2().Indice, 4);
  EXPECT_EQ(v.lecturas, 0);

  VectorQueCuentaLecturas asignada;
  // Gives the target a cached median of 7 first, which the assignment has to replace.
  asignada.Setvalue(1, 7);
  EXPECT_EQ(asignada.Mediana(), 7);
  asignada = v;
  asignada.lecturas = 0;
  EXPECT_EQ(asignada.Mediana(), 2.5);
  EXPECT_EQ(asignada.lecturas, 0);
  // A vector without cached order statistics leaves none of the old ones behind.
  static_cast<TvectorReal&>(asignada) = Vector({1, 2});
  EXPECT_EQ(asignada.Mediana(), 1.5);
  EXPECT_GT(asignada.lecturas, 0);
  TvectorReal movida(std::move(static_cast<TvectorReal&>(copia)));
  EXPECT_EQ(movida.Mediana(), 3.5);
}

TEST(TvectorReal, CopiarEnIntegersRoundsHalvesToEven) {
  TvectorReal v = Vector({2.5, 3.5, -2.5, NA, 7.4999, 1e10, -0.5});
  TVectorEntero x;
  x.Setvalue(1, 9);
  v.CopiarEn(x);
  ASSERT_EQ(x.Count(), 7);
  // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4 and -0.5 to 0. A missing value becomes
  // 0. Large values wrap to 32 bits: 1e10 - 2 * 4294967296 = 1410065408.
  const std::int32_t esperado[] = {2, 4, -2, 0, 7, 1410065408, 0};  // 1e10 mod 2^32
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(x.Getvalue(i), esperado[i - 1]) << i;
  // The integer vector throws when a position outside it is read, where the real vector returns
  // the missing code. Writing past the end appends in both.
  EXPECT_THROW(x.Getvalue(8), ErrorDeIndice);
  EXPECT_THROW(x.Getvalue(0), ErrorDeIndice);
  x.Setvalue(20, 5);
  EXPECT_EQ(x.Count(), 8);
}

TEST(TvectorReal, OrdenarPutsMissingFirstAndCarriesFrequenciesAndLabels) {
  const double valores[] = {3, NA, 1, 2, NA, 1};
  TvectorReal v;
  for (int i = 1; i <= 6; ++i) {
    v.Setvalue(i, valores[i - 1]);
    // The frequency and the label both encode the starting position, so after the sort each
    // element can be traced back. This also works for the equal ones and the missing ones, whose
    // order among themselves is left open.
    v.SetFreq(i, 10 * i);
    v.SetCaso(i, i);
  }
  // Caches the maximum 3 at position 1, which the sort moves to position 6.
  v.maximo2();
  v.ordenar(1, 6);
  EXPECT_TRUE(v.GetSorted());
  const double ordenados[] = {NA, NA, 1, 1, 2, 3};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(v.Getvalue(i), ordenados[i - 1]);
    const auto origen = static_cast<int>(v.GetCaso(i));
    EXPECT_EQ(v.Getvalue(i), valores[origen - 1]);
    EXPECT_EQ(v.GetFreq(i), 10 * origen);
  }
  EXPECT_EQ(v.minimo(), 1);
  EXPECT_EQ(v.maximo2().Indice, 6) << "the position of the maximum is found again";

  // Sorting part of a vector does not make the whole vector ordered.
  TvectorReal parte = Vector({9, 8, 1, 0});
  parte.ordenar(1, 2);
  EXPECT_EQ(parte.Getvalue(1), 8);
  EXPECT_FALSE(parte.GetSorted());
  // With the flag set by mistake, the minimum would be read from the front as 8.
  EXPECT_EQ(parte.minimo(), 0);
  TvectorReal vacio;
  // The range 1 to 0 is empty and is accepted for an empty vector, which then counts as ordered.
  vacio.ordenar(1, 0);
  EXPECT_TRUE(vacio.GetSorted());
}

// A descendant that shows other data through Getvalue, as a matrix row does, gets every
// statistic of those data.
TEST(TvectorReal, EveryStatisticReadsThroughGetvalue) {
  const std::vector<double> datos = {3.1, NA, -2.5, 7.25, 0.5, 11, 4.75, 4.75, -1, 1};
  VistaDeDatos vista(datos);
  TvectorReal plano;
  for (std::size_t i = 0; i < datos.size(); ++i) plano.Setvalue(static_cast<int>(i) + 1, datos[i]);
  // The same frequency on both vectors brings weighting into the comparison: -2.5 counts twice.
  vista.SetFreq(3, 2);
  plano.SetFreq(3, 2);
  // Each entry takes the base class by reference, so a read inside a statistic reaches the data
  // shown by the descendant. A new statistic needs an entry here to be covered.
  const std::function<double(const TvectorReal&)> estadisticas[] = {
      [](const TvectorReal& v) { return v.NumeroDeObservaciones(); },
      [](const TvectorReal& v) { return v.Nmis(); },
      [](const TvectorReal& v) { return v.ContarUnos(); },
      [](const TvectorReal& v) { return v.suma(); },
      [](const TvectorReal& v) { return v.SumaDeCuadrados(); },
      [](const TvectorReal& v) { return v.SumaDeCuadradosCorregida(); },
      [](const TvectorReal& v) { return v.Media(); },
      [](const TvectorReal& v) { return v.Varianza(); },
      [](const TvectorReal& v) { return v.ErrorEstandarMediana(); },
      [](const TvectorReal& v) { return v.coefvar(); },
      [](const TvectorReal& v) { return v.ErrorCuadraticoMedio(2); },
      [](const TvectorReal& v) { return v.MediaPonderada(v); },
      [](const TvectorReal& v) { return v.MediaGeometrica(); },
      [](const TvectorReal& v) { return v.MediaArmonica(); },
      [](const TvectorReal& v) { return v.Asimetria(); },
      [](const TvectorReal& v) { return v.Kurtosis(); },
      [](const TvectorReal& v) { return v.deviance(); },
      [](const TvectorReal& v) { return v.minimo(); },
      [](const TvectorReal& v) { return v.maximo(); },
      [](const TvectorReal& v) { return v.minimo2().Indice; },
      [](const TvectorReal& v) { return v.maximo2().Indice; },
      [](const TvectorReal& v) { return v.Mediana(); },
      [](const TvectorReal& v) { return v.CuantilMuestral(0.3); },
      [](const TvectorReal& v) { return v.Q95(); },
      [](const TvectorReal& v) { return v.Percentil(40); },
      [](const TvectorReal& v) { return v.mad(); },
      [](const TvectorReal& v) { return static_cast<double>(v.novacio()); },
  };
  int i = 0;
  for (const auto& estadistica : estadisticas) {
    // The number identifies the failing entry by its place in the list, counted from 0.
    EXPECT_EQ(estadistica(vista), estadistica(plano)) << "statistic " << i++;
  }
  TvectorReal copia;
  vista.CopiarEn(copia);
  EXPECT_EQ(copia.Getvalue(4), 7.25);
  vista.DropMissing();  // decides by the values shown, not by its own elements
  EXPECT_EQ(vista.Count(), static_cast<int>(datos.size()) - 1);
}

}  // namespace real_vector_test
}  // namespace corvana
