#include "data/table/text_width.h"

#include <QtGui/QFontMetrics>
#include <algorithm>

namespace corvana {

namespace {

// Only so many bytes of a text are measured: they are already far wider than any screen, and
// shaping a text of megabytes, as a damaged file may hold in one cell, takes seconds.
constexpr std::size_t kBytesMedidos = 4096;

}  // namespace

int AnchoEnPixeles(const QFont& fuente, const std::string& texto) {
  return AnchoEnPixeles(QFontMetrics(fuente), texto);
}

int AnchoEnPixeles(const QFontMetrics& medidas, const std::string& texto) {
  const std::size_t largo = std::min(texto.size(), kBytesMedidos);
  return medidas.horizontalAdvance(
      QString::fromUtf8(texto.data(), static_cast<qsizetype>(largo)));
}

}  // namespace corvana
