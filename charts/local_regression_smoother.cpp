#include "charts/local_regression_smoother.h"

#include <algorithm>

#include "charts/chart_numerics.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"

namespace corvana {

TLocalWeightedRegressionSmooth::TLocalWeightedRegressionSmooth()
    : smoother_barradeprogreso(std::make_unique<TBarradeProgreso>()) {
  smoother_barradeprogreso->setCaption(std::string(TextoDe(Texto::Suavizando)));
}

TLocalWeightedRegressionSmooth::~TLocalWeightedRegressionSmooth() = default;

void TLocalWeightedRegressionSmooth::execute() {
  if (!PrepararDatos()) return;
  filas_ = std::make_unique<TFilasSuavizador>(*Data);
  const int n = filas_->n();
  f = std::clamp(f, 0.0, 1.0);
  // m is the smaller of the counts of valid Y and valid X.
  const int m = std::min(filas_->validosY, filas_->validosX);
  vecinos_ = std::max(std::min(m, Round(m * f) + 1), 1);
  pesos.dim(vecinos_);
  indices.dim(vecinos_);

  TBarradeProgreso& barra = *smoother_barradeprogreso;
  barra.setmin(0);
  barra.setMostrarCadaTantoPorciento(5);
  barra.setmax(n);
  barra.Show();
  TvectorReal& suavizada = Data->GetCol(3);
  for (int i = 1; i <= n; ++i) {
    if (!filas_->util[static_cast<std::size_t>(i - 1)]) continue;
    barra.setposicion(i);
    calcularpesos(i);
    suavizada.Setvalue(i, EstimarPorMinimosCuadradosPonderados(i));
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
                  [&](int k, double d) {
                    ++encontrados_;
                    indices.Setvalue(encontrados_, k + 1);
                    pesos.Setvalue(encontrados_, d);
                    distanciaMayor_ = d;
                    return encontrados_ < b;
                  });
  const double D = distanciaMayor_;
  for (int j = 1; j <= encontrados_; ++j) {
    double w = 1;
    if (D > 0) {
      const double r = pesos.Getvalue(j) / D;
      const double c = 1 - r * r * r;
      w = c * c * c;
    }
    pesos.Setvalue(j, w);
  }
  return encontrados_;
}

double TLocalWeightedRegressionSmooth::EstimarPorMinimosCuadradosPonderados(int i) {
  // The line is fitted on u = (x - x_i) / D rather than on x: the same fitted value (the
  // intercept), from normal equations that no longer depend on the units or the spread of X,
  // which would otherwise let a narrow neighbourhood fall below the generalised inverse's
  // zero and turn the line into a weighted mean.
  const double xi = filas_->x[static_cast<std::size_t>(i - 1)];
  const double escala = distanciaMayor_ > 0 ? distanciaMayor_ : 1;
  // The weights lie in [0, 1] and u in [-1, 1]: plain sums keep the digits the fit needs.
  double s0 = 0, s1 = 0, s2 = 0, t0 = 0, t1 = 0;
  for (int j = 1; j <= encontrados_; ++j) {
    const auto k = static_cast<std::size_t>(indices.Getvalue(j)) - 1;
    const double w = pesos.Getvalue(j);
    const double u = (filas_->x[k] - xi) / escala;
    const double wy = w * filas_->y[k];
    s0 += w;
    s1 += w * u;
    s2 += w * u * u;
    t0 += wy;
    t1 += wy * u;
  }
  TStatMatrix XprimaWX;
  XprimaWX.dim(2, 2);
  XprimaWX.Setvalue(1, 1, s0);
  XprimaWX.Setvalue(1, 2, s1);
  XprimaWX.Setvalue(2, 1, s1);
  XprimaWX.Setvalue(2, 2, s2);
  if (!XprimaWX.GInvertir()) return MissingValue;
  // beta_0 at u = 0, the first neighbour's place (row i itself).
  return XprimaWX.Getvalue(1, 1) * t0 + XprimaWX.Getvalue(1, 2) * t1;
}

}  // namespace corvana
