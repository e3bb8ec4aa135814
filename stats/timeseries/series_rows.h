// Where a fitted series lies in the table: series position t of a fit whose data window starts
// at partition record `primero` is the table row of partition record primero + t - 1, so that
// residuals, predictions, forecasts and case numbers land on the rows the values came from,
// whatever the partition's rows, the inactive rows or repeated values. A position past the
// partition's last record is a row appended after the table's last row.
#pragma once

namespace corvana {

class TOperGen;

// The table row of series position t (t >= 1).
int FilaDePosicion(const TOperGen& op, int primero, int t);

// The series position of table row `fila` (a case number): that of the first partition record
// at or after the row, so that the positions before it are exactly the partition's records
// above the row; a row after the table's last row counts as appended after the last record.
int PosicionDeFila(const TOperGen& op, int primero, int fila);

}  // namespace corvana
