/*
 * Answers the probability calculator's questions about a law chosen by number. One static table
 * describes the laws, and four functions use that number: one checks the parameters, the others
 * dispatch to the numerical core for the cumulative probability, the point probability and the
 * quantile. Parameters travel as a span in the table's order and are read as a, b and c. The three
 * computing functions do not check the restrictions themselves, so CumpleLasRestricciones has to
 * be called first where they matter. A new law needs its table entry and a case in each function
 * that applies to it.
 */
#include "stats/inference/probability_calculator.h"

#include <cmath>
#include <limits>

#include "core/missing_value.h"
#include "core/numeric/continuous_distributions.h"
#include "core/numeric/discrete_distributions.h"
#include "core/numeric/studentized_range_distribution.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A parameter as a whole number, saturated at the ends of the int range so that a huge
// typed value is refused by the restrictions rather than overflowing.
int Saturado(double x) {
  constexpr int menor = std::numeric_limits<int>::min();
  constexpr int mayor = std::numeric_limits<int>::max();
  // Negated because a comparison with NaN is false: a plain x <= menor would let NaN through to
  // the cast.
  if (!(x > menor)) return menor;  // NaN included
  // Converting a double outside the int range is undefined behaviour, so the ends are settled
  // before the cast; 3e9 gives 2147483647.
  if (x >= mayor) return mayor;
  return static_cast<int>(x);
}

// Truncated towards zero, as the laws that count degrees of freedom or trials read them.
int Entero(double x) { return Saturado(std::trunc(x)); }
// Rounded to the nearest whole number, halves to even.
int Redondeado(double x) { return Saturado(std::nearbyint(x)); }

using P = TParametroDeLey;

// The position in the array is the law's number, so the entries must follow the order of
// TLeyDelCalculador. The flags after the parameters are habilitada, discreta and conCuantil, in
// that order. An entry too many does not compile, but one too few would leave an empty description
// at the end. The table is built on the first call and shared by reference afterwards.
const std::array<TDescripcionDeLey, LeyesDelCalculador>& Leyes() {
  static const std::array<TDescripcionDeLey, LeyesDelCalculador> leyes{{
      {Texto::ProbUniforme,
       {P{Texto::ParametroA, 0, Texto::HintCualquierReal},
        P{Texto::ParametroB, 1, Texto::HintCualquierReal}},
       true, false, true},
      {Texto::ProbNormal,
       {P{Texto::ParametroMedia, 0, Texto::HintCualquierReal},
        P{Texto::ParametroVarianza, 1, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbTStudent, {P{Texto::ParametroV, 1, Texto::HintNatural}}, true, false, true},
      {Texto::ProbChiCuadrado,
       {P{Texto::ParametroV, 1, Texto::HintNatural},
        P{Texto::ParametroLambda, 0, Texto::HintRealNoNegativo}},
       true, false, true},
      {Texto::ProbFNoCentral,
       {P{Texto::ParametroU, 1, Texto::HintNatural}, P{Texto::ParametroV, 1, Texto::HintNatural},
        P{Texto::ParametroLambda, 0, Texto::HintRealNoNegativo}},
       true, false, true},
      {Texto::ProbExponencial,
       {P{Texto::ParametroLambda, 1, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbGama,
       {P{Texto::ParametroLambda, 0.5, Texto::HintRealPositivo},
        P{Texto::ParametroR, 2, Texto::HintNatural}},
       true, false, true},
      {Texto::ProbBeta,
       {P{Texto::ParametroA, 5, Texto::HintRealPositivo},
        P{Texto::ParametroB, 5, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbWeibull,
       {P{Texto::ParametroA, 0.5, Texto::HintRealPositivo},
        P{Texto::ParametroB, 2, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbDobleExponencial,
       {P{Texto::ParametroA, 1, Texto::HintCualquierReal},
        P{Texto::ParametroB, 1, Texto::HintRealPositivo}},
       false, false, true},
      {Texto::ProbLogistica,
       {P{Texto::ParametroA, 1, Texto::HintCualquierReal},
        P{Texto::ParametroB, 1, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbPareto,
       {P{Texto::ParametroTheta, 1, Texto::HintRealPositivo},
        P{Texto::ParametroA, 1, Texto::HintRealPositivo}},
       false, false, true},
      {Texto::ProbGumbel,
       {P{Texto::ParametroA, 1, Texto::HintCualquierReal},
        P{Texto::ParametroB, 1, Texto::HintRealPositivo}},
       true, false, true},
      {Texto::ProbRangosEstudentizados,
       {P{Texto::ParametroK, 5, Texto::HintNatural}, P{Texto::ParametroV, 10, Texto::HintNatural}},
       true, false, false},
      {Texto::ProbPoisson, {P{Texto::ParametroLambda, 1, Texto::HintRealPositivo}}, true, true,
       true},
      {Texto::ProbBinomial,
       {P{Texto::ParametroN, 1, Texto::HintNatural}, P{Texto::ParametroP, 0.5, Texto::HintReal01}},
       true, true, true},
      {Texto::ProbGeometrica, {P{Texto::ParametroP, 0.5, Texto::HintReal01}}, true, true, true},
      {Texto::ProbHipergeometrica,
       {P{Texto::ParametroM, 1, Texto::HintNatural},
        P{Texto::ParametroK, 1, Texto::ProbHintExitosHiper},
        P{Texto::ParametroN, 1, Texto::ProbHintMuestraHiper}},
       true, true, true},
      {Texto::ProbBinomialNegativa,
       {P{Texto::ParametroMedia, 1, Texto::HintRealPositivo},
        P{Texto::ParametroK, 2, Texto::HintRealPositivo}},
       true, true, true},
      {Texto::ProbBetaBinomial,
       {P{Texto::ParametroP, 0.5, Texto::ProbHintProporcionBB},
        P{Texto::ParametroRho, 0.5, Texto::ProbHintRhoBB},
        P{Texto::ParametroNMayuscula, 10, Texto::HintNatural}},
       true, true, true},
  }};
  return leyes;
}

// The law's parameter i, or MissingValue when fewer were given.
double Par(std::span<const double> p, std::size_t i) { return i < p.size() ? p[i] : MissingValue; }

}  // namespace

const TDescripcionDeLey& DescripcionDeLey(int ley) {
  // A number outside the list throws std::out_of_range; a negative one becomes a huge index and is
  // refused the same way.
  return Leyes().at(static_cast<std::size_t>(ley));
}

bool CumpleLasRestricciones(int ley, std::span<const double> parametros) {
  // The count comes from the table, so a parameter added there is required here at once. Values
  // beyond that count are accepted and ignored.
  if (parametros.size() < DescripcionDeLey(ley).parametros.size()) return false;
  const double a = Par(parametros, 0);
  const double b = Par(parametros, 1);
  const double c = Par(parametros, 2);
  switch (ley) {
    case LeyUniforme:
      // The restrictions are written as conditions that must hold, so a NaN in a tested parameter
      // fails them.
      return a <= b;
    case LeyNormal:
      return b > 0;
    case LeyTStudent:
      // Tests the same truncated number that the distribution functions receive: 1.9 passes as 1
      // degree of freedom, 0.9 becomes 0 and is refused.
      return Entero(a) >= 1;
    case LeyChiCuadrado:
      return Entero(a) >= 1;
    case LeyFNoCentral:
      return Entero(a) >= 1 && Entero(b) >= 1 && c >= 0;
    case LeyExponencial:
      return a > 0;
    case LeyGama:
    case LeyBeta:
    case LeyWeibull:
      return a > 0 && b > 0;
    case LeyLogistica:
    case LeyGumbel:
      return b > 0;
    case LeyRangosEstudentizados:
      return Entero(a) >= 1 && Entero(a) <= Entero(b);
    case LeyPoisson:
      return a > 0;
    case LeyBinomial:
      // The probability must lie strictly between 0 and 1; the certain cases 0 and 1 are refused.
      return Entero(a) >= 1 && b > 0 && b < 1;
    case LeyGeometrica:
      return a > 0 && a < 1;
    case LeyHipergeometrica: {
      const int m = Entero(a), k = Entero(b), n = Entero(c);
      // Neither the successes k nor the sample n may exceed the population m. With m = 10, k = 0
      // is accepted, while n = 0 or n = 11 is not.
      return m >= 1 && k >= 0 && m >= k && n >= 1 && m >= n;
    }
    case LeyBinomialNegativa:
      return a > 0 && b > 0;
    case LeyBetaBinomial:
      // The number of trials is tested as typed; from 1 upwards, rounding it later cannot bring it
      // below 1.
      return a > 0 && b > 0 && a < 1 && b < 1 && c >= 1;
    // The double exponential and the Pareto laws end here, which is how the disabled laws are
    // refused.
    default:
      return false;
  }
}

double ProbabilidadAcumulada(int ley, double x, std::span<const double> p) {
  // Read once for all the laws; a law with fewer parameters gets MissingValue in the rest, and its
  // case does not use them.
  const double a = Par(p, 0), b = Par(p, 1), c = Par(p, 2);
  switch (ley) {
    case LeyUniforme:
      return UniformDFunction(x, a, b);
    case LeyNormal:
      // The second parameter is the variance, as the table labels it, so a standard deviation of 2
      // is given as 4.
      return NormalDFunction(x, a, b);
    case LeyTStudent:
      // Degrees of freedom are truncated, not rounded: 7.9 counts as 7.
      return tStudentDFunction(x, Entero(a));
    case LeyChiCuadrado:
      return ChiSquareDFunction(x, Entero(a), b);
    case LeyFNoCentral:
      return FSnedecorDFunction(x, Entero(a), Entero(b), c);
    case LeyExponencial:
      return ExponentialDFunction(x, a);
    case LeyGama:
      return GammaDFunction(x, a, b);
    case LeyBeta:
      return BetaDFunction(x, a, b);
    case LeyWeibull:
      return WeibullDFunction(x, a, b);
    case LeyLogistica:
      return LogisticDFunction(x, a, b);
    case LeyGumbel:
      return GumbelDFunction(x, a, b);
    case LeyRangosEstudentizados:
      return RangosEstudentizadosDFunction(x, Entero(a), Entero(b));
    case LeyPoisson:
      return PoissonDFunction(x, a);
    case LeyBinomial:
      // Trials are truncated here but rounded for the beta-binomial law: 10.7 means 10 trials in
      // this case and 11 in that one.
      return BinomialDFunction(x, Entero(a), b);
    case LeyGeometrica:
      return GeometricDFunction(x, a);
    case LeyHipergeometrica:
      // The three counts are rounded, with halves going to the even number under the default
      // rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
      return HiperGeometricDFunction(x, Redondeado(a), Redondeado(b), Redondeado(c));
    case LeyBinomialNegativa:
      // The law is given by its mean and k, not by a success probability; k may be fractional, so
      // it is passed untruncated.
      return NegativeBinomialDFunction(x, a, b);
    case LeyBetaBinomial:
      return BetaBinomialDFunction(Redondeado(x), a, b, Redondeado(c));
    default:
      return MissingValue;
  }
}

// Has a case for exactly the laws the table marks as discrete. Each converts its parameters as
// ProbabilidadAcumulada does, so that P(X = x) and P(X <= x) describe the same distribution; a
// conversion changed in one must be changed in the other and in CuantilDeLey.
double ProbabilidadPuntual(int ley, double x, std::span<const double> p) {
  const double a = Par(p, 0), b = Par(p, 1), c = Par(p, 2);
  switch (ley) {
    case LeyPoisson:
      return PoissonPFunction(x, a);
    case LeyBinomial:
      return BinomialPFunction(x, Entero(a), b);
    case LeyGeometrica:
      return GeometricPFunction(x, a);
    case LeyHipergeometrica:
      return HiperGeometricPFunction(x, Redondeado(a), Redondeado(b), Redondeado(c));
    case LeyBinomialNegativa:
      return NegativeBinomialPFunction(x, a, b);
    case LeyBetaBinomial:
      return BetaBinomialPFunction(Redondeado(x), a, b, Redondeado(c));
    // A continuous law gives a missing value rather than 0, so the caller can tell that the
    // question does not apply.
    default:
      return MissingValue;
  }
}

// Here q is the cumulative probability and the result is a value of the variable. The parameters
// are converted as in ProbabilidadAcumulada, so the quantile refers to the distribution that
// function evaluates.
double CuantilDeLey(int ley, double q, std::span<const double> p) {
  const double a = Par(p, 0), b = Par(p, 1), c = Par(p, 2);
  switch (ley) {
    case LeyUniforme:
      return InverseUniformDFunction(q, a, b);
    case LeyNormal:
      return InverseNormalDFunction(q, a, b);
    case LeyTStudent:
      return InverseTStudentDFunction(q, Entero(a));
    case LeyChiCuadrado:
      return InverseChiSquareDFunction(q, Entero(a), b);
    case LeyFNoCentral:
      return InverseFSnedecorDFunction(q, Entero(a), Entero(b), c);
    case LeyExponencial:
      return InverseExponentialDFunction(q, a);
    case LeyGama:
      return InverseGammaDFunction(q, a, b);
    case LeyBeta:
      return InverseBetaDFunction(q, a, b);
    case LeyWeibull:
      return InverseWeibullDFunction(q, a, b);
    case LeyLogistica:
      return InverseLogisticDFunction(q, a, b);
    case LeyGumbel:
      return InverseGumbelDFunction(q, a, b);
    case LeyPoisson:
      return InversePoissonDFunction(q, a);
    case LeyBinomial:
      return InverseBinomialDFunction(q, Entero(a), b);
    case LeyGeometrica:
      return InverseGeometricDFunction(q, a);
    case LeyHipergeometrica:
      return InverseHipergeometricDFunction(q, Redondeado(a), Redondeado(b), Redondeado(c));
    case LeyBinomialNegativa:
      return InverseNegativeBinomialDFunction(q, a, b);
    case LeyBetaBinomial:
      return InverseBetaBinomialDFunction(q, a, b, Redondeado(c));
    // The studentized range law ends here too, in agreement with its conCuantil flag being false.
    // An unknown number also gives a missing value, whereas DescripcionDeLey throws for it.
    default:
      return MissingValue;
  }
}

}  // namespace corvana
