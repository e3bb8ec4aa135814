// The biplot series: its factor table, rescaling about the origin from the base captured at
// the first drawing (never accumulating), arrows governed by the series' connector with no
// connector line or envelope, the symmetric axis range of the tools window's track bar, and
// a biplot read back from a graph file starting again from its stored positions.
#include <gtest/gtest.h>

#include <typeinfo>

#include "charts/biplot_series.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace biplot_series_test {

using prueba::kVerde;

// Compares a biplot's items with known base positions after rescaling, drawing, and saving and
// loading. The first drawing or the first Setescala, whichever comes first, copies the positions
// and arrows into data; from then on Setescala(i) sets each item to its base times s[i]. An empty
// data therefore means that no base has been taken yet, and the tests use its row count to tell
// the two states apart.
struct Base {
  // dx and dy are the arrow's end point in axis coordinates, not an offset from x and y, so they
  // take the same factor as the position.
  double x, y, dx, dy;
};
// Signs are mixed and some coordinates are zero, since rescaling about the origin must keep signs
// and leave zeros at zero.
const Base kBase[] = {{1, 2, 0.5, -0.25}, {-3, 0.4, -1, 2}, {0, -5, 4, 0}};

class Biplot : public prueba::DibujoDeItems {
 protected:
  // Items are filled in without drawing, so every test starts with no base captured and can choose
  // what triggers the capture.
  Biplot() {
    biplot = Serie<TSerieGraficaBiplot>(stbiplot, "B");
    for (const Base& b : kBase) {
      TItemGrafico* item = CrearItemGrafico(stbiplot, biplot);
      item->setXX(b.x);
      item->FDatos.Setvalue(1, b.y);
      item->vector.Direccion = {b.dx, b.dy};
    }
  }
  // Every item at the base times f.
  void EsperarFactor(double f, const char* caso) const {
    for (int i = 0; i < 3; ++i) {
      const TItemGrafico& item = *biplot->Item(i);
      EXPECT_DOUBLE_EQ(item.getxx(), kBase[i].x * f) << caso << " " << i;
      EXPECT_DOUBLE_EQ(item.FDatos.Getvalue(1), kBase[i].y * f) << caso << " " << i;
      EXPECT_DOUBLE_EQ(item.vector.Direccion.x, kBase[i].dx * f) << caso << " " << i;
      EXPECT_DOUBLE_EQ(item.vector.Direccion.y, kBase[i].dy * f) << caso << " " << i;
    }
  }
  TSerieGraficaBiplot* biplot;
};

TEST(TSerieGraficaBiplot, LaTablaDeFactores) {
  // Below 1 the reciprocals of these; from index 20 the factors themselves.
  const double reciprocos[] = {20,  10,  8, 6,    5,   4.5, 4,   3.5, 3,   2.8,
                               2.4, 2.2, 2, 1.75, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1};
  // Index 20 is the factor 1, the only entry that restores the base. Counting on from it, index 28
  // is 2 and index 41, the last, is 120.
  const double factores[] = {1,   1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.75, 2,  2.2, 2.4,
                             2.8, 3,   3.5, 4,   6,   8,   10,  20,   40, 80,  120};
  ASSERT_EQ(TSerieGraficaBiplot::s.size(), 42u);
  for (int i = 0; i < 20; ++i) EXPECT_DOUBLE_EQ(TSerieGraficaBiplot::s[i], 1 / reciprocos[i]) << i;
  for (int i = 0; i < 22; ++i) EXPECT_DOUBLE_EQ(TSerieGraficaBiplot::s[20 + i], factores[i]) << i;
  TGrafico grafico;
  const TSerieGraficaBiplot nueva(&grafico);
  // A new series reports 19 although its items are unscaled: s[19], which is 1/1.1, is applied
  // only if Setescala(19) is called.
  EXPECT_EQ(nueva.Fescala, 19);
  EXPECT_EQ(nueva.data.GetRows(), 0);
}

TEST_F(Biplot, ReescalaDesdeLaBaseSinAcumularFactores) {
  Dibujar(*biplot);
  ASSERT_EQ(biplot->data.GetRows(), 3);
  struct Caso {
    std::vector<int> pasos;
    double factor;
    const char* nombre;
  };
  // The cases run one after another on the same series, so each starts from the scale the last one
  // left. Were factors to accumulate, 19 then 21 would give 1/1.1 x 1.1 = 1 instead of 1.1, and 0,
  // 41, 20 would give 120/20 = 6 instead of 1.
  const Caso casos[] = {
      {{20}, 1, "20 restores"},      {{0}, 1.0 / 20, "0"},           {{41}, 120, "41"},
      {{19, 21}, 1.1, "19 then 21"}, {{0, 41, 20}, 1, "back to 20"},
  };
  for (const Caso& c : casos) {
    for (int v : c.pasos) biplot->Setescala(v);
    EXPECT_EQ(biplot->Fescala, c.pasos.back()) << c.nombre;
    // Moving the items clears the sorted mark.
    EXPECT_FALSE(biplot->FOrdenada) << c.nombre;
    EsperarFactor(c.factor, c.nombre);
  }
  // The table has indices 0 to 41. A bad one throws before any item moves, so the positions of the
  // last case, factor 1, must still be there.
  EXPECT_THROW(biplot->Setescala(42), std::out_of_range);
  EsperarFactor(1, "after a bad index");
}

TEST_F(Biplot, LaBaseSeCapturaEnLaPrimeraPasadaAunqueEsteOculta) {
  biplot->FVisible = false;
  // The canvas is wiped first, so any ink found below could only come from the hidden series.
  Borrar();
  Dibujar(*biplot);
  EXPECT_EQ(biplot->data.GetRows(), 3);
  for (int x = 0; x < 400; x += 7)
    for (int y = 0; y < 300; y += 7) ASSERT_FALSE(Tinta(x, y)) << x << "," << y;
  // The items stand at 120 times the base when the next pass runs. If that pass captured again,
  // index 20 would restore these positions and not the first ones.
  biplot->Setescala(41);
  // Later passes keep the first base.
  Dibujar(*biplot);
  biplot->Setescala(20);
  EsperarFactor(1, "20");
}

TEST_F(Biplot, SinDibujarSeCapturaAlReescalar) {
  // No pass has run, so Setescala has to take the base itself before it multiplies.
  biplot->Setescala(0);
  EsperarFactor(1.0 / 20, "0");
  biplot->Setescala(20);
  EsperarFactor(1, "20");
}

TEST_F(Biplot, LasFlechasSiguenAlConectorYNoSeDibujanNiLineaNiEnvolvente) {
  Rangos(0, 1, 0, 1);
  biplot->limpiar();
  // Zero rows put the series back in the state where the next pass captures a base; the four
  // columns match x, y and the arrow's end.
  biplot->data.dim(0, 4);
  TItemGrafico* a = CrearItemGrafico(stbiplot, biplot);
  a->setXX(0.2);
  a->FDatos.Setvalue(1, 0.2);
  // The arrow runs level from (0.2, 0.2) to (0.8, 0.2), so (0.6, 0.2), sampled below, lies on it
  // and away from both items.
  a->vector.Direccion = {0.8, 0.2};
  TItemGrafico* b = CrearItemGrafico(stbiplot, biplot);
  b->setXX(0.8);
  b->FDatos.Setvalue(1, 0.5);
  // An arrow of no length.
  b->vector.Direccion = {0.8, 0.5};
  biplot->SetDefaultSize(5);
  // A solid green pen one pixel wide lets the arrow be recognised by its exact colour.
  biplot->FConnector.Pen = {kVerde, 1, psSolid};
  // The envelope is switched on and filled, so its absence from the drawing is the series' doing
  // and not a default.
  biplot->FEnvelope.FVisible = true;
  biplot->FEnvelope.Setrelleno(true);
  struct Caso {
    bool conector, vectores;
    bool flecha;
  };
  // The series' own vector setting is overruled by the connector's visibility.
  const Caso casos[] = {{true, false, true}, {false, true, false}, {false, false, false}};
  for (const Caso& c : casos) {
    Borrar();
    biplot->FConnector.FVisible = c.conector;
    biplot->FVectores.visible = c.vectores;
    Dibujar(*biplot);
    // Drawing writes the connector's visibility over the vector setting, so the stored value has
    // changed after the pass.
    EXPECT_EQ(biplot->FVectores.visible, c.conector);
    const TPoint flecha = a->FitToCoord(0.6, 0.2);
    EXPECT_EQ(En(flecha.X, flecha.Y) == kVerde, c.flecha) << c.conector << c.vectores;
    // Halfway between the two points: no connector line, no envelope band.
    const TPoint medio = a->FitToCoord(0.5, 0.35);
    EXPECT_FALSE(Tinta(medio.X, medio.Y)) << c.conector;
    // The items themselves are drawn.
    const TPoint punto = b->FitToCoord(0.8, 0.5);
    EXPECT_TRUE(Tinta(punto.X, punto.Y));
  }
}

TEST(RangoSimetricoDelBiplot, AmbosEjesTomanElMismoRangoAlrededorDelOrigen) {
  struct Caso {
    double xmin, xmax, ymin, ymax, minimo, maximo;
  };
  // Each limit is moved outwards by 0.5 and rounded, and the larger magnitude serves both ends. In
  // the first case 5 + 0.5 = 5.5 rounds to 6 and -3 - 0.5 = -3.5 to -4, so the range is -6 to 6.
  // In the fifth, 3.7 + 0.5 = 4.2 gives 4.
  const Caso casos[] = {
      {-3, 5, -2, 4, -6, 6},
      {-0.2, 0.3, -0.1, 0.4, -1, 1},
      // Halves round to even: -2.5 - 0.5 = -3, 1.5 + 0.5 = 2.
      {-2.5, 1, -1, 1.5, -3, 3},
      {-1.2, 0.4, -0.3, 0.2, -2, 2},
      {-1.2, 3.7, -1.2, 3.7, -4, 4},
      // -2.5 and 2.5 round to the even neighbours.
      {-2, 2, -2, 2, -2, 2},
      // A missing limit takes no part.
      {MissingValue, 2, -1, MissingValue, -2, 2},
  };
  for (const Caso& c : casos) {
    const TRangoSimetrico r = RangoSimetricoDelBiplot(c.xmin, c.xmax, c.ymin, c.ymax);
    EXPECT_EQ(r.minimo, c.minimo) << c.xmin << " " << c.xmax;
    EXPECT_EQ(r.maximo, c.maximo) << c.xmin << " " << c.xmax;
  }
}

TEST(ReescalarBiplots, LasSeriesElegidasReescalanYLosEjesSeAjustan) {
  // The canvas is declared before the window and the graph that use it, so it is destroyed after
  // them.
  LienzoSinVentana lienzo(QSize(400, 300));
  prueba::VentanaDeGraficosDePrueba ventana;
  ventana.lienzo = &lienzo;
  TGrafico grafico;
  for (int k = 0; k < 3; ++k) {
    // Series 0 and 2 are biplots and series 1 is a scatter plot; their items stand at x = 2, 3 and
    // 4.
    auto s = CrearSerieGrafica(k == 1 ? stScatterPlot : stbiplot, &grafico);
    TItemGrafico* item = CrearItemGrafico(s->FTipo, s.get());
    item->setXX(2 + k);
    item->FDatos.Setvalue(1, -1);
    s->Update();
    grafico.AddSerie(std::move(s));
  }
  grafico.Show();
  // These casts are unchecked and hold only because indices 0 and 2 were created as biplots.
  auto* primera = static_cast<TSerieGraficaBiplot*>(grafico.getSerie(0));
  auto* tercera = static_cast<TSerieGraficaBiplot*>(grafico.getSerie(2));
  // Index 28 doubles. Series 0 goes from 2 to 4, series 1 is chosen but is no biplot and stays at
  // 3, and series 2 is not chosen, so its 4 is simply where it began.
  ReescalarBiplots(grafico, {0, 1}, 28, true);
  EXPECT_EQ(primera->Fescala, 28);
  EXPECT_DOUBLE_EQ(primera->getxx(0), 4);
  EXPECT_EQ(tercera->Fescala, 19);
  EXPECT_DOUBLE_EQ(tercera->getxx(0), 4);
  EXPECT_DOUBLE_EQ(grafico.getSerie(1)->getxx(0), 3);
  const TEje& x = *grafico.coordenadas->EjeX;
  const TEje& y = grafico.coordenadas->PrimerEjeY();
  EXPECT_EQ(x.FMin, -y.FMax);
  EXPECT_EQ(x.FMin, y.FMin);
  EXPECT_EQ(x.FMax, y.FMax);
  EXPECT_EQ(x.FMax, -x.FMin);
  EXPECT_GE(x.FMax, 4);
  // Without the adjusting box the axes stay.
  const double antes = x.FMax;
  // Factor 120 applies to the base of 2 and gives 240; applied to the current 4 it would give 480.
  ReescalarBiplots(grafico, {0}, 41, false);
  EXPECT_DOUBLE_EQ(primera->getxx(0), 240);
  EXPECT_EQ(x.FMax, antes);
}

TEST(TSerieGraficaBiplot, LeidaDeUnArchivoVuelveA19YTomaSusPosicionesComoBase) {
  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba carpeta;
  TGraficos graficos;
  auto g = std::make_unique<TGrafico>();
  auto s = std::make_unique<TSerieGraficaBiplot>(g.get());
  s->SetTipo(stbiplot);
  TItemGrafico* item = CrearItemGrafico(stbiplot, s.get());
  item->setXX(1.5);
  item->FDatos.Setvalue(1, -2);
  item->vector.Direccion = {0.5, 1};
  TSerieGraficaBiplot* biplot = s.get();
  g->AddSerie(std::move(s));
  graficos.AddGrafico(std::move(g));
  // The item is saved at twice its base: x = 3, y = -4 and the arrow's end at (1, 2).
  biplot->Setescala(28);
  graficos.filename = carpeta.Ruta("biplot.cgb");
  graficos.guardar();

  TGraficos leidos;
  leidos.cargar(graficos.filename);
  ASSERT_EQ(leidos.Count(), 1);
  auto* leido = dynamic_cast<TSerieGraficaBiplot*>(leidos.GetGrafico(0)->getSerie(0));
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->Fescala, 19);
  EXPECT_EQ(leido->data.GetRows(), 0);
  // The positions read from the file are now the base, so index 0 gives 3/20. Had the earlier base
  // of 1.5 been kept, the result would be 1.5/20.
  leido->Setescala(0);
  EXPECT_DOUBLE_EQ(leido->getxx(0), 3 / 20.0);
  EXPECT_DOUBLE_EQ(leido->Item(0)->FDatos.Getvalue(1), -4 / 20.0);
  EXPECT_DOUBLE_EQ(leido->Item(0)->vector.Direccion.y, 2 / 20.0);
}

}  // namespace biplot_series_test
}  // namespace corvana
