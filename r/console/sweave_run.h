// Sweave documents of the script window: the files of a run (the script, its safety copy,
// the TeX file that Sweave writes and the PDF that texi2dvi makes), and the run itself, which
// weaves the editor's text and leaves the file on disk as it was.
#pragma once

#include <string>
#include <vector>

#include "r/text_lines.h"

namespace corvana {

// "tmp" followed by the script's file name, in the script's folder.
std::string CopiaDeSeguridadSweave(const std::string& script);
// The script's name with its last extension replaced by ".tex", as Sweave names its output
// ("my.report.Rnw" gives "my.report.tex"), in the script's folder.
std::string ArchivoTexDeSweave(const std::string& script);
// The TeX file's name with ".pdf" in place of ".tex" (no folder).
std::string NombrePdfDeSweave(const std::string& script);

// The texi2dvi call for the TeX file's name; a failure only leaves its text in the R variable
// ReportFileName.
std::string ComandoTexi2dvi(const std::string& nombreTex);

// Weaves the lines under the script's path: the file is moved to its safety copy, the lines
// written in its place, Sweave run in the script's folder (errors to the messages editor,
// printed output to the output editor), and the file put back, so that the file on disk
// stays as it was. When a TeX file results, texi2dvi turns it into a PDF, which is opened.
// When the script cannot be moved to its safety copy, nothing is written and Sweave does
// not run; when it cannot be put back, the safety copy stays; a message says either.
// Failures of the connector raise.
void EjecutarSweave(const std::string& script, const std::vector<std::string>& lineas,
                    LineasDeTexto* mensajes, LineasDeTexto* salida);

}  // namespace corvana
