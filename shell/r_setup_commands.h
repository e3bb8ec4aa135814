// The Help menu's commands that help the user get R working with the program: how to
// install R, the installation of the specialised R packages, and a second attempt to bring
// up the connector road ("Habilitar puerto de comunicación con R ...").
#pragma once

#include <functional>

namespace corvana {

// Whether a connector process ("RCorvana.exe", as the process list matches names) runs.
bool ConectorREnMarcha();

// "¿Cómo instalar R?": the instructions document, named from the program folder.
void AbrirComoInstalarR();

// "Instalar librerías R especializadas".
void InstalarLibreriasREspecializadas();

// The steps of the port command that reach outside it; tests replace them.
struct PasosDelPuertoR {
  std::function<bool()> conectorEnMarcha;  // ConectorREnMarcha
  std::function<bool()> activarR;          // starts and configures the connector
  std::function<void()> agregarMenuR;      // adds the R menu with the R window action
  std::function<void()> instalarPaquetes;  // InstalarLibreriasREspecializadas
};

// The program's own steps: the main window's registry and the process list.
PasosDelPuertoR PasosDelPuertoDelPrograma();

// The port command. Nothing while a connector process runs. A "config.html" in the
// connector's folder marks a connector that could not serve: it is deleted and the connector
// started again (R_present := its answer). With R_present the R menu is added and the user is
// asked whether to install the specialised packages now; otherwise "La conexión con R no
// pudo establecerse". The busy cursor of the start ends on every path, also when a step
// raises (the error then passes on).
void HabilitarPuertoR(const PasosDelPuertoR& pasos);

}  // namespace corvana
