// The measures a distance matrix computes between rows, their display names, the
// similarity-to-distance transformations, and one entry of the measure lists that dialogs
// show (TMiDistancia).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

// The order is fixed: dialogs filter the measure lists by ordinal ranges.
enum class TTipoDistancia : std::uint8_t {
  Leida,
  Euclidean,
  AverageEuclidean,
  SquaredEuclidean,
  Manhattan,
  AverageManhattan,
  Dpearson1,
  Dpearson2,
  Dspearman1,
  Dspearman2,
  DSimpleMatch,
  DPositiveMatch,
  DJaccard,
  DAnderberg,
  DRogersTanimoto,
  DOchiai,
  DDice,
  DKulczynski1,
  DKulczynski2,
  DBraun_Blanquet,
  DHamman,
  DSokalSneath1,
  DSokalSneath2,
  DSokalSneath3,
  DCoeficientePhi,
  DYuleKendall,
  DExcoffier,
  Canberra,
  BrayCurtis,
  ChiCuadrado,
  DDGOWER,
  Mahalanobis,
  Pearson,
  Spearman,
  sumadecuadrados,
  Covarianza,
  taubKendal,
  SimpleMatch,
  PositiveMatch,
  Jaccard,
  Anderberg,
  RogersTanimoto,
  Ochiai,
  Dice,
  Kulczynski1,
  Kulczynski2,
  Braun_Blanquet,
  Hamman,
  SokalSneath1,
  SokalSneath2,
  SokalSneath3,
  CoeficientePhi,
  YuleKendall,
  pChiCuadrado,
  Gower,
  concordancia,
};

inline constexpr int NumeroDeTiposDeDistancia = 56;

constexpr int Ordinal(TTipoDistancia t) { return static_cast<int>(t); }

// The similarity that a distance kind of the binary range (DSimpleMatch..DYuleKendall)
// transforms: both ranges list their coefficients in the same order.
constexpr TTipoDistancia CoeficienteDe(TTipoDistancia distancia) {
  return static_cast<TTipoDistancia>(Ordinal(distancia) - Ordinal(TTipoDistancia::DSimpleMatch) +
                                     Ordinal(TTipoDistancia::SimpleMatch));
}

// The kinds whose p-values and pair counts are stored beside the values.
constexpr bool RequierePvaloryN(TTipoDistancia t) {
  return t == TTipoDistancia::Pearson || t == TTipoDistancia::Spearman ||
         t == TTipoDistancia::Covarianza || t == TTipoDistancia::taubKendal ||
         t == TTipoDistancia::concordancia;
}

// The similarities that a distance kind transforms (Pearson, Spearman, the binary
// coefficients and Gower): the transformation group of a dialog applies to them.
constexpr bool EsSimilitudTransformada(TTipoDistancia t) {
  const int o = Ordinal(t);
  return (o >= Ordinal(TTipoDistancia::Dpearson1) && o <= Ordinal(TTipoDistancia::DYuleKendall)) ||
         t == TTipoDistancia::DDGOWER;
}

// The record every measure routine fills.
struct Tdist {
  double value = MissingValue;
  double p = MissingValue;
  int n = 0;
};

// Match counts of two rows over binary attributes.
struct TCoefSimilitud {
  std::int64_t a = 0;  // present in both
  std::int64_t b = 0;  // present in row i only
  std::int64_t c = 0;  // present in row j only
  std::int64_t d = 0;  // absent in both
  std::int64_t Atributos = 0;
};

// The name of a kind without its transformation; empty for the kinds without a name.
std::string NombreDelTipo(TTipoDistancia t);

// The nine transformations, index 0 to 8.
const std::vector<std::string>& TextosDeTransformaciones();

// Transformation number indice of a similarity S; missing for a missing S and wherever the
// transformation is undefined (a root of a negative number, the log or the inverse of an S
// that is not positive, 1/(S+1) at S = -1).
double transformacion(int indice, double S);

// One entry of a measure list: its text, its kind and the transformation it applies.
class TMiDistancia {
 public:
  TMiDistancia() = default;
  TMiDistancia(std::string texto, TTipoDistancia tipo);

  // Sets the kind and, for the transformed similarities, their default transformation.
  void SetTipo(TTipoDistancia tipo);
  void SetTranformacion(int t) { Ftransformacion = t; }

  std::string nombre;
  TTipoDistancia Ftipo = TTipoDistancia::Leida;
  int Ftransformacion = 0;
};

// The measures offered as distances and as similarities, in their list order.
std::vector<TMiDistancia> CrearListaDistancias();
std::vector<TMiDistancia> CrearListaSimilitudes();

}  // namespace corvana
