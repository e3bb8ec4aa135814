// "Crear nueva tabla con los casos activos": a new table, opened in a window of its own,
// that holds the active rows of a table with its columns, their attributes, the cells'
// texts and colours, the font and the description. Row colours and the file name stay
// behind; every row of the new table is active.
#pragma once

namespace corvana {

class TBarradeProgreso;
class TGrilla;

// Fills `nueva`, a new table (two columns by one row), with the active rows of `origen`:
// as many columns as `origen`, each with its label and attributes; the font, applied to the
// new grid; one row per active row, in order, with the cells' texts and colours (one empty
// row when no row is active); the description. The progress window steps through the
// columns added, then through the rows.
void CopiarCasosActivos(const TGrilla& origen, TGrilla& nueva, TBarradeProgreso& progreso);

// Opens a new table window through the main window (it becomes the active table), fills it
// from the table with its grid hidden meanwhile, and fits its column widths. Returns the new
// table; none when no main window opened one.
TGrilla* ExtraerCasosActivos(const TGrilla& tabla);

}  // namespace corvana
