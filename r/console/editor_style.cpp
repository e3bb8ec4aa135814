/*
 * Holds two fixed colour sets, each built on first use and then shared by reference for the rest
 * of the run; the values are matched to the struct's fields by position alone, so both lists must
 * follow any change in field order.
 */
#include "r/console/editor_style.h"

namespace corvana {

namespace {

// Red takes the lowest byte: Rgb(46, 138, 87) is 0x578A2E. Each part must stay within 0 to 255 or
// it spills into the next.
constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

}  // namespace

const EstiloDelEditorR& EstiloOscuro() {
  static const EstiloDelEditorR estilo{Rgb(0, 0, 0),   Rgb(46, 138, 87),   Rgb(255, 255, 255),
                                       Rgb(255, 0, 0), Rgb(255, 215, 0),   Rgb(192, 192, 192),
                                       Rgb(0, 255, 0), Rgb(255, 69, 0),    Rgb(128, 0, 0),
                                       Rgb(0, 0, 0),   Rgb(255, 255, 255), Rgb(255, 228, 225)};
  return estilo;
}

const EstiloDelEditorR& EstiloClaro() {
  static const EstiloDelEditorR estilo{Rgb(255, 255, 255), Rgb(0, 128, 0), Rgb(0, 0, 0),
                                       Rgb(255, 0, 0),     Rgb(0, 0, 255), Rgb(128, 0, 128),
                                       Rgb(0, 128, 128),   Rgb(255, 0, 0), std::nullopt,
                                       Rgb(255, 255, 255), Rgb(0, 0, 0),   Rgb(0, 0, 255)};
  return estilo;
}

}  // namespace corvana
