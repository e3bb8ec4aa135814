// Labels and descriptions of the visible columns read from a text file: one line per visible
// column, either a label or "label=description".
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGrilla;

// Labels the visible columns with the lines, in order. A count of lines other than the
// number of visible columns is refused with the program's message and changes nothing.
// Every visible column of the first min(columns, lines) first takes the provisional label
// "Columna" followed by minus its number, so that labels can move between columns without
// clashing; then each takes its line's label, and the line's description when it is not
// empty. The column widths are fitted.
void EtiquetarConLineas(TGrilla& tabla, const std::vector<std::string>& lineas);

// The same with the lines of the file (UTF-8 when valid, else Windows-1252); a file that
// cannot be read is reported with the program's read error and changes nothing.
void LeerEtiquetasDesdeArchivo(TGrilla& tabla, const std::string& archivo);

}  // namespace corvana
