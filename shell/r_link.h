// The R road as the main window sees it: starting and stopping the connector and the R
// menu entry, registered with the main window's registry; once R answers, the analysis
// frame can ask for R's version and the series drawn by R reach it.
#pragma once

namespace corvana {

// Forms the unit's results file name (RUTATEMPORAL must be final) and fills the registry's
// ActivarR, cerrarConectorR and AgregarMenuR; the series that R draws use the connector.
void RegistrarR();

}  // namespace corvana
