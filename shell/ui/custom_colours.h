// The colour dialog's custom colours, kept between runs in the preferences folder.
#pragma once

class QWidget;

namespace corvana {

// Loads "colores" when it exists; errors are ignored.
void CargarColoresPersonalizados();
// Saves the custom colours to "colores"; false when the file could not be written.
bool GrabarColoresPersonalizados();
// Makes the colour dialog over the window, with the custom colours, the one the graphs'
// palettes ask for new colours; it opens at the colour being changed. nullptr takes it back.
void InstalarDialogoDeColorDelPrograma(QWidget* ventana);

}  // namespace corvana
