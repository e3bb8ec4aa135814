// TCanvas: what every chart object draws with. A thin layer over QPainter that keeps the
// canvas state of the chart model (pen, brush, font, pen position) and its pixel rules, so
// that coordinates mean the same on every device: model coordinates are pixels at 96 per
// inch, and a device of another resolution (a printer, a large picture) gets a scale.
//
// The rules: LineTo paints up to its end point, not including it; rectangles, ellipses,
// pies and fills cover the columns left .. right - 1 and the rows top .. bottom - 1 with the
// outline inside; a polygon's outline runs through the pixels of its points, and without an
// outline its fill covers the columns left .. right - 1 of its points; TextOut puts the text's
// top-left corner at (x, y) and fills its cell with the brush unless the brush is clear. Lines,
// shapes and text are antialiased; one-pixel lines run between pixel centres, so axes, ticks and
// grid lines stay sharp.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <string>
#include <vector>

#include "charts/canvas_stamps.h"
#include "charts/drawing_tools.h"
#include "core/geometry.h"

class QPaintDevice;

namespace corvana {

// What a canvas holds between its drawing calls; a graph keeps it from one pass to the next.
struct TEstadoDelCanvas {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
};

class TCanvas : public TEstadoDelCanvas {
 public:
  // Paints the device; `escala` device pixels per model pixel, 0 for the device's own
  // resolution against 96 per inch.
  explicit TCanvas(QPaintDevice& dispositivo, double escala = 0);
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void MoveTo(int x, int y) { PenPos = {x, y}; }
  void LineTo(int x, int y);
  void FillRect(const TRect& r);
  void Rectangle(const TRect& r);
  void Ellipse(const TRect& r);
  // The sector of the ellipse in r over the angles from `desde` to `hasta` (radians from the
  // positive X direction toward the bottom of the picture, as rows grow downward).
  void Pie(const TRect& r, double desde, double hasta);
  // The closed polygon, filled with the brush at the opacity (0 .. 1) and outlined with the
  // pen.
  void Polygon(const std::vector<TPoint>& puntos, double opacidad = 1);
  // The open line through the points, without the last point's pixel.
  void Polyline(const std::vector<TPoint>& puntos);
  void TextOut(int x, int y, const std::string& texto);
  // The text turned counter-clockwise by `decimas` tenths of a degree about (x, y), the
  // top-left corner of its cell, which is filled unless the brush is clear: at 900 it reads
  // upward from (x, y), its cell the columns x .. x + height - 1 above row y.
  void TextOutGirado(int x, int y, const std::string& texto, int decimas);
  // A label with subscripts, superscripts and Greek letters (core/ui/label_painter.h), its
  // rectangle filled with the brush unless it is clear; `decimas` turns it as TextOutGirado.
  void EtiquetaOut(const TRect& r, int x, int y, const std::string& texto, int decimas = 0);
  int TextWidth(const std::string& texto) const;
  int TextHeight(const std::string& texto) const;

  // The painter in model coordinates, for the label painter and what draws through Qt.
  QPainter& Pintor() { return pintor_; }
  double Escala() const { return escala_; }

 private:
  // Qt's pen for the canvas pen, kept while the canvas pen stays: a series draws its many
  // lines and points with one pen.
  const QPen& PlumaQt() const;
  // Qt's pen for a canvas pen: none for a clear one, else square-ended, at least one pixel.
  static QPen PlumaQtDe(const TPen& pluma);
  // The points of a line or outline in Qt's coordinates: on the pixel centres for odd pen
  // widths, as LineTo draws.
  QPolygonF PuntosDeLinea(const std::vector<TPoint>& puntos) const;
  // Fills and outlines, with the painter given, a shape laid in the box of a shape's covered
  // pixels.
  template <class Dibujo>
  void Figura(QPainter& pintor, const TRect& r, Dibujo dibujar) const;

  QPainter pintor_;
  double escala_;
  // The canvas pen of plumaQt_.
  mutable TPen plumaHecha_{clBlack, 1, psClear};
  mutable QPen plumaQt_{Qt::NoPen};
  // The points of a large scatter are ellipses of one size, pen and brush by the thousand.
  TSellos sellos_;
};

// Qt's font for a chart font, in pixels.
QFont FuenteQt(const TFont& fuente);

}  // namespace corvana
