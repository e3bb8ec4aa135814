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
enum class Salida : unsigned char { Real, Entero };

using P = std::array<double, 5>;  // P1 to P4 from index 1
using Condicion = bool (*)(const P&, double);
using Valor = double (*)(TRandGen&, const P&, double);

constexpr Conversion R = Conversion::Real;
constexpr Conversion E = Conversion::Entero;
constexpr Conversion T = Conversion::Truncado;
constexpr Conversion D = Conversion::Redondeado;

// A whole number held as a double, as the laws' integer parameters take it.
int I(double v) {
  return static_cast<int>(std::clamp(v, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

bool FueraDe01(double p) { return p <= 0 || p >= 1; }
bool FueraDe01Cerrado(double p) { return p < 0 || p > 1; }

constexpr Condicion Nunca = [](const P&, double) { return false; };

}  // namespace

struct DefinicionDeRelleno {
  LeyDeRelleno ley;
  int parametros;  // how many of P1 to P4 are read
  std::array<Conversion, 4> conversiones;
  Argumento argumento;
  Condicion vacia;  // the cell is left empty when it holds
  Valor valor;
  Salida salida;
};

namespace {

using L = LeyDeRelleno;
constexpr Argumento Ninguno = Argumento::Ninguno;
constexpr Argumento Celda = Argumento::Celda;
constexpr Argumento U = Argumento::Uniforme;
constexpr Salida Real = Salida::Real;
constexpr Salida Entero = Salida::Entero;

// The one table of the distribution fillers. A result that is MissingValue always leaves the
// cell empty; so does an empty cell for the fillers that read the cell's value.
// One row per filler reads better than one field per line.
// clang-format off
constexpr DefinicionDeRelleno Tabla[] = {
    // Random draws.
    {L::TFillUniform, 2, {R, R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetURandNum(p[1], p[2]); }, Real},
    {L::TFillNormal, 2, {R, R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetZRandNum(p[1], p[2]); }, Real},
    {L::TFillTStudent, 1, {T}, Ninguno, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen& va, const P& p, double) { return va.GetTRandNum(I(p[1])); }, Real},
    {L::TFillChiSquare, 2, {T, R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetChiRandNum(I(p[1]), p[2]); }, Real},
    {L::TFillFSnedecor, 3, {R, R, R}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0; },
     [](TRandGen& va, const P& p, double) {
       return va.GetFRandNum(I(std::trunc(p[1])), I(std::trunc(p[2])), p[3]);
     },
     Real},
    {L::TFillExponential, 1, {R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetExponentialRandNum(p[1]); }, Real},
    {L::TFillGamma, 2, {R, R}, U, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double u) { return InverseGammaDFunction(u, p[1], p[2]); }, Real},
    {L::TFillBeta, 2, {R, R}, U, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double u) { return InverseBetaDFunction(u, p[1], p[2]); }, Real},
    {L::TFillWeibull, 2, {R, R}, U,
     [](const P& p, double u) { return p[1] <= 0 || p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseWeibullDFunction(u, p[1], p[2]); },
     Real},
    {L::TFillLogistica, 2, {R, R}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseLogisticDFunction(u, p[1], p[2]); },
     Real},
    {L::TFillPareto, 2, {R, R}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseParetoDFunction(u, p[1], p[2]); },
     Real},
    {L::TFillGumbel, 2, {R, R}, U, [](const P& p, double u) { return p[2] <= 0 || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseGumbelDFunction(u, p[1], p[2]); },
     Real},
    {L::TFillPoisson, 1, {R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) {
       return static_cast<double>(va.GetPoissonRandNum(p[1]));
     },
     Entero},
    {L::TFillBinomial, 2, {E, R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) {
       return static_cast<double>(va.GetBinomialRandNum(I(p[1]), p[2]));
     },
     Entero},
    {L::TFillGeometrica, 1, {R}, U, [](const P& p, double u) { return FueraDe01(p[1]) || u == 0; },
     [](TRandGen&, const P& p, double u) { return InverseGeometricDFunction(u, p[1]); }, Entero},
    // A sample smaller than the successes is valid; the law itself refuses what is not.
    {L::TFillHipergeometrica, 3, {E, E, E}, U, [](const P&, double u) { return u == 0; },
     [](TRandGen&, const P& p, double u) {
       return InverseHipergeometricDFunction(u, I(p[1]), I(p[2]), I(p[3]));
     },
     Entero},
    {L::TFillNegativeBinomial, 2, {R, R}, Ninguno, Nunca,
     [](TRandGen& va, const P& p, double) { return va.GetNegativeBinomialRandNum(p[1], p[2]); },
     Entero},

    // Distribution functions at the cell's value; chi-square and F at P3 and P4.
    {L::TFillUniformDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return UniformDFunction(x, p[1], p[2]); }, Real},
    {L::TFillNormalDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return NormalDFunction(x, p[1], p[2]); }, Real},
    {L::TFillTStudentDF, 1, {D}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return tStudentDFunction(x, I(p[1])); }, Real},
    {L::TFillChiSquareDF, 3, {T, R, R}, Ninguno, Nunca,
     [](TRandGen&, const P& p, double) { return ChiSquareDFunction(p[3], I(p[1]), p[2]); }, Real},
    {L::TFillFSnedecorDF, 4, {R, R, R, R}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0 || p[4] < 0; },
     [](TRandGen&, const P& p, double) {
       return FSnedecorDFunction(p[4], I(std::trunc(p[1])), I(std::trunc(p[2])), p[3]);
     },
     Real},
    {L::TFillExponentialDF, 1, {R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return ExponentialDFunction(x, p[1]); }, Real},
    {L::TFillGammaDF, 2, {R, R}, Celda, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GammaDFunction(x, p[1], p[2]); }, Real},
    {L::TFillBetaDF, 2, {R, R}, Celda, [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return BetaDFunction(x, p[1], p[2]); }, Real},
    {L::TFillWeibullDF, 2, {R, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return WeibullDFunction(x, p[1], p[2]); }, Real},
    {L::TFillLogisticaDF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return LogisticDFunction(x, p[1], p[2]); }, Real},
    {L::TFillParetoDF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return ParetoDFunction(x, p[1], p[2]); }, Real},
    {L::TFillGumbelDF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GumbelDFunction(x, p[1], p[2]); }, Real},
    {L::TFillPoissonDF, 1, {R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return PoissonDFunction(x, p[1]); }, Real},
    {L::TFillBinomialDF, 2, {E, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return BinomialDFunction(x, I(p[1]), p[2]); }, Real},
    {L::TFillGeometricaDF, 1, {R}, Celda, [](const P& p, double) { return FueraDe01(p[1]); },
     [](TRandGen&, const P& p, double x) { return GeometricDFunction(std::nearbyint(x), p[1]); },
     Real},
    // A sample smaller than the successes, or a count above them, is valid.
    {L::TFillHipergeometricaDF, 3, {E, E, E}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       return HiperGeometricDFunction(std::nearbyint(x), I(p[1]), I(p[2]), I(p[3]));
     },
     Real},
    {L::TFillNegativeBinomialDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return NegativeBinomialDFunction(x, p[1], p[2]); },
     Real},

    // Inverse distribution functions of p, the cell's value; chi-square and F of P3 and P4.
    {L::TFillInverseUniformDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseUniformDFunction(x, p[1], p[2]); },
     Real},
    {L::TFillInverseNormalDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseNormalDFunction(x, p[1], p[2]); }, Real},
    {L::TFillInverseTStudentDF, 1, {D}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return InverseTStudentDFunction(x, I(p[1])); }, Real},
    {L::TFillInverseChiSquareDF, 3, {T, R, R}, Ninguno, Nunca,
     [](TRandGen&, const P& p, double) {
       return InverseChiSquareDFunction(p[3], I(p[1]), p[2]);
     },
     Real},
    {L::TFillInverseFSnedecorDF, 4, {R, R, R, R}, Ninguno,
     [](const P& p, double) { return p[1] < 1 || p[2] < 1 || p[3] < 0 || FueraDe01(p[4]); },
     [](TRandGen&, const P& p, double) {
       return InverseFSnedecorDFunction(p[4], I(std::trunc(p[1])), I(std::trunc(p[2])), p[3]);
     },
     Real},
    {L::TFillInverseExponentialDF, 1, {R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseExponentialDFunction(x, p[1]); }, Real},
    {L::TFillInverseGammaDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGammaDFunction(x, p[1], p[2]); }, Real},
    {L::TFillInverseBetaDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseBetaDFunction(x, p[1], p[2]); }, Real},
    {L::TFillInverseWeibullDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[1] <= 0 || p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseWeibullDFunction(x, p[1], p[2]); },
     Real},
    {L::TFillInverseLogisticaDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseLogisticDFunction(x, p[1], p[2]); },
     Real},
    {L::TFillInverseParetoDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseParetoDFunction(x, p[1], p[2]); },
     Real},
    {L::TFillInverseGumbelDF, 2, {R, R}, Celda,
     [](const P& p, double x) { return p[2] <= 0 || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGumbelDFunction(x, p[1], p[2]); },
     Real},
    {L::TFillInversePoissonDF, 1, {R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InversePoissonDFunction(x, p[1]); }, Entero},
    {L::TFillInverseBinomialDF, 2, {E, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return InverseBinomialDFunction(x, I(p[1]), p[2]); },
     Entero},
    {L::TFillInverseGeometricaDF, 1, {R}, Celda,
     [](const P& p, double x) { return FueraDe01(p[1]) || FueraDe01(x); },
     [](TRandGen&, const P& p, double x) { return InverseGeometricDFunction(x, p[1]); }, Entero},
    {L::TFillInverseHipergeometricaDF, 3, {E, E, E}, Celda,
     [](const P&, double x) { return FueraDe01(x); },
     [](TRandGen&, const P& p, double x) {
       return InverseHipergeometricDFunction(x, I(p[1]), I(p[2]), I(p[3]));
     },
     Real},
    {L::TFillInverseNegativeBinomialDF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       return InverseNegativeBinomialDFunction(x, p[1], p[2]);
     },
     Entero},

    // Densities and probabilities at the cell's value.
    {L::TFillUniformDensityF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= p[1]; },
     [](TRandGen&, const P& p, double x) {
       return x >= p[1] && x <= p[2] ? 1 / (p[2] - p[1]) : 0.0;
     },
     Real},
    {L::TFillNormalDensityF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return NormalDensityFunction(x, p[1], p[2]); }, Real},
    {L::TFillTStudentDensityF, 1, {R}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return TStudentDensityFunction(x, p[1]); }, Real},
    // The central law (noncentrality 0) is a valid choice: only a negative one is refused.
    {L::TFillChiSquareDensityF, 2, {D, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] < 0; },
     [](TRandGen&, const P& p, double x) { return ChiSquareDensityFunction(x, I(p[1]), p[2]); },
     Real},
    {L::TFillFSnedecorDensityF, 3, {D, D, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0 || p[3] < 0; },
     [](TRandGen&, const P& p, double x) {
       return FSnedecorDensityFunction(x, p[1], p[2], p[3]);
     },
     Real},
    {L::TFillExponentialDensityF, 1, {R}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return ExponentialDensityFunction(x, p[1]); }, Real},
    {L::TFillGammaDensityF, 2, {R, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GammaDensityFunction(x, p[1], p[2]); }, Real},
    {L::TFillBetaDensityF, 2, {R, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return BetaDensityFunction(x, p[1], p[2]); }, Real},
    {L::TFillWeibullDensityF, 2, {R, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return WeibullDensityFunction(x, p[1], p[2]); },
     Real},
    {L::TFillLogisticaDensityF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return LogisticDensityFunction(x, p[1], p[2]); },
     Real},
    {L::TFillParetoDensityF, 2, {R, R}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) { return ParetoDensityFunction(x, p[1], p[2]); }, Real},
    {L::TFillGumbelDensityF, 2, {R, R}, Celda, [](const P& p, double) { return p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return GumbelDensityFunction(x, p[1], p[2]); }, Real},
    {L::TFillPoissonDensityF, 1, {R}, Celda, [](const P& p, double) { return p[1] <= 0; },
     [](TRandGen&, const P& p, double x) { return PoissonPFunction(x, p[1]); }, Real},
    {L::TFillBinomialDensityF, 2, {D, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || FueraDe01Cerrado(p[2]); },
     [](TRandGen&, const P& p, double x) { return BinomialPFunction(x, I(p[1]), p[2]); }, Real},
    {L::TFillGeometricaDensityF, 1, {R}, Celda,
     [](const P& p, double) { return FueraDe01Cerrado(p[1]); },
     [](TRandGen&, const P& p, double x) { return GeometricPFunction(x, p[1]); }, Real},
    {L::TFillHipergeometricaDensityF, 3, {D, D, D}, Celda, Nunca,
     [](TRandGen&, const P& p, double x) {
       return HiperGeometricPFunction(x, I(p[1]), I(p[2]), I(p[3]));
     },
     Real},
    {L::TFillNegativeBinomialDensityF, 2, {R, R}, Celda,
     [](const P& p, double) { return p[1] <= 0 || p[2] <= 0; },
     [](TRandGen&, const P& p, double x) { return NegativeBinomialPFunction(x, p[1], p[2]); },
     Real},
};
// clang-format on

constexpr bool TablaEnOrden() {
  for (std::size_t i = 0; i < std::size(Tabla); ++i)
    if (static_cast<std::size_t>(Tabla[i].ley) != i) return false;
  return true;
}
static_assert(TablaEnOrden(), "every filler's row sits at the place of its law");
static_assert(std::size(Tabla) == static_cast<std::size_t>(L::TFillNegativeBinomialDensityF) + 1);

double Convertir(Conversion c, const std::string& texto) {
  switch (c) {
    case Conversion::Entero:
      return StrToInt(texto);
    case Conversion::Truncado:
      return std::trunc(StrToFloat(texto));
    case Conversion::Redondeado:
      return std::nearbyint(StrToFloat(texto));
    case Conversion::Real:
      break;
  }
  return StrToFloat(texto);
}

}  // namespace

TFillDeDistribucion::TFillDeDistribucion(LeyDeRelleno ley)
    : definicion_(Tabla[static_cast<std::size_t>(ley)]) {}

void TFillDeDistribucion::FillFunction(const ParametrosDeRelleno& Parameters, std::string& result) {
  const DefinicionDeRelleno& d = definicion_;
  if (FParametrosNuevos) {
    for (int k = 1; k <= d.parametros; ++k)
      p_[static_cast<std::size_t>(k)] =
          Convertir(d.conversiones[static_cast<std::size_t>(k - 1)],
                    ParametroDeRelleno(Parameters, static_cast<std::size_t>(k)));
    FParametrosNuevos = false;
  }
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
    x = va.Ran3();
  }
  if (d.vacia(p_, x)) {
    result.clear();
    return;
  }
  const double v = d.valor(va, p_, x);
  if (!EsValido(v)) {
    result.clear();
    return;
  }
  if (!std::isfinite(v)) throw FloatingPointError("Invalid floating point operation");
  result = d.salida == Salida::Entero ? celda::TextoEntero(v) : TextoDeRelleno(v);
}

}  // namespace corvana
