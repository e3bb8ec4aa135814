// The line that joins a series' items and the band along their error limits: which items
// they pass through, in which order, where the line stops, what lies on top, and the band's
// outline, pen and translucent fill.
#include <gtest/gtest.h>

#include <vector>

#include "charts/item_kinds.h"
#include "charts/star_plot_series.h"
#include "core/services/globals.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace connector_envelope_test {

using prueba::kAzul;
using prueba::kRojo;
using prueba::kVerde;
using prueba::Punto;

class Conectores : public prueba::DibujoDeItems {
 protected:
  // Paints the connector alone, without the series' items, so any ink found afterwards comes from
  // the line.
  void DibujarConector(const TSerie& serie) {
    TCanvas canvas(g.grafico.LaImagen, 1);
    serie.FConnector.Show(canvas);
  }
  TPoint Centro(const TItemGrafico& item) const {
    return item.FitToCoord(item.getxx(), item.GetYY());
  }
  // Looks at the single pixel halfway between the two points. Any other stroke crossing there
  // would count too, so the points must be chosen to keep that spot free.
  bool TintaEntre(TPoint a, TPoint b) const { return Tinta((a.X + b.X) / 2, (a.Y + b.Y) / 2); }
};

TEST_F(Conectores, NadaConMenosDeDosItems) {
  TSerie* serie = Serie(stScatterPlot);
  Rangos(0, 1, 0, 1);
  Punto(*serie, 0.5, 0.5);
  DibujarConector(*serie);
  // The scan covers the whole 400 by 300 picture, and ASSERT ends the test at the first inked
  // pixel instead of reporting thousands.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) ASSERT_FALSE(Tinta(x, y)) << x << "," << y;
}

TEST_F(Conectores, SaltaLosItemsOcultos) {
  TSerie* serie = Serie(stScatterPlot);
  Rangos(0, 1, 0, 1);
  const TItemGrafico* a = Punto(*serie, 0.2, 0.2);
  TItemGrafico* b = Punto(*serie, 0.5, 0.8);
  const TItemGrafico* c = Punto(*serie, 0.8, 0.2);
  b->FVisible = false;
  DibujarConector(*serie);
  // One level line from the first point to the last.
  const TPoint pa = Centro(*a);
  // The outer points share Y 0.2, so skipping the hidden one gives a level line. Passing through
  // it would bend the line up to 0.8 and leave ink halfway there.
  EXPECT_EQ(En((pa.X + Centro(*c).X) / 2, pa.Y), clBlack);
  EXPECT_FALSE(TintaEntre(pa, Centro(*b)));
}

TEST_F(Conectores, OrdenaPorXSalvoLasEstrellas) {
  // The points go in as 0.8, 0.2, 0.5. Drawing an ordered connector sorts the series' own items
  // rather than a copy, so their indices change. Item pointers and positions taken before drawing
  // may then no longer match.
  for (const bool ordenado : {true, false}) {
    TSerie* serie = Serie(stScatterPlot);
    Rangos(0, 1, 0, 1);
    for (const double x : {0.8, 0.2, 0.5}) Punto(*serie, x, 0.5);
    serie->FConnector.SetOrdenado(ordenado);
    DibujarConector(*serie);
    EXPECT_EQ(serie->FOrdenada, ordenado);
    EXPECT_EQ(serie->getxx(0) < serie->getxx(1) && serie->getxx(1) < serie->getxx(2), ordenado);
  }
  auto* estrella = Serie<TStarPlotSerie>(ststarplot, "E");
  // In a star the order of the items is the path of its outline, so sorting by X would scramble
  // it. The first item must still be the 3 that was added first.
  for (const double x : {3.0, -3.0, 0.0, 3.0, 1.0, 1.0, 1.0, 1.0}) {
    Punto<TStarPlotItem>(*estrella, x, 0);
  }
  DibujarConector(*estrella);
  EXPECT_FALSE(estrella->FOrdenada);
  EXPECT_EQ(estrella->Item(0)->FX, 3.0);
}

TEST_F(Conectores, LasBarrasApiladasSeUnenPorSusTechos) {
  TSerie* serie = Serie(stStackBarPlot);
  serie->FSubTipo = 2;
  Rangos(0, 4, 0, 4);
  std::vector<TItemGrafico*> barras;
  for (int i = 1; i <= 3; ++i) {
    TItemGrafico* barra = Punto<TStackbarPlotItem>(*serie, i, i);
    barras.push_back(barra);
  }
  serie->FConnector.SetVisible(true);
  // The line has to lie in front, or the bars' own top borders would cover the stretches checked
  // below.
  serie->FConnector.Plano = plAdelante;
  serie->FConnector.Pen.Color = kVerde;
  Dibujar(*serie);
  // From the first bar's right top corner: its own top is not crossed, the others' are.
  for (std::size_t i = 0; i < barras.size(); ++i) {
    const TRect& m = barras[i]->cuerpo.marco;
    // The line leaves the first bar at its right corner, so that bar's top keeps its blue border.
    // It then runs along the full top of each later bar, which therefore reads green.
    EXPECT_EQ(En((m.Left + m.Right) / 2, m.Top), i == 0 ? kAzul : kVerde) << i;
    const TPoint derecha = barras[i]->FitToCoord(barras[i]->xr, barras[i]->GetYY());
    EXPECT_EQ(derecha.Y, m.Top) << i;
  }
  // Between the bars the line climbs from one top to the next.
  for (std::size_t i = 0; i + 1 < barras.size(); ++i) {
    // The gap is crossed from the right edge of one bar to the left edge of the next, each at its
    // own bar's height.
    const TPoint desde = barras[i]->FitToCoord(barras[i]->xr, barras[i]->GetYY());
    const TPoint hasta = barras[i + 1]->FitToCoord(barras[i + 1]->xl, barras[i + 1]->GetYY());
    EXPECT_TRUE(TintaEntre(desde, hasta)) << i;
  }
}

TEST_F(Conectores, LaEstrellaSeCierraYSeDetiene) {
  // Three points, the closing point and the builder's four further items: k + 5 items.
  auto* estrella = Serie<TStarPlotSerie>(ststarplot, "E");
  Rangos(0, 10, 0, 10);
  struct Dato {
    double x, y;
  };
  for (const Dato d : {Dato{-3, -3}, Dato{3, -3}, Dato{0, 3}, Dato{-3, -3}, Dato{5, -5},
                       Dato{5, -5}, Dato{5, -5}, Dato{5, -5}}) {
    Punto<TStarPlotItem>(*estrella, d.x, d.y);
  }
  DibujarConector(*estrella);
  const auto centro = [&](int i) { return Centro(*estrella->Item(i)); };
  // Item 3 repeats item 0, so the third segment, from 2 to 3, closes the triangle.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(TintaEntre(centro(i), centro(i + 1))) << i;
  // The halfway point from (-3, -3) to (5, -5) is (1, -4), below the triangle's base at -3. Ink
  // there could only come from a line that ran on into the further items.
  EXPECT_FALSE(TintaEntre(centro(3), centro(4)));
}

TEST_F(Conectores, DetrasODelanteDeLosItems) {
  TSerie* serie = Serie(stScatterPlot);
  Rangos(0, 1, 0, 1);
  serie->SetDefaultSize(15);
  // Without borders the marker is plain red fill, so the pixel checked below has just two possible
  // colours.
  serie->FBordeCuerpoVisible = false;
  const TItemGrafico* a = Punto<TScatterplotItem>(*serie, 0.2, 0.5);
  Punto<TScatterplotItem>(*serie, 0.8, 0.5);
  serie->FConnector.SetVisible(true);
  serie->FConnector.Pen = {kVerde, 1, psSolid};
  for (const TPlano plano : {plAtras, plAdelante}) {
    Borrar();
    serie->FConnector.Plano = plano;
    Dibujar(*serie);
    const TPoint p = Centro(*a);
    // Two pixels right of the centre is still inside the marker of size 15 and also on the level
    // line. Red means the marker was painted last, green that the line was.
    EXPECT_EQ(En(p.X + 2, p.Y), plano == plAtras ? kRojo : kVerde) << plano;
  }
}

// --- Envelopes ---------------------------------------------------------------------------------

class Envolventes : public prueba::DibujoDeItems {
 protected:
  // Dots at the X values with Y 0.5 and a constant error length of 0.2 up and down.
  TSerie* Banda(std::vector<double> xs) {
    TSerie* serie = Serie(stDotPlot);
    Rangos(0, 1, 0, 1);
    // The limits become 0.3 and 0.7 for every dot. Error bars, borders and fills are switched off
    // so that only the band leaves ink, while the limits still feed its outline.
    serie->FError.Tipo = etConstante;
    serie->FError.Confianza = 0.2;
    serie->FError.UpVisible = serie->FError.DownVisible = false;
    serie->FBordeCuerpoVisible = serie->FRellenoCuerpoVisible = false;
    for (const double x : xs) {
      Punto<TDotplotItem>(*serie, x, 0.5);
    }
    serie->FEnvelope.FVisible = true;
    return serie;
  }
  // Puts the translucent road on or off for the test's length.
  struct Camino {
    // The former value is saved before the body overwrites the global. The destructor puts it back
    // even when a failed ASSERT leaves the test early, so later tests don't inherit the setting.
    explicit Camino(bool translucido) : antes(Direct2dSuported) { Direct2dSuported = translucido; }
    ~Camino() { Direct2dSuported = antes; }
    bool antes;
  };
};

TEST_F(Envolventes, ElContornoPasaPorLosLimitesDeLosVisibles) {
  TSerie* serie = Banda({0.8, 0.2, 0.5, 0.35});
  std::vector<TPoint> puntos = serie->FEnvelope.Puntos();
  // Each visible item gives an upper and a lower point, and the first point is repeated to close
  // the outline. With four items, 0 to 3 run along the top from left to right, 4 to 7 come back
  // along the bottom, and 8 equals 0.
  ASSERT_EQ(puntos.size(), 2u * 4 + 1);
  // Asking for the points already sorts the series, with nothing drawn yet. That is why Item(0) is
  // the one at 0.2 although 0.8 was added first.
  EXPECT_TRUE(serie->FOrdenada);
  const TItemGrafico& primero = *serie->Item(0);
  EXPECT_EQ(puntos[0], primero.FitToCoord(0.2, 0.7));
  EXPECT_EQ(puntos[3], primero.FitToCoord(0.8, 0.7));
  EXPECT_EQ(puntos[4], primero.FitToCoord(0.8, 0.3));
  EXPECT_EQ(puntos[7], primero.FitToCoord(0.2, 0.3));
  EXPECT_EQ(puntos[8], puntos[0]);
  // A hidden middle item is left out on both sides.
  serie->Item(1)->FVisible = false;
  puntos = serie->FEnvelope.Puntos();
  ASSERT_EQ(puntos.size(), 2u * 3 + 1);
  // After the sort, the item hidden above is the one at 0.35, so neither half of the outline may
  // have a point in its column.
  const int columnaOculta = primero.FitToCoord(0.35, 0.5).X;
  for (const TPoint& p : puntos) EXPECT_NE(p.X, columnaOculta);
  // Without visible items there is no outline.
  for (const auto& item : serie->Items) item->FVisible = false;
  EXPECT_TRUE(serie->FEnvelope.Puntos().empty());
}

TEST_F(Envolventes, UnaPlumaDeTresSeVeEnElContornoSinRelleno) {
  const Camino camino(false);
  TSerie* serie = Banda({0.2, 0.5, 0.8});
  // The series' own pen is kept at 1, so a line three pixels wide can only come from the
  // envelope's pen.
  serie->FPen.Width = 1;
  serie->FEnvelope.FPen = {kVerde, 3, psSolid};
  Dibujar(*serie);
  // X 0.4 falls between the items at 0.2 and 0.5, on a straight stretch of the upper limit and
  // away from any corner.
  const TPoint arriba = serie->Item(1)->FitToCoord(0.4, 0.7);
  // Width 3 covers the row of the limit and one on each side, and the rows two away must be clear.
  for (int d = -1; d <= 1; ++d) EXPECT_EQ(En(arriba.X, arriba.Y + d), kVerde) << d;
  EXPECT_FALSE(Tinta(arriba.X, arriba.Y - 2));
  EXPECT_FALSE(Tinta(arriba.X, arriba.Y + 2));
  // Unfilled: the inside stays clear.
  EXPECT_FALSE(Tinta(arriba.X, serie->Item(1)->FitToCoord(0.4, 0.5).Y));
}

TEST_F(Envolventes, RellenoTranslucidoOPleno) {
  for (const bool translucido : {true, false}) {
    const Camino camino(translucido);
    Borrar();
    TSerie* serie = Banda({0.2, 0.5, 0.8});
    serie->FEnvelope.Setrelleno(true);
    serie->Fopacity = 0.5;
    // The flag is cleared first, so the check after drawing shows whether this round set it. Only
    // the translucent way of drawing does.
    g.grafico.ContieneLlamadasaD2D = false;
    Dibujar(*serie);
    EXPECT_EQ(g.grafico.ContieneLlamadasaD2D, translucido);
    const TPoint dentro = serie->Item(1)->FitToCoord(0.4, 0.5);
    // Half red over white keeps red at 255 and leaves green and blue near 128. Without
    // translucency the opacity of 0.5 has no effect and the fill is full red.
    const QColor c = Color(dentro.X, dentro.Y);
    if (translucido) {
      EXPECT_EQ(c.red(), 255);
      EXPECT_NEAR(c.green(), 128, 2);
      EXPECT_NEAR(c.blue(), 128, 2);
    } else {
      EXPECT_EQ(En(dentro.X, dentro.Y), kRojo);
    }
    // Each round builds its own series, so this one is removed before the next is added.
    g.grafico.DeleteSerie(serie, false);
  }
}

}  // namespace connector_envelope_test
}  // namespace corvana
