// Correlations between two groups of rows: the records of an expression table split by an
// identifying variable (the X role) into an X group and a Y group, and every X row correlated
// with every Y row across the selected columns (the Y role), with Pearson's r and its
// two-sided p-value. The pairs go to the tab-separated file "byrowcorrelationtable.txt" of
// the working folder, which then fills a new table "Correlaciones por fila". No result
// document.
#pragma once

#include <string>
#include <string_view>

namespace corvana {

class TGrilla;
class TOperGen;

// The working-folder file of the pairs, replaced by every run.
std::string ArchivoDeCorrelacionesPorFila();

// The shortest text that reads back as the same double, with the locale's decimal separator.
std::string TextoExactoDeReal(double x);

// The name of a record in the table's Z column by the column's type: a category's text; for a
// date, the date in the short format when the cell reads as a number, else the cell's text;
// for any other type the cell's text when it reads as a number, else empty. Without a Z
// column (columna < 1) the record number.
std::string NombreDeFila(const TGrilla& tabla, int registro, int columna);

// One call on the operator's active partition. Unless the X variable takes exactly two
// values nothing is written and no table opens, without a message.
void CorrelacionesPorFila(TOperGen& op);

}  // namespace corvana
