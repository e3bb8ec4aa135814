// Series: the defaults of each kind, the extents taken from the items, the Y-axis
// subscription and visibility, sorting, naming and the progress of large loads.
#include "charts/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/error_bars.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/y_axes.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/test_points.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace series_test {

using prueba::Punto;
using prueba::VentanaDeGraficosDePrueba;

// A test builds a series against this graph, fills it with Punto, calls Update to take the extents
// from the items, and hands it to the graph with AddSerie. Nueva stops after the first step, for
// tests that need to set fields or items themselves; Agregar goes through the whole sequence.
class Series : public ::testing::Test {
 protected:
  // The body runs after the members are built, so lienzo already exists. It is declared before
  // ventana and so is destroyed after it, which keeps this pointer valid for the window's whole
  // life.
  Series() { ventana.lienzo = &lienzo; }

  // A series of the kind, not yet in the graph.
  std::unique_ptr<TSerie> Nueva(TSerieTipo tipo = stScatterPlot, const std::string& nombre = "S") {
    // The series gets the graph at construction, but the graph does not list it until AddSerie;
    // until then the unique_ptr owns it and frees it at the end of the test.
    auto serie = std::make_unique<TSerie>(&grafico);
    serie->SetTipo(tipo);
    serie->SetEtiqueta(nombre);
    return serie;
  }
  // A series with points at the ys, updated and added to the graph.
  TSerie* Agregar(const std::string& nombre, std::vector<double> ys) {
    auto serie = Nueva(stScatterPlot, nombre);
    // The xs are the positions 0, 1, 2 and so on, so tests can tell an item by its x.
    for (std::size_t i = 0; i < ys.size(); ++i) Punto(*serie, double(i), ys[i]);
    serie->Update();
    // Taken before the move, which leaves serie null. The pointer holds as long as the graph keeps
    // the series.
    TSerie* puntero = serie.get();
    grafico.AddSerie(std::move(serie));
    return puntero;
  }
  TEjeY& EjeY(int i = 0) { return *grafico.coordenadas->EjesY->GetEje(i); }

  // Declared first, so it is built before the graph and destroyed after it.
  prueba::UiDePrueba ui;
  LienzoSinVentana lienzo{QSize(400, 300)};
  VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
};

// --- Kind defaults ---------------------------------------------------------------------------

// -1 in a column: the kind leaves the setting as it was.
struct FilaDeTipo {
  TSerieTipo tipo;
  int tamanioSinOtro;   // FSize when no size was chosen before
  // Differs from the column before where the kind keeps a size already chosen: a bar plot takes 14
  // from 0 but keeps 20, while a dot density plot takes 5 from either.
  int tamanioConOtro;   // FSize when 20 was chosen before
  // 1 turns the setting on and 0 turns it off: the upper and lower error bars, the connector, and
  // the border and fill of the body.
  int arriba, abajo, conector, borde, relleno;
  int simbolo;
  const char* panel;    // nullptr: unchanged
  // One digit per flag in that order: "11100" is metamorphic, with different symbols and errors
  // allowed, but neither smoothing nor contours.
  const char* banderas; // metamorphic, symbols, errors, smoothing, contours; nullptr: unchanged
};

// Read across, the bar plot's row says: size 14 unless one was chosen, upper error shown, lower
// hidden, connector as it was, border and fill on, square symbol, the error panel, and the first
// three flags set. The last three kinds change none of the columns, so their expected values are
// the starting ones.
const std::vector<FilaDeTipo> kTablaDeTipos = {
    {stScatterPlot, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01011"},
    {stScatterPlotM, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01011"},
    {StScatterPlotVectores, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01011"},
    {StbarPlot, 14, 20, 1, 0, -1, 1, 1, cuadrado, "gbErrores", "11100"},
    {stBoxPlot, 14, 20, 1, 1, 0, 1, 1, cuadrado, "gbOpcionesBoxPlot", "10010"},
    {stLinePlot, 0, 20, -1, -1, -1, -1, -1, -1, nullptr, "00000"},
    {stDotPlot, 7, 20, 1, 1, -1, 1, 1, cuadrado, "gbErrores", "11111"},
    {stDotDensityplot, 5, 5, 0, 0, 0, 0, 1, circulo, "", "11011"},
    {stDitPlot, 5, 5, -1, -1, -1, -1, -1, -1, "", "00000"},
    {stPiePlot, 80, 80, 0, 0, 0, 1, 1, -1, "gbOpcionesPiePlot", "00000"},
    {stStackBarPlot, 14, 14, 0, 0, 0, -1, -1, cuadrado, "", "00000"},
    {stProfileplot, 6, 6, 1, 1, 0, -1, -1, cuadrado, "gbErrores", "11111"},
    {stTreePlot, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01000"},
    {sthistograma, 0, 0, 0, 0, 0, -1, -1, cuadrado, "gbOpcionesDeHistogramas", "00010"},
    {ststarplot, 32, 32, 0, 0, 1, -1, -1, triangulo1, "gbOpcionesStarPlot", "01000"},
    {stSmootedScatterPlot, 0, 0, 0, 0, 1, -1, -1, circulo, "gbOpcionesdeSmooth", "01000"},
    {stCountorPlot, 0, 0, 0, 0, -1, -1, -1, circulo, "gbOpcionesdeContorno", "01000"},
    {stDensidad, 0, 0, 0, 0, 0, -1, -1, cuadrado, "gbOpcionesDensidades", "01000"},
    {stIntervalos, 0, 20, 1, 1, -1, 1, 1, circulo, "gbOpcionesIntervalos", "01100"},
    {stPareto, 14, 20, 0, 0, -1, 1, 1, cuadrado, "", "01000"},
    {stMSTPlot, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01000"},
    {stPolygonPlot, 0, 0, 0, 0, 0, -1, -1, circulo, "", "01000"},
    {stMSNetWork, 6, 6, 0, 0, 0, -1, -1, circulo, "", "01001"},
    {stbiplot, 6, 6, 0, 0, 0, -1, -1, circulo, "gbOpcionesBiplot", "01000"},
    {stSinTipo, 0, 20, -1, -1, -1, -1, -1, -1, nullptr, nullptr},
    {stRgraph, 0, 20, -1, -1, -1, -1, -1, -1, nullptr, nullptr},
    {st2DCentroidPlot, 0, 20, -1, -1, -1, -1, -1, -1, nullptr, nullptr},
};

TEST_F(Series, CadaTipoFijaSusValoresPorOmision) {
  for (const FilaDeTipo& f : kTablaDeTipos) {
    // Twice, from opposite settings, so that what the kind leaves alone shows.
    for (bool antes : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "tipo " << int(f.tipo) << " desde " << antes);
      // A new series for each pass, so that nothing set by the previous kind carries over.
      TSerie s(&grafico);
      s.SetDefaultSize(antes ? 20 : 0);
      s.FError.UpVisible = s.FError.DownVisible = antes;
      s.FConnector.SetVisible(antes);
      s.FBordeCuerpoVisible = s.FRellenoCuerpoVisible = antes;
      s.FSimbolo = cruz;
      s.opciones.grupo = "previo";
      s.Fmetamorfica = s.FSimbolosDiferentes = s.FPermiteVisualizarErrores = antes;
      s.FSuavizable = s.Fcontorneable = antes;
      // The subtype, the error kind and the vectors start at values that differ from what a
      // resetting kind writes, so both a reset and its absence show in the checks at the end.
      s.FSubTipo = 3;
      s.FError.Tipo = etMinMax;
      s.FVectores.visible = true;

      s.SetTipo(f.tipo);

      EXPECT_EQ(s.FTipo, f.tipo);
      EXPECT_EQ(s.FSize, antes ? f.tamanioConOtro : f.tamanioSinOtro);
      // The line plot is the exception: its default size becomes 1 while its size stays at 0 or
      // 20. For the other kinds the two sizes agree.
      EXPECT_EQ(s.FDefaultSize, f.tipo == stLinePlot ? 1 : s.FSize);
      // Turns a column into the expected flag: -1 gives back the starting value, otherwise 1 means
      // true and 0 false. From antes = true, -1 gives true and 0 gives false.
      const auto esperado = [antes](int v) { return v < 0 ? antes : v == 1; };
      EXPECT_EQ(s.FError.UpVisible, esperado(f.arriba));
      EXPECT_EQ(s.FError.DownVisible, esperado(f.abajo));
      EXPECT_EQ(s.FConnector.FVisible, esperado(f.conector));
      EXPECT_EQ(s.FBordeCuerpoVisible, esperado(f.borde));
      EXPECT_EQ(s.FRellenoCuerpoVisible, esperado(f.relleno));
      EXPECT_EQ(s.FSimbolo, f.simbolo < 0 ? cruz : Tsimbolo(f.simbolo));
      EXPECT_EQ(s.opciones.grupo, f.panel ? f.panel : "previo");
      // The digits must be joined in the order of the banderas column, because the two are
      // compared as whole strings.
      const std::string banderas = {char('0' + s.Fmetamorfica), char('0' + s.FSimbolosDiferentes),
                                    char('0' + s.FPermiteVisualizarErrores),
                                    char('0' + s.FSuavizable), char('0' + s.Fcontorneable)};
      EXPECT_EQ(banderas, f.banderas ? f.banderas : std::string(5, antes ? '1' : '0'));
      // Bars and Pareto go back to subtype 0. Code that wants another subtype for a bar plot has
      // to set it after SetTipo, or the call wipes it.
      EXPECT_EQ(s.FSubTipo, f.tipo == StbarPlot || f.tipo == stPareto ? 0 : 3);
      EXPECT_EQ(s.FError.Tipo, f.tipo == stProfileplot ? etNinguno : etMinMax);
      const bool sinVectores =
          f.tipo == stCountorPlot || f.tipo == stDensidad || f.tipo == stPolygonPlot;
      EXPECT_EQ(s.FVectores.visible, !sinVectores);
    }
  }
}

TEST_F(Series, UnaSerieMetamorficaPasaSuNuevoTipoASusItems) {
  auto serie = Nueva(StbarPlot);
  TItemGrafico* item = Punto(*serie, 1, 2);
  ASSERT_TRUE(serie->Fmetamorfica);
  serie->SetTipo(stDotPlot);
  EXPECT_EQ(item->Tipo, stDotPlot);
  // A scatter plot is not metamorphic: its items keep their kind.
  serie->SetTipo(stScatterPlot);
  // What decides is the flag left by the previous kind, read before the new kind replaces it. The
  // dot plot was metamorphic, so the item still follows the change to a scatter plot; the scatter
  // plot cleared the flag, so the change back to bars leaves the item behind, even though bars are
  // metamorphic themselves.
  EXPECT_EQ(item->Tipo, stScatterPlot);
  serie->SetTipo(StbarPlot);
  EXPECT_EQ(item->Tipo, stScatterPlot);
}

// --- Extents ---------------------------------------------------------------------------------

TEST_F(Series, UnaYConstanteSeEnsanchaSoloEnUnGraficoNuevo) {
  // With no series in the graph yet, a range of zero height is opened by 1 on each side: 5 becomes
  // 4 to 6.
  TSerie* primera = Agregar("A", {5, 5, 5});
  EXPECT_EQ(primera->FYMIN, 4);
  EXPECT_EQ(primera->FYMAX, 6);
  // The graph now holds a series, so the same constant 5 keeps its range of 5 to 5.
  auto segunda = Nueva();
  Punto(*segunda, 0, 5);
  Punto(*segunda, 1, 5);
  segunda->Update();
  EXPECT_EQ(segunda->FYMIN, 5);
  EXPECT_EQ(segunda->FYMAX, 5);
}

TEST_F(Series, ElMargenEnXSoloEnUnaEscalaReal) {
  struct Caso {
    TTipoDato tipo;
    double xmin, xmax;
  };
  // The xs are 0 and 10, so a real scale adds 5 % of 10, that is 0.5, on each side. Integer and
  // date scales keep the bare ends.
  for (const Caso& c : {Caso{tdReal, -0.5, 10.5}, Caso{tdEntero, 0, 10}, Caso{tdfecha, 0, 10},
                        Caso{tdCategoria, 0, 2}}) {
    SCOPED_TRACE(int(c.tipo));
    TEjeX& ejeX = *grafico.coordenadas->EjeX;
    ejeX.LaEscala->SetTipo(c.tipo);
    ejeX.ListaCategorias = {"a", "b", "c"};
    auto serie = Nueva();
    TItemGrafico* a = Punto(*serie, 0, 1);
    // In the categorical case the second item's x is 1 but its label is "c", at index 2 of the
    // list. The expected maximum of 2 shows that the extent goes by the categories and not by the
    // item's x.
    TItemGrafico* b = Punto(*serie, c.tipo == tdCategoria ? 1 : 10, 2);
    a->SetXlabel("a");
    b->SetXlabel("c");
    serie->Update();
    EXPECT_DOUBLE_EQ(serie->FXMIN, c.xmin);
    EXPECT_DOUBLE_EQ(serie->FXMAX, c.xmax);
    // The Y margin is 5 % of the range on each side.
    EXPECT_DOUBLE_EQ(serie->FYMIN, 0.95);
    EXPECT_DOUBLE_EQ(serie->FYMAX, 2.05);
  }
}

// A bar's length is its value: bars of means and medians hold 0 in their range, with no
// margin on that side, whatever their errors; dots and mixed signs keep the 5 % margins.
TEST_F(Series, LasBarrasDeMediasYMedianasPartenDeCero) {
  struct Caso {
    const char* nombre;
    TSerieTipo tipo;
    int subtipo;
    std::vector<double> valores;
    double errorArriba;
    double ymin, ymax;
  };
  // A range starting at 0 gets its 5 % on the far side alone: (57.68 + 1.5) * 21 / 20 for the
  // first case, 4 * 1.05 = 4.2 for the medians, -5 * 1.05 = -5.25 below 0. Mixed signs span 6, so
  // 0.3 goes on both ends: -2.3 and 4.3.
  const Caso casos[] = {
      // npk's yield by N: means 52.07 and 57.68, 1.5 of error up.
      {"means above 0", StbarPlot, 0, {52.07, 57.68}, 1.5, 0, 59.18 * 21 / 20},
      {"medians above 0", StbarPlot, 1, {2, 4}, 0, 0, 4.2},
      {"means below 0", StbarPlot, 0, {-3, -5}, 0, -5.25, 0},
      {"means of both signs", StbarPlot, 0, {-2, 4}, 0, -2.3, 4.3},
      {"dots", stDotPlot, 0, {52.07, 57.68}, 0, 52.07 - 5.61 / 20, 57.68 + 5.61 / 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case has its own graph, since the extents of a series depend on whether the graph
    // already holds one, and axis 0 would otherwise cover the earlier cases too.
    TGrafico g;
    g.ElLienzo = &lienzo;
    auto serie = std::make_unique<TSerie>(&g);
    serie->SetTipo(c.tipo);
    // Set after SetTipo, which puts a bar plot's subtype back to 0. Here 0 stands for means and 1
    // for medians.
    serie->FSubTipo = c.subtipo;
    serie->FError.Tipo = etPropio;
    for (std::size_t i = 0; i < c.valores.size(); ++i) {
      // The item class has to match the kind. The cast gives the conditional a common type, as
      // pointers to two sibling classes do not convert to each other.
      TItemGrafico* item = c.tipo == StbarPlot
                               ? static_cast<TItemGrafico*>(
                                     Punto<TBarPlotItem>(*serie, double(i), c.valores[i]))
                               : Punto<TDotplotItem>(*serie, double(i), c.valores[i]);
      item->SetErrorUp(c.errorArriba);
      item->SetErrorDown(0);
    }
    serie->Update();
    EXPECT_NEAR(serie->FYMIN, c.ymin, 1e-12);
    EXPECT_NEAR(serie->FYMAX, c.ymax, 1e-12);
    g.AddSerie(std::move(serie));
    // The axis takes the series' range as it is, with no second margin on top, so a bar's axis
    // starts exactly at 0.
    const TEjeY& eje = *g.coordenadas->EjesY->GetEje(0);
    EXPECT_NEAR(eje.FMin, c.ymin, 1e-12);
    EXPECT_NEAR(eje.FMax, c.ymax, 1e-12);
  }
}

// A minimum the user fixed stays when bars of means would start the axis at 0.
TEST_F(Series, LasBarrasRespetanElMinimoFijadoPorElUsuario) {
  EjeY().SetMin(50);
  // The mark is what protects the limit, and both calls come before AddSerie, when the axis
  // adjusts to the new series. Without them these bars would start the axis at 0.
  EjeY().SetMinimoEditado(true);
  auto serie = Nueva(StbarPlot);
  Punto<TBarPlotItem>(*serie, 0, 52.07);
  Punto<TBarPlotItem>(*serie, 1, 57.68);
  serie->Update();
  grafico.AddSerie(std::move(serie));
  EXPECT_EQ(EjeY().FMin, 50);
}

TEST_F(Series, LosVolumenesSeNormalizanEntreMedioYUnoYMedio) {
  auto serie = Nueva();
  std::vector<TItemGrafico*> items;
  for (double v : {2.0, 4.0, 6.0}) {
    items.push_back(Punto(*serie, v, v));
    items.back()->FVolumen = v;
  }
  // Volumes are scaled to 0.5 + (v - min) / (max - min): with 2 to 6, the 4 becomes 0.5 + 2 / 4 =
  // 1. Update writes the result back into the items, so the original volumes are gone afterwards.
  serie->Update();
  EXPECT_DOUBLE_EQ(items[0]->FVolumen, 0.5);
  EXPECT_DOUBLE_EQ(items[1]->FVolumen, 1.0);
  EXPECT_DOUBLE_EQ(items[2]->FVolumen, 1.5);
  // Equal volumes have a range of 0 to divide by; they become 1, the middle of the scale.
  for (TItemGrafico* item : items) item->FVolumen = 3;
  serie->Update();
  for (TItemGrafico* item : items) EXPECT_EQ(item->FVolumen, 1);
}

TEST_F(Series, MasDeMilItemsAchicanLosSimbolosYQuitanElBorde) {
  // The limit is strict: 1000 items keep the scatter plot's size 6 and the border, 1001 drop to
  // size 2 without one.
  for (int n : {1000, 1001}) {
    auto serie = Nueva();
    serie->PrepararParaCargarDatos(n);
    for (int i = 0; i < n; ++i) Punto(*serie, i, i);
    serie->Update();
    EXPECT_EQ(serie->FSize, n > 1000 ? 2 : 6) << n;
    EXPECT_EQ(serie->FBordeCuerpoVisible, n <= 1000) << n;
  }
}

TEST_F(Series, UnaSerieOcultaNoEnsanchaNada) {
  Agregar("A", {1, 2});
  const TEjeX& ejeX = *grafico.coordenadas->EjeX;
  const double x0 = ejeX.FMin, x1 = ejeX.FMax, y0 = EjeY().FMin, y1 = EjeY().FMax;
  auto oculta = Nueva();
  Punto(*oculta, -50, -100);
  Punto(*oculta, 50, 100);
  // Hidden before it subscribes and updates, so neither step may let its points, far outside the
  // ranges saved above, reach the axes.
  oculta->FVisible = false;
  oculta->SubscribirAlEjeY(0, false);
  oculta->Update();
  EXPECT_EQ(ejeX.FMin, x0);
  EXPECT_EQ(ejeX.FMax, x1);
  EXPECT_EQ(EjeY().FMin, y0);
  EXPECT_EQ(EjeY().FMax, y1);
}

// --- Y axes ----------------------------------------------------------------------------------

TEST_F(Series, OcultarLaUnicaSerieDeUnEjeLoOcultaConTituloYEscala) {
  TSerie* a = Agregar("A", {1, 2});
  // The axis has no other series in view, so it goes out of sight with its title and scale, and
  // comes back with them when the series is shown.
  a->SetFVisible(false);
  EXPECT_FALSE(EjeY().FVisible);
  EXPECT_FALSE(EjeY().etiqueta->FVisible);
  EXPECT_FALSE(EjeY().LaEscala->FVisible);
  a->SetFVisible(true);
  EXPECT_TRUE(EjeY().FVisible);
  EXPECT_TRUE(EjeY().etiqueta->FVisible);
  EXPECT_TRUE(EjeY().LaEscala->FVisible);
  EXPECT_EQ(EjeY().etiqueta->FText, "A");
}

TEST_F(Series, OcultarUnaDeDosRetitulaElEjeSalvoTituloEditado) {
  TSerie* a = Agregar("A", {1, 2});
  TSerie* b = Agregar("B", {3, 4});
  // The title is that of the last visible series on the axis, which is why showing B again takes
  // it back from A.
  EXPECT_EQ(EjeY().etiqueta->FText, "B");
  b->SetFVisible(false);
  EXPECT_TRUE(EjeY().FVisible);
  EXPECT_EQ(EjeY().etiqueta->FText, "A");
  b->SetFVisible(true);
  EXPECT_EQ(EjeY().etiqueta->FText, "B");
  // With none in view the title goes to the first series.
  b->SetFVisible(false);
  a->SetFVisible(false);
  EXPECT_EQ(EjeY().etiqueta->FText, "A");
  // A title the user typed stays.
  a->SetFVisible(true);
  // The text alone would be replaced at the next change of visibility; the edited mark set after
  // it keeps it through the two changes below.
  EjeY().etiqueta->SetText("Mio");
  EjeY().etiqueta->setEditado(true);
  b->SetFVisible(true);
  a->SetFVisible(false);
  EXPECT_EQ(EjeY().etiqueta->FText, "Mio");
}

TEST_F(Series, SuscribirYRemoverReajustanElEje) {
  TSerie* a = Agregar("A", {1, 2});
  TSerie* b = Agregar("B", {10, 20});
  EXPECT_EQ(EjeY().etiqueta->FText, "B");
  // The axis joins both ranges. With 5 % margins A spans 0.95 to 2.05 and B 9.5 to 20.5, so the
  // axis runs from 0.95 to 20.5 and shrinks to A's range once B leaves.
  EXPECT_DOUBLE_EQ(EjeY().FMin, a->FYMIN);
  EXPECT_DOUBLE_EQ(EjeY().FMax, b->FYMAX);
  EXPECT_TRUE(b->RemoverSubscripcion());
  EXPECT_EQ(b->FEjeY, nullptr);
  EXPECT_DOUBLE_EQ(EjeY().FMin, a->FYMIN);
  EXPECT_DOUBLE_EQ(EjeY().FMax, a->FYMAX);
  // B has no axis any more, so a second removal reports false.
  EXPECT_FALSE(b->RemoverSubscripcion());
}

TEST_F(Series, AgregarEjeDaUnEjeNuevoConDecimalesYMarcasDelAnterior) {
  TSerie* a = Agregar("A", {1, 2});
  TSerie* b = Agregar("B", {10, 20});
  // Set before AgregarEje, which copies both from the axis the series leaves at that moment.
  EjeY().LaEscala->SetDecimales(3);
  EjeY().FTicks = 7;
  b->AgregarEje();
  // Fatal on failure, because the next line dereferences the second axis.
  ASSERT_EQ(grafico.coordenadas->EjesY->Count(), 2);
  TEjeY& nuevo = EjeY(1);
  EXPECT_EQ(b->FEjeY, &nuevo);
  EXPECT_EQ(nuevo.LaEscala->GetDecimales(), 3);
  EXPECT_EQ(nuevo.FTicks, 7);
  EXPECT_DOUBLE_EQ(nuevo.FMin, b->FYMIN);
  EXPECT_DOUBLE_EQ(nuevo.FMax, b->FYMAX);
  EXPECT_DOUBLE_EQ(EjeY().FMin, a->FYMIN);
  EXPECT_DOUBLE_EQ(EjeY().FMax, a->FYMAX);
  EXPECT_EQ(EjeY().etiqueta->FText, "A");
  EXPECT_EQ(nuevo.etiqueta->FText, "B");
}

TEST_F(Series, AgregarEjeConLaUnicaSerieDejaElEjeVacio) {
  TSerie* a = Agregar("A", {1, 2});
  a->AgregarEje();
  // With no subscribers left the limits are inverted, the minimum far above the maximum, so the
  // first value to arrive replaces both.
  EXPECT_EQ(EjeY().FMin, 1e20);
  EXPECT_EQ(EjeY().FMax, -1e20);
  EXPECT_TRUE(EjeY().FSubscriptores.empty());
  EXPECT_EQ(a->FEjeY, &EjeY(1));
}

// --- Items, names and progress ---------------------------------------------------------------

TEST_F(Series, OrdenarPorX) {
  // The second list repeats the 3, so equal keys are covered as well.
  for (const std::vector<double>& xs : {std::vector<double>{3, 1, 2},
                                        std::vector<double>{5, 3, 9, 1, 7, 2, 8, 3}}) {
    auto serie = Nueva();
    for (double x : xs) Punto(*serie, x, x);
    ASSERT_FALSE(serie->FOrdenada);
    // Both bounds are inclusive positions, hence Count() - 1.
    serie->ordenar(0, serie->Count() - 1);
    std::vector<double> ordenados;
    for (int i = 0; i < serie->Count(); ++i) ordenados.push_back(serie->getxx(i));
    std::vector<double> esperados = xs;
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(ordenados, esperados);
    EXPECT_TRUE(serie->FOrdenada);
    // A change of X undoes the order.
    serie->Item(0)->setXX(100);
    EXPECT_FALSE(serie->FOrdenada);
  }
}

TEST_F(Series, SetEtiquetaRecortaYRenombraLaEntradaDelGrafico) {
  auto serie = Nueva(stScatterPlot, "  Peso  ");
  EXPECT_EQ(serie->getetiqueta(), "Peso");
  TSerie* s = serie.get();
  grafico.AddSerie(std::move(serie));
  s->SetEtiqueta(" Talla ");
  // The graph keeps its own copy of the name as the entry's text. Renaming the series must update
  // that entry too, trimmed in the same way.
  EXPECT_EQ(grafico.Strings(0), "Talla");
  EXPECT_EQ(s->FEtiqueta, "Talla");
}

TEST_F(Series, ElProgresoDeCargaSeMuestraSoloConMasDeQuinientosItems) {
  for (int n : {500, 501}) {
    // The record accumulates over the test, so it is emptied to count just this pass.
    ui.ui.progreso.clear();
    auto serie = Nueva(stScatterPlot, "Peso");
    serie->PrepararParaCargarDatos(n);
    const auto& p = ui.ui.progreso;
    EXPECT_NE(std::find(p.begin(), p.end(),
                        "FijarTitulo(Cargando serie grafica... Peso, (# " + std::to_string(n) + "))"),
              p.end());
    // The title is set for both counts, but the bar is shown from 501 items on.
    EXPECT_EQ(std::count(p.begin(), p.end(), "Mostrar()"), n > 500 ? 1 : 0) << n;
    // Each new item moves the bar to the item count.
    ui.ui.progreso.clear();
    for (int i = 0; i < n; ++i) Punto(*serie, i, i);
    // The position follows the items even at 500, where the bar was not shown.
    EXPECT_EQ(serie->stBarradeprogreso.posicion(), n);
  }
}

TEST_F(Series, BuscarPorRotuloMarcaLosItemsYLosCopiaEnUnaSerieNueva) {
  TSerie* serie = Agregar("A", {1, 2, 3});
  TVectorEntero posiciones;
  // Setvalue counts from 1, so Count() + 1 appends. The values themselves are item positions from
  // 0, and 7 lies past the three items and is skipped.
  for (int i : {0, 2, 7}) posiciones.Setvalue(posiciones.Count() + 1, i);  // 7: not held
  constexpr TColor kVerde = 0x00A200;
  serie->BuscaItemsPorRotulo("hallados", posiciones, true, 3, kVerde, true, true, true);
  EXPECT_EQ(serie->FIdentificador.Tipo, idalfa);
  for (int i : {0, 2}) {
    TItemGrafico& item = *serie->Item(i);
    EXPECT_TRUE(item.usomibrush) << i;
    EXPECT_EQ(item.GetBrush().Color, kVerde) << i;
    EXPECT_EQ(item.GetSize(), serie->FSize + 3) << i;
    EXPECT_TRUE(item.Etiqueta().GetVisible()) << i;
  }
  // Item 1 was not among the positions, so it keeps the series' brush and size.
  EXPECT_FALSE(serie->Item(1)->usomibrush);
  EXPECT_FALSE(serie->Item(1)->usomitamanio);
  ASSERT_EQ(grafico.Count(), 2);
  const TSerie& nueva = *grafico.getSerie(1);
  EXPECT_EQ(grafico.Strings(1), "hallados");
  EXPECT_EQ(nueva.FTipo, stScatterPlot);
  EXPECT_EQ(nueva.Fbrush.Color, kVerde);
  EXPECT_EQ(nueva.FSize, serie->FSize + 3);
  ASSERT_EQ(nueva.Count(), 2);
  // Agregar used the positions as xs, so 0 and 2 show that the right items were copied, in order.
  EXPECT_EQ(nueva.getxx(0), 0);
  EXPECT_EQ(nueva.getxx(1), 2);
  // The search marks the limits as edited, so they stay when series are added or hidden later.
  EXPECT_TRUE(EjeY().FMinimoEditado && EjeY().FMaximoEditado);
  EXPECT_TRUE(grafico.coordenadas->EjeX->FMinimoEditado);

  // Without colouring or enlarging the items take the series' brush and size back; with
  // nothing found no series is made.
  TVectorEntero ninguno;
  serie->BuscaItemsPorRotulo("nada", ninguno, false, 3, kVerde, true, false, false);
  EXPECT_EQ(grafico.Count(), 2);
  // Items 0 and 2 still carry the brush, size and visible label of the first search; this call
  // with the options off has to take them back.
  serie->BuscaItemsPorRotulo("otra vez", posiciones, false, 3, kVerde, false, false, false);
  EXPECT_FALSE(serie->Item(0)->usomibrush);
  EXPECT_EQ(serie->Item(0)->GetSize(), serie->FSize);
  EXPECT_FALSE(serie->Item(0)->Etiqueta().GetVisible());
  EXPECT_EQ(grafico.Count(), 2);
}

TEST_F(Series, LosColoresDeSeriesRecorrenVeintiseisEntradas) {
  const TPaleta paleta;
  // Palette entries count from 1 and series from 0: series 25 takes entry 26, and series 26 starts
  // over at entry 1.
  EXPECT_EQ(TSerie::getpaleta(0), paleta.Getcolor(1));
  EXPECT_EQ(TSerie::getpaleta(26), TSerie::getpaleta(0));
  EXPECT_EQ(TSerie::getpaleta(25), paleta.Getcolor(26));
  EXPECT_EQ(paleta.Getcolor(1), 0x0000FFu);
  EXPECT_EQ(paleta.Getcolor(26), 0xFF80FFu);
}

}  // namespace series_test
}  // namespace corvana
