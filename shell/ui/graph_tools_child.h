// The graph tools window as a child of the main window: the adapter that the main window
// makes with the graph window and shows minimised; closing it minimises it.
#pragma once

namespace corvana {

// Registers the graph tools window's factory with the main window's registry.
void RegistrarHerramientasDeGraficos();

}  // namespace corvana
