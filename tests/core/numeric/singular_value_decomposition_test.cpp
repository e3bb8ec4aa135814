#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/stat_matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace singular_value_decomposition_test {

using prueba::EsperarFilasCerca;
using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::ValoresDe;

struct CasoDiagonal {
  const char* nombre;
  TStatMatrix a;
  std::vector<double> w;
  FilasDeMatriz u;
  FilasDeMatriz v;
  int rango;
  double determinante;
};

TEST(TStatMatrixSVD, NormalisedDecompositions) {
  const CasoDiagonal casos[] = {
      {"diag(1,3,2)",
       Matriz<TStatMatrix>({{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}),
       {3, 2, 1},
       {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       3,
       6},
      // The product of the singular values is |det|: diag(-2, 1) gives 2, not -2.
      {"diag(-2,1)",
       Matriz<TStatMatrix>({{-2, 0}, {0, 1}}),
       {2, 1},
       {{-1, 0}, {0, 1}},
       {{1, 0}, {0, 1}},
       2,
       2},
      {"second column twice the first",
       Matriz<TStatMatrix>({{1, 2}, {2, 4}, {3, 6}}),
       {std::sqrt(70.0), 0},
       {},
       {},
       1,
       0},
  };
  for (auto caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::vector<double> w = ValoresDe(caso.a.GetAutovalores());
    ASSERT_EQ(w.size(), caso.w.size());
    for (std::size_t j = 0; j < w.size(); ++j) EXPECT_NEAR(w[j], caso.w[j], 1e-14);
    if (!caso.u.empty()) {
      EXPECT_EQ(FilasDe(caso.a.GetAutovecX()), caso.u);
      EXPECT_EQ(FilasDe(caso.a.GetAutovecXprima()), caso.v);
    }
    EXPECT_EQ(caso.a.GetRango(), caso.rango);
    EXPECT_NEAR(caso.a.GetDeterminante(), caso.determinante, 1e-13);
  }
}

// U diag(w) V' read back.
FilasDeMatriz Reconstruir(TStatMatrix& a) {
  const Tmatriz& u = a.GetAutovecX();
  const Tmatriz& v = a.GetAutovecXprima();
  const TvectorReal& w = a.GetAutovalores();
  FilasDeMatriz r(static_cast<std::size_t>(u.GetRows()),
          std::vector<double>(static_cast<std::size_t>(v.GetRows()), 0.0));
  for (int i = 1; i <= u.GetRows(); ++i) {
    for (int j = 1; j <= v.GetRows(); ++j) {
      for (int l = 1; l <= w.Count(); ++l)
        r[i - 1][j - 1] += u.Getvalue(i, l) * w.Getvalue(l) * v.Getvalue(j, l);
    }
  }
  return r;
}

TEST(TStatMatrixSVD, AgreesWithR) {
  // S <- matrix(c(2,-1,0.5,3, 1,4,-2,0, 0,1.5,1,-1),4); s <- svd(S), with the columns of
  // s$v (and s$u) negated where the entry of largest magnitude is negative.
  const FilasDeMatriz filas = {{2, 1, 0}, {-1, 4, 1.5}, {0.5, -2, 1}, {3, 0, -1}};
  auto s = Matriz<TStatMatrix>({{2, 1, 0}, {-1, 4, 1.5}, {0.5, -2, 1}, {3, 0, -1}});
  const std::vector<double> w = ValoresDe(s.GetAutovalores());
  const std::vector<double> deR = {4.8536132738824307, 3.6800579210540616, 1.5490680699309225};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(w[j], deR[j], 1e-14);
  EsperarFilasCerca(FilasDe(s.GetAutovecX()),
                    {{0.017545868721495661, 0.59734727669780940, 0.258498257761326289},
                     {0.887853122967379726, 0.17678158819987599, 0.327092825303192669},
                     {-0.348621573308496024, -0.17528843279181633, 0.906248213838139693},
                     {-0.299786545981949482, 0.76236373629956189, -0.070022205654458491}},
                    1e-14);
  EsperarFilasCerca(FilasDe(s.GetAutovecXprima()),
                    {{-0.39690673760324624, 0.87426883671901257, 0.27949784039797637},
                     {0.87897433653494383, 0.44973490379382286, -0.15856428356510865},
                     {0.26432774609961651, -0.18273619633653770, 0.94696268415938722}},
                    1e-14);
  EsperarFilasCerca(Reconstruir(s), filas, 1e-14);
}

TEST(TStatMatrixSVD, FewerRowsThanColumnsIsCompletedWithZeroRows) {
  // t2 <- svd(matrix(c(1,4, 2,5, 3,6.5),2)), signs normalised as above; the third singular
  // value of the completed matrix is 0.
  auto t = Matriz<TStatMatrix>({{1, 2, 3}, {4, 5, 6.5}});
  const std::vector<double> w = ValoresDe(t.GetAutovalores());
  ASSERT_EQ(w.size(), 3u);
  EXPECT_NEAR(w[0], 9.8388626034210009, 1e-14);
  EXPECT_NEAR(w[1], 0.6684180361148957, 1e-14);
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(t.GetRango(), 2);
  const Tmatriz& u = t.GetAutovecX();
  ASSERT_EQ(u.GetRows(), 2);
  ASSERT_EQ(u.GetColumns(), 3);
  EXPECT_NEAR(u.Getvalue(1, 1), 0.37504280674022994, 1e-14);
  EXPECT_NEAR(u.Getvalue(2, 1), 0.92700749355785173, 1e-14);
  EXPECT_NEAR(u.Getvalue(1, 2), -0.92700749355785173, 1e-14);
  EXPECT_NEAR(u.Getvalue(2, 2), 0.37504280674022994, 1e-14);
  EXPECT_NEAR(t.GetAutovecXprima().Getvalue(3, 2), -0.513517317481628766, 1e-14);
  EsperarFilasCerca(Reconstruir(t), {{1, 2, 3}, {4, 5, 6.5}}, 1e-14);
}

TEST(TStatMatrixSVD, SignsFollowTheEntryOfLargestMagnitude) {
  // A = U diag(5, 1) V' with V columns (-0.6, 0.8) and (0.8, 0.6), U = I: the first column
  // keeps its signs (0.8 is the larger), and so does the second.
  auto a = Matriz<TStatMatrix>({{-3, 4}, {0.8, 0.6}});
  EsperarFilasCerca(FilasDe(a.GetAutovecXprima()), {{-0.6, 0.8}, {0.8, 0.6}}, 1e-15);
  EsperarFilasCerca(FilasDe(a.GetAutovecX()), {{1, 0}, {0, 1}}, 1e-15);
  // V column (-0.8, 0.6) is negated together with its U column.
  auto b = Matriz<TStatMatrix>({{-4, 3}, {0.6, 0.8}});
  EsperarFilasCerca(FilasDe(b.GetAutovecXprima()), {{0.8, 0.6}, {-0.6, 0.8}}, 1e-15);
  EsperarFilasCerca(FilasDe(b.GetAutovecX()), {{-1, 0}, {0, 1}}, 1e-15);
}

TEST(TStatMatrixSVD, AWriteForcesRecomputation) {
  auto a = Matriz<TStatMatrix>({{1, 0}, {0, 3}});
  EXPECT_EQ(ValoresDe(a.GetAutovalores()), (std::vector<double>{3, 1}));
  EXPECT_TRUE(a.GetSVDCalculada());
  a.Setvalue(1, 1, 5);
  EXPECT_FALSE(a.GetSVDCalculada());
  EXPECT_EQ(ValoresDe(a.GetAutovalores()), (std::vector<double>{5, 3}));
  EXPECT_EQ(a.GetDeterminante(), 15);
  a.dim(1, 1);
  a.Setvalue(1, 1, -4);
  EXPECT_EQ(a.GetDeterminante(), 4);
  EXPECT_EQ(a.GetRango(), 1);
}

TEST(TStatMatrixSVD, RaizIsASquareRoot) {
  // A symmetric positive definite matrix: a a' = A.
  auto a = Matriz<TStatMatrix>({{4, 1, 2}, {1, 3, 0.5}, {2, 0.5, 5}});
  Tmatriz r;
  a.Raiz(r);
  Tmatriz rrt;
  r.PosMultiplicarPorTranspuesta(r, rrt);
  EsperarFilasCerca(FilasDe(rrt), FilasDe(a), 1e-14);
}

TEST(TStatMatrixSVD, NonConvergenceIsReportedAndFlaggedAsComputed) {
  prueba::UiDePrueba ui;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto a = Matriz<TStatMatrix>({{1, 2}, {nan, 4}});
  a.svd();
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "La rutina de descomposicion en valor singular no converge");
  EXPECT_TRUE(a.GetSVDCalculada());
}

TEST(TStatMatrixSVD, AnEmptyMatrixHasNoDecomposition) {
  TStatMatrix a;
  EXPECT_EQ(a.GetRango(), 0);
  EXPECT_EQ(a.GetDeterminante(), 0);
  EXPECT_FALSE(a.GetSVDCalculada());
  EXPECT_FALSE(a.GInvertir());
}

}  // namespace singular_value_decomposition_test
}  // namespace corvana
