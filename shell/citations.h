// How to cite the program and its manual: the citation texts, the message shown once a
// citation was copied, and the export of the program's citation files (BibTeX and RIS),
// which ship in the program's "recursos/" folder and are copied unchanged.
#pragma once

#include <string>

namespace corvana {

// The program's citation, its version being the year of the release.
std::string CitaDelPrograma();
std::string CitaDelManual();

// The citation, three carriage returns and how to paste it.
std::string MensajeDeCitaCopiada(const std::string& cita);

enum class FormatoDeCita { BibTex = 1, RIS = 2 };

// The shipped file of the format, under the program folder.
std::string OrigenDeCita(FormatoDeCita formato);

// Asks for the file to write (".enw" proposed under the format's name) and copies the
// shipped file there. A missing shipped file writes nothing and says nothing; a file that
// cannot be written is reported in an error box.
void ExportarCita(FormatoDeCita formato);

}  // namespace corvana
