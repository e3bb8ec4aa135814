// The distributions a Q-Q plot sets a variable against: each one fitted by maximum
// likelihood to the variable's valid values, its quantiles at the plotting positions, and
// the axis title that names it with its fitted parameters.
#pragma once

#include <string>

#include "core/numeric/real_vector.h"

namespace corvana {

// In the order of the dialog's "Distribución" items.
enum class TDistribucionQQ { Normal, ChiCuadrado, Exponencial, Weibull, Gumbel, Beta };

// The fitted parameters: the normal's mean and variance, the exponential's rate (a), the
// Weibull's shape and scale, the Gumbel's location and scale, the beta's two shapes; the
// chi-square's degrees of freedom.
struct TAjusteQQ {
  TDistribucionQQ distribucion = TDistribucionQQ::Normal;
  double a = 0;
  double b = 0;
  int gradosDeLibertad = 1;
};

// The distribution fitted to the valid values. A fit that fails (values outside the law's
// support, an optimisation that leaves the valid region) keeps the parameters it returned.
TAjusteQQ AjustarQQ(TDistribucionQQ distribucion, const TvectorReal& validos);

// The p-quantile of the fitted law; missing where the inverse finds none.
double CuantilQQ(const TAjusteQQ& ajuste, double p);

// The plotting position of the i-th of n sorted values: (i - 0.375) / (n + 0.25).
double PosicionDeGraficacion(int i, int n);

// The horizontal axis's title: "Cuantiles de una" and the law, with its fitted parameters in
// parentheses when asked ("Cuantiles de una Normal(2.5,1.6667)").
std::string TituloTeorico(const TAjusteQQ& ajuste, bool conParametros);

// A parameter as the title writes it: general format with 5 significant digits and an
// exponent of at least 3 digits.
std::string ParametroDelTitulo(double x);

}  // namespace corvana
