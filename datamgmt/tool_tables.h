// What the data tools that build new tables from the active one share: the new table of a
// partition, its columns, the text a value is written as, and a column copied with its label
// and attributes.
#pragma once

#include <string>

namespace corvana {

class TGrilla;
class TOperGen;

// A new table opened hidden through the main window, which makes it the active table; with
// by-variables it is named after the operator's active partition key. None without a main
// window.
TGrilla* AbrirTablaDeHerramienta(const TOperGen& operador);

// Gives the table exactly `columnas` columns (at least one): untyped columns appended, the
// last ones deleted.
void FijarNumeroDeColumnas(TGrilla& tabla, int columnas);

// The text a data tool writes for a number (a date's day number): the general format of up to
// 15 significant digits with the program's decimal separator; empty for a missing value.
std::string TextoDeValor(double x);

// The text that holds the cell's display text (TGrilla::LeerCelda) in a column of the same
// type and attributes: a date column keeps its day number, every other column the display
// text itself.
std::string TextoAlmacenadoDeCelda(const TGrilla& tabla, int fila, int columna);

// Column `destino` of `nueva` takes the label and every attribute of column `origen` of
// `fuente`. The label goes in as it stands: the labels of one table are already distinct.
void CopiarColumnaDeFuente(const TGrilla& fuente, int origen, TGrilla& nueva, int destino);

// The name a table's window shows: its caption, or the table's name without a window.
std::string NombreVisibleDeTabla(const TGrilla& tabla);

}  // namespace corvana
