// The pen, brush and font of the chart canvas, as the chart model stores them: colours
// 0x00BBGGRR, widths in pixels, font sizes in points at 96 pixels per inch.
#pragma once

#include <cmath>
#include <string>

#include "core/color.h"

namespace corvana {

inline constexpr int PixelesPorPulgadaDelGrafico = 96;

// Graph files keep any ordinal they hold; drawing takes an unknown one as the first style.
enum TPenStyle : int { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// The ordinals are those of the graph file.
enum TBrushStyle : int {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

struct TPen {
  TColor Color = clBlack;
  // 0 draws one pixel, as 1 does.
  int Width = 1;
  TPenStyle Style = psSolid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
  std::string Name = "Arial";
  TColor Color = clBlack;
  // Negative: the character height in pixels, which the drawing uses.
  int Height = -11;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  // 0 horizontal, 1 vertical, 2 diagonal: a code, not an angle.
  int Orientation = 0;
  // 0 default, 1 variable, 2 fixed: kept for graph files, drawing does not use it.
  int Pitch = 0;
  // The resolution that converts between the size in points and the height in pixels.
  int PixelsPerInch = PixelesPorPulgadaDelGrafico;

  int Size() const {
    if (PixelsPerInch == 0) return 0;
    return static_cast<int>(std::lround(-Height * 72.0 / PixelsPerInch));
  }
  void SetSize(int puntos) {
    Height = -static_cast<int>(std::lround(puntos * double(PixelsPerInch) / 72));
  }
};

}  // namespace corvana
