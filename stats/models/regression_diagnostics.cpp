// The case statistics of a fitted linear model: predicted values, leverages, studentized
// and externally studentized residuals, Cook's distances, partial residuals, the limits
// for the mean and for a new observation, and the deleted-residual mean square.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "core/missing_value.h"
#include "stats/models/linear_model.h"
#include "stats/models/regression_threads.h"

namespace corvana {

double TLinearRegressionModel::GetYPredicho(int i) {
  const int p = GetP();
  if (!FEstimado || FBeta.Count() != p || i < 1 || i > FX.GetRows()) return MissingValue;
  long double s = 0;
  for (int j = 1; j <= p; ++j) {
    const double x = FX.Getvalue(i, j);
    if (!EsValido(x)) return MissingValue;
    s += static_cast<long double>(x) * FBeta.Getvalue(j);
  }
  return static_cast<double>(s);
}

std::vector<std::span<const double>> TLinearRegressionModel::ColumnasDeX() const {
  std::vector<std::span<const double>> columnas;
  for (int j = 1; j <= GetP(); ++j) columnas.push_back(FX.Valores(j));
  return columnas;
}

double TLinearRegressionModel::FormaCuadratica(int i,
                                               const std::vector<std::span<const double>>& columnas,
                                               const TStatMatrix& G, std::vector<double>& x) const {
  const int p = GetP();
  const auto ii = static_cast<std::size_t>(i - 1);
  x.resize(static_cast<std::size_t>(p));
  for (std::size_t j = 0; j < static_cast<std::size_t>(p); ++j) {
    // A column shorter than the first reads as missing past its end.
    const double v = ii < columnas[j].size() ? columnas[j][ii] : MissingValue;
    if (!EsValido(v)) return MissingValue;
    x[j] = v;
  }
  const auto P = static_cast<std::size_t>(p);
  long double h = 0;
  if (FRInversa.size() == P * P) {
    // ‖R⁻ᵀx‖²: element k of R⁻ᵀx is Σ_{j<=k} R⁻¹(j, k) xⱼ.
    for (std::size_t k = 0; k < P; ++k) {
      long double u = 0;
      for (std::size_t j = 0; j <= k; ++j) u += FRInversa[k * P + j].Valor() * x[j];
      h += u * u;
    }
    return static_cast<double>(h);
  }
  for (std::size_t k = 0; k < P; ++k) {
    if (x[k] == 0) continue;
    const TvectorReal& columna = G.GetCol(static_cast<int>(k) + 1);
    long double u = 0;
    for (std::size_t l = 0; l < P; ++l)
      if (x[l] != 0)
        u += static_cast<long double>(columna.Getvalue(static_cast<int>(l) + 1)) * x[l];
    h += u * x[k];
  }
  return static_cast<double>(h);
}

void TLinearRegressionModel::CalcularLeverages() {
  const int n = FX.GetRows();
  FH.dim(n);
  TStatMatrix G;
  if (FRInversa.empty()) InversaBarrida(G);
  // In a classification design without covariates the rows of a cell are equal.
  std::vector<double> porCelda;
  bool soloFactores = FRInversa.empty() && FCeldaDeFila.size() == static_cast<std::size_t>(n);
  if (soloFactores)
    for (bool f : ColumnasDeFactor()) soloFactores = soloFactores && f;
  const std::vector<std::span<const double>> columnas = ColumnasDeX();
  std::vector<double> h(static_cast<std::size_t>(std::max(n, 0)), MissingValue);
  if (soloFactores) {
    std::vector<double> fila;
    for (std::size_t k = 0; k < h.size(); ++k) {
      const auto celda = static_cast<std::size_t>(FCeldaDeFila[k]);
      if (FCeldaDeFila[k] >= 0 && celda < porCelda.size() && EsValido(porCelda[celda])) {
        h[k] = porCelda[celda];
        continue;
      }
      h[k] = FormaCuadratica(static_cast<int>(k) + 1, columnas, G, fila);
      if (FCeldaDeFila[k] >= 0) {
        if (porCelda.size() <= celda) porCelda.resize(celda + 1, MissingValue);
        porCelda[celda] = h[k];
      }
    }
  } else {
    // Every row on its own: each stretch of rows on its own thread.
    hilos::PorTramos(h.size(), [&](std::size_t, std::size_t desde, std::size_t hasta) {
      std::vector<double> fila;
      for (std::size_t k = desde; k < hasta; ++k)
        h[k] = FormaCuadratica(static_cast<int>(k) + 1, columnas, G, fila);
    });
  }
  for (std::size_t k = 0; k < h.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    if (!EsValido(h[k]))
      FH.Setvalue(i, 0);
    else
      FH.Setvalue(i, FMinimosCuadradosPonderados ? h[k] * FW.Getvalue(i) : h[k]);
  }
  FLeverageCalculado = true;
}

double TLinearRegressionModel::GetLeverage(int i) {
  if (!FEstimado || i < 1 || i > FX.GetRows()) return MissingValue;
  if (!FLeverageCalculado) CalcularLeverages();
  return FH.Getvalue(i);
}

bool TLinearRegressionModel::EsLeverageUno(double h) {
  return !EsValido(h) || !(1 - h > ErrorDeRepresentacion);
}

bool TLinearRegressionModel::ResiduoNulo(double e) {
  const double cme = GetCME();
  // Without error variance (no error degrees of freedom, or a perfect fit) every residual
  // is a rounding of zero: dividing by it would give infinite statistics.
  if (!(cme > 0)) return true;
  return std::fabs(e / std::sqrt(cme)) < ErrorDeRepresentacion;
}

double TLinearRegressionModel::Getrs(int i) {
  const double e = GetResidual(i);
  if (!FEstimado || !EsValido(e)) return MissingValue;
  // A case of leverage 1 is fitted exactly whatever its response: its residual is 0 and
  // says nothing, so the leverage is looked at first.
  const double h = GetLeverage(i);
  if (EsLeverageUno(h)) return MissingValue;
  if (ResiduoNulo(e)) return 0;
  return e / std::sqrt((1 - h) * GetCME());
}

double TLinearRegressionModel::Getrexs(int i) {
  const double e = GetResidual(i);
  if (!FEstimado || !EsValido(e)) return MissingValue;
  // A case of leverage 1 is fitted exactly whatever its response: its residual is 0 and
  // says nothing, so the leverage is looked at first.
  const double h = GetLeverage(i);
  if (EsLeverageUno(h)) return MissingValue;
  if (ResiduoNulo(e)) return 0;
  const double r = e / std::sqrt((1 - h) * GetCME());
  // The variance without case i has N - P - 1 degrees of freedom; with none, or when case
  // i carries the whole residual sum of squares, it is 0 and the statistic undefined.
  const int gl = GetGLSCE();
  const double resto = (gl - r * r) / (gl - 1);
  if (gl < 2 || !(resto > 0)) return MissingValue;
  return e / std::sqrt((1 - h) * GetCME() * resto);
}

double TLinearRegressionModel::GetCook(int i) {
  const double e = GetResidual(i);
  if (!FEstimado || !EsValido(e)) return MissingValue;
  // A case of leverage 1 is fitted exactly whatever its response: its residual is 0 and
  // says nothing, so the leverage is looked at first.
  const double h = GetLeverage(i);
  if (EsLeverageUno(h)) return MissingValue;
  if (ResiduoNulo(e)) return 0;
  // P: the parameters the model estimates, N less the error degrees of freedom.
  const int p = GetN() - GetGLSCE();
  return e * e / (p * GetCME()) * h / ((1 - h) * (1 - h));
}

double TLinearRegressionModel::GetRParcial(int i, int j) {
  if (!FEstimado || !(FW.Getvalue(i) > 0) || j < 1 || j > GetP()) return MissingValue;
  const double x = FX.Getvalue(i, j);
  const double e = GetResidual(i);
  if (!EsValido(x) || !EsValido(e)) return MissingValue;
  return x * FBeta.Getvalue(j) + e;
}

double TLinearRegressionModel::MitadDelIntervalo(int i, double q, bool prediccion) {
  double h = GetLeverage(i);
  if (!EsValido(h) || !EsValido(q)) return MissingValue;
  const double w = FW.Getvalue(i);
  // A row left out of a weighted fit has weight 0, and so leverage 0: its limits take the
  // unweighted form, as every row of an unweighted fit does.
  if (!(w > 0) && FMinimosCuadradosPonderados) {
    TStatMatrix G;
    if (FRInversa.empty()) InversaBarrida(G);
    std::vector<double> fila;
    h = FormaCuadratica(i, ColumnasDeX(), G, fila);
  }
  if (!EsValido(h)) return MissingValue;
  const double cme = GetCME();
  double mitad = q * std::sqrt(cme * (prediccion ? 1 + h : h));
  if (w > 0) mitad /= std::sqrt(w);
  return mitad;
}

double TLinearRegressionModel::LimiteDelIntervalo(int i, double q, bool prediccion, bool superior) {
  const double y = GetYPredicho(i);
  const double m = MitadDelIntervalo(i, q, prediccion);
  if (!EsValido(y) || !EsValido(m)) return MissingValue;
  return superior ? y + m : y - m;
}

double TLinearRegressionModel::GetICUp(int i, double q) {
  return LimiteDelIntervalo(i, q, false, true);
}

double TLinearRegressionModel::GetICDown(int i, double q) {
  return LimiteDelIntervalo(i, q, false, false);
}

double TLinearRegressionModel::GetIPUp(int i, double q) {
  return LimiteDelIntervalo(i, q, true, true);
}

double TLinearRegressionModel::GetIPDown(int i, double q) {
  return LimiteDelIntervalo(i, q, true, false);
}

double TLinearRegressionModel::JackknifeCME() {
  const int gl = GetGLSCE();
  if (!FEstimado || gl < 1) return MissingValue;
  long double s = 0;
  for (int i = 1; i <= FR.Count(); ++i) {
    const double e = GetResidual(i);
    if (!(FW.Getvalue(i) > 0) || !EsValido(e)) continue;
    const double h = GetLeverage(i);
    if (EsLeverageUno(h)) continue;
    const long double d = e / (1 - static_cast<long double>(h));
    s += d * d;
  }
  return static_cast<double>(s / gl);
}

}  // namespace corvana
