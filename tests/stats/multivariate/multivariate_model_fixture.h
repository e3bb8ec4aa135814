// A multivariate linear model filled from an operator's roles the way the multivariate
// analysis of variance fills it (LlenarModeloManova), with A the identity.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "stats/multivariate/manova_design.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::prueba {

inline void LlenarModeloMultivariado(TMultivariateLinearModel& m, TOperGen& op,
                                     const std::vector<std::string>& lineas) {
  LlenarModeloManova(m, op, lineas);
  m.A.SetToIdentity(op.ListaY.Count());
}

// An operator run whose algorithm fills and fits a multivariate model from the test's roles.
class CorridaMultivariada : public CorridaDePrueba {
 protected:
  CorridaMultivariada() : CorridaDePrueba(240) {}

  // Fills the model from `lineas`, fits it and hands it to `ver` inside the run.
  void Ajustar(const std::vector<std::string>& lineas,
               const std::function<void(TMultivariateLinearModel&)>& ver) {
    algoritmo = [&](TOperGen& o) {
      TMultivariateLinearModel m(&o);
      LlenarModeloMultivariado(m, o, lineas);
      ASSERT_TRUE(m.EstimarMC());
      ver(m);
    };
    ASSERT_TRUE(Correr());
  }
};

}  // namespace corvana::prueba
