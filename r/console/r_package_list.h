// The R code behind the package list dialog: the repositories R knows and those chosen, the
// packages the chosen repositories offer (R's matrix milistadepaquetes, kept while the dialog
// is open), the search by prefix and the installation of one package into the user's library.
#pragma once

#include <string>
#include <vector>

#include "r/text_lines.h"

namespace corvana {

class TRConnector;

// The names of the repositories chosen before (misrepositoriosseleccionados, which the
// caller set), through the command wrappers with the messages pane.
std::vector<std::string> RepositoriosSeleccionadosAntes(TRConnector& r, LineasDeTexto* mensajes);
// Every repository of R's table, in order (misrepositorios).
std::vector<std::string> RepositoriosDisponibles(TRConnector& r, LineasDeTexto* mensajes);
// Makes the repositories at the 1-based positions of R's table R's repositories
// (misrepositoriosseleccionados); nothing for none.
void ElegirRepositoriosDelDialogo(const std::vector<int>& posiciones, LineasDeTexto* mensajes);

struct PaqueteDisponible {
  std::string nombre;
  int fila = 0;  // 1-based row of milistadepaquetes
};
// available.packages() into milistadepaquetes and its packages sorted by name; none when R
// lists none or fails (its error in the messages pane).
std::vector<PaqueteDisponible> LeerPaquetesDisponibles(TRConnector& r, LineasDeTexto* mensajes);

// The first name from the one equal to the text (letter case ignored; else from the top)
// that begins with the text (letter case kept); -1 for none, an empty text or an empty list.
int BuscarPaquetePorPrefijo(const std::vector<std::string>& nombres, const std::string& texto);

// Installs the package of the row into the user's library; true when its folder with a
// DESCRIPTION is there afterwards. R's warnings and errors go to the messages pane.
bool InstalarPaqueteDisponible(const PaqueteDisponible& paquete, LineasDeTexto* mensajes);

// Removes the dialog's R objects (misrepositorios, misrepositoriosseleccionados and
// milistadepaquetes).
void LimpiarObjetosDelDialogoDePaquetes(TRConnector& r);

}  // namespace corvana
