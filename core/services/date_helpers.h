// Dates typed by the user, and dates packed into grouping keys so that keys keep them apart.
#pragma once

#include <string>
#include <string_view>

namespace corvana {

// The mark around a packed date: the character of code 255 (caracterparaempaquetarfechas),
// in UTF-8.
inline constexpr std::string_view MarcaDeFechaEmpaquetada = "\xC3\xBF";

// True when the text is a date, tried with the date separator of MisFormatingSettings, then
// "/", then "-"; the text is then rewritten in the locale's short date format. Texts shorter
// than 6 characters, or without any of the three separators, are no dates.
bool EsUnaFecha(std::string& texto);

// The text, or the day number in general format, between two marks.
std::string EmpaquetarFecha(const std::string& texto);
std::string EmpaquetarFecha(double diaNumero);

// The key with every packed day number written as a date in the short date format of
// MisFormatingSettings, the pieces around each one trimmed. A packed part that is no number
// raises ErrorDeConversion.
std::string FechaEmpaquetada2Fecha(const std::string& clave);

// The same, except that a packed part that is no day number leaves the whole text as it is:
// for texts shown or stored as they stand, where a failed conversion must lose nothing.
std::string FechasDesempaquetadas(const std::string& texto);

}  // namespace corvana
