// Small text and path helpers used throughout the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/char_set.h"

namespace corvana {

// The text without leading and trailing blanks and control characters.
std::string SacarEspacio(std::string_view texto);
// True when nothing but blanks and control characters is left.
bool StringVacio(std::string_view texto);
// The trimmed text with the blanks around every ":" removed.
std::string Compactar(const std::string& texto);
// The text with the blanks on both sides of every occurrence of c removed.
std::string SinBlancosAlrededorDe(const std::string& texto, char c);

// The locale's upper case of a character: ASCII letters and the accented letters of Latin-1
// (so "ñ" becomes "Ñ"); any other character is left as it is.
char32_t MayusculaLatina(char32_t c);
// A UTF-8 text in that upper case: "año" becomes "AÑO".
std::string MayusculasLatinas(std::string_view texto);
// The same letters in lower case: "AÑO" becomes "año".
char32_t MinusculaLatina(char32_t c);
std::string MinusculasLatinas(std::string_view texto);

// Cuts the next field off the front of `texto`. An empty set takes one character. Otherwise
// leading separators are skipped, the field runs up to the next separator, and `texto` keeps
// the rest from that separator on (empty when none follows).
std::string proximocampo(std::string& texto, const ConjuntoDeCaracteres& separadores);
// The same cut on a view, which moves past the field instead of copying the rest: a long
// line is cut in one pass.
std::string_view proximocampo(std::string_view& texto, const ConjuntoDeCaracteres& separadores);

// True when the word equals, letter case included, one of the fields of the text separated
// by tab, blank or ";".
bool BuscarEnString(const std::string& palabra, const std::string& texto);

// The lines of a text. A line ends at LF, with one CR before it dropped, so that a lone CR
// inside a line stays where it was.
std::vector<std::string> PartirEnLineas(const std::string& texto);

// The path with every run of "\" reduced to one.
std::string eliminardoblebarra(const std::string& ruta);
// The path with every "\" turned into "/", as R writes paths.
std::string WinPathToRPath(const std::string& ruta);
// The full, absolute form of a path.
std::string ShortToLongFileName(const std::string& nombre);
// The name unchanged: names have a single form here.
inline std::string LongFileName(const std::string& nombre) { return nombre; }

}  // namespace corvana
