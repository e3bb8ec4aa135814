#include "core/numeric/special_functions.h"

#include <array>
#include <cmath>

#include "core/missing_value.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

constexpr int MaximoDeTerminosGser = 400;
constexpr int MaximoDeRondasGcf = 200;
constexpr int MaximoDeRondasBetacf = 200;
constexpr double PrecisionRelativa = 3e-7;

void Avisar(IdTexto texto) { Ui().Error(std::string(TextoDe(texto))); }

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
  for (int n = 1; n <= MaximoDeTerminosGser; ++n) {
    ap = ap + 1;
    del = del * X / ap;
    sum = sum + del;
    if (std::fabs(del) < std::fabs(sum) * PrecisionRelativa) {
      convergio = true;
      break;
    }
  }
  if (!convergio) Avisar(Texto::PausaEnGserItmax);
  gamser = sum * std::exp(-X + a * std::log(X) - gln);
}

void gcf(double a, double X, double& gammcf, double& gln) {
  gln = Gammln(a);
  double gold = 0;
  double a0 = 1;
  double a1 = X;
  double b0 = 0;
  double b1 = 1;
  double fac = 1;
  // Stays 0 only when every numerator vanishes (X = 0), where the prefactor is 0 too.
  double g = 0;
  bool convergio = false;
  for (int n = 1; n <= MaximoDeRondasGcf; ++n) {
    const double an = n;
    const double ana = an - a;
    a0 = (a1 + a0 * ana) * fac;
    b0 = (b1 + b0 * ana) * fac;
    const double anf = an * fac;
    a1 = X * a0 + anf * a1;
    b1 = X * b0 + anf * b1;
    if (a1 != 0) {
      fac = 1 / a1;
      g = b1 * fac;
      if (std::fabs((g - gold) / g) < PrecisionRelativa) {
        convergio = true;
        break;
      }
      gold = g;
    }
  }
  if (!convergio) Avisar(Texto::PausaEnGcfItmax);
  gammcf = std::exp(-X + a * std::log(X) - gln) * g;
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
