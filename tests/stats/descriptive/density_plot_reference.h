// R's values of the density curves (tests/stats/descriptive/density_plot_reference.R).
#pragma once

namespace corvana::prueba::referencia_densidades {

// The default normal over -5 .. 5 sampled at 200 points: dnorm at -5 + 0.05 i.
inline constexpr int IndicesNormal[] = {0, 60, 100, 140, 199};
inline constexpr double Normal[] = {1.4867195147342977e-06, 5.3990966513188063e-02,
                                    3.9894228040143270e-01, 5.3990966513188063e-02,
                                    1.9066009031228006e-06};

struct CasoDeDensidad {
  const char* nombre;
  int item;  // of the dialog's list
  double x[3];
  double y[3];
};

// Every item with the model's default parameters.
inline constexpr CasoDeDensidad Casos[] = {
    {"dt(x, 3)", 1, {0.5, 1, 2.5}, {0.313180911008828666, 0.206748335783172060, 0.038661485727167294}},
    {"df(x, 5, 5, ncp = 0)", 2, {0.5, 1, 2.5}, {0.63232092437920195, 0.42441318157838753, 0.10221358797920452}},
    {"dchisq(x, 3)", 3, {0.5, 1, 2.5}, {0.21969564473386122, 0.24197072451914337, 0.18072239266818127}},
    {"dgamma(x, shape = 2, rate = 0.5)", 4, {0.5, 1, 2.5}, {0.097350097883925624, 0.151632664928158384, 0.179065498037618814}},
    {"dbeta(x, 5, 5)", 5, {0.2, 0.5, 0.7}, {0.41287680000000027, 2.46093750000000089, 1.22523030000000133}},
    {"dweibull(x, shape = 0.5, scale = 2)", 6, {0.5, 1, 2.5}, {0.303265329856316712, 0.174326107638175576, 0.073101958133960324}},
    {"dexp(x, 0.5)", 7, {0.5, 1, 2.5}, {0.38940039153570244, 0.30326532985631671, 0.14325239843009505}},
    {"Gumbel a = 0.5, b = 2", 8, {0.5, 1, 2.5}, {0.18393972058572117, 0.17871767308609124, 0.12732319002179124}},
    {"Pareto Xo = 1, Theta = 2", 9, {1.5, 2, 4}, {0.59259259259259256, 0.25, 0.03125}},
};

// qnorm(c(0.025, 0.975, 0.95, 0.05)).
inline constexpr double Q025 = -1.9599639845400538;
inline constexpr double Q975 = 1.9599639845400536;
inline constexpr double Q95 = 1.6448536269514715;
inline constexpr double Q05 = -1.6448536269514726;

// qweibull(0.9, shape = 0.5, scale = 2) and the 0.9 quantile of the Pareto (1, 2).
inline constexpr double Weibull90 = 10.603796220956799;
inline constexpr double Pareto90 = 3.16227766016838;

}  // namespace corvana::prueba::referencia_densidades
