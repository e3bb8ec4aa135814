#include "core/ui/label_painter.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/services/label_markup.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

int Resolucion(const QPainter& canvas) {
  return canvas.device() != nullptr ? canvas.device()->logicalDpiY() : 96;
}

// The given font's size as the label rules count it.
TamanioDeFuente TamanioDe(const QFont& fuente, int ppp) {
  if (fuente.pointSize() > 0) return TamanioDesdePuntos(fuente.pointSize(), ppp);
  const int altura = -fuente.pixelSize();
  return {static_cast<int>(std::lround(-altura * 72.0 / ppp)), altura};
}

QFont FuenteDe(const QFont& fuente, TamanioDeFuente tamanio) {
  QFont f = fuente;
  f.setPixelSize(std::max(1, std::abs(tamanio.altura)));
  return f;
}

}  // namespace

void SuperSubLabelOut(QPainter& canvas, const QRect& rectangulo, const QFont& fuente, int x, int y,
                      const std::string& texto, int orientacion) {
  const int ppp = Resolucion(canvas);
  const TamanioDeFuente base = TamanioDe(fuente, ppp);
  canvas.save();
  canvas.fillRect(rectangulo, canvas.brush());
  const bool girado = orientacion != 0;
  int corrida = girado ? rectangulo.bottom() : x;
  for (const PiezaDeEtiqueta& p : PiezasDeEtiqueta(texto, UsoDeEtiqueta::Dibujo)) {
    const TamanioDeFuente t = TamanioDePieza(p.estilo, base, ppp, UsoDeEtiqueta::Dibujo);
    const QFont f = FuenteDe(fuente, t);
    const QFontMetrics medidas(f, canvas.device());
    const QString q = QDesdeUtf8(p.texto);
    const int ancho = medidas.horizontalAdvance(q);
    canvas.setFont(f);
    if (girado) {
      const Desplazamiento d = DesplazamientoGirado(p.estilo, base.altura, t.altura);
      canvas.save();
      canvas.translate(rectangulo.left() + d.dx, corrida + d.dy);
      canvas.rotate(-orientacion / 10.0);
      canvas.drawText(QRect(0, 0, ancho, medidas.height()), Qt::AlignLeft | Qt::AlignTop, q);
      canvas.restore();
      corrida -= ancho;
    } else {
      const int arriba = y + DesplazamientoVertical(p.estilo, base.altura, t.altura, t.puntos);
      const int alto = p.estilo == stnormal ? medidas.height() : rectangulo.height();
      canvas.setClipRect(QRect(corrida, rectangulo.top(), ancho, alto));
      canvas.drawText(QRect(corrida, arriba, ancho, medidas.height()), Qt::AlignLeft | Qt::AlignTop,
                      q);
      canvas.setClipping(false);
      corrida += ancho;
    }
  }
  canvas.restore();
}

namespace {

// Fonts set in pixels measure alike on every device, so a missing device changes nothing.
int AnchoMedido(const QFont& fuente, const std::string& texto, int ppp,
                const QPaintDevice* dispositivo) {
  const auto medidas = [dispositivo](const QFont& f) {
    return dispositivo ? QFontMetrics(f, dispositivo) : QFontMetrics(f);
  };
  const TamanioDeFuente base = TamanioDe(fuente, ppp);
  int ancho = -medidas(FuenteDe(fuente, base)).horizontalAdvance('A');
  for (const PiezaDeEtiqueta& p : PiezasDeEtiqueta(texto, UsoDeEtiqueta::Medida)) {
    const QFont f = FuenteDe(fuente, TamanioDePieza(p.estilo, base, ppp, UsoDeEtiqueta::Medida));
    ancho += medidas(f).horizontalAdvance(QDesdeUtf8(p.texto));
  }
  return ancho;
}

}  // namespace

int supersublablewidth(QPainter& canvas, const QFont& fuente, const std::string& texto) {
  return AnchoMedido(fuente, texto, Resolucion(canvas), canvas.device());
}

int supersublablewidth(const QFont& fuente, const std::string& texto, int pixelesPorPulgada) {
  return AnchoMedido(fuente, texto, pixelesPorPulgada, nullptr);
}

}  // namespace corvana
