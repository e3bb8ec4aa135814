#include "shell/ui/version_commands.h"

#include "shell/ui/analysis_launch.h"
#include "shell/ui/credits_dialog.h"
#include "shell/ui/update_notice.h"
#include "shell/version_check.h"

namespace corvana {

void RegistrarComandosDeVersion() {
  RegistrarComando("ItemAcercaDeCorvana", [](QAction*) { MostrarCreditos(); });
  RegistrarComando("ItemVerificarSiHayUnaNuevaVersionDisponible",
                   [](QAction*) { VerificarSiHayUnaNuevaVersion(); });
  RegistrarComando("ItemComoActualizar", [](QAction*) { MostrarComoActualizar(); });
}

}  // namespace corvana
