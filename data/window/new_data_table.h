// The new data table that a teaching or data tool writes its results into: opened empty
// through the main window, left with its first column only and named.
#pragma once

#include <string>

namespace corvana {

class TGrilla;

// The new table, which is the active one; none when there is no main window or it opened
// no table. The grid is hidden while the caller fills it.
TGrilla* AbrirTablaNueva(const std::string& nombre);

}  // namespace corvana
