// TImagenDeGrafico: a picture of the graph window, painted from an image it keeps: the graph
// as the renderer drew it (the graphs' drawing surface), or a floating copy of a text or the
// legend, stretched to the widget, or the clear overlay over a clicked item.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "charts/drawing_surface.h"

namespace corvana {

class TImagenDeGrafico final : public QWidget, public TLienzo {
 public:
  // A stretched picture scales its image to its own size; the other draws it at the corner.
  TImagenDeGrafico(const char* nombre, bool estirada, QWidget* parent);

  QSize Tamanio() const override { return size(); }
  void TomarImagen(const QImage& imagen) override;
  void Limpiar() override;
  const QImage& Imagen() const override { return imagen_; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QImage imagen_;
  bool estirada_;
};

}  // namespace corvana
