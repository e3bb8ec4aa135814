// Compound category values cut into their components ("A_1" into "A" and "1"), written into
// new categorical columns of the operator's table: one column per position of a component
// (positional mode) or one per distinct component (component mode).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvana {

class TOperGen;

// The items of "Partir modalidad...", in order.
enum class CriterioDeSeparacion {
  PorSeparador,
  CaracterACaracter,
  Izquierda,
  Derecha,
  Corridas,
};

// The characters of the separator items, in the order of their list.
inline constexpr char32_t CaracteresSeparadores[] = {U'_', U':', U',', U';', U' ',
                                                     U'*', U'+', U'-', U'/', U'.'};
inline constexpr int NumeroDeSeparadores = 10;

// The choices of the split dialog.
struct OpcionesDeSeparacion {
  bool separadores[NumeroDeSeparadores] = {true};  // only "_" at first
  bool CBOtro = false;
  std::string EOtro = ".";
  CriterioDeSeparacion criterio = CriterioDeSeparacion::PorSeparador;
  int seCaracteres = 1;
  bool cbColumnasDiferentes = false;     // component mode
  bool cbOrdenar = false;                // sort the new columns by label
  bool cbUbicarColumnasAlfinal = false;  // the new columns go to the end of the table
};

// The characters that cut a value: those of the checked items, and the first character of
// "Otro" when it is checked; only characters of codes up to 255.
std::u32string SeparadoresDeModalidad(const OpcionesDeSeparacion& opciones);

// The components of a text (characters, not bytes, are counted). `separadores` serves the
// cut by separator, `n` the cuts of n characters, `numericos` the runs. Empty components
// stay empty here.
std::vector<std::string> PartirModalidad(std::string_view texto, CriterioDeSeparacion criterio,
                                         std::u32string_view separadores, int n,
                                         std::u32string_view numericos);

// The split of every selected (Y) variable over the rows of the active partition.
void SepararCategorias(TOperGen& operador, const OpcionesDeSeparacion& opciones);

}  // namespace corvana
