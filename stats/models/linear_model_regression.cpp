// Regression mode: standardizing the regressors and the least-squares solve. The solve is a
// Householder QR of √W·Z in extended precision, Z the regressors standardized from their raw
// values in the same precision, and the coefficients go back to the scale of the data in that
// precision too: normal equations or double precision lose up to half the digits on
// ill-conditioned designs such as high-degree polynomials.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/missing_value.h"
#include "stats/models/linear_model.h"

namespace corvana {

namespace {

using Largo = long double;

// A column is taken as dependent on the ones before it when its diagonal entry of R is at
// most this fraction of its own (weighted, standardized) norm.
constexpr Largo kDependencia = 1e-10L;

// The mean and standard deviation (divisor n - 1) of the valid values, with the mean
// corrected by the mean of its residuals.
struct MediaYDesvio {
  Largo media = 0;
  Largo desvio = 0;
  int n = 0;
};

MediaYDesvio Momentos(const TvectorReal& v) {
  MediaYDesvio m;
  Largo s = 0;
  for (int i = 1; i <= v.Count(); ++i) {
    const double x = v.Getvalue(i);
    if (!EsValido(x)) continue;
    s += x;
    ++m.n;
  }
  if (m.n == 0) return m;
  m.media = s / m.n;
  Largo residuos = 0;
  Largo cuadrados = 0;
  for (int i = 1; i <= v.Count(); ++i) {
    const double x = v.Getvalue(i);
    if (!EsValido(x)) continue;
    residuos += x - m.media;
  }
  m.media += residuos / m.n;
  for (int i = 1; i <= v.Count(); ++i) {
    const double x = v.Getvalue(i);
    if (!EsValido(x)) continue;
    const Largo d = x - m.media;
    cuadrados += d * d;
  }
  m.desvio = m.n > 1 ? std::sqrt(cuadrados / (m.n - 1)) : 0;
  return m;
}

}  // namespace

// Standardizes FX and centres FY in place, keeping the extended-precision values for a solve
// that follows.
void TLinearRegressionModel::Estandarizar(std::vector<long double>* z, std::vector<long double>* y) {
  const int n = FX.GetRows();
  const int p = FX.GetColumns();
  const bool constante = getConstant();
  FYcentroLargo = 0;
  if (constante) FYcentroLargo = Momentos(FY).media;
  Ycentro = static_cast<double>(FYcentroLargo);
  if (y != nullptr) y->assign(static_cast<std::size_t>(FY.Count()), 0);
  for (int i = 1; i <= FY.Count(); ++i) {
    const double v = FY.Getvalue(i);
    if (!EsValido(v)) continue;
    const Largo c = v - FYcentroLargo;
    if (y != nullptr) (*y)[static_cast<std::size_t>(i - 1)] = c;
    FY.Setvalue(i, static_cast<double>(c));
  }
  xdesvios.dim(p);
  xmedias.dim(p);
  FMediasLargas.assign(static_cast<std::size_t>(p), 0);
  FDesviosLargos.assign(static_cast<std::size_t>(p), 0);
  if (z != nullptr) z->assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(p), 0);
  for (int j = 1; j <= p; ++j) {
    TvectorReal& columna = FX.GetCol(j);
    const MediaYDesvio m = Momentos(columna);
    const auto jj = static_cast<std::size_t>(j - 1);
    FMediasLargas[jj] = m.media;
    FDesviosLargos[jj] = m.desvio;
    xmedias.Setvalue(j, m.n > 0 ? static_cast<double>(m.media) : MissingValue);
    xdesvios.Setvalue(j, m.n > 1 ? static_cast<double>(m.desvio) : MissingValue);
    for (int i = 1; i <= n; ++i) {
      const double x = columna.Getvalue(i);
      if (!EsValido(x)) continue;
      Largo s = x;
      if (m.desvio > 0) s = constante ? (x - m.media) / m.desvio : x / m.desvio;
      if (z != nullptr) (*z)[jj * static_cast<std::size_t>(n) + static_cast<std::size_t>(i - 1)] = s;
      columna.Setvalue(i, static_cast<double>(s));
    }
  }
  FX.ResetearFlags();
  xeyestandarizados = true;
}

void TLinearRegressionModel::EstandarizarXeY() { Estandarizar(nullptr, nullptr); }

bool TLinearRegressionModel::EstimarMC() {
  const int n = FX.GetRows();
  const int p = FX.GetColumns();
  FBeta.dim(p);
  FNCalculado = false;
  FLeverageCalculado = false;
  FEstimado = false;
  std::vector<Largo> z;
  std::vector<Largo> yc;
  if (!xeyestandarizados) {
    Estandarizar(&z, &yc);
  } else {
    // Model selection standardizes once and refits on subsets: take FX as it stands.
    z.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(p), 0);
    for (int j = 1; j <= p; ++j)
      for (int i = 1; i <= n; ++i)
        z[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n) +
          static_cast<std::size_t>(i - 1)] = FX.Getvalue(i, j);
    yc.assign(static_cast<std::size_t>(FY.Count()), 0);
    for (int i = 1; i <= FY.Count(); ++i) yc[static_cast<std::size_t>(i - 1)] = FY.Getvalue(i);
    FYcentroLargo = Ycentro;
    FMediasLargas.assign(static_cast<std::size_t>(p), 0);
    FDesviosLargos.assign(static_cast<std::size_t>(p), 0);
    for (int j = 1; j <= p; ++j) {
      FMediasLargas[static_cast<std::size_t>(j - 1)] = xmedias.Getvalue(j);
      FDesviosLargos[static_cast<std::size_t>(j - 1)] = xdesvios.Getvalue(j);
    }
  }

  // The rows that take part, weighted by √w.
  std::vector<int> filas;
  for (int i = 1; i <= n; ++i)
    if (FW.Getvalue(i) > 0) filas.push_back(i);
  const auto m = filas.size();
  const auto P = static_cast<std::size_t>(p);
  if (p == 0 || m < P) return false;
  std::vector<Largo> a(m * P);
  std::vector<Largo> b(m);
  for (std::size_t r = 0; r < m; ++r) {
    const auto i = static_cast<std::size_t>(filas[r] - 1);
    const Largo raiz = std::sqrt(static_cast<Largo>(FW.Getvalue(filas[r])));
    b[r] = raiz * yc[i];
    for (std::size_t j = 0; j < P; ++j) a[j * m + r] = raiz * z[j * static_cast<std::size_t>(n) + i];
  }

  // Householder QR: R on and above the diagonal of a, Q'b in b.
  std::vector<Largo> diagonal(P);
  for (std::size_t k = 0; k < P; ++k) {
    Largo* ck = a.data() + k * m;
    Largo normaOriginal = 0;
    for (std::size_t r = 0; r < m; ++r) normaOriginal += ck[r] * ck[r];
    normaOriginal = std::sqrt(normaOriginal);
    Largo norma = 0;
    for (std::size_t r = k; r < m; ++r) norma += ck[r] * ck[r];
    norma = std::sqrt(norma);
    const Largo alfa = ck[k] > 0 ? -norma : norma;
    if (norma == 0 || std::fabs(alfa) <= kDependencia * normaOriginal) return false;
    ck[k] -= alfa;  // v = x - alfa e1, with v'v = 2 norma (norma + |x1|)
    const Largo vv = -2 * alfa * ck[k];
    auto reflejar = [&](Largo* c) {
      Largo s = 0;
      for (std::size_t r = k; r < m; ++r) s += ck[r] * c[r];
      const Largo f = 2 * s / vv;
      for (std::size_t r = k; r < m; ++r) c[r] -= f * ck[r];
    };
    for (std::size_t j = k + 1; j < P; ++j) reflejar(a.data() + j * m);
    reflejar(b.data());
    diagonal[k] = alfa;
  }
  auto R = [&](std::size_t i, std::size_t j) { return i == j ? diagonal[i] : a[j * m + i]; };

  // β from R β = Q'b, and R⁻¹ (upper triangular) by back substitution.
  std::vector<Largo> beta(P);
  for (std::size_t k = P; k-- > 0;) {
    Largo s = b[k];
    for (std::size_t j = k + 1; j < P; ++j) s -= R(k, j) * beta[j];
    beta[k] = s / R(k, k);
  }
  std::vector<Largo> inversa(P * P, 0);  // column-major
  for (std::size_t j = 0; j < P; ++j) {
    inversa[j * P + j] = 1 / R(j, j);
    for (std::size_t i = j; i-- > 0;) {
      Largo s = 0;
      for (std::size_t k = i + 1; k <= j; ++k) s += R(i, k) * inversa[j * P + k];
      inversa[j * P + i] = -s / R(i, i);
    }
  }

  // Back to the scale of the data: b = M β, with M's first row (1, -x̄ⱼ/sⱼ) under a constant.
  const bool constante = getConstant();
  std::vector<Largo> escala(P, 1);
  for (std::size_t j = 0; j < P; ++j) {
    if (constante && j == 0) continue;
    if (!(FDesviosLargos[j] > 0)) {
      FDesviosLargos[j] = 1;
      xdesvios.Setvalue(static_cast<int>(j) + 1, 1);
    }
    escala[j] = 1 / FDesviosLargos[j];
  }
  std::vector<Largo> fila1(P, 0);
  if (constante) {
    fila1[0] = 1;
    for (std::size_t j = 1; j < P; ++j) fila1[j] = -FMediasLargas[j] / FDesviosLargos[j];
  }
  auto Mfila = [&](std::size_t i, std::size_t j) -> Largo {
    if (constante && i == 0) return fila1[j];
    return i == j ? escala[i] : 0;
  };
  // G = M R⁻¹, so that M (X'WX)⁻¹ M' = G G'.
  std::vector<Largo> g(P * P, 0);
  for (std::size_t i = 0; i < P; ++i)
    for (std::size_t j = 0; j < P; ++j) {
      Largo s = 0;
      for (std::size_t k = 0; k <= j; ++k) s += Mfila(i, k) * inversa[j * P + k];
      g[j * P + i] = s;
    }
  FBetas.dim(p);
  FInvXprimaX.dim(p, p);
  FinvXprimaXns.dim(p, p);
  for (std::size_t i = 0; i < P; ++i) {
    FBeta.Setvalue(static_cast<int>(i) + 1, static_cast<double>(beta[i]));
    Largo bi = 0;
    for (std::size_t k = 0; k < P; ++k) bi += Mfila(i, k) * beta[k];
    if (constante && i == 0) bi += FYcentroLargo;
    FBetas.Setvalue(static_cast<int>(i) + 1, static_cast<double>(bi));
    for (std::size_t j = 0; j < P; ++j) {
      Largo s = 0;
      Largo sn = 0;
      for (std::size_t k = std::max(i, j); k < P; ++k) s += inversa[k * P + i] * inversa[k * P + j];
      for (std::size_t k = 0; k < P; ++k) sn += g[k * P + i] * g[k * P + j];
      FInvXprimaX.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1, static_cast<double>(s));
      FinvXprimaXns.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1,
                             static_cast<double>(sn));
    }
  }
  FEstimado = true;
  CalcularVectorDeErrores();
  FCMECalculado = false;
  FSCErrorPuroCalculado = false;
  return true;
}

}  // namespace corvana
