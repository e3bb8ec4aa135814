#include "charts/canvas.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "core/ui/label_painter.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"

namespace corvana {

QFont FuenteQt(const TFont& fuente) {
  QFont f(QDesdeUtf8(fuente.Name));
  f.setPixelSize(std::max(1, std::abs(fuente.Height)));
  f.setBold(fuente.Bold);
  f.setItalic(fuente.Italic);
  f.setUnderline(fuente.Underline);
  return f;
}

TCanvas::TCanvas(QPaintDevice& dispositivo, double escala)
    : escala_(escala > 0 ? escala
                         : dispositivo.logicalDpiX() / double(PixelesPorPulgadaDelGrafico)) {
  pintor_.begin(&dispositivo);
  pintor_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  pintor_.scale(escala_, escala_);
}

const QPen& TCanvas::PlumaQt() const {
  if (Pen == plumaHecha_) return plumaQt_;
  plumaHecha_ = Pen;
  plumaQt_ = PlumaQtDe(Pen);
  return plumaQt_;
}

QPen TCanvas::PlumaQtDe(const TPen& pluma) {
  if (pluma.Style == psClear) return Qt::NoPen;
  QPen p(QColorDe(pluma.Color), std::max(1, pluma.Width));
  static constexpr Qt::PenStyle estilos[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                             Qt::SolidLine};
  // A style beyond the table (a damaged graph file) draws solid rather than reading past it.
  const int estilo = static_cast<int>(pluma.Style);
  p.setStyle(estilo >= 0 && estilo < static_cast<int>(std::size(estilos)) ? estilos[estilo]
                                                                          : Qt::SolidLine);
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

void TCanvas::LineTo(int x, int y) {
  const QPen& p = PlumaQt();
  if (p.style() != Qt::NoPen) {
    pintor_.setPen(p);
    // A line of width w covers w pixels across, centred on the pixel centres for odd widths.
    const double medio = (std::max(1, Pen.Width) % 2) * 0.5;
    const QPointF a(PenPos.X + medio, PenPos.Y + medio);
    const QPointF b(x + medio, y + medio);
    if (PenPos.Y == y && PenPos.X != x) {
      // Horizontal and vertical lines run from the pixel edge, so the end pixel stays clear.
      const double ida = x > PenPos.X ? 0 : 1;
      pintor_.drawLine(QPointF(PenPos.X + ida, a.y()), QPointF(x + ida, b.y()));
    } else if (PenPos.X == x && PenPos.Y != y) {
      const double ida = y > PenPos.Y ? 0 : 1;
      pintor_.drawLine(QPointF(a.x(), PenPos.Y + ida), QPointF(b.x(), y + ida));
    } else if (a != b) {
      // Stop half a pixel short of the end point's centre.
      const QPointF d = b - a;
      const double largo = std::hypot(d.x(), d.y());
      pintor_.drawLine(a, b - d * (0.5 / largo));
    }
  }
  PenPos = {x, y};
}

namespace {

// The rectangle's box in real coordinates: its width and height are taken in double, as the
// difference of two far-apart integer coordinates (from a damaged file) is no int.
QRectF CajaRealDelLienzo(const TRect& r) {
  return QRectF(r.Left, r.Top, double(r.Right) - r.Left, double(r.Bottom) - r.Top);
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Style == bsClear) return;
  pintor_.fillRect(CajaRealDelLienzo(r), QColorDe(Brush.Color));
}

template <class Dibujo>
void TCanvas::Figura(QPainter& pintor, const TRect& r, Dibujo dibujar) const {
  const QPen& p = PlumaQt();
  const double w = p.style() == Qt::NoPen ? 0 : p.widthF();
  pintor.setPen(p);
  pintor.setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(QColorDe(Brush.Color)));
  // The outline is laid inside the covered pixels: its centre line lies half its width in.
  dibujar(CajaRealDelLienzo(r).adjusted(w / 2, w / 2, -w / 2, -w / 2));
}

void TCanvas::Rectangle(const TRect& r) {
  const QPen& p = PlumaQt();
  if (p.style() != Qt::SolidLine) {
    Figura(pintor_, r, [this](const QRectF& caja) { pintor_.drawRect(caja); });
    return;
  }
  // A solid outline is the frame between the box and the box w pixels in, filled, so that
  // its corners are as sharp as its sides.
  const int w = std::max(1, Pen.Width);
  FillRect(r);
  QPainterPath marco;
  marco.setFillRule(Qt::OddEvenFill);
  const QRectF caja = CajaRealDelLienzo(r);
  marco.addRect(caja);
  marco.addRect(caja.adjusted(w, w, -w, -w));
  pintor_.fillPath(marco, QColorDe(Pen.Color));
}

void TCanvas::Ellipse(const TRect& r) {
  const auto dibujar = [this](QPainter& pintor, const TRect& marco) {
    Figura(pintor, marco, [&pintor](const QRectF& caja) { pintor.drawEllipse(caja); });
  };
  const long long ancho = static_cast<long long>(r.Right) - r.Left;
  const long long alto = static_cast<long long>(r.Bottom) - r.Top;
  // A box whose size is no int (damaged coordinates) has no stamp; it is drawn directly.
  if (ancho != static_cast<int>(ancho) || alto != static_cast<int>(alto)) {
    dibujar(pintor_, r);
    return;
  }
  const TSellos::Clave clave{static_cast<int>(ancho), static_cast<int>(alto), Pen, Brush};
  if (!sellos_.Poner(pintor_, clave, r, dibujar)) dibujar(pintor_, r);
}

void TCanvas::Pie(const TRect& r, double desde, double hasta) {
  // Qt turns counter-clockwise in sixteenths of a degree: the sector starts at -hasta.
  const auto dieciseisavos = [](double radianes) {
    return static_cast<int>(std::lround(radianes * 180 / std::numbers::pi * 16));
  };
  Figura(pintor_, r, [&](const QRectF& caja) {
    pintor_.drawPie(caja, dieciseisavos(-hasta), dieciseisavos(hasta - desde));
  });
}

QPolygonF TCanvas::PuntosDeLinea(const std::vector<TPoint>& puntos) const {
  const double medio = (std::max(1, Pen.Width) % 2) * 0.5;
  QPolygonF linea;
  linea.reserve(static_cast<qsizetype>(puntos.size()));
  for (const TPoint& p : puntos) linea << QPointF(p.X + medio, p.Y + medio);
  return linea;
}

void TCanvas::Polygon(const std::vector<TPoint>& puntos, double opacidad) {
  const QPen& p = PlumaQt();
  QColor relleno = QColorDe(Brush.Color);
  relleno.setAlphaF(static_cast<float>(std::clamp(opacidad, 0.0, 1.0)));
  pintor_.setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(relleno));
  pintor_.setPen(p);
  if (p.style() != Qt::NoPen) {
    pintor_.drawPolygon(PuntosDeLinea(puntos));
    return;
  }
  QPolygonF poligono;
  for (const TPoint& q : puntos) poligono << QPointF(q.X, q.Y);
  pintor_.drawPolygon(poligono);
}

void TCanvas::Polyline(const std::vector<TPoint>& puntos) {
  if (puntos.size() < 2) return;
  const QPen& p = PlumaQt();
  if (p.style() == Qt::NoPen) return;
  pintor_.setPen(p);
  pintor_.setBrush(Qt::NoBrush);
  // Every segment but the last is drawn whole; the last stops short of its end pixel.
  QPolygonF linea = PuntosDeLinea(puntos);
  if (linea.size() > 2) pintor_.drawPolyline(linea.first(linea.size() - 1));
  PenPos = puntos[puntos.size() - 2];
  LineTo(puntos.back().X, puntos.back().Y);
}

void TCanvas::TextOut(int x, int y, const std::string& texto) {
  const QFont f = FuenteQt(Font);
  const QFontMetrics medidas(f);
  const QString q = QDesdeUtf8(texto);
  FillRect({x, y, x + medidas.horizontalAdvance(q), y + medidas.height()});
  pintor_.setFont(f);
  pintor_.setPen(QColorDe(Font.Color));
  pintor_.drawText(QPointF(x, y + medidas.ascent()), q);
}

void TCanvas::TextOutGirado(int x, int y, const std::string& texto, int decimas) {
  const QFont f = FuenteQt(Font);
  const QFontMetrics medidas(f);
  const QString q = QDesdeUtf8(texto);
  const QRectF celda(0, 0, medidas.horizontalAdvance(q), medidas.height());
  pintor_.save();
  pintor_.translate(x, y);
  pintor_.rotate(-decimas / 10.0);
  if (Brush.Style != bsClear) pintor_.fillRect(celda, QColorDe(Brush.Color));
  pintor_.setFont(f);
  pintor_.setPen(QColorDe(Font.Color));
  pintor_.drawText(QPointF(0, medidas.ascent()), q);
  pintor_.restore();
}

void TCanvas::EtiquetaOut(const TRect& r, int x, int y, const std::string& texto, int decimas) {
  pintor_.save();
  pintor_.setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(QColorDe(Brush.Color)));
  pintor_.setPen(QColorDe(Font.Color));
  SuperSubLabelOut(pintor_, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top),
                   FuenteQt(Font), x, y, texto, decimas);
  pintor_.restore();
}

int TCanvas::TextWidth(const std::string& texto) const {
  return QFontMetrics(FuenteQt(Font)).horizontalAdvance(QDesdeUtf8(texto));
}

int TCanvas::TextHeight(const std::string&) const { return QFontMetrics(FuenteQt(Font)).height(); }

}  // namespace corvana
