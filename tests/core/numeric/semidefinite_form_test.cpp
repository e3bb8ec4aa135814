// The quadratic form of the generalized inverse from the Cholesky factor agrees with the
// Moore-Penrose inverse of TStatMatrix on positive definite and on singular matrices, and has
// no value for the zero matrix.
#include "core/numeric/semidefinite_form.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {
namespace semidefinite_form_test {

// A = B B' for the n x k matrix B of fixed pseudo-random entries (rank k when k <= n), and
// x = B z, which lies in A's column space.
struct Caso {
  Caso(std::size_t n, std::size_t k) : n(n), a(n * n, 0.0), x(n, 0.0) {
    std::vector<double> B(n * k);
    unsigned s = 12345;
    for (double& e : B) {
      s = s * 1103515245u + 12345u;
      e = static_cast<double>((s >> 16) % 1000) / 100 - 5;
    }
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t t = 0; t < k; ++t) a[j * n + i] += B[t * n + i] * B[t * n + j];
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t t = 0; t < k; ++t) x[i] += B[t * n + i] * (static_cast<double>(t) - 1.5);
  }
  double MoorePenrose() const {
    TStatMatrix m;
    m.dim(static_cast<int>(n), static_cast<int>(n));
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t i = 0; i < n; ++i)
        m.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1, a[j * n + i]);
    EXPECT_TRUE(m.GInvertir());
    TvectorReal v;
    v.dim(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) v.Setvalue(static_cast<int>(i) + 1, x[i]);
    return m.formacuadratica(v);
  }
  std::size_t n;
  std::vector<double> a, x;
};

TEST(FormaCuadraticaInversaGeneralizada, AgreesWithTheMoorePenroseInverse) {
  for (const auto& [n, k] : {std::pair<std::size_t, std::size_t>{6, 6}, {6, 8}, {7, 3}, {9, 1}}) {
    SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(k));
    Caso c(n, k);
    const double esperado = c.MoorePenrose();
    const double valor = FormaCuadraticaInversaGeneralizada(c.a, c.n, c.x);
    EXPECT_NEAR(valor, esperado, 1e-8 * esperado);
  }
}

TEST(FormaCuadraticaInversaGeneralizada, TheZeroMatrixHasNoForm) {
  std::vector<double> a(9, 0.0);
  const std::vector<double> x{0, 0, 0};
  EXPECT_FALSE(EsValido(FormaCuadraticaInversaGeneralizada(a, 3, x)));
}

}  // namespace semidefinite_form_test
}  // namespace corvana
