#include "core/services/color_blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvana {

namespace {

int Canal(TColor c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); }

// A channel value back into 0..255, so that a percentage above 100 saturates a channel
// instead of spilling into the next one.
TColor ComoCanal(double v, int i) {
  const double r = std::clamp(std::nearbyint(v), 0.0, 255.0);
  return static_cast<TColor>(r) << (8 * i);
}

template <class F>
TColor PorCanal(F f) {
  TColor c = 0;
  for (int i = 0; i < 3; ++i) c |= ComoCanal(f(i), i);
  return c;
}

}  // namespace

TColor CombinarColores(TColor c1, TColor c2, double w) {
  if (static_cast<std::int32_t>(c1) < 0) c1 = clWhite;
  if (static_cast<std::int32_t>(c2) < 0) c2 = clWhite;
  const auto negroOBlanco = [](TColor c) { return c == clBlack || c == clWhite; };
  if ((c1 == clBlack && negroOBlanco(c2)) || (c2 == clBlack && negroOBlanco(c1))) return clBlack;
  return PorCanal([&](int i) { return (1 - w) * Canal(c2, i) + w * Canal(c1, i); });
}

TColor Dark(TColor colour, int p) {
  return PorCanal([&](int i) { return p * Canal(colour, i) / 100.0; });
}

TColor Light(TColor colour, int p) {
  return PorCanal([&](int i) { return p * Canal(colour, i) / 100.0 + 255 - 255 * p / 100.0; });
}

}  // namespace corvana
