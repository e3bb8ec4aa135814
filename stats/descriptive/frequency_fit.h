// The fit of a probability distribution to the classes of a frequency table: the codes of the
// eleven distributions, the estimation of their parameters from the variable's values, the
// expected class probabilities and frequencies with the chi-square or G statistic and its
// p-value, and the title line that describes the fit.
#pragma once

#include <array>
#include <string>

namespace corvana {

class TStatMatrix;
class TvectorReal;

// The distribution codes, in the order of the dialog's choice.
enum CodigoDeDistribucion : int {
  ninguna = 0,
  normal,
  chicuadrado,
  uniforme,
  Gama,
  Beta,
  Weibull,
  Exponencial,
  Gumbel,
  binomial,
  poisson,
  BinNeg
};
inline constexpr int NumeroDeDistribuciones = 12;

// The goodness-of-fit tests, in the order of the dialog's choice.
enum PruebaDeAjuste : int { PruebaChiCuadrado = 0, PruebaG = 1 };

// The distribution function of `distribucion` at x with the parameters pts[0] and pts[1];
// missing for code 0 and for parameters the function rejects.
double DistribucionAjustada(int distribucion, const std::array<double, 5>& pts, double x);

// Estimates the parameters of `distribucion` from the valid values of y (with their
// frequencies) into p[0] and p[1]. cgl is the number of parameters estimated; error is set
// when the estimate is unusable. For the binomial a positive p[0] on entry is the given n,
// and only p is estimated.
void EstimarParametros(const TvectorReal& y, int distribucion, std::array<double, 5>& p, int& cgl,
                       bool& error);

// The title line of the fit: estimated (ParametrosEstimados) or given parameters; empty for
// code 0.
std::string TipodeAjuste(int distribucion, const std::array<double, 5>& p, bool ParametrosEstimados,
                         int cgl);

// Fills EFA, EFR, CHI and G of every row of F (whose LI, LS and FA are set, in their final
// order) from the class probabilities of the distribution, with the open tails; code 0
// leaves them missing. Then cumulates EFAA, EFRA, CHI and G down the rows and returns the
// p-value of the chosen test (missing when it cannot be computed). casos is the total
// frequency.
double AjustarDistribucion(TStatMatrix& F, int casos, int distribucion,
                           const std::array<double, 5>& pts, int cgl, bool LIAbierto,
                           bool LSAbierto, int test);

}  // namespace corvana
