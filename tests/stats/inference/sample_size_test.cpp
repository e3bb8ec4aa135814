// The arithmetic of the sample-size calculator against R (ui/sample_size_reference.R).
#include "stats/inference/sample_size.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/stats/inference/ui/sample_size_reference.h"

namespace corvana {
namespace sample_size_test {

// The power is the core's central-F approximation of the noncentral F: against that
// approximation written out in R to 1e-8, and within 2e-2 of the exact noncentral power
// (power.anova.test).
TEST(PotenciaDMS, ApproximationAndExactPowerOfR) {
  for (const prueba::PotenciaDeR& r : prueba::PotenciasDeR) {
    SCOPED_TRACE(testing::Message() << "t = " << r.t << ", n = " << r.n);
    const auto p = PotenciaDMS(r.t, r.n, r.d, r.varianza, r.alfa);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->potencia, r.aproximada, 1e-8);
    EXPECT_NEAR(p->potencia, r.exacta, 2e-2);
  }
  const auto p = PotenciaDMS(2, 3, 1, 1, 0.05);
  EXPECT_DOUBLE_EQ(p->lambda, 0.75);
  EXPECT_EQ(p->gl1, 1);
  EXPECT_EQ(p->gl2, 4);
}

// A level of 0 can never reject and one of 1 always does, whatever the critical value
// search gives there; a variance that is not positive gives no power at all.
TEST(PotenciaDMS, LevelsAtTheEndsAndNoVariance) {
  EXPECT_EQ(PotenciaDMS(2, 3, 1, 1, 0)->potencia, 0);
  EXPECT_EQ(PotenciaDMS(2, 3, 1, 1, -0.5)->potencia, 0);
  EXPECT_EQ(PotenciaDMS(2, 3, 1, 1, 1)->potencia, 1);
  EXPECT_FALSE(PotenciaDMS(2, 3, 1, 0, 0.05));
  EXPECT_FALSE(PotenciaDMS(2, 3, 1, -1, 0.05));
}

TEST(TamanioMuestral, MeansProportionsAndDifferencesAgainstR) {
  for (const auto& r : prueba::TamaniosDeMediaDeR)
    EXPECT_NEAR(TamanioPorAmplitud(r.varianza, r.amplitud, r.confianza), r.n, r.n * 1e-6);
  EXPECT_DOUBLE_EQ(TamanioPorErrorEstandar(4, 0.5), 16);
  for (const auto& r : prueba::TamaniosDeProporcionDeR) {
    const TTamanioProporcion t = TamanioParaProporcion(r.posicion / 100, r.a, r.c);
    EXPECT_NEAR(t.W, r.W, 1e-12);
    EXPECT_NEAR(t.n, r.n, r.n * 1e-6);
    EXPECT_NEAR(t.ee, r.ee, 1e-8);
  }
  for (const auto& r : prueba::DiferenciasDeR) {
    const std::optional<double> fijo =
        r.fijo == prueba::kSinTamanio ? std::nullopt : std::optional<double>(r.fijo);
    const TDiferenciaDeProporciones t =
        TamanioParaDiferencia(r.p1 / 100, r.p2 / 100, r.a, r.c, fijo);
    EXPECT_NEAR(t.W, r.W, 1e-12);
    EXPECT_NEAR(t.V, r.V, 1e-12);
    EXPECT_NEAR(t.n, r.n, r.n * 1e-6);
    EXPECT_NEAR(t.ee, r.ee, 1e-8);
    // The polynomial normal of the core is within 7.5e-8.
    EXPECT_NEAR(t.potencia, r.potencia, 2e-7);
  }
}

// Sizes round to the nearest count, halves to even (15.37 is 15, not 16), and a size
// beyond a 64-bit count is no size rather than a wrapped one.
TEST(TamanioRedondeado, NearestHalvesToEvenAndChecked) {
  EXPECT_EQ(TamanioRedondeado(15.365835282776494), 15);
  EXPECT_EQ(TamanioRedondeado(384.5), 384);
  EXPECT_EQ(TamanioRedondeado(385.5), 386);
  EXPECT_EQ(TamanioRedondeado(15365835282776.494), 15365835282776);
  EXPECT_FALSE(TamanioRedondeado(1e19));
  EXPECT_FALSE(TamanioRedondeado(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(TamanioRedondeado(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace sample_size_test
}  // namespace corvana
