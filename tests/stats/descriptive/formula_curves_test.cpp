// The curves of typed formulas on the headless chart model: the sampled x and the values
// against R, the series' names and the axes of a new graph, limits in either order or as
// formulas, left-hand sides, blank lines and catalogue functions, superimposing inside the
// current graph's Y range, and lines without points or with a syntax error.
#include "stats/descriptive/formula_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/resource_strings.h"
#include "tests/stats/descriptive/formula_curves_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace formula_curves_test {

namespace ref = prueba::referencia_curvas;

// Compared whole against the texts the interface recorded, so a change of wording or accent in the
// message must be made here too. One copy is expected for each formula that yields no point.
const std::string kSinPuntos =
    "Error en la formula o los resultados fuera de rango y no pueden visualizarse";

// The defaults reproduce the range of the R reference, so a test that calls CompararConR must keep
// them or give limits of equal value. The limits are text because they are evaluated as formulas
// too. The step is the range over npuntos: 3 / 100 = 0.03, so the 100th point is 1 + 99 * 0.03 =
// 3.97 and not 4.
TOpcionesCurvas Opciones(std::vector<std::string> lineas, std::string minimo = "1",
                         std::string maximo = "4", int npuntos = 100) {
  TOpcionesCurvas o;
  o.lineas = std::move(lineas);
  o.minimo = std::move(minimo);
  o.maximo = std::move(maximo);
  o.npuntos = npuntos;
  return o;
}

// The R values at the reference points of a series of 100 points from 1 to 4.
void CompararConR(const TSerie& s, const double* y) {
  // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
  ASSERT_EQ(s.Count(), 100);
  for (int k = 0; k < 5; ++k) {
    // Puntos counts from 1 and Item from 0: reference point 34 is Item(33), with x = 1 + 33 * 0.03
    // = 1.99.
    const TItemGrafico& p = *s.Item(ref::Puntos[k] - 1);
    EXPECT_NEAR(p.getxx(), ref::X[k], 1e-13) << k;
    EXPECT_NEAR(p.GetYY(), y[k], 1e-12) << k;
    // The case number of a point is its place in the sampling, counted from 1.
    EXPECT_EQ(p.FCasos.Getvalue(1), ref::Puntos[k]) << k;
  }
}

class CurvasDeFormulas : public ::testing::Test {
 protected:
  // The body of a destructor runs before the members are destroyed, so G is already null when
  // coleccion goes.
  ~CurvasDeFormulas() override { G = nullptr; }
  // Without a current graph the curves go to a new one in coleccion; the superimposing tests pass
  // theirs and also set superponer.
  TResultadoCurvas Graficar(const TOpcionesCurvas& o, TGrafico* actual = nullptr) {
    return GraficarFormulas(evaluador, o, coleccion, actual);
  }
  // Declared first, so it is built before the evaluator and the collection and destroyed after
  // them.
  prueba::UiDePrueba ui;
  TEvaluadorDeCurvas evaluador;
  TGraficos coleccion;
};

TEST_F(CurvasDeFormulas, TwoFormulasMakeOneNewGraphOnACommonScale) {
  const TResultadoCurvas r = Graficar(Opciones({"ln(x)", "(x-1.5)^2"}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_FALSE(r.algunaSinPuntos);
  ASSERT_EQ(coleccion.Count(), 1);
  const TGrafico& g = *coleccion.GetGrafico(0);
  // The result points at the graph the collection holds, not at a copy.
  EXPECT_EQ(r.grafico, &g);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "ln(x)");
  EXPECT_EQ(g.getSerie(1)->getetiqueta(), "(x-1.5)^2");
  CompararConR(*g.getSerie(0), ref::Ln);
  CompararConR(*g.getSerie(1), ref::Cuadrado);
  // A curve is a scatter series whose markers have size 0 and whose connector is visible, so only
  // the line shows. Series count from 0 but their palette colours from 1.
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(g.getSerie(s)->FTipo, stScatterPlot);
    EXPECT_EQ(g.getSerie(s)->FSize, 0);
    EXPECT_TRUE(g.getSerie(s)->FConnector.FVisible);
    EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1));
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Escala común");
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "X");
  // The axis takes the limits as typed, not the extent of the data: the last sampled x is 3.97,
  // yet the maximum is 4.
  EXPECT_EQ(marco.EjeX->FMin, 1.0);
  EXPECT_EQ(marco.EjeX->FMax, 4.0);
  EXPECT_TRUE(g.LaGrilla.visible);
}

// Only the absence of the shared title is checked; that title belongs to graphs with several
// formulas.
TEST_F(CurvasDeFormulas, OneFormulaKeepsItsOwnYTitle) {
  Graficar(Opciones({"ln(x)"}));
  ASSERT_EQ(coleccion.Count(), 1);
  EXPECT_NE(coleccion.GetGrafico(0)->coordenadas->PrimerEjeY().etiqueta->FText, "Escala común");
}

TEST_F(CurvasDeFormulas, LimitsInEitherOrderOrAsFormulasGiveTheSameCurve) {
  // Each pair evaluates to 1 and 4 in some order: 2-1 is 1 and the root of 16 is 4. The last two
  // also show that the function name may be in capitals or not.
  const struct {
    const char *minimo, *maximo;
  } casos[] = {{"1", "4"}, {"4", "1"}, {"2-1", "RAIZ(16)"}, {"raiz(16)", "1"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.minimo) + " .. " + c.maximo);
    // A collection and an evaluator of its own for each case keep the count at one graph and carry
    // nothing over from the previous limits.
    TGraficos propia;
    TEvaluadorDeCurvas e;
    GraficarFormulas(e, Opciones({"ln(x)"}, c.minimo, c.maximo), propia, nullptr);
    ASSERT_EQ(propia.Count(), 1);
    CompararConR(*propia.GetGrafico(0)->getSerie(0), ref::Ln);
    EXPECT_EQ(propia.GetGrafico(0)->coordenadas->EjeX->FMin, 1.0);
    EXPECT_EQ(propia.GetGrafico(0)->coordenadas->EjeX->FMax, 4.0);
  }
  // Each propia ends with its iteration, so G is cleared here without waiting for the fixture's
  // destructor.
  G = nullptr;
}

TEST_F(CurvasDeFormulas, LeftHandSidesBlankLinesAndCatalogueFunctions) {
  const TResultadoCurvas r =
      Graficar(Opciones({"f = (x-1.5)^2", "", "   ", "raiz(t)+exp(-t)", "\t"}));
  // The result keeps the lines that are not blank exactly as typed, left-hand side included; only
  // the label of the series drops the "f = ".
  EXPECT_EQ(r.lineas, (std::vector<std::string>{"f = (x-1.5)^2", "raiz(t)+exp(-t)"}));
  ASSERT_EQ(coleccion.Count(), 1);
  const TGrafico& g = *coleccion.GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "(x-1.5)^2");
  CompararConR(*g.getSerie(0), ref::Cuadrado);
  CompararConR(*g.getSerie(1), ref::RaizMasExp);
  // Any name the catalogue does not know is x; the axis takes the last one.
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "T");
}

TEST_F(CurvasDeFormulas, ACatalogueFunctionWithoutAValueLeavesThePointOut) {
  Graficar(Opciones({"ln(x)"}, "-1", "1"));
  ASSERT_EQ(coleccion.Count(), 1);
  const TSerie& s = *coleccion.GetGrafico(0)->getSerie(0);
  // The step is 2 / 100 = 0.02, so x reaches 0 at the 51st point and the points 52 to 100 have a
  // logarithm: 49 of them. The first is ln(0.02) = -3.912.
  ASSERT_EQ(s.Count(), ref::LnPositivos);
  EXPECT_NEAR(s.Item(0)->GetYY(), ref::LnPrimero, 1e-12);
  for (int i = 0; i < s.Count(); ++i) EXPECT_GT(s.Item(i)->getxx(), 0.0) << i;
}

// A graph of one series from (0, 0) to (5, 10) whose Y axis runs 0 .. 10, titled "Altura".
TGrafico& GraficoDeCeroADiez(TGraficos& coleccion) {
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> s = CrearSerieGrafica(stScatterPlot, g.get());
  s->SetEtiqueta("Datos");
  s->PrepararParaCargarDatos(2);
  for (double x : {0.0, 5.0}) {
    TItemGrafico* p = TItemGrafico::Create<TScatterplotItem>(s.get());
    // The x has its own setter while the y goes into the first data value; 2 * x gives the points
    // (0, 0) and (5, 10).
    p->setXX(x);
    p->FDatos.Setvalue(1, 2 * x);
  }
  s->Update();
  g->AddSerie(std::move(s));
  // Switched on so that the superimposing test can see it switched off.
  g->LaGrilla.visible = true;
  TEjeY& y = g->coordenadas->PrimerEjeY();
  y.SetMin(0);
  y.SetMax(10);
  y.etiqueta->SetText("Altura");
  g->coordenadas->EjeX->etiqueta->SetText("Tiempo");
  // The collection takes ownership, and the reference returned is to the graph it holds.
  return *coleccion.AddGrafico(std::move(g));
}

TEST_F(CurvasDeFormulas, SuperimposedCurvesKeepInsideTheCurrentYRange) {
  TGrafico& g = GraficoDeCeroADiez(coleccion);
  TOpcionesCurvas o = Opciones({"x^2"}, "0", "5");
  o.superponer = true;
  const TResultadoCurvas r = Graficar(o, &g);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(r.grafico, &g);
  EXPECT_EQ(coleccion.Count(), 1);
  ASSERT_EQ(g.Count(), 2);
  const TSerie& curva = *g.getSerie(1);
  // With a step of 0.05, x^2 stays within 10 up to x = 3.15 (9.9225), which is point 64; the next,
  // 3.2, gives 10.24 and is left out.
  ASSERT_EQ(curva.Count(), ref::CuadradosHastaDiez);
  for (int i = 0; i < curva.Count(); ++i) {
    EXPECT_GE(curva.Item(i)->GetYY(), 0.0);
    EXPECT_LE(curva.Item(i)->GetYY(), 10.0);
  }
  const TCoordenadas& marco = *g.coordenadas;
  // Superimposing leaves the ranges and titles of the current graph alone; only the grid changes.
  EXPECT_EQ(marco.PrimerEjeY().FMin, 0.0);
  EXPECT_EQ(marco.PrimerEjeY().FMax, 10.0);
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Altura");
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "Tiempo");
  EXPECT_FALSE(g.LaGrilla.visible);
  EXPECT_EQ(marco.EjeX->FMin, 0.0);
  EXPECT_EQ(marco.EjeX->FMax, 5.0);
}

TEST_F(CurvasDeFormulas, ASuperimposedCurveOutsideTheYRangeIsAnErrorAndAddsNothing) {
  TGrafico& g = GraficoDeCeroADiez(coleccion);
  // Over 0 .. 5 this runs from 100 to 104.95, wholly above the axis maximum of 10.
  TOpcionesCurvas o = Opciones({"x+100"}, "0", "5");
  o.superponer = true;
  const TResultadoCurvas r = Graficar(o, &g);
  EXPECT_TRUE(r.algunaSinPuntos);
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{kSinPuntos});
  EXPECT_EQ(g.Count(), 1);
  EXPECT_EQ(coleccion.Count(), 1);
}

TEST_F(CurvasDeFormulas, ALineWithoutPointsIsReportedAndTheOthersStillDrawn) {
  // Over 1 .. 4 the argument of the logarithm is negative at every point. The first line therefore
  // adds no series, and the second line becomes series 0.
  const TResultadoCurvas r = Graficar(Opciones({"ln(-x)", "x"}));
  EXPECT_TRUE(r.algunaSinPuntos);
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{kSinPuntos});
  ASSERT_EQ(coleccion.Count(), 1);
  const TGrafico& g = *coleccion.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "x");
  EXPECT_EQ(g.getSerie(0)->Count(), 100);
}

TEST_F(CurvasDeFormulas, AGraphLeftWithoutSeriesIsFreed) {
  const TResultadoCurvas r = Graficar(Opciones({"ln(-x)", "raiz(-x)"}));
  EXPECT_TRUE(r.algunaSinPuntos);
  EXPECT_EQ(ui.ui.Textos(), (std::vector<std::string>{kSinPuntos, kSinPuntos}));
  // With no series left the new graph is withdrawn from the collection, and the result must not
  // keep a pointer to it.
  EXPECT_EQ(r.grafico, nullptr);
  EXPECT_EQ(coleccion.Count(), 0);
}

TEST_F(CurvasDeFormulas, ASyntaxErrorEndsTheLoopAtItsLine) {
  // The third formula is valid but comes after the faulty one, so it is not drawn; the curve made
  // before the error stays. The list of lines is complete all the same, because it holds three
  // entries.
  const TResultadoCurvas r = Graficar(Opciones({"x", "x+*2", "x^2"}));
  EXPECT_FALSE(r.errorDeSintaxis.empty());
  ASSERT_EQ(coleccion.Count(), 1);
  const TGrafico& g = *coleccion.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "x");
  EXPECT_EQ(r.lineas.size(), 3u);
}

TEST_F(CurvasDeFormulas, ALimitWithASyntaxErrorDrawsNothing) {
  // An error in a limit is reported through the same field as one in a formula, but here no curve
  // at all is drawn, although the formula itself is valid.
  const TResultadoCurvas r = Graficar(Opciones({"x"}, "1+*", "4"));
  EXPECT_FALSE(r.errorDeSintaxis.empty());
  EXPECT_EQ(coleccion.Count(), 0);
}

}  // namespace formula_curves_test
}  // namespace corvana
