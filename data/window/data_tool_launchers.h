// The data window's commands whose whole work is to run one dialog of the data-management
// tools: most hand the dialog's analysis operator the active table as a data tool (selector
// 3) and run it; the variable administrator and the vertical join are shown modally; the
// formula calculator is shown modeless; the codes-to-categories dialog runs once per column.
// A dialog without a registered factory leaves its command disabled.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace corvana {

class TGrilla;

// What a launcher needs of its window.
struct VentanaDelLanzador {
  TGrilla* propia = nullptr;  // the window's own table
  std::function<void()> actualizarBarraEstado;
  // Widens the window of the table to fit its columns.
  std::function<void(TGrilla&)> ajustarAnchoVentana;
};

struct LanzadorDeHerramienta {
  std::string_view comando;
  void (*ejecutar)(const VentanaDelLanzador&);
  // The dialog's factory is registered.
  bool (*disponible)();
};

std::span<const LanzadorDeHerramienta> LanzadoresDeHerramientas();
const LanzadorDeHerramienta* LanzadorDe(std::string_view comando);

}  // namespace corvana
