// The memos of model terms and grouping criteria tidied and checked against the variable
// list, in both forms, and the R requests of reading a formula and of the clean-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "r/mixed/mixed_session_cleanup.h"
#include "r/mixed/term_memo_check.h"
#include "tests/r/bridge_requests.h"
#include "tests/r/mixed/memory_controls.h"

namespace corvana {
namespace term_memos_test {

using Lineas = std::vector<std::string>;
// The spelling in this list is the one the checks restore, so a name typed in another case is
// matched to its entry and rewritten.
const Lineas kVariables = {"bloque", "trat", "x"};

// One input run through both forms, which share the return value valido but may end with different
// lines. marcas has one flag per line of rico, true where the line holds an unknown name.
struct CasoDeMemo {
  Lineas entrada;
  Lineas codigo;  // the code-editor form's lines afterwards
  Lineas rico;    // the rich-edit form's lines afterwards
  std::vector<bool> marcas;
  bool valido;
};

TEST(TermMemos, BothFormsSpellNamesAsTheListDropRepeatsAndFlagUnknownNames) {
  // In the first case the fourth line repeats the first once BLOQUE is respelled, so it goes, and
  // so does the inner empty line. In the second nothing repeats and the closing empty line stays.
  // The decimal comma of 1,5 turns into a point only in the rich-edit form.
  const CasoDeMemo casos[] = {
      {{"BLOQUE", "", "trat:bloque", "bloque"},
       {"bloque", "trat:bloque"},
       {"bloque", "trat:bloque"},
       {false, false},
       true},
      {{"BLOQUE", "trat:bloque", ""},
       {"bloque", "trat:bloque", ""},
       {"bloque", "trat:bloque", ""},
       {false, false, false},
       true},
      {{"as.Factor(x)"}, {"as.factor(x)"}, {"as.factor(x)"}, {false}, true},
      {{"I(x^2)", " Ordered(TRAT) "},
       {"I(x^2)", "ordered(trat)"},
       {"I(x^2)", "ordered(trat)"},
       {false, false},
       true},
      // The check of a line ends at its first unknown name: BLOQUE keeps its spelling.
      {{"TRAT:nada:BLOQUE", "x"},
       {"trat:nada:BLOQUE", "x"},
       {"trat:nada:BLOQUE", "x"},
       {true, false},
       false},
      {{"1,5"}, {"1,5"}, {"1.5"}, {false}, true},
      // Blanks around a name are not part of it; a "?" line is not examined.
      {{"x + 1", "?que es esto"},
       {"x + 1", "?que es esto"},
       {"x + 1", "?que es esto"},
       {false, false},
       true},
  };
  // The check rewrites the memo in place, so each form starts from its own copy of entrada.
  for (const CasoDeMemo& c : casos) {
    prueba::MemoDeCodigoEnMemoria codigo;
    codigo.lineas = c.entrada;
    EXPECT_EQ(compactarmemoyvalidar(codigo, kVariables), c.valido) << c.entrada[0];
    EXPECT_EQ(codigo.lineas, c.codigo) << c.entrada[0];

    prueba::MemoEnriquecidoEnMemoria rico;
    rico.FijarLineas(c.entrada);
    EXPECT_EQ(compactarmemoyvalidar(rico, kVariables), c.valido) << c.entrada[0];
    EXPECT_EQ(rico.lineas, c.rico) << c.entrada[0];
    EXPECT_EQ(rico.marcas, c.marcas) << c.entrada[0];
  }
}

// One line that starts with random=, whatever its case or blanks, exempts the whole memo: no name
// is respelled, no repeat is dropped, and the result is still true.
TEST(TermMemos, ARandomLineLeavesTheCodeMemoUntouched) {
  for (const char* linea :
       {"random=list(bloque=pdIdent(~1))", " Random =list(BLOQUE=pdIdent(~1))"}) {
    prueba::MemoDeCodigoEnMemoria memo;
    // BLOQUE stands before and after the random line. An ordinary memo would respell both and drop
    // the second, so their survival shows that neither side was touched.
    memo.lineas = {"BLOQUE", linea, "BLOQUE"};
    EXPECT_TRUE(compactarmemoyvalidar(memo, kVariables));
    EXPECT_EQ(memo.lineas, (Lineas{"BLOQUE", linea, "BLOQUE"}));
    // A caret line of -1 is no place in the text: the call ended without setting the caret.
    EXPECT_EQ(memo.cursor.linea, -1);
  }
}

TEST(TermMemos, TheFixedPartsCaretStopsBeforeTheFinalLineBreak) {
  prueba::MemoDeCodigoEnMemoria fijos;
  fijos.nombre = "memoEfectosFijos";
  fijos.lineas = {"BLOQUE", "trat:bloque"};
  compactarmemoyvalidar(fijos, kVariables);
  EXPECT_EQ(fijos.cursor.linea, 1);
  EXPECT_EQ(fijos.cursor.columna, 11);  // the end of trat:bloque

  // Starts from lines already tidied, so the name is the only difference that can move the caret.
  prueba::MemoDeCodigoEnMemoria otro;
  otro.lineas = fijos.lineas;
  compactarmemoyvalidar(otro, kVariables);
  EXPECT_EQ(otro.cursor.linea, 2);  // after the final line break: the end of the text
  EXPECT_EQ(otro.cursor.columna, 0);

  // With no text there is no final line break to step back over, and the line must stay at 0
  // instead of going negative.
  prueba::MemoDeCodigoEnMemoria vacio;
  vacio.nombre = "memoEfectosFijos";
  compactarmemoyvalidar(vacio, kVariables);
  EXPECT_EQ(vacio.cursor.linea, 0);
}

class SessionRequests : public prueba::PedidosDelPuente {};

TEST_F(SessionRequests, ReadingAFormulaAsksEveryElementAndKeepsTheLast) {
  // The replies are used in order. The length 2 leads to two element requests, and the second
  // answer, not the first "~", is returned. The length 0 for re[2] ends the reading at once with
  // an empty formula.
  servidor.Responder({{200, R"({"result":2})"},
                      {200, R"({"result":"~"})"},
                      {200, R"({"result":"distance ~ age"})"},
                      {200, R"({"result":0})"}});
  EXPECT_EQ(Leerformula("re[1]"), "distance ~ age");
  EXPECT_EQ(Leerformula("re[2]"), "");
  EXPECT_EQ(Codigos(),
            (Lineas{"length(re[1])", "enc2utf8(as.character(as.character(formula(re[1])[1])))",
                    "enc2utf8(as.character(as.character(formula(re[1])[2])))", "length(re[2])"}));
}

// An unrecognised model kind gives an empty prefix, and its filter must then leave out the second
// startsWith: in R each string starts with "", so rm would take the whole session. The list is
// removed through rm(list=milista) before milista itself is dropped.
TEST_F(SessionRequests, TheCleanUpTakesOnlyTheProgramsPrefixesAsPlainText) {
  BorrarTodosLosDatosyModelosGenerados("NLModel");
  BorrarTodosLosDatosyModelosGenerados("Otro");
  EXPECT_EQ(Codigos(), (Lineas{"milista=ls(all=TRUE)", "minombredelmodelo=\"mnlm.modelo\"",
                               "milista=milista[startsWith(milista,\"R.data\")|startsWith(milista,"
                               "minombredelmodelo)]",
                               "rm(list=milista)", "rm(milista)", "rm(minombredelmodelo)",
                               "milista=ls(all=TRUE)", "minombredelmodelo=\"\"",
                               "milista=milista[startsWith(milista,\"R.data\")]",
                               "rm(list=milista)", "rm(milista)", "rm(minombredelmodelo)"}));
}

}  // namespace term_memos_test
}  // namespace corvana
