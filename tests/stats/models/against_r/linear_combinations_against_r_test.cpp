// The p-values of linear combinations adjusted for multiplicity through the real connector
// and multtest, against p.adjust and Sidak's 1 - (1 - p)^m (values in
// ../linear_combinations_reference.h, made by the R script beside it).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/missing_value.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "stats/models/linear_combination_tests.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/models/linear_combinations_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace linear_combinations_against_r_test {

namespace lc = prueba::referencia_combinaciones;

class AjusteEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    ASSERT_TRUE(InstalarPaqueteEligiendoRepositorio("Biobase"));
    ASSERT_TRUE(InstalarPaqueteEligiendoRepositorio("multtest"));
  }
  void TearDown() override {
    RCon.reset();
    SesionDeR::TearDown();
  }
  prueba::UiDePrueba ui;
};

TEST_F(AjusteEnR, MultTestAdjustsAsPAdjustAndLeavesNothingBehind) {
  const struct {
    TAjustePvalores ajuste;
    const std::vector<double>& esperado;
  } casos[] = {{TAjustePvalores::Bonferroni, lc::PoissonBonferroni},
               {TAjustePvalores::Sidak, lc::PoissonSidak},
               {TAjustePvalores::BH, lc::PoissonBH},
               {TAjustePvalores::BY, lc::PoissonBY}};
  for (const auto& c : casos) {
    SCOPED_TRACE(TextoDelAjuste(c.ajuste));
    const std::vector<double> p = AjustarPvalores(lc::PoissonP, c.ajuste);
    ASSERT_EQ(p.size(), c.esperado.size());
    for (std::size_t u = 0; u < p.size(); ++u) EXPECT_NEAR(p[u], c.esperado[u], 1e-14);
  }
  EXPECT_EQ(RCon->stringEvaluate("paste(intersect(c('mis.pvalues','pFWER','pAjustados'), ls()))"),
            "");

  // A missing p-value travels as NA, stays missing and does not count among the tests.
  std::vector<double> conFaltante = lc::PoissonP;
  conFaltante.insert(conFaltante.begin() + 1, MissingValue);
  const std::vector<double> p = AjustarPvalores(conFaltante, TAjustePvalores::Bonferroni);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_FALSE(EsValido(p[1]));
  EXPECT_NEAR(p[0], lc::PoissonBonferroni[0], 1e-14);
  EXPECT_NEAR(p[4], lc::PoissonBonferroni[3], 1e-14);
}

}  // namespace linear_combinations_against_r_test
}  // namespace corvana
