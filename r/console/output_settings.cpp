/*
 * Turns a typed width into R's width option and steps the font size of the output, with limits on
 * both.
 */
#include "r/console/output_settings.h"

#include <algorithm>
#include <cmath>

#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "r/console/r_window_size.h"

namespace corvana {

namespace {

constexpr int kLetraDeSalidaMinima = 4;
constexpr int kLetraDeSalidaMaxima = 96;
// Beyond a whole number no width is meant (R itself refuses widths above 10000).
constexpr double kAnchoRepresentable = 2147483647.0;

}  // namespace

std::optional<int> AnchoDeSalidaPedido(const std::string& texto) {
  // 95.7 gives 95 and 40 gives 80. Infinity and values too large are turned away before the cast,
  // because converting them to int is undefined.
  const std::optional<double> x =
      RtlFormat::TextoAReal(SacarEspacio(texto), currentdecimalseparator);
  if (!x || !std::isfinite(*x) || std::trunc(*x) > kAnchoRepresentable) return std::nullopt;
  return std::max(AnchoMinimoDeLaSalidaR, static_cast<int>(std::trunc(*x)));
}

std::string ComandoAnchoDeSalida(int ancho) {
  return "options(width=" + std::to_string(ancho) + ")";
}

int TamanioDeLetraDeSalida(int tamanio, int paso) {
  return std::clamp(tamanio + paso, kLetraDeSalidaMinima, kLetraDeSalidaMaxima);
}

}  // namespace corvana
