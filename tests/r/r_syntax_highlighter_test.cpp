// The R highlighter's attributes, names and filter: the two colour schemes, the editor's
// standard attributes and what a window may change.
#include "r/ui/r_syntax_highlighter.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <optional>

namespace corvana {
namespace r_syntax_highlighter_test {

// Checks the R highlighter as an object on its own, with no editor around it. The first test holds
// one row per attribute with two expected looks, and reads the real ones through color(), font()
// and description(), first as created and again after setDefaultColors. It swaps the application's
// palette for the length of those checks, because one expected colour comes from there. The other
// two tests build their own highlighter, so a changed filter, switch or style does not pass from
// one test to the next.
struct Estilo {
  std::optional<QColor> color;  // nothing: the editor's own text colour
  bool negrita;
  bool cursiva;
};

// Pairs one token kind with its texts and looks. The stored name is compared with the attribute
// table and the visible one with description(); they can differ, as in "ReservedWord" and
// "Reserved Word".
struct FilaDeAtributo {
  TtkTokenKind tipo;
  const char* almacenado;
  const char* visible;
  Estilo alCrear;
  Estilo despues;  // after setDefaultColors
};

const QColor kVentana = QColor::fromRgb(1, 2, 3);  // stands for the window-text colour

TEST(TSynRSyn, TieneLosQuinceAtributosEnSusDosEsquemas) {
  const QColor gris(0x80, 0x80, 0x80), verde(0, 0x80, 0), rojo(0xFF, 0, 0), marino(0, 0, 0x80),
      azul(0, 0, 0xFF), fucsia(0xFF, 0, 0xFF), violeta(0x80, 0, 0x80), verdeAzulado(0, 0x80, 0x80),
      negro(0, 0, 0);
  // Keep the rows in the order of AtributosR(), since row i is checked against entry i. An inner
  // {} leaves the optional colour empty, which is not the same as an invalid QColor: the check
  // then falls back to defaultColor().
  const std::vector<FilaDeAtributo> filas = {
      {tkComment, "Comment", "Comment", {gris, false, true}, {verde, true, true}},
      {tkIdentifier, "Identifier", "Identifier", {{}, false, false}, {negro, false, false}},
      {tkKey, "ReservedWord", "Reserved Word", {{}, true, false}, {rojo, true, false}},
      {tkNonKeyword,
       "NonreservedKeyword",
       "Non-reserved Keyword",
       {marino, true, false},
       {azul, true, false}},
      {tkModifier,
       "Modifier keywords",
       "Aditional arguments for some function",
       {fucsia, true, false},
       {fucsia, true, false}},
      {tkSystemDefined,
       "SystemFunctionsAndVariables",
       "System Functions and Variables",
       {{}, true, false},
       {{}, true, false}},
      {tkNumber, "Number", "Number", {azul, false, false}, {violeta, false, false}},
      {tkHex, "Hexadecimal", "Hexadecimal", {azul, false, false}, {violeta, false, false}},
      {tkOct, "Octal", "Octal", {azul, false, false}, {violeta, false, false}},
      {tkFloat, "Float", "Float", {azul, false, false}, {violeta, false, false}},
      {tkSpace, "Space", "Space", {{}, false, false}, {kVentana, false, false}},
      {tkString, "String", "String", {azul, false, false}, {verdeAzulado, false, false}},
      {tkTrippleQuotedString,
       "Documentation",
       "Documentation",
       {verdeAzulado, false, false},
       {verdeAzulado, false, false}},
      {tkSymbol, "Symbol", "Symbol", {{}, false, false}, {rojo, false, false}},
      {tkUnknown, "SyntaxError", "Syntax Error", {rojo, false, false}, {rojo, false, false}},
  };
  // The system colour must differ from the editor's own, so that the test tells them apart.
  QPalette paleta = QGuiApplication::palette();
  // Copied before the change below, so that the last step of the palette checks can put the
  // application's colours back for later tests.
  const QPalette antes = paleta;
  paleta.setColor(QPalette::WindowText, kVentana);
  QGuiApplication::setPalette(paleta);

  TSynRSyn resaltador;
  const QColor propio = resaltador.defaultColor();
  ASSERT_NE(propio, kVentana);
  // Uses EXPECT and not ASSERT, so one run reports every attribute that differs, with its stored
  // name and the moment of the check.
  const auto comprobar = [&](const FilaDeAtributo& f, const Estilo& e, const char* cuando) {
    EXPECT_EQ(resaltador.color(f.tipo), e.color.value_or(propio)) << f.almacenado << cuando;
    EXPECT_EQ(resaltador.font(f.tipo).bold(), e.negrita) << f.almacenado << cuando;
    EXPECT_EQ(resaltador.font(f.tipo).italic(), e.cursiva) << f.almacenado << cuando;
  };
  // Stops the test on a size mismatch, because the loop indexes AtributosR() by the number of rows
  // here.
  ASSERT_EQ(AtributosR().size(), filas.size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const FilaDeAtributo& f = filas[i];
    EXPECT_EQ(AtributosR()[i].nombreAlmacenado, f.almacenado);
    EXPECT_EQ(AtributosR()[i].tipo, f.tipo);
    EXPECT_EQ(resaltador.description(f.tipo).toStdString(), f.visible);
    comprobar(f, f.alCrear, " at creation");
  }
  // Must come after the creation checks, as it overwrites the same attributes: the comment goes
  // from grey italic to green bold italic.
  resaltador.setDefaultColors();
  for (const FilaDeAtributo& f : filas) comprobar(f, f.despues, " after setDefaultColors");
  QGuiApplication::setPalette(antes);

  // tkNull, and no style beyond the kinds, has an attribute.
  EXPECT_TRUE(resaltador.description(tkNull).isEmpty());
  // Used as a style number, the count of kinds is one past the last kind, and -1 is one before the
  // first.
  EXPECT_TRUE(resaltador.description(kTiposDeToken).isEmpty());
  EXPECT_TRUE(resaltador.description(-1).isEmpty());
  EXPECT_EQ(IndiceDeAtributoR(tkNull), -1);
}

TEST(TSynRSyn, DaLosAtributosEstandarNombresYFiltro) {
  TSynRSyn resaltador;
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_COMMENT), tkComment);
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_KEYWORD), tkKey);
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_WHITESPACE), tkSpace);
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_SYMBOL), tkSymbol);
  // Identifiers and strings have attributes in the table above, yet as standard attributes they
  // give tkNull, just like the number 6.
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_IDENTIFIER), tkNull);
  EXPECT_EQ(resaltador.GetDefaultAttribute(SYN_ATTR_STRING), tkNull);
  EXPECT_EQ(resaltador.GetDefaultAttribute(6), tkNull);

  EXPECT_EQ(resaltador.GetLanguageName(), "R");
  EXPECT_EQ(resaltador.GetFriendlyLanguageName(), "R");
  // language() gives a C string, so the characters are compared and not the pointers.
  EXPECT_STREQ(resaltador.language(), "R");
  EXPECT_EQ(resaltador.GetSampleSource(), GetSampleSource());

  EXPECT_EQ(resaltador.DefaultFilter(), "R Files (*.r)|*.r");
  EXPECT_FALSE(resaltador.IsFilterStored());
  // Differs from the default in its text and the case of the extension. Being stored depends on
  // the current value and not on having been set: putting the default text back makes it false
  // again.
  resaltador.SetDefaultFilter("R scripts (*.R)|*.R");
  EXPECT_TRUE(resaltador.IsFilterStored());
  resaltador.SetDefaultFilter("R Files (*.r)|*.r");
  EXPECT_FALSE(resaltador.IsFilterStored());

  EXPECT_TRUE(resaltador.Enabled());
  resaltador.SetEnabled(false);
  EXPECT_FALSE(resaltador.Enabled());
}

TEST(TSynRSyn, UnaVentanaCambiaElColorYElEstiloDeUnAtributo) {
  TSynRSyn resaltador;
  const QColor naranja(255, 69, 0);
  resaltador.SetForeground(tkSymbol, naranja);
  EXPECT_EQ(resaltador.Foreground(tkSymbol), naranja);
  resaltador.SetStyle(tkSymbol, true, true);
  EXPECT_TRUE(resaltador.font(tkSymbol).bold());
  EXPECT_TRUE(resaltador.font(tkSymbol).italic());
  // The colours that setDefaultColors leaves alone stay as a window set them.
  resaltador.SetForeground(tkModifier, naranja);
  // Both colours are orange at this point. The call turns the symbol red and leaves the modifier
  // orange, so the fuchsia expected of tkModifier in the first test is the one from creation.
  resaltador.setDefaultColors();
  EXPECT_EQ(resaltador.Foreground(tkModifier), naranja);
  EXPECT_EQ(resaltador.Foreground(tkSymbol), QColor(255, 0, 0));
}

}  // namespace r_syntax_highlighter_test
}  // namespace corvana
