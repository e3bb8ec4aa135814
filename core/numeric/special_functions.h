// The special functions under the probability library: the logarithm of the gamma
// function and the regularised incomplete gamma and beta functions. Non-convergence and
// invalid arguments are reported through Ui() and the computation goes on.
#pragma once

namespace corvana {

// ln Γ(xx) for xx > 0, by the six-term Lanczos form.
double Gammln(double xx);

// The series part of P(a, X) into gamser, and ln Γ(a) into gln (at most 400 + 20 sqrt(a)
// terms, to the precision of a double).
void gser(double a, double X, double& gamser, double& gln);
// The continued-fraction part of 1 - P(a, X) into gammcf, and ln Γ(a) into gln (at most
// 200 + 20 sqrt(a) rounds, to the precision of a double).
void gcf(double a, double X, double& gammcf, double& gln);
// The regularised lower incomplete gamma function P(a, X). Invalid arguments (a <= 0 or
// X < 0) show a message and give MissingValue.
double gammp(double a, double X);

// The continued fraction of the incomplete beta function (at most 200 rounds).
double betacf(double a, double b, double X);
// The regularised incomplete beta function I_X(a, b); X outside [0, 1] is not tested.
double betai(double a, double b, double X);

}  // namespace corvana
