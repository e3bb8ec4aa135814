// The graph window as a child of the main window: the adapter that lets the main window show,
// activate, save, print and empty the graph window through its VentanaDeGraficos interface.
#pragma once

namespace corvana {

// Registers the factories of the graph window and of its tools window with the main
// window's registry.
void RegistrarVentanaDeGraficos();

}  // namespace corvana
