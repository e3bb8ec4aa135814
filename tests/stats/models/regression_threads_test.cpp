// The regression's threads: every task runs once and the exception of the lowest task that
// throws is the one rethrown, whatever the number of threads; and a fit of several stretches
// of rows (weights, a row left out, a missing regressor) gives bit for bit the same
// coefficients, inverse, residuals and leverages with one thread as with three, close to the
// coefficients the data were made from.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/linear_model.h"
#include "stats/models/regression_threads.h"
#include "tests/stats/models/linear_model_test_support.h"

namespace corvana {
namespace regression_threads_test {

// Puts the default thread count back however a test ends.
struct ConHilos {
  explicit ConHilos(int n) { hilos::FijarHilos(n); }
  ~ConHilos() { hilos::FijarHilos(0); }
  ConHilos(const ConHilos&) = delete;
  ConHilos& operator=(const ConHilos&) = delete;
};

TEST(HilosDeRegresion, EveryTaskOnceAndTheLowestExceptionRethrown) {
  for (const int n : {1, 2, 3, 8}) {
    const ConHilos hilos(n);
    std::vector<std::atomic<int>> veces(100);
    hilos::EnParalelo(veces.size(), [&](std::size_t t) { ++veces[t]; });
    for (const std::atomic<int>& v : veces) EXPECT_EQ(v.load(), 1) << n << " threads";
    std::string mensaje;
    try {
      hilos::EnParalelo(50, [](std::size_t t) {
        if (t == 17 || t == 33 || t == 49) throw std::runtime_error(std::to_string(t));
      });
    } catch (const std::runtime_error& e) {
      mensaje = e.what();
    }
    EXPECT_EQ(mensaje, "17") << n << " threads";
  }
  EXPECT_EQ(hilos::Tramos(0), 0u);
  EXPECT_EQ(hilos::Tramos(hilos::kFilasPorTramo), 1u);
  EXPECT_EQ(hilos::Tramos(hilos::kFilasPorTramo + 1), 2u);
}

struct Ajuste {
  std::vector<double> valores;  // coefficients, inverse, residuals, leverages, VIFs, SCE
  std::vector<double> betas;
};

// y = 3 + 2 x1 - 0.5 x2 + 0.25 x3 plus a bounded wobble, over 2.5 stretches of rows.
Ajuste Ajustar(int hilos) {
  const ConHilos con(hilos);
  const std::size_t n = 5 * hilos::kFilasPorTramo / 2;
  std::vector<std::vector<double>> x(3, std::vector<double>(n));
  std::vector<double> y(n);
  std::vector<double> w(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double x1 = static_cast<double>((i * 7919) % 10007) / 1000;
    const double x2 = static_cast<double>((i * 104729) % 1009) / 100 + 1000;
    const double x3 = static_cast<double>((i * 31) % 97);
    x[0][i] = x1;
    x[1][i] = x2;
    x[2][i] = x3;
    y[i] = 3 + 2 * x1 - 0.5 * x2 + 0.25 * x3 + static_cast<double>((i * 13) % 17) / 100 - 0.08;
    w[i] = 1 + static_cast<double>(i % 3);
  }
  w[10] = 0;
  x[1][70000] = MissingValue;
  TOperGen op;
  TLinearRegressionModel m(&op);
  prueba::Llenar(m, x, y, true, w);
  m.FMinimosCuadradosPonderados = true;
  Ajuste a;
  if (!m.EstimarMC()) return a;
  const int p = m.GetP();
  for (int j = 1; j <= p; ++j) {
    a.betas.push_back(m.FBetas.Getvalue(j));
    a.valores.push_back(m.FBetas.Getvalue(j));
    a.valores.push_back(m.GetVIF(j));
    for (int k = 1; k <= p; ++k) {
      a.valores.push_back(m.FInvXprimaX.Getvalue(j, k));
      a.valores.push_back(m.FinvXprimaXns.Getvalue(j, k));
    }
  }
  for (int i = 1; i <= static_cast<int>(n); ++i) {
    a.valores.push_back(m.GetResidual(i));
    a.valores.push_back(m.GetLeverage(i));
  }
  a.valores.push_back(m.GetSCE());
  a.valores.push_back(m.JackknifeCME());
  return a;
}

TEST(HilosDeRegresion, AFitOfSeveralStretchesIsTheSameWithOneThreadOrThree) {
  const Ajuste uno = Ajustar(1);
  const Ajuste tres = Ajustar(3);
  ASSERT_EQ(uno.betas.size(), 4u);
  ASSERT_EQ(uno.valores.size(), tres.valores.size());
  std::size_t distintos = 0;
  for (std::size_t k = 0; k < uno.valores.size(); ++k)
    if (!(uno.valores[k] == tres.valores[k] ||
          (std::isnan(uno.valores[k]) && std::isnan(tres.valores[k]))))
      ++distintos;
  EXPECT_EQ(distintos, 0u);
  // The constant lies a thousand units of x2 away from the data.
  const std::vector<double> hechos = {3, 2, -0.5, 0.25};
  const std::vector<double> tolerancias = {0.5, 0.01, 0.01, 0.01};
  for (std::size_t j = 0; j < hechos.size(); ++j)
    EXPECT_NEAR(uno.betas[j], hechos[j], tolerancias[j]) << "coefficient " << j;
}

}  // namespace regression_threads_test
}  // namespace corvana
