#include "core/numeric/semidefinite_form.h"

#include <algorithm>
#include <cmath>

#include "core/missing_value.h"

namespace corvana {

double FormaCuadraticaInversaGeneralizada(std::vector<double>& a, std::size_t n,
                                          std::span<const double> x) {
  double diagonal = 0;
  for (std::size_t k = 0; k < n; ++k) diagonal = std::max(diagonal, a[k * n + k]);
  const double tolerancia = static_cast<double>(ErrorDeRepresentacion) * diagonal;
  std::vector<bool> retenido(n, false);
  bool alguno = false;
  // Right-looking factoring of the lower triangle: each update runs down a column.
  for (std::size_t k = 0; k < n; ++k) {
    double* ck = a.data() + k * n;
    if (!(ck[k] > tolerancia)) continue;
    retenido[k] = alguno = true;
    const double l = std::sqrt(ck[k]);
    ck[k] = l;
    for (std::size_t i = k + 1; i < n; ++i) ck[i] /= l;
    for (std::size_t j = k + 1; j < n; ++j) {
      const double f = ck[j];
      if (f == 0) continue;
      double* cj = a.data() + j * n;
      for (std::size_t i = j; i < n; ++i) cj[i] -= ck[i] * f;
    }
  }
  if (!alguno) return MissingValue;
  // L y = x over the kept pivots; the form is y'y.
  std::vector<double> b(x.begin(), x.end());
  long double suma = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (!retenido[k]) continue;
    const double* ck = a.data() + k * n;
    const double y = b[k] / ck[k];
    suma += static_cast<long double>(y) * y;
    for (std::size_t i = k + 1; i < n; ++i) b[i] -= ck[i] * y;
  }
  return static_cast<double>(suma);
}

}  // namespace corvana
