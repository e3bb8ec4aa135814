#include "core/numeric/pearson_correlation.h"

#include <cmath>
#include <cstddef>

#include "core/numeric/student_t_distribution.h"

namespace corvana {

double MediaCorregida(std::span<const double> v) {
  long double s = 0;
  for (double x : v) s += x;
  const auto k = static_cast<long double>(v.size());
  const long double m = s / k;
  long double r = 0;
  for (double x : v) r += x - m;
  return static_cast<double>(m + r / k);
}

SumasCentradas SumarCentrado(std::span<const double> x, std::span<const double> y) {
  if (x.empty()) return {};
  return SumarCentrado(x, y, MediaCorregida(x), MediaCorregida(y));
}

SumasCentradas SumarCentrado(std::span<const double> x, std::span<const double> y, double mediaX,
                             double mediaY) {
  SumasCentradas s;
  s.k = static_cast<int>(x.size());
  if (s.k == 0) return s;
  s.mediaX = mediaX;
  s.mediaY = mediaY;
  double xx = 0, yy = 0, xy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double dx = x[i] - s.mediaX;
    const double dy = y[i] - s.mediaY;
    xx += dx * dx;
    yy += dy * dy;
    xy += dx * dy;
  }
  s.Cxx = xx;
  s.Cyy = yy;
  s.Cxy = xy;
  return s;
}

double PValorDeCorrelacion(double r, int k) {
  const double t = std::abs(r) / std::sqrt((1 - r * r) / (k - 2));
  return 2 * (1 - tStudentDFunction(t, k - 2));
}

CorrelacionConP CorrelacionDePearson(const SumasCentradas& s) {
  CorrelacionConP c;
  c.n = s.k;
  if (s.k < 2) return c;
  const double d = (s.Cxx < 0 || s.Cyy < 0) ? 0 : std::sqrt(s.Cxx) * std::sqrt(s.Cyy);
  if (!(d > 0)) {
    if (s.Cxy == 0) {
      c.valor = 0;
      c.p = 1;
    }
    return c;
  }
  c.valor = s.Cxy / d;
  if (s.k == 2) return c;
  c.p = std::abs(c.valor) >= 1 ? 0 : PValorDeCorrelacion(c.valor, s.k);
  return c;
}

CorrelacionConP CorrelacionDePearson(std::span<const double> x, std::span<const double> y) {
  return CorrelacionDePearson(SumarCentrado(x, y));
}

}  // namespace corvana
