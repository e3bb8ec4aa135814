// The independent-samples t test and the F test for two variances on small groups,
// against R's t.test and var.test (two_sample_tests_reference.R): both variance roads, the
// three hypotheses at two levels, a one-value group and a constant group.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "stats/inference/independent_t_test.h"
#include "stats/inference/variance_f_test.h"
#include "tests/stats/inference/two_sample_tests_reference.h"

namespace corvana {
namespace two_sample_tests_test {

namespace ref = prueba::referencia_dos_muestras;

TResumenDeGrupo Resumen(const std::vector<double>& datos) {
  TvectorReal v;
  for (double x : datos) v.Setvalue(v.Count() + 1, x);
  return {static_cast<double>(v.NumeroDeObservaciones()), v.Media(), v.Varianza()};
}

// R's NA stands for our missing value. The quantile of t is found by bisection to 1e-6,
// so the limits carry that error times the standard error.
void ExpectValor(double nuestro, double deR, double tolerancia, const std::string& que) {
  if (std::isnan(deR)) {
    EXPECT_FALSE(EsValido(nuestro)) << que;
    return;
  }
  EXPECT_NEAR(nuestro, deR, tolerancia * std::max(1.0, std::fabs(deR))) << que;
}

TEST(PruebaTIndependiente, AgreesWithRForEveryCaseHypothesisAndLevel) {
  for (const ref::PruebaT& e : ref::PruebasT) {
    const ref::Datos& d = ref::Casos.at(static_cast<std::size_t>(e.caso));
    const std::string que = std::string(d.nombre) + " h" + std::to_string(e.hipotesis) + " " +
                            std::to_string(e.nivel);
    const TResultadoPruebaT r = PruebaT(Resumen(d.x), Resumen(d.y),
                                        static_cast<THipotesis>(e.hipotesis), e.nivel, true, 5);
    EXPECT_EQ(r.varianzasSeparadas, e.separadas) << que;
    ExpectValor(r.T, e.T, 1e-12, que + " T");
    EXPECT_EQ(r.gl, e.gl) << que;
    ExpectValor(r.p, e.p, 1e-9, que + " p");
    ExpectValor(r.LI, e.LI, 1e-5, que + " LI");
    ExpectValor(r.LS, e.LS, 1e-5, que + " LS");
    ExpectValor(r.pHomVar, e.pHomVar, 1e-9, que + " pHomVar");
  }
}

// The one-value group gets the pooled test, the only one defined for it, even when the
// separate-variance road is allowed: its variance has no degrees of freedom.
TEST(PruebaTIndependiente, AOneValueGroupTakesThePooledRoad) {
  const TResultadoPruebaT r =
      PruebaT(Resumen({10}), Resumen({1, 2, 3, 4, 5}), THipotesis::Bilateral, 95, true, 50);
  EXPECT_FALSE(r.varianzasSeparadas);
  EXPECT_FALSE(EsValido(r.pHomVar));
  EXPECT_NEAR(r.T, ref::UnValorT, 1e-12);
  EXPECT_NEAR(r.p, ref::UnValorP, 1e-10);
}

// Unchecking the homogeneity box keeps the pooled test whatever the variances.
TEST(PruebaTIndependiente, WithoutTheHomogeneityBoxThePooledTestStays) {
  const ref::Datos& d = ref::Casos.at(1);
  const TResultadoPruebaT r = PruebaT(Resumen(d.x), Resumen(d.y), THipotesis::Bilateral, 95, false, 5);
  EXPECT_FALSE(r.varianzasSeparadas);
  EXPECT_EQ(r.gl, static_cast<int>(d.x.size() + d.y.size() - 2));
}

// The separate-variance degrees of freedom by the n + 1 and - 2 form, truncated, at least 1:
// v1/n1 = v2/n2 = 1 with n1 = n2 = 3 gives 6, where R's df is 4.
TEST(PruebaTIndependiente, SeparateDegreesOfFreedomKeepTheirOwnForm) {
  EXPECT_EQ(GradosDeLibertadSeparados({3, 0, 3}, {3, 0, 3}), 6);
  EXPECT_EQ(GradosDeLibertadSeparados({2, 0, 50}, {4, 0, 1e-6}), 1);
  EXPECT_EQ(GradosDeLibertadSeparados({2, 0, 50}, {2, 0, 1e-9}), 1);
}

TEST(PruebaFDosVarianzas, AgreesWithRForEveryCaseAndHypothesis) {
  for (const ref::PruebaF& e : ref::PruebasF) {
    const ref::Datos& d = ref::Casos.at(static_cast<std::size_t>(e.caso));
    const std::string que = std::string(d.nombre) + " h" + std::to_string(e.hipotesis);
    const TResultadoPruebaF r =
        PruebaF(Resumen(d.x), Resumen(d.y), static_cast<THipotesis>(e.hipotesis));
    ExpectValor(r.F, e.F, 1e-12, que + " F");
    ExpectValor(r.p, e.p, 1e-9, que + " p");
  }
}

TEST(PruebaFDosVarianzas, TwoSidedPutsTheLargerVarianceOverTheSmallerWithinOne) {
  struct Caso {
    TResumenDeGrupo g1, g2;
    double F, p;
  };
  const Caso casos[] = {
      {{11, 0, 4}, {11, 0, 1}, 4, ref::FCuatroP},
      {{11, 0, 1}, {11, 0, 4}, 0.25, ref::FCuatroP},
      // Twice the upper tail of R = 1 on (20, 2) is 1.2289; a p is at most 1.
      {{21, 0, 2}, {3, 0, 2}, 1, 1},
      // A group of one value has no variance to test.
      {{1, 5, 0}, {4, 0, 2}, MissingValue, MissingValue},
  };
  for (const Caso& c : casos) {
    const TResultadoPruebaF r = PruebaF(c.g1, c.g2, THipotesis::Bilateral);
    EXPECT_EQ(r.F, c.F) << c.g1.varianza << "/" << c.g2.varianza;
    EXPECT_NEAR(r.p, c.p, 1e-9) << c.g1.varianza << "/" << c.g2.varianza;
  }
}

}  // namespace two_sample_tests_test
}  // namespace corvana
