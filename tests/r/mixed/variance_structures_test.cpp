// The R text of the variance functions and correlation structures, and the factor question
// that three structures ask R at every call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/variance_structures.h"
#include "tests/r/bridge_requests.h"
#include "tests/r/mixed/memory_controls.h"

namespace corvana {
namespace variance_structures_test {

using Lineas = std::vector<std::string>;
using Fabrica = std::function<std::unique_ptr<TBaseCorStructVarFunc>()>;

// Gives classes with different constructors one factory type, so that a table can hold them side
// by side. Each call makes a new object, and no state passes from one case to the next.
template <class T>
Fabrica De() {
  // The constructor is chosen by the base class: correlation structures take the set of controls,
  // variance functions five pointers. if constexpr is needed because the branch not taken would
  // fail to compile for T. Default or null controls leave the object unbound.
  return [] {
    if constexpr (std::is_base_of_v<TcorStruct, T>)
      return std::unique_ptr<TBaseCorStructVarFunc>(new T(ControlesDeCorrelacion{}));
    else
      return std::unique_ptr<TBaseCorStructVarFunc>(
          new T(nullptr, nullptr, nullptr, nullptr, nullptr));
  };
}

// y is used only by the spatial structures. An empty texto means that the structure writes no R
// text.
struct CasoDeTexto {
  Fabrica fabrica;
  std::string covariable, y;
  Lineas estratos;
  std::string texto;
};

TEST(VarianceStructures, EveryClassWritesItsTemplate) {
  // A single name is wrapped in as.numeric(as.character()), while a sum such as x+z goes in as
  // written. Variance functions join their strata with *, correlation structures with /: two
  // strata give bloque*sitio in varIdent and a/b in corCompSymm. Power, constant-power and
  // exponential variances fall back to fitted(.) without a covariate. A spatial structure with
  // neither coordinate drops its strata too and writes corExp().
  const CasoDeTexto casos[] = {
      {De<TvarIdent>(), "dosis", "", {}, "varIdent(form=~1)"},
      {De<TvarIdent>(), "", "", {"bloque", "sitio"}, "varIdent(form=~1|bloque*sitio)"},
      {De<TvarFixed>(), "", "", {"bloque"}, ""},
      {De<TvarFixed>(), "w", "", {}, "varFixed(~as.numeric(as.character(w)))"},
      {De<TvarPower>(),
       "dosis",
       "",
       {"bloque", "sitio"},
       "varPower(form=~as.numeric(as.character(dosis))|bloque*sitio)"},
      {De<TvarPower>(), "", "", {}, "varPower(form=~fitted(.))"},
      {De<TvarConstPower>(), "", "", {"g"}, "varConstPower(form=~fitted(.)|g)"},
      {De<TvarConstPower>(), "v", "", {}, "varConstPower(form=~as.numeric(as.character(v)))"},
      {De<TvarExp>(), "v", "", {"a"}, "varExp(form=~as.numeric(as.character(v))|a)"},
      {De<TvarExp>(), "", "", {}, "varExp(form=~fitted(.))"},
      {De<TcorIndependent>(), "dia", "", {"a"}, ""},
      {De<TcorCompSymm>(), "dia", "", {"a", "b"}, "corCompSymm(form=~1|a/b)"},
      {De<TcorARMA>(), "", "", {}, "corARMA(form=~1,p=1,q=1)"},
      {De<TcorARMA>(), "", "", {"a", "b"}, "corARMA(form=~1|a/b,p=1,q=1)"},
      {De<TcorARMA>(), "t", "", {"g"}, "corARMA(form=~as.integer(t)|g,p=1,q=1)"},
      {De<TcorFixed>(), "", "", {}, "corSymm(value=myCorrValues,form=~1,fixed=TRUE)"},
      {De<TcorFixed>(),
       "t",
       "",
       {"g"},
       "corSymm(value=myCorrValues,form=~(as.integer(t))|g,fixed=TRUE)"},
      {De<TcorExp>(),
       "x",
       "y",
       {},
       "corExp(form=~as.numeric(as.character(x))+as.numeric(as.character(y)),metric=\"euclidean\","
       "nugget=FALSE)"},
      {De<TcorGaus>(),
       "x+z",
       "y+w",
       {"a", "b"},
       "corGaus(form=~x+z+y+w|a/b,metric=\"euclidean\",nugget=FALSE)"},
      {De<TcorLin>(),
       "x+z",
       "y",
       {},
       "corLin(form=~x+z+as.numeric(as.character(y)),metric=\"euclidean\",nugget=FALSE)"},
      {De<TcorRatio>(),
       "x",
       "y+w",
       {},
       "corRatio(form=~as.numeric(as.character(x))+y+w,metric=\"euclidean\",nugget=FALSE)"},
      {De<TcorSpher>(), "x+y", "", {}, "corSpher(form=~x+y,metric=\"euclidean\",nugget=FALSE)"},
      {De<TcorExp>(),
       "",
       "y",
       {"a"},
       "corExp(form=~as.numeric(as.character(y))|a,metric=\"euclidean\",nugget=FALSE)"},
      {De<TcorExp>(), "", "", {"a"}, "corExp()"},
      // Typed text names a variable and never becomes R code.
      {De<TvarPower>(),
       "x\"),q(\"",
       "",
       {"año"},
       "varPower(form=~as.numeric(as.character(`x\"),q(\"`))|`año`)"},
  };
  for (const CasoDeTexto& c : casos) {
    auto objeto = c.fabrica();
    objeto->covariable = c.covariable;
    objeto->estratos = c.estratos;
    // Y exists only in the spatial classes; for the others the cast gives null and the step is
    // skipped.
    if (auto* espacial = dynamic_cast<TSpactialCorStruct*>(objeto.get())) espacial->Y = c.y;
    EXPECT_EQ(objeto->expresion(), c.texto);
  }
  // The table shows both orders starting at 1. A zero order is written out as q=0, not left out.
  TcorARMA arma{ControlesDeCorrelacion{}};
  arma.p = 2;
  arma.q = 0;
  EXPECT_EQ(arma.expresion(), "corARMA(form=~1,p=2,q=0)");
  TcorExp exponencial{ControlesDeCorrelacion{}};
  exponencial.covariable = "x";
  exponencial.Y = "y";
  // nugget is held as the R word itself and copied into the call, so it must be TRUE or FALSE in
  // R's spelling.
  exponencial.nugget = "TRUE";
  EXPECT_EQ(exponencial.expresion(),
            "corExp(form=~as.numeric(as.character(x))+as.numeric(as.character(y)),"
            "metric=\"euclidean\",nugget=TRUE)");
}

class FactorQuestion : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    // Names the data frame in the question sent to R: with the covariate dia it becomes
    // !is.factor(D$dia).
    misdatos = "D";
  }
  void TearDown() override {
    // misdatos outlives the fixture, so it is emptied to keep D from reaching later tests.
    misdatos.clear();
    PedidosDelPuente::TearDown();
  }
};

// The question is negated, so noFactor is the text after the answer true and factor the one after
// false. sinOrden is the text with no covariate.
struct CasoDeFactor {
  Fabrica fabrica;
  std::string noFactor, factor, sinOrden;
};

TEST_F(FactorQuestion, AskedAtEveryCallAndTheAnswerChoosesTheTemplate) {
  // A non-factor is read through as.character to get its values, whereas as.numeric on a factor
  // gives level codes: levels 10, 20 and 40 become 1, 2 and 3. That is why the two templates
  // differ.
  const CasoDeFactor casos[] = {
      {De<TcorSymm>(), "corSymm(form=~as.integer(rank(as.numeric(as.character(dia))))|parcela)",
       "corSymm(form=~as.integer(as.numeric(dia))|parcela)", "corSymm(form=~1|parcela)"},
      {De<TcorAR1>(), "corAR1(form=~as.integer(as.character(dia))|parcela)",
       "corAR1(form=~as.integer(as.numeric(dia))|parcela)", "corAR1(form=~1|parcela)"},
      {De<TcorCAR1>(), "corCAR1(form=~as.numeric(as.character(dia))|parcela)",
       "corCAR1(form=~as.integer(as.numeric(dia))|parcela)", "corCAR1(form=~1|parcela)"},
  };
  for (const CasoDeFactor& c : casos) {
    auto objeto = c.fabrica();
    objeto->covariable = "dia";
    objeto->estratos = {"parcela"};
    // Two opposite answers for the same unchanged object: the second call must ask again, since a
    // remembered answer would repeat the first text.
    servidor.Responder({{200, R"({"result":true})"}, {200, R"({"result":false})"}});
    EXPECT_EQ(objeto->expresion(), c.noFactor);
    EXPECT_EQ(objeto->expresion(), c.factor);
    objeto->covariable.clear();
    EXPECT_EQ(objeto->expresion(), c.sinOrden);  // no question without an order variable
  }
  // Three structures with two questions each make six; the calls with an empty covariate add none.
  EXPECT_EQ(Codigos(), Lineas(6, "!is.factor(D$dia)"));

  // The batch road: a variable of the classification list is a factor; R is not asked.
  TcorAR1 lote{ControlesDeCorrelacion{}};
  // The oracle replaces the question to R. Its list is matched without regard to case, so Dia
  // covers dia, while t is not listed and gets the non-factor template.
  lote.FijarOraculoDeFactor(FactorSegunLista({"Dia"}));
  lote.covariable = "dia";
  EXPECT_EQ(lote.expresion(), "corAR1(form=~as.integer(as.numeric(dia)))");
  lote.covariable = "t";
  EXPECT_EQ(lote.expresion(), "corAR1(form=~as.integer(as.character(t)))");
  // The count is still the six of the loop, so neither batch call reached R.
  EXPECT_EQ(Codigos().size(), 6u);
}

TEST_F(FactorQuestion, AFailedQuestionPropagatesAndLeavesTheExpressionEditEmpty) {
  prueba::EditEnMemoria expresion;
  // Old text is put in first, so that the empty edit at the end proves it was cleared. A failed
  // question must not leave an earlier expression standing as if it were current.
  expresion.texto = "corCAR1(form=~1)";
  ControlesDeCorrelacion controles;
  controles.edExpresion = &expresion;
  TcorCAR1 car{controles};
  car.covariable = "dia";
  servidor.Responder({{500, R"({"error":"object 'D' not found"})"}});
  EXPECT_ANY_THROW(car.show());
  EXPECT_EQ(expresion.texto, "");
}

TEST(VarianceStructureControls, FramesFollowTheKindAndTheSpinsTheArmaOrders) {
  prueba::CajaDeGrupoEnMemoria gbX, gbY, gbARMA, gbEspacial;
  prueba::EditEnMemoria edX, expresion;
  // The constructor alone sets the frame's title; show() is not needed for it.
  TvarExp varianza(&edX, nullptr, &expresion, &gbX, nullptr);
  EXPECT_EQ(gbX.titulo, "Covariable de la función de varianza (opcional)");
  // The next structure is bound to the same edits and frame, so this one lets go of them first.
  varianza.free();

  prueba::CajaNumericaEnMemoria p, q;
  prueba::MemoEnriquecidoEnMemoria memo;
  const Lineas variables = {"parcela", "t"};
  // The metric and nugget controls stay unset: an ARMA structure is built, shown and released
  // without them.
  ControlesDeCorrelacion c;
  c.edX = &edX;
  c.memoEstratos = &memo;
  c.edExpresion = &expresion;
  c.gbX = &gbX;
  c.gbY = &gbY;
  c.pSedit = &p;
  c.qSEdit = &q;
  c.gbOpcionesARMA = &gbARMA;
  c.gbOpcionesSpatial = &gbEspacial;
  c.listadevariables = &variables;
  TcorARMA arma(c);
  EXPECT_EQ(gbX.titulo, "Variable que indica el orden de las observaciones");
  EXPECT_EQ(gbY.titulo, "");
  EXPECT_FALSE(gbY.visible || gbY.habilitada || gbEspacial.visible || gbEspacial.habilitada);
  EXPECT_TRUE(gbARMA.visible && gbARMA.habilitada);
  // show() carries the object's values to the controls, here both orders at their starting 1, and
  // writes the expression.
  arma.show();
  EXPECT_EQ(p.valor, 1);
  EXPECT_EQ(q.valor, 1);
  EXPECT_EQ(expresion.texto, "corARMA(form=~1,p=1,q=1)");
  // From here the flow is reversed: each control hands its value to the object, which rewrites the
  // expression.
  p.Teclear(2);
  edX.Teclear("T");
  // Key 9 is Tab, which commits the memo: PARCELA takes the list's spelling, the empty line goes,
  // and the result becomes the strata.
  memo.Escribir({"PARCELA", ""}, 9);
  EXPECT_EQ(edX.texto, "t");
  EXPECT_EQ(memo.lineas, Lineas{"parcela"});
  EXPECT_EQ(expresion.texto, "corARMA(form=~as.integer(t)|parcela,p=2,q=1)");
  memo.Escribir({"zona"}, 65);  // a key other than Enter and Tab changes nothing
  EXPECT_EQ(arma.estratos, Lineas{"parcela"});
  arma.free();
  // After free() the spin box no longer reaches the object, so q keeps 1 and the expression stays
  // empty.
  q.Teclear(3);
  EXPECT_EQ(arma.q, 1);
  EXPECT_EQ(expresion.texto, "");
}

}  // namespace variance_structures_test
}  // namespace corvana
