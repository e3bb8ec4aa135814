// The R script window as a child of the main window: the adapter that lets the main window
// create it, open scripts in it, merge its "[R]" menu and ask it before closing.
#pragma once

namespace corvana {

// Registers the R script window's factory with the main window's registry.
void RegistrarVentanaR();

}  // namespace corvana
