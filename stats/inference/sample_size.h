// The arithmetic of the sample-size calculator: the power of the analysis of variance to
// detect a minimum difference between treatment means, and the sample sizes needed to
// estimate a mean, a proportion and the difference between two proportions (or the power
// of that difference for a fixed size).
#pragma once

#include <cstdint>
#include <optional>

namespace corvana {

// The F test of t treatment means with n repetitions each, for a minimum difference d and
// a common variance: noncentrality n d^2 / (4 variance), df1 = t - 1, df2 = t (n - 1), and
// the power 1 - F(F_crit; df1, df2, noncentrality) at the critical value of level alfa.
// A level at or below 0 never rejects (power 0), at or above 1 always does (power 1).
// Nothing for a variance <= 0, where there is no power to show.
struct TPotenciaDMS {
  double lambda;
  int gl1;
  int gl2;
  double potencia;
};
std::optional<TPotenciaDMS> PotenciaDMS(int t, int n, double d, double varianza, double alfa);

// The two-sided normal quantile of a confidence of c percent.
double ZDeConfianza(double c);

// The size to estimate a mean: (2z)^2 varianzaMaxima / amplitud^2 for an interval of that
// width at confidence c, or varianzaMaxima / error^2 for a standard error at most `error`.
double TamanioPorAmplitud(double varianzaMaxima, double amplitud, double c);
double TamanioPorErrorEstandar(double varianzaMaxima, double error);

// A proportion p with an interval whose width is a percent of p itself, at confidence c.
struct TTamanioProporcion {
  double W;
  double n;
  double ee;  // sqrt(p (1 - p) / n)
};
TTamanioProporcion TamanioParaProporcion(double p, double a, double c);

// Two proportions with an interval whose width is a percent of their difference, at
// confidence c; with `fijo` the size is the one given instead of the one computed. The
// power is that of the one-sided test with the unpooled standard error sqrt(V / n).
struct TDiferenciaDeProporciones {
  double W;
  double V;
  double n;   // 0 when the proportions are equal and no size is given
  double ee;
  double potencia;
};
TDiferenciaDeProporciones TamanioParaDiferencia(double p1, double p2, double a, double c,
                                                std::optional<double> fijo);

// A size rounded to the nearest whole number, halves to even, as a 64-bit count; nothing
// when it does not fit (or is no number).
std::optional<std::int64_t> TamanioRedondeado(double n);

}  // namespace corvana
