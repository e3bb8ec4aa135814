// The alternatives of the t tests and the p-value of a t statistic under each of them.
#pragma once

namespace corvana {

// The alternative hypothesis, as the radio groups of the tests number it.
enum class THipotesis { Bilateral = 0, UnilateralDerecha = 1, UnilateralIzquierda = 2 };

// 2 P(T <= -|t|), P(T >= t) or P(T <= t) on gl degrees of freedom. Each tail is taken on its
// own side: 1 - P(T <= x) loses every digit of a small p.
double PValorDeT(double t, int gl, THipotesis h);

}  // namespace corvana
