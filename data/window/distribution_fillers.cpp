/*
 * Produces the text of one cell per call, a number drawn from or computed by a probability law. A
 * constexpr table holds one row per law, and a filler keeps a reference to its row, found by using
 * the law's enum value as index. FillFunction converts the parameter texts when they are flagged
 * as new, takes x from the cell or the generator if the row asks for it, tests the row's condition
 * for an empty cell, calls the row's function and formats the result. The converted parameters
 * persist between calls, so the flag must be raised whenever the texts change.
 */
#include "data/window/distribution_fillers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/continuous_distributions.h"
#include "core/numeric/discrete_distributions.h"
#include "core/services/number_text.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

// How a parameter text becomes a number: a real; an integer text (a real text is an error);
// a real truncated or rounded (halves to even) to a whole number.
enum class Conversion : unsigned char { Real, Entero, Truncado, Redondeado };
// What the law is applied to besides the parameters: nothing (draws of the generator), the
// cell's current value x, or a uniform u of the filler's generator.
enum class Argumento : unsigned char { Ninguno, Celda, Uniforme };
// Decides only which formatter FillFunction uses: celda::TextoEntero for Entero, TextoDeRelleno
// for Real. The row's function returns a double either way.
enum class Salida : unsigned char { Real, Entero };

using P = std::array<double, 5>;  // P1 to P4 from index 1
using Condicion = bool (*)(const P&, double);
using Valor = double (*)(TRandGen&, const P&, double);

// Short aliases, here and for the argument and output kinds below, that let a whole row of the
// table fit on one or two lines.
constexpr Conversion CReal = Conversion::Real;
constexpr Conversion CEntero = Conversion::Entero;
constexpr Conversion CTrunc = Conversion::Truncado;
constexpr Conversion CRedondeo = Conversion::Redondeado;

// A whole number held as a double, as the laws' integer parameters take it.
int Ent(double v) {
  // The clamp must come before the cast, because converting a double outside the range of int is
  // undefined behaviour. A parameter of 3e9 therefore reaches the law as 2147483647. The cast
  // itself would drop a fraction, but the rows pass values already made whole by their conversion
  // or by std::trunc.
  return static_cast<int>(std::clamp(v, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

// Rejects the ends as well: 0 and 1 count as outside. The inverse rows use it on the probability,
// and the geometric draw, distribution and inverse rows use it on P1.
bool FueraDe01(double p) { return p <= 0 || p >= 1; }
// Here the ends are accepted, so a success probability of exactly 0 or 1 still gives a result in
// the binomial and geometric probability rows.
bool FueraDe01Cerrado(double p) { return p < 0 || p > 1; }

// For rows with no test of their own. The cell can still end up empty, since an empty source cell
// or a MissingValue result is handled separately in FillFunction.
constexpr Condicion Nunca = [](const P&, double) { return false; };

}  // namespace

// Declared outside the unnamed namespace because the header forward-declares it in corvana and
// TFillDeDistribucion holds a reference to it. Moved inside, it would be a different type from the
// one the header names.
struct DefinicionDeRelleno {
  // Read only by the compile-time order check; at run time the row is found by its position.
  LeyDeRelleno ley;
  // Also the bound of the conversion loop, so a row whose functions read P3 needs at least 3 here,
  // or p[3] would keep its initial 0.
  int parametros;  // how many of P1 to P4 are read
  // Entry k-1 belongs to Pk. Entries a row does not list are zero-initialised, which is
  // Conversion::Real, but the loop stops at parametros and does not reach them.
  std::array<Conversion, 4> conversiones;
  // Tells FillFunction what to put in the last argument of vacia and valor; with Ninguno both
  // receive 0.
  Argumento argumento;
  // Runs after the parameters are converted and x is known, so it may test either. The Weibull
  // draw, for example, refuses P1 <= 0, P2 <= 0 and also u == 0.
  Condicion vacia;  // the cell is left empty when it holds
  // Called only when vacia is false, so it can rely on whatever that condition excludes. It may
  // return MissingValue to leave the cell empty.
  Valor valor;
  Salida salida;
};

namespace {

using Ley = LeyDeRelleno;
constexpr Argumento Ninguno = Argumento::Ninguno;
constexpr Argumento Celda = Argumento::Celda;
constexpr Argumento U = Argumento::Uniforme;
constexpr Salida SalidaReal = Salida::Real;
constexpr Salida SalidaEntera = Salida::Entero;

// The one table of the distribution fillers. A result that is MissingValue always leaves the
// cell empty; so does an empty cell for the fillers that read the cell's value.
// One row per filler reads better than one field per line.
// clang-format off
constexpr DefinicionDeRelleno Tabla[] = {
    // Random draws.
    {Ley::TFillUniform, 2, {CReal, CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetURandNum(p[1], p[2]); }, SalidaReal},
    {Ley::TFillNormal, 2, {CReal, CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetZRandNum(p[1], p[2]); }, SalidaReal},
    {Ley::TFillTStudent, 1, {CTrunc}, Ninguno, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen& va, const P& p, double) { return va.GetTRandNum(Ent(p[1])); }, SalidaReal},
    {Ley::TFillChiSquare, 2, {CTrunc, CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetChiRandNum(Ent(p[1]), p[2]); }, SalidaReal},
    {Ley::TFillFSnedecor, 3, {CReal, CReal, CReal}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0; },
     [](TRandGen& va, const P& p, double) {
       // P1 and P2 are read as reals so that the condition sees them before truncation: 0.9 is
       // below 1 and leaves the cell empty, while 1.9 passes and is used as 1. Anything that
       // passes is still at least 1 once truncated.
       return va.GetFRandNum(Ent(std::trunc(p[1])), Ent(std::trunc(p[2])), p[3]);
     },
     SalidaReal},
    {Ley::TFillExponential, 1, {CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetExponentialRandNum(p[1]); }, SalidaReal},
    {Ley::TFillGamma, 2, {CReal, CReal}, U, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double u) { return InverseGammaDFunction(u, p[1], p[2]); }, SalidaReal},
    {Ley::TFillBeta, 2, {CReal, CReal}, U, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double u) { return InverseBetaDFunction(u, p[1], p[2]); }, SalidaReal},
    {Ley::TFillWeibull, 2, {CReal, CReal}, U,
     [](const P& p, double u) { return p[1] <= 0 || p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseWeibullDFunction(u, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillLogistica, 2, {CReal, CReal}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseLogisticDFunction(u, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillPareto, 2, {CReal, CReal}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseParetoDFunction(u, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillGumbel, 2, {CReal, CReal}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseGumbelDFunction(u, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillPoisson, 1, {CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) {
       // The cast brings the draw to the double that the common Valor signature returns; the text
       // is made an integer later, through SalidaEntera.
       return static_cast<double>(va.GetPoissonRandNum(p[1]));
     },
     SalidaEntera},
    {Ley::TFillBinomial, 2, {CEntero, CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) {
       // P1 is converted with CEntero, so a text such as 10.5 is an error here rather than being
       // cut to 10.
       return static_cast<double>(va.GetBinomialRandNum(Ent(p[1]), p[2]));
     },
     SalidaEntera},
    {Ley::TFillGeometrica, 1, {CReal}, U, [](const P& p, double u) { return FueraDe01(p[1]) || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseGeometricDFunction(u, p[1]); }, SalidaEntera},
    // A sample smaller than the successes is valid; the law itself refuses what is not.
    {Ley::TFillHipergeometrica, 3, {CEntero, CEntero, CEntero}, U, [](const P&, double u) { return u == 0; },
     [](TRandGen&, const P& p, double u) {
       // Draws by inversion: the uniform u is taken as a probability and the inverse distribution
       // function turns it into a count. P1 to P3 go in the same order as in the other three
       // hypergeometric rows, so the order has to change in all of them together.
       return InverseHipergeometricDFunction(u, Ent(p[1]), Ent(p[2]), Ent(p[3]));
     },
     SalidaEntera},
    {Ley::TFillNegativeBinomial, 2, {CReal, CReal}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetNegativeBinomialRandNum(p[1], p[2]); },
     SalidaEntera},

    // Distribution functions at the cell's value; chi-square and F at P3 and P4.
    {Ley::TFillUniformDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return UniformDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillNormalDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return NormalDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillTStudentDF, 1, {CRedondeo}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return tStudentDFunction(x, Ent(p[1])); }, SalidaReal},
    {Ley::TFillChiSquareDF, 3, {CTrunc, CReal, CReal}, Ninguno, Nunca,
     [](TRandGen&, const P& p, double) { return ChiSquareDFunction(p[3], Ent(p[1]), p[2]); }, SalidaReal},
    {Ley::TFillFSnedecorDF, 4, {CReal, CReal, CReal, CReal}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0 || p[4] < 0; },
     [](TRandGen&, const P& p, double) {
       // P4 is the point and P3 the extra parameter that follows the two whole numbers. With
       // Ninguno the cell's own content is not read, so even an empty cell gets the result. P1 =
       // 2.7 is used as 2.
       return FSnedecorDFunction(p[4], Ent(std::trunc(p[1])), Ent(std::trunc(p[2])), p[3]);
     },
     SalidaReal},
    {Ley::TFillExponentialDF, 1, {CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return ExponentialDFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillGammaDF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GammaDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillBetaDF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return BetaDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillWeibullDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return WeibullDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillLogisticaDF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return LogisticDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillParetoDF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return ParetoDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillGumbelDF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GumbelDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillPoissonDF, 1, {CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return PoissonDFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillBinomialDF, 2, {CEntero, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return BinomialDFunction(x, Ent(p[1]), p[2]); }, SalidaReal},
    {Ley::TFillGeometricaDF, 1, {CReal}, Celda, [](const P& p, double) { return FueraDe01(p[1]); },
     [](TRandGen&, const P& p, double x) { return GeometricDFunction(std::nearbyint(x), p[1]); },
     SalidaReal},
    // A sample smaller than the successes, or a count above them, is valid.
    {Ley::TFillHipergeometricaDF, 3, {CEntero, CEntero, CEntero}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       // The cell's value is rounded to a whole count first, halves going to even in the default
       // rounding mode: 2.5 is evaluated at 2 and 3.5 at 4.
       return HiperGeometricDFunction(std::nearbyint(x), Ent(p[1]), Ent(p[2]), Ent(p[3]));
     },
     SalidaReal},
    {Ley::TFillNegativeBinomialDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return NegativeBinomialDFunction(x, p[1], p[2]); },
     SalidaReal},

    // Inverse distribution functions of p, the cell's value; chi-square and F of P3 and P4.
    {Ley::TFillInverseUniformDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseUniformDFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillInverseNormalDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseNormalDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillInverseTStudentDF, 1, {CRedondeo}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return InverseTStudentDFunction(x, Ent(p[1])); }, SalidaReal},
    {Ley::TFillInverseChiSquareDF, 3, {CTrunc, CReal, CReal}, Ninguno, Nunca,
     [](TRandGen&, const P& p, double) {
       // P3 is the probability to invert, and the cell is not read, so the result is the same for
       // every cell while the parameters stay the same.
       return InverseChiSquareDFunction(p[3], Ent(p[1]), p[2]);
     },
     SalidaReal},
    {Ley::TFillInverseFSnedecorDF, 4, {CReal, CReal, CReal, CReal}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0 || FueraDe01(p[4]); },
     [](TRandGen&, const P& p, double) {
       // P4 is the probability and must lie strictly between 0 and 1. P3 keeps the place it has in
       // the distribution function row, so the two rows take their parameters alike.
       return InverseFSnedecorDFunction(p[4], Ent(std::trunc(p[1])), Ent(std::trunc(p[2])), p[3]);
     },
     SalidaReal},
    {Ley::TFillInverseExponentialDF, 1, {CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseExponentialDFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillInverseGammaDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGammaDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillInverseBetaDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseBetaDFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillInverseWeibullDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseWeibullDFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillInverseLogisticaDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseLogisticDFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillInverseParetoDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseParetoDFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillInverseGumbelDF, 2, {CReal, CReal}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGumbelDFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillInversePoissonDF, 1, {CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InversePoissonDFunction(x, p[1]); }, SalidaEntera},
    {Ley::TFillInverseBinomialDF, 2, {CEntero, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseBinomialDFunction(x, Ent(p[1]), p[2]); },
     SalidaEntera},
    {Ley::TFillInverseGeometricaDF, 1, {CReal}, Celda,
     [](const P& p, double x) { return FueraDe01(p[1]) || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGeometricDFunction(x, p[1]); }, SalidaEntera},
    {Ley::TFillInverseHipergeometricaDF, 3, {CEntero, CEntero, CEntero}, Celda,
     [](const P&, double x) { return FueraDe01(x); },
     [](TRandGen&, const P& p, double x) {
       // Same inverse as the random draw, but the probability comes from the cell, so both ends
       // are refused here, whereas the draw only has to exclude u == 0.
       return InverseHipergeometricDFunction(x, Ent(p[1]), Ent(p[2]), Ent(p[3]));
     },
     SalidaReal},
    {Ley::TFillInverseNegativeBinomialDF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       // The row sets no limits of its own: any valid number in the cell is handed to the law as
       // it is.
       return InverseNegativeBinomialDFunction(x, p[1], p[2]);
     },
     SalidaEntera},

    // Densities and probabilities at the cell's value.
    {Ley::TFillUniformDensityF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= p[1]; },
     [](TRandGen&, const P& p, double x) {
       // Both ends belong to the interval. With P1 = 2 and P2 = 6, the cell values 2, 4 and 6 give
       // 1 / 4 = 0.25 and 7 gives 0. The condition P2 <= P1 leaves the cell empty beforehand,
       // which keeps the division away from zero.
       return x >= p[1] && x <= p[2] ? 1 / (p[2] - p[1]) : 0.0;
     },
     SalidaReal},
    {Ley::TFillNormalDensityF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return NormalDensityFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillTStudentDensityF, 1, {CReal}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return TStudentDensityFunction(x, p[1]); }, SalidaReal},
    // The central law (noncentrality 0) is a valid choice: only a negative one is refused.
    {Ley::TFillChiSquareDensityF, 2, {CRedondeo, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] < 0; },
     [](TRandGen&, const P& p, double x) { return ChiSquareDensityFunction(x, Ent(p[1]), p[2]); },
     SalidaReal},
    {Ley::TFillFSnedecorDensityF, 3, {CRedondeo, CRedondeo, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0 || p[3] < 0; },
     [](TRandGen&, const P& p, double x) {
       // P1 and P2 are already whole through CRedondeo and are passed as doubles, without Ent. The
       // condition sees the rounded values: 0.5 rounds to 0 and leaves the cell empty, while 0.6
       // becomes 1 and is accepted.
       return FSnedecorDensityFunction(x, p[1], p[2], p[3]);
     },
     SalidaReal},
    {Ley::TFillExponentialDensityF, 1, {CReal}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return ExponentialDensityFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillGammaDensityF, 2, {CReal, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GammaDensityFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillBetaDensityF, 2, {CReal, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return BetaDensityFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillWeibullDensityF, 2, {CReal, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return WeibullDensityFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillLogisticaDensityF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return LogisticDensityFunction(x, p[1], p[2]); },
     SalidaReal},
    {Ley::TFillParetoDensityF, 2, {CReal, CReal}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return ParetoDensityFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillGumbelDensityF, 2, {CReal, CReal}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GumbelDensityFunction(x, p[1], p[2]); }, SalidaReal},
    {Ley::TFillPoissonDensityF, 1, {CReal}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return PoissonPFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillBinomialDensityF, 2, {CRedondeo, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || FueraDe01Cerrado(p[2]); },
     [](TRandGen&, const P& p, double x) { return BinomialPFunction(x, Ent(p[1]), p[2]); }, SalidaReal},
    {Ley::TFillGeometricaDensityF, 1, {CReal}, Celda,
     [](const P& p, double) { return FueraDe01Cerrado(p[1]); },
     [](TRandGen&, const P& p, double x) { return GeometricPFunction(x, p[1]); }, SalidaReal},
    {Ley::TFillHipergeometricaDensityF, 3, {CRedondeo, CRedondeo, CRedondeo}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       // Unlike the other hypergeometric rows, which demand integer texts, this one rounds: 10.4
       // is taken as 10. The cell's value is passed without rounding.
       return HiperGeometricPFunction(x, Ent(p[1]), Ent(p[2]), Ent(p[3]));
     },
     SalidaReal},
    {Ley::TFillNegativeBinomialDensityF, 2, {CReal, CReal}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return NegativeBinomialPFunction(x, p[1], p[2]); },
     SalidaReal},
};
// clang-format on

constexpr bool TablaEnOrden() {
  // Runs at compile time. The enum starts at 0, so row i must carry the law whose value is i;
  // TFillUniformDF, for instance, follows the 17 draws and must be row 17.
  for (std::size_t i = 0; i < std::size(Tabla); ++i)
    if (static_cast<std::size_t>(Tabla[i].ley) != i) return false;
  return true;
}
// The constructor indexes the table without any search, so a row out of place would make a filler
// compute another law. This stops the build instead.
static_assert(TablaEnOrden(), "every filler's row sits at the place of its law");
// The order check cannot notice rows missing at the end, so the size is compared too. It names the
// last law of the list: a law appended after it must replace it here.
static_assert(std::size(Tabla) == static_cast<std::size_t>(Ley::TFillNegativeBinomialDensityF) + 1);

// The result is a double for every kind, so the parameters share one array. A failure in StrToInt
// or StrToFloat is not caught here.
double Convertir(Conversion c, const std::string& texto) {
  switch (c) {
    case Conversion::Entero:
      // An int fits exactly in a double, so nothing is lost on return.
      return StrToInt(texto);
    case Conversion::Truncado:
      // Cuts towards zero: 2.7 gives 2 and -2.7 gives -2.
      return std::trunc(StrToFloat(texto));
    case Conversion::Redondeado:
      // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
      return std::nearbyint(StrToFloat(texto));
    case Conversion::Real:
      // Leaves the switch for the plain real conversion at the end.
      break;
  }
  return StrToFloat(texto);
}

}  // namespace

// Binds to a row of the constexpr table, which lives as long as the program, so the filler owns
// nothing and the reference cannot dangle. The value of ley must be one of the enumerators, as the
// index is not checked.
TFillDeDistribucion::TFillDeDistribucion(LeyDeRelleno ley)
    : definicion_(Tabla[static_cast<std::size_t>(ley)]) {}

void TFillDeDistribucion::FillFunction(const ParametrosDeRelleno& Parameters, std::string& result) {
  const DefinicionDeRelleno& d = definicion_;
  // Skips the text conversion for the cells that share the same parameters.
  if (FParametrosNuevos) {
    for (int k = 1; k <= d.parametros; ++k)
      p_[static_cast<std::size_t>(k)] =
          Convertir(d.conversiones[static_cast<std::size_t>(k - 1)],
                    ParametroDeRelleno(Parameters, static_cast<std::size_t>(k)));
    // Lowered only after every conversion has succeeded. If one throws, the flag stays up and the
    // next call converts all the texts again instead of working with a half-updated p_.
    FParametrosNuevos = false;
  }
  // Stays 0 for rows with Ninguno, whose functions ignore it.
  double x = 0;
  if (d.argumento == Argumento::Celda) {
    x = LaTabla->LeerValor(Row{Fila}, Col{Columna});
    // An empty cell has no probability: it stays empty rather than taking the law's value
    // at the missing-value code.
    if (!EsValido(x)) {
      result.clear();
      return;
    }
  } else if (d.argumento == Argumento::Uniforme) {
    // One uniform is consumed per call, even when the condition below then leaves the cell empty.
    // Moving the draw after that test would change the sequence the later cells receive.
    x = va.Ran3();
  }
  // Must follow the reading of x, since several conditions test it, and precede valor, which
  // counts on the refused values being gone.
  if (d.vacia(p_, x)) {
    result.clear();
    return;
  }
  // Rows that draw directly use va here; those marked Uniforme have already taken their number
  // from it.
  const double v = d.valor(va, p_, x);
  // A missing result is an ordinary outcome and empties the cell, so it is sorted out before the
  // check for infinities and NaN, which raises an error.
  if (!EsValido(v)) {
    result.clear();
    return;
  }
  // Result is not assigned on this path; the exception goes to the caller.
  if (!std::isfinite(v)) throw FloatingPointError("Invalid floating point operation");
  result = d.salida == Salida::Entero ? celda::TextoEntero(v) : TextoDeRelleno(v);
}

}  // namespace corvana
