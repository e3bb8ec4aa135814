// Regression mode: standardizing the regressors and the least-squares solve. The solve is an
// orthogonal (QR) factorization of √W·Z in extended precision, Z the regressors standardized
// from their raw values in the same precision, and the coefficients go back to the scale of
// the data in that precision too: normal equations or double precision lose up to half the
// digits on ill-conditioned designs such as high-degree polynomials.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/missing_value.h"
#include "stats/models/givens_qr.h"
#include "stats/models/linear_model.h"
#include "stats/models/regression_threads.h"

namespace corvana {

namespace {

using Largo = FactorQR::Largo;

// The mean and standard deviation (divisor n - 1) of the valid values, with the mean
// corrected by the mean of its residuals.
struct MediaYDesvio {
  Largo media = 0;
  Largo desvio = 0;
  int n = 0;
};

MediaYDesvio Momentos(std::span<const double> v) {
  MediaYDesvio m;
  Largo s = 0;
  for (const double x : v) {
    if (!EsValido(x)) continue;
    s += x;
    ++m.n;
  }
  if (m.n == 0) return m;
  m.media = s / m.n;
  Largo residuos = 0;
  Largo cuadrados = 0;
  for (const double x : v) {
    if (!EsValido(x)) continue;
    residuos += x - m.media;
  }
  m.media += residuos / m.n;
  for (const double x : v) {
    if (!EsValido(x)) continue;
    const Largo d = x - m.media;
    cuadrados += d * d;
  }
  m.desvio = m.n > 1 ? std::sqrt(cuadrados / (m.n - 1)) : 0;
  return m;
}

}  // namespace

void TLinearRegressionModel::Estandarizar(
    const std::function<void(std::size_t, int, const std::vector<long double>&, long double)>*
        fila) {
  const int n = FX.GetRows();
  const int p = FX.GetColumns();
  const bool constante = getConstant();
  std::vector<double> y(static_cast<std::size_t>(FY.Count()));
  for (int i = 1; i <= FY.Count(); ++i) y[static_cast<std::size_t>(i - 1)] = FY.Getvalue(i);
  std::vector<std::span<double>> columnas;
  for (int j = 1; j <= p; ++j) columnas.push_back(FX.Valores(j));
  // Task 0 the response, task j column j.
  std::vector<MediaYDesvio> momentos(columnas.size() + 1);
  hilos::EnParalelo(momentos.size(), [&](std::size_t t) {
    if (t == 0) {
      if (constante) momentos[0] = Momentos(y);
    } else {
      momentos[t] = Momentos(columnas[t - 1]);
    }
  });
  FYcentroLargo = momentos[0].media;
  Ycentro = static_cast<double>(FYcentroLargo);
  xdesvios.dim(p);
  xmedias.dim(p);
  FMediasLargas.assign(static_cast<std::size_t>(p), 0);
  FDesviosLargos.assign(static_cast<std::size_t>(p), 0);
  for (int j = 1; j <= p; ++j) {
    const auto jj = static_cast<std::size_t>(j - 1);
    const MediaYDesvio& m = momentos[jj + 1];
    FMediasLargas[jj] = m.media;
    FDesviosLargos[jj] = m.desvio;
    xmedias.Setvalue(j, m.n > 0 ? static_cast<double>(m.media) : MissingValue);
    xdesvios.Setvalue(j, m.n > 1 ? static_cast<double>(m.desvio) : MissingValue);
  }
  // Row by row, each stretch of rows on its own thread; the centred response goes into y and
  // from there into FY once every stretch has ended.
  const auto filas = static_cast<std::size_t>(n);
  hilos::PorTramos(filas, [&](std::size_t tramo, std::size_t desde, std::size_t hasta) {
    std::vector<Largo> z(static_cast<std::size_t>(p));
    for (std::size_t ii = desde; ii < hasta; ++ii) {
      for (std::size_t j = 0; j < columnas.size(); ++j) {
        // A column shorter than the first reads as missing past its end.
        if (ii >= columnas[j].size() || !EsValido(columnas[j][ii])) {
          z[j] = 0;
          continue;
        }
        const double x = columnas[j][ii];
        const Largo media = FMediasLargas[j];
        const Largo desvio = FDesviosLargos[j];
        Largo s = x;
        if (desvio > 0) s = constante ? (x - media) / desvio : x / desvio;
        z[j] = s;
        columnas[j][ii] = static_cast<double>(s);
      }
      Largo c = 0;
      if (ii < y.size() && EsValido(y[ii])) {
        c = y[ii] - FYcentroLargo;
        y[ii] = static_cast<double>(c);
      }
      if (fila != nullptr) (*fila)(tramo, static_cast<int>(ii) + 1, z, c);
    }
  });
  for (std::size_t ii = 0; ii < std::min(filas, y.size()); ++ii)
    FY.Setvalue(static_cast<int>(ii) + 1, y[ii]);
  FX.ResetearFlags();
  xeyestandarizados = true;
}

void TLinearRegressionModel::EstandarizarXeY() { Estandarizar(nullptr); }

namespace {

// One stretch of rows of the solve: its own factor, fed through its own block. Aligned so that
// the row counts of stretches on different threads never share a cache line.
struct alignas(64) TramoDelAjuste {
  explicit TramoDelAjuste(std::size_t p) : qr(p), bloque(qr) {}
  TramoDelAjuste(const TramoDelAjuste&) = delete;
  TramoDelAjuste& operator=(const TramoDelAjuste&) = delete;
  FactorQR qr;
  BloqueDeFilas bloque;
  int filas = 0;
};

}  // namespace

bool TLinearRegressionModel::EstimarMC() {
  const int n = FX.GetRows();
  const int p = FX.GetColumns();
  FBeta.dim(p);
  FNCalculado = false;
  FSCECalculada = false;
  FSCTCalculada = false;
  FLeverageCalculado = false;
  FDiagonalXWX.clear();
  FEstimado = false;
  FRInversa.clear();
  FFactor.reset();
  const auto P = static_cast<std::size_t>(p);
  FactorQR qr(P);
  int filas = 0;
  if (!xeyestandarizados) {
    // Each stretch of rows factored on its own, and the factors merged in the order of the
    // stretches: the same factor whatever the threads, and one design of a single stretch is
    // factored exactly as one pass over its rows would.
    std::vector<std::unique_ptr<TramoDelAjuste>> tramos;
    for (std::size_t t = 0; t < hilos::Tramos(static_cast<std::size_t>(n)); ++t)
      tramos.push_back(std::make_unique<TramoDelAjuste>(P));
    const std::function<void(std::size_t, int, const std::vector<Largo>&, Largo)> agregar =
        [&](std::size_t t, int i, const std::vector<Largo>& z, Largo y) {
          const double w = FW.Getvalue(i);
          if (!(w > 0)) return;
          TramoDelAjuste& tramo = *tramos[t];
          tramo.bloque.Agregar(z, y, std::sqrt(static_cast<Largo>(w)));
          ++tramo.filas;
        };
    Estandarizar(&agregar);
    for (std::size_t t = 0; t < tramos.size(); ++t) {
      tramos[t]->bloque.Vaciar();
      if (t == 0)
        qr = std::move(tramos[t]->qr);
      else
        qr.Fusionar(tramos[t]->qr);
      filas += tramos[t]->filas;
    }
  } else {
    // Model selection standardizes once and refits on subsets: take FX as it stands.
    BloqueDeFilas bloque(qr);
    std::vector<Largo> z(P);
    for (int i = 1; i <= n; ++i) {
      const double w = FW.Getvalue(i);
      if (!(w > 0)) continue;
      for (std::size_t j = 0; j < P; ++j) {
        const double x = FX.Getvalue(i, static_cast<int>(j) + 1);
        z[j] = EsValido(x) ? x : 0;
      }
      const double y = FY.Getvalue(i);
      bloque.Agregar(z, EsValido(y) ? y : 0, std::sqrt(static_cast<Largo>(w)));
      ++filas;
    }
    bloque.Vaciar();
    FYcentroLargo = Ycentro;
    FMediasLargas.assign(P, 0);
    FDesviosLargos.assign(P, 0);
    for (int j = 1; j <= p; ++j) {
      FMediasLargas[static_cast<std::size_t>(j - 1)] = xmedias.Getvalue(j);
      FDesviosLargos[static_cast<std::size_t>(j - 1)] = xdesvios.Getvalue(j);
    }
  }
  if (p == 0 || filas < p || !qr.RangoCompleto()) return false;
  auto R = [&](std::size_t i, std::size_t j) { return qr.R(i, j); };

  // β from R β = Q'b, and R⁻¹ (upper triangular) by back substitution.
  std::vector<Largo> beta(P);
  for (std::size_t k = P; k-- > 0;) {
    Largo s = qr.Qb(k);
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
      FInvXprimaX.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1,
                           static_cast<double>(s));
      FinvXprimaXns.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1,
                             static_cast<double>(sn));
    }
  }
  FRInversa.resize(inversa.size());
  for (std::size_t k = 0; k < inversa.size(); ++k) FRInversa[k].Poner(inversa[k]);
  FFactor = std::make_shared<const FactorQR>(std::move(qr));
  FEstimado = true;
  CalcularVectorDeErrores();
  FCMECalculado = false;
  FSCErrorPuroCalculado = false;
  return true;
}

}  // namespace corvana
