// The colour that marks a saved studentized residual in the table: white below 2.5 in
// absolute value, yellow from 2.5, red from 3.
#pragma once

#include <cmath>

#include "core/color.h"

namespace corvana {

inline TColor ColorDeResiduoEstudentizado(double r) {
  constexpr TColor amarillo = 0x00FFFF;  // 0x00BBGGRR
  constexpr TColor rojo = 0x0000FF;
  const double a = std::fabs(r);
  if (a < 2.5) return clWhite;
  return a < 3 ? amarillo : rojo;
}

}  // namespace corvana
