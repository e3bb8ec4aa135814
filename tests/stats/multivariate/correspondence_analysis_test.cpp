// The correspondence analysis engine against base R (correspondence_analysis_reference.R):
// the simple analysis of HairEyeColor summed over Sex and the multiple analysis of its Burt
// table, with the edge cases of the engine: a 2 x 2 table, a table without association and a
// table with an empty row.
#include "stats/multivariate/correspondence_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "tests/stats/multivariate/correspondence_analysis_reference.h"

namespace corvana {
namespace correspondence_analysis_test {

namespace ref = prueba::referencia_correspondencias;

// An r x c matrix from its values by rows.
TStatMatrix MatrizPorFilas(const std::vector<double>& v, int r, int c) {
  TStatMatrix m;
  m.dim(r, c);
  for (int i = 1; i <= r; ++i)
    for (int j = 1; j <= c; ++j) m.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * c + j - 1)]);
  return m;
}

// Column k of m against column k of R's matrix (by rows, `ejes` columns), up to its sign.
void ColumnasComoR(const Tmatriz& m, const std::vector<double>& r, int ejes) {
  const int filas = m.GetRows();
  ASSERT_EQ(static_cast<std::size_t>(filas * ejes), r.size());
  for (int k = 1; k <= ejes; ++k) {
    double signo = 0;
    for (int i = 1; i <= filas && signo == 0; ++i) {
      const double x = r[static_cast<std::size_t>((i - 1) * ejes + k - 1)];
      if (std::abs(x) > 1e-6) signo = (m.Getvalue(i, k) * x > 0) ? 1 : -1;
    }
    for (int i = 1; i <= filas; ++i)
      EXPECT_NEAR(signo * m.Getvalue(i, k), r[static_cast<std::size_t>((i - 1) * ejes + k - 1)],
                  1e-10)
          << "axis " << k << " row " << i;
  }
}

// Sum over the rows of m of w_i m_ik, for every axis k up to `ejes`.
void CentradasConPesos(const Tmatriz& m, const TvectorReal& w, int ejes) {
  for (int k = 1; k <= ejes; ++k) {
    double s = 0;
    for (int i = 1; i <= m.GetRows(); ++i) s += w.Getvalue(i) * m.Getvalue(i, k);
    EXPECT_NEAR(s, 0, 1e-12) << k;
  }
}

TEST(CorrespondenceAnalysis, SimpleAnalysisAsR) {
  const TStatMatrix x = MatrizPorFilas(ref::Tabla, 4, 4);
  TCorrespondenceAnalisys ac;
  ac.X = &x;
  ASSERT_TRUE(ac.execute());
  ASSERT_EQ(ac.Ejes(), 4);
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(ac.ValorSingular(i), ref::ValoresSingulares[static_cast<std::size_t>(i - 1)],
                1e-12 * ref::ValoresSingulares[0]);
  EXPECT_NEAR(ac.ValorSingular(4), 0, 1e-12);
  EXPECT_NEAR(ac.chicuadrado, ref::ChiCuadrado, 1e-10 * ref::ChiCuadrado);
  EXPECT_NEAR(ac.getinerciatotal() * ref::N, ref::ChiCuadrado, 1e-10 * ref::ChiCuadrado);
  double contribuciones = 0;
  for (int i = 1; i <= 4; ++i) {
    const double d = ref::ValoresSingulares[static_cast<std::size_t>(i - 1)];
    EXPECT_NEAR(ac.getinercia(i), d * d, 1e-12);
    contribuciones += ac.getContribucionalchicuadrado(i);
  }
  EXPECT_NEAR(contribuciones, ref::ChiCuadrado, 1e-10 * ref::ChiCuadrado);
  EXPECT_EQ(ac.getinercia(5), MissingValue);
  ColumnasComoR(ac.F, ref::CoordenadasFila, 3);
  ColumnasComoR(ac.C, ref::CoordenadasColumna, 3);
  CentradasConPesos(ac.F, ac.tr, 4);
  CentradasConPesos(ac.C, ac.tc, 4);
  // The cells of chi add up to the statistic, each (x - e)^2 / e.
  const double e11 = ref::N * ac.tr.Getvalue(1) * ac.tc.Getvalue(1);
  EXPECT_NEAR(ac.chi.Getvalue(1, 1), (68 - e11) * (68 - e11) / e11, 1e-9);
}

// The Burt table of Hair, Eye and Sex: its singular values are MASS::mca's squared, the
// inertias are those values themselves, and the row coordinates are the simple ones scaled
// by 1 / sqrt(d), but for the axes with d = 0.
TEST(CorrespondenceAnalysis, MultipleAnalysisAsMca) {
  const TStatMatrix burt = MatrizPorFilas(ref::Burt, 10, 10);
  TCorrespondenceAnalisys multiple;
  multiple.X = &burt;
  multiple.simple = false;
  multiple.execute();
  TCorrespondenceAnalisys simple;
  simple.X = &burt;
  simple.execute();
  ASSERT_EQ(multiple.Ejes(), 10);
  double total = 0;
  for (int i = 1; i <= 10; ++i) {
    const double d = i <= 7 ? ref::ValoresSingularesBurt[static_cast<std::size_t>(i - 1)] : 0;
    EXPECT_NEAR(multiple.ValorSingular(i), d, 1e-12) << i;
    EXPECT_DOUBLE_EQ(multiple.getinercia(i), multiple.ValorSingular(i));
    total += multiple.ValorSingular(i);
    const double factor = multiple.ValorSingular(i) > 0 ? std::sqrt(multiple.ValorSingular(i)) : 1;
    for (int r = 1; r <= 10; ++r) {
      EXPECT_NEAR(multiple.F.Getvalue(r, i) * factor, simple.F.Getvalue(r, i), 1e-12);
      EXPECT_DOUBLE_EQ(multiple.C.Getvalue(r, i), simple.C.Getvalue(r, i));
    }
  }
  EXPECT_DOUBLE_EQ(multiple.getinerciatotal(), total);
  CentradasConPesos(multiple.F, multiple.tr, 10);
}

TEST(CorrespondenceAnalysis, EdgeTables) {
  // 2 x 2: one axis; the second singular value and its inertia are 0.
  const TStatMatrix dos = MatrizPorFilas({10, 20, 30, 5}, 2, 2);
  TCorrespondenceAnalisys a;
  a.X = &dos;
  a.execute();
  EXPECT_GT(a.ValorSingular(1), 0.1);
  EXPECT_NEAR(a.ValorSingular(2), 0, 1e-12);
  EXPECT_NEAR(a.getinercia(2), 0, 1e-24);

  // Proportional rows: no association; inertias reported, contributions missing.
  const TStatMatrix independiente = MatrizPorFilas({1, 2, 3, 2, 4, 6}, 2, 3);
  TCorrespondenceAnalisys b;
  b.X = &independiente;
  b.execute();
  EXPECT_EQ(b.getinerciatotal(), 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(b.getinercia(i), 0);
    EXPECT_EQ(b.getContribucionalchicuadrado(i), MissingValue);
  }

  // A row or a column without frequencies stops the engine before it divides.
  for (const std::vector<double>& celdas :
       {std::vector<double>{1, 2, 0, 0}, {0, 2, 0, 4}, {0, 0, 0, 0}}) {
    const TStatMatrix vacia = MatrizPorFilas(celdas, 2, 2);
    TCorrespondenceAnalisys c;
    c.X = &vacia;
    EXPECT_THROW(c.execute(), ErrorCorvana);
  }
}

}  // namespace correspondence_analysis_test
}  // namespace corvana
