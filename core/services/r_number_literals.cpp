#include "core/services/r_number_literals.h"

#include <algorithm>
#include <cmath>

#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"

namespace corvana {

std::string numtoRStr(double x) {
  // The general format's "NAN" and "INF" are no R literals.
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
  return RtlFormat::EscribirGeneral(x, '.');
}

std::string numtoRStr(const std::string& texto) {
  std::string t = texto;
  if (!EsUnNumero(t)) {
    std::string otro = texto;
    if (currentdecimalseparator == '.')
      std::replace(otro.begin(), otro.end(), ',', '.');
    else
      std::replace(otro.begin(), otro.end(), '.', ',');
    if (EsUnNumero(otro)) t = otro;
  }
  return EsUnNumero(t) ? numtoRStr(StrToFloat(t)) : "NA";
}

bool EsNoFinitoDeR(std::string_view texto) {
  return texto == "Inf" || texto == "-Inf" || texto == "NaN";
}

}  // namespace corvana
