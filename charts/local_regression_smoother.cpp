#include "charts/local_regression_smoother.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "charts/chart_numerics.h"
#include "core/missing_value.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// The intercept b_0 of the normal equations [s0 s1; s1 s2] b = [t0; t1] solved by the
// generalised inverse, whose singular values at or below ErrorDeRepresentacion times the
// largest count as zero: neighbours that all share one X so give their weighted mean. The
// matrix is symmetric and positive semidefinite, so its singular values are its eigenvalues,
// which a 2 x 2 matrix has in closed form: a million rows need no decomposition each. Row i
// itself weighs 1, so s0, and with it the largest eigenvalue, is at least 1.
double InterceptoPonderado(double s0, double s1, double s2, double t0, double t1) {
  const double mayor = (s0 + s2) / 2 + std::hypot((s0 - s2) / 2, s1);
  if (!(mayor > 0)) return MissingValue;
  const double determinante = s0 * s2 - s1 * s1;
  // The smaller eigenvalue is the determinant over the larger one.
  if (determinante / mayor / mayor > ErrorDeRepresentacion)
    return (s2 * t0 - s1 * t1) / determinante;
  // Rank one: v v' / (v'v mayor), v the eigenvector of the larger eigenvalue: orthogonal to
  // the row of A - mayor I whose diagonal entry is the larger, scaled to a largest entry of 1.
  const double a = mayor - s2;
  const double b = mayor - s0;
  const bool segunda = std::fabs(a) >= std::fabs(b);
  const double v0 = segunda ? a : s1;
  const double v1 = segunda ? s1 : b;
  if (std::fabs(v0) >= std::fabs(v1)) {
    const double r = v1 / v0;
    return (t0 + r * t1) / ((1 + r * r) * mayor);
  }
  const double r = v0 / v1;
  return r * (r * t0 + t1) / ((1 + r * r) * mayor);
}

}  // namespace

TLocalWeightedRegressionSmooth::TLocalWeightedRegressionSmooth()
    : smoother_barradeprogreso(std::make_unique<TBarradeProgreso>()) {
  smoother_barradeprogreso->setCaption(std::string(TextoDe(Texto::Suavizando)));
}

TLocalWeightedRegressionSmooth::~TLocalWeightedRegressionSmooth() = default;

void TLocalWeightedRegressionSmooth::execute() {
  if (!PrepararDatos()) return;
  filas_ = std::make_unique<TFilasSuavizador>(*Data, TodasUtiles());
  const int n = filas_->n();
  f = std::clamp(f, 0.0, 1.0);
  // m is the smaller of the counts of valid Y and valid X.
  const int m = std::min(filas_->ValidosY(), filas_->ValidosX());
  vecinos_ = std::max(std::min(m, Round(m * f) + 1), 1);
  pesos.assign(static_cast<std::size_t>(vecinos_), 0.0);
  indices.assign(static_cast<std::size_t>(vecinos_), 0);

  TBarradeProgreso& barra = *smoother_barradeprogreso;
  barra.setmin(0);
  barra.setMostrarCadaTantoPorciento(5);
  barra.setmax(n);
  barra.Show();
  // Written through the column's array, with the matrix told once at the end.
  const std::span<double> suavizada = Data->Valores(3);
  for (int i = 1; i <= n; ++i) {
    if (!filas_->Util(i - 1)) continue;
    barra.setposicion(i);
    calcularpesos(i);
    suavizada[static_cast<std::size_t>(i - 1)] = EstimarPorMinimosCuadradosPonderados(i);
  }
  Data->ResetearFlags();
  barra.Hide();
  filas_.reset();
}

int TLocalWeightedRegressionSmooth::calcularpesos(int i) {
  const int n = filas_->n();
  const int b = vecinos_;
  encontrados_ = 0;
  distanciaMayor_ = 0;
  // The distances wait in pesos until the b-th one is known.
  RecorrerVecinos(*filas_, i - 1, std::max(i - 1 - b, 0), std::min(i - 1 + b, n - 1),
                  [&](int k, double d, double) {
                    indices[static_cast<std::size_t>(encontrados_)] = k;
                    pesos[static_cast<std::size_t>(encontrados_)] = d;
                    distanciaMayor_ = d;
                    return ++encontrados_ < b;
                  });
  const double D = distanciaMayor_;
  for (int j = 0; j < encontrados_; ++j) {
    double& w = pesos[static_cast<std::size_t>(j)];
    if (D > 0) {
      const double r = w / D;
      const double c = 1 - r * r * r;
      w = c * c * c;
    } else {
      w = 1;
    }
  }
  return encontrados_;
}

double TLocalWeightedRegressionSmooth::EstimarPorMinimosCuadradosPonderados(int i) {
  // The line is fitted on u = (x - x_i) / D rather than on x: the same fitted value (the
  // intercept), from normal equations that no longer depend on the units or the spread of X,
  // which would otherwise let a narrow neighbourhood fall below the generalised inverse's
  // zero and turn the line into a weighted mean.
  const double xi = filas_->X(i - 1);
  const double escala = distanciaMayor_ > 0 ? distanciaMayor_ : 1;
  // The weights lie in [0, 1] and u in [-1, 1]: plain sums keep the digits the fit needs.
  double s0 = 0, s1 = 0, s2 = 0, t0 = 0, t1 = 0;
  for (int j = 0; j < encontrados_; ++j) {
    const int k = indices[static_cast<std::size_t>(j)];
    const double w = pesos[static_cast<std::size_t>(j)];
    const double u = (filas_->X(k) - xi) / escala;
    const double wy = w * filas_->Y(k);
    s0 += w;
    s1 += w * u;
    s2 += w * u * u;
    t0 += wy;
    t1 += wy * u;
  }
  return InterceptoPonderado(s0, s1, s2, t0, t1);
}

}  // namespace corvana
