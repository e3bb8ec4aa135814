// The data window as a child of the main window: the adapter that lets the main window open,
// activate, save, print and close TDatos windows through its VentanaDeDatos interface.
#pragma once

namespace corvana {

// Registers the data window's factory, its table readers and the microarray file readers
// with the main window's registry.
void RegistrarVentanaDeDatos();

}  // namespace corvana
