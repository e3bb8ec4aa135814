// The random part of a mixed model written from the random-effects tree or memo, with the
// R requests that create its groupings on the connector road and none on the batch road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/random_effects.h"
#include "tests/r/bridge_requests.h"
#include "tests/r/mixed/memory_controls.h"

namespace corvana {
namespace random_part_test {

using Lineas = std::vector<std::string>;

// Writes the random part of a model from trees and memos held in memory, and compares the text,
// the memo afterwards and the requests sent to R. Small structs describe a tree, which Arbol
// flattens into nodes. The table test runs each case on the connector road and then on the batch
// road, restoring the memo in between. The fixture sets the global misdatos, whose value is
// written into the requests, and the request log grows throughout a test. The closing tests
// exercise the term helpers and the term object without a bridge.
struct Agrupamiento {
  std::string texto;
  bool marcado;
  std::string clase;  // the chosen covariance class; "" for none
};

// One top-level node of the tree with the groupings below it, in the order in which they are to
// appear.
struct Termino {
  std::string texto;
  std::vector<Agrupamiento> agrupamientos;
};

// Nodes are listed parent first with depths 0, 1 and 2, so position and depth alone carry the
// structure. A term with two groupings gives 1 + 2 * (1 + 4) = 11 nodes.
prueba::ArbolEnMemoria Arbol(const std::vector<Termino>& terminos) {
  prueba::ArbolEnMemoria arbol;
  for (const Termino& t : terminos) {
    arbol.nodos.push_back({t.texto, 0, cFlatUnCheck});
    for (const Agrupamiento& a : t.agrupamientos) {
      arbol.nodos.push_back({a.texto, 1, a.marcado ? cFlatChecked : cFlatUnCheck});
      // All four classes are listed even under an unchecked grouping. An empty clase matches none
      // of them and leaves every radio node unchecked.
      for (const char* clase : {"pdSymm", "pdDiag", "pdIdent", "pdCompSymm"})
        arbol.nodos.push_back({clase, 2, a.clase == clase ? cFlatRadioChecked : cFlatRadioUnCheck});
    }
  }
  return arbol;
}

// One input pair and what it must produce; the same text and resulting memo are expected on both
// roads.
struct CasoAleatorio {
  Lineas memo;
  std::vector<Termino> arbol;
  std::string texto;
  Lineas memoDespues;
  Lineas pedidos;  // on the connector road
};

class RandomPart : public prueba::PedidosDelPuente {
 protected:
  // The name has to be set before any text is written, since requests such as
  // interaction(misdatos$a,misdatos$b) contain it.
  void SetUp() override {
    PedidosDelPuente::SetUp();
    misdatos = "misdatos";
  }
  void TearDown() override {
    misdatos.clear();
    PedidosDelPuente::TearDown();
  }
};

TEST_F(RandomPart, TreeAndMemoFormsOnBothRoads) {
  // parcela(bloque) has a class chosen but is unchecked under both terms, so it must not appear in
  // any expected text.
  const std::vector<Termino> ejemplo = {
      {"Constante", {{"bloque", true, "pdSymm"}, {"parcela(bloque)", false, "pdSymm"}}},
      {"x", {{"bloque", true, "pdIdent"}, {"parcela(bloque)", false, "pdSymm"}}}};
  // Memo lines without ">" or "+" leave the text to the tree; a line with either makes the memo
  // decide and the tree is ignored. "bloque>parcela" alone gives the parcela effects within
  // bloque, while adding the line "bloque" turns the pair into two nested groupings.
  const CasoAleatorio casos[] = {
      {{"bloque", "parcela"},
       ejemplo,
       ",random=list(bloque=pdSymm(~1),bloque=pdIdent(~x-1))",
       {"bloque", "parcela"},
       {}},
      {{"bloque"}, {{"Constante", {{"bloque", false, "pdSymm"}}}}, "", {"bloque"}, {}},
      // Groups by text ignoring case; a grouping without a chosen class keeps pdSymm.
      {{"Bloque"},
       {{"Constante", {{"BLOQUE", true, ""}}}, {"a*b", {{"bloque", true, "pdDiag"}}}},
       ",random=list(BLOQUE=pdSymm(~1),BLOQUE=pdDiag(~a:b-1))",
       {"Bloque"},
       {}},
      {{"bloque>parcela"},
       ejemplo,
       ",random=list(bloque=pdIdent(~parcela-1))",
       {"bloque>parcela"},
       {}},
      {{"bloque", "bloque>parcela"},
       ejemplo,
       ",random=list(bloque=pdIdent(~1),parcela=pdIdent(~1))",
       {"bloque", "bloque>parcela"},
       {}},
      {{"a+b"},
       ejemplo,
       ",random=list(.U.=pdBlocked(list(pdIdent(~a-1),pdIdent(~b-1))))",
       {"a+b"},
       {".U.=rep(\"U\",nrow(misdatos))"}},
      {{"bloque", "a+b"},
       ejemplo,
       ",random=list(bloque=pdBlocked(list(pdIdent(~1),pdIdent(~a-1),pdIdent(~b-1))))",
       {"bloque", "a+b"},
       {}},
      // Three levels: the outer two become the interaction a_b. in R.
      {{"a>b>c"},
       ejemplo,
       ",random=list(a_b.=pdIdent(~c-1))",
       {"a>b>c"},
       {"a_b.=interaction(misdatos$a,misdatos$b)"}},
      {{"a", "a>b>c"},
       ejemplo,
       ",random=list(a=pdIdent(~1),a_b.=pdIdent(~c-1))",
       {"a", "a>b>c"},
       {"a_b.=interaction(misdatos$a,misdatos$b)"}},
      // "*" reads ":" afterwards, and blank lines go.
      {{"a*b+c", " "},
       ejemplo,
       ",random=list(.U.=pdBlocked(list(pdIdent(~a:b-1),pdIdent(~c-1))))",
       {"a:b+c"},
       {".U.=rep(\"U\",nrow(misdatos))"}},
  };
  for (const CasoAleatorio& c : casos) {
    const prueba::ArbolEnMemoria arbol = Arbol(c.arbol);
    prueba::MemoDeCodigoEnMemoria memo;
    memo.lineas = c.memo;
    // The log is not emptied between cases, so its length is noted here and the requests after
    // that point belong to this case.
    const std::size_t antes = Codigos().size();
    EXPECT_EQ(EvaluarExpresionParaEfectosAleatorios(memo, arbol), c.texto) << c.memo[0];
    // The memo is compared as well because the call may rewrite it: "a*b+c" followed by a blank
    // line becomes the single line "a:b+c".
    EXPECT_EQ(memo.lineas, c.memoDespues) << c.memo[0];
    const Lineas codigos = Codigos();
    EXPECT_EQ(Lineas(codigos.begin() + static_cast<std::ptrdiff_t>(antes), codigos.end()),
              c.pedidos)
        << c.memo[0];

    // The first call may have changed the lines, so the batch road starts again from the original
    // ones.
    memo.lineas = c.memo;
    EXPECT_EQ(Rdirect_EvaluarExpresionParaEfectosAleatorios(memo, arbol), c.texto) << c.memo[0];
    EXPECT_EQ(memo.lineas, c.memoDespues) << c.memo[0];
    EXPECT_EQ(Codigos().size(), codigos.size()) << c.memo[0];  // nothing sent on the batch road
  }
}

// Two terms share the grouping a*b, so the second must reuse the column a_b that the first one
// created.
TEST_F(RandomPart, ACrossedGroupingUnderTwoTermsIsCreatedOnce) {
  const prueba::ArbolEnMemoria arbol =
      Arbol({{"Constante", {{"a*b", true, "pdSymm"}}}, {"x", {{"a*b", true, "pdIdent"}}}});
  prueba::MemoDeCodigoEnMemoria memo;
  memo.lineas = {"a*b"};
  EXPECT_EQ(EvaluarExpresionParaEfectosAleatorios(memo, arbol),
            ",random=list(a_b=pdSymm(~1),a_b=pdIdent(~x-1))");
  // attach lets paste(a,b) find the columns without a prefix, and detach follows once the new
  // column exists. Three requests for two terms show that the column was not built again.
  EXPECT_EQ(Codigos(), (Lineas{"attach(misdatos)", "misdatos<-cbind(misdatos,\"a_b\"=paste(a,b))",
                               "detach(misdatos)"}));
}

// The queued replies answer attach, the failing cbind and detach in that order. The error must
// reach the caller, but not before the data frame is detached.
TEST_F(RandomPart, AFailedCombinationStillDetachesTheDataFrame) {
  const prueba::ArbolEnMemoria arbol = Arbol({{"Constante", {{"a*b", true, "pdSymm"}}}});
  prueba::MemoDeCodigoEnMemoria memo;
  memo.lineas = {"a*b"};
  servidor.Responder({{200, "{}"}, {500, R"({"error":"object 'a' not found"})"}, {200, "{}"}});
  EXPECT_ANY_THROW(EvaluarExpresionParaEfectosAleatorios(memo, arbol));
  EXPECT_EQ(Codigos().back(), "detach(misdatos)");
  // Exactly three requests means the failed one was not repeated and nothing was sent after the
  // detach.
  EXPECT_EQ(Codigos().size(), 3u);
}

TEST_F(RandomPart, TheLme4FormTakesTheCheckedGroupingsThatAreMemoLines) {
  // parcela(bloque) is checked here but is not a memo line, so it is left out of the lme4 text.
  const prueba::ArbolEnMemoria arbol =
      Arbol({{"Constante", {{"bloque", true, "pdSymm"}, {"bloque>parcela", false, "pdSymm"}}},
             {"x",
              {{"bloque", false, "pdSymm"},
               {"bloque>parcela", true, "pdSymm"},
               {"parcela(bloque)", true, "pdSymm"}}},
             {"z+1", {{"bloque", true, "pdSymm"}}}});
  prueba::MemoDeCodigoEnMemoria memo;
  memo.lineas = {"bloque", "bloque>parcela"};
  // The order follows the memo lines, not the tree: both bloque terms come before the nested one,
  // although x stands before z+1. The term x gets "-1" to drop the implied intercept, z+1 already
  // states its constant, and ">" becomes ":".
  EXPECT_EQ(EvaluarExpresionParaEfectosAleatoriosModelo_mer(memo, arbol),
            "+(1|bloque)+(z+1|bloque)+(x-1|bloque:parcela)");
  // When no checked grouping matches a memo line, the result is empty text and not an error.
  memo.lineas = {"otra"};
  EXPECT_EQ(EvaluarExpresionParaEfectosAleatoriosModelo_mer(memo, arbol), "");
  EXPECT_TRUE(Codigos().empty());
}

TEST(RandomTerms, ConstantsNestingAndTheTermsText) {
  // incluyeconstante accepts spaces around the plus sign, while incluyeElterminoUno needs "+1"
  // unbroken. In "x+10" the 1 is part of a longer number and does not count as the constant.
  EXPECT_TRUE(incluyeconstante("x + 1"));
  EXPECT_FALSE(incluyeElterminoUno("x + 1"));
  EXPECT_TRUE(incluyeElterminoUno("x+1"));
  EXPECT_FALSE(incluyeconstante("x+10"));
  EXPECT_TRUE(tieneanidamientopropio("a>b"));
  EXPECT_FALSE(tieneanidamientopropio("a+b"));

  TEfectoAleatorio e;
  // A new effect starts as the constant term with the pdSymm class.
  EXPECT_EQ(e.expresion(), "pdSymm(~1)");
  e.Terminoaleatorio = "x";
  e.TipoVarianza = "pdIdent";
  EXPECT_EQ(e.expresion(), "pdIdent(~x-1)");
  e.Terminoaleatorio = "x + 1";
  // A term that already includes the constant gets no "-1" and keeps its spacing as typed.
  EXPECT_EQ(e.expresion(), "pdIdent(~x + 1)");
  prueba::MemoDeCodigoEnMemoria agrupamiento;
  // The effect holds a pointer to the memo, so lines added later are seen by the next call. An
  // empty memo gives no grouping text, and several lines are joined with "/" after the bar.
  e.MemoRandomGrouping = &agrupamiento;
  EXPECT_EQ(e.estratificacion(), "");
  agrupamiento.lineas = {"bloque", "parcela"};
  EXPECT_EQ(e.estratificacion(), "|bloque/parcela");
}

TEST(RandomTerms, ATermShowsItselfAndFollowsItsCovarianceChoice) {
  // A radio group in memory that starts with nothing selected and keeps the handler given to it,
  // so the test can call that handler itself.
  struct Opciones final : GrupoDeOpciones {
    std::vector<std::string> items = {"pdSymm", "pdDiag", "pdIdent", "pdCompSymm"};
    int indice = -1;
    Manejador alPulsar;
    std::vector<std::string> Items() const override { return items; }
    int ItemIndex() const override { return indice; }
    void FijarItemIndex(int i) override { indice = i; }
    void FijarAlPulsar(Manejador m) override { alPulsar = std::move(m); }
  } opciones;
  prueba::EditEnMemoria edit;
  TEfectoAleatorio e;
  e.Terminoaleatorio = "x";
  e.edRandomExpression = &edit;
  e.rgRandomVarType = &opciones;
  e.show();
  // show selects the entry for the default class, index 0, and writes the expression into the
  // edit.
  EXPECT_EQ(opciones.indice, 0);
  EXPECT_EQ(edit.texto, "pdSymm(~x-1)");
  // Assigning the index runs no handler, so the click is made by calling the stored one. Index 2
  // is pdIdent, and both the effect and the edit must follow.
  opciones.indice = 2;
  prueba::LlamarManejadorEnMemoria(opciones.alPulsar);
  EXPECT_EQ(e.TipoVarianza, "pdIdent");
  EXPECT_EQ(edit.texto, "pdIdent(~x-1)");
}

}  // namespace random_part_test
}  // namespace corvana
