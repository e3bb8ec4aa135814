// One line per analysis command: the item's name, the dialog class and how it runs. A
// subsystem that adds its lines here removes the same items from the list of pending
// commands (shell/command_table.cpp).
#include "shell/analysis_commands.h"

#include "shell/ui/analysis_launch.h"

namespace corvana {

void RegistrarComandosDeAnalisis() {}

}  // namespace corvana
