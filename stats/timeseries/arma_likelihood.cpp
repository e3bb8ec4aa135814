/*
 * Evaluates the log-likelihood of a restricted ARMA model and its gradient on one shared work
 * matrix M. Evaluar runs the residual recursion from t = p + 1, leaves the residuals in column 2
 * and reduces them to two sums; the gradient reruns that recursion itself, so it needs no earlier
 * evaluation at the same point, and then runs the derivative recursions. Both read the layout of
 * the parameter vector from EstadoARMA().MuS2Set, which must be set first and agree with the
 * vector's length and M's columns. A finite gradient is stored in that state; an overflowing one
 * is replaced by the stored one, damped.
 */
#include "stats/timeseries/arma_likelihood.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/services/number_text.h"

namespace corvana {

namespace {

// A lag in the model (restriction cell not 0) with its coefficient times its cell. The sums
// skip restricted lags: their terms are 0 whatever the coefficient, and a seasonal model
// switches most lags off.
struct RetardoActivoARMA {
  int lag;
  double coef;
};

// Fixed storage, so that building the list at every evaluation allocates nothing; only the first n
// elements are meaningful. Vista points into this object and must not outlive it.
struct RetardosActivosARMA {
  std::array<RetardoActivoARMA, kRetardosARMA> lista;
  int n = 0;
  std::span<const RetardoActivoARMA> Vista() const {
    return std::span(lista.data(), static_cast<std::size_t>(n));
  }
};

// Lags 1..cuantos whose coefficients are x(desde + 1) ... x(desde + cuantos).
RetardosActivosARMA ActivosARMA(const TvectorReal& x, int desde, int cuantos,
                                const std::array<int, kRetardosARMA>& restric) {
  RetardosActivosARMA r;
  for (int l = 1; l <= cuantos; ++l) {
    // The coefficient's position depends on the full lag number, not on how many lags are active:
    // with p = 2, MA lag 1 is read from x(3) even if an AR lag is switched off.
    const int celda = restric[static_cast<std::size_t>(l - 1)];
    if (celda != 0) r.lista[static_cast<std::size_t>(r.n++)] = {l, x.Getvalue(desde + l) * celda};
  }
  return r;
}

// sigma² = (S2 - S1²/m)/m; 0 is read as 1 (all residuals equal), and so is a value that
// rounding took below 0.
long double VarianzaPerfiladaARMA(long double S1, long double S2, int m) {
  // Residuals 1, 2, 3 give S1 = 6, S2 = 14, m = 3 and (14 - 12)/3 = 0.667. A NaN from overflowed
  // sums also fails the comparison and comes out as 1, so callers must test S1 and S2 themselves.
  const long double s2 = (S2 - S1 * S1 / m) / m;
  return s2 > 0 ? s2 : 1;
}

// The test is made after narrowing to double, because the results end up in doubles: a value that
// only long double can hold counts as an overflow.
bool FinitoARMA(long double v) { return std::isfinite(static_cast<double>(v)); }

}  // namespace

TEstadoARMA& EstadoARMA() {
  static TEstadoARMA estado;
  return estado;
}

TipoMuS2Set MuS2SetDe(bool constante, bool varianzaLibre) {
  if (constante) return varianzaLibre ? TipoMuS2Set::muVarianza : TipoMuS2Set::Mu;
  return varianzaLibre ? TipoMuS2Set::Variancia : TipoMuS2Set::SinMuVarianza;
}

int ParametrosARMA(TipoMuS2Set tipo, int p, int q) {
  switch (tipo) {
    case TipoMuS2Set::SinMuVarianza:
      return p + q;
    case TipoMuS2Set::Mu:
    case TipoMuS2Set::Variancia:
      return p + q + 1;
    case TipoMuS2Set::muVarianza:
      break;
  }
  return p + q + 2;
}

// With p = 2 and q = 1 a free variance is at 4. The constant is also at 4 when it is alone, but at
// 5 when both are parameters, since the variance goes first.
int PosicionVarianzaARMA(TipoMuS2Set tipo, int p, int q) {
  return tipo == TipoMuS2Set::Variancia || tipo == TipoMuS2Set::muVarianza ? p + q + 1 : 0;
}

int PosicionMuARMA(TipoMuS2Set tipo, int p, int q) {
  if (tipo == TipoMuS2Set::Mu) return p + q + 1;
  return tipo == TipoMuS2Set::muVarianza ? p + q + 2 : 0;
}

// A rejected variance skips the recursion, so column 2 of M keeps its earlier residuals; the trace
// row and the counter still advance, so rejected points are counted too.
long double TMiFuncion::Evaluar(const TvectorReal& x) {
  const TipoMuS2Set tipo = EstadoARMA().MuS2Set;
  const int posMu = PosicionMuARMA(tipo, p, q);
  const int posVarianza = PosicionVarianzaARMA(tipo, p, q);
  const double mu = posMu > 0 ? x.Getvalue(posMu) : 0;
  double s2 = 0;
  bool valido = true;
  if (posVarianza > 0) {
    s2 = x.Getvalue(posVarianza);
    // A NaN variance gets through this comparison and through std::max, and is stopped by the
    // finiteness test on varianza further down.
    valido = !(ErrorDeRepresentacion > s2);
    if (valido) s2 = std::max(s2, kVarianzaMinimaARMA);
  }
  long double S1 = MissingValue;
  long double L = MissingValue;
  if (valido) {
    const RetardosActivosARMA ar = ActivosARMA(x, 0, p, RestricAR);
    const RetardosActivosARMA ma = ActivosARMA(x, p, q, RestricMA);
    const double* y = std::as_const(M).Valores(1).data();
    // The q leading rows make negative indices valid: with p = 1 and q = 2, e(2) at lag 2 reads
    // e[-1], which is row 2 of the column and holds 0.
    double* e = M.Valores(2).data() + q;  // e[t - 1] is e(t), row q + t
    long double suma = 0;
    long double S2 = 0;
    bool finito = true;
    // Starts at p + 1 because the longest AR lag then reads y(1). An infinite or NaN residual ends
    // the loop, and the later rows keep their old values.
    for (int t = p + 1; t <= T && finito; ++t) {
      // Both sums are taken off in extended precision, term by term: the moving-average terms
      // last, since only they wait for the previous residuals.
      long double v = static_cast<long double>(y[t - 1]) - mu;
      for (const RetardoActivoARMA& r : ar.Vista())
        v -= static_cast<long double>(r.coef) * y[t - r.lag - 1];
      for (const RetardoActivoARMA& r : ma.Vista())
        v -= static_cast<long double>(r.coef) * e[t - r.lag - 1];
      const double et = static_cast<double>(v);
      // Later MA terms read this rounded value. With mu = 1, phi = 0.5, theta = 0.4 and y = 2, 3,
      // 4: e(2) = 3 - 1 - 1 = 1 and e(3) = 4 - 1 - 1.5 - 0.4 = 1.1.
      e[t - 1] = et;
      finito = std::isfinite(et);
      suma += et;
      S2 += static_cast<long double>(et) * et;
    }
    const int m = T - p;
    const long double varianza = posVarianza > 0 ? s2 : VarianzaPerfiladaARMA(suma, S2, m);
    // S2 is not centred while the profiled variance is, so the last term reduces to m/2 only when
    // the residuals sum to 0.
    const long double l =
        -m / 2.0L * (std::log(2 * std::numbers::pi_v<long double>) + std::log(varianza)) -
        S2 / (2 * varianza);
    if (finito && FinitoARMA(suma) && FinitoARMA(S2) && FinitoARMA(varianza) && FinitoARMA(l)) {
      S1 = suma;
      L = l;
    }
  }
  // The row is written before the counter advances, so a count starting at "0" labels the first
  // evaluation 0.
  FilaDeTraza(x, s2, static_cast<double>(S1), L);
  if (EditNumIter) *EditNumIter = std::to_string(StrToInt(*EditNumIter) + 1);
  return L;
}

void TMiFuncion::FilaDeTraza(const TvectorReal& x, double s2, double S1, long double L) {
  if (!Traza) return;
  const TipoMuS2Set tipo = EstadoARMA().MuS2Set;
  Traza->AddInt(EditNumIter ? *EditNumIter : std::string("0"));
  // The constant is written ahead of the lags to match the table's header, although it follows
  // them in the parameter vector.
  if (const int posMu = PosicionMuARMA(tipo, p, q); posMu > 0) Traza->AddFloat(x.Getvalue(posMu));
  for (int c = 1; c <= p + q; ++c) Traza->AddFloat(x.Getvalue(c));
  if (PosicionVarianzaARMA(tipo, p, q) > 0)
    Traza->AddFloat(s2);
  else
    Traza->AddFloat(S1);
  Traza->AddFloat(static_cast<double>(L));
  Traza->InsertNewTableRow();
}

void TMiGradiente::evaluar(const TvectorReal& P) {
  const TipoMuS2Set tipo = EstadoARMA().MuS2Set;
  const int posVarianza = PosicionVarianzaARMA(tipo, p, q);
  const int posMu = CteMu ? PosicionMuARMA(tipo, p, q) : 0;
  dim(P.Count());
  if (!Calcular(P, posVarianza, posMu)) Amortiguar(posVarianza, posMu);
}

// False means that neither a component nor the stored gradient was touched, which Amortiguar
// relies on; the columns of M may already be rewritten by then.
bool TMiGradiente::Calcular(const TvectorReal& P, int posVarianza, int posMu) {
  const int muEnVector = PosicionMuARMA(EstadoARMA().MuS2Set, p, q);
  const double mu = muEnVector > 0 ? P.Getvalue(muEnVector) : 0;
  const RetardosActivosARMA ar = ActivosARMA(P, 0, p, RestricAR);
  const RetardosActivosARMA ma = ActivosARMA(P, p, q, RestricMA);
  const double* y = std::as_const(*M).Valores(1).data();
  // Each column from row q + 1 on, so that element t - 1 is row q + t.
  auto columna = [this](int j) { return M->Valores(j).data() + q; };
  double* e = columna(2);
  long double S1 = 0;
  long double S2 = 0;
  // There is no early exit here: an overflow carries into S1 or S2 and is caught after the loop.
  // The lag sums are formed in double, so the last digits can differ from Evaluar's residuals.
  for (int t = p + 1; t <= T; ++t) {
    double sumaAR = 0;
    for (const RetardoActivoARMA& r : ar.Vista()) sumaAR += r.coef * y[t - r.lag - 1];
    double sumaMA = 0;
    for (const RetardoActivoARMA& r : ma.Vista()) sumaMA += r.coef * e[t - r.lag - 1];
    const double et = y[t - 1] - mu - sumaAR - sumaMA;
    e[t - 1] = et;
    S1 += et;
    S2 += static_cast<long double>(et) * et;
  }
  const int m = T - p;
  const long double s2 = posVarianza > 0 ? std::max(P.Getvalue(posVarianza), kVarianzaMinimaARMA)
                                         : VarianzaPerfiladaARMA(S1, S2, m);
  if (!FinitoARMA(S1) || !FinitoARMA(S2) || !FinitoARMA(s2)) return false;

  // The derivative columns: d(t) = -y(t - c) (AR lag c), -e(t - c) (MA lag c) or -1 (the
  // constant), less the sum over the model's MA lags of theta(l) s(l) d(t - l); with the sum of
  // e(t) d(t) of each. With MA lags all columns go through t together, so that their
  // recursions, each waiting on its own previous values only, overlap.
  struct DerivadaARMA {
    double* d;
    const double* fuente;  // y or e; none for the constant
    int lag;
    long double suma;
  };
  // The variance needs no slot, since the residuals do not depend on it. The order is AR lags, MA
  // lags, constant, and the index arithmetic below counts on it.
  std::array<DerivadaARMA, 2 * kRetardosARMA + 1> derivadas;
  int columnas = 0;
  for (int c = 1; c <= p; ++c)
    derivadas[static_cast<std::size_t>(columnas++)] = {columna(c + 2), y, c, 0};
  for (int c = 1; c <= q; ++c)
    derivadas[static_cast<std::size_t>(columnas++)] = {columna(p + c + 2), e, c, 0};
  if (posMu > 0)
    derivadas[static_cast<std::size_t>(columnas++)] = {columna(posMu + 2), nullptr, 0, 0};
  const std::span<DerivadaARMA> vista(derivadas.data(), static_cast<std::size_t>(columnas));
  auto paso = [&](DerivadaARMA& c, int t) {
    // Continuing the example of Evaluar for AR lag 1: d(2) = -y(1) = -2, d(3) = -y(2) - 0.4 · (-2)
    // = -2.2, and the sum is 1 · (-2) + 1.1 · (-2.2) = -4.42.
    double v = c.fuente ? -c.fuente[t - c.lag - 1] : -1.0;
    for (const RetardoActivoARMA& r : ma.Vista()) v -= r.coef * c.d[t - r.lag - 1];
    c.d[t - 1] = v;
    c.suma += static_cast<long double>(e[t - 1]) * v;
  };
  if (ma.n == 0) {
    // Without a recursion a column at a time runs fastest.
    for (DerivadaARMA& c : vista)
      for (int t = p + 1; t <= T; ++t) paso(c, t);
  } else {
    for (int t = p + 1; t <= T; ++t)
      for (DerivadaARMA& c : vista) paso(c, t);
  }
  std::array<long double, kRetardosARMA> alpha{};
  std::array<long double, kRetardosARMA> beta{};
  // The restriction cell turns a switched-off lag's component into 0. An infinite sum times 0 is
  // NaN, however, so an overflow in a restricted lag's column also leads to the damped fallback.
  for (int c = 1; c <= p; ++c)
    alpha[static_cast<std::size_t>(c - 1)] = -derivadas[static_cast<std::size_t>(c - 1)].suma / s2 *
                                             RestricAR[static_cast<std::size_t>(c - 1)];
  for (int c = 1; c <= q; ++c)
    beta[static_cast<std::size_t>(c - 1)] = -derivadas[static_cast<std::size_t>(p + c - 1)].suma /
                                            s2 * RestricMA[static_cast<std::size_t>(c - 1)];
  long double gradMu = 0;
  if (posMu > 0) gradMu = -derivadas[static_cast<std::size_t>(p + q)].suma / s2;
  long double gradVarianza = 0;
  if (posVarianza > 0) {
    // The residuals' derivative by the variance is 0; the rows are cleared so that the column is
    // valid for readers of M.
    std::fill(columna(posVarianza + 2) + p, columna(posVarianza + 2) + T, 0.0);
    // With m = 10, s2 = 2 and S2 = 30 this is -2.5 + 3.75 = 1.25, pointing upwards; it vanishes at
    // s2 = S2/m = 3.
    gradVarianza = -m / (2 * s2) + S2 / (2 * s2 * s2);
  }

  // The whole gradient is tested before the first write, so the stored state never mixes
  // components of two points.
  bool finito = FinitoARMA(gradMu) && FinitoARMA(gradVarianza);
  for (int c = 0; c < p; ++c) finito = finito && FinitoARMA(alpha[static_cast<std::size_t>(c)]);
  for (int c = 0; c < q; ++c) finito = finito && FinitoARMA(beta[static_cast<std::size_t>(c)]);
  if (!finito) return false;

  TEstadoARMA& estado = EstadoARMA();
  for (int c = 1; c <= p; ++c) {
    estado.alphaANT[static_cast<std::size_t>(c - 1)] = alpha[static_cast<std::size_t>(c - 1)];
    Setvalue(c, static_cast<double>(alpha[static_cast<std::size_t>(c - 1)]));
  }
  for (int c = 1; c <= q; ++c) {
    estado.betaANT[static_cast<std::size_t>(c - 1)] = beta[static_cast<std::size_t>(c - 1)];
    Setvalue(p + c, static_cast<double>(beta[static_cast<std::size_t>(c - 1)]));
  }
  if (posMu > 0) {
    estado.muANT = gradMu;
    Setvalue(posMu, static_cast<double>(gradMu));
  }
  if (posVarianza > 0) {
    estado.S2ANT = gradVarianza;
    Setvalue(posVarianza, static_cast<double>(gradVarianza));
  }
  return true;
}

// The damped values are stored back, so overflows in a row shrink them further: an AR component of
// 1 becomes 0.2, then 0.04. Before a first finite gradient they are 0.
void TMiGradiente::Amortiguar(int posVarianza, int posMu) {
  TEstadoARMA& estado = EstadoARMA();
  for (int c = 1; c <= p; ++c) {
    long double& g = estado.alphaANT[static_cast<std::size_t>(c - 1)];
    g *= 0.2L;
    Setvalue(c, static_cast<double>(g));
  }
  for (int c = 1; c <= q; ++c) {
    long double& g = estado.betaANT[static_cast<std::size_t>(c - 1)];
    g *= 0.3L;
    Setvalue(p + c, static_cast<double>(g));
  }
  if (posMu > 0) {
    estado.muANT *= 0.4L;
    Setvalue(posMu, static_cast<double>(estado.muANT));
  }
  if (posVarianza > 0) {
    estado.S2ANT *= 0.5L;
    Setvalue(posVarianza, static_cast<double>(estado.S2ANT));
  }
}

}  // namespace corvana
