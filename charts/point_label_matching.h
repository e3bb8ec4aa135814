// The matching of plotted items' labels against the texts the user looks for, one text a
// line, under one of the four criteria of the find-points dialog. Upper case follows the
// program's locale ("ñ" matches "Ñ"); the texts are trimmed, the labels are not.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// In the order of the dialog's criterion group.
enum TCriterioDeRotulo { crComienzaCon = 0, crIncluye = 1, crNoIncluye = 2, crIgual = 3 };

class TBuscadorDeRotulos {
 public:
  // Each text is trimmed and upper-cased once, here, not at every comparison.
  TBuscadorDeRotulos(const std::vector<std::string>& textos, TCriterioDeRotulo criterio);
  // Whether a label, taken in upper case, matches: it begins with some text, holds some
  // text, holds none of them, or equals some text.
  bool Coincide(const std::string& rotulo) const;
  // The same for a label already in upper case.
  bool CoincideEnMayusculas(const std::string& rotulo) const;

 private:
  std::vector<std::string> patrones_;
  TCriterioDeRotulo criterio_;
};

// The 0-based positions of the labels that match, in order.
std::vector<int> RotulosQueCoinciden(const std::vector<std::string>& rotulos,
                                     const std::vector<std::string>& textos,
                                     TCriterioDeRotulo criterio);

}  // namespace corvana
