/*
 * Prepares the search texts once, trimmed and in upper case, then tests each label against them
 * until the criterion is decided. Labels must be upper-cased the same way, which Coincide does and
 * CoincideEnMayusculas leaves to its caller.
 */
#include "charts/point_label_matching.h"

#include <algorithm>

#include "core/services/text_helpers.h"

namespace corvana {

TBuscadorDeRotulos::TBuscadorDeRotulos(const std::vector<std::string>& textos,
                                       TCriterioDeRotulo criterio)
    : criterio_(criterio) {
  patrones_.reserve(textos.size());
  for (const std::string& texto : textos)
    patrones_.push_back(MayusculasLatinas(SacarEspacio(texto)));
}

bool TBuscadorDeRotulos::Coincide(const std::string& rotulo) const {
  return CoincideEnMayusculas(MayusculasLatinas(rotulo));
}

// With no texts at all, crNoIncluye accepts every label and the other criteria accept none. A text
// left empty by trimming is found in every label.
bool TBuscadorDeRotulos::CoincideEnMayusculas(const std::string& rotulo) const {
  const auto incluye = [&rotulo](const std::string& p) {
    return rotulo.find(p) != std::string::npos;
  };
  switch (criterio_) {
    case crComienzaCon:
      return std::any_of(patrones_.begin(), patrones_.end(), [&rotulo](const std::string& p) {
        // A label shorter than the text compares as different, without an error.
        return rotulo.compare(0, p.size(), p) == 0;
      });
    case crIncluye:
      return std::any_of(patrones_.begin(), patrones_.end(), incluye);
    case crNoIncluye:
      return std::none_of(patrones_.begin(), patrones_.end(), incluye);
    case crIgual:
      // Labels are not trimmed, so one with a trailing space does not equal its trimmed text.
      return std::find(patrones_.begin(), patrones_.end(), rotulo) != patrones_.end();
  }
  return false;
}

std::vector<int> RotulosQueCoinciden(const std::vector<std::string>& rotulos,
                                     const std::vector<std::string>& textos,
                                     TCriterioDeRotulo criterio) {
  const TBuscadorDeRotulos buscador(textos, criterio);
  std::vector<int> encontrados;
  for (std::size_t i = 0; i < rotulos.size(); ++i)
    if (buscador.Coincide(rotulos[i])) encontrados.push_back(static_cast<int>(i));
  return encontrados;
}

}  // namespace corvana
