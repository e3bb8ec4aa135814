// Numbers written as R reads them in generated R code: "." as the decimal separator
// whatever the program's own; and R's own texts of the values that are no numbers here.
#pragma once

#include <string>
#include <string_view>

namespace corvana {

// The number's general decimal text (15 significant digits, an exponent when needed) with
// "."; NaN and the infinities as R names them. The missing-value code is not special:
// callers test it first.
std::string numtoRStr(double x);

// A number typed in either decimal separator as an R literal; "NA" for a text that is no
// number.
std::string numtoRStr(const std::string& texto);

// Whether the text is how R writes a double that is no finite number ("Inf", "-Inf",
// "NaN"): a numeric column holds such a value as an empty cell.
bool EsNoFinitoDeR(std::string_view texto);

}  // namespace corvana
