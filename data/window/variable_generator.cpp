/*
 * Creates the column filler for a distribution item and a kind of value by looking up a table of
 * factory functions. Each factory sets the filler's tipodato, and RellenoDelGenerador checks both
 * indexes, calls the factory and, for the sequence, hands over the parameters. An empty table
 * entry and a failed sequence both come back as a null pointer, so a caller must test the result.
 */
#include "data/window/variable_generator.h"

#include <array>
#include <exception>

#include "data/window/distribution_fillers.h"

namespace corvana {

namespace {

using FabricaDelGenerador = std::unique_ptr<TFiller> (*)();

// Each pair of class and column type yields a function of its own, whose plain address fits in the
// table; no filler exists until that function is called. The type defaults to tdReal, so an entry
// for an integer column has to name tdEntero.
template <class Clase, TTipoDato tipo = tdReal>
std::unique_ptr<TFiller> Nuevo() {
  auto f = std::make_unique<Clase>();
  f->tipodato = tipo;
  return f;
}

// One row per item; the columns are the kinds of value.
const std::array<std::array<FabricaDelGenerador, 4>, ItemsDelGenerador> Eleccion{{
    {Nuevo<TFillUniform>, Nuevo<TFillUniformDF>, Nuevo<TFillInverseUniformDF>,
     Nuevo<TFillUniformDensityF>},
    {Nuevo<TFillNormal>, Nuevo<TFillNormalDF>, Nuevo<TFillInverseNormalDF>,
     Nuevo<TFillNormalDensityF>},
    {Nuevo<TFillTStudent>, Nuevo<TFillTStudentDF>, Nuevo<TFillInverseTStudentDF>,
     Nuevo<TFillTStudentDensityF>},
    {Nuevo<TFillChiSquare>, Nuevo<TFillChiSquareDF>, Nuevo<TFillInverseChiSquareDF>,
     Nuevo<TFillChiSquareDensityF>},
    {Nuevo<TFillFSnedecor>, Nuevo<TFillFSnedecorDF>, Nuevo<TFillInverseFSnedecorDF>,
     Nuevo<TFillFSnedecorDensityF>},
    {Nuevo<TFillExponential>, Nuevo<TFillExponentialDF>, Nuevo<TFillInverseExponentialDF>,
     Nuevo<TFillExponentialDensityF>},
    {Nuevo<TFillGamma>, Nuevo<TFillGammaDF>, Nuevo<TFillInverseGammaDF>, Nuevo<TFillGammaDensityF>},
    {Nuevo<TFillBeta>, Nuevo<TFillBetaDF>, Nuevo<TFillInverseBetaDF>, Nuevo<TFillBetaDensityF>},
    {Nuevo<TFillWeibull>, Nuevo<TFillWeibullDF>, Nuevo<TFillInverseWeibullDF>,
     Nuevo<TFillWeibullDensityF>},
    {nullptr, nullptr, nullptr, nullptr},  // the double exponential has no fillers
    {Nuevo<TFillLogistica>, Nuevo<TFillLogisticaDF>, Nuevo<TFillInverseLogisticaDF>,
     Nuevo<TFillLogisticaDensityF>},
    {Nuevo<TFillPareto>, Nuevo<TFillParetoDF>, Nuevo<TFillInverseParetoDF>,
     Nuevo<TFillParetoDensityF>},
    {Nuevo<TFillGumbel>, Nuevo<TFillGumbelDF>, Nuevo<TFillInverseGumbelDF>,
     Nuevo<TFillGumbelDensityF>},
    {Nuevo<TFillPoisson, tdEntero>, Nuevo<TFillPoissonDF>, Nuevo<TFillInversePoissonDF>,
     Nuevo<TFillPoissonDensityF>},
    {Nuevo<TFillBinomial, tdEntero>, Nuevo<TFillBinomialDF>, Nuevo<TFillInverseBinomialDF>,
     Nuevo<TFillBinomialDensityF>},
    {Nuevo<TFillGeometrica>, Nuevo<TFillGeometricaDF>, Nuevo<TFillInverseGeometricaDF>,
     Nuevo<TFillGeometricaDensityF>},
    {Nuevo<TFillHipergeometrica>, Nuevo<TFillHipergeometricaDF>,
     Nuevo<TFillInverseHipergeometricaDF>, Nuevo<TFillHipergeometricaDensityF>},
    {Nuevo<TFillNegativeBinomial, tdEntero>, Nuevo<TFillNegativeBinomialDF>,
     Nuevo<TFillInverseNegativeBinomialDF, tdEntero>, Nuevo<TFillNegativeBinomialDensityF>},
    {Nuevo<TFillSequence>, nullptr, nullptr, nullptr},
}};

}  // namespace

// distribucion picks the row and llenado the column: 13 and 0 give TFillPoisson with an integer
// column, 13 and 1 give TFillPoissonDF with a real one.
std::unique_ptr<TFiller> RellenoDelGenerador(int distribucion, int llenado,
                                             const ParametrosDeRelleno& parametros) {
  // The array's operator[] checks no range, so bad indexes must be stopped here. The 3 is the last
  // column of Eleccion and has to follow any change in its width.
  if (distribucion < 0 || distribucion >= ItemsDelGenerador || llenado < 0 || llenado > 3)
    return nullptr;
  const FabricaDelGenerador crear =
      Eleccion[static_cast<std::size_t>(distribucion)][static_cast<std::size_t>(llenado)];
  // Row 9 is null for all four kinds, and the sequence has a filler for kind 0 alone.
  if (!crear) return nullptr;
  std::unique_ptr<TFiller> f = crear();
  if (distribucion == ItemSecuencia) {
    try {
      // Parameters are read here for the sequence alone; the other fillers are returned without
      // them.
      f->InitSequence(parametros);
    } catch (const std::exception&) {
      return nullptr;  // a start or step that is no number fills nothing, like a bad parameter
    }
  }
  return f;
}

}  // namespace corvana
