// User-typed names and terms placed in the R text of a mixed model. A name that R reads as a
// plain name stays as typed, so the model text reads as the user wrote it; anything else
// becomes a quoted R symbol, so that typed text can name a variable but never become R code.
#pragma once

#include <string>

namespace corvana {

// A name as an R symbol: as it is when syntactic, else between backticks.
std::string SimboloSiHaceFalta(const std::string& nombre);

// A model term or grouping written by the user (x, a:b, x+1, I(x^2), bloque/parcela),
// trimmed: every name that is not syntactic becomes a quoted symbol; numbers, blanks and the
// operators ( ) * + - / : > ^ | ~ stay. A call of any function but ordered,
// I, as.factor and as.numeric makes the whole text one quoted symbol.
std::string TerminoDeModeloEnR(const std::string& termino);

}  // namespace corvana
