#include "data/window/print_fonts.h"

#include <QtGui/QPaintDevice>
#include <algorithm>

#include "data/table/text_width.h"

namespace corvana {

namespace {

constexpr int kReduccionDeTamanio = 2;

QFontMetrics MedidasEn(const QFont& fuenteDeTabla, LetraDeImpresion letra,
                       const QPaintDevice& dispositivo) {
  return QFontMetrics(FuenteDeImpresion(fuenteDeTabla, letra), &dispositivo);
}

}  // namespace

QFont FuenteDeImpresion(const QFont& fuenteDeTabla, LetraDeImpresion letra, bool tamanioCompleto) {
  QFont f(fuenteDeTabla.family());
  const int puntos = fuenteDeTabla.pointSize() > 0 ? fuenteDeTabla.pointSize() : 10;
  f.setPointSize(tamanioCompleto ? puntos : std::max(puntos - kReduccionDeTamanio, 1));
  f.setBold(letra == LetraDeImpresion::Negrita || letra == LetraDeImpresion::Titulo);
  f.setItalic(letra == LetraDeImpresion::Cursiva);
  f.setUnderline(letra == LetraDeImpresion::Titulo);
  return f;
}

MedidasDeFuente::MedidasDeFuente(const QFont& fuenteDeTabla, const QPaintDevice& dispositivo)
    : medidas_{MedidasEn(fuenteDeTabla, LetraDeImpresion::Normal, dispositivo),
               MedidasEn(fuenteDeTabla, LetraDeImpresion::Negrita, dispositivo),
               MedidasEn(fuenteDeTabla, LetraDeImpresion::Cursiva, dispositivo),
               MedidasEn(fuenteDeTabla, LetraDeImpresion::Titulo, dispositivo)} {
  const QFontMetrics completa(FuenteDeImpresion(fuenteDeTabla, LetraDeImpresion::Normal, true),
                              &dispositivo);
  // The height of a text is the font's line height, whatever its letters.
  altoDeA_ = completa.height();
  anchoDeA_ = AnchoEnPixeles(completa, "A");
}

int MedidasDeFuente::Ancho(LetraDeImpresion letra, const std::string& texto) const {
  return AnchoEnPixeles(medidas_[static_cast<std::size_t>(letra)], texto);
}

}  // namespace corvana
