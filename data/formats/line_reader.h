// The lines of a text held in memory, read one after the other, as the readers of the
// program's own files take them: a line ends at CR LF, LF or a lone CR, and the last line
// needs no end of its own.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvana {

class LectorDeLineas {
 public:
  explicit LectorDeLineas(std::string_view texto) : texto_(texto) {}

  // The next line, without its end; false at the end of the text.
  bool Leer(std::string_view& linea);
  bool AlFinal() const { return pos_ >= texto_.size(); }
  // The number of lines from the current position to the end.
  std::size_t LineasRestantes() const;
  // The number of the line read last, from 1; 0 before the first.
  std::size_t Numero() const { return numero_; }

 private:
  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t numero_ = 0;
};

}  // namespace corvana
