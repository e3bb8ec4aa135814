/*
 * Keeps the last image and paints from it: taking or clearing an image only schedules a repaint,
 * and paintEvent does the drawing.
 */
#include "charts/ui/graph_picture.h"

#include <QtGui/QPainter>

namespace corvana {

TImagenDeGrafico::TImagenDeGrafico(const char* nombre, bool estirada, QWidget* parent)
    : QWidget(parent), estirada_(estirada) {
  setObjectName(QString::fromLatin1(nombre));
  // The graph's background fills the whole picture; nothing of the parent shows through.
  setAttribute(Qt::WA_OpaquePaintEvent, !estirada);
}

void TImagenDeGrafico::TomarImagen(const QImage& imagen) {
  imagen_ = imagen;
  update();
}

void TImagenDeGrafico::Limpiar() {
  imagen_ = QImage();
  update();
}

void TImagenDeGrafico::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // An unstretched picture has told Qt that it paints every pixel, so the fill must come before
  // the return for a null image.
  if (!estirada_) pintor.fillRect(rect(), Qt::white);
  if (imagen_.isNull()) return;
  if (estirada_)
    pintor.drawImage(rect(), imagen_);
  else
    pintor.drawImage(0, 0, imagen_);
}

}  // namespace corvana
