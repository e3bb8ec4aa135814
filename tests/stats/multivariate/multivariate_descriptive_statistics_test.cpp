// Grouped cross products, covariances and correlations against R, and the dropping of
// unusable rows with the renumbering of groups and case indexes.
#include "stats/multivariate/multivariate_descriptive_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/stats/multivariate/distance_matrix_reference.h"

namespace corvana {
namespace multivariate_descriptive_statistics_test {

namespace ref = prueba::referencia_distancias;

// Builds the engine's inputs from a flat data vector and one group number per row. The fixture
// owns them all, and it must outlive the run, because the tests read the treatments, cases and
// group indexes back from it after execute() has changed them.
struct Grupos {
  ListaDeRol y;
  TListaTratamientos tratamientos;
  TVectorEntero registros, caso, trat;
  TStatMatrix datos;

  // filas x p data (row-major, NaN missing); grupo[r] is the 1-based group of row r.
  Grupos(const std::vector<double>& v, int filas, int p, const std::vector<int>& grupo) {
    for (int c = 1; c <= p; ++c) y.Add("V" + std::to_string(c));
    datos.dim(filas, p);
    for (int i = 1; i <= filas; ++i)
      for (int j = 1; j <= p; ++j) {
        // Rows and columns count from 1 while the vector counts from 0: with p = 3, row 2 column 1
        // reads v[3].
        const double x = v[static_cast<std::size_t>((i - 1) * p + j - 1)];
        datos.Setvalue(i, j, std::isnan(x) ? MissingValue : x);
      }
    tratamientos.SetSorted(false);
    int grupos = 0;
    // The highest number sets how many groups there are, so a number skipped in between would
    // still get a treatment, with an empty row list.
    for (int g : grupo) grupos = std::max(grupos, g);
    for (int g = 1; g <= grupos; ++g) {
      auto filasDe = std::make_unique<TVectorEntero>();
      // Writing one past the current count appends, so each treatment lists its 1-based rows in
      // ascending order.
      for (int r = 1; r <= filas; ++r)
        if (grupo[static_cast<std::size_t>(r - 1)] == g) filasDe->Setvalue(filasDe->Count() + 1, r);
      tratamientos.Add("G" + std::to_string(g), std::move(filasDe));
    }
    registros.dim(filas);
    // Case numbers start at 101, so a test can tell a case number from a row position.
    registros.llenarconsecuencia(101);
    registros.CopiarEn(caso);
    trat.dim(filas);
    // The group index of a row counts from 0, one less than the number given in grupo.
    for (int r = 1; r <= filas; ++r) trat.Setvalue(r, grupo[static_cast<std::size_t>(r - 1)] - 1);
  }
};

// The tolerance is relative for references above 1 in magnitude and absolute below: 200 allows
// 2e-10, 0.5 allows 1e-12. The size check comes first because the loop indexes r by the dimensions
// of m.
void ComoR(const TStatMatrix& m, const std::vector<double>& r, const char* nombre) {
  const int p = m.GetColumns();
  ASSERT_EQ(static_cast<std::size_t>(m.GetRows() * p), r.size()) << nombre;
  for (int i = 1; i <= m.GetRows(); ++i)
    for (int j = 1; j <= p; ++j) {
      const double e = r[static_cast<std::size_t>((i - 1) * p + j - 1)];
      EXPECT_NEAR(m.Getvalue(i, j), e, 1e-12 * std::max(1.0, std::abs(e)))
          << nombre << " (" << i << "," << j << ")";
    }
}

TEST(EstadisticaMultivariada, MatricesComoR) {
  const std::vector<int> grupo = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  Grupos g(ref::G, 12, 3, grupo);
  TEstadisticaDescriptivaMultivariada e(g.y, g.tratamientos, g.registros, g.caso, g.trat, &g.datos);
  e.descomposicionSV = true;
  e.execute();
  ASSERT_FALSE(e.error1);
  ASSERT_FALSE(e.error2);
  ComoR(e.SCT, ref::SCT, "SCT");
  ComoR(e.SCC, ref::SCC, "SCC");
  ComoR(e.SCB, ref::SCB, "SCB");
  ComoR(e.RT, ref::RT, "RT");
  ComoR(e.RC, ref::RC, "RC");
  ComoR(e.RB, ref::RB, "RB");
  ComoR(e.MPorGrupo, ref::MediasPorGrupo, "medias");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(e.w.Getvalue(k), ref::ValoresSingulares[static_cast<std::size_t>(k - 1)],
                1e-12 * ref::ValoresSingulares[2]);
    // Index 4k - 4 walks the diagonal of the 3 x 3 reference (0, 4, 8). The divisors are the
    // degrees of freedom for 12 rows in 3 groups: 12 - 3 = 9 within, 12 - 1 = 11 total, 3 - 1 = 2
    // between.
    EXPECT_NEAR(e.CovCN1.Getvalue(k, k), ref::SCC[static_cast<std::size_t>(4 * k - 4)] / 9, 1e-12);
    EXPECT_NEAR(e.CovTN1.Getvalue(1, k), ref::SCT[static_cast<std::size_t>(k - 1)] / 11, 1e-12);
    EXPECT_NEAR(e.CovBG1.Getvalue(k, 1), ref::SCB[static_cast<std::size_t>(3 * k - 3)] / 2, 1e-12);
    EXPECT_EQ(e.NPorGrupo.Getvalue(2, k), 4);
  }
  EXPECT_EQ(e.DatosTotales, 12);
  EXPECT_EQ(e.DatosEliminados, 0);
}

TEST(EstadisticaMultivariada, FilasIncompletasSaleDeSuGrupoYSeRenumera) {
  const double N = std::nan("");
  // Group 2 (rows 3 and 4) is incomplete throughout; row 6 is incomplete in group 3.
  const std::vector<double> v = {1, 2, 3, 5, N, 1, 2, N, 4, 1, 6, N, 2, 2, 9, 4};
  Grupos g(v, 8, 2, {1, 1, 2, 2, 3, 3, 3, 3});
  TEstadisticaDescriptivaMultivariada e(g.y, g.tratamientos, g.registros, g.caso, g.trat, &g.datos);
  e.EliminarRegistrosIncompletos = true;
  e.execute();
  EXPECT_FALSE(e.error1);
  EXPECT_EQ(e.DatosEliminados, 3);
  // Group 2 loses both its rows and leaves the list, so G3 moves up to position 1, counted from 0,
  // with three of its four rows.
  ASSERT_EQ(g.tratamientos.Count(), 2);
  EXPECT_EQ(g.tratamientos.Strings(1), "G3");
  EXPECT_EQ(g.tratamientos.Objects(1)->Count(), 3);
  // A dropped row gets group -1, and the rows of group 3 go from index 2 to 1 to close the gap.
  const int trat[] = {0, 0, -1, -1, 1, -1, 1, 1};
  // A dropped row keeps its case number with the sign turned negative, so it can still be
  // identified.
  const int caso[] = {101, 102, -103, -104, 105, -106, 107, 108};
  for (int r = 1; r <= 8; ++r) {
    EXPECT_EQ(g.trat.Getvalue(r), trat[r - 1]) << r;
    EXPECT_EQ(g.caso.Getvalue(r), caso[r - 1]) << r;
  }
  // The totals cover the kept rows only: 1 3 4 2 9 over column 1.
  EXPECT_NEAR(e.MTotal.Getvalue(1, 1), (1 + 3 + 4 + 2 + 9) / 5.0, 1e-15);
  EXPECT_EQ(e.NTotal.Getvalue(1, 2), 5);
}

TEST(EstadisticaMultivariada, SinGruposOSinGradosDeLibertad) {
  const double N = std::nan("");
  // With every value missing, no group keeps a row.
  Grupos vacio({N, N, N, N}, 2, 2, {1, 2});
  TEstadisticaDescriptivaMultivariada e(vacio.y, vacio.tratamientos, vacio.registros, vacio.caso,
                                        vacio.trat, &vacio.datos);
  e.execute();
  EXPECT_TRUE(e.error1);
  // Three complete rows in three groups leave 3 - 3 = 0 degrees of freedom within groups.
  Grupos sueltos({1, 2, 3, 4, 5, 7}, 3, 2, {1, 2, 3});
  TEstadisticaDescriptivaMultivariada f(sueltos.y, sueltos.tratamientos, sueltos.registros,
                                        sueltos.caso, sueltos.trat, &sueltos.datos);
  f.execute();
  EXPECT_TRUE(f.error2);
  EXPECT_TRUE(f.MetodoError);
  EXPECT_EQ(f.MetodoErrorMessage, "No hay grados de libertad suficientes para la estimación");
}

}  // namespace multivariate_descriptive_statistics_test
}  // namespace corvana
