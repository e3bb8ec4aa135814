// Regression mode on NIST's linear least-squares reference data sets: coefficients, their
// standard errors, the residual standard deviation and R² against the certified values,
// including the ill-conditioned polynomials (Filip, Wampler) and Longley.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>

#include "analysis/analysis_operator.h"
#include "stats/models/linear_model.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/strd_linear_data.h"

namespace corvana {
namespace linear_regression_strd_test {

using prueba::LRE;

struct Precision {
  double coeficientes = 15, errores = 15, desvio = 15, r2 = 15;
};

Precision Ajustar(const prueba::strd::ConjuntoLineal& c) {
  std::vector<std::vector<double>> x = c.x;
  if (c.grado > 0) {
    // The powers of x, each formed in extended precision and rounded once.
    x.clear();
    for (int k = 1; k <= c.grado; ++k) {
      std::vector<double> potencia;
      for (double v : c.x[0]) {
        long double p = 1;
        for (int e = 0; e < k; ++e) p *= v;
        potencia.push_back(static_cast<double>(p));
      }
      x.push_back(potencia);
    }
  }
  TOperGen op;
  TLinearRegressionModel m(&op);
  prueba::Llenar(m, x, c.y, c.constante);
  Precision p;
  if (!m.EstimarMC()) return {0, 0, 0, 0};
  for (int j = 1; j <= m.GetP(); ++j) {
    p.coeficientes = std::min(p.coeficientes, LRE(m.FBetas.Getvalue(j), c.beta[static_cast<std::size_t>(j - 1)]));
    p.errores = std::min(p.errores, LRE(m.GetEEBetas(j), c.ee[static_cast<std::size_t>(j - 1)]));
  }
  p.desvio = LRE(std::sqrt(m.GetCME()), c.desvioResidual);
  p.r2 = LRE(m.GetSCM() / m.GetSCT(), c.r2);
  return p;
}

// Every certified figure to 9 digits or more, 7 on Filip and Wampler5; the digits reached are
// printed for the record.
TEST(RegresionStRD, CertifiedValues) {
  for (const prueba::strd::ConjuntoLineal& c : prueba::strd::ConjuntosLineales()) {
    const Precision p = Ajustar(c);
    std::cout << std::fixed << std::setprecision(1) << c.nombre << ": coefficients "
              << p.coeficientes << ", standard errors " << p.errores << ", residual sd "
              << p.desvio << ", R2 " << p.r2 << '\n';
    const std::string nombre = c.nombre;
    const double minimo = nombre == "Filip" || nombre == "Wampler5" ? 7 : 9;
    EXPECT_GE(p.coeficientes, minimo) << c.nombre;
    EXPECT_GE(p.errores, minimo) << c.nombre;
    EXPECT_GE(p.desvio, minimo) << c.nombre;
    EXPECT_GE(p.r2, minimo) << c.nombre;
  }
}

}  // namespace linear_regression_strd_test
}  // namespace corvana
