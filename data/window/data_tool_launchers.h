// The data window's commands whose whole work is to run one dialog of the data-management
// tools: most hand the dialog's analysis operator the active table as a data tool (selector
// 3) and run it, the month converter on the analyses selector (1); the variable administrator
// and the vertical join are shown modally; the formula calculator is shown modeless; the
// codes-to-categories dialog runs once per column.
// A dialog without a registered factory leaves its command disabled.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/resource_strings.h"
#include "data/data_management_services.h"

namespace corvana {

class TGrilla;

// Hands the table to the tool's operator as a data tool (selector 3), captioned when a title
// is given, and runs it; false when the tool is not there, there is no table, or the run was
// cancelled or failed.
bool EjecutarConOperador(HerramientaDeDatos herramienta, TGrilla* tabla,
                         const std::optional<IdTexto>& titulo = std::nullopt);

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
