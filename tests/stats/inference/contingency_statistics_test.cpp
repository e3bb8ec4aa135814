// The statistics of contingency tables against R: chi-square and G2 with their coefficients
// and kappa on tables of every shape, the 2 x 2 measures with their missing values, McNemar's
// two roads, and the stratified Cochran-Mantel-Haenszel statistic with the Mantel-Haenszel
// odds ratio.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "stats/inference/contingency_chi_square.h"
#include "stats/inference/contingency_two_by_two.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/stats/inference/contingency_statistics_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace contingency_statistics_test {

namespace ref = prueba::referencia_contingencia;

// The ChiSquareDFunction p-values carry about seven significant digits.
constexpr double TolP = 1e-7;

TStatMatrix Tabla(std::initializer_list<std::initializer_list<double>> filas) {
  return prueba::Matriz<TStatMatrix>(filas);
}

TStatMatrix Tabla2x2(double a, double b, double c, double d) { return Tabla({{a, b}, {c, d}}); }

struct Chi {
  explicit Chi(const TStatMatrix& t, std::vector<const TStatMatrix*> lista = {}) {
    prueba.FrecuenciasAbsolutas = &t;
    prueba.execute(lista);
  }
  TPruebaChiCuadrado prueba;
};

TEST(TPruebaChiCuadrado, TwoByTwoAgreesWithR) {
  const TStatMatrix t = Tabla2x2(10, 20, 30, 40);
  const TPruebaChiCuadrado& p = Chi(t).prueba;
  ASSERT_EQ(p.FrecuenciasEsperadas.GetRows(), 2);
  ASSERT_EQ(p.FrecuenciasEsperadas.GetColumns(), 2);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 2; ++i)
      EXPECT_NEAR(p.FrecuenciasEsperadas.Getvalue(i, j), ref::Esperadas2x2[i - 1 + 2 * (j - 1)],
                  1e-12);
  EXPECT_EQ(p.gl, 1);
  EXPECT_NEAR(p.EstadisticoChi, ref::Chi2x2, 1e-12);
  EXPECT_NEAR(p.EstadisticoChi_p_value, ref::PChi2x2, TolP);
  EXPECT_NEAR(p.EstadisticoG, ref::G2x2, 1e-12);
  EXPECT_NEAR(p.EstadisticoG_p_Value, ref::PG2x2, TolP);
  // The smaller dimension itself under the root, not one less.
  EXPECT_NEAR(p.CramerContingencyCoef, ref::Cramer2x2, 1e-12);
  EXPECT_NEAR(p.PearsonContingencyCoef, ref::Pearson2x2, 1e-12);
  EXPECT_NEAR(p.Kappa, ref::Kappa2x2, 1e-12);
  // No strata: nothing stratified.
  EXPECT_FALSE(EsValido(p.M2CMH));
  EXPECT_FALSE(EsValido(p.ORMH));
}

TEST(TPruebaChiCuadrado, OtherShapesAgreeWithR) {
  const TStatMatrix t34 = Tabla({{3, 5, 2, 1}, {1, 6, 4, 3}, {2, 2, 7, 8}});
  const TPruebaChiCuadrado& p34 = Chi(t34).prueba;
  EXPECT_EQ(p34.gl, ref::Gl3x4);
  EXPECT_NEAR(p34.EstadisticoChi, ref::Chi3x4, 1e-11);
  EXPECT_NEAR(p34.EstadisticoChi_p_value, ref::PChi3x4, TolP);
  // Kappa belongs to square tables only.
  EXPECT_FALSE(EsValido(p34.Kappa));

  // One row or one column: equal proportions.
  const TStatMatrix fila = Tabla({{10, 20, 30, 40}});
  const TPruebaChiCuadrado& pf = Chi(fila).prueba;
  EXPECT_EQ(pf.gl, 3);
  for (int j = 1; j <= 4; ++j) EXPECT_DOUBLE_EQ(pf.FrecuenciasEsperadas.Getvalue(1, j), 25);
  EXPECT_NEAR(pf.EstadisticoChi, ref::ChiFila, 1e-12);
  EXPECT_NEAR(pf.EstadisticoChi_p_value, ref::PChiFila, TolP);
  const TStatMatrix columna = Tabla({{7}, {3}, {12}});
  const TPruebaChiCuadrado& pc = Chi(columna).prueba;
  EXPECT_EQ(pc.gl, 2);
  EXPECT_NEAR(pc.EstadisticoChi, ref::ChiColumna, 1e-12);
  EXPECT_NEAR(pc.EstadisticoChi_p_value, ref::PChiColumna, TolP);

  // One cell: no expected frequency, no degrees of freedom, nothing to test.
  const TStatMatrix celda = Tabla({{9}});
  const TPruebaChiCuadrado& p1 = Chi(celda).prueba;
  EXPECT_EQ(p1.gl, 0);
  EXPECT_FALSE(EsValido(p1.FrecuenciasEsperadas.Getvalue(1, 1)));
  EXPECT_EQ(p1.EstadisticoChi, 0);
  for (double x : {p1.EstadisticoChi_p_value, p1.EstadisticoG_p_Value, p1.CramerContingencyCoef,
                   p1.PearsonContingencyCoef, p1.Kappa})
    EXPECT_FALSE(EsValido(x));
}

TEST(TPruebaChiCuadrado, KappaIsMissingWhenChanceAgreementIsComplete) {
  // Every record in one cell of the diagonal: pe = 1.
  const TStatMatrix t = Tabla2x2(8, 0, 0, 0);
  EXPECT_FALSE(EsValido(Chi(t).prueba.Kappa));
}

TEST(TIrwinFisherTest, TwoByTwoAgreesWithR) {
  TIrwinFisherTest t;
  t.execute(Tabla2x2(10, 20, 30, 40));
  EXPECT_NEAR(t.PhiCoef, ref::Phi2x2, 1e-12);
  EXPECT_NEAR(t.OddsRatio, ref::OddsRatio2x2, 1e-12);
  EXPECT_NEAR(t.LIOR, ref::LIOR2x2, 1e-12);
  EXPECT_NEAR(t.LSOR, ref::LSOR2x2, 1e-12);
  EXPECT_NEAR(t.RRFila, ref::RR2x2, 1e-12);
  EXPECT_NEAR(t.LIRRFILAS, ref::LIRR2x2, 1e-12);
  EXPECT_NEAR(t.LSRRFILAS, ref::LSRR2x2, 1e-12);
  EXPECT_DOUBLE_EQ(t.McNemar, ref::McNemar2x2);
  // 100 records: the exact binomial p.
  EXPECT_NEAR(t.McNemarProbability, ref::PMcNemar2x2, 1e-9);
  EXPECT_DOUBLE_EQ(t.p1, 10.0 / 30);
  EXPECT_DOUBLE_EQ(t.p2, 30.0 / 70);
  EXPECT_DOUBLE_EQ(t.Estadistico, 10.0 / 30 - 30.0 / 70);
  EXPECT_NEAR(t.p, ref::Fisher2x2, 1e-9);
}

TEST(TIrwinFisherTest, McNemarRoads) {
  struct Caso {
    double a, b, c, d;
    double estadistico, p;
  };
  const Caso casos[] = {
      // Up to 200 records the exact binomial p, beyond them the chi-square one.
      // Both tables have b = 12 and c = 25.
      {80, 12, 25, 83, ref::McNemar201, ref::PMcNemar200},
      {80, 12, 25, 84, ref::McNemar201, ref::PMcNemar201},
      // Balanced discordant pairs: the exact two-sided p is 1.
      {5, 1, 1, 5, 0, ref::PMcNemarBigualC1},
      {5, 10, 10, 5, 0, ref::PMcNemarBigualC10},
      // No discordant pairs: no statistic, p = 1.
      {5, 0, 0, 7, MissingValue, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.c) + " " + std::to_string(c.d));
    TIrwinFisherTest t;
    t.execute(Tabla2x2(c.a, c.b, c.c, c.d));
    EXPECT_NEAR(t.McNemar, c.estadistico, 1e-12);
    EXPECT_NEAR(t.McNemarProbability, c.p, 1e-7);
  }
}

TEST(TIrwinFisherTest, MissingValuesWhereAMeasureCannotBeComputed) {
  struct Caso {
    const char* que;
    double a, b, c, d;
    bool phi, odds, limitesOdds, riesgo, limitesRiesgo;
  };
  const Caso casos[] = {
      {"all cells", 10, 20, 30, 40, true, true, true, true, true},
      {"b = 0", 5, 0, 3, 4, true, false, false, false, false},
      {"c = 0", 5, 3, 0, 4, true, false, false, false, false},
      {"d = 0", 5, 3, 2, 0, true, true, false, false, false},
      {"a = 0", 0, 5, 3, 4, true, true, false, true, false},
      {"an empty row", 0, 0, 3, 4, false, false, false, false, false},
      {"an empty column", 0, 5, 0, 4, false, false, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    TIrwinFisherTest t;
    t.execute(Tabla2x2(c.a, c.b, c.c, c.d));
    EXPECT_EQ(EsValido(t.PhiCoef), c.phi);
    EXPECT_EQ(EsValido(t.OddsRatio), c.odds);
    EXPECT_EQ(EsValido(t.LIOR), c.limitesOdds);
    EXPECT_EQ(EsValido(t.LSOR), c.limitesOdds);
    EXPECT_EQ(EsValido(t.RRFila), c.riesgo);
    EXPECT_EQ(EsValido(t.LIRRFILAS), c.limitesRiesgo);
    EXPECT_EQ(EsValido(t.LSRRFILAS), c.limitesRiesgo);
  }
  // With a = 0 the odds ratio and the relative risk are 0 themselves.
  TIrwinFisherTest t;
  t.execute(Tabla2x2(0, 5, 3, 4));
  EXPECT_EQ(t.OddsRatio, 0);
  EXPECT_EQ(t.RRFila, 0);
  // A group without records: no comparison of proportions.
  t.execute(Tabla2x2(0, 0, 3, 4));
  EXPECT_FALSE(EsValido(t.p));
}

class Estratificado : public ::testing::Test {
 protected:
  const TStatMatrix e1 = Tabla2x2(10, 20, 30, 40);
  const TStatMatrix e2 = Tabla2x2(15, 10, 5, 20);
  const TStatMatrix marginal = Tabla2x2(25, 30, 35, 60);
};

TEST_F(Estratificado, TwoByTwoStrataAgreeWithR) {
  const TPruebaChiCuadrado& p = Chi(marginal, {&e1, &e2, &marginal}).prueba;
  EXPECT_NEAR(p.M2CMH, ref::M2CMH2x2x2, 1e-9);
  EXPECT_EQ(p.gl, ref::GlCMH2x2x2);
  EXPECT_NEAR(p.PCMH, ref::PCMH2x2x2, TolP);
  EXPECT_NEAR(p.ORMH, ref::ORMH2x2x2, 1e-12);
  // R takes the normal quantile itself where the limits take 1.96.
  EXPECT_NEAR(p.LIICORMH, ref::LIORMH2x2x2, 1e-4);
  EXPECT_NEAR(p.LSICORMH, ref::LSORMH2x2x2, 1e-4);
  EXPECT_NEAR(p.LIICORMH, 0.728108, 1e-6);
  EXPECT_NEAR(p.LSICORMH, 2.802902, 1e-6);
  // The marginal's own statistics are those of its table.
  EXPECT_EQ(p.FrecuenciasEsperadas.GetRows(), 2);
  EXPECT_NEAR(p.FrecuenciasEsperadas.Getvalue(1, 1), 55.0 * 60 / 150, 1e-12);
}

TEST_F(Estratificado, StrataOfNoneOrOneRecordAddNothing) {
  const double base = Chi(marginal, {&e1, &e2, &marginal}).prueba.M2CMH;
  const TStatMatrix vacio = Tabla2x2(0, 0, 0, 0);
  const TStatMatrix uno = Tabla2x2(0, 1, 0, 0);
  const TPruebaChiCuadrado& p = Chi(marginal, {&e1, &vacio, &e2, &uno, &marginal}).prueba;
  EXPECT_NEAR(p.M2CMH, base, 1e-12);
  EXPECT_NEAR(p.ORMH, ref::ORMH2x2x2, 1e-12);
  EXPECT_NEAR(p.LIICORMH, 0.728108, 1e-6);
}

TEST_F(Estratificado, OneTableGivesNoStratifiedResults) {
  const TPruebaChiCuadrado& p = Chi(marginal, {&marginal}).prueba;
  for (double x : {p.M2CMH, p.PCMH, p.ORMH, p.EELOGORMH, p.LIICORMH, p.LSICORMH})
    EXPECT_FALSE(EsValido(x));
  // The marginal's own statistics are still there.
  EXPECT_TRUE(EsValido(p.EstadisticoChi_p_value));
}

TEST_F(Estratificado, NoOddsRatioWithoutDiscordantProducts) {
  // Every stratum with b c = 0: S = 0.
  const TStatMatrix s1 = Tabla2x2(4, 0, 3, 5);
  const TStatMatrix s2 = Tabla2x2(6, 2, 0, 1);
  const TStatMatrix m = Tabla2x2(10, 2, 3, 6);
  const TPruebaChiCuadrado& p = Chi(m, {&s1, &s2, &m}).prueba;
  EXPECT_TRUE(EsValido(p.M2CMH));
  for (double x : {p.ORMH, p.EELOGORMH, p.LIICORMH, p.LSICORMH}) EXPECT_FALSE(EsValido(x));
}

TEST(TPruebaChiCuadradoEstratificada, GeneralizedStatisticAgreesWithR) {
  const TStatMatrix s1 = Tabla({{5, 4, 2}, {3, 6, 3}, {2, 1, 7}});
  const TStatMatrix s2 = Tabla({{8, 3, 1}, {2, 5, 4}, {4, 2, 9}});
  const TStatMatrix m = Tabla({{13, 7, 3}, {5, 11, 7}, {6, 3, 16}});
  const TPruebaChiCuadrado& p = Chi(m, {&s1, &s2, &m}).prueba;
  EXPECT_NEAR(p.M2CMH, ref::M2CMH3x3x2, 1e-9);
  EXPECT_EQ(p.gl, ref::GlCMH3x3x2);
  EXPECT_NEAR(p.PCMH, ref::PCMH3x3x2, TolP);
  // Only 2 x 2 strata give a common odds ratio.
  EXPECT_FALSE(EsValido(p.ORMH));
}

TEST(TPruebaChiCuadradoEstratificada, TooLargeATableIsSaidOnce) {
  prueba::UiDePrueba ui;
  TStatMatrix grande;
  grande.dim(52, 52);
  for (int j = 1; j <= 52; ++j)
    for (int i = 1; i <= 52; ++i) grande.Setvalue(i, j, (i * 7 + j * 3) % 5 + 1);
  const TPruebaChiCuadrado& p = Chi(grande, {&grande, &grande, &grande}).prueba;
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "La tabla es muy grande para calcular la prueba de Cochran-Mantel-Haenszel");
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Informacion);
  for (double x : {p.M2CMH, p.PCMH, p.ORMH}) EXPECT_FALSE(EsValido(x));
  EXPECT_TRUE(EsValido(p.EstadisticoChi_p_value));
}

}  // namespace contingency_statistics_test
}  // namespace corvana
