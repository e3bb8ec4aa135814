// The graph window as a child of the main window: the adapter that lets the main window show,
// activate, save, print and empty the graph window through its VentanaDeGraficos interface.
#pragma once

namespace corvana {

// Registers the graph window's factory with the main window's registry.
void RegistrarVentanaDeGraficos();

}  // namespace corvana
