// Text placed inside the double quotes of an R string literal in generated R code, so that
// a folder or name holding a quote, a backslash or a line break stays one literal and never
// becomes R code.
#pragma once

#include <string>

namespace corvana {

// The text with "\" and the double quote escaped and control characters written as R
// escapes ("\n", "\t", "\x01"...); bytes from 128 up (UTF-8) pass unchanged.
std::string EscaparCadenaDeR(const std::string& texto);

// The text as a whole R string literal: escaped and between double quotes.
std::string LiteralDeR(const std::string& texto);

}  // namespace corvana
