// The column fillers of the probability laws: for each law a random draw, its distribution
// function, its inverse and its probability or density at the cell's value. Every class is a
// row of one table (distribution_fillers.cpp) that says how its parameters are read, when
// the cell is left empty, what is computed and whether it is written as an integer.
#pragma once

#include <array>
#include <string>

#include "data/window/column_filler.h"

namespace corvana {

// Every distribution filler, in the order of their table: draws, distribution functions,
// inverse distribution functions, probabilities and densities.
// clang-format off
#define CORVANA_RELLENOS_DE_DISTRIBUCION(X)                                                   \
  X(TFillUniform) X(TFillNormal) X(TFillTStudent) X(TFillChiSquare) X(TFillFSnedecor)         \
  X(TFillExponential) X(TFillGamma) X(TFillBeta) X(TFillWeibull) X(TFillLogistica)            \
  X(TFillPareto) X(TFillGumbel) X(TFillPoisson) X(TFillBinomial) X(TFillGeometrica)           \
  X(TFillHipergeometrica) X(TFillNegativeBinomial)                                            \
  X(TFillUniformDF) X(TFillNormalDF) X(TFillTStudentDF) X(TFillChiSquareDF)                   \
  X(TFillFSnedecorDF) X(TFillExponentialDF) X(TFillGammaDF) X(TFillBetaDF)                    \
  X(TFillWeibullDF) X(TFillLogisticaDF) X(TFillParetoDF) X(TFillGumbelDF) X(TFillPoissonDF)   \
  X(TFillBinomialDF) X(TFillGeometricaDF) X(TFillHipergeometricaDF)                           \
  X(TFillNegativeBinomialDF)                                                                  \
  X(TFillInverseUniformDF) X(TFillInverseNormalDF) X(TFillInverseTStudentDF)                  \
  X(TFillInverseChiSquareDF) X(TFillInverseFSnedecorDF) X(TFillInverseExponentialDF)          \
  X(TFillInverseGammaDF) X(TFillInverseBetaDF) X(TFillInverseWeibullDF)                       \
  X(TFillInverseLogisticaDF) X(TFillInverseParetoDF) X(TFillInverseGumbelDF)                  \
  X(TFillInversePoissonDF) X(TFillInverseBinomialDF) X(TFillInverseGeometricaDF)              \
  X(TFillInverseHipergeometricaDF) X(TFillInverseNegativeBinomialDF)                          \
  X(TFillUniformDensityF) X(TFillNormalDensityF) X(TFillTStudentDensityF)                     \
  X(TFillChiSquareDensityF) X(TFillFSnedecorDensityF) X(TFillExponentialDensityF)             \
  X(TFillGammaDensityF) X(TFillBetaDensityF) X(TFillWeibullDensityF)                          \
  X(TFillLogisticaDensityF) X(TFillParetoDensityF) X(TFillGumbelDensityF)                     \
  X(TFillPoissonDensityF) X(TFillBinomialDensityF) X(TFillGeometricaDensityF)                 \
  X(TFillHipergeometricaDensityF) X(TFillNegativeBinomialDensityF)
// clang-format on

enum class LeyDeRelleno : int {
#define CORVANA_LEY(Clase) Clase,
  CORVANA_RELLENOS_DE_DISTRIBUCION(CORVANA_LEY)
#undef CORVANA_LEY
};

struct DefinicionDeRelleno;

// A filler driven by its row of the table. The parameter texts are converted when they
// change (once per fill unless one of them names a column).
class TFillDeDistribucion : public TFiller {
 public:
  explicit TFillDeDistribucion(LeyDeRelleno ley);
  void FillFunction(const ParametrosDeRelleno& Parameters, std::string& result) override;

 private:
  const DefinicionDeRelleno& definicion_;
  std::array<double, 5> p_{};  // P1 to P4 as converted, from index 1
};

#define CORVANA_CLASE_DE_RELLENO(Clase)                   \
  class Clase final : public TFillDeDistribucion {        \
   public:                                                \
    Clase() : TFillDeDistribucion(LeyDeRelleno::Clase) {} \
  };
CORVANA_RELLENOS_DE_DISTRIBUCION(CORVANA_CLASE_DE_RELLENO)
#undef CORVANA_CLASE_DE_RELLENO

}  // namespace corvana
