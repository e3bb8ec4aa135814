// The dark and the light colour styles of the R script editor and its output panes.
#pragma once

#include <optional>

#include "core/color.h"

namespace corvana {

struct EstiloDelEditorR {
  TColor fondo;
  TColor comentarios;  // drawn bold italic
  TColor identificadores;
  TColor palabrasClave;
  TColor otrasReservadas;
  TColor numeros;  // decimal, hexadecimal, octal and real
  TColor cadenas;
  TColor simbolos;
  // The highlighted brackets' background; none: the system's 3-D light colour.
  std::optional<TColor> fondoDeCorchetes;
  TColor fondoDeSalida;
  TColor textoDeSalida;
  TColor textoDeErrores;  // on the editor's background
};

const EstiloDelEditorR& EstiloOscuro();
const EstiloDelEditorR& EstiloClaro();

}  // namespace corvana
