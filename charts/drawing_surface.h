// TLienzo: where a graph's finished picture is shown: the graph window's picture (charts/ui)
// or, with no window, a headless surface that keeps the last picture.
#pragma once

#include <QtCore/QSize>
#include <QtGui/QImage>

namespace corvana {

class TLienzo {
 public:
  virtual ~TLienzo() = default;
  virtual QSize Tamanio() const = 0;
  // Takes the finished picture of a pass and shows it.
  virtual void TomarImagen(const QImage& imagen) = 0;
  // Clears the picture shown.
  virtual void Limpiar() = 0;
  // The picture shown, pixel for pixel as the last pass handed it over; null when cleared.
  virtual const QImage& Imagen() const = 0;
};

class LienzoSinVentana final : public TLienzo {
 public:
  explicit LienzoSinVentana(QSize tamanio = QSize(313, 313)) : tamanio_(tamanio) {}
  QSize Tamanio() const override { return tamanio_; }
  void TomarImagen(const QImage& imagen) override {
    imagen_ = imagen;
    ++imagenesTomadas;
  }
  void Limpiar() override { imagen_ = QImage(); }
  void SetTamanio(QSize tamanio) { tamanio_ = tamanio; }
  const QImage& Imagen() const override { return imagen_; }

  int imagenesTomadas = 0;

 private:
  QSize tamanio_;
  QImage imagen_;
};

}  // namespace corvana
