/*
 * Reads the connection and R state into a plain struct and, in a separate step, enables menu items
 * from it, so the rules can be applied to any given state.
 */
#include "shell/ui/help_menu_state.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "core/platform/internet.h"
#include "core/services/globals.h"
#include "r/r_session.h"
#include "shell/r_setup_commands.h"

namespace corvana {

EstadoDeAyuda EstadoDeAyudaActual() {
  EstadoDeAyuda e;
  e.enLinea = isInternetConnected();
  e.hayCaminoR = R_present || R_direct;
  e.rInstalado = estaRinstalado();
  // The process list is read only when it can matter.
  e.conectorEnMarcha = e.rInstalado && ConectorREnMarcha();
  return e;
}

void AplicarEstadoDeAyuda(QMenu& menu, const EstadoDeAyuda& e) {
  const auto habilitar = [&menu](const char* nombre, bool habilitado) {
    // An item that the menu does not hold is skipped.
    if (auto* a = menu.findChild<QAction*>(QLatin1String(nombre))) a->setEnabled(habilitado);
  };
  habilitar("ItemNovedades", e.enLinea);
  habilitar("ItemComoInstalarR", e.enLinea);
  habilitar("ItemInstalarLibreriasREspecializadas", e.hayCaminoR);
  // An installed R with a running connector gives true && !true, so the item is off.
  habilitar("ItemHabilitarPuertoR", e.rInstalado && !e.conectorEnMarcha);
}

}  // namespace corvana
