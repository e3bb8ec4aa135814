// The choices of the transformations dialog ("Transformaciones") that its algorithm reads:
// one of 28 transformations of one column at a time or one of 8 row-wise combinations of
// the selected columns, and how the new columns are placed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/resource_strings.h"

namespace corvana {

// The items of RadioGroup1, in their order.
enum class TTransformacion : int {
  Estandarizar,
  EstandarizarPorFila,
  Centrar,
  CentrarPorFila,
  EliminarEfectos,
  ResiduosExtEstud,
  Rangos,
  EscoresNormales,
  Log10,
  Log2,
  Ln,
  RaizCuadrada,
  Reciproco,
  Potencia,
  ArcoSeno,
  Probit,
  Logit,
  ComplementoLogLog,
  Intervalo01,
  DicotomizarMedia,
  DicotomizarMediana,
  Acumular,
  MultiplicarPor,
  EscalarPorMaximo,
  DividirPorSuma,
  Secuenciar,
  RangoPercentil,
  FoldChange,
};
inline constexpr int NumeroDeTransformaciones = 28;

// The items of RadioGroup2, in their order.
enum class TCombinacion : int {
  Suma,
  Media,
  Mediana,
  Varianza,
  Desvio,
  Minimo,
  Maximo,
  CombinacionLineal,
};
inline constexpr int NumeroDeCombinaciones = 8;

struct TOpcionesTransformacion {
  std::optional<TTransformacion> transformacion;
  std::optional<TCombinacion> combinacion;
  bool cbSobreEscribir = false;
  bool cbRangoAscendente = false;  // "Descendente": ranks from the largest value
  bool cbCopiarAtributos = false;
  bool cbIntercalar = false;
  std::string edPotencia = "1";
  std::string edMultiplicarPor = "1";
  // The coefficients of "Combinación lineal", one per selected column, as LeerCoeficientes
  // read them from Memo1.
  std::vector<double> coeficientes;
};

// The item texts of the two groups and the codes that begin the new columns' labels
// (ResultsHeading), in item order.
const std::array<IdTexto, NumeroDeTransformaciones>& ItemsDeTransformacion();
const std::array<IdTexto, NumeroDeTransformaciones>& ResultsHeading();
const std::array<IdTexto, NumeroDeCombinaciones>& ItemsDeCombinacion();

// The coefficient lines of Memo1 for `variables` selected columns: empty lines dropped, each
// other line a number in the locale's format or with the other decimal separator repaired.
// On a count that differs from the variables, or a line that is no number, the message to
// show, and nothing in `coeficientes`.
std::optional<IdTexto> LeerCoeficientes(const std::vector<std::string>& lineas, int variables,
                                        std::vector<double>& coeficientes);

}  // namespace corvana
