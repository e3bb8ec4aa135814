// The measures between two rows of a distance matrix, and the execute loop that fills the
// triangle with them.
#include <algorithm>
#include <cmath>
#include <span>

#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/pearson_correlation.h"
#include "core/services/progress_window.h"
#include "stats/multivariate/centred_pair_sums.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

namespace {

using T = TTipoDistancia;

// Both ends are included. Medir picks its branch with these ranges, so inserting or reordering a
// kind inside one of them changes which formula that kind gets.
bool EntreTipos(T t, T desde, T hasta) {
  return Ordinal(t) >= Ordinal(desde) && Ordinal(t) <= Ordinal(hasta);
}

Tdist DeCorrelacion(const CorrelacionConP& c) { return {c.valor, c.p, c.n}; }

// Kendall's tau-b: S over the geometric mean of the pairs untied in each variable.
Tdist Kendall(std::span<const double> x, std::span<const double> y) {
  const auto k = static_cast<int>(x.size());
  Tdist t{MissingValue, MissingValue, k};
  if (k < 2) return t;
  double S = 0, n1 = 0, n2 = 0;
  for (int b = 0; b < k; ++b)
    for (int g = b + 1; g < k; ++g) {
      const double dx = x[static_cast<std::size_t>(g)] - x[static_cast<std::size_t>(b)];
      const double dy = y[static_cast<std::size_t>(g)] - y[static_cast<std::size_t>(b)];
      // A pair tied in both variables raises n1 and n2 alike and adds nothing to S.
      if (dx == 0) ++n1;
      if (dy == 0) ++n2;
      S += (dx > 0 ? 1 : dx < 0 ? -1 : 0) * (dy > 0 ? 1 : dy < 0 ? -1 : 0);
    }
  const double n0 = 0.5 * k * (k - 1.0);
  const double U = (n0 - n1) * (n0 - n2);
  // With x = 1, 2, 2 and y = 1, 2, 3, S is 2, n0 is 3, n1 is 1 and n2 is 0, so U = 2 * 3 = 6 and
  // tau-b = 2 / 2.449 = 0.816. A constant variable makes U zero and the value stays missing.
  if (U > 0) t.value = S / std::sqrt(U);
  // The normal approximation for S, with a deviation that depends on k alone: k = 3 gives sqrt(3 *
  // 2 * 11 / 18) = 1.915, so S = 2 is tested as z = 1.04.
  const double sd = std::sqrt(k * (k - 1.0) * (2.0 * k + 5) / 18);
  t.p = 2 * (1 - NormalDFunction(std::abs(S) / sd, 0, 1));
  return t;
}

// The kinds made of a pair's centred sums, and their entry from the sums of k pairs (the
// diagonal of the correlations aside). Below two pairs the sums are not read.
bool DeSumas(T tipo) {
  return tipo == T::Pearson || tipo == T::sumadecuadrados || tipo == T::Covarianza ||
         tipo == T::concordancia;
}

Tdist EntradaDeSumas(T tipo, const SumasCentradas& s) {
  const int k = s.k;
  switch (tipo) {
    case T::Pearson:
      return k < 2 ? Tdist{MissingValue, MissingValue, k} : DeCorrelacion(CorrelacionDePearson(s));
    case T::sumadecuadrados:
      // Too few pairs count as a sum of 0 here, not as a missing value.
      return k < 2 ? Tdist{0, 0, 0} : Tdist{s.Cxy, 0, 0};
    case T::Covarianza: {
      // p missing below two pairs: a p of 0 would read as significant.
      if (k < 2) return {0, MissingValue, 0};
      Tdist t{s.Cxy / (k - 1), MissingValue, k};
      // Taking the two roots apart keeps the product of large or tiny sums from overflowing or
      // vanishing before the root.
      const double d = std::sqrt(s.Cxx) * std::sqrt(s.Cyy);
      // The p belongs to the correlation behind the covariance. It stays missing for a constant
      // row, for a perfect correlation and for only two pairs.
      if (d > 0 && std::abs(s.Cxy / d) < 1 && k > 2) t.p = PValorDeCorrelacion(s.Cxy / d, k);
      return t;
    }
    case T::concordancia: {
      Tdist t{MissingValue, MissingValue, k};
      if (k < 2) return t;
      const double dm = s.mediaX - s.mediaY;
      // The squared gap between the means lowers the coefficient when one row is shifted against
      // the other. For 1, 2, 3 against 2, 3, 4 both variances and the covariance are 1, so V = 3,
      // E = 2 and the value is 0.667, where Pearson gives 1.
      const double V = s.Cxx / (k - 1) + s.Cyy / (k - 1) + dm * dm;
      const double E = 2 * s.Cxy / (k - 1);
      // Two constant rows at the same value give V = 0 and E = 0 and score 0. Written as a
      // negation, the test also catches a NaN in V, which must not reach the division.
      if (!(V > 0)) {
        if (E == 0) t.value = 0;
        return t;
      }
      t.value = E / V;
      if (std::abs(t.value) >= 1) t.p = 0;
      return t;
    }
    default:
      return {};
  }
}

// The most pairs measured together: their running sums stay in the caches.
constexpr std::size_t kParesPorBanda = 512;

// The correlations' diagonal: 1 with p 0, over the row's valid values.
bool DiagonalFija(T tipo) {
  // Covarianza and sumadecuadrados stay out because their diagonal is the row's own variance or
  // sum of squares, so it has to be measured like any other pair.
  return tipo == T::Pearson || tipo == T::Spearman || tipo == T::concordancia;
}

}  // namespace

// Turns each column into present or absent by comparing it with the column mean, then counts the
// 2x2 table: a present in both rows, b only in x, c only in y, d in neither. Columns missing in
// either row are left out, so Atributos is the number of shared columns and can differ from pair
// to pair. The means must come from EstadisticasDeColumnas first.
TCoefSimilitud TDistancia::coeficientessimilitud(Fila x, Fila y) const {
  TCoefSimilitud c;
  for (int k = 0; k < p_; ++k) {
    if (!(x.ok[k] & y.ok[k])) continue;
    const double m = medias.Getvalue(k + 1);
    // The comparison is strict, so a value equal to the mean counts as absent. In a 0/1 column
    // with mean 0.4, a 1 is present and a 0 absent.
    const bool enX = x.v[k] - m > 0;
    const bool enY = y.v[k] - m > 0;
    if (enX && enY)
      ++c.a;
    else if (enX)
      ++c.b;
    else if (enY)
      ++c.c;
    else
      ++c.d;
  }
  c.Atributos = c.a + c.b + c.c + c.d;
  return c;
}

double TDistancia::Binario(T tipo, Fila x, Fila y, bool mismaFila) const {
  // A row without any present attribute has a = 0 and would score 0 against itself; this keeps
  // Ochiai's diagonal at 1.
  if (tipo == T::Ochiai && mismaFila) return 1;
  const TCoefSimilitud s = coeficientessimilitud(x, y);
  // Counts and their products in double: 64-bit products overflow with a million attributes.
  const auto a = static_cast<double>(s.a), b = static_cast<double>(s.b);
  const auto c = static_cast<double>(s.c), d = static_cast<double>(s.d);
  const auto A = static_cast<double>(s.Atributos);
  // A ratio with no positive denominator becomes 0, so a pair without shared columns scores 0
  // instead of MissingValue.
  auto cociente = [](double num, double den) { return den > 0 ? num / den : 0.0; };
  switch (tipo) {
    case T::SimpleMatch:
      return a + d > 0 ? (a + d) / A : 0;
    case T::PositiveMatch:
      return a > 0 ? a / A : 0;
    // The kinds differ in whether d counts and in the weight of the mismatches. With a = 3, b = 1,
    // c = 1, d = 5, SimpleMatch is 8/10 = 0.8, Jaccard 3/5 = 0.6, Anderberg 3/7 = 0.43,
    // RogersTanimoto 8/12 = 0.67 and Dice 6/8 = 0.75.
    case T::Jaccard:
      return a > 0 ? a / (a + b + c) : 0;
    case T::Anderberg:
      return a > 0 ? a / (a + 2 * (b + c)) : 0;
    case T::RogersTanimoto:
      return a + d > 0 ? (a + d) / (a + d + 2 * (b + c)) : 0;
    case T::Ochiai: {
      const double q = (a + b) * (a + c);
      return q > 0 ? a / std::sqrt(q) : 0;
    }
    case T::Dice:
      return cociente(2 * a, 2 * a + b + c);
    case T::Kulczynski1:
      return cociente(a, b + c);
    case T::Kulczynski2:
      return a + c > 0 && a + b > 0 ? (a / (a + c) + a / (a + b)) / 2 : 0;
    case T::Braun_Blanquet:
      return cociente(a, std::max(a + b, a + c));
    case T::Hamman:
      return cociente(a + d - b - c, A);
    case T::SokalSneath1:
      return cociente(a + d, a + d + (b + c) / 2);
    case T::SokalSneath2:
      return a + b > 0 && a + c > 0 && b + d > 0 && c + d > 0
                 ? (a / (a + b) + a / (a + c) + d / (b + d) + d / (c + d)) / 4
                 : 0;
    case T::SokalSneath3: {
      const double q = (a + b) * (a + c) * (b + d) * (c + d);
      return q > 0 ? a * d / std::sqrt(q) : 0;
    }
    // Like Hamman and YuleKendall, this one can be negative. With a = 3, b = 1, c = 1, d = 5 it is
    // (15 - 1) / sqrt(4 * 6 * 4 * 6) = 14/24 = 0.583, while YuleKendall gives 14/16 = 0.875.
    case T::CoeficientePhi: {
      const double q = (a + b) * (c + d) * (a + c) * (b + d);
      return q > 0 ? (a * d - b * c) / std::sqrt(q) : 0;
    }
    case T::YuleKendall:
      return cociente(a * d - b * c, a * d + b * c);
    default:
      return 0;
  }
}

// Averages a similarity per column, 1 minus the difference over the column's range among all rows.
// A difference of 2 in a range of 10 gives 0.8 and one of 4 in a range of 4 gives 0, so the pair
// scores 0.4. Constant columns have range 0 and leave both the sum and the count, which also
// avoids dividing by zero.
double TDistancia::GowerDe(Fila x, Fila y) const {
  double s = 0;
  int n = 0;
  for (int k = 0; k < p_; ++k) {
    const double r = rangos_[static_cast<std::size_t>(k)];
    if (!(x.ok[k] & y.ok[k]) || !(r > 0)) continue;
    ++n;
    s += 1 - std::abs(x.v[k] - y.v[k]) / r;
  }
  return n > 0 ? s / n : MissingValue;
}

// Treats the two rows as a 2 x p table of counts and compares each cell with row total times
// column total over the grand total. For (10, 20) and (20, 10) every expected cell is 15 and chi
// is 4 * 25/15 = 6.67. One missing cell makes the whole result missing, since the totals would no
// longer cover the same columns.
double TDistancia::ChiCuadradoDe(Fila x, Fila y) const {
  double Ri = 0, Rj = 0;
  for (int k = 0; k < p_; ++k) {
    if (!(x.ok[k] & y.ok[k])) return MissingValue;
    Ri += x.v[k];
    Rj += y.v[k];
  }
  const double R = Ri + Rj;
  if (R == 0) return MissingValue;
  double chi = 0;
  for (int k = 0; k < p_; ++k) {
    const double C = x.v[k] + y.v[k];
    const double Ei = Ri * C / R;
    const double Ej = Rj * C / R;
    // A column that is zero in both rows has expected counts of 0 and would divide by zero.
    if (Ei > 0 && Ej > 0)
      chi += (x.v[k] - Ei) * (x.v[k] - Ei) / Ei + (y.v[k] - Ej) * (y.v[k] - Ej) / Ej;
  }
  return chi;
}

// Missing cells are passed on as MissingValue, and at least one shared column is required.
// invPooled has to be set before this kind is measured.
double TDistancia::MahalanobisDe(Fila x, Fila y) const {
  TvectorReal a, b;
  a.dim(p_);
  b.dim(p_);
  bool alguna = false;
  for (int k = 0; k < p_; ++k) {
    a.Setvalue(k + 1, x.ok[k] ? x.v[k] : MissingValue);
    b.Setvalue(k + 1, y.ok[k] ? y.v[k] : MissingValue);
    alguna = alguna || (x.ok[k] & y.ok[k]);
  }
  if (!alguna) return MissingValue;
  const double q = DistanciaGeneralizada(a, b, &invPooled);
  // The generalised distance is squared; a missing or negative result must not reach the root.
  return EsValido(q) && q >= 0 ? std::sqrt(q) : MissingValue;
}

// A negative fila marks a row that does not live in bloque_, as Directo passes them, so it must be
// tested before indexing completa_.
bool TDistancia::AmbasCompletas(Fila x, Fila y) const {
  return x.fila >= 0 && y.fila >= 0 && completa_[static_cast<std::size_t>(x.fila)] &&
         completa_[static_cast<std::size_t>(y.fila)];
}

// Computes a row's mean on first use and keeps it, so a row met in many pairs is averaged once. It
// averages all p_ cells without looking at validity, so call it only for complete rows. The
// separate flag is needed because 0 is a legitimate mean.
double TDistancia::MediaDeFila(int fila) const {
  const auto f = static_cast<std::size_t>(fila);
  if (!conMedia_[f]) {
    mediaDeFila_[f] = MediaCorregida(std::span<const double>(
        bloque_.data() + f * static_cast<std::size_t>(p_), static_cast<std::size_t>(p_)));
    conMedia_[f] = 1;
  }
  return mediaDeFila_[f];
}

// Ranks a complete row once and keeps the ranks with their tie flag; an empty vector means not
// ranked yet. The reference holds until EstadisticasDeColumnas resets the cache.
const std::vector<double>& TDistancia::RangosDeFila(int fila, bool& empates) const {
  const auto f = static_cast<std::size_t>(fila);
  std::vector<double>& r = rangosDeFila_[f];
  if (r.empty() && p_ > 0) {
    TvectorReal v, rv;
    v.dim(p_);
    const double* x = bloque_.data() + f * static_cast<std::size_t>(p_);
    for (int c = 0; c < p_; ++c) v.Setvalue(c + 1, x[c]);
    TVectorEntero t;
    v.rank(rv, t);
    r.resize(static_cast<std::size_t>(p_));
    for (int c = 0; c < p_; ++c) r[static_cast<std::size_t>(c)] = rv.Getvalue(c + 1);
    empatesDeFila_[f] = t.Count() > 0;
  }
  empates = empatesDeFila_[f] != 0;
  return r;
}

Tdist TDistancia::SpearmanDeRangos(std::span<const double> a, bool empatesA,
                                   std::span<const double> b, bool empatesB) const {
  const auto k = static_cast<int>(a.size());
  // With ties the coefficient is Pearson's on the mid-ranks.
  if (empatesA || empatesB) return DeCorrelacion(CorrelacionDePearson(a, b));
  Tdist t{MissingValue, MissingValue, k};
  double d2 = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double d = a[i] - b[i];
    d2 += d * d;
  }
  // The shortcut formula, exact only without ties: ranks 1, 2, 3 against 2, 1, 3 give d2 = 2 and 1
  // - 12/24 = 0.5. The cast comes before the multiplications because k * k in int overflows above
  // 46340.
  t.value = 1 - 6 * d2 / (k * (static_cast<double>(k) * k - 1));
  if (k > 2) t.p = 2 * (1 - NormalDFunction(std::sqrt(k - 1.0) * std::abs(t.value), 0, 1));
  return t;
}

// Reduces the two rows to their shared columns and hands them to the measure of the kind. Complete
// rows are read in place and can use the cached means and ranks. Other rows are packed into xs_
// and ys_, buffers reused by the next call, so the spans must not outlive this one.
Tdist TDistancia::Correlacion(T tipo, Fila x, Fila y, bool mismaFila) const {
  const bool completas = AmbasCompletas(x, y);
  int validosX = 0;
  std::span<const double> xs, ys;
  if (completas) {
    validosX = p_;
    xs = std::span<const double>(x.v, static_cast<std::size_t>(p_));
    ys = std::span<const double>(y.v, static_cast<std::size_t>(p_));
  } else {
    // Without branches: every value is written and the position moves on only for a pair.
    xs_.resize(static_cast<std::size_t>(p_));
    ys_.resize(static_cast<std::size_t>(p_));
    std::size_t m = 0;
    for (int k = 0; k < p_; ++k) {
      // Counts x alone, not the pair, because it becomes the n of a fixed diagonal entry.
      validosX += x.ok[k];
      // m never passes k, so the write stays in bounds. A value from an incomplete pair is
      // overwritten by the next column or cut off by the final length.
      xs_[m] = x.v[k];
      ys_[m] = y.v[k];
      m += static_cast<std::size_t>(x.ok[k] & y.ok[k]);
    }
    xs = std::span<const double>(xs_.data(), m);
    ys = std::span<const double>(ys_.data(), m);
  }
  const int k = static_cast<int>(xs.size());
  if (mismaFila && DiagonalFija(tipo)) return {1, 0, validosX};
  if (DeSumas(tipo)) {
    // The centred sums of the pair, on the rows' own means when both rows are complete.
    if (k < 2) return EntradaDeSumas(tipo, SumasCentradas{k});
    return EntradaDeSumas(
        tipo, completas ? SumarCentrado(xs, ys, MediaDeFila(x.fila), MediaDeFila(y.fila))
                        : SumarCentrado(xs, ys));
  }
  switch (tipo) {
    case T::Spearman: {
      if (k < 2) return {MissingValue, MissingValue, k};
      if (completas) {
        bool ex = false, ey = false;
        // Both references can be held together because the second call fills its own element and
        // never resizes the outer vector.
        const std::vector<double>& a = RangosDeFila(x.fila, ex);
        const std::vector<double>& b = RangosDeFila(y.fila, ey);
        return SpearmanDeRangos(a, ex, b, ey);
      }
      // Ranks of the whole row would leave gaps once columns drop out, so an incomplete pair is
      // ranked afresh on its shared columns.
      TvectorReal vx, vy, rx, ry;
      vx.dim(k);
      vy.dim(k);
      for (int i = 0; i < k; ++i) {
        vx.Setvalue(i + 1, xs[static_cast<std::size_t>(i)]);
        vy.Setvalue(i + 1, ys[static_cast<std::size_t>(i)]);
      }
      TVectorEntero tx, ty;
      vx.rank(rx, tx);
      vy.rank(ry, ty);
      std::vector<double> a(static_cast<std::size_t>(k)), b(static_cast<std::size_t>(k));
      for (int i = 0; i < k; ++i) {
        a[static_cast<std::size_t>(i)] = rx.Getvalue(i + 1);
        b[static_cast<std::size_t>(i)] = ry.Getvalue(i + 1);
      }
      return SpearmanDeRangos(a, tx.Count() > 0, b, ty.Count() > 0);
    }
    case T::taubKendal:
      return Kendall(xs, ys);
    default:
      return {};
  }
}

// Dispatches one pair to its formula. p and n are cleared on entry, and only the kinds passed
// straight to Correlacion bring back their own. A kind without a computation returns the value
// that came in with t.
Tdist TDistancia::Medir(T tipo, Fila x, Fila y, bool mismaFila, Tdist t) const {
  t.p = 0;
  t.n = 0;
  if (EntreTipos(tipo, T::Euclidean, T::AverageManhattan)) {
    // Without branches: a missing value is a finite code, so its term is computed and
    // multiplied by 0.
    double s = 0;
    int k = 0;
    const bool cuadrados = tipo != T::Manhattan && tipo != T::AverageManhattan;
    if (cuadrados) {
      for (int c = 0; c < p_; ++c) {
        const int ambos = x.ok[c] & y.ok[c];
        const double d = x.v[c] - y.v[c];
        s += ambos ? d * d : 0.0;
        k += ambos;
      }
    } else {
      for (int c = 0; c < p_; ++c) {
        const int ambos = x.ok[c] & y.ok[c];
        s += ambos ? std::abs(x.v[c] - y.v[c]) : 0.0;
        k += ambos;
      }
    }
    // No complete column: the pair is undefined, not identical.
    if (k == 0) {
      t.value = MissingValue;
      return t;
    }
    // Differences of 3 and 4 give Euclidean 5, AverageEuclidean sqrt(25/2) = 3.54,
    // AverageManhattan 3.5 and a plain Manhattan total of 7. Totals cover only the shared columns,
    // so they shrink with missing cells; the averages divide by k to offset that.
    switch (tipo) {
      case T::Euclidean:
        t.value = std::sqrt(s);
        break;
      case T::AverageEuclidean:
        t.value = std::sqrt(s / k);
        break;
      case T::AverageManhattan:
        t.value = s / k;
        break;
      default:
        t.value = s;
        break;
    }
    return t;
  }
  if (tipo == T::Dpearson1 || tipo == T::Dspearman1) {
    // Only the coefficient is used; the p and n of the correlation are dropped and stay 0 in the
    // distance.
    const Tdist r = Correlacion(tipo == T::Dpearson1 ? T::Pearson : T::Spearman, x, y, mismaFila);
    t.value = transformacion(MITransformacion, r.value);
    return t;
  }
  if (EntreTipos(tipo, T::DSimpleMatch, T::DYuleKendall)) {
    // CoeficienteDe gives the similarity behind the distance kind, so both share Binario and
    // differ only by the transformation.
    t.value = transformacion(MITransformacion, Binario(CoeficienteDe(tipo), x, y, mismaFila));
    return t;
  }
  if (EntreTipos(tipo, T::SimpleMatch, T::YuleKendall)) {
    t.value = Binario(tipo, x, y, mismaFila);
    return t;
  }
  switch (tipo) {
    case T::DExcoffier: {
      const TCoefSimilitud s = coeficientessimilitud(x, y);
      t.value = s.Atributos > 0 ? static_cast<double>(s.b + s.c) : MissingValue;
      return t;
    }
    case T::Canberra:
    case T::BrayCurtis: {
      double num = 0, den = 0;
      int k = 0;
      for (int c = 0; c < p_; ++c) {
        if (!(x.ok[c] & y.ok[c])) continue;
        num += std::abs(x.v[c] - y.v[c]);
        // Taking the overall minimum off both values keeps the denominator from going negative.
        // With a minimum of -3, the values -3 and 1 add -2 + 6 = 4. For data without negatives the
        // minimum is held at 0 and this is the plain sum.
        den += x.v[c] + y.v[c] - 2 * MinimoEnLosDatos;
        ++k;
      }
      if (den == 0 || k == 0)
        t.value = MissingValue;
      else
        t.value = tipo == T::BrayCurtis ? num / den : num / den / k;
      return t;
    }
    case T::ChiCuadrado:
      t.value = ChiCuadradoDe(x, y);
      return t;
    case T::pChiCuadrado: {
      const double chi = ChiCuadradoDe(x, y);
      // Two rows by p columns leave p - 1 degrees of freedom, so a single column has no p-value.
      t.value = EsValido(chi) && p_ > 1 ? 1 - ChiSquareDFunction(chi, p_ - 1, 0) : MissingValue;
      return t;
    }
    case T::DDGOWER:
      t.value = transformacion(MITransformacion, GowerDe(x, y));
      return t;
    case T::Gower:
      t.value = GowerDe(x, y);
      return t;
    case T::Mahalanobis:
      t.value = MahalanobisDe(x, y);
      return t;
    case T::Pearson:
    case T::Spearman:
    case T::sumadecuadrados:
    case T::Covarianza:
    case T::taubKendal:
    case T::concordancia:
      return Correlacion(tipo, x, y, mismaFila);
    default:
      return t;  // the kinds without a computation
  }
}

// --- Data ------------------------------------------------------------------------------------

void TDistancia::PrepararDatos() {
  const int n = data != nullptr ? data->GetRows() : 0;
  const int p = data != nullptr ? data->GetColumns() : 0;
  // The block is row-major, p values per row, so a measure walks two contiguous stretches. Without
  // data it becomes 0 x 0 and the later loops do nothing.
  Dimensionar(n, p);
  for (int c = 1; c <= p; ++c)
    for (int i = 1; i <= n; ++i)
      bloque_[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(p) +
              static_cast<std::size_t>(c - 1)] = data->Getvalue(i, c);
  EstadisticasDeColumnas();
}

// Here the columns of m become the objects and the listed rows their variables. filas holds
// one-based row numbers, read without a range check, and their order is the order of the
// variables.
void TDistancia::PrepararTranspuesta(const Tmatriz& m, const std::vector<int>& filas) {
  const int n = m.GetColumns();
  const int p = static_cast<int>(filas.size());
  Dimensionar(n, p);
  for (int i = 1; i <= n; ++i) {
    const TvectorReal& columna = m.GetCol(i);
    double* fila = bloque_.data() + static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(p);
    for (int c = 0; c < p; ++c) fila[c] = columna.Getvalue(filas[static_cast<std::size_t>(c)]);
  }
  EstadisticasDeColumnas();
}

// Sizes the values only. EstadisticasDeColumnas must follow once the block is filled, since it
// sizes the validity flags and the caches for the new shape.
void TDistancia::Dimensionar(int n, int p) {
  filas_ = n;
  p_ = p;
  bloque_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(p), 0.0);
}

void TDistancia::EstadisticasDeColumnas() {
  const auto p = static_cast<std::size_t>(p_);
  validos_.assign(bloque_.size(), 0);
  for (std::size_t u = 0; u < bloque_.size(); ++u) validos_[u] = EsValido(bloque_[u]);
  const auto n = static_cast<std::size_t>(filas_);
  completa_.assign(n, 1);
  for (std::size_t f = 0; f < n; ++f)
    for (std::size_t c = 0; c < p; ++c)
      if (!validos_[f * p + c]) {
        completa_[f] = 0;
        break;
      }
  // The row caches belong to the old data and must be emptied with every new block, or stale means
  // and ranks would enter the correlations.
  mediaDeFila_.assign(n, 0.0);
  conMedia_.assign(n, 0);
  rangosDeFila_.assign(n, {});
  empatesDeFila_.assign(n, 0);
  medias.dim(p_);
  rangos_.assign(p, 0.0);
  MinimoEnLosDatos = 1e30;
  // The column statistics serve the binary, Gower and Bray-Curtis kinds; the correlation
  // kinds never read them, and across a million columns they cost more than the pairs.
  const bool sinEstadisticas = Tipo == T::Pearson || Tipo == T::Spearman || Tipo == T::Covarianza ||
                               Tipo == T::concordancia || Tipo == T::sumadecuadrados ||
                               Tipo == T::taubKendal;
  for (std::size_t c = 0; c < (sinEstadisticas ? 0 : p); ++c) {
    long double s = 0;
    int k = 0;
    double mn = 1e300, mx = -1e300;
    // Steps of p through the row-major block visit a single column.
    for (std::size_t u = c; u < bloque_.size(); u += p) {
      if (!validos_[u]) continue;
      const double v = bloque_[u];
      s += v;
      ++k;
      mn = std::min(mn, v);
      mx = std::max(mx, v);
    }
    double media = 0;
    // A constant column keeps a mean of 0 rather than its own value, so in the binary measures a
    // column of all 1s counts as present instead of absent.
    if (k > 0 && mx > mn) {
      // A second pass on the residuals: the threshold of the binary measures is the mean.
      const long double m = s / k;
      long double r = 0;
      for (std::size_t u = c; u < bloque_.size(); u += p)
        if (validos_[u]) r += bloque_[u] - m;
      media = static_cast<double>(m + r / k);
    }
    medias.Setvalue(static_cast<int>(c) + 1, media);
    if (k > 0) {
      // A column without valid values keeps range 0, which makes GowerDe pass over it.
      rangos_[c] = mx - mn;
      MinimoEnLosDatos = std::min(MinimoEnLosDatos, mn);
    }
  }
  // Only a negative minimum shifts the data. The starting 1e30, left when the statistics are
  // skipped or nothing is valid, also ends as 0 here.
  if (MinimoEnLosDatos >= 0) MinimoEnLosDatos = 0;
}

// Measures one pair by one-based row numbers. Except for Leida, which reads data directly, it
// works on the block, so one of the Preparar methods must have run after the last change of the
// data.
Tdist TDistancia::calculardistancia(T tipo, int i, int j, Tdist t) {
  if (tipo == T::Leida) {
    t.p = 0;
    t.n = 0;
    const double v = data != nullptr ? data->Getvalue(i, j) : MissingValue;
    // A distance missing at (i, j) is looked up at (j, i), so a matrix filled in one triangle is
    // enough.
    t.value = EsValido(v) || data == nullptr ? v : data->Getvalue(j, i);
    return t;
  }
  if (i < 1 || j < 1 || i > filas_ || j > filas_) return {MissingValue, 0, 0};
  const auto fila = [this](int r) {
    const std::size_t u = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(p_);
    return Fila{bloque_.data() + u, validos_.data() + u, r - 1};
  };
  return Medir(tipo, fila(i), fila(j), i == j, t);
}

// Measures one correlation straight from data without a prepared block. The two rows go into local
// buffers with fila -1, which keeps Correlacion away from the row caches.
Tdist TDistancia::Directo(T tipo, int i, int j) {
  const int n = data != nullptr ? data->GetRows() : 0;
  if (i < 1 || j < 1 || i > n || j > n) return {};
  const int p = data->GetColumns();
  std::vector<double> v(2 * static_cast<std::size_t>(p));
  std::vector<std::uint8_t> ok(2 * static_cast<std::size_t>(p));
  for (int c = 1; c <= p; ++c) {
    const auto u = static_cast<std::size_t>(c - 1);
    v[u] = data->Getvalue(i, c);
    v[u + static_cast<std::size_t>(p)] = data->Getvalue(j, c);
    ok[u] = EsValido(v[u]);
    ok[u + static_cast<std::size_t>(p)] = EsValido(v[u + static_cast<std::size_t>(p)]);
  }
  // Correlacion takes its number of columns from p_, so it is lent the width of data and then put
  // back for the prepared block.
  const int guardado = p_;
  p_ = p;
  const Tdist t = Correlacion(tipo, Fila{v.data(), ok.data(), -1},
                              Fila{v.data() + p, ok.data() + p, -1}, i == j);
  p_ = guardado;
  return t;
}

Tdist TDistancia::APearson(int i, int j) { return Directo(T::Pearson, i, j); }
Tdist TDistancia::Aspearman(int i, int j) { return Directo(T::Spearman, i, j); }
Tdist TDistancia::AConcordancia(int i, int j) { return Directo(T::concordancia, i, j); }
Tdist TDistancia::ACovarianza(int i, int j) { return Directo(T::Covarianza, i, j); }

void TDistancia::PrepararEntreColumnas(const Tmatriz& m, const std::vector<int>& filas) {
  PrepararTranspuesta(m, filas);
}

void TDistancia::PrepararEntreFilas() { PrepararDatos(); }

void TDistancia::execute() {
  PrepararDatos();
  Calcular();
}

void TDistancia::executeEntreColumnas(const Tmatriz& m, const std::vector<int>& filas) {
  PrepararTranspuesta(m, filas);
  Calcular();
}

void TDistancia::Calcular() {
  const int n = filas_;
  dim(n);
  // Stays at 1e30 when no pair off the diagonal has a valid value.
  distanciaminima = 1e30;
  TBarradeProgreso progreso;
  if (!ejecutarsilenciosamente) {
    progreso.setCaption(getname() + "...");
    progreso.setmin(0);
    progreso.setmax(n);
    progreso.setposicion(0);
    progreso.Show();
  }
  // The kinds made of centred sums measure a band of whole columns of the triangle at once:
  // SumarCentradoPorPares reads the long rows of a correlation matrix between variables a
  // few times in all instead of a few times per pair, and gives the same numbers.
  const bool porPares = DeSumas(Tipo);
  const bool diagonalFija = DiagonalFija(Tipo);
  const FilasConValidez filas{bloque_.data(), validos_.data(), completa_.data(), filas_,
                              static_cast<std::size_t>(p_)};
  std::vector<std::pair<int, int>> pares;
  std::vector<SumasCentradas> sumas;
  // Every entry (i, j) with j <= i is measured as (i, j), column by column of the lower
  // triangle, which is the row order of the stored upper triangle: the writes run in storage
  // order instead of leaping across a triangle that may not fit in the caches.
  for (int desde = 1, hasta = 1; desde <= n; desde = hasta) {
    pares.clear();
    if (porPares) {
      // Whole columns while the band holds few enough pairs, at least one column.
      do {
        for (int i = hasta; i <= n; ++i)
          if (i != hasta || !diagonalFija) pares.emplace_back(i - 1, hasta - 1);
        // The test reserves room for a full next column. With 100 rows and a fixed diagonal, five
        // columns make 485 pairs and the sixth could bring 95 more, beyond 512, so the band ends.
        // With 1000 rows each early column is a band of its own.
        ++hasta;
      } while (hasta <= n &&
               pares.size() + static_cast<std::size_t>(n - hasta + 1) <= kParesPorBanda);
      sumas.resize(pares.size());
      SumarCentradoPorPares(filas, pares, sumas);
    } else {
      hasta = n + 1;
    }
    std::size_t q = 0;
    for (int j = desde; j < hasta; ++j) {
      // The cells (j, j) to (j, n) lie side by side, so one index, advanced with i, serves all
      // three arrays.
      auto u = static_cast<std::size_t>(indice(j, j));
      for (int i = j; i <= n; ++i, ++u) {
        Tdist t;
        if (!porPares) {
          t = calculardistancia(Tipo, i, j);
        } else if (i == j && diagonalFija) {
          const auto fila = validos_.begin() + static_cast<std::ptrdiff_t>(i - 1) * p_;
          t = {1, 0, static_cast<int>(std::count(fila, fila + p_, std::uint8_t{1}))};
        } else {
          // q only advances here, so this loop must visit the pairs in the order they were pushed,
          // leaving out the same diagonal cells.
          t = EntradaDeSumas(Tipo, sumas[q++]);
        }
        // The diagonal is left out, or an object's zero distance to itself would be the minimum.
        if (i != j && EsValido(t.value)) distanciaminima = std::min(distanciaminima, t.value);
        FValues[u] = t.value;
        // The p and n arrays may be shorter than the triangle; cells beyond their end are not
        // stored.
        if (u < FpValues.size()) FpValues[u] = t.p;
        if (u < FnValues.size()) FnValues[u] = t.n;
      }
      if (!ejecutarsilenciosamente) progreso.next();
    }
  }
  ResetearFlags();
  if (!ejecutarsilenciosamente) progreso.cerrar();
}

}  // namespace corvana
