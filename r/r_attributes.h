// The fifteen display attributes of R code colouring, as data: the names an editor's options
// show, the token kind each one paints, its style at creation and its style after the
// highlighter's default colours are applied.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "r/r_token_kinds.h"

namespace corvana {

struct EstiloDeAtributoR {
  TColor frente = clNone;  // clNone: the editor's own text colour
  // The system's window-text colour instead of `frente`.
  bool colorDeTextoDeVentana = false;
  bool negrita = false;
  bool cursiva = false;

  bool operator==(const EstiloDeAtributoR&) const = default;
};

struct AtributoR {
  std::string_view nombreAlmacenado;
  std::string nombreVisible;
  TtkTokenKind tipo;
  EstiloDeAtributoR alCrear;
  // After setDefaultColors; nothing when that leaves the attribute as it is.
  std::optional<EstiloDeAtributoR> conColoresPredeterminados;
};

inline constexpr int kAtributosR = 15;

// In the order in which the highlighter registers them.
const std::array<AtributoR, kAtributosR>& AtributosR();

// The position in that table of the attribute that paints the kind; -1 for tkNull, which
// has none.
int IndiceDeAtributoR(TtkTokenKind tipo);

}  // namespace corvana
