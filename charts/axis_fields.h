// The texts of an axis's limit fields in the graph tools window: a limit written as the
// scale writes its labels, a typed limit read as a number or, on a date axis, as a date, and
// the test that tells whether a number of decimals still keeps an axis's ends apart.
#pragma once

#include <optional>
#include <string>

namespace corvana {

class TEscala;

// The value in the scale's float format, with precision GetDigSig and
// max(decimals + 1, 2) digits, in the locale's decimal separator.
std::string TextoDeLimite(const TEscala& escala, double valor);

// The day number in the program's short date form; the number form when it is no date of
// the calendar.
std::string TextoDeFechaDeLimite(const TEscala& escala, double dia);

// The scale's power in general format.
std::string TextoDePotencia(const TEscala& escala);

// A typed limit: a number when the locale's own conversion takes the text (its value read
// through the repair of the other separator); otherwise, when `fechas` holds and the text
// is a date, that day number, the text rewritten into the locale's date form; nothing for
// anything else.
std::optional<double> LeerLimite(std::string& texto, bool fechas);

// Whether hi and lo, written in the scale's format with its precision and `digitos` digits
// and read back, still leave hi above lo.
bool DigitosSeparanLimites(const TEscala& escala, double hi, double lo, int digitos);

}  // namespace corvana
