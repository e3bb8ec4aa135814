// TKolmogorov: the one-sample Kolmogorov test of whether a variable follows a fully specified
// continuous distribution (a Tdensidad with typed parameter values): the statistic D, its
// asymptotic p-value and, beside them, the maximum-likelihood estimates of the distribution's
// parameters from the same data. One row per dependent variable in one table for the run.
#pragma once

#include <array>

#include "core/missing_value.h"
#include "core/numeric/distribution_model.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TOperGen;
class Tdensidad;

// The Tdensidad model of each distribution the dialog offers, in radio order: "Normal",
// "T Student", "F-Snedecor", "Chi-Cuadrado", "Gama", "Beta", "Weibull", "Exponencial", "Gumbel".
inline constexpr std::array<int, 9> ModelosDeBondadDeAjuste = {
    dtnormal, dttstudent, dtfsnedecor, dtchicuadrado, dtgamma,
    dtbeta,   dtweibul,   dtexponencial, dtgumbel};

class TKolmogorov {
 public:
  explicit TKolmogorov(TOperGen& metodo) : Fmetodo(&metodo) {}
  void Setmetodo(TOperGen& metodo) { Fmetodo = &metodo; }

  // Loads dependent variable `variable` (1-based) over the partition's selected rows, checks
  // it and tests it; false when the operator's error is set, by this variable or an earlier
  // one of the partition, which is never cleared here.
  bool execute(int variable);
  // The variable's row, after the header on the run's first row.
  void show(int variable);

  double Estadistico = MissingValue;  // D
  double p = MissingValue;
  int n = 0;
  TvectorReal data;  // the valid values, loaded and freed by execute
  Tdensidad* densidad = nullptr;  // not owned
  TOperGen* Fmetodo;              // not owned
};

// D = max |i/m - F(x(i))|, |(i - 1)/m - F(x(i))| over the m values sorted ascending, F the
// distribution function with the model's parameter values. It evaluates F directly (the
// model's `Integral` flag is set for the loop and then restored), so that no bound edit box
// is touched for each value.
double EstadisticoDeKolmogorov(const TvectorReal& ordenados, Tdensidad& densidad);

// The asymptotic p-value 1 - K(lambda), lambda = sqrt(m) D: the alternating series
// 2 sum (-1)^(j-1) exp(-2 j^2 lambda^2), summed until a term is at most
// ErrorDeRepresentacion. A series that has not settled after 100 terms belongs to a lambda
// so small that K(lambda) is below 1e-300, so the p-value is 1; it is kept within 0 .. 1.
double ProbabilidadDeKolmogorov(double lambda);

// The tests of the operator's active partition, with the dialog's distribution; the run's
// table ends after the last partition that has records, or at the first failure.
void BondadDeAjusteKolmogorov(TOperGen& operador, Tdensidad& densidad);

}  // namespace corvana
