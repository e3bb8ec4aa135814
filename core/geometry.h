// Whole-number points and rectangles: blocks of a matrix (rows Top..Bottom, columns
// Left..Right) and the pixel boxes of the chart model.
#pragma once

namespace corvana {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace corvana
