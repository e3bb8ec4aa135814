#include "core/services/label_markup.h"

#include <gtest/gtest.h>

namespace corvana {
namespace label_markup_test {

using U = UsoDeEtiqueta;

std::string Describir(const std::vector<PiezaDeEtiqueta>& piezas) {
  std::string s;
  for (const PiezaDeEtiqueta& p : piezas) s += std::to_string(p.estilo) + ":" + p.texto + "|";
  return s;
}

TEST(LabelMarkup, PiecesStylesAndLiteralDollars) {
  struct Caso {
    const char* texto;
    U uso;
    std::string piezas;
  };
  const Caso casos[] = {
      {"x$_i", U::Dibujo, "1:x|2:i|"},
      {"a$b", U::Dibujo, "1:a|1:$b|"},  // a "$" between normal pieces is a dollar sign
      {"$\\a", U::Dibujo, "4:α|"},
      {"$abc", U::Dibujo, "1:$abc|"},
      {"m$^2$ por ha", U::Dibujo, "1:m|3:2|1: por ha|"},
      {"$_\\s$^\\m", U::Dibujo, "5:σ|6:μ|"},
      {"R$^\\W", U::Dibujo, "1:R|6:Ω|"},
      {"a$$b", U::Dibujo, "1:a|1:$b|"},
      {"", U::Dibujo, ""},
      // Measuring starts as after a normal piece.
      {"x$_i", U::Medida, "1:$x|2:i|"},
      {"$\\a", U::Medida, "4:α|"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Describir(PiezasDeEtiqueta(c.texto, c.uso)), c.piezas) << c.texto;
}

TEST(LabelMarkup, SymbolLayoutOfTheLatinLetters) {
  EXPECT_EQ(TextoDeSymbol("abgdq"), "αβγδθ");
  EXPECT_EQ(TextoDeSymbol("chi=c, Cc"), "χηι=χ, Χχ");
  EXPECT_EQ(TextoDeSymbol("JjVvW"), "ϑϕςϖΩ");
  EXPECT_EQ(TextoDeSymbol("1+ñ"), "1+ñ");
}

TEST(LabelMarkup, FontSizesOfThePieces) {
  // 8 points at 96 dpi: height -11. A subscript: -11 * 9 / 10 = -9 -> 7 points, one less: 6
  // points, height -8. A symbol: 10 points, height -13.
  const TamanioDeFuente base = TamanioDesdePuntos(8, 96);
  EXPECT_EQ(base.altura, -11);
  const auto sub = TamanioDePieza(stsubscript, base, 96, U::Dibujo);
  EXPECT_EQ(sub.puntos, 6);
  EXPECT_EQ(sub.altura, -8);
  EXPECT_EQ(TamanioDePieza(stsuperscript, base, 96, U::Medida).altura, -8);
  const auto simbolo = TamanioDePieza(stsymbol, base, 96, U::Dibujo);
  EXPECT_EQ(simbolo.puntos, 10);
  EXPECT_EQ(simbolo.altura, -13);
  // Symbol subscripts start one point larger, two when measuring. From 12 points: 13 points,
  // height -17 -> -15 -> 11 points, less one: 10; measuring: 14, -19 -> -17 -> 13, less one: 12.
  const TamanioDeFuente doce = TamanioDesdePuntos(12, 96);
  EXPECT_EQ(TamanioDePieza(stsymbolsubscript, doce, 96, U::Dibujo).puntos, 10);
  EXPECT_EQ(TamanioDePieza(stsymbolsuperscript, doce, 96, U::Medida).puntos, 12);
  EXPECT_EQ(TamanioDePieza(stsubscript, doce, 96, U::Medida).puntos, 10);  // -16 -> -14 -> 11
  EXPECT_EQ(TamanioDePieza(stnormal, base, 96, U::Dibujo).altura, -11);
}

TEST(LabelMarkup, PlacementOfThePieces) {
  // h0 = -11, h = -8: a subscript goes |(-56) + 110| div 10 = 5 down, a superscript
  // |(-64) + 110| div 20 = 2 up, a 10-point symbol 10 div 3 = 3 up.
  EXPECT_EQ(DesplazamientoVertical(stnormal, -11, -11, 8), 0);
  EXPECT_EQ(DesplazamientoVertical(stsubscript, -11, -8, 6), 5);
  EXPECT_EQ(DesplazamientoVertical(stsuperscript, -11, -8, 6), -2);
  EXPECT_EQ(DesplazamientoVertical(stsymbol, -11, -13, 10), -3);
  const Desplazamiento sub = DesplazamientoGirado(stsubscript, -11, -8);  // |-64 - 110| div 30
  EXPECT_EQ(sub.dx, 5);
  EXPECT_EQ(sub.dy, 0);
  const Desplazamiento sup = DesplazamientoGirado(stsuperscript, -11, -8);
  EXPECT_EQ(sup.dx, -2);
  EXPECT_EQ(sup.dy, -1);
  EXPECT_EQ(DesplazamientoGirado(stsymbol, -11, -13).dx, -5);
}

}  // namespace label_markup_test
}  // namespace corvana
