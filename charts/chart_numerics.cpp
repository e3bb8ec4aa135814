/*
 * Maps values to and from the power scale of an axis, and holds the pixel rounding, hit test and
 * text clean-up. The functions keep no state.
 */
#include "charts/chart_numerics.h"

#include <cmath>

#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/text_helpers.h"

namespace corvana {

bool TransformaciondePotenciaAplicable(double x, double p) {
  if (p == 1) return true;
  if (p > 0) return x >= 0;
  return x > 0;
}

double TransformaciondePotencia(double x, double p) {
  if (p == 1) return x;
  // Refused even for p = 2, where pow would put -3 and 3 on the same spot.
  if (x < 0) return MissingValue;
  if (p != 0) return std::pow(x, p);
  return x == 0 ? MissingValue : std::log(x);
}

void TransformarConElEje(double& valor, double& minimo, double& maximo, double p) {
  // With p = 0, valor 10 and minimo 0 all three stay untransformed, so value and axis remain on
  // one scale.
  if (!TransformaciondePotenciaAplicable(Min(valor, minimo), p)) return;
  minimo = TransformaciondePotencia(minimo, p);
  maximo = TransformaciondePotencia(maximo, p);
  valor = TransformaciondePotencia(valor, p);
}

double InversaTransformaciondePotencia(double y, double p) {
  if (p == 1) return y;
  if (p == 0) return std::exp(y);
  return std::pow(y, 1 / p);
}

double mayor(double a, double b) { return Max(a, b); }

bool inside(const TPoint& punto, const TRect& rectangulo) {
  return rectangulo.Left <= punto.X && punto.X <= rectangulo.Right && rectangulo.Top <= punto.Y &&
         punto.Y <= rectangulo.Bottom;
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

std::string LimpiarEspacios(const std::string& texto) {
  const std::string limpio = SacarEspacio(texto);
  std::string resultado;
  resultado.reserve(limpio.size());
  bool trasComa = false;
  for (char c : limpio) {
    // Skipping leaves trasComa set, so a whole run of blanks goes: "a,  b" becomes "a,b".
    if (trasComa && c == ' ') continue;
    trasComa = c == ',';
    resultado += c;
  }
  return resultado;
}

}  // namespace corvana
