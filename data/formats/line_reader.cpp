/*
 * Walks a text by one position and cuts a line at each end mark without copying, so a line handed
 * out lasts only as long as the text behind it.
 */
#include "data/formats/line_reader.h"

namespace corvana {

bool LectorDeLineas::Leer(std::string_view& linea) {
  if (AlFinal()) return false;
  std::size_t fin = pos_;
  while (fin < texto_.size() && texto_[fin] != '\n' && texto_[fin] != '\r') ++fin;
  linea = texto_.substr(pos_, fin - pos_);
  pos_ = fin;
  ++numero_;
  if (pos_ < texto_.size()) {
    const char finDeLinea = texto_[pos_++];
    // The LF of a CR LF pair is skipped here, or "a\r\nb" would give an empty line between its
    // two.
    if (finDeLinea == '\r' && pos_ < texto_.size() && texto_[pos_] == '\n') ++pos_;
  }
  return true;
}

std::size_t LectorDeLineas::LineasRestantes() const {
  std::size_t lineas = 0;
  for (std::size_t i = pos_; i < texto_.size(); ++i) {
    if (texto_[i] == '\n') {
      ++lineas;
    } else if (texto_[i] == '\r') {
      ++lineas;
      if (i + 1 < texto_.size() && texto_[i + 1] == '\n') ++i;
    }
  }
  // A last line without an end of its own.
  if (!AlFinal() && texto_.back() != '\n' && texto_.back() != '\r') ++lineas;
  return lineas;
}

}  // namespace corvana
