// The enabling of the Help menu's items that depend on the computer and on R, set each time
// the menu opens: the news page and the R instructions need an internet connection, the
// R packages an R road, and the port command an installed R without a running connector.
#pragma once

class QMenu;

namespace corvana {

struct EstadoDeAyuda {
  bool enLinea = false;           // isInternetConnected
  bool hayCaminoR = false;        // R_present or R_direct
  bool rInstalado = false;        // estaRinstalado
  bool conectorEnMarcha = false;  // a connector process runs
};

// The state of the moment.
EstadoDeAyuda EstadoDeAyudaActual();

void AplicarEstadoDeAyuda(QMenu& menu, const EstadoDeAyuda& e);

}  // namespace corvana
