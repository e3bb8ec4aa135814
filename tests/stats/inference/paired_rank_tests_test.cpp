// The sign test and the Wilcoxon signed-rank test: the kernels against R (binom.test, pnorm,
// wilcox.test and an R re-implementation of the resampling), and their runs through the
// analysis frame: pairs in selector order, the headings the boxes choose, the subtitle of the
// road, pairs too few to test, and partitions in one table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"
#include "stats/inference/sign_test.h"
#include "stats/inference/wilcoxon_signed_rank.h"
#include "tests/stats/inference/paired_rank_tests_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace paired_rank_tests_test {

namespace ref = prueba::referencia_apareadas;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// Expected text when a pair has too few valid observations; the tests compare it both bare and
// behind a "-A:B: " prefix naming the pair.
const char* const kSinPares = "No hay pares suficientes observaciones";

// Setvalue counts from 1, so element i of the std::vector lands at i + 1.
TvectorReal Vector(const std::vector<double>& v) {
  TvectorReal x;
  x.dim(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) x.Setvalue(static_cast<int>(i) + 1, v[i]);
  return x;
}

// Positive differences, then negative ones, then zeros.
TvectorReal Signos(int mas, int menos, int ceros) {
  // The two magnitudes differ on purpose of sign alone: the sign test's expected values depend on
  // the counts, not on 1.5 or 2.
  std::vector<double> d(static_cast<std::size_t>(mas), 1.5);
  d.insert(d.end(), static_cast<std::size_t>(menos), -2);
  d.insert(d.end(), static_cast<std::size_t>(ceros), 0);
  return Vector(d);
}

// The program-wide generator as the test found it.
class SemillaGuardada {
 public:
  // Puts the seed back even when an ASSERT leaves the test early, so later tests don't inherit it.
  ~SemillaGuardada() { PlatformRandom::FijarSemilla(semilla_); }

 private:
  // Read at construction, so the object must exist before the test's first FijarSemilla; otherwise
  // the test's own seed would be the one restored.
  std::uint32_t semilla_ = PlatformRandom::Semilla();
};

// Z is built from the smaller count, so it comes out negative whichever sign wins: 60/40 gives (40
// - 50) / 5 = -2, and 3/1 gives (1 - 2) / 1 = -1. The binomial P doubles the smaller tail: for 3/1
// that is 2 * (1 + 4) / 16 = 0.625.
TEST(SignTest, CountsAndBothRoadsAgainstR) {
  struct Caso {
    TvectorReal dif;
    int nplus, nminus, ncero;
    double Z, P;
  };
  // Zeros stay out of the count that picks the road: 40 + 59 + 3 is 102 differences, yet the 99
  // non-zero ones keep it on the binomial.
  const Caso casos[] = {
      {Vector({2, 3, 1, -1, 0}), 3, 1, 1, -1, ref::PSigno5},
      // 99 non-zero differences: still the binomial; 100: the normal road.
      {Signos(40, 59, 3), 40, 59, 3, (40 - 49.5) / std::sqrt(99 / 4.0), ref::PSigno40y59},
      {Signos(41, 59, 0), 41, 59, 0, ref::ZSigno41y59, ref::PSigno41y59},
      {Signos(60, 40, 0), 60, 40, 0, -2, ref::PSigno60y40},
  };
  for (const Caso& c : casos) {
    // No count can be -1, so an output the kernel left unwritten would fail the comparison.
    int nplus = -1, nminus = -1, ncero = -1;
    double Z = 0, P = 0;
    SignTest(c.dif, nplus, nminus, ncero, Z, P);
    const std::string caso = std::to_string(c.nplus) + "/" + std::to_string(c.nminus);
    EXPECT_EQ(nplus, c.nplus) << caso;
    EXPECT_EQ(nminus, c.nminus) << caso;
    EXPECT_EQ(ncero, c.ncero) << caso;
    EXPECT_NEAR(Z, c.Z, 1e-12) << caso;
    // The normal distribution function is good to about 1e-7.
    EXPECT_NEAR(P, c.P, 1e-6) << caso;
  }
}

// The missing value is not counted as a zero, hence 3 and not 4. With no non-zero difference Z is
// missing, while P is still defined as 1.
TEST(SignTest, EveryDifferenceZeroAndMissingValues) {
  int nplus = 0, nminus = 0, ncero = 0;
  double Z = 0, P = 0;
  SignTest(Vector({0, 0, MissingValue, 0}), nplus, nminus, ncero, Z, P);
  EXPECT_EQ((std::vector<int>{nplus, nminus, ncero}), (std::vector<int>{0, 0, 3}));
  EXPECT_FALSE(EsValido(Z));
  EXPECT_EQ(P, 1);
}

TEST(WilcoxonCore, ZerosTakeTheLowestRanksAndTiesAddTheirTerm) {
  // |d| = 0, 1, 1, 2, 2: ranks 1, 2.5, 2.5, 4.5, 4.5; positive at 1 and both 2s.
  TvectorReal d = Vector({0, 1, -1, 2, 2});
  double SR = 0, C = 0;
  WilcoxonCore(d, SR, C);
  EXPECT_EQ(SR, 2.5 + 4.5 + 4.5);
  // Each group of t tied values adds (t - 1) * t * (t + 1) / 48; the two pairs of ties give 2 * 6
  // / 48 = 0.25.
  EXPECT_EQ(C, 2 * (1 * 2 * 3) / 48.0);
  // The third entry went in as -1: the kernel overwrites its vector, so a caller who still needs
  // the signs must keep a copy.
  EXPECT_EQ(d.Getvalue(3), 1);
}

struct TestDeWilcoxon {
  int n = 0;
  double SR = 0, ESR = 0, VSR = 0, Z = 0, P = 0;
  bool permutationtest = false;
};

// Puts x in column 1 and y in column 2, so the differences tested are x - y. Both vectors must
// have the same length, since x.size() bounds the reads of y.
TestDeWilcoxon Correr(const std::vector<double>& x, const std::vector<double>& y) {
  TStatMatrix m;
  m.dim(static_cast<int>(x.size()), 2);
  for (std::size_t i = 0; i < x.size(); ++i) {
    m.Setvalue(static_cast<int>(i) + 1, 1, x[i]);
    m.Setvalue(static_cast<int>(i) + 1, 2, y[i]);
  }
  TestDeWilcoxon t;
  Wilcoxon(m, t.n, t.SR, t.ESR, t.VSR, t.Z, t.P, t.permutationtest, kCiclosWilcoxon);
  return t;
}

// The differences 1, 2, 3, 4, -5 have ranks 1 to 5, so SR = 1 + 2 + 3 + 4 = 10, ESR = 5 * 6 / 4 =
// 7.5, VSR = 5 * 6 * 11 / 24 = 13.75 and Z = 2.5 / sqrt(13.75).
TEST(Wilcoxon, ResampledPAsTheReimplementationGivesItOnEveryRun) {
  SemillaGuardada semilla;
  const std::vector<double> x = {1, 2, 3, 4, 0}, y = {0, 0, 0, 0, 5};
  for (int corrida = 0; corrida < 2; ++corrida) {
    // A different seed on each pass must still give the same P to 1e-12: the result may not depend
    // on the generator's state before the call.
    PlatformRandom::FijarSemilla(static_cast<std::uint32_t>(corrida * 977));
    const TestDeWilcoxon t = Correr(x, y);
    EXPECT_EQ(t.n, 5);
    EXPECT_EQ(t.SR, 10);
    EXPECT_EQ(t.ESR, 7.5);
    EXPECT_EQ(t.VSR, 13.75);
    EXPECT_NEAR(t.Z, 0.674200, 1e-6);
    EXPECT_TRUE(t.permutationtest);
    EXPECT_NEAR(t.P, ref::PWilcoxon5, 1e-12);
  }
  // A zero difference counts in n with the lowest rank; a pair with a missing value is
  // dropped.
  std::vector<double> x6 = x, y6 = y;
  x6.insert(x6.end(), {7, MissingValue});
  y6.insert(y6.end(), {7, 1});
  // The zero takes rank 1 and pushes the others up by one, so SR = 2 + 3 + 4 + 5 = 14; with n = 6,
  // ESR = 6 * 7 / 4 and VSR = 6 * 7 * 13 / 24.
  const TestDeWilcoxon t = Correr(x6, y6);
  EXPECT_EQ(t.n, 6);
  EXPECT_EQ(t.SR, 14);
  EXPECT_EQ(t.ESR, 10.5);
  EXPECT_EQ(t.VSR, 22.75);
  EXPECT_NEAR(t.P, ref::PWilcoxon6, 1e-12);
}

TEST(Wilcoxon, FortyPairsResampledFortyOneNormalAsWilcoxTest) {
  SemillaGuardada semilla;
  const double pasos[] = {1, -1, 2, 3, -2, 1.5, 4, -0.5};
  std::vector<double> x, y;
  for (int i = 1; i <= 41; ++i) {
    x.push_back(i);
    // y is x minus the step, so the difference is the step itself. Forty pairs make five full
    // cycles of the eight steps; pair 41 gets 2 instead of starting a new cycle.
    y.push_back(i - (i == 41 ? 2 : pasos[(i - 1) % 8]));
  }
  const TestDeWilcoxon normal = Correr(x, y);
  EXPECT_FALSE(normal.permutationtest);
  EXPECT_EQ(normal.SR, ref::VWilcoxon41);
  EXPECT_NEAR(normal.P, ref::PWilcoxon41, 1e-6);

  // Dropping the last pair from both vectors moves from the normal road to the resampled one: 41
  // pairs is the first size seen here to go normal. SR becomes 5 * (10.5 + 25.5 + 33 + 18 + 38) =
  // 625.
  x.pop_back();
  y.pop_back();
  const TestDeWilcoxon muestreo = Correr(x, y);
  EXPECT_TRUE(muestreo.permutationtest);
  EXPECT_EQ(muestreo.SR, ref::SRWilcoxon40);
  EXPECT_NEAR(muestreo.P, ref::PWilcoxon40, 1e-12);
}

class CorridaSigno : public prueba::CorridaDePrueba {
 protected:
  CorridaSigno() {
    // The lambda captures this, so it reads the options as they stand when the run starts; a test
    // may set them at any point before Correr.
    algoritmo = [this](TOperGen& o) { PruebaDelSigno(o, opciones); };
  }
  TOpcionesPruebaDelSigno opciones;
};

TEST_F(CorridaSigno, PairsInSelectorOrderWithEveryColumn) {
  Columna(1, "A", tdReal, {"2", "5", "1", "0", "4"});
  Columna(2, "B", tdReal, {"0", "2", "0", "1", "4"});
  Columna(3, "C", tdReal, {"1", "1", "1", "1", ""});
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  opciones = {true, true, true, true, true, true, true, true};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CObs(1)", "CObs(2)", "CN", "CN(+)", "CN(-)", "CN(0)", "Cmedia(dif)",
                          "CDE(dif)", "CZ", "Cp(2 colas)"}));
  // A - B = 2, 3, 1, -1, 0.
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 7}),
            (Textos{"CA", "CB", "I5", "I3", "I1", "I1", "R1"}));
  // The differences have mean 1 and squared deviations 1, 4, 0, 4, 1, so the variance is 10 / 4
  // with n - 1 below.
  EXPECT_NEAR(Numero(f[1][7]), std::sqrt(2.5), 1e-12);
  // On the binomial road the table shows Z as missing, although the kernel returns -1 for these
  // same differences.
  EXPECT_TRUE(std::isnan(Numero(f[1][8])));
  EXPECT_NEAR(Numero(f[1][9]), ref::PSigno5, 1e-9);
  // C is blank in the fifth record, which lowers N to 4 for the pairs with C and leaves A and B at
  // 5: records are dropped pair by pair.
  EXPECT_EQ((Textos{f[2][0], f[2][1], f[2][2]}), (Textos{"CA", "CC", "I4"}));
  EXPECT_EQ((Textos{f[3][0], f[3][1], f[3][2]}), (Textos{"CB", "CC", "I4"}));
}

TEST_F(CorridaSigno, EachRowCarriesItsOwnZ) {
  // (A, B): 60 positive and 40 negative differences; (A, C) only 10 pairs.
  Textos a, b, c;
  for (int i = 0; i < 100; ++i) {
    a.push_back("5");
    b.push_back(i < 60 ? "1" : "9");
    c.push_back(i < 10 ? "2" : "");
  }
  Columna(1, "A", tdReal, a);
  Columna(2, "B", tdReal, b);
  Columna(3, "C", tdReal, c);
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  opciones.Z = true;
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CObs(1)", "CObs(2)", "CN", "CN(+)", "CN(-)", "CZ", "Cp(2 colas)"}));
  EXPECT_NEAR(Numero(f[1][5]), -2, 1e-12);
  EXPECT_NEAR(Numero(f[1][6]), ref::PSigno60y40, 1e-6);
  // The second row must not keep the -2 of the row before it; its 10 pairs take the binomial road.
  EXPECT_TRUE(std::isnan(Numero(f[2][5])));
  EXPECT_EQ(f[2][2], "I10");
}

TEST_F(CorridaSigno, TooFewPairsKeepTheirRowAndPrefixTheMessage) {
  Columna(1, "A", tdReal, {"1", "4", "", "2"});
  Columna(2, "B", tdReal, {"3", "", "5", "7"});
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}};
  // The Z box is not set, so the column after the deviation, index 8, is the p-value.
  opciones.mdif = opciones.dedif = opciones.ncero = true;
  ShowErrorMessage = true;
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{std::string("-A:B: ") + kSinPares});
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  // Zero counts; the mean and deviation of the two valid pairs' differences -2 and -5.
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 7}),
            (Textos{"CA", "CB", "I0", "I0", "I0", "I0", "R-3.5"}));
  // The differences -2 and -5 lie 1.5 from their mean, giving 2 * 2.25 / 1 = 4.5.
  EXPECT_NEAR(Numero(f[1][7]), std::sqrt(4.5), 1e-12);
  EXPECT_TRUE(std::isnan(Numero(f[1][8])));
  // With the flag off the same failure is reported without the pair's prefix.
  ShowErrorMessage = false;
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), kSinPares);
}

TEST_F(CorridaSigno, PartitionsFollowInOneTable) {
  Columna(1, "Sitio", tdCategoria, {"X", "X", "X", "Y", "Y", "Y"});
  Columna(2, "A", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(3, "B", tdReal, {"0", "0", "0", "9", "9", "9"});
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::By, {"Sitio"}}};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  // There is one heading row for the whole table, with the partition variable as its first column;
  // an empty row separates the partitions.
  EXPECT_EQ(f[0], (Textos{"CSitio", "CObs(1)", "CObs(2)", "CN", "CN(+)", "CN(-)", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 6}), (Textos{"CX", "CA", "CB", "I3", "I3", "I0"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 6}), (Textos{"CY", "CA", "CB", "I3", "I0", "I3"}));
  // Three differences of one sign: 2 * (1/2)^3 = 0.25.
  EXPECT_NEAR(Numero(f[3][6]), 0.25, 1e-12);
}

class CorridaWilcoxon : public prueba::CorridaDePrueba {
 protected:
  CorridaWilcoxon() {
    algoritmo = [this](TOperGen& o) { PruebaDeWilcoxonApareada(o, opciones); };
  }
  // The last two subtitles before the table.
  Textos Subtitulos() const {
    Textos s;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") s.push_back(l[i + 1]);
    // Earlier headings are cut off, which lets a test run several times on one result and look at
    // the latest run.
    return s.size() < 2 ? s : Textos{s.end() - 2, s.end()};
  }
  TOpcionesWilcoxonApareada opciones;
  // As a fixture member it restores the seed after each test of this class.
  SemillaGuardada semilla;
};

TEST_F(CorridaWilcoxon, ResamplingSubtitleAndTheColumnsOfTheBoxes) {
  Columna(1, "A", tdReal, {"1", "2", "3", "4", "0"});
  Columna(2, "B", tdReal, {"0", "0", "0", "0", "5"});
  Columna(3, "C", tdReal, {"1", "", "", "", ""});
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  opciones.mdif = opciones.dedif = true;
  ShowErrorMessage = true;
  // A:B is tested, but the single valid record of C makes both pairs with it fail, and that turns
  // the whole run's result to false.
  EXPECT_FALSE(Correr());
  EXPECT_EQ(Subtitulos(), (Textos{"P-valor estimado por muestreo de todas las permutaciones "
                                  "posibles (n = 5000)",
                                  ""}));
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CObs(1)", "CObs(2)", "CN", "CSuma(R+)", "CE(R+)", "CVar(R+)",
                          "Cmedia(dif)", "CDE(dif)", "CZ", "Cp(2 colas)"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 7}),
            (Textos{"CA", "CB", "I5", "R10", "R7.5", "R13.75", "R1"}));
  EXPECT_NEAR(Numero(f[1][8]), 0.674200, 1e-6);
  EXPECT_NEAR(Numero(f[1][9]), ref::PWilcoxon5, 1e-12);
  // One valid pair: N the valid pairs, Suma(R+) 0, the rest missing but the differences'.
  EXPECT_EQ((Textos{f[2].begin(), f[2].begin() + 4}), (Textos{"CA", "CC", "I1", "R0"}));
  for (std::size_t j : {4u, 5u, 8u, 9u}) EXPECT_TRUE(std::isnan(Numero(f[2][j]))) << j;
  // In the one record they share, A and C are both 1, so the mean difference is 0.
  EXPECT_EQ(f[2][6], "R0");
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 4}), (Textos{"CB", "CC", "I1", "R0"}));
  // A:C and B:C both fail, yet one message appears, and it names the later pair.
  EXPECT_EQ(ui.ui.Textos(), Textos{std::string("-B:C: ") + kSinPares});
}

TEST_F(CorridaWilcoxon, NormalSubtitleAfterTheNormalRoadOrTooFewPairs) {
  Textos a, b, c;
  for (int i = 0; i < 41; ++i) {
    a.push_back(std::to_string(i));
    // The differences are -2 when i is a multiple of 3 and 1 otherwise. None is zero, and the 41
    // pairs are enough for the normal road.
    b.push_back(std::to_string(i % 3 == 0 ? i + 2 : i - 1));
    c.push_back(i < 2 ? "1" : "");
  }
  Columna(1, "A", tdReal, a);
  Columna(2, "B", tdReal, b);
  Columna(3, "C", tdReal, c);
  // In the second selection the pairs C:A and C:B, with two valid records each, come before A:B;
  // the subtitle must still be the normal one.
  for (const Textos& variables : {Textos{"A", "B"}, Textos{"C", "A", "B"}}) {
    s.roles = {{TCajaDeRol::Y, variables}};
    Correr();
    EXPECT_EQ(Subtitulos(), (Textos{"P-valor estimado por aproximación normal", ""}));
  }
}

}  // namespace paired_rank_tests_test
}  // namespace corvana
