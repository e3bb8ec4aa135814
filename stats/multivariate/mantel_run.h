// The work of the Mantel test's compute method on the active partition: the square matrices
// stacked in the selected columns, each pair of them correlated over the entries above the
// diagonal and tested by relabelling, the tables of correlations and p-values, and one
// scatter plot per pair.
#pragma once

#include <string>
#include <vector>

#include "stats/multivariate/mantel_test.h"

namespace corvana {

class TGraficos;
class TOperGen;
class TResultado;

// Runs the test on the operator's partition. Rows without any valid value are dropped first
// (blank separator rows); a row count that is not a multiple of the number of columns fails
// the partition with "Error: Los datos no conforman para matrices simetricas" and draws
// nothing.
void PruebaDeMantelEntreMatrices(TOperGen& op, TGraficos& graficos);

// The k-by-k result of a run: U(j, i) the correlation and U(i, j) the p-value of matrices
// i < j, 1 on the diagonal. The lower triangle (diagonal included) as a table numbered 1..k.
void MostrarMatrizDiagonalInferior(TResultado& r, const TMatrizCuadrada& U);
// The p-values above the diagonal, written below it as p-value cells, "******" on the
// diagonal.
void MostrarMatrizDiagonalSuperior(TResultado& r, const TMatrizCuadrada& U);

// The scatter plot of matrices i (x, Y) and j (y, X) over the pairs a < b valid in both, each
// point labelled with the labels of columns a and b; added to the collection.
void GraficarXY(int i, int j, double p, const TMatrizCuadrada& X, const TMatrizCuadrada& Y,
                const std::vector<std::string>& etiquetas, TGraficos& graficos);

}  // namespace corvana
