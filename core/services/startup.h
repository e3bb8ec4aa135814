// Program start-up: the defaults of the global state, their completion once the program
// knows its title, the private working folder of this instance, and the start-up order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvana {

// Sets the global defaults (folders, flags, separators). Creates the R connector's per-user
// folder when missing and seeds it from the program's connector folder; raises ErrorCorvana
// ("No se puede crear el directorio %s") when that folder cannot be created.
void InicializarModulo();

// Completes the globals for the program named `titulo`: folders, random seed, help file,
// R message file, preferences. Raises ErrorCorvana when the preferences folder cannot be
// created. A working folder that cannot be created is ignored here.
void InicializarAplicacion(const std::string& titulo);

// Points the help file (ArchivoDeAyuda) at the program folder's help.
void ApuntarArchivoDeAyuda();

// Empties the working folders of instances that no longer run, then empties and re-creates
// this instance's own folder (RUTATEMPORAL) and marks it as in use. Never touches the folder
// of an instance that still runs.
void PrepararCarpetaTemporal();

// Lets go this instance's marker and removes its working folder (RUTATEMPORAL) with what
// it holds, as a run that the system ended leaves nothing behind.
void EliminarCarpetaTemporal();

// The name of this instance's working folder inside the user's temporary base folder.
std::string NombreDeCarpetaDeInstancia();

// The steps of the main block that belong to other subsystems, so that the order is one
// function and a test can watch it.
struct PasosDeArranque {
  // The message naming what is missing from the program's data folder; nothing when the
  // folder holds what the program needs.
  std::function<std::optional<std::string>()> datosIncompletos;
  // Applies a visual style by name.
  std::function<void(const std::string& estilo)> aplicarEstilo;
  // Offers the file to a running instance; true when that instance took it.
  std::function<bool(const std::string& archivo)> entregarAOtraInstancia;
  // Creates the main window, opens the file (may be empty) and runs the event loop.
  std::function<int(const std::string& archivo)> ejecutarVentanaPrincipal;
  // Shows a start-up failure.
  std::function<void(const std::string& mensaje)> mostrarError;
};

// The main block: first checks the program's data folder (a folder that is incomplete shows
// its message and ends the start with 1, before anything is created), keeps the first argument, initialises the application "Corvana", applies
// the style of "prf_AppearanceName" unless empty or "Windows", hands the file to a running
// instance (ending there when taken), prepares the working folder and runs the main window.
int ArrancarPrograma(const std::vector<std::string>& argumentos, const PasosDeArranque& pasos);

}  // namespace corvana
