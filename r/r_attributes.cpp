#include "r/r_attributes.h"

#include "texts/r.h"

namespace corvana {

namespace {

constexpr EstiloDeAtributoR kPredeterminado{};
constexpr EstiloDeAtributoR kNegrita{clNone, false, true, false};
constexpr EstiloDeAtributoR Color(TColor c, bool negrita = false, bool cursiva = false) {
  return {c, false, negrita, cursiva};
}

std::string Visible(IdTexto id) { return std::string(TextoDe(id)); }

}  // namespace

const std::array<AtributoR, kAtributosR>& AtributosR() {
  static const std::array<AtributoR, kAtributosR> tabla{{
      {"Comment", Visible(Texto::AtributoComentario), tkComment, Color(clGray, false, true),
       Color(clGreen, true, true)},
      {"Identifier", Visible(Texto::AtributoIdentificador), tkIdentifier, kPredeterminado,
       Color(clBlack)},
      {"ReservedWord", Visible(Texto::AtributoPalabraReservada), tkKey, kNegrita,
       Color(clRed, true)},
      {"NonreservedKeyword", Visible(Texto::AtributoPalabraNoReservada), tkNonKeyword,
       Color(clNavy, true), Color(clBlue, true)},
      {"Modifier keywords", "Aditional arguments for some function", tkModifier,
       Color(clFuchsia, true), std::nullopt},
      {"SystemFunctionsAndVariables", Visible(Texto::AtributoFuncionesDelSistema), tkSystemDefined,
       kNegrita, std::nullopt},
      {"Number", Visible(Texto::AtributoNumero), tkNumber, Color(clBlue), Color(clPurple)},
      {"Hexadecimal", Visible(Texto::AtributoHexadecimal), tkHex, Color(clBlue), Color(clPurple)},
      {"Octal", Visible(Texto::AtributoOctal), tkOct, Color(clBlue), Color(clPurple)},
      {"Float", Visible(Texto::AtributoReal), tkFloat, Color(clBlue), Color(clPurple)},
      {"Space", Visible(Texto::AtributoEspacio), tkSpace, kPredeterminado,
       EstiloDeAtributoR{clNone, true, false, false}},
      {"String", Visible(Texto::AtributoCadena), tkString, Color(clBlue), Color(clTeal)},
      {"Documentation", Visible(Texto::AtributoDocumentacion), tkTrippleQuotedString,
       Color(clTeal), std::nullopt},
      {"Symbol", Visible(Texto::AtributoSimbolo), tkSymbol, kPredeterminado, Color(clRed)},
      {"SyntaxError", Visible(Texto::AtributoErrorDeSintaxis), tkUnknown, Color(clRed),
       std::nullopt},
  }};
  return tabla;
}

int IndiceDeAtributoR(TtkTokenKind tipo) {
  static const std::array<int, kTiposDeToken> indices = [] {
    std::array<int, kTiposDeToken> r;
    r.fill(-1);
    const auto& tabla = AtributosR();
    for (int i = 0; i < kAtributosR; ++i) r[tabla[i].tipo] = i;
    return r;
  }();
  return indices[tipo];
}

}  // namespace corvana
