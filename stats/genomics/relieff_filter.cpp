/*
 * Weights each variable by how much it differs between a case and its nearest neighbours of each
 * class. TFiltroRelief::execute copies the matrix and the column ranges, computes the distances
 * and class shares, then for each case finds the neighbours and adds up the weighted differences
 * before sorting. The helper methods read state that execute prepares, so they depend on that
 * order. Case and class indices are 0-based here, while the matrix and distance accessors count
 * from 1.
 */
#include "stats/genomics/relieff_filter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/missing_value.h"

namespace corvana {

// Class codes index the vectors directly, so they must not be negative. Codes 0, 0, 1, 1, 1 give
// shares 0.4 and 0.6; an unused code below the largest gets share 0.
void TFiltroRelief::calcularproporciones() {
  const int clases = indicetrat.empty() ? 0 : *std::max_element(indicetrat.begin(), indicetrat.end()) + 1;
  proporciones.assign(static_cast<std::size_t>(clases), 0.0);
  Indices.assign(static_cast<std::size_t>(clases), -1);
  if (indicetrat.empty()) return;
  for (int c : indicetrat) proporciones[static_cast<std::size_t>(c)] += 1;
  for (double& p : proporciones) p /= static_cast<double>(indicetrat.size());
}

void TFiltroRelief::seleccionarindices(int H) {
  std::vector<double> menor(Indices.size(), 1e30);
  // Indices is shared by all cases, so the neighbours of the previous case must be wiped first.
  // The case itself is skipped below, as it would otherwise be its own nearest.
  std::fill(Indices.begin(), Indices.end(), -1);
  for (int j = 0; j < n_; ++j) {
    if (j == H) continue;
    const auto c = static_cast<std::size_t>(indicetrat[static_cast<std::size_t>(j)]);
    const double d = distancias.Getvalue(H + 1, j + 1);
    // Strictly smaller: among equal distances the first row found stays.
    if (d != MissingValue && d < menor[c]) {
      menor[c] = d;
      Indices[c] = j;
    }
  }
}

// The weights of the other classes add up to 1 and so balance the -1 of the own class. With shares
// 0.5, 0.3 and 0.2, a case of the first class gives the others 0.6 and 0.4. The test on pH avoids
// dividing by zero when one class holds every case.
double TFiltroRelief::ponderador(int claseH, int c) const {
  if (c == claseH) return -1;
  const double pH = proporciones[static_cast<std::size_t>(claseH)];
  return pH < 1 ? proporciones[static_cast<std::size_t>(c)] / (1 - pH) : 1;
}

double TFiltroRelief::DiffReliefF(int H, int N, int a) const {
  const double x = filas_[static_cast<std::size_t>(H) * p_ + a];
  const double y = filas_[static_cast<std::size_t>(N) * p_ + a];
  if (a < static_cast<int>(categorica.size()) && categorica[static_cast<std::size_t>(a)])
    return x == y ? 0 : 1;
  const double r = rangos_[static_cast<std::size_t>(a)];
  // A constant column tells no class apart: its differences are 0, never not-a-number.
  if (r == 0) return 0;
  // Scaling by the range makes columns in different units comparable: values 7 and 2 in a column
  // of range 10 give 0.25.
  const double d = (x - y) / r;
  return d * d;
}

void TFiltroRelief::execute(std::vector<double>& W, std::vector<std::string>& nombres) {
  n_ = data->GetRows();
  p_ = data->GetColumns();
  W.assign(static_cast<std::size_t>(p_), 0.0);
  filas_.assign(static_cast<std::size_t>(n_) * p_, 0.0);
  rangos_.assign(static_cast<std::size_t>(p_), 0.0);
  for (int a = 0; a < p_; ++a) {
    const auto columna = data->Valores(a + 1);
    double menor = 0, mayor = 0;
    bool alguno = false;
    for (int i = 0; i < n_; ++i) {
      const double v = columna[static_cast<std::size_t>(i)];
      filas_[static_cast<std::size_t>(i) * p_ + a] = v;
      if (v == MissingValue) continue;
      // alguno makes the first value present set both limits, since the starting zeros may lie
      // outside the data. A column with no values ends with range 0.
      if (!alguno || v < menor) menor = v;
      if (!alguno || v > mayor) mayor = v;
      alguno = true;
    }
    rangos_[static_cast<std::size_t>(a)] = mayor - menor;
  }
  distancias.data = data;
  distancias.ejecutarsilenciosamente = true;
  distancias.execute();
  calcularproporciones();

  const bool hayCategoricas = std::find(categorica.begin(), categorica.end(), true) != categorica.end();
  std::vector<double> inversos(static_cast<std::size_t>(p_));
  for (int a = 0; a < p_; ++a) {
    const double r = rangos_[static_cast<std::size_t>(a)];
    // An inverse of 0 makes a constant column add nothing, matching the zero that DiffReliefF
    // returns.
    inversos[static_cast<std::size_t>(a)] = r == 0 ? 0 : 1 / r;
  }
  for (int H = 0; H < n_; ++H) {
    seleccionarindices(H);
    const int claseH = indicetrat[static_cast<std::size_t>(H)];
    for (std::size_t c = 0; c < Indices.size(); ++c) {
      const int N = Indices[c];
      // A class without another case at a usable distance adds nothing for this case.
      if (N < 0) continue;
      const double w = ponderador(claseH, static_cast<int>(c));
      if (hayCategoricas) {
        for (int a = 0; a < p_; ++a) W[static_cast<std::size_t>(a)] += w * DiffReliefF(H, N, a);
        continue;
      }
      // The same sum as DiffReliefF over the numeric columns, in one pass over the two rows.
      const double* x = &filas_[static_cast<std::size_t>(H) * p_];
      const double* y = &filas_[static_cast<std::size_t>(N) * p_];
      for (int a = 0; a < p_; ++a) {
        const double d = (x[a] - y[a]) * inversos[static_cast<std::size_t>(a)];
        W[static_cast<std::size_t>(a)] += w * (d * d);
      }
    }
  }

  std::vector<int> orden(static_cast<std::size_t>(p_));
  std::iota(orden.begin(), orden.end(), 0);
  // Indices are sorted rather than weights, so that the same order can be applied to W and to the
  // names.
  std::stable_sort(orden.begin(), orden.end(), [&W](int i, int j) {
    return W[static_cast<std::size_t>(i)] > W[static_cast<std::size_t>(j)];
  });
  std::vector<double> pesos;
  std::vector<std::string> ordenados;
  for (int a : orden) {
    pesos.push_back(W[static_cast<std::size_t>(a)]);
    if (a < static_cast<int>(nombres.size())) ordenados.push_back(nombres[static_cast<std::size_t>(a)]);
  }
  W = std::move(pesos);
  // With more names than columns the reordered list would be shorter, and nombres is then left as
  // it came.
  if (ordenados.size() == nombres.size()) nombres = std::move(ordenados);
  filas_.clear();
}

int CantidadRetenida(double pct, int n) {
  // Under the default rounding mode halves go to the even number: 5 percent of 250 is 12.5 and
  // retains 12. For 10 variables 0.5 rounds to 0, and the minimum raises it to 1.
  return std::max(1, static_cast<int>(std::nearbyint(pct / 100 * n)));
}

}  // namespace corvana
