/*
 * Checks sample statistics and reshaping on small matrices, some with missing cells. Cross
 * products, covariances and correlations drop a row when a value in it is missing, while the
 * pooled mean, deviation and range skip just the missing cells. The cross products come with their
 * degrees of freedom, which are the divisor that turns them into covariances, and scaling those
 * gives correlations. The remaining tests centre, cut, extend and sort matrices, and check that
 * frequencies and case numbers follow their rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/list_index.h"
#include "core/numeric/stat_matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace stat_matrix_statistics_test {

using prueba::EsperarFilasCerca;
using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;

// D <- matrix(c(1,2,3,4,5,2.5, 2,1,NA,7,3,4, 0.5,0.1,0.9,0.3,0.2,0.4),6); Dc <- na.omit(D)
TStatMatrix Datos() {
  return Matriz<TStatMatrix>(
      {{1, 2, 0.5}, {2, 1, 0.1}, {3, NA, 0.9}, {4, 7, 0.3}, {5, 3, 0.2}, {2.5, 4, 0.4}});
}

TEST(TStatMatrixEstadisticas, CrossProductsCovariancesAndCorrelationsAgreeWithR) {
  const TStatMatrix d = Datos();
  TStatMatrix c;
  int gl = 0;
  // Five of the six rows are complete, which leaves 5 - 1 = 4 degrees of freedom.
  d.SumadeCuadradosyProductosCruzados(&c, gl);
  EXPECT_EQ(gl, 4) << "the incomplete row is left out";
  // crossprod(scale(Dc, scale=FALSE))
  EsperarFilasCerca(FilasDe(c), {{10.2, 7.7, -0.45}, {7.7, 21.2, 0.3}, {-0.45, 0.3, 0.1}}, 1e-14);
  int sinMatriz = 0;
  // A null target is allowed when just the degrees of freedom are wanted.
  d.SumadeCuadradosyProductosCruzados(nullptr, sinMatriz);
  EXPECT_EQ(sinMatriz, 4);

  // Each cross product is divided by the 4 degrees of freedom, for example 10.2 / 4 = 2.55.
  d.Covarianzas(&c);  // cov(Dc)
  EsperarFilasCerca(FilasDe(c),
                    {{2.55, 1.925, -0.1125}, {1.925, 5.3, 0.075}, {-0.1125, 0.075, 0.025}}, 1e-15);
  d.Correlaciones(&c);  // cor(Dc)
  EsperarFilasCerca(FilasDe(c),
                    {{1, 0.52362781584838647, -0.44556639433950346},
                     {0.52362781584838647, 1, 0.20604084592303348},
                     {-0.44556639433950346, 0.20604084592303348, 1}},
                    1e-15);
}

// The sums of squares are 2 and 8 and the cross product is 4. Divided by 2 they give 1, 4 and 2,
// and the correlation is 2 / sqrt(1·4) = 1, all exact in floating point.
TEST(TStatMatrixEstadisticas, CovariancesOfProportionalColumns) {
  const auto d = Matriz<TStatMatrix>({{1, 2}, {2, 4}, {3, 6}});
  TStatMatrix c;
  d.Covarianzas(&c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{1, 2}, {2, 4}}));
  d.Correlaciones(&c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{1, 1}, {1, 1}}));
}

TEST(TStatMatrixEstadisticas, DegenerateSamples) {
  // One complete row: gl = 0, divided by 1. A constant column keeps factor 1.
  const auto una = Matriz<TStatMatrix>({{1, 5}, {NA, 2}});
  TStatMatrix c;
  int gl = 0;
  una.SumadeCuadradosyProductosCruzados(&c, gl);
  EXPECT_EQ(gl, 0);
  una.Covarianzas(&c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{0, 0}, {0, 0}}));
  const auto constante = Matriz<TStatMatrix>({{1, 7}, {2, 7}, {4, 7}});
  constante.Correlaciones(&c);
  EXPECT_EQ(c.Getvalue(1, 1), 1);
  // A constant column has variance 0, and its diagonal cell stays 0 instead of becoming 1 or the
  // NaN of 0/0.
  EXPECT_EQ(c.Getvalue(2, 2), 0);
  EXPECT_EQ(c.Getvalue(1, 2), 0);
}

TEST(TStatMatrixEstadisticas, PooledMeanDeviationAndRange) {
  // Columns (1, 3, NA) and (10, 14, 12): N = 5, the sums of squares within the columns are
  // 2 and 8, so the deviation is sqrt(10 / 4).
  const auto m = Matriz<TStatMatrix>({{1, 10}, {3, 14}, {NA, 12}});
  EXPECT_DOUBLE_EQ(m.Getmedia(), 40.0 / 5);
  EXPECT_DOUBLE_EQ(m.GetDesvio(), std::sqrt(10.0 / 4));
  // The range spans all columns together: 14 - 1 = 13.
  EXPECT_EQ(m.GetRecorrido(), 13);

  // Values beyond 1e30 count: the scans start at the infinities.
  const auto grandes = Matriz<TStatMatrix>({{3e30, NA}, {2e30, NA}});
  EXPECT_DOUBLE_EQ(grandes.GetRecorrido(), 1e30) << "a column of missing values adds nothing";
  EXPECT_EQ(grandes.Getmedia(), 2.5e30);

  // A single value has no spread, so its deviation is 0, whereas a matrix with no values at all
  // gives the missing code for all three statistics.
  const auto uno = Matriz<TStatMatrix>({{4, NA}});
  EXPECT_EQ(uno.GetDesvio(), 0);
  const auto nada = Matriz<TStatMatrix>({{NA, NA}});
  EXPECT_EQ(nada.Getmedia(), NA);
  EXPECT_EQ(nada.GetDesvio(), NA);
  EXPECT_EQ(nada.GetRecorrido(), NA);
}

TEST(TStatMatrixEstadisticas, CentrarUsesTheWeightedMean) {
  auto m = Matriz<TStatMatrix>({{1, NA}, {4, 2}});
  m.GetCol(1).SetFreq(2, 2);  // weighted mean of column 1: (1 + 8) / 3 = 3
  // Column 1 becomes 1 - 3 = -2 and 4 - 3 = 1. In column 2 the missing cell stays missing and the
  // mean is the lone 2, which centres to 0.
  m.centrar();
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{-2, NA}, {1, 0}}));
}

TEST(TStatMatrixForma, SubmatrixAndDiagonalExtension) {
  const auto m = Matriz<TStatMatrix>({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  TStatMatrix s;
  // Bounds count from 1 and include both ends: columns 2 to 3 of rows 1 to 2.
  m.Submatriz({.Left = 2, .Top = 1, .Right = 3, .Bottom = 2}, s);
  EXPECT_EQ(FilasDe(s), (FilasDeMatriz{{2, 3}, {5, 6}}));

  auto a = Matriz<TStatMatrix>({{1, 2}});
  // The second matrix starts below and to the right of the first, so 1 by 2 and 2 by 1 make 3 by
  // 3, with zeros filling the other two corners.
  a.ExtenderDiagonalmente(Matriz({{3}, {4}}));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1, 2, 0}, {0, 0, 3}, {0, 0, 4}}));
}

TEST(TStatMatrixForma, SortbyMovesWholeRows) {
  auto m = Matriz<TStatMatrix>({{1, 9}, {2, 3}, {3, 5}});
  // Case numbers 10, 20 and 30 record where each row started. Sorting 9, 3, 5 puts the first row
  // last, so its 10 and its frequency 4 must turn up in row 3.
  for (int i = 1; i <= 3; ++i) m.SetCaso(i, 1, 10 * i);
  m.GetCol(2).SetFreq(1, 4);
  m.sortby(2);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{2, 3}, {3, 5}, {1, 9}}));
  EXPECT_EQ(m.GetCaso(1, 1), 20);
  EXPECT_EQ(m.GetCaso(3, 1), 10);
  EXPECT_EQ(m.GetCol(2).GetFreq(3), 4);
  // Missing values first.
  auto conFaltantes = Matriz<TStatMatrix>({{5}, {NA}, {1}});
  conFaltantes.sortby(1);
  EXPECT_EQ(FilasDe(conFaltantes), (FilasDeMatriz{{NA}, {1}, {5}}));
  // The matrix has two columns, so sorting by a third throws instead of returning quietly.
  EXPECT_THROW(m.sortby(3), ErrorDeIndice);
}

}  // namespace stat_matrix_statistics_test
}  // namespace corvana
