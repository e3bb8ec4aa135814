// The runs kernel against R: runs and class sizes, the exact distribution by enumeration,
// the normal road, and the failures.
#include "stats/inference/runs_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "tests/stats/inference/rank_tests_reference.h"

namespace corvana {
namespace runs_test_test {

namespace ref = prueba::referencia_rangos;

TvectorReal Secuencia(const std::string& s) {
  TvectorReal v;
  for (char c : s) v.Setvalue(v.Count() + 1, c - '0');
  return v;
}

std::string Repetir(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(PruebadeRachas, RunsSizesAndRoads) {
  struct Caso {
    std::string secuencia;
    int r, nn1, nn2;
    bool exacta;
    double m, p;
  };
  const std::string s3030 = std::string(10, '0') + Repetir("10", 20) + std::string(10, '1');
  const std::string s315 = std::string(31, '1') + std::string(5, '0');
  const Caso casos[] = {
      // 0 0 1 1 0: three runs; the last value is 0, so n1 counts the zeros.
      {"00110", 3, 3, 2, true, 2.0 * 3 * 2 / 5 + 1, 0.5},
      {s3030, ref::R3030, 30, 30, true, 31, ref::S3030},
      {s315, 2, 5, 31, false, ref::M315, ref::P315},
      // 200 + 200 alternating: z far above 10, capped.
      {Repetir("01", 200), 400, 200, 200, false, 201, ref::PCapada},
  };
  for (const Caso& c : casos) {
    const TRachas t = PruebadeRachas(Secuencia(c.secuencia));
    SCOPED_TRACE(c.secuencia);
    EXPECT_FALSE(t.error);
    EXPECT_EQ(t.r, c.r);
    EXPECT_EQ(t.nn1, c.nn1);
    EXPECT_EQ(t.nn2, c.nn2);
    EXPECT_EQ(t.exacta, c.exacta);
    EXPECT_NEAR(t.m, c.m, 1e-12);
    // The normal road's distribution function carries about 7 significant digits.
    EXPECT_NEAR(t.p, c.p, 1e-12 + 3e-3 * c.p);
  }
  EXPECT_NEAR(PruebadeRachas(Secuencia(s315)).z, ref::Z315, 1e-12);
  // The capped case does reach past the cap; its z itself is kept as computed.
  EXPECT_GT(PruebadeRachas(Secuencia(Repetir("01", 200))).z, 10);
}

TEST(PruebadeRachas, ExactDistributionEqualsTheEnumeration) {
  const std::vector<double> d = DistribucionDeRachas(5, 4);
  ASSERT_EQ(d.size(), 10u);
  for (std::size_t k = 0; k < d.size(); ++k) EXPECT_NEAR(d[k], ref::Rachas54[k], 1e-14) << k;
}

// The exact two-sided probability takes the smaller tail: few and many runs alike.
TEST(PruebadeRachas, TwoSidedExactProbability) {
  const TRachas pocas = PruebadeRachas(Secuencia("0000011111"));
  EXPECT_EQ(pocas.r, 2);
  EXPECT_NEAR(pocas.PDosColas(), ref::PDosColas0000011111, 1e-12);
  const TRachas muchas = PruebadeRachas(Secuencia("0101010101"));
  EXPECT_EQ(muchas.r, 10);
  EXPECT_NEAR(muchas.PDosColas(), ref::PDosColas0101010101, 1e-12);
  EXPECT_NEAR(PruebadeRachas(Secuencia("00110")).PDosColas(), 1.0, 1e-12);
}

TEST(PruebadeRachas, TooFewObservations) {
  for (const std::string s : {"0", "01", ""}) {
    const TRachas t = PruebadeRachas(Secuencia(s));
    SCOPED_TRACE(s);
    EXPECT_TRUE(t.error);
    EXPECT_EQ(t.errormessage, "Número insuficiente de observaciones");
    EXPECT_FALSE(EsValido(t.m));
    EXPECT_FALSE(EsValido(t.z));
    EXPECT_FALSE(EsValido(t.p));
  }
  const TRachas uno = PruebadeRachas(Secuencia("01"));
  EXPECT_EQ(uno.r, 2);
  EXPECT_EQ(uno.nn1, 1);
  EXPECT_EQ(uno.nn2, 1);
}

}  // namespace runs_test_test
}  // namespace corvana
