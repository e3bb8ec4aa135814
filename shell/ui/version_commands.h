// The Help menu's commands about the program's version: the about box, the check for a newer
// version and the notice on how to update.
#pragma once

namespace corvana {

void RegistrarComandosDeVersion();

}  // namespace corvana
