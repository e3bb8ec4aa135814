/*
 * Checks the front half of formula evaluation stage by stage: the conversion of the written text,
 * the splitting into typed tokens, and the tree built from them. Most tests run a table of inputs
 * against an exact expected form, so a change in a rule shows up as a changed row. Tokenizing
 * depends on delimiters shared between parsers, which is why a test that needs a given decimal
 * separator sets it and recomputes them first.
 */
#include "core/formula/exp_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/formula/exp_node.h"
#include "core/formula/fat_expression.h"
#include "tests/core/formula/formula_test_support.h"

namespace corvana {
namespace exp_parser_test {

using Tokens = std::vector<std::pair<TTokenType, std::string>>;

// Copies type and text out of each token, so the result holds no pointer obtained from the local
// parser.
Tokens Leer(const std::string& texto) {
  TExpParser parser;
  parser.SetExpression(texto);
  Tokens tokens;
  for (const TExpToken* t : parser.ReadAllTokens()) tokens.emplace_back(t->FTokenType, t->FText);
  return tokens;
}

// Each operator written with two characters or a word becomes one character from U+00C8 to U+00CD,
// so later stages match a single symbol.
TEST(ConvertirTextoDeFormula, MayusculasYOperadoresDeUnCaracter) {
  const std::pair<const char*, const char*> casos[] = {
      {"a>=b", "A\u00C9B"},
      {"a<=b", "A\u00C8B"},
      {"a<>b", "A\u00CAB"},
      {"x>=1 and y<=2", "X\u00C91 \u00CB Y\u00C82"},
      {"x or y or z", "X \u00CC Y \u00CC Z"},
      {"not(a)", "\u00CD(A)"},
      {"(a)or(b)", "(A)\u00CC(B)"},
      {"[a]and[b]", "[A]\u00CB[B]"},
      {"año*é", "AñO*é"},                // only ASCII letters change case
      {"COLOR>1 OR X", "COLOR>1 OR X"},  // OR first occurs inside COLOR
      {"ORDEN OR X", "ORDEN OR X"},
      {"X OR", "X OR"},  // a word at the end is no operator
      {"X OR(", "X OR("},
      {"NOTA+1", "NOTA+1"},
  };
  for (const auto& [escrito, convertido] : casos)
    EXPECT_EQ(ConvertirTextoDeFormula(escrito), convertido) << escrito;
}

TEST(TExpParser, ClasesDeTokens) {
  prueba::SeparadorDecimal punto('.');
  // Must follow the change of separator: under a decimal point the comma also delimits parameters,
  // under a decimal comma only the semicolon does.
  RecalcularDelimitadoresDeParametros();
  // An exponent takes a minus sign but no plus, so 1E+3 splits into 1E, + and 3. A run of
  // delimiters is one token, and brackets are dropped from a variable's text.
  const std::pair<const char*, Tokens> casos[] = {
      {"  X1+1.5E-3*2 ",
       {{ttString, "X1"},
        {ttOperation, "+"},
        {ttNumeric, "1.5E-3"},
        {ttOperation, "*"},
        {ttNumeric, "2"}}},
      {"1E+3", {{ttNumeric, "1E"}, {ttOperation, "+"}, {ttNumeric, "3"}}},
      {"1E5E", {{ttNumeric, "1E5"}, {ttString, "E"}}},
      {"F(A;,;B)",
       {{ttString, "F"},
        {ttParenthesis, "("},
        {ttString, "A"},
        {ttParamDelimitor, ";,;"},
        {ttString, "B"},
        {ttParenthesis, ")"}}},
      {"[Peso seco (g)]*2", {{ttVariable, "Peso seco (g)"}, {ttOperation, "*"}, {ttNumeric, "2"}}},
      {"[A]B", {{ttVariable, "A"}, {ttString, "B"}}},
      {"[sin cerrar", {{ttVariable, "sin cerrar"}}},
      {"--", {{ttOperation, "-"}, {ttOperation, "-"}}},
      {"AÑO_%#", {{ttString, "AÑO_%#"}}},
      {"WHICH.MAX", {{ttString, "WHICH.MAX"}}},
      {"X\u00C91", {{ttString, "X"}, {ttOperation, "\u00C9"}, {ttNumeric, "1"}}},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(Leer(texto), esperado) << texto;
}

TEST(TExpParser, ConComaDecimalLaComaEsParteDelNumero) {
  prueba::SeparadorDecimal coma(',');
  RecalcularDelimitadoresDeParametros();
  EXPECT_EQ(Leer("F(1,5;2)"), (Tokens{{ttString, "F"},
                                      {ttParenthesis, "("},
                                      {ttNumeric, "1,5"},
                                      {ttParamDelimitor, ";"},
                                      {ttNumeric, "2"},
                                      {ttParenthesis, ")"}}));
  EXPECT_EQ(Leer("WHICH.MAX"), (Tokens{{ttString, "WHICH.MAX"}}));
}

TEST(TExpParser, UnCaracterIlegalDiceSuPosicion) {
  // Positions count from 1 in the trimmed text, and a character of several bytes is quoted whole.
  const std::pair<const char*, const char*> casos[] = {
      {"A?B", "Parse error: illegal character \"?\" at position 2."},
      {"  A ? B", "Parse error: illegal character \"?\" at position 3."},  // after trimming
      {"1+\u00C7", "Parse error: illegal character \"\u00C7\" at position 3."},
      {"X+\u03B1", "Parse error: illegal character \"\u03B1\" at position 3."},
  };
  for (const auto& [texto, error] : casos) {
    TExpParser parser;
    parser.SetExpression(texto);
    try {
      parser.ReadAllTokens();
      // Reached only when no exception was thrown.
      ADD_FAILURE() << texto;
    } catch (const ErrorCorvana& e) {
      EXPECT_STREQ(e.what(), error);
    }
  }
}

// 0xD1 would open a two-byte UTF-8 sequence, but O cannot continue it; the token's text still
// comes out as UTF-8.
TEST(TExpParser, BytesQueNoSonUtf8SeLeenComoWindows1252) {
  // "AÑO" in Windows-1252.
  EXPECT_EQ(Leer("A\xD1O"), (Tokens{{ttString, "A\u00D1O"}}));
}

// The longest formula still builds and evaluates, its deepest tree included (a chain of
// sums nests one level per operator); one token more is refused before anything is built.
TEST(TExpParser, UnaFormulaDeMasDeMaximoDeTokensSeRechaza) {
  // This many ones need one plus fewer, giving 2 * unos - 1 tokens: a limit of 7 gives 4 ones and
  // 7 tokens, a limit of 8 gives 7. Another "+1" adds two tokens and passes either limit.
  const std::size_t unos = (TExpParser::MaximoDeTokens + 1) / 2;  // "1+1+...+1"
  std::string formula = "1";
  for (std::size_t k = 1; k < unos; ++k) formula += "+1";
  TFatExpression e;
  e.ParseString(formula);
  EXPECT_EQ(e.ParseValue(), static_cast<double>(unos));
  e.ParseString(formula + "+1");
  try {
    e.ParseValue();
    ADD_FAILURE() << "a formula of more tokens was read";
  } catch (const ErrorCorvana& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Parse error: more than", 0), 0u) << error.what();
  }
  // A single long name is far below the token limit, so this reaches the separate limit on
  // characters.
  e.ParseString(std::string(TFatExpression::MaximoDeCaracteres + 1, 'A'));
  EXPECT_THROW(e.ParseValue(), ErrorCorvana);
}

// The tree shows the binding: + loosest, comparisons tighter, equal ranks to the left.
class ArbolDePrueba : public TExpOwner {
 public:
  // The tree is only built here, never evaluated, so both results are placeholders for the owner a
  // node requires.
  double Evaluate(const std::string&, const std::vector<double>&) override { return 0; }
  double Variable(const std::string&) override { return 0; }
};

// Writes the tree in prefix form, operator first, recursing into the children; a leaf without a
// token prints as "_".
std::string Forma(const TExpNode& nodo) {
  if (nodo.ChildCount() == 0) return nodo.Token() ? nodo.Token()->FText : "_";
  std::string s = "(" + nodo.Token()->FText;
  for (int i = 0; i < nodo.ChildCount(); ++i) s += " " + Forma(nodo.GetChildren(i));
  return s + ")";
}

TEST(TExpNode, FormaDelArbol) {
  // AND binds tighter than comparisons: in the last row it takes 1 and Y first, then > and < apply
  // from left to right.
  const std::pair<const char*, const char*> casos[] = {
      {"A+B>C", "(+ A (> B C))"},
      {"2^3^2", "(^ (^ 2 3) 2)"},
      {"A-B+C", "(+ (- A B) C)"},
      {"-3^2", "(- (^ 3 2))"},
      {"3!", "(! 3)"},
      {"F(A;B+1)", "(F A (+ B 1))"},
      {"X>1 AND Y<2", "(< (> X (AND 1 Y)) 2)"},
  };
  ArbolDePrueba duenio;
  for (const auto& [texto, forma] : casos) {
    TExpParser parser;
    std::string convertido = ConvertirTextoDeFormula(texto);
    parser.SetExpression(convertido);
    // Declared after the parser, so the tree is destroyed before the parser that supplied its
    // tokens.
    TExpNode raiz(duenio, parser.ReadAllTokens(), nullptr);
    raiz.Build();
    std::string f = Forma(raiz);
    const std::string y = "\u00CB";
    // Replaces the first converted AND only, which is enough while no row has two.
    if (const auto p = f.find(y); p != std::string::npos) f.replace(p, y.size(), "AND");
    EXPECT_EQ(f, forma) << texto;
  }
}

}  // namespace exp_parser_test
}  // namespace corvana
