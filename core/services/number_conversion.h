// Numbers to text and back, as the program has always written and read them: the one
// reader of number texts and the two writers that every formatter of the program uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvana::RtlFormat {

// The value of a number text: optional blanks around it, an optional sign, digits with at
// most one decimal separator (at least one digit in all) and an optional exponent ("e" or
// "E", optional sign, digits). Nothing for anything else: thousands separators, "inf",
// "nan", hexadecimal forms, and values too large for a double (too small ones read as 0).
std::optional<double> TextoAReal(std::string_view texto, char separadorDecimal);

// General format: the value rounded to `significativos` significant digits (1 to 15),
// trailing zeros dropped; fixed notation when the value is at least 0.00001 and has at most
// that many integer digits, otherwise scientific ("1.5E-7", "1E20"). Zero is "0"; "NAN",
// "INF", "-INF".
std::string EscribirGeneral(double x, char separadorDecimal, int significativos = 15);

// Fixed notation with `decimales` decimals (none when negative), exact halves rounded to
// even (0.125 -> "0.12"); a value that rounds to zero has no sign.
std::string EscribirFijo(double x, int decimales, char separadorDecimal);

// Scientific notation with `significativos` significant digits (at least 1): the first
// digit, the decimal separator and the others, "E", the exponent's sign and at least two
// exponent digits ("1.23E-07", "5E+00", "0E+00"); exact halves rounded to even, and a value
// that rounds to zero has no sign.
std::string EscribirExponente(double x, int significativos, char separadorDecimal);

}  // namespace corvana::RtlFormat
