// Numbers as the user types and reads them: either decimal separator accepted, p-values and
// labels of result tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvana {

// True when the text is a number under the locale's settings (RtlFormat::TextoAReal).
bool EsUnNumero(std::string_view texto);

// A number written with the other decimal separator, repaired: with the locale's "." every
// "," becomes "." (and with "," every "." becomes ","), when that gives a number. A number,
// and a text that stays no number, come back unchanged.
std::string convertirnumeromalescrito(std::string_view texto);
// The same repair of a text already known to be no number: the repaired text, or nothing
// when the text stays no number. Writers of many cells so copy no text that needs none.
std::optional<std::string> SeparadorReparado(std::string_view texto);

// The value of convertirnumeromalescrito(texto); ErrorDeConversion when it is no number.
double StrToFloat(const std::string& texto);

// The value of an integer text (an optional sign and digits, within the range of an int);
// ErrorDeConversion for anything else, a real text included.
int StrToInt(const std::string& texto);

// A p-value with 4 decimals (or `decimales`): "<0.0001" and ">0.9999" at the ends, where the
// fixed text reads back as 0 or 1; "sd" when missing.
std::string pvalortostring(double p, int decimales = 4);

// Label and value joined in about `ancho` characters, the label shortened in its middle when
// it does not fit. Mode 2 puts the label first, any other mode the value.
std::string PrepararEtiqueta(const std::string& etiqueta, const std::string& valor, int modo,
                             int ancho);

// The letter label of group n (from 0) in mean-comparison tables: "A".."8", "9", ".A", ...
std::string LabelComparaciones(int n);

}  // namespace corvana
