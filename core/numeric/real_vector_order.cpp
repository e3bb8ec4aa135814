// Order statistics of TvectorReal: median, sample quantiles, percentiles, cumulative
// relative frequencies, the median absolute deviation and the deviance of the values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/numeric/real_vector.h"

namespace corvana {

// The valid values of a vector, copied so that the caller's order is kept. With
// frequencies, only the elements of positive frequency: an element of frequency 0 is no
// observation, and it must not stand beside one in an average of neighbours.
class TvectorReal::Muestra {
 public:
  struct Observacion {
    double x;
    std::int32_t f;
  };

  Muestra(const TvectorReal& v, bool conFrecuencias) : ordenada_(v.Fsorted) {
    // A vector without frequencies has only frequencies of 1.
    conFrecuencias = conFrecuencias && !v.frecuencias_.empty();
    if (!conFrecuencias && v.ValoresPropios()) {
      // A plain vector's values are its own array: copied whole and its valid ones compacted
      // in place, in order, without a test that the processor must guess per element.
      x_.assign(v.valores_.begin(), v.valores_.end());
      std::size_t validos = 0;
      for (const double x : x_) {
        x_[validos] = x;
        validos += EsValido(x) ? 1 : 0;
      }
      x_.resize(validos);
      N_ = static_cast<std::int64_t>(validos);
      return;
    }
    x_.reserve(static_cast<std::size_t>(v.Count()));
    v.ParaCadaValido([&](double x, std::int32_t f) {
      if (!conFrecuencias) {
        x_.push_back(x);
      } else if (f > 0) {
        x_.push_back(x);
        f_.push_back(f);
        N_ += f;
        unitarias_ = unitarias_ && f == 1;
      }
    });
    if (!conFrecuencias) N_ = static_cast<std::int64_t>(x_.size());
  }

  std::int64_t N() const { return N_; }
  std::size_t n() const { return x_.size(); }

  // The k-th and (k+1)-th smallest of the N observations, 1 <= k <= N; the second is the
  // k-th again when k = N, or when the caller needs no second (conSiguiente false), which
  // then costs no scan. A selection, not a sort: linear time.
  std::pair<double, double> Enesimos(std::int64_t k, bool conSiguiente = true) {
    if (!unitarias_) return EnesimosPonderados(k);
    const auto i = static_cast<std::size_t>(k - 1);
    const auto siguiente = conSiguiente ? std::min(i + 1, x_.size() - 1) : i;
    if (ordenada_) return {x_[i], x_[siguiente]};
    const auto pos = x_.begin() + static_cast<std::ptrdiff_t>(i);
    std::nth_element(x_.begin(), pos, x_.end());
    if (siguiente == i) return {*pos, *pos};
    return {*pos, *std::min_element(pos + 1, x_.end())};
  }

  // The observations in ascending order of value.
  const std::vector<Observacion>& Ordenadas() {
    Observaciones();
    if (!ordenada_) std::sort(obs_.begin(), obs_.end(), Menor);
    ordenada_ = true;
    return obs_;
  }

 private:
  static bool Menor(const Observacion& a, const Observacion& b) { return a.x < b.x; }

  void Observaciones() {
    if (!obs_.empty()) return;
    obs_.reserve(x_.size());
    for (std::size_t i = 0; i < x_.size(); ++i) obs_.push_back({x_[i], f_.empty() ? 1 : f_[i]});
  }

  // The selection with weights: split at the middle element and go on in the part that
  // holds rank k, as far as a short or already ordered range, which is walked.
  std::pair<double, double> EnesimosPonderados(std::int64_t k) {
    Observaciones();
    auto lo = obs_.begin();
    auto hi = obs_.end();
    while (!ordenada_ && hi - lo > 16) {
      const auto medio = lo + (hi - lo) / 2;
      std::nth_element(lo, medio, hi, Menor);
      std::int64_t izquierda = 0;
      for (auto it = lo; it != medio; ++it) izquierda += it->f;
      if (k < izquierda) {
        hi = medio;
      } else if (k == izquierda) {
        return {std::max_element(lo, medio, Menor)->x, medio->x};
      } else if (k < izquierda + medio->f) {
        return {medio->x, medio->x};
      } else if (k == izquierda + medio->f) {
        if (medio + 1 == hi) return {medio->x, medio->x};
        return {medio->x, std::min_element(medio + 1, hi, Menor)->x};
      } else {
        k -= izquierda + medio->f;
        lo = medio + 1;
      }
    }
    if (!ordenada_) std::sort(lo, hi, Menor);
    std::int64_t acumulada = 0;
    while (acumulada + lo->f < k) acumulada += (lo++)->f;
    if (acumulada + lo->f > k || lo + 1 == hi) return {lo->x, lo->x};
    return {lo->x, (lo + 1)->x};
  }

  std::vector<double> x_;
  std::vector<std::int32_t> f_;
  std::vector<Observacion> obs_;
  std::int64_t N_ = 0;
  bool unitarias_ = true;
  bool ordenada_;
};

double TvectorReal::Mediana() const {
  CachesDeOrden& o = *orden_;
  if (!o.Q2Calculado) {
    Muestra m(*this, true);
    const std::int64_t n = m.N();
    if (n < 1) {
      o.FQ2 = MissingValue;
    } else {
      // Position ceil(N/2) of the expanded data; with N even, the mean with the next one.
      const auto [a, b] = m.Enesimos(n / 2 + n % 2, n % 2 == 0);
      o.FQ2 = n % 2 == 1 ? a : (a + b) / 2;
    }
    o.Q2Calculado = true;
  }
  return o.FQ2;
}

double TvectorReal::CuantilMuestral(double q) const {
  if (NumeroDeObservaciones() < 2) return MissingValue;
  Muestra m(*this, true);
  const std::int64_t n = m.N();
  if (n < 1) return MissingValue;
  // The inverse of the weighted empirical distribution function whose steps are
  // F(j) = j * (1/N), each rounded to double: the first rank j with F(j) >= q, or N.
  const double r = 1.0 / static_cast<double>(n);
  const auto F = [r](std::int64_t j) { return static_cast<double>(j) * r; };
  std::int64_t j = n;
  if (!std::isnan(q)) {
    const double inicio = std::ceil(q * static_cast<double>(n));
    j = inicio < 1 ? 1 : inicio >= static_cast<double>(n) ? n : static_cast<std::int64_t>(inicio);
    while (j > 1 && F(j - 1) >= q) --j;
    while (j < n && F(j) < q) ++j;
  }
  return m.Enesimos(j, false).first;
}

double TvectorReal::CuantilCacheado(bool& calculado, double& valor, double q) const {
  if (!calculado) {
    valor = CuantilMuestral(q);
    calculado = true;
  }
  return valor;
}

double TvectorReal::Q1() const { return CuantilCacheado(orden_->Q1Calculado, orden_->FQ1, 0.25); }
double TvectorReal::Q3() const { return CuantilCacheado(orden_->Q3Calculado, orden_->FQ3, 0.75); }
double TvectorReal::Q05() const {
  return CuantilCacheado(orden_->Q05calculado, orden_->FQ05, 0.05);
}
double TvectorReal::Q95() const {
  return CuantilCacheado(orden_->Q95calculado, orden_->FQ95, 0.95);
}

double TvectorReal::Percentil(double p) const {
  if (std::isnan(p)) return MissingValue;
  p /= 100;
  {
    // Large vectors: the order statistic at round(p * n), frequencies aside.
    Muestra todos(*this, false);
    const auto n = static_cast<double>(todos.n());
    if (todos.n() > 10000) {
      const double posicion = std::nearbyint(p * n);
      if (!(posicion >= 1 && posicion <= n)) return MissingValue;
      return todos.Enesimos(static_cast<std::int64_t>(posicion), false).first;
    }
  }
  Muestra m(*this, true);
  if (m.N() < 1) return MissingValue;
  const std::vector<Muestra::Observacion>& s = m.Ordenadas();
  if (s.size() == 1) return s.front().x;

  // The sorted values extended by one value beyond each end (frequency 1); frequencies
  // travel with their values.
  const std::size_t k = s.size() + 2;
  std::vector<double> E(k);
  std::vector<std::int64_t> C(k);
  E[0] = 2 * s[0].x - s[1].x;
  E[k - 1] = 2 * s.back().x - s[s.size() - 2].x;
  std::int64_t acumulada = 1;
  C[0] = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    E[i + 1] = s[i].x;
    C[i + 1] = acumulada += s[i].f;
  }
  C[k - 1] = acumulada + 1;
  // FrecuenciaRelativaAcumulada of each extended value, all in one pass: since the added
  // first value has frequency 1, its forward and backward scans both give (frequency of
  // the values at or below it - 1) / (N - 1), and tied values share that of the whole tie.
  const auto total = static_cast<double>(C[k - 1] - 1);
  std::vector<double> F(k);
  for (std::size_t i = k; i-- > 0;) {
    F[i] = i + 1 < k && E[i + 1] == E[i] ? F[i + 1] : static_cast<double>(C[i] - 1) / total;
  }
  if (p >= F[k - 1]) return E[k - 1];
  if (p <= F[0]) return E[0];
  // The one interval with F[i] < p <= F[i + 1].
  const std::size_t i =
      static_cast<std::size_t>(std::lower_bound(F.begin(), F.end(), p) - F.begin()) - 1;
  return E[i] + (E[i + 1] - E[i]) * (p - F[i]) / (F[i + 1] - F[i]);
}

double TvectorReal::FrecuenciaRelativaAcumulada(int i) {
  const double x = Getvalue(i);
  if (!Fsorted) ordenar(1, Count());
  const std::int64_t n = NumeroDeObservaciones();
  if (n < 2) return MissingValue;
  const int primero = Nmis() + 1;
  std::int64_t cuenta = 0;
  if (x <= Media()) {
    for (int k = primero; k <= Count() && Getvalue(k) <= x; ++k) {
      if (k != primero) cuenta += GetFreq(k);
    }
  } else {
    cuenta = n - 1;
    for (int k = Count(); k >= 1 && Getvalue(k) > x; --k) {
      if (k != primero) cuenta -= GetFreq(k);
    }
  }
  return static_cast<double>(cuenta) / static_cast<double>(n - 1);
}

double TvectorReal::mad() const {
  const double med = Mediana();
  if (!EsValido(med)) return MissingValue;
  TvectorReal desvios;
  desvios.dim(Count());
  for (int i = 1; i <= Count(); ++i) {
    const double x = Getvalue(i);
    if (EsValido(x)) desvios.valores_[static_cast<std::size_t>(i - 1)] = std::fabs(x - med);
  }
  return desvios.Mediana();
}

double TvectorReal::deviance() const {
  // Values group by their text with 15 significant digits. That text rounds monotonically,
  // so after sorting each group is one run and only a change of value needs a new text.
  std::vector<double> x;
  x.reserve(static_cast<std::size_t>(Count()));
  ParaCadaValido([&](double v, std::int32_t) { x.push_back(v + 0.0); });  // -0 reads as 0
  if (x.empty()) return 0;
  std::sort(x.begin(), x.end());
  const auto n = static_cast<long double>(x.size());
  long double suma = 0;
  char texto[32];
  char anterior[32] = "";
  std::int64_t enGrupo = 0;
  const auto cerrar = [&] {
    if (enGrupo > 0) suma += enGrupo * std::log(enGrupo / n);
  };
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i > 0 && x[i] == x[i - 1]) {
      ++enGrupo;
      continue;
    }
    std::snprintf(texto, sizeof texto, "%.15g", x[i]);
    if (std::strcmp(texto, anterior) == 0) {
      ++enGrupo;
      continue;
    }
    cerrar();
    std::memcpy(anterior, texto, sizeof texto);
    enGrupo = 1;
  }
  cerrar();
  return static_cast<double>(-2 * suma);
}

}  // namespace corvana
