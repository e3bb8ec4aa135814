// The life of the main window, from its showing to the end of the program: by "Salir", or
// when the system asks the program to end.
#pragma once

#include <string>

namespace corvana {

// Shows the main window for `archivo` (may be empty) and runs the event loop until the
// window closes. SIGTERM, SIGINT or SIGHUP ends every event loop at once, open dialogs
// included, so that the run ends as after "Salir" but without a question: no table, graph
// or script is saved, the connector stops as the window goes, and this instance's working
// folder is removed. Returns the loop's code, or 128 + the signal's number after a signal.
int EjecutarVentanaPrincipal(const std::string& archivo);

}  // namespace corvana
