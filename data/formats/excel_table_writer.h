// Saving a table as a one-sheet Excel workbook (".XLSX", ".XLS"): row 1 the column labels,
// the data from row 2, the visible columns only and side by side, numbers as numbers and
// the mixed row, column and cell colours as solid fills.
#pragma once

#include <span>
#include <string>

namespace corvana {

class TGrilla;

// TDatos.GuardarTablaXLS: true when written. A file that cannot be written, or a table too
// large for ".XLS", raises ErrorCorvana naming the file, and any earlier file stays whole.
bool GuardarTablaXLS(TGrilla& tabla, const std::string& NombreDeLaTabla);

// The given rows of the table (numbers from 1, in their order) as a workbook of the kind the
// file's extension says, written like GuardarTablaXLS writes the whole table but without its
// progress window and closing message; it raises the same errors.
void GuardarFilasComoLibroExcel(const TGrilla& tabla, std::span<const int> filas,
                                const std::string& archivo);

}  // namespace corvana
