// The program's R workspace: starting the connector road and preparing R's workspace,
// telling whether R is installed, and running the installed R in batch mode.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvana {

// The results file into which R code of the callers writes its printed output:
// RUTATEMPORAL in R form + "misRResultados<0..999>.txt"; formed by InicializarUnidadR.
inline std::string misRresultados;
// The R data frame into which some genomics dialogs pass their data; they set it.
inline std::string misdatosenR;

// Forms misRresultados with a draw of the program's generator (seeded at start-up); called
// once RUTATEMPORAL is final.
void InicializarUnidadR();

// Where the installed R is found: by default the platform's lookup (EjecutableDeR). Tests
// install their own; an empty function restores the default.
void InstalarBusquedaDeR(std::function<std::optional<std::string>()> busqueda);

// True when the installed R is found.
bool estaRinstalado();

// Starts (or restarts) the connector road and prepares the workspace: working folder, the
// folder variables .myApplicationRSourcesDirectory, .myApplicationTemporaryDirectory and
// .myApplicationResourcesDirectory, R's print options, and the stand-ins for R's Windows
// graphics calls (RSources/graphics_window.r, when the program folder holds it). True when
// the connector answers; stored in R_present unless noconectarconR forbids the start. Never
// raises: any failure releases the client (RCon none) and gives false.
bool ActivarR();

// Runs the installed R with the arguments (for a batch run "CMD", "BATCH", the script and
// the output file, in R form), under the busy cursor, and waits without limit for its end;
// the exit code is not looked at. R's temporary folder is "Rbatch/" in the working folder,
// removed after the run; the run dies with this program (EjecutarYEsperar). False when R is
// not installed or could not be started, or when a request to end this program stopped it.
bool StartRAndWait(const std::vector<std::string>& argumentos);

}  // namespace corvana
