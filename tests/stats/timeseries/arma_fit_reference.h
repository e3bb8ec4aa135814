// The values printed by arma_fit_reference.R (base R), copied in full precision. The series
// are R's lh (time_series_reference.h) and LakeHuron (unit_root_reference.h).
#pragma once

namespace corvana::prueba::referencia_arma {

// The fit's log-likelihood and gradient at fixed points (ArmaL in the script).
// LakeHuron, ARMA(1,1) + constant at phi 0.5, theta 0.2, mu 290.
inline constexpr double kLLakeHuronArma11 = -126.55610681697172;
inline constexpr double kGLakeHuronArma11[] = {-33372.202541837687, 59.357804377317159,
                                               -57.743203854935366};
// lh, AR(2) without a constant at 0.6, -0.1.
inline constexpr double kLLhAr2 = -195.20708446582509;
inline constexpr double kGLhAr2[] = {665.62062493773271, 655.09519742666203};
// lh, MA(2) with lag 1 restricted, at 0.7, 0.3, mu 2.4.
inline constexpr double kLLhMa2SinLag1 = -37.627850832823718;
inline constexpr double kGLhMa2SinLag1[] = {0, 0.24577828623837208, 0.54279341446764606};
// lh, ARMA(1,1) with a free variance and a constant at 0.5, 0.2, sigma² 0.3, mu 1.1.
inline constexpr double kLLhArma11Varianza = -30.922782198812474;
inline constexpr double kGLhArma11Varianza[] = {26.44231964715431, -0.0440144697121745,
                                                -24.91322653382548, 11.646663752929394};
// lh, AR(1) with a free variance of 1e-9 (used as 1e-7), at 0.5.
inline constexpr double kLLhAr1Varianza1e9 = -389312164.41486329;
inline constexpr double kGLhAr1Varianza1e9[] = {1365650000, 3893124765000000.5};
// lh, p = q = 0 with a constant: at 2, and at the mean 2.4 (where the gradient is 0).
inline constexpr double kLLhMedia2 = -51.935964715926076;
inline constexpr double kGLhMedia2 = 64.44755244755244;
inline constexpr double kLLhEnLaMedia = -39.046454226415584;

// arima(x, order, method = "CSS", optim.control = list(reltol = 1e-14)): the coefficients and
// the constant intercept * (1 - sum(phi)).
inline constexpr double kCssLhAr1[] = {0.58598698118292347, 0.99986515008771226};
inline constexpr double kCssLakeHuronAr2[] = {1.0217315797459754, -0.23757422053871835,
                                              124.94994814962475};
inline constexpr double kCssLakeHuronArma11[] = {0.76713401782423241, 0.27440464087683758,
                                                 134.83128736826944};
// ... with fixed = c(0, NA, NA), transform.pars = FALSE: phi(2) and the constant.
inline constexpr double kCssLhAr2SinLag1[] = {0.19028526405158253, 1.9478656770781173};

// Maxima of the fit's own log-likelihood (optimize and optim on ArmaL) where R's sum of squares
// is another objective: no constant (lh AR(1), where R's CSS gives 0.98364), the free variance
// (lh AR(1): phi, mu and sigma² = S2/(T - p)).
inline constexpr double kMaxLhAr1SinConstante = 0.983831456731037;
inline constexpr double kMaxLhAr1Varianza[] = {0.58598694327465817, 0.99986522493457197,
                                               0.20164526006697933};

}  // namespace corvana::prueba::referencia_arma
