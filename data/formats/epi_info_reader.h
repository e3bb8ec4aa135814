// Reading Epi Info data files (".REC"): a field dictionary followed by fixed-width records,
// with the values of date fields turned into the program's date texts. There is no writer.
#pragma once

#include <string>

namespace corvana {

class TGrilla;

// TDatos.LeerTablaEpiInfo: fills the window's freshly initialised table from the file, one
// column per field of non-zero width and one row per record (at least one row). 1 read; 3
// when the file cannot be read or a field count or width is no number, the table keeping
// what was stored before.
int LeerTablaEpiInfo(TGrilla& LaTabla, const std::string& FileName);

// The value of a field of a date type (2, 10, 11, 16, 19, 20) read in that type's order of
// day, month and year ("/" or "-" between the parts, or the program's date separator) and
// written in the system's short date format; the empty text when it is no date.
std::string procesarepiinfofechas(const std::string& texto, int tipo);

// Whether values of the field type are dates.
bool EsTipoFechaEpiInfo(int tipo);

// Makes the reader the data window's reader of ".REC" files.
void RegistrarTablasEpiInfo();

}  // namespace corvana
