#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/numeric/objective_function.h"
#include "core/numeric/simplex.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace simplex_test {

using prueba::EsperarFilasCerca;
using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::Vector;

// (x1 - a)^2 + (x2 - b)^2 with (a, b) in Parametros.
class Paraboloide : public TfuncionRealArgumentoVectorial {
 public:
  Paraboloide() { Parametros = Vector({1, 2}); }
  long double Evaluar(const TvectorReal& x) override {
    const long double d1 = x.Getvalue(1) - Parametros.Getvalue(1);
    const long double d2 = x.Getvalue(2) - Parametros.Getvalue(2);
    ++evaluaciones;
    return d1 * d1 + d2 * d2;
  }
  int evaluaciones = 0;
};

class Constante : public TfuncionRealArgumentoVectorial {
 public:
  explicit Constante(long double c) : c_(c) {}
  long double Evaluar(const TvectorReal&) override { return c_; }

 private:
  long double c_;
};

// y(i) = f(vertex i), as the caller fills it.
TvectorReal Valores(TfuncionRealArgumentoVectorial& f, Tmatriz& p) {
  TvectorReal y;
  for (int i = 1; i <= p.GetRows(); ++i) y.Setvalue(i, static_cast<double>(f.Evaluar(p.GetRow(i))));
  return y;
}

TEST(Amoeba, FindsTheMinimumFromAnAsymmetricStart) {
  Paraboloide f;
  Tmatriz p = Matriz({{0, 0}, {1, 0}, {0, 2}});
  TvectorReal y = Valores(f, p);
  int iter = -1;
  amoeba(p, y, 2, 1e-9, iter, f);
  EXPECT_GT(iter, 0);
  EXPECT_LT(iter, 100);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(p.Getvalue(i, 1), 1, 1e-3);
    EXPECT_NEAR(p.Getvalue(i, 2), 2, 1e-3);
    EXPECT_EQ(y.Getvalue(i), static_cast<double>(f.Evaluar(p.GetRow(i)))) << "y is kept current";
  }
}

TEST(Amoeba, StopsOnEqualValuesFromTheRightTriangle) {
  // From (0,0), (1,0), (0,1) the third iteration leaves three vertices of value 0.5 around
  // (1, 2): equal values count as converged, though the minimum is 0.7 away.
  Paraboloide f;
  Tmatriz p = Matriz({{0, 0}, {1, 0}, {0, 1}});
  TvectorReal y = Valores(f, p);
  int iter = -1;
  amoeba(p, y, 2, 1e-9, iter, f);
  EXPECT_EQ(iter, 3);
  EXPECT_EQ(prueba::ValoresDe(y), (std::vector<double>{0.5, 0.5, 0.5}));
  FilasDeMatriz vertices = FilasDe(p);
  std::sort(vertices.begin(), vertices.end());
  EsperarFilasCerca(vertices, {{0.5, 1.5}, {0.5, 2.5}, {1.5, 1.5}}, 0);
}

TEST(Amoeba, ConvergedAtOnce) {
  for (const long double valor : {7.0L, 1e-13L, -1e-13L}) {
    SCOPED_TRACE(static_cast<double>(valor));
    Constante f(valor);
    Tmatriz p = Matriz({{0, 0}, {1, 0}, {0, 1}});
    TvectorReal y = Valores(f, p);
    int iter = -1;
    amoeba(p, y, 2, 1e-9, iter, f);
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(FilasDe(p), (FilasDeMatriz{{0, 0}, {1, 0}, {0, 1}}));
  }
  // Values near 0 that differ still count as converged when their magnitudes are tiny.
  Paraboloide f;
  f.Parametros = Vector({0, 0});
  Tmatriz p = Matriz({{1e-7, 0}, {0, 2e-7}, {0, 0}});
  TvectorReal y = Valores(f, p);
  int iter = -1;
  amoeba(p, y, 2, 1e-9, iter, f);
  EXPECT_EQ(iter, 0);
}

TEST(Amoeba, StopsAfterOneHundredIterations) {
  // A tolerance of 0 cannot be met while the values differ.
  Paraboloide f;
  f.Parametros = Vector({1e6, -3e6});
  Tmatriz p = Matriz({{0, 0}, {1, 0}, {0, 1}});
  TvectorReal y = Valores(f, p);
  int iter = -1;
  amoeba(p, y, 2, 0, iter, f);
  EXPECT_EQ(iter, 100);
}

TEST(TfuncionRealArgumentoVectorial, TheBaseEvaluatesToZero) {
  TfuncionRealArgumentoVectorial f;
  EXPECT_EQ(f.Evaluar(Vector({3, -1, 8})), 0);
  EXPECT_EQ(f.Evaluar(TvectorReal()), 0);
  EXPECT_EQ(f.Parametros.Count(), 0);
  EXPECT_EQ(f.M.GetRows(), 0);
}

}  // namespace simplex_test
}  // namespace corvana
