// The small numeric routines of the chart engine: the power transformation of axes
// (p = 1 linear, 0.5 square root, 0 logarithm, -1 reciprocal) and its inverse, the larger of
// two values that ignores a missing one, the hit test of every chart object, and the clean-up
// of comma-separated texts.
#pragma once

#include <string>

#include "core/geometry.h"

namespace corvana {

// Whether x can be transformed with power p: p = 1 always; p = 0 and p < 0 for x > 0; p > 0
// for x >= 0.
bool TransformaciondePotenciaAplicable(double x, double p);
// x to the power p, ln x for p = 0; MissingValue for a negative x and for ln 0.
double TransformaciondePotencia(double x, double p);
// Transforms a value and the ends of its axis with power p when p applies to the smaller
// of the value and the axis minimum, as plotted points are mapped.
void TransformarConElEje(double& valor, double& minimo, double& maximo, double p);
// Back from the transformed value: e to the y for p = 0, y to the 1/p otherwise.
double InversaTransformaciondePotencia(double y, double p);

// The larger of a and b (a on a tie); a value equal to MissingValue yields the other: the
// missing-aware Max of the whole program, under the chart engine's name.
double mayor(double a, double b);

// The point lies in the rectangle, its borders included.
bool inside(const TPoint& punto, const TRect& rectangulo);

// The nearest whole number, halves to the even neighbour: the rounding of every pixel
// position of the chart model.
int Round(double x);

// The trimmed text without the blanks that follow each comma.
std::string LimpiarEspacios(const std::string& texto);

}  // namespace corvana
