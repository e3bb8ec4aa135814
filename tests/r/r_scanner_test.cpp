// The R code scanner: tokens of single lines, strings across lines, and the keyword lists.
#include "r/r_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/platform/utf8.h"
#include "tests/r/r_code_tokens.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_scanner_test {

using prueba::TokenR;
using prueba::TokensDeLinea;

const char* Nombre(TtkTokenKind t) {
  static const char* const nombres[] = {"tkComment",
                                        "tkIdentifier",
                                        "tkKey",
                                        "tkNull",
                                        "tkNumber",
                                        "tkSpace",
                                        "tkString",
                                        "tkSymbol",
                                        "tkNonKeyword",
                                        "tkModifier",
                                        "tkTrippleQuotedString",
                                        "tkSystemDefined",
                                        "tkHex",
                                        "tkOct",
                                        "tkFloat",
                                        "tkUnknown"};
  return nombres[t];
}

std::string Mostrar(const std::vector<TokenR>& tokens) {
  std::ostringstream s;
  for (const auto& [tipo, texto] : tokens)
    s << Nombre(tipo) << "[" << texto << "](" << utf8::Largo(texto) << ") ";
  return s.str();
}

struct CasoDeLinea {
  std::string linea;
  std::vector<TokenR> tokens;
};

TEST(EscanerR, DaLosTokensDeCadaLinea) {
  const std::vector<CasoDeLinea> casos = {
      {"x <- 1",
       {{tkIdentifier, "x"},
        {tkSpace, " "},
        {tkSymbol, "<"},
        {tkSymbol, "-"},
        {tkSpace, " "},
        {tkNumber, "1"}}},
      {"is.na(x)",
       {{tkNonKeyword, "is.na"}, {tkSymbol, "("}, {tkIdentifier, "x"}, {tkSymbol, ")"}}},
      {"0x1F", {{tkHex, "0x1F"}}},
      {"0xffL+1", {{tkHex, "0xffL"}, {tkSymbol, "+"}, {tkNumber, "1"}}},
      {"0x1.5", {{tkUnknown, "0x1.5"}}},
      {"017", {{tkOct, "017"}}},
      {"017L", {{tkOct, "017L"}}},
      {"019", {{tkFloat, "019"}}},
      {"019)", {{tkFloat, "019"}, {tkSymbol, ")"}}},
      {"08a", {{tkUnknown, "08a"}}},
      {"1e5", {{tkFloat, "1e5"}}},
      {"3.5E2", {{tkFloat, "3.5E2"}}},
      {"1e-5 2E+3", {{tkFloat, "1e-5"}, {tkSpace, " "}, {tkFloat, "2E+3"}}},
      {"1e", {{tkUnknown, "1e"}}},
      {"1e+x", {{tkUnknown, "1e+x"}}},
      {"12abc", {{tkUnknown, "12abc"}}},
      {"1.5.2", {{tkUnknown, "1.5.2"}}},
      {"1..2", {{tkNumber, "1"}, {tkIdentifier, "..2"}}},
      {"0.25", {{tkFloat, "0.25"}}},
      {"10", {{tkNumber, "10"}}},
      {"1L 2i 2j",
       {{tkUnknown, "1L"}, {tkSpace, " "}, {tkUnknown, "2i"}, {tkSpace, " "}, {tkFloat, "2j"}}},
      {"__init__", {{tkSystemDefined, "__init__"}}},
      {"__x", {{tkIdentifier, "__x"}}},
      {"___x__", {{tkIdentifier, "___x__"}}},
      {"TRUE true", {{tkKey, "TRUE"}, {tkSpace, " "}, {tkIdentifier, "true"}}},
      {"a$b", {{tkIdentifier, "a"}, {tkUnknown, "$"}, {tkIdentifier, "b"}}},
      {"?x@y", {{tkUnknown, "?"}, {tkIdentifier, "x"}, {tkUnknown, "@"}, {tkIdentifier, "y"}}},
      {"a<=b>=z",
       {{tkIdentifier, "a"},
        {tkSymbol, "<="},
        {tkIdentifier, "b"},
        {tkSymbol, ">="},
        {tkIdentifier, "z"}}},
      {"a<>b", {{tkIdentifier, "a"}, {tkSymbol, "<>"}, {tkIdentifier, "b"}}},
      {"->", {{tkSymbol, "-"}, {tkSymbol, ">"}}},
      {"#x", {{tkComment, "#x"}}},
      {"y # a comment 'with' \"quotes\"\n",
       {{tkIdentifier, "y"},
        {tkSpace, " "},
        {tkComment, "# a comment 'with' \"quotes\""},
        {tkSpace, "\n"}}},
      {"\xC3\xB1", {{tkUnknown, "\xC3\xB1"}}},
      {"a\xE2\x82\xAC"
       "b",
       {{tkIdentifier, "a"}, {tkUnknown, "\xE2\x82\xAC"}, {tkIdentifier, "b"}}},
      {"", {}},
      {".5", {{tkIdentifier, ".5"}}},
      {"\t x\r\n", {{tkSpace, "\t "}, {tkIdentifier, "x"}, {tkSpace, "\r\n"}}},
      {"`a b`",
       {{tkSymbol, "`"},
        {tkIdentifier, "a"},
        {tkSpace, " "},
        {tkIdentifier, "b"},
        {tkSymbol, "`"}}},
      {"'a' \"b\"", {{tkString, "'a'"}, {tkSpace, " "}, {tkString, "\"b\""}}},
      {"'it''s'", {{tkString, "'it'"}, {tkString, "'s'"}}},
      {"mean(col = 1)",
       {{tkNonKeyword, "mean"},
        {tkSymbol, "("},
        {tkModifier, "col"},
        {tkSpace, " "},
        {tkSymbol, "="},
        {tkSpace, " "},
        {tkNumber, "1"},
        {tkSymbol, ")"}}},
      {"if (abline) NULL else byrow",
       {{tkKey, "if"},
        {tkSpace, " "},
        {tkSymbol, "("},
        {tkModifier, "abline"},
        {tkSymbol, ")"},
        {tkSpace, " "},
        {tkKey, "NULL"},
        {tkSpace, " "},
        {tkKey, "else"},
        {tkSpace, " "},
        {tkNonKeyword, "byrow"}}},
  };
  for (const auto& caso : casos) {
    EscanerR escaner;
    const auto tokens = TokensDeLinea(escaner, caso.linea);
    EXPECT_EQ(Mostrar(tokens), Mostrar(caso.tokens)) << "line: " << caso.linea;
    EXPECT_EQ(escaner.GetRange().fRange, rsUnKnown) << caso.linea;
  }
}

TEST(EscanerR, UnaLineaTerminaEnUnTokenNuloYUnCaracterEsUnCodigo) {
  EscanerR escaner;
  escaner.SetLine("\xC3\xB1");
  escaner.Next();
  EXPECT_EQ(escaner.GetTokenKind(), tkUnknown);
  EXPECT_EQ(utf8::Largo(escaner.GetToken()), 1u);
  EXPECT_FALSE(escaner.GetEol());
  escaner.Next();
  EXPECT_EQ(escaner.GetTokenID(), tkNull);
  EXPECT_EQ(escaner.GetTokenLen(), 0u);
  EXPECT_TRUE(escaner.GetEol());

  escaner.SetLine("");
  escaner.Next();
  EXPECT_EQ(escaner.GetTokenKind(), tkNull);
  EXPECT_TRUE(escaner.GetEol());
}

struct LineaConRango {
  std::string linea;
  std::vector<TokenR> tokens;
  TRangeState rangoAlFinal;
};

void ProbarLineas(const std::vector<LineaConRango>& lineas) {
  EscanerR escaner;
  for (const auto& l : lineas) {
    const auto tokens = TokensDeLinea(escaner, l.linea);
    EXPECT_EQ(Mostrar(tokens), Mostrar(l.tokens)) << "line: " << l.linea;
    EXPECT_EQ(escaner.GetRange().fRange, l.rangoAlFinal) << "line: " << l.linea;
  }
}

TEST(EscanerR, LasCadenasCruzanLineasSoloComoDebe) {
  // A one-quote string that meets the line end ends there.
  ProbarLineas({{"s <- 'abc",
                 {{tkIdentifier, "s"},
                  {tkSpace, " "},
                  {tkSymbol, "<"},
                  {tkSymbol, "-"},
                  {tkSpace, " "},
                  {tkString, "'abc"}},
                 rsUnKnown},
                {"x'", {{tkIdentifier, "x"}, {tkString, "'"}}, rsUnKnown}});
  // A final backslash carries it on; an unbackslashed line end then closes it.
  ProbarLineas({{"'ab\\", {{tkString, "'ab\\"}}, rsMultilineString3},
                {"cd\\", {{tkString, "cd\\"}}, rsMultilineString3},
                {"ef", {{tkString, "ef"}}, rsUnKnown},
                {"g", {{tkIdentifier, "g"}}, rsUnKnown}});
  // The continued string closes at its own quote only, the other quote being text.
  ProbarLineas(
      {{"x = \"it's\\\n",
        {{tkIdentifier, "x"},
         {tkSpace, " "},
         {tkSymbol, "="},
         {tkSpace, " "},
         {tkString, "\"it's\\"},
         {tkSpace, "\n"}},
        rsMultilineString3},
       {"ok' \" + 1",
        {{tkString, "ok' \""}, {tkSpace, " "}, {tkSymbol, "+"}, {tkSpace, " "}, {tkNumber, "1"}},
        rsUnKnown}});
  // Triple quotes span lines.
  ProbarLineas({{"d = '''doc",
                 {{tkIdentifier, "d"},
                  {tkSpace, " "},
                  {tkSymbol, "="},
                  {tkSpace, " "},
                  {tkTrippleQuotedString, "'''doc"}},
                 rsMultilineString},
                {"x \"\"\" y", {{tkTrippleQuotedString, "x \"\"\" y"}}, rsMultilineString},
                {"end''' z",
                 {{tkTrippleQuotedString, "end'''"}, {tkSpace, " "}, {tkIdentifier, "z"}},
                 rsUnKnown}});
  ProbarLineas(
      {{"\"\"\"a\r\n", {{tkTrippleQuotedString, "\"\"\"a"}, {tkSpace, "\r\n"}}, rsMultilineString2},
       {"b\"\"\"", {{tkTrippleQuotedString, "b\"\"\""}}, rsUnKnown}});
  ProbarLineas({{"'''a\\'''b''' z",
                 {{tkTrippleQuotedString, "'''a\\'''b'''"}, {tkSpace, " "}, {tkIdentifier, "z"}},
                 rsUnKnown}});
  // An odd number of backslashes escapes the quote, an even number does not.
  ProbarLineas(
      {{"'a\\'b' z", {{tkString, "'a\\'b'"}, {tkSpace, " "}, {tkIdentifier, "z"}}, rsUnKnown},
       {"'a\\\\' z", {{tkString, "'a\\\\'"}, {tkSpace, " "}, {tkIdentifier, "z"}}, rsUnKnown},
       {"'a\\\\\\' z'", {{tkString, "'a\\\\\\' z'"}}, rsUnKnown}});
}

TEST(EscanerR, ElRangoSeGuardaComoUnNumeroPorLinea) {
  EXPECT_EQ(RangoR{}.Empaquetado(), 0);
  EXPECT_EQ(RangoR::Desempaquetado(0), RangoR{});
  for (TRangeState r : {rsANil, rsComment, rsUnKnown, rsMultilineString, rsMultilineString2}) {
    const RangoR rango{r, '"'};
    EXPECT_EQ(RangoR::Desempaquetado(rango.Empaquetado()), (RangoR{r, 0}));
  }
  const RangoR continuada{rsMultilineString3, '\''};
  EXPECT_EQ(RangoR::Desempaquetado(continuada.Empaquetado()), continuada);
  EXPECT_NE(continuada.Empaquetado(), (RangoR{rsMultilineString3, '"'}).Empaquetado());
  EXPECT_EQ(RangoR::Desempaquetado(0xFF), RangoR{});  // a state no scanner writes

  EscanerR escaner;
  escaner.SetRange(continuada);
  escaner.ResetRange();
  EXPECT_EQ(escaner.GetRange().fRange, rsUnKnown);
}

bool EsIdentificador(const std::string& w) {
  if (w.empty() || !(w[0] == '.' || w[0] == '_' || std::isalpha(static_cast<unsigned char>(w[0]))))
    return false;
  return std::all_of(w.begin(), w.end(), [](char c) { return EscanerR::IsIdentChar(c); });
}

TEST(EscanerR, TieneLasTresListasIncorporadas) {
  EscanerR escaner;
  const ListaDePalabrasR& lista = escaner.FKeywords();
  ASSERT_EQ(PalabrasReservadasR().size(), 26u);
  ASSERT_EQ(PalabrasModificadorasR().size(), 102u);
  for (auto w : PalabrasReservadasR()) EXPECT_EQ(lista.Buscar(w), tkKey) << w;
  for (auto w : PalabrasModificadorasR()) EXPECT_EQ(lista.Buscar(w), tkModifier) << w;
  for (auto w : PalabrasNoReservadasR()) EXPECT_EQ(lista.Buscar(w), tkNonKeyword) << w;
  EXPECT_EQ(lista.Cantidad(),
            26u + 102u + PalabrasNoReservadasR().size());  // the three lists share no word
  // Names of each base package, and the microarray names at the end.
  for (std::string_view w :
       {"is.na",         "mean",         "data.frame",    "rnorm",    "lm",   "getParseData",
        "plot",          "grid.newpage", "mclapply",      "setClass", "iris", "bs",
        "mle",           "tclvalue",     "file_ext",      "cmpfun",   "rgb",  "par",
        "read.maimages", "lmFit",        "Test_Contrast", "topTable", "byrow"})
    EXPECT_EQ(lista.Buscar(w), tkNonKeyword) << w;
  EXPECT_EQ(PalabrasNoReservadasR().back(), "byrow");
  EXPECT_GT(PalabrasNoReservadasR().size(), 3000u);
  for (auto w : {"ifelse", "Inf", "NaN"}) EXPECT_EQ(lista.Buscar(w), tkKey) << w;
  EXPECT_FALSE(lista.Buscar("Mean"));
  EXPECT_FALSE(lista.Buscar("true"));
  // Sorted, case-sensitive, each word once, each one a word the scanner can see whole.
  const auto& palabras = lista.Palabras();
  for (std::size_t i = 1; i < palabras.size(); ++i)
    EXPECT_LT(palabras[i - 1].first, palabras[i].first);
  for (const auto& [w, tipo] : palabras) EXPECT_TRUE(EsIdentificador(w)) << w;
}

TEST(EscanerR, LasListasExternasReemplazanOAgreganPalabras) {
  prueba::CarpetasDePrueba carpeta;
  const std::string variables =
      carpeta.Escribir("vars.txt", "peso\r\naltura\r\n\r\nTRUE\r\npeso\r\n");
  const std::string extra = carpeta.Escribir("extra.txt", "alfa\nmean\ncaña\npeso\n");
  const std::string falta = carpeta.Ruta("no_existe.txt");

  EscanerR escaner;
  const std::size_t incorporadas = escaner.FKeywords().Cantidad();

  // add = false: the file's words are the whole list, all of the given kind.
  escaner.LoadExternalKeyWords(variables, tkNonKeyword, false);
  ASSERT_EQ(escaner.FKeywords().Cantidad(), 3u);
  EXPECT_EQ(escaner.FKeywords().Buscar("peso"), tkNonKeyword);
  EXPECT_EQ(escaner.FKeywords().Buscar("altura"), tkNonKeyword);
  EXPECT_EQ(escaner.FKeywords().Buscar("TRUE"), tkNonKeyword);
  EXPECT_EQ(
      Mostrar(TokensDeLinea(escaner, "mean(peso)")),
      Mostrar({{tkIdentifier, "mean"}, {tkSymbol, "("}, {tkNonKeyword, "peso"}, {tkSymbol, ")"}}));

  // add = true: appended with their kind; a word already there keeps its kind.
  escaner.LoadExternalKeyWords(extra, tkModifier, true);
  EXPECT_EQ(escaner.FKeywords().Cantidad(), 6u);
  EXPECT_EQ(escaner.FKeywords().Buscar("alfa"), tkModifier);
  EXPECT_EQ(escaner.FKeywords().Buscar("mean"), tkModifier);
  EXPECT_EQ(escaner.FKeywords().Buscar("peso"), tkNonKeyword);
  EXPECT_EQ(escaner.FKeywords().Buscar("caña"), tkModifier);

  // A file that cannot be read gives no words: nothing added, or an empty list.
  escaner.LoadExternalKeyWords(falta, tkKey, true);
  EXPECT_EQ(escaner.FKeywords().Cantidad(), 6u);
  escaner.LoadExternalKeyWords(carpeta.Raiz(), tkKey, true);  // a folder
  EXPECT_EQ(escaner.FKeywords().Cantidad(), 6u);
  escaner.LoadExternalKeyWords(falta, tkKey, false);
  EXPECT_EQ(escaner.FKeywords().Cantidad(), 0u);
  EXPECT_EQ(Mostrar(TokensDeLinea(escaner, "TRUE")), Mostrar({{tkIdentifier, "TRUE"}}));

  // The built-in lists are what GetKeywordIdentifiers gives, whatever was loaded.
  escaner.LoadExternalKeyWords(variables, tkNonKeyword, true);
  ListaDePalabrasR lista;
  lista.Agregar(std::vector<std::string_view>{"otra"}, tkKey);
  EscanerR::GetKeywordIdentifiers(lista);
  EXPECT_EQ(lista.Cantidad(), incorporadas);
  EXPECT_FALSE(lista.Buscar("peso"));
  EXPECT_FALSE(lista.Buscar("otra"));
  EXPECT_EQ(lista.Buscar("NULL"), tkKey);
}

TEST(EscanerR, ElTextoDeMuestraTieneQuinceLineasYComentariosAlineados) {
  const std::string muestra = GetSampleSource();
  std::vector<std::string> lineas;
  std::istringstream s(muestra);
  for (std::string l; std::getline(s, l);) lineas.push_back(l);
  ASSERT_EQ(lineas.size(), 15u);
  EXPECT_EQ(lineas[0], "'R sample'");
  EXPECT_EQ(lineas[1], "#!Notes and observations");
  const std::vector<std::pair<int, std::string>> comentarios = {
      {2, "#Brackets"},    {3, "#Complex number"}, {4, "#Float number"}, {5, "#Numbers"},
      {6, "#Identifier"},  {7, "#Operators"},      {8, "#Symbol"},       {9, "#Reserved_1"},
      {10, "#Reserved_2"}, {12, "#Reserved_3"}};
  for (const auto& [i, comentario] : comentarios) {
    EXPECT_EQ(lineas[i].find('#'), 33u) << lineas[i];
    EXPECT_EQ(lineas[i].substr(33), comentario);
  }
  EXPECT_EQ(lineas[7].substr(0, 32), "+ - * / ^ = <- -> <> ~ $ ? ! & :");
  EXPECT_EQ(lineas[11], "plot(Y ~ X, ylab = 'Y', xlab = 'X',");
  EXPECT_EQ(lineas[12].substr(0, 29), "     col = 'blue', cex = 0.5)");
  EXPECT_EQ(lineas[13], "cat('\\nI - Basics measures:'); cat('\\n\\n')");
  EXPECT_EQ(lineas[14], "string = \"This is\" 'a string'");
}

}  // namespace r_scanner_test
}  // namespace corvana
