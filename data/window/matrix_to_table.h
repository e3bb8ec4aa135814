// Filling a table from a matrix, for analyses that hand their results back as a data table:
// column 1 holds a classification text, the following columns the matrix columns.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGrilla;
class TStatMatrix;

// The table (of any data window, or of none) takes the name as its caption and file name,
// ".CDB2" as its default extension and, when given, the labels from column 1 on. Its R new
// rows (R = the matrix's rows) are appended with `agregar`; without it rows are added up to
// R (none removed) and filled from row 1. Column 1 becomes categorical with the
// classification text in those rows; matrix column c fills column c + 1 as real numbers (15
// significant digits, the locale's separator), a missing value as an empty cell. Every
// column width is fitted at the end.
void mostrarmatriz(TGrilla& MiGrilla, const TStatMatrix& M, const std::string& nombretabla,
                   const std::string& CriteriosdeClasificacion,
                   const std::vector<std::string>* NombredeColumnas, bool agregar);

}  // namespace corvana
