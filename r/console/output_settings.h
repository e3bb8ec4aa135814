// The settings of the R output panes: R's output width asked of the user, and the pane's font
// size stepped by the larger and smaller commands.
#pragma once

#include <optional>
#include <string>

namespace corvana {

// The width an answer asks for: the trimmed text read as a number (the program's decimal
// separator), truncated to a whole number and raised to at least 80. Nothing when the text is
// no number or beyond a whole number.
std::optional<int> AnchoDeSalidaPedido(const std::string& texto);

// options(width=<w>).
std::string ComandoAnchoDeSalida(int ancho);

// The output font size one step up (paso 1) or down (paso -1), kept within 4 to 96.
int TamanioDeLetraDeSalida(int tamanio, int paso);

}  // namespace corvana
