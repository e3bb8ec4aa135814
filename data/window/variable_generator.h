// The choice table of the variable generator: which column filler a distribution item and a
// kind of value create, and whether its columns are integer columns.
#pragma once

#include <memory>

#include "data/window/column_filler.h"

namespace corvana {

// The kinds of value, in the order of the generator's "Llenar con .." items.
enum TipoDeLlenado : int {
  LlenarConVariableAleatoria = 0,
  LlenarConFuncionDeDistribucion = 1,
  LlenarConFDInversa = 2,
  LlenarConFuncionDeProbabilidad = 3,
};

// The generator's distribution items 0 to 18 ("Uniforme (a,b)" ... "Secuencia (inicio,
// salto)").
inline constexpr int ItemsDelGenerador = 19;
inline constexpr int ItemDobleExponencial = 9;
inline constexpr int ItemPareto = 11;
inline constexpr int ItemSecuencia = 18;

// The filler of the item and kind, with tdEntero for the integer columns; the sequence is
// initialised from the parameters. Nothing where the table has no filler, or when the
// sequence's start or step is no number.
std::unique_ptr<TFiller> RellenoDelGenerador(int distribucion, int llenado,
                                             const ParametrosDeRelleno& parametros);

}  // namespace corvana
