// The fit of the generalized linear model. The steps run over a plain copy of the design and
// of the case vectors, made once per fit: each step is one pass over the cases in blocks,
// building X'VX and X'Vz as weighted cross products with the extended-precision kernel of the
// matrix products, so a step costs O(n p²) and no n x n weight matrix is ever formed.
#include "stats/models/generalized_linear_model.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/numeric/dot_products.h"
#include "core/numeric/normal_distribution.h"
#include "core/services/progress_window.h"
#include "texts/models.h"

namespace corvana {

namespace {

// These bounds keep m(1 - m) away from 0 in the binomial weights, where a fitted mean may round to
// exactly 0 or 1.
constexpr double MuMinimo = 1e-11;
constexpr double MuMaximo = 0.99999999999;
// Rows per block of a step: the block's columns stay in the cache while they are multiplied.
constexpr std::size_t FilasPorBloque = 4096;

double Densidad(double z) { return std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi); }

// φ(Φ⁻¹(μ)): dμ/dη of the probit link; NaN outside 0 < μ < 1, which the weights drop.
double DensidadEnCuantil(double mu) {
  const double z = InverseNormalDFunction(mu, 0, 1);
  return EsValido(z) ? Densidad(z) : std::nan("");
}

double Cuadrado(double x) { return x * x; }

double InversaDelEnlace(Tlinkfunction enlace, double x) {
  if (!EsValido(x)) return MissingValue;
  switch (enlace) {
    case Tlinkfunction::Identity:
      return x;
    case Tlinkfunction::Logit:
      // e^x / (e^x + 1), written so that neither branch overflows.
      return x >= 0 ? 1 / (1 + std::exp(-x)) : std::exp(x) / (std::exp(x) + 1);
    case Tlinkfunction::Probit:
      return NormalDFunction(x, 0, 1);
    case Tlinkfunction::Log:
      return std::exp(x);
    case Tlinkfunction::Cloglog:
      return 1 - std::exp(-std::exp(x));
  }
  return MissingValue;
}

// The working weights of each distribution by link; 0 for a link without one.
double PesoNormal(Tlinkfunction enlace, double mu) {
  // Each weight is (dμ/dη)² / V(μ), and V is 1 for the normal. Under the logit link dμ/dη = μ(1 -
  // μ), so a mean of 0.5 weighs 0.0625.
  switch (enlace) {
    case Tlinkfunction::Identity:
      return 1;
    case Tlinkfunction::Logit:
      return Cuadrado(mu * (1 - mu));
    case Tlinkfunction::Probit:
      return Cuadrado(DensidadEnCuantil(mu));
    case Tlinkfunction::Log:
      return mu * mu;
    default:
      return 0;
  }
}

double PesoBinomial(Tlinkfunction enlace, double mu) {
  const double m = std::clamp(mu, MuMinimo, MuMaximo);
  switch (enlace) {
    case Tlinkfunction::Identity:
      return 1 / (m * (1 - m));
    case Tlinkfunction::Logit:
      return m * (1 - m);
    case Tlinkfunction::Probit:
      return Cuadrado(DensidadEnCuantil(m)) / (m * (1 - m));
    case Tlinkfunction::Log:
      return m / (1 - m);
    default:
      return 0;
  }
}

// Here V(μ) = μ, so the log link, whose derivative is μ, leaves μ² / μ = μ.
double PesoPoisson(Tlinkfunction enlace, double mu) {
  switch (enlace) {
    case Tlinkfunction::Identity:
      return 1 / mu;
    case Tlinkfunction::Logit:
      return mu * Cuadrado(1 - mu);
    case Tlinkfunction::Probit:
      return Cuadrado(DensidadEnCuantil(mu)) / mu;
    case Tlinkfunction::Log:
      return mu;
    default:
      return 0;
  }
}

double PesoDe(TDistribution dist, Tlinkfunction enlace, double mu) {
  if (!EsValido(mu)) return 0;
  double v = 0;
  switch (dist) {
    case TDistribution::normal:
      v = PesoNormal(enlace, mu);
      break;
    case TDistribution::binomial:
      v = PesoBinomial(enlace, mu);
      break;
    case TDistribution::poisson:
      v = PesoPoisson(enlace, mu);
      break;
    default:
      break;
  }
  // A weight that the arithmetic cannot give (a Poisson mean of 0 under the identity link, a
  // probit mean outside (0, 1)) leaves the case out of the step instead of spreading an
  // infinity.
  return std::isfinite(v) ? v : 0;
}

// The working response minus the offset.
double ZetaDe(Tlinkfunction enlace, double y, double mu, double eta, double off) {
  if (!EsValido(mu) || !EsValido(eta) || !EsValido(y)) return 0;
  // Starting from eta means that a mean on the edge of the link's range keeps its predictor as
  // working response instead of dividing by 0. Under the log link y = 3, mu = 2 and eta = 0.693
  // give 0.5 + 0.693 = 1.193.
  double z = eta;
  switch (enlace) {
    case Tlinkfunction::Identity:
      z = y - mu + eta;
      break;
    case Tlinkfunction::Logit:
      if (mu > 0 && mu < 1) z = (y - mu) / (mu * (1 - mu)) + eta;
      break;
    case Tlinkfunction::Probit:
      if (mu > 0 && mu < 1) z = (y - mu) / DensidadEnCuantil(mu) + eta;
      break;
    case Tlinkfunction::Log:
      if (mu > 0) z = (y - mu) / mu + eta;
      break;
    case Tlinkfunction::Cloglog:
      z = 0;
      break;
  }
  // The coefficients explain only the part of the predictor beyond the offset, which Predictores
  // adds back. A missing offset counts as 0 in both places.
  return EsValido(off) ? z - off : z;
}

double DevianceDe(TDistribution dist, double y, double mu) {
  if (!EsValido(mu) || !EsValido(y)) return MissingValue;
  switch (dist) {
    case TDistribution::normal:
      return Cuadrado(y - mu);
    case TDistribution::binomial:
      // The ends are handled apart because the general formula would compute 0 · log 0, a NaN. For
      // y = 1 and mu = 0.8 the deviance is 2 ln 1.25 = 0.446.
      if (y == 0) return 2 * std::log(1 / (1 - mu));
      if (y == 1) return 2 * std::log(1 / mu);
      return 2 * (y * std::log(y / mu) + (1 - y) * std::log((1 - y) / (1 - mu)));
    case TDistribution::poisson:
      // The limit of the general formula as y goes to 0, where y · log(y / mu) vanishes.
      if (y <= 0) return 2 * mu;
      return 2 * (y * std::log(y / mu) - (y - mu));
    case TDistribution::gamma:
      if (y <= 0) return 2 * (y - mu) / mu;
      return 2 * ((y - mu) / mu - std::log(y / mu));
    case TDistribution::inversegaussian:
      break;
  }
  return MissingValue;
}

double LogLikeDe(TDistribution dist, double y, double mu, double varianza) {
  if (!EsValido(mu) || !EsValido(y)) return MissingValue;
  switch (dist) {
    case TDistribution::normal:
      // The normal likelihood needs the variance, so a caller must have estimated it from the
      // deviance first.
      if (!(varianza > 0)) return MissingValue;
      return std::log(1 / std::sqrt(2 * std::numbers::pi * varianza)) -
             Cuadrado(y - mu) / (2 * varianza);
    case TDistribution::binomial:
      if (y == 0) return std::log(1 - mu);
      if (y == 1) return std::log(mu);
      return y * std::log(mu) + (1 - y) * std::log(1 - mu);
    case TDistribution::poisson:
      return y * std::log(mu) - mu - std::lgamma(y + 1);
    default:
      return 0;
  }
}

// The part of a record's log-likelihood that the per-trial contributions leave out: ln C(f, fy)
// for the f trials of a binomial record whose successes are the proportion y, as R's logLik
// counts them. The Poisson ln y! is in each contribution.
double ConstanteDeVerosimilitud(TDistribution dist, double y, double f) {
  if (dist != TDistribution::binomial || !(f > 0) || !EsValido(y)) return 0;
  // Rounding recovers the whole count from a proportion that was itself rounded: 3 trials at
  // 0.3333 are 1 success. For 4 trials at 0.5 the constant is ln 6 = 1.792.
  const double exitos = std::nearbyint(f * y);
  if (exitos < 0 || exitos > f) return 0;
  return std::lgamma(f + 1) - std::lgamma(exitos + 1) - std::lgamma(f - exitos + 1);
}

// The mean a fit starts from, as R's glm takes it from the responses: (m y + 1/2) / (m + 1)
// with m the record's trials for the binomial, y + 0.1 for the Poisson, y for the normal.
double MediaInicial(TDistribution dist, double y, double m) {
  // Pulls the mean off the ends, where the link is infinite: one trial starts at 0.25 for y = 0
  // and at 0.75 for y = 1. The 0.1 below does the same for a Poisson count of 0 under the log
  // link.
  switch (dist) {
    case TDistribution::binomial:
      return (m * y + 0.5) / (m + 1);
    case TDistribution::poisson:
      return y + 0.1;
    default:
      return y;
  }
}

// The link of a mean; missing where the link is not defined.
double EnlaceDeLaMedia(Tlinkfunction enlace, double mu) {
  switch (enlace) {
    case Tlinkfunction::Identity:
      return mu;
    case Tlinkfunction::Logit:
      return mu > 0 && mu < 1 ? std::log(mu / (1 - mu)) : MissingValue;
    case Tlinkfunction::Probit:
      return mu > 0 && mu < 1 ? InverseNormalDFunction(mu, 0, 1) : MissingValue;
    case Tlinkfunction::Log:
      return mu > 0 ? std::log(mu) : MissingValue;
    case Tlinkfunction::Cloglog:
      return mu > 0 && mu < 1 ? std::log(-std::log(1 - mu)) : MissingValue;
  }
  return MissingValue;
}

// 2|b - b0| / |b + b0|, or 2|b - b0| when b + b0 = 0; the largest over the coefficients.
double CambioRelativo(const std::vector<double>& b, const std::vector<double>& b0) {
  // Moving from 1 to 1.1 scores 0.2 / 2.1 = 0.095. A coefficient that leaves 0 scores 2 whatever
  // its size, so a first step from zeros does not pass for convergence unless the coefficients
  // stay at 0.
  double mayor = 0;
  for (std::size_t j = 0; j < b.size(); ++j) {
    const double suma = b[j] + b0[j];
    const double d = 2 * std::fabs(b[j] - b0[j]);
    mayor = std::max(mayor, suma == 0 ? d : d / std::fabs(suma));
  }
  return mayor;
}

// Column lists count from 0 in the fit, whereas X and the coefficient vectors of the class count
// from 1.
std::vector<int> Todas(int p) {
  std::vector<int> c(static_cast<std::size_t>(p));
  for (int j = 0; j < p; ++j) c[static_cast<std::size_t>(j)] = j;
  return c;
}

void Faltantes(TStatMatrix& m, int filas, int cols) {
  m.dim(filas, cols);
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= filas; ++i) m.Setvalue(i, j, MissingValue);
}

}  // namespace

// The working copy of the data for one fit, indexed from 0. A weight w of 0 marks a case left out
// of the steps and of the likelihood. The predictors in eta are scratch space: whichever model was
// evaluated last has left its values there.
struct TModeloLinealGeneralizado::Casos {
  std::size_t n = 0;
  std::size_t p = 0;
  std::vector<double> x;  // column-major, n x p
  std::vector<double> y, off, w, f;
  std::vector<double> eta;
  int N = 0;  // GetN
};

// Both are defined here because destroying the working copy needs the full type of Casos.
TModeloLinealGeneralizado::TModeloLinealGeneralizado() = default;
TModeloLinealGeneralizado::~TModeloLinealGeneralizado() = default;

// Builds the working copy on first use and returns the same one until casos_ is reset. Changes
// made to X, y, w or the offset in between are not seen, so a new fit must reset it first.
TModeloLinealGeneralizado::Casos& TModeloLinealGeneralizado::Datos() {
  if (casos_) return *casos_;
  auto d = std::make_unique<Casos>();
  const int n = X.GetRows();
  const int p = X.GetColumns();
  d->n = static_cast<std::size_t>(n);
  d->p = static_cast<std::size_t>(p);
  d->x.resize(d->n * d->p);
  for (int j = 1; j <= p; ++j) {
    const TvectorReal& col = X.GetCol(j);
    double* destino = d->x.data() + static_cast<std::size_t>(j - 1) * d->n;
    for (int i = 1; i <= n; ++i) destino[i - 1] = col.Getvalue(i);
  }
  d->y.resize(d->n);
  d->off.resize(d->n);
  d->w.resize(d->n);
  d->f.resize(d->n);
  d->eta.assign(d->n, MissingValue);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    d->y[k] = y.Getvalue(i);
    d->off[k] = offset.Getvalue(i);
    const double peso = w.Getvalue(i);
    // A missing, zero or negative weight becomes 0, so later code has a single test for cases left
    // out.
    d->w[k] = EsValido(peso) && peso > 0 ? peso : 0;
    // The weight vector may be shorter than the design; the rows beyond it get frequency 0.
    d->f[k] = i <= w.Count() ? w.GetFreq(i) : 0;
  }
  d->N = GetN();
  casos_ = std::move(d);
  return *casos_;
}

// Computes the predictors of the model made of the listed columns, b[k] belonging to columnas[k].
// A missing covariate makes the predictor of its case missing, even when the coefficient is 0, and
// a missing coefficient does so for all cases.
void TModeloLinealGeneralizado::Predictores(Casos& d, const std::vector<int>& columnas,
                                            const std::vector<double>& b) const {
  std::vector<double>& eta = d.eta;
  std::fill(eta.begin(), eta.end(), 0.0);
  // The flag is kept apart because the missing code is an ordinary number to the sum, which would
  // hide it.
  std::vector<char> malo(d.n, 0);
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    const double bj = b[k];
    const double* x = d.x.data() + static_cast<std::size_t>(columnas[k]) * d.n;
    if (!EsValido(bj)) {
      std::fill(malo.begin(), malo.end(), 1);
      break;
    }
    for (std::size_t i = 0; i < d.n; ++i) {
      if (!EsValido(x[i])) malo[i] = 1;
      eta[i] += x[i] * bj;
    }
  }
  for (std::size_t i = 0; i < d.n; ++i) {
    if (malo[i]) {
      eta[i] = MissingValue;
    } else if (EsValido(d.off[i])) {
      eta[i] += d.off[i];
    }
  }
}

// Fills the predictors from the responses instead of from coefficients. It gives up at the first
// weighted case whose starting mean has no finite link, and the predictors are then only partly
// filled, so the caller must recompute them.
bool TModeloLinealGeneralizado::Arranque(Casos& d) const {
  for (std::size_t i = 0; i < d.n; ++i) {
    d.eta[i] = MissingValue;
    if (!(d.w[i] > 0)) continue;
    if (!EsValido(d.y[i])) return false;
    const double eta = EnlaceDeLaMedia(Link, MediaInicial(Distribucion, d.y[i], d.w[i] * d.f[i]));
    if (!EsValido(eta) || !std::isfinite(eta)) return false;
    d.eta[i] = eta;
  }
  return true;
}

// One full step: the predictors come from b, which the step then replaces by the new coefficients.
bool TModeloLinealGeneralizado::Paso(Casos& d, const std::vector<int>& columnas,
                                     std::vector<double>& b, TStatMatrix& cov) {
  Predictores(d, columnas, b);
  return PasoEnLosPredictores(d, columnas, b, cov);
}

// Solves one weighted least-squares problem at the predictors already in d.eta. The entering
// values of b are not read, which lets the first step start without coefficients. On return cov
// holds the inverse of X'VX, not yet scaled by the variance.
bool TModeloLinealGeneralizado::PasoEnLosPredictores(Casos& d, const std::vector<int>& columnas,
                                                     std::vector<double>& b, TStatMatrix& cov) {
  const std::size_t k = columnas.size();
  // Per block: the block's columns of X on the left; v·x for each column and v·z on the
  // right, so one call gives X'VX (upper triangle) and X'Vz.
  std::vector<long double> a((k + 1) * k, 0.0L);
  // Holds k + 1 columns of one block each, the last one for v·z. In the accumulated products,
  // entry l + k·r is row l of column r, and column k is X'Vz.
  std::vector<double> derecha((k + 1) * FilasPorBloque);
  std::vector<double> salida(k * (k + 1));
  std::vector<double> v(FilasPorBloque), z(FilasPorBloque);
  std::vector<const double*> izq(k), der(k + 1);
  for (std::size_t inicio = 0; inicio < d.n; inicio += FilasPorBloque) {
    // The last block takes what remains: 10000 cases give blocks of 4096, 4096 and 1808 rows.
    const std::size_t m = std::min(FilasPorBloque, d.n - inicio);
    for (std::size_t t = 0; t < m; ++t) {
      const std::size_t i = inicio + t;
      v[t] = 0;
      z[t] = 0;
      if (d.w[i] > 0) {
        const double mu = InversaDelEnlace(Link, d.eta[i]);
        // A case that stands for f records counts f times, on top of its own weight and that of
        // the distribution.
        v[t] = d.w[i] * d.f[i] * PesoDe(Distribucion, Link, mu);
        // Cases with weight 0 keep z = 0, so their product stays 0 whatever their response holds.
        if (v[t] != 0) z[t] = ZetaDe(Link, d.y[i], mu, d.eta[i], d.off[i]);
      }
    }
    for (std::size_t c = 0; c < k; ++c) {
      const double* x = d.x.data() + static_cast<std::size_t>(columnas[c]) * d.n + inicio;
      izq[c] = x;
      double* vx = derecha.data() + c * FilasPorBloque;
      // A case out of the step may hold a missing covariate: its products must be 0.
      for (std::size_t t = 0; t < m; ++t) vx[t] = v[t] != 0 ? v[t] * x[t] : 0;
      der[c] = vx;
    }
    double* vz = derecha.data() + k * FilasPorBloque;
    for (std::size_t t = 0; t < m; ++t) vz[t] = v[t] * z[t];
    der[k] = vz;
    // The left columns may hold missing codes where v is 0; the right ones are then 0, so
    // those products vanish.
    ProductosPunto(izq, der, m, /*triangulo=*/true, salida.data());
    // Just the upper triangle of X'VX was computed, so l stops at r; in the last column, r = k,
    // this takes in all k rows of X'Vz.
    for (std::size_t r = 0; r <= k; ++r)
      for (std::size_t l = 0; l < k && l <= r; ++l) a[l + k * r] += salida[l + k * r];
  }
  // The inversion gets a full symmetric matrix, so each sum of the upper triangle is also written
  // to its mirror place.
  cov.dim(static_cast<int>(k), static_cast<int>(k));
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t l = 0; l <= r; ++l) {
      const auto valor = static_cast<double>(a[l + k * r]);
      cov.Setvalue(static_cast<int>(l) + 1, static_cast<int>(r) + 1, valor);
      cov.Setvalue(static_cast<int>(r) + 1, static_cast<int>(l) + 1, valor);
    }
  // A reduced model may have no columns left. Its predictor is then the offset alone and there is
  // nothing to solve.
  if (k == 0) return true;
  // When X'VX cannot be inverted, the coefficients and the matrix both become missing, so that no
  // half-computed values pass for estimates.
  if (!cov.Invertir()) {
    Faltantes(cov, static_cast<int>(k), static_cast<int>(k));
    std::fill(b.begin(), b.end(), MissingValue);
    return false;
  }
  // b = (X'VX)⁻¹ X'Vz, with cov holding the inverse by now.
  for (std::size_t l = 0; l < k; ++l) {
    long double suma = 0;
    for (std::size_t r = 0; r < k; ++r)
      suma +=
          static_cast<long double>(cov.Getvalue(static_cast<int>(l) + 1, static_cast<int>(r) + 1)) *
          a[r + k * k];
    b[l] = static_cast<double>(suma);
  }
  return true;
}

// Expects d.eta to hold the predictors of the model being measured; p only sets the degrees of
// freedom. Two passes are needed, since the normal likelihood of a case uses the variance that the
// first pass yields. If a deviance cannot be computed, all three results are missing; if only a
// likelihood fails, just L is.
void TModeloLinealGeneralizado::Verosimilitud(const Casos& d, int p, double& L, double& D,
                                              double& var) const {
  long double desvio = 0;
  bool valido = true;
  for (std::size_t i = 0; i < d.n && valido; ++i) {
    if (!(d.w[i] > 0)) continue;
    const double dev = DevianceDe(Distribucion, d.y[i], InversaDelEnlace(Link, d.eta[i]));
    valido = EsValido(dev) && std::isfinite(dev);
    desvio += d.f[i] * static_cast<long double>(dev);
  }
  if (!valido) {
    D = MissingValue;
    var = MissingValue;
    L = MissingValue;
    return;
  }
  D = static_cast<double>(desvio);
  // The divisor is held at 1 or more, so a saturated model, with N = 5 and p = 5, divides by 1 and
  // not by 0.
  var = estimarvarianza ? D / std::max(d.N - p, 1) : 1.0;
  long double suma = 0;
  for (std::size_t i = 0; i < d.n && valido; ++i) {
    if (!(d.w[i] > 0)) continue;
    const double l = LogLikeDe(Distribucion, d.y[i], InversaDelEnlace(Link, d.eta[i]), var);
    valido = EsValido(l) && std::isfinite(l);
    // The contribution is that of one trial and is multiplied by the frequency; the binomial
    // constant belongs to the whole record and is added once.
    suma += d.f[i] * static_cast<long double>(l) +
            ConstanteDeVerosimilitud(Distribucion, d.y[i], d.f[i]);
  }
  L = valido ? static_cast<double>(suma) : MissingValue;
}

// Copies the predictors to the member that Mu, Zeta and the residuals read. Steps and refits
// change only the working copy, so those methods keep their values until this runs.
void TModeloLinealGeneralizado::GuardarPredictores(const Casos& d) {
  eta.dim(static_cast<int>(d.n));
  for (std::size_t i = 0; i < d.n; ++i) eta.Setvalue(static_cast<int>(i) + 1, d.eta[i]);
}

void TModeloLinealGeneralizado::InicializarBeta() {
  const int p = X.GetColumns();
  Beta_Inicial.dim(p);
  Beta_Inicial.SetToZero();
  Beta_Actual.dim(p);
  Beta_Actual.SetToZero();
}

void TModeloLinealGeneralizado::ActualizarETAs() {
  // The call that creates the working copy also drops it. Inside a running fit the copy already
  // exists and must survive this call.
  const bool temporal = !casos_;
  Casos& d = Datos();
  std::vector<double> b(d.p);
  for (std::size_t j = 0; j < d.p; ++j) b[j] = Beta_Actual.Getvalue(static_cast<int>(j) + 1);
  Predictores(d, Todas(static_cast<int>(d.p)), b);
  GuardarPredictores(d);
  if (temporal) casos_.reset();
}

// Makes a single step from Beta_Actual and stores its result, missing values included when the
// step fails. Cov is left unscaled, and the member eta still belongs to the coefficients before
// the step.
bool TModeloLinealGeneralizado::Estimar_PorMinimosCuadradosPonderadosIterados() {
  const bool temporal = !casos_;
  Casos& d = Datos();
  std::vector<double> b(d.p);
  for (std::size_t j = 0; j < d.p; ++j) b[j] = Beta_Actual.Getvalue(static_cast<int>(j) + 1);
  const bool ok = Paso(d, Todas(static_cast<int>(d.p)), b, Cov);
  Beta_Actual.dim(static_cast<int>(d.p));
  for (std::size_t j = 0; j < d.p; ++j) Beta_Actual.Setvalue(static_cast<int>(j) + 1, b[j]);
  if (temporal) casos_.reset();
  return ok;
}

void TModeloLinealGeneralizado::CalcularLoglikeDevianceVariance(double& L, double& D, double& var) {
  const bool temporal = !casos_;
  // Taken before ActualizarETAs so that the latter finds the copy, fills its predictors and leaves
  // it alive; otherwise it would build and drop one of its own, and d.eta would hold nothing to
  // measure.
  Casos& d = Datos();
  ActualizarETAs();
  Verosimilitud(d, X.GetColumns(), L, D, var);
  if (temporal) casos_.reset();
}

// Repeats the step until the largest relative change is at most ftol or `pasos` steps are done,
// with at least one step in any case. `hechos` and `cambio` are kept up to date for the caller,
// who may show or store them.
bool TModeloLinealGeneralizado::Iterar(Casos& d, const std::vector<int>& columnas,
                                       std::vector<double>& b, TStatMatrix& cov, int pasos,
                                       int& hechos, double& cambio,
                                       const std::function<void()>& trasCadaPaso) {
  std::fill(b.begin(), b.end(), 0.0);
  hechos = 0;
  cambio = 1;
  // From the means of the responses, or from zero coefficients where the link cannot take
  // them (a normal response at or below 0 under the log link).
  const bool desdeLasRespuestas = Arranque(d);
  do {
    // The step overwrites b, so the earlier coefficients are kept to measure the change.
    const std::vector<double> b0 = b;
    // The first step must use the predictors that Arranque left: Paso would replace them with
    // those of zero coefficients.
    const bool ok = hechos == 0 && desdeLasRespuestas ? PasoEnLosPredictores(d, columnas, b, cov)
                                                      : Paso(d, columnas, b, cov);
    ++hechos;
    // Runs before the failure test, so the caller also receives the missing coefficients of a
    // failed step.
    if (trasCadaPaso) trasCadaPaso();
    if (!ok) return false;
    cambio = CambioRelativo(b, b0);
  } while (cambio > ftol && hechos < pasos);
  // True means that no step failed, not that the fit converged: running out of steps ends here
  // too, with `cambio` still above ftol.
  return true;
}

// Fits the model of the listed columns and returns its log-likelihood, missing if a step fails. It
// overwrites d.eta, so whoever needs the predictors of the full model afterwards must rebuild
// them.
double TModeloLinealGeneralizado::Reajustar(Casos& d, const std::vector<int>& columnas,
                                            std::vector<double>& b, int pasos) {
  TStatMatrix cov;
  int hechos = 0;
  double cambio = 0;
  if (!Iterar(d, columnas, b, cov, pasos, hechos, cambio, {})) return MissingValue;
  // The last step computed its predictors from the coefficients it started with, so they are
  // refreshed for the final ones before the likelihood is taken.
  Predictores(d, columnas, b);
  double L = 0, D = 0, var = 0;
  Verosimilitud(d, static_cast<int>(columnas.size()), L, D, var);
  return L;
}

void TModeloLinealGeneralizado::execute() {
  // Drops any earlier working copy, so that the fit reads the data as they are now.
  casos_.reset();
  InicializarBeta();
  niter = 0;
  rtol = 1;
  Casos& d = Datos();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::MlgEstimandoParametros)));
  progreso.setmin(0);
  progreso.setmax(Maxiter);
  progreso.setposicion(0);
  if (mostrarbarradeprogreso) progreso.Show();
  std::vector<double> b(d.p, 0.0);
  // niter and rtol are passed by reference and follow the iteration, while the callback copies
  // each new b to Beta_Actual.
  const bool ok = Iterar(d, Todas(static_cast<int>(d.p)), b, Cov, Maxiter, niter, rtol, [&] {
    for (std::size_t j = 0; j < d.p; ++j) Beta_Actual.Setvalue(static_cast<int>(j) + 1, b[j]);
    progreso.next();
  });
  // After a failed fit Beta_Inicial keeps the zeros set at the start.
  if (ok) Beta_Actual.CopiarEn(Beta_Inicial);
  // Runs even after a failed fit: missing coefficients give missing predictors, and through them a
  // missing deviance, variance and likelihood if any case has weight.
  CalcularLoglikeDevianceVariance(loglike, Deviance, varianza);
  progreso.cerrar();
  // Turns the inverse of X'VX into the covariance of the coefficients. It must happen once and
  // before the tests, because the Wald statistic and the confidence limits take Cov as already
  // scaled.
  if (EsValido(varianza)) Cov.MultiplicarPorEscalar(varianza);
  if (probarhipotesis) {
    TvectorReal beta;
    Beta_Actual.CopiarEn(beta);
    TStatMatrix cov;
    Cov.CopiarEn(cov);
    try {
      ContrastarHipotesis();
    } catch (...) {
      // The fit stands; only the tests are given up for this run.
      probarhipotesis = false;
      beta.CopiarEn(Beta_Actual);
      cov.CopiarEn(Cov);
      ActualizarETAs();
    }
  }
  casos_.reset();
}

// Fills the chi-square and the degrees of freedom of each term, either by Wald, from the fitted
// coefficients and Cov alone, or by likelihood ratio, refitting the model without the term's
// columns.
void TModeloLinealGeneralizado::ContrastarHipotesis() {
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::MlgContrastandoHipotesis)));
  progreso.setmin(0);
  progreso.setmax(ListaDeTerminos.Count());
  progreso.setposicion(0);
  progreso.Show();
  if (wald) {
    for (int t = 0; t < ListaDeTerminos.Count(); ++t) {
      TTermino& termino = ListaDeTerminos.GetEfecto(t);
      // The columns of H are the hypotheses of the term, so their number gives the degrees of
      // freedom.
      termino.GenerarLaMatrizDeHipotesis(constant);
      const TStatMatrix& h = termino.MatrizDeHipotesis;
      termino.gl = h.GetColumns();
      termino.chi = MissingValue;
      TvectorReal hb;
      h.PosMultiplicarTranspuestaPor(Beta_Actual, hb);
      TStatMatrix hc, m;
      h.PosMultiplicarTranspuestaPor(Cov, hc);
      hc.PosMultiplicarPor(h, m);
      // Missing entries are looked for before inverting, since the inversion would take the
      // missing code for a number.
      bool valido = h.GetColumns() > 0 && hb.Count() == h.GetColumns();
      for (int j = 1; j <= hb.Count() && valido; ++j) valido = EsValido(hb.Getvalue(j));
      for (int j = 1; j <= m.GetColumns() && valido; ++j)
        for (int i = 1; i <= m.GetRows() && valido; ++i) valido = EsValido(m.Getvalue(i, j));
      // The statistic is (H'b)' (H'CH)⁻¹ (H'b). For a single coefficient of 2 with variance 0.25
      // it is 4 / 0.25 = 16. A matrix that cannot be inverted leaves it missing.
      if (valido && m.Invertir()) termino.chi = m.formacuadratica(hb);
      progreso.next();
    }
  } else {
    const bool temporal = !casos_;
    Casos& d = Datos();
    double L0 = loglike;
    std::vector<int> reducidas = Todas(static_cast<int>(d.p));
    // Goes from the last term to the first. With terms A, B and C, the sequential tests remove C
    // from the full model, then B from what is left, then A.
    for (int t = ListaDeTerminos.Count() - 1; t >= 0; --t) {
      TTermino& termino = ListaDeTerminos.GetEfecto(t);
      // When the tests are not sequential, the full set of columns comes back each time, so that a
      // term is removed alone.
      if (!PruebasSecuenciales) reducidas = Todas(static_cast<int>(d.p));
      const TVectorEntero& indices = termino.IndicesDeLasColumnasDeX;
      for (int k = indices.Count(); k >= 1; --k) {
        // The term lists its columns from 1 and the fit from 0. A column already removed with a
        // later term is not found and is passed over.
        const auto quitar = std::find(reducidas.begin(), reducidas.end(), indices.Getvalue(k) - 1);
        if (quitar != reducidas.end()) reducidas.erase(quitar);
      }
      // Each reduced model is fitted as the full one was, from the means of the responses.
      double L = MissingValue;
      if (EsValido(L0)) {
        std::vector<double> b(reducidas.size());
        L = Reajustar(d, reducidas, b, 20);
      }
      // Log-likelihoods of -40 with the term and -43.2 without it give 6.4.
      termino.chi = EsValido(L0) && EsValido(L) ? 2 * (L0 - L) : MissingValue;
      termino.gl = indices.Count();
      // The reduced model becomes the reference of the next term. If its refit failed, the
      // likelihood is missing and so are the statistics of all the terms still to come.
      if (PruebasSecuenciales) L0 = L;
      progreso.next();
    }
    // The refits left the predictors of reduced models in the working copy; this restores those of
    // Beta_Actual.
    ActualizarETAs();
    if (temporal) casos_.reset();
  }
  progreso.cerrar();
}

double TModeloLinealGeneralizado::inverselink(double x) const { return InversaDelEnlace(Link, x); }

// Computes one predictor straight from X and Beta_Actual, without the stored eta, so it follows a
// change of coefficients at once. Any missing covariate or coefficient makes it missing; a missing
// offset adds nothing.
double TModeloLinealGeneralizado::EtaActual(int i) const {
  long double suma = 0;
  for (int j = 1; j <= X.GetColumns(); ++j) {
    const double x = X.Getvalue(i, j);
    const double b = Beta_Actual.Getvalue(j);
    if (!EsValido(x) || !EsValido(b)) return MissingValue;
    suma += static_cast<long double>(x) * b;
  }
  const double off = offset.Getvalue(i);
  return static_cast<double>(EsValido(off) ? suma + off : suma);
}

// Reads the stored predictor, so ActualizarETAs must have run since the coefficients last changed.
double TModeloLinealGeneralizado::Mu(int i) const { return inverselink(eta.Getvalue(i)); }

double TModeloLinealGeneralizado::Peso(int i) const { return PesoDe(Distribucion, Link, Mu(i)); }

double TModeloLinealGeneralizado::Zeta(int i) const {
  return ZetaDe(Link, y.Getvalue(i), Mu(i), eta.Getvalue(i), offset.Getvalue(i));
}

double TModeloLinealGeneralizado::Deviances(int i) const {
  return DevianceDe(Distribucion, y.Getvalue(i), Mu(i));
}

double TModeloLinealGeneralizado::LogLikeContributions(int i) const {
  return LogLikeDe(Distribucion, y.Getvalue(i), Mu(i), varianza);
}

double TModeloLinealGeneralizado::predicho(int i) const {
  if (i < 1 || i > w.Count() || w.GetCaso(i) <= 0) return MissingValue;
  return Mu(i);
}

// The square root of the deviance with the sign of y - mu: for y = 1 and a mean of 0.8 it is
// +0.668. A case without a positive weight has none.
double TModeloLinealGeneralizado::DResiduo(int i) const {
  if (!(w.Getvalue(i) > 0)) return MissingValue;
  const double m = predicho(i);
  const double dev = Deviances(i);
  const double yi = y.Getvalue(i);
  if (!EsValido(m) || !EsValido(dev) || !EsValido(yi) || dev < 0) return MissingValue;
  const double signo = yi > m ? 1.0 : (yi < m ? -1.0 : 0.0);
  return signo * std::sqrt(dev);
}

// Gives one limit per call, computed on the scale of the predictor and then taken through the
// inverse link, which keeps it within the range of the mean. Under the logit link, a predictor of
// 0 with standard error 0.5 gives 0.727 for a probability of 0.975 and 0.273 for 0.025.
double TModeloLinealGeneralizado::Confianza(int i, double probabilidad) const {
  if (i < 1 || i > w.Count() || w.GetCaso(i) <= 0) return MissingValue;
  const int p = X.GetColumns();
  long double forma = 0;
  for (int j = 1; j <= p; ++j) {
    const double xj = X.Getvalue(i, j);
    if (!EsValido(xj)) return MissingValue;
    for (int k = 1; k <= p; ++k) {
      const double c = Cov.Getvalue(j, k);
      const double xk = X.Getvalue(i, k);
      if (!EsValido(c) || !EsValido(xk)) return MissingValue;
      forma += static_cast<long double>(xj) * c * xk;
    }
  }
  const double q = InverseNormalDFunction(probabilidad, 0, 1);
  const double e = eta.Getvalue(i);
  // Rounding may push a variance near 0 below it; the limit is then missing, as its square root
  // would be a NaN.
  if (!EsValido(q) || !EsValido(e) || forma < 0) return MissingValue;
  const double limite = inverselink(e + q * std::sqrt(static_cast<double>(forma)));
  return EsValido(limite) && std::isfinite(limite) ? limite : MissingValue;
}

// The weights may be fractional, so their sum is rounded to the nearest integer; the variance
// estimate takes its degrees of freedom from this count.
int TModeloLinealGeneralizado::GetN() const { return static_cast<int>(std::nearbyint(w.suma())); }

int TModeloLinealGeneralizado::GetNmiss() const {
  int n = 0;
  for (int i = 1; i <= w.Count(); ++i)
    if (w.Getvalue(i) == 0) ++n;
  return n;
}

}  // namespace corvana
