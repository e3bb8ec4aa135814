// Numbers written as R reads them in generated R code: "." as the decimal separator
// whatever the program's own.
#pragma once

#include <string>

namespace corvana {

// The number's general decimal text (15 significant digits, an exponent when needed) with
// "."; NaN and the infinities as R names them. The missing-value code is not special:
// callers test it first.
std::string numtoRStr(double x);

// A number typed in either decimal separator as an R literal; "NA" for a text that is no
// number.
std::string numtoRStr(const std::string& texto);

}  // namespace corvana
