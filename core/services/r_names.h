// Column and variable names made valid for R, and the character cleaning behind them.
// Characters are code points; the tables speak of the codes 0 to 255 (Latin-1).
#pragma once

#include <string>

#include "core/services/char_set.h"

namespace corvana {

// Each character mapped to one character: digits, ASCII letters and "_" kept, accented
// letters to their plain letter, everything else to ".".
std::string ConvertiraStringCompatibleConR(const std::string& texto);

// A valid R object name for a column or variable name. A name without one usable
// character becomes "C" and the decimal codes of its characters, and says so through Ui().
std::string Rname(const std::string& nombre);

// True when the name can stand in R code as it is, as a symbol that is nothing but a name
// (what R's make.names(x) == x accepts, ASCII letters only): letters, digits, "." and "_",
// beginning with a letter or with a "." not followed by a digit, and no reserved word.
bool EsNombreSintacticoDeR(const std::string& nombre);

// Accented letters replaced by plain ones; "ñ", "Ñ", the other characters above 191 and the
// control characters dropped.
std::string EliminarAcentos(const std::string& texto);

// The text without the characters of codes 0-31, 34 ("), 127-191, 254 and 255, except those
// in `permitidos` (a set of codes 0-255); characters above 255 are kept.
std::string EliminarCaracteresEnIndeseables(const std::string& texto,
                                            const ConjuntoDeCaracteres& permitidos);

// The text without any occurrence of the character.
std::string EliminarCaracter(const std::string& texto, char32_t caracter);

}  // namespace corvana
