#include "core/numeric/special_functions.h"

#include <array>
#include <cmath>
#include <numbers>

#include "core/missing_value.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

// The incomplete gamma's series and continued fraction need about sqrt(a) terms near X = a
// (the terms fall off as exp(-n^2 / 2a)): their limits grow with a, so that no valid argument
// exhausts them, and they stop at the precision of a double.
constexpr int TerminosFijosGser = 400;
constexpr int RondasFijasGcf = 200;
constexpr double TerminosPorRaizDeA = 20;
constexpr double PrecisionGamma = 1e-15;
constexpr double MinimoGcf = 1e-300;  // keeps the modified Lentz quotients away from 0
constexpr int MaximoDeRondasBetacf = 200;
constexpr double PrecisionRelativa = 3e-7;

void Avisar(IdTexto texto) { Ui().Error(std::string(TextoDe(texto))); }

int LimiteDeTerminos(int fijos, double a) {
  return fijos + static_cast<int>(std::ceil(TerminosPorRaizDeA * std::sqrt(a)));
}

// ln Γ(n + 1) - (n + 1/2) ln n + n - ln sqrt(2 pi), Stirling's error: its series above 15,
// where lgamma's difference would cancel; lgamma's below, where it does not.
double ErrorDeStirling(double n) {
  constexpr double S0 = 1.0 / 12, S1 = 1.0 / 360, S2 = 1.0 / 1260, S3 = 1.0 / 1680, S4 = 1.0 / 1188;
  if (n <= 15)
    return std::lgamma(n + 1) - (n + 0.5) * std::log(n) + n - 0.5 * std::log(2 * std::numbers::pi);
  const double nn = n * n;
  return (S0 - (S1 - (S2 - (S3 - S4 / nn) / nn) / nn) / nn) / n;
}

// x ln(x / m) + m - x without the cancellation of its terms when x is near m (Loader's series).
double DesvioDePoisson(double x, double m) {
  if (std::fabs(x - m) < 0.1 * (x + m)) {
    const double v = (x - m) / (x + m);
    double s = (x - m) * v;
    double ej = 2 * x * v;
    for (int j = 1; j < 1000; ++j) {
      ej *= v * v;
      const double s1 = s + ej / (2 * j + 1);
      if (s1 == s) return s1;
      s = s1;
    }
    return s;
  }
  return x * std::log(x / m) + m - x;
}

// X^a e^-X / Γ(a), the factor in front of both parts, as sqrt(a / 2 pi) e^-(E(a) + D(a, X))
// with E Stirling's error and D the Poisson deviance above: for large a the plain exponent
// a ln X - X - ln Γ(a) loses its digits to the cancellation of terms near a ln a.
double PrefactorGammaIncompleta(double a, double X) {
  return std::sqrt(a / (2 * std::numbers::pi)) *
         std::exp(-ErrorDeStirling(a) - DesvioDePoisson(a, X));
}

}  // namespace

double Gammln(double xx) {
  static constexpr std::array<double, 6> cof{76.18009173,  -86.50532033,  24.01409822,
                                             -1.231739516, 0.00120858003, -5.36382e-06};
  double x = xx - 1;
  double tmp = x + 5.5;
  tmp = (x + 0.5) * std::log(tmp) - tmp;
  double ser = 1;
  for (double c : cof) {
    x = x + 1;
    ser = ser + c / x;
  }
  return tmp + std::log(2.50662827465 * ser);
}

void gser(double a, double X, double& gamser, double& gln) {
  gln = Gammln(a);
  if (X <= 0) {
    if (X < 0) Avisar(Texto::PausaEnGserXNegativo);
    gamser = 0;
    return;
  }
  double ap = a;
  double del = 1 / a;
  double sum = del;
  bool convergio = false;
  const int terminos = LimiteDeTerminos(TerminosFijosGser, a);
  for (int n = 1; n <= terminos; ++n) {
    ap = ap + 1;
    del = del * X / ap;
    sum = sum + del;
    if (std::fabs(del) < std::fabs(sum) * PrecisionGamma) {
      convergio = true;
      break;
    }
  }
  if (!convergio) Avisar(Texto::PausaEnGserItmax);
  gamser = sum * PrefactorGammaIncompleta(a, X);
}

void gcf(double a, double X, double& gammcf, double& gln) {
  gln = Gammln(a);
  // The continued fraction 1/(X + 1 - a - 1(1 - a)/(X + 3 - a - 2(2 - a)/(X + 5 - a - ...)))
  // by the modified Lentz method.
  double b = X + 1 - a;
  double c = 1 / MinimoGcf;
  double d = std::fabs(b) < MinimoGcf ? 1 / MinimoGcf : 1 / b;
  double h = d;
  bool convergio = false;
  const int rondas = LimiteDeTerminos(RondasFijasGcf, a);
  for (int n = 1; n <= rondas; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < MinimoGcf) d = MinimoGcf;
    c = b + an / c;
    if (std::fabs(c) < MinimoGcf) c = MinimoGcf;
    d = 1 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1) < PrecisionGamma) {
      convergio = true;
      break;
    }
  }
  if (!convergio) Avisar(Texto::PausaEnGcfItmax);
  gammcf = X > 0 ? PrefactorGammaIncompleta(a, X) * h : 0;
}

double gammp(double a, double X) {
  // Outside its domain the series would take the logarithm of a pole of Γ; the caller gets
  // the missing-value code rather than a NaN that prints as a number.
  if (X < 0 || a <= 0) {
    Avisar(Texto::PausaEnGammpArgumentos);
    return MissingValue;
  }
  double gln = 0;
  if (X < a + 1) {
    double gamser = 0;
    gser(a, X, gamser, gln);
    return gamser;
  }
  double gammcf = 0;
  gcf(a, X, gammcf, gln);
  return 1 - gammcf;
}

double betacf(double a, double b, double X) {
  double am = 1;
  double bm = 1;
  double az = 1;
  const double qab = a + b;
  const double qap = a + 1;
  const double qam = a - 1;
  double bz = 1 - qab * X / qap;
  for (int m = 1; m <= MaximoDeRondasBetacf; ++m) {
    const double em = m;
    const double tem = em + em;
    double d = em * (b - m) * X / ((qam + tem) * (a + tem));
    const double ap = az + d * am;
    const double bp = bz + d * bm;
    d = -(a + em) * (qab + em) * X / ((a + tem) * (qap + tem));
    const double app = ap + d * az;
    const double bpp = bp + d * bz;
    const double aold = az;
    am = ap / bpp;
    bm = bp / bpp;
    az = app / bpp;
    bz = 1;
    if (std::fabs(az - aold) < PrecisionRelativa * std::fabs(az)) return az;
  }
  Avisar(Texto::PausaEnBetacfItmax);
  return az;
}

double betai(double a, double b, double X) {
  double bt = 0;
  if (X != 0 && X != 1) {
    bt = std::exp(Gammln(a + b) - Gammln(a) - Gammln(b) + a * std::log(X) + b * std::log(1 - X));
  }
  if (X < (a + 1) / (a + b + 2)) return bt * betacf(a, b, X) / a;
  return 1 - bt * betacf(b, a, 1 - X) / b;
}

}  // namespace corvana
