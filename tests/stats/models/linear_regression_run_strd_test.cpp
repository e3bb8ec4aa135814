// NIST's linear least-squares reference sets through the regression run, read back from its
// tables: the coefficients and their standard errors against the certified values, and the
// model's F against the F that the certified residual standard deviation gives. The
// polynomial sets enter x once with its order (Filip 10, Wampler 5, Pontius 2), so the run
// forms the powers itself; the exact fits (Wampler1, Wampler2) show no F.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "stats/models/linear_regression_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/strd_linear_data.h"

namespace corvana {
namespace linear_regression_run_strd_test {

using prueba::Filas;
using prueba::LRE;
using prueba::Numero;

// The certified F: the regression sum of squares (the data's total less the certified
// residual sum of squares) per degree of freedom over the certified residual variance.
double FCertificada(const prueba::strd::ConjuntoLineal& c, int p) {
  const int n = static_cast<int>(c.y.size());
  long double media = 0;
  if (c.constante) {
    for (double y : c.y) media += y;
    media /= n;
  }
  long double sct = 0;
  for (double y : c.y) sct += (y - media) * (y - media);
  const long double s2 = static_cast<long double>(c.desvioResidual) * c.desvioResidual;
  const int glE = n - p;
  const int glM = p - (c.constante ? 1 : 0);
  return static_cast<double>((sct - s2 * glE) / glM / s2);
}

class CorridaStRD : public prueba::CorridaDePrueba {
 protected:
  CorridaStRD() { regresion.ConfigurarOperador(op); }
  TRegresionLineal regresion;
};

TEST_F(CorridaStRD, CertifiedCoefficientsErrorsAndF) {
  for (const prueba::strd::ConjuntoLineal& c : prueba::strd::ConjuntosLineales()) {
    if (c.x.size() != 1) continue;  // Longley's six regressors: the model's own test
    const std::string nombre = c.nombre;
    Columna(1, "x", tdReal, prueba::Celdas(c.x[0]));
    Columna(2, "y", tdReal, prueba::Celdas(c.y));
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"x"}}};
    const int orden = std::max(c.grado, 1);
    regresion.ListBoxZAmpliada = {{"x", TIndice{1, 1, tdReal, orden}}};
    regresion.opciones.cbConstante = c.constante;
    ASSERT_TRUE(Correr()) << nombre << ": " << op.ErrorMessage;
    const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
    const Filas* coeficientes = nullptr;
    const Filas* anava = nullptr;
    for (const Filas& t : tablas) {
      if (t.empty() || t[0].empty()) continue;
      if (t[0][0] == "CCoef") coeficientes = &t;
      if (t[0][0] == "CF.V.") anava = &t;  // the marginal table comes last
    }
    ASSERT_NE(coeficientes, nullptr) << nombre;
    ASSERT_NE(anava, nullptr) << nombre;
    const int p = orden + (c.constante ? 1 : 0);
    ASSERT_EQ(static_cast<int>(coeficientes->size()), p + 1) << nombre;
    double lreCoef = 15;
    double lreEE = 15;
    for (int j = 0; j < p; ++j) {
      const std::vector<std::string>& f = (*coeficientes)[static_cast<std::size_t>(j) + 1];
      lreCoef = std::min(lreCoef, LRE(Numero(f[1]), c.beta[static_cast<std::size_t>(j)]));
      lreEE = std::min(lreEE, LRE(Numero(f[2]), c.ee[static_cast<std::size_t>(j)]));
    }
    // Each power keeps its degree of freedom in the sequential table, x^10 of Filip too.
    if (c.grado > 1) {
      const Filas* secuencial = nullptr;
      for (const Filas& t : tablas)
        if (!t.empty() && !t[0].empty() && t[0][0] == "CF.V.") {
          secuencial = &t;
          break;
        }
      ASSERT_EQ(static_cast<int>(secuencial->size()), orden + 4) << nombre;
      for (int k = 1; k <= orden; ++k)
        EXPECT_EQ((*secuencial)[static_cast<std::size_t>(k) + 1].at(2), "I1")
            << nombre << " x^" << k;
    }
    const std::vector<std::string>& modelo = (*anava)[1];
    ASSERT_EQ(modelo[0], "CModelo") << nombre;
    const double f = Numero(modelo[4]);
    const double minimo = nombre == "Filip" || nombre == "Wampler5" ? 7 : 9;
    EXPECT_GE(lreCoef, minimo) << nombre;
    EXPECT_GE(lreEE, minimo) << nombre;
    if (c.desvioResidual == 0) {
      // An exact fit: its error mean square is zero and F does not exist.
      EXPECT_TRUE(std::isnan(f)) << nombre;
      std::cout << nombre << ": coefficients " << lreCoef << ", F missing\n";
      continue;
    }
    const double lreF = LRE(f, FCertificada(c, p));
    EXPECT_GE(lreF, minimo) << nombre;
    std::cout << std::fixed << std::setprecision(1) << nombre << ": coefficients " << lreCoef
              << ", standard errors " << lreEE << ", F " << lreF << '\n';
  }
}

}  // namespace linear_regression_run_strd_test
}  // namespace corvana
