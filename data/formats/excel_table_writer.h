// Saving a table as a one-sheet Excel workbook (".XLSX", ".XLS"): row 1 the column labels,
// the data from row 2, the visible columns only and side by side, numbers as numbers and
// the mixed row, column and cell colours as solid fills.
#pragma once

#include <string>

namespace corvana {

class TGrilla;

// TDatos.GuardarTablaXLS: true when written. A file that cannot be written, or a table too
// large for ".XLS", raises ErrorCorvana naming the file, and any earlier file stays whole.
bool GuardarTablaXLS(TGrilla& tabla, const std::string& NombreDeLaTabla);

}  // namespace corvana
