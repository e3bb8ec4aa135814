// Normalisation of the array columns of an expression table (one column per array, one row
// per spot): z-scores, scaling by a quantile, equalisation of every quantile, normal scores or
// ranks, optionally log-transformed, written back into the table as new or overwritten
// columns. No result document.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class TOperGen;

// The items of "Metodo de normalización", in order.
enum class TMetodoNormalizacion {
  Estandarizar,
  IgualarQ75,
  IgualarQ50,
  IgualarCuantiles,
  EscoresNormales,
  TransformacionRank
};
// The items of "Transformación", in order.
enum class TTransformacionNormalizacion { Identidad, Log2, Log10, Ln };

// The column-name prefix of each method, by its position.
inline constexpr std::array<std::string_view, 6> NormOptions = {"Est", "Q75", "Q50",
                                                                "NQ",  "EN",  "RG"};

// What the normalisation dialog collects for a run.
struct TOpcionesNormalizacion {
  std::optional<TMetodoNormalizacion> metodo;  // none chosen: nothing is done
  TTransformacionNormalizacion transformacion = TTransformacionNormalizacion::Identidad;
  bool sobrescribir = false;  // "Sobreescribir"
};

// Whether the method takes a logarithmic transformation: the three quantile methods.
bool AdmiteTransformacion(TMetodoNormalizacion m);

// The label of an array's result column: prefix + "_" + the array's label cut to 35
// characters, then wrapped as "Log2(...)", "Log10(...)" or "Ln(...)".
std::string NombreDeColumnaNormalizada(TMetodoNormalizacion m, TTransformacionNormalizacion t,
                                       const std::string& etiquetaDelArreglo);

// One array by a method other than "Igualar todos los cuantiles": the result per element,
// missing where the input is missing. An array whose scaling quantile is 0 or missing gives
// missing everywhere.
std::vector<double> NormalizarArreglo(TMetodoNormalizacion m, std::span<const double> x);

// The arrays of "Igualar todos los cuantiles" once sorted: for each array its element
// positions (0-based) in ascending order of value, missing ones first and ties in their
// order; and whether the array took part in the reference (a valid, non-zero Q3).
struct TArreglosOrdenados {
  std::vector<std::vector<int>> orden;
  std::vector<bool> escalado;
};

// The reference vector of "Igualar todos los cuantiles": each array sorted and divided by its
// Q3, the median of each sorted position over the arrays that hold a valid value there,
// brought back by the mean Q3. An array without a valid, non-zero Q3 takes no part; a
// position where no array has a value stays missing.
void calcularMedianasQN(const std::vector<std::vector<double>>& arreglos, TvectorReal& referencia,
                        TArreglosOrdenados& A);

// Array p of a quantile equalisation: the reference value of each valid element's sorted
// position; missing elements, and every element of an array that took no part, stay missing.
std::vector<double> IgualarCuantilesDelArreglo(const std::vector<double>& x,
                                               const TvectorReal& referencia,
                                               const TArreglosOrdenados& A, std::size_t p);

// The columns a run writes into, one per array: found or appended on its first partition and
// written again by every later one, so that each partition fills its own records of the same
// columns.
struct TCorridaNormalizacion {
  std::vector<int> columnas;
};

// One call on the operator's active partition; a run starts with an empty TCorridaNormalizacion.
void NormalizarArreglos(TOperGen& op, const TOpcionesNormalizacion& o,
                        TCorridaNormalizacion& corrida);

}  // namespace corvana
