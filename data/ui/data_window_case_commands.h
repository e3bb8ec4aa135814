// The data window's commands on its cases: activating and deactivating rows, copying the
// active rows into a new table, keeping only the active rows in place of the window, and
// the colour codes of whole columns.
#pragma once

namespace corvana {

class TDatos;

// Connects the commands' handlers to the window's actions.
void ConectarComandosDeCasos(TDatos& ventana);

// "Borrar casos desactivados": the active rows go into a new window that takes the place,
// size and file name of this one, which closes without asking to save. The file on disk
// is not touched; the new table is edited. Nothing without an inactive row.
void ActionEliminarDatosDesactivadosExecute(TDatos& ventana);

}  // namespace corvana
