// Reading a printed PDF file back with the poppler tools (pdfinfo, pdftotext), so that a
// test checks what a printer made, not what the program meant to draw.
#pragma once

#include <string>

namespace corvana::prueba {

// The "Pages:" line of pdfinfo; -1 when the file is not a readable PDF.
int PaginasDePdf(const std::string& archivo);
// The "Title:" line of pdfinfo, the print job's title.
std::string TituloDePdf(const std::string& archivo);
// The "Page size:" line of pdfinfo without its paper name: "270 x 180 pts".
std::string TamanioDePaginaDePdf(const std::string& archivo);
// The text of one page (1, 2, ...) as pdftotext -layout lays it out.
std::string TextoDePaginaDePdf(const std::string& archivo, int pagina);

}  // namespace corvana::prueba
