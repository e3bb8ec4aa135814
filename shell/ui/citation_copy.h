// The copy of a citation to the clipboard, through the main window's one-line field as the
// program always did it: the field shows the citation, it is copied from there and the field
// is cleared; then the citation is shown with how to paste it.
#pragma once

#include <string>

namespace corvana {

void CopiarCita(const std::string& cita);

}  // namespace corvana
