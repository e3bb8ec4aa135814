#include "r/r_attributes.h"

#include "core/resource_strings.h"

namespace corvana {

namespace {

// As 0x00BBGGRR.
constexpr TColor kGris = 0x808080;
constexpr TColor kVerde = 0x008000;
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kAzulMarino = 0x800000;
constexpr TColor kAzul = 0xFF0000;
constexpr TColor kFucsia = 0xFF00FF;
constexpr TColor kVioleta = 0x800080;
constexpr TColor kVerdeAzulado = 0x808000;

constexpr EstiloDeAtributoR kPredeterminado{};
constexpr EstiloDeAtributoR kNegrita{clNone, false, true, false};
constexpr EstiloDeAtributoR Color(TColor c, bool negrita = false, bool cursiva = false) {
  return {c, false, negrita, cursiva};
}

std::string Visible(Texto id) { return std::string(TextoDe(id)); }

}  // namespace

const std::array<AtributoR, kAtributosR>& AtributosR() {
  static const std::array<AtributoR, kAtributosR> tabla{{
      {"Comment", Visible(Texto::AtributoComentario), tkComment, Color(kGris, false, true),
       Color(kVerde, true, true)},
      {"Identifier", Visible(Texto::AtributoIdentificador), tkIdentifier, kPredeterminado,
       Color(clBlack)},
      {"ReservedWord", Visible(Texto::AtributoPalabraReservada), tkKey, kNegrita,
       Color(kRojo, true)},
      {"NonreservedKeyword", Visible(Texto::AtributoPalabraNoReservada), tkNonKeyword,
       Color(kAzulMarino, true), Color(kAzul, true)},
      {"Modifier keywords", "Aditional arguments for some function", tkModifier,
       Color(kFucsia, true), std::nullopt},
      {"SystemFunctionsAndVariables", Visible(Texto::AtributoFuncionesDelSistema), tkSystemDefined,
       kNegrita, std::nullopt},
      {"Number", Visible(Texto::AtributoNumero), tkNumber, Color(kAzul), Color(kVioleta)},
      {"Hexadecimal", Visible(Texto::AtributoHexadecimal), tkHex, Color(kAzul), Color(kVioleta)},
      {"Octal", Visible(Texto::AtributoOctal), tkOct, Color(kAzul), Color(kVioleta)},
      {"Float", Visible(Texto::AtributoReal), tkFloat, Color(kAzul), Color(kVioleta)},
      {"Space", Visible(Texto::AtributoEspacio), tkSpace, kPredeterminado,
       EstiloDeAtributoR{clNone, true, false, false}},
      {"String", Visible(Texto::AtributoCadena), tkString, Color(kAzul), Color(kVerdeAzulado)},
      {"Documentation", Visible(Texto::AtributoDocumentacion), tkTrippleQuotedString,
       Color(kVerdeAzulado), std::nullopt},
      {"Symbol", Visible(Texto::AtributoSimbolo), tkSymbol, kPredeterminado, Color(kRojo)},
      {"SyntaxError", Visible(Texto::AtributoErrorDeSintaxis), tkUnknown, Color(kRojo),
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
