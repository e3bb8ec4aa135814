// Printing a table (TGrilla::Print): the print dialog, then the page plan drawn on the chosen
// printer. Both need the printing system, so the data layer's Qt side installs them.
#pragma once

#include <functional>

namespace corvana {

class TGrilla;

// Shows the print dialog for the table and prints it.
using ImpresionDeTabla = std::function<void(const TGrilla& tabla)>;
// Installs the printing; an empty one goes back to none (Print then does nothing).
void InstalarImpresionDeTabla(ImpresionDeTabla impresion);

}  // namespace corvana
