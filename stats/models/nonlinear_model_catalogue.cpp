/*
 * Offers a fixed set of one-regressor curves as formula texts and works out where the search for
 * their parameters should begin. Choosing an entry writes its formula to the editor, has the model
 * rediscover the parameters from that text, and then fills in starting values by position.
 * Positions follow the order in which the names first appear in the formula, so formula texts and
 * starting values must change together. The starts come from the response's extremes, straight
 * lines through a transformed response, quantiles of the regressor, or a smoothed response cut
 * into segments. The derivative entries get no starts.
 */
#include "stats/models/nonlinear_model_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "charts/local_regression_smoother.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/straight_line_fit.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The values index kCatalogo directly, so both must keep the same order: kPrimeraDerivada is 17,
// and entries 17 to 22 are the derivatives.
enum Entrada : int {
  kLogistico,
  kLogisticoConCorrimiento,
  kDobleLogistico,
  kGompertz,
  kGompertzConCorrimiento,
  kWeibull,
  kExponencial,
  kDobleExponencial,
  kHiperbolico,
  kMonomolecular,
  kRichards,
  k4PL,
  k5PL,
  kDosTramos,
  kDosTramosConPlateau,
  kTresTramos,
  kTresTramosConPlateau,
  kPrimeraDerivada,  // the six derivative entries follow
};

// The order of first appearance inside a formula fixes each parameter's position. The two-segment
// formula, for example, meets alfa, beta1, gamma and beta2, which are the positions 1 to 4 that
// Segmentado writes.
constexpr std::array<TEntradaDeCatalogoNoLineal, 23> kCatalogo{{
    {Texto::NlLogistico, "alfa/(1+beta*exp(-gamma*%s))"},
    {Texto::NlLogisticoConCorrimiento, "alfa/(1+beta*exp(-gamma*%s))+delta"},
    {Texto::NlDobleLogistico,
     "Delta+Gamma/(1+alfa1*exp(-beta1*(%s-Phi1)))-Gamma/(1+alfa2*exp(-beta2*(%s-Phi2)))"},
    {Texto::NlGompertz, "alfa*exp(-beta*exp(-gamma*%s))"},
    {Texto::NlGompertzConCorrimiento, "alfa*exp(-beta*exp(-gamma*%s))+delta"},
    {Texto::FrecWeibull, "1-exp(-(%s/lambda)^k)"},
    {Texto::FrecExponencial, "alfa*exp(beta*%s)"},
    {Texto::NlDobleExponencial, "alfa*exp(beta*%s)+gamma*exp(delta*%s)"},
    {Texto::NlHiperbolico, "alfa*%s/(beta+%s)"},
    {Texto::NlMonomolecular, "alfa*(1-beta*exp(-gamma*%s))"},
    {Texto::NlRichards, "alfa*(1+beta*exp(-gamma*%s))^delta"},
    {Texto::Nl4PL, "d+(a-d)/(1+(%s/c)^b)"},
    {Texto::Nl5PL, "d+(a-d)/((1+(%s/c)^b))^g"},
    {Texto::NlDosTramos, "alfa+(beta1*%s)*(%s<gamma)+(beta1*gamma+beta2*(%s-gamma))*(%s>=gamma)"},
    {Texto::NlDosTramosConPlateau, "alfa+(beta1*%s)*(%s<gamma)+(beta1*gamma)*(%s>=gamma)"},
    {Texto::NlTresTramos,
     "alfa+(beta1*%s)*(%s<=g)+((beta1*g)+(%s-g)*beta2)*(%s>g)*(%s<=h)+((beta1*g)+(h-g)*beta2+"
     "beta3*(%s-h))*(%s>h)"},
    {Texto::NlTresTramosConPlateau,
     "alfa+(beta1*%s)*(%s<=g)+(beta1*g)*(%s>g)*(%s<=h)+((beta1*g)+beta2*(%s-h))*(%s>h)"},
    {Texto::NlLogisticaDerivada, "alfa*beta*gamma*exp(-gamma*%s)/sqr(1+beta*exp(-gamma*%s))"},
    // The derivative of the Gompertz curve, with the factor that makes alfa and beta separate.
    {Texto::NlGompertzDerivada, "alfa*gamma*(beta*exp(-gamma*%s))*exp(-beta*exp(-gamma*%s))"},
    {Texto::NlExponencialDerivada, "beta*alfa*exp(beta*%s)"},
    {Texto::NlHiperbolicoDerivada, "alfa*beta/sqr(beta+%s)"},
    {Texto::NlMonomolecularDerivada, "alfa*gamma*exp(-gamma*%s)"},
    {Texto::NlRichardsDerivada,
     "-alfa*beta*gamma*delta*exp(-gamma*%s)*(1+beta*exp(-gamma*%s))^(delta-1)"},
}};

struct Resumen {
  double R = MissingValue, V = MissingValue;  // minimum and maximum of the response
  // A thousandth of the response's range. It is added inside the logarithms so that they stay
  // finite at the extremes.
  double d = 0;
};

// With no valid response R and V stay missing, which callers test before using the summary.
Resumen Resumir(const TvectorReal& y) {
  Resumen r;
  for (int i = 1; i <= y.Count(); ++i) {
    const double v = y.Getvalue(i);
    if (!EsValido(v)) continue;
    r.R = EsValido(r.R) ? std::min(r.R, v) : v;
    r.V = EsValido(r.V) ? std::max(r.V, v) : v;
  }
  // A response running from 2 to 12 gives d = 0.01; a constant one gives 0.
  if (EsValido(r.R)) r.d = 0.001 * r.V - 0.001 * r.R;
  return r;
}

// The line through (regressor, transform of the response) over the records with a valid
// response; a transform that cannot be computed leaves its record out.
Trecta AjusteLineal(const TNonlinearRegressionModel& m, const std::function<double(double)>& t) {
  Trecta recta;
  const int n = std::min(m.y.Count(), m.Z.Count());
  recta.x.dim(n);
  recta.y.dim(n);
  for (int i = 1; i <= n; ++i) {
    const double yi = m.y.Getvalue(i);
    double xi = MissingValue, ti = MissingValue;
    if (EsValido(yi)) {
      xi = m.Z.Getvalue(i);
      ti = t(yi);
      // A logarithm of zero or of a negative number ends here as infinity or NaN and becomes a
      // missing value. The row keeps its place, so x and y stay paired.
      if (!std::isfinite(ti)) ti = MissingValue;
    }
    recta.x.Setvalue(i, xi);
    recta.y.Setvalue(i, ti);
  }
  recta.estimar();
  return recta;
}

double MediaValida(const TvectorReal& v) {
  long double s = 0;
  int n = 0;
  for (int i = 1; i <= v.Count(); ++i)
    if (EsValido(v.Getvalue(i))) {
      s += v.Getvalue(i);
      ++n;
    }
  // With nothing to average the result is missing rather than a division by zero, and Poner then
  // leaves the parameter alone.
  return n == 0 ? MissingValue : static_cast<double>(s / n);
}

// The mean of the x values the line fit used.
double MediaDeX(const Trecta& r) {
  long double s = 0;
  int n = 0;
  for (int i = 1; i <= r.x.Count(); ++i)
    if (EsValido(r.x.Getvalue(i)) && EsValido(r.y.Getvalue(i))) {
      s += r.x.Getvalue(i);
      ++n;
    }
  return n == 0 ? MissingValue : static_cast<double>(s / n);
}

// The quantile of the valid values by linear interpolation between order statistics.
double Cuantil(const TvectorReal& v, double q) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i)
    if (EsValido(v.Getvalue(i))) x.push_back(v.Getvalue(i));
  if (x.empty()) return MissingValue;
  std::sort(x.begin(), x.end());
  // For the values 1, 2, 3, 10 and q = 0.25, h is 0.75, so the result lies three quarters of the
  // way from 1 to 2: 1.75.
  const double h = (static_cast<double>(x.size()) - 1) * q;
  const auto lo = static_cast<std::size_t>(std::floor(h));
  // Keeps the upper neighbour inside the vector when q is 1 or there is a single value.
  const std::size_t hi = std::min(lo + 1, x.size() - 1);
  return x[lo] + (h - static_cast<double>(lo)) * (x[hi] - x[lo]);
}

// Writes a starting value by position, unless it could not be computed.
void Poner(TNonlinearRegressionModel& m, int i, double v) {
  // A skipped parameter keeps the value it had, which is 0.001 just after the formula was chosen.
  // This also stops an exp of a steep intercept that overflowed to infinity.
  if (EsValido(v) && std::isfinite(v)) m.VectorDeParametros.Setvalue(i, v);
}

// The smoothed response of the segmented entries, sorted by the regressor.
struct Suavizado {
  // The vectors are 0-based, but the methods take and return rows 1..Q, with 0 meaning no row.
  std::vector<double> x, s;
  int Q = 0;
  bool valido(int i) const { return EsValido(x[i - 1]) && EsValido(s[i - 1]); }
  // Row 0 gives a missing value, so a failed search passes through Poner without effect.
  double en(int i) const { return i < 1 ? MissingValue : x[static_cast<std::size_t>(i - 1)]; }
  double pendiente(int i, int j) const {
    // Only row 0 and equal x values, which would divide by zero, are caught; other rows must be
    // valid ones, as the search methods return them.
    if (i < 1 || j < 1 || x[j - 1] == x[i - 1]) return MissingValue;
    return (s[j - 1] - s[i - 1]) / (x[j - 1] - x[i - 1]);
  }
  int primero() const {
    for (int i = 1; i <= Q; ++i)
      if (valido(i)) return i;
    return 0;
  }
  int ultimo() const {
    for (int i = Q; i >= 1; --i)
      if (valido(i)) return i;
    return 0;
  }
  // The last valid row at or before k (not below 1), 0 when there is none.
  int hasta(int k) const {
    // The clamp needs Q to be at least 1; Segmentado returns on an empty result before searching.
    for (int i = std::clamp(k, 1, Q); i >= 1; --i)
      if (valido(i)) return i;
    return 0;
  }
  // The first valid row at or after k (at most Q), 0 when there is none.
  int desde(int k) const {
    for (int i = std::clamp(k, 1, Q); i <= Q; ++i)
      if (valido(i)) return i;
    return 0;
  }
  double minimo() const {
    double r = MissingValue;
    for (int i = 1; i <= Q; ++i)
      if (valido(i)) r = EsValido(r) ? std::min(r, s[i - 1]) : s[i - 1];
    return r;
  }
  double maximo() const {
    double r = MissingValue;
    for (int i = 1; i <= Q; ++i)
      if (valido(i)) r = EsValido(r) ? std::max(r, s[i - 1]) : s[i - 1];
    return r;
  }
};

Suavizado Suavizar(const TNonlinearRegressionModel& m) {
  const int n = std::min(m.y.Count(), m.Z.Count());
  TStatMatrix datos;
  // Column 1 holds the response and column 2 the regressor; the smoothed response is read back
  // from column 3.
  datos.dim(n, 2);
  for (int i = 1; i <= n; ++i) {
    datos.Setvalue(i, 1, m.y.Getvalue(i));
    datos.Setvalue(i, 2, m.Z.Getvalue(i));
  }
  Suavizado r;
  if (n == 0) return r;
  TLocalWeightedRegressionSmooth suavizador;
  suavizador.f = SpanDeSuavizado(n);
  suavizador.smoother_barradeprogreso->setCaption(
      std::string(TextoDe(Texto::NlBuscandoValoresIniciales)));
  suavizador.Data = &datos;
  suavizador.execute();
  // Without a third column there is no smoothed response, and Q = 0 reports that to the caller.
  r.Q = datos.GetColumns() >= 3 ? datos.GetRows() : 0;
  for (int i = 1; i <= r.Q; ++i) {
    r.x.push_back(datos.Getvalue(i, 2));
    r.s.push_back(datos.Getvalue(i, 3));
  }
  return r;
}

// Takes the knots from fixed fractions of the smoothed rows and the slopes from the chords between
// them.
void Segmentado(int entrada, TNonlinearRegressionModel& m, const Resumen& r) {
  const Suavizado s = Suavizar(m);
  const int primero = s.primero(), ultimo = s.ultimo();
  if (s.Q == 0 || primero == 0) return;  // no complete pair: the segments stay unset
  const auto x = [&](int i) { return s.en(i); };
  if (entrada == kDosTramos || entrada == kDosTramosConPlateau) {
    const Trecta recta = AjusteLineal(m, [](double v) { return v; });
    // The intercept starts at the top of the smoothed response when the overall line falls, and at
    // the bottom when it rises or has no slope.
    Poner(m, 1, EsValido(recta.beta) && recta.beta < 0 ? s.maximo() : s.minimo());
    const int M = s.hasta(s.Q / 2);
    // The middle row is the knot. At row 1 there would be no earlier row to draw the first slope
    // from, so the slopes and the knot are left unset.
    if (M > 1) {
      Poner(m, 2, s.pendiente(primero, M));
      Poner(m, 3, x(M));
      if (entrada == kDosTramos) Poner(m, 4, s.pendiente(M, ultimo));
    }
    return;
  }
  // With 12 rows the knots are sought from row 4 backwards and from row 9 forwards, so invalid
  // rows push them apart rather than together.
  const int T1 = s.hasta(s.Q / 3), T3 = s.desde(3 * s.Q / 4);
  Poner(m, 1, r.R);
  Poner(m, 2, s.pendiente(primero, T1));
  Poner(m, 3, x(T1));
  if (entrada == kTresTramos) {
    Poner(m, 4, s.pendiente(T1, T3));
    Poner(m, 5, x(T3));
    Poner(m, 6, s.pendiente(T3, ultimo));
  } else {
    // The plateau formula has no middle slope, so the second knot moves up to position 4 and the
    // last slope to 5.
    Poner(m, 4, x(T3));
    Poner(m, 5, s.pendiente(T3, ultimo));
  }
}

}  // namespace

std::span<const TEntradaDeCatalogoNoLineal> CatalogoNoLineal() { return kCatalogo; }

std::string FormulaDeCatalogo(int entrada, const std::string& regresora) {
  // A number outside the catalogue throws from at(); a negative one does too, because the cast
  // makes it huge.
  std::string f = kCatalogo.at(static_cast<std::size_t>(entrada)).formula;
  // The search resumes after the inserted label, so a label that itself contains "%s" is not
  // replaced again without end.
  for (std::size_t p = 0; (p = f.find("%s", p)) != std::string::npos; p += regresora.size())
    f.replace(p, 2, regresora);
  return f;
}

// Above 100 records the span shrinks so that it covers about 50 of them: 200 records give 0.25.
// The two branches meet at 100, where both give 0.5.
double SpanDeSuavizado(int registros) { return registros > 100 ? 50.0 / registros : 0.5; }

void ElegirModeloDeCatalogo(int entrada, TNonlinearRegressionModel& modelo) {
  const std::string regresora = modelo.ListaZEtiquetas.empty() ? "X" : modelo.ListaZEtiquetas[0];
  if (modelo.Editor)
    modelo.Editor->EscribirLineas(
        {"#" + std::string(TextoDe(kCatalogo.at(static_cast<std::size_t>(entrada)).nombre)),
         FormulaDeCatalogo(entrada, regresora)});
  // ComprobarSintaxis keeps the value and bounds of names it already knows. Without this, alfa
  // from the previous entry would carry its old settings into the new one.
  modelo.VectorDeParametros.clear();
  modelo.ComprobarSintaxis();
  // Must come after the parameters are discovered, since Setvalue ignores positions beyond the
  // count.
  ValoresInicialesDeCatalogo(entrada, modelo);
}

void ValoresInicialesDeCatalogo(int entrada, TNonlinearRegressionModel& m) {
  const Resumen r = Resumir(m.y);
  if (!EsValido(r.R) || entrada >= kPrimeraDerivada) return;
  const double R = r.R, V = r.V, d = r.d;
  const auto identidad = [](double v) { return v; };
  switch (entrada) {
    case kLogistico: {
      // Solving the curve for its exponent gives log(alfa/y - 1) = log(beta) - gamma*x, hence the
      // exp of the intercept and the negated slope below. Adding 2d above and d below keeps the
      // argument positive at the maximum: with R = 0 and V = 10, v = 10 gives 10.02/10.01 - 1,
      // about 0.001.
      const Trecta t =
          AjusteLineal(m, [&](double v) { return std::log((V + 2 * d) / (v + d) - 1); });
      Poner(m, 1, V);
      if (EsValido(t.alfa)) Poner(m, 2, std::exp(t.alfa));
      if (EsValido(t.beta)) Poner(m, 3, -t.beta);
      break;
    }
    case kLogisticoConCorrimiento: {
      // The same line as the plain logistic after subtracting the minimum, which becomes the start
      // of delta.
      const Trecta t =
          AjusteLineal(m, [&](double v) { return std::log((V - R + 2 * d) / (v - R + d) - 1); });
      Poner(m, 1, V - R);
      if (EsValido(t.alfa)) Poner(m, 2, std::exp(t.alfa));
      if (EsValido(t.beta)) Poner(m, 3, -t.beta);
      Poner(m, 4, R);
      break;
    }
    case kDobleLogistico:
      Poner(m, 1, R);
      Poner(m, 2, V);
      Poner(m, 3, 1);
      Poner(m, 4, 1);
      // The rising step starts centred on the lower quartile of the regressor and the falling one
      // on the upper quartile.
      Poner(m, 5, Cuantil(m.Z, 0.25));
      Poner(m, 6, 1);
      Poner(m, 7, 1);
      Poner(m, 8, Cuantil(m.Z, 0.75));
      break;
    case kGompertz: {
      // Here log(-log(y/alfa)) = log(beta) - gamma*x. The larger shift in the denominator keeps
      // the ratio below 1 even at the maximum, so the inner logarithm stays negative and the outer
      // one can be taken.
      const Trecta t =
          AjusteLineal(m, [&](double v) { return std::log(-std::log((v + d) / (V + 2 * d))); });
      Poner(m, 1, V);
      if (EsValido(t.alfa)) Poner(m, 2, std::exp(t.alfa));
      if (EsValido(t.beta)) Poner(m, 3, -t.beta);
      break;
    }
    case kGompertzConCorrimiento: {
      const Trecta t = AjusteLineal(
          m, [&](double v) { return std::log(-std::log((v - R + d) / (V - R + 2 * d))); });
      Poner(m, 1, V - R);
      if (EsValido(t.alfa)) Poner(m, 2, std::exp(t.alfa));
      if (EsValido(t.beta)) Poner(m, 3, -t.beta);
      Poner(m, 4, R);
      break;
    }
    case kWeibull: {
      const Trecta t = AjusteLineal(m, identidad);
      Poner(m, 1, MediaDeX(t));
      Poner(m, 2, t.beta);
      break;
    }
    case kExponencial:
    case kDobleExponencial: {
      // Subtracting the minimum and adding 1 makes the argument at least 1, so negative responses
      // can be used too.
      const Trecta t = AjusteLineal(m, [&](double v) { return std::log(v - R + 1); });
      if (EsValido(t.beta)) {
        // A falling curve starts from the largest response and a rising one from the smallest.
        Poner(m, 1, t.beta < 0 ? V : R);
        Poner(m, 2, t.beta);
      }
      if (entrada == kDobleExponencial) {
        // With gamma at 0 the second term vanishes, so the search starts from the single
        // exponential.
        Poner(m, 3, 0);
        Poner(m, 4, 0);
      }
      break;
    }
    case kHiperbolico:
      Poner(m, 1, R);
      break;
    case kMonomolecular:
      // For a positive gamma the curve levels off at alfa, so the largest response serves as its
      // start.
      Poner(m, 1, V);
      break;
    case kRichards:
      Poner(m, 1, V);
      Poner(m, 4, MediaValida(m.Z));
      break;
    case k4PL:
    case k5PL: {
      const Trecta t = AjusteLineal(m, identidad);
      if (EsValido(t.beta)) {
        // The formula meets d before a. For a positive b, d is the level at large x and a the
        // level at x = 0, so a falling response puts the minimum in d and the maximum in a.
        Poner(m, 1, t.beta < 0 ? R : V);
        Poner(m, 2, t.beta < 0 ? V : R);
        Poner(m, 4, t.beta);
      }
      Poner(m, 3, MediaDeX(t));
      // With g = 1 the five-parameter curve equals the four-parameter one.
      if (entrada == k5PL) Poner(m, 5, 1);
      break;
    }
    default:
      Segmentado(entrada, m, r);
      break;
  }
}

}  // namespace corvana
