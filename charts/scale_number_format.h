// The number texts of axis labels: fixed notation with a number of decimals, or exponent
// notation with a number of significant digits, both rounding halves away from zero (0.125
// with two decimals is "0.13"), in the user's decimal separator.
#pragma once

#include <string>

namespace corvana {

enum TFloatFormat : int { ffGeneral = 0, ffExponent = 1, ffFixed = 2 };

// ffFixed: `digitos` decimals (at most 18); a value whose integer part needs more than
// `precision` digits (at most 18) is written in exponent notation with that precision and
// at least `digitos` exponent digits. ffExponent: one digit, the separator, precision - 1
// digits, "E", the exponent's sign and at least `digitos` exponent digits (1234 with
// precision 3 and 2 digits is "1.23E+03"). A value that rounds to zero has no sign.
std::string TextoDeEscala(double valor, TFloatFormat formato, int precision, int digitos,
                          char separadorDecimal);

}  // namespace corvana
