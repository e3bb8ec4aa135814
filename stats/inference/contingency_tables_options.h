// What the contingency-table dialog collects: the row and column variables (by their
// labels, in the order of their lists), the frequency displays and the statistics.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace corvana {

// The frequency displays, in the order they are written.
enum class TipoDeTabla {
  Absolutas,
  RelativasPorFila,
  RelativasPorColumna,
  RelativasAlTotal,
  Esperadas,
  Desvios,
  DesviosEstandarizados,
  ResiduosAjustados
};
inline constexpr int NumeroDeTiposDeTabla = 8;

struct TOpcionesTablas {
  std::vector<std::string> filas;
  std::vector<std::string> columnas;
  bool todosLosPares = false;
  bool ordenAlfabetico = true;

  // One flag per display, indexed by TipoDeTabla.
  std::array<bool, NumeroDeTiposDeTabla> tablas{true,  false, false, false,
                                                false, false, false, false};
  bool comoPorcentajes = false;

  bool chiCuadrado = true;
  bool oddsRatio = true;
  bool mcNemar = false;
  bool phi = true;
  bool irwinFisher = true;
  bool riesgoRelativo = false;
  bool tablasParciales = false;
  bool pruebasParciales = false;

  bool Tabla(TipoDeTabla t) const { return tablas[static_cast<std::size_t>(t)]; }
};

}  // namespace corvana
