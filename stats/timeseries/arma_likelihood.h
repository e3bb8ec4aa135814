// The conditional Gaussian log-likelihood of a restricted ARMA model with an optional constant
// and an optional free innovation variance (TMiFuncion), its analytic gradient (TMiGradiente),
// and the program-wide state both read: which of the constant and the variance are
// parameters, and the last gradient, which an overflowing gradient falls back on.
#pragma once

#include <array>
#include <string>

#include "core/numeric/function_minimiser.h"
#include "core/numeric/objective_function.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TResultado;

// Lags per kind that a model can name: the length of the restriction arrays.
inline constexpr int kRetardosARMA = 48;
// The smallest free variance used; a free variance below ErrorDeRepresentacion makes the
// point invalid.
inline constexpr double kVarianzaMinimaARMA = 1e-7;

// Which of the constant and the innovation variance are parameters (the variance not being one
// is profiled out of the residuals).
enum class TipoMuS2Set { SinMuVarianza, Mu, Variancia, muVarianza };

// The dialog's model kind; the fit does not depend on it.
enum class TipoModeloSet {
  ARMAsincte,
  ARMAconcte,
  ARMAEstalsincte,
  ARMAEstalconcte,
  ARMABiEstalsincte,
  ARMABiEstalconcte,
  ARIMAsincte,
  ARIMAconcte,
  ARIMAEstalsincte,
  ARIMAEstalconcte
};

// Kept for the whole program run, zero at start: the last gradient outlives a fit, so that the
// damped fallback may use the gradient of an earlier series or run.
struct TEstadoARMA {
  TipoMuS2Set MuS2Set = TipoMuS2Set::SinMuVarianza;
  // Element l - 1 is lag l.
  std::array<long double, kRetardosARMA> alphaANT{};
  std::array<long double, kRetardosARMA> betaANT{};
  long double muANT = 0;
  long double S2ANT = 0;
};
TEstadoARMA& EstadoARMA();

// The setting of two check boxes: the constant, the variance as a parameter.
TipoMuS2Set MuS2SetDe(bool constante, bool varianzaLibre);
// The length of the parameter vector: p + q, one more for the constant and one for the variance.
int ParametrosARMA(TipoMuS2Set tipo, int p, int q);
// 1-based positions in the parameter vector of the variance and of the constant; 0 for none.
int PosicionVarianzaARMA(TipoMuS2Set tipo, int p, int q);
int PosicionMuARMA(TipoMuS2Set tipo, int p, int q);

// The parameter vector is phi(1..p), theta(1..q), then the constant (Mu), the variance
// (Variancia) or the variance and the constant (muVarianza); a restricted lag keeps its
// position and has no effect. M (shared with the gradient) is (p + N + q) x (k + 2): column 1
// the series y(t) in row t; column 2 the residual e(t) in row q + t; column c + 2 the derivative
// of e(t) by parameter c in row q + t; rows 1 .. q + p of columns 2 .. k + 2 hold 0, so every
// residual before t = p + 1 is 0.
class TMiFuncion : public TfuncionRealArgumentoVectorial {
 public:
  // The log-likelihood -(T - p)/2 (ln 2 pi + ln sigma²) - S2 / (2 sigma²), S2 the sum of the
  // squared residuals t = p + 1 .. T and sigma² the free variance (floored at 1e-7) or the
  // residuals' variance about their mean (divisor T - p; 0 read as 1); MissingValue for a free
  // variance below ErrorDeRepresentacion or a value that overflows. Rewrites column 2 of M,
  // writes a trace row when Traza is set and advances the counter.
  long double Evaluar(const TvectorReal& x) override;

  TipoModeloSet TipoModelo = TipoModeloSet::ARMAconcte;
  int p = 0;
  int q = 0;
  int T = 0;
  bool CteMu = false;
  // The restriction cells, element l - 1 of lag l: 1 the term is in the model, 0 it is not.
  std::array<int, kRetardosARMA> RestricAR{};
  std::array<int, kRetardosARMA> RestricMA{};
  // The open table of the iteration trace; none without the trace. Not owned.
  TResultado* Traza = nullptr;
  // The evaluation counter's field (an integer text), advanced by every evaluation; none
  // leaves it uncounted. Not owned.
  std::string* EditNumIter = nullptr;

 private:
  void FilaDeTraza(const TvectorReal& x, double s2, double S1, long double L);
};

// The gradient of TMiFuncion by the residuals' derivative recursions: component c is
// -(sum of e(t) de(t)/dc) / sigma², times the lag's restriction cell for a lag (the profiled
// variance's own dependence is left out), and -(T - p)/(2 sigma²) + S2/(2 sigma⁴) for a free
// variance. Rewrites columns 2 .. k + 2 of M (derivatives of restricted lags included) and the
// last gradient of EstadoARMA; when a value overflows, the last gradient damped (AR x 0.2,
// MA x 0.3, constant x 0.4, variance x 0.5) is the result, and is stored.
class TMiGradiente : public TFuncionVectorial {
 public:
  void evaluar(const TvectorReal& P) override;

  // The objective's work matrix. Not owned.
  TStatMatrix* M = nullptr;
  int p = 0;
  int q = 0;
  int T = 0;
  bool CteMu = false;
  std::array<int, kRetardosARMA> RestricAR{};
  std::array<int, kRetardosARMA> RestricMA{};

 private:
  bool Calcular(const TvectorReal& P, int posVarianza, int posMu);
  void Amortiguar(int posVarianza, int posMu);
};

}  // namespace corvana
