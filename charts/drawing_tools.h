// The pen, brush and font of the chart canvas, as the chart model stores them: colours
// 0x00BBGGRR, widths in pixels, font sizes in points at 96 pixels per inch.
#pragma once

#include <cmath>
#include <string>

#include "core/color.h"

namespace corvana {

inline constexpr int PixelesPorPulgadaDelGrafico = 96;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  // 0 draws one pixel, as 1 does.
  int Width = 1;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TFont {
  std::string Name = "Arial";
  TColor Color = clBlack;
  // Negative: the character height in pixels, which the drawing uses.
  int Height = -11;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  // 0 horizontal, 1 vertical, 2 diagonal: a code, not an angle.
  int Orientation = 0;

  int Size() const {
    return static_cast<int>(std::lround(-Height * 72.0 / PixelesPorPulgadaDelGrafico));
  }
  void SetSize(int puntos) {
    Height = -static_cast<int>(std::lround(puntos * double(PixelesPorPulgadaDelGrafico) / 72));
  }
};

}  // namespace corvana
