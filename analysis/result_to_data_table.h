// A table of a result turned into a data table of the program, from the raw values of its
// cells, so that the new table carries the full precision of the analysis rather than the
// rounded display.
#pragma once

#include <string>

namespace corvana {

class TBarradeProgreso;
class TGrilla;
class TTabla;

// Fills `datos`, a new table (two undefined columns, one row), from the rendered `tabla`:
// one column per table column labelled by its header cell, one row per data row, each
// column typed from its values; `progreso` follows the columns and then the rows.
void LlenarTablaDeDatos(const TTabla& tabla, const std::string& nombre, TGrilla& datos,
                        TBarradeProgreso& progreso);

// The conversion the rendering calls for a chosen table: a new data window opened through
// the main window, named after the table and filled while its grid is hidden. Nothing
// happens without a main window.
void ConvertirTablaDeResultadoEnDatos(const TTabla& tabla, const std::string& nombre);

}  // namespace corvana
