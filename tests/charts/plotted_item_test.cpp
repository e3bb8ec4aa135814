// Plotted items on a 400 x 300 picture whose frame runs from (60, 50) to (360, 250): which
// items are in view, the mapping between data and pixels, the offset of grouped series,
// label texts and places, mouse picks linked to the data table, and one drawing pass.
#include "charts/plotted_item.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/services/color_blend.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/test_points.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace plotted_item_test {

using prueba::GraficoConEjes;
using prueba::Punto;
using prueba::VentanaDeGraficosDePrueba;

constexpr TColor kRojo = 0x0000FF;

class Items : public ::testing::Test {
 protected:
  // A series of the kind in the graph; the axes keep their 0 .. 1 ranges.
  TSerie* Serie(TSerieTipo tipo, const std::string& nombre = "S") {
    auto serie = std::make_unique<TSerie>(&g.grafico);
    serie->SetTipo(tipo);
    serie->SetEtiqueta(nombre);
    TSerie* puntero = serie.get();
    g.grafico.AddSerie(std::move(serie));
    Rangos(0, 1, 0, 1);
    return puntero;
  }
  void Rangos(double x0, double x1, double y0, double y1) {
    GraficoConEjes::Rango(g.x, x0, x1);
    GraficoConEjes::Rango(g.y, y0, y1);
  }

  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  VentanaDeGraficosDePrueba ventana;
  GraficoConEjes g;
};

// --- Visibility and mapping ------------------------------------------------------------------

TEST_F(Items, UnItemSeVeHastaMedioDigitoMasAllaDelEje) {
  TSerie* serie = Serie(stScatterPlot);
  struct Caso {
    double x, y;
    bool visible;
  };
  for (const Caso& c : {Caso{1.004, 0.5, true}, Caso{1.006, 0.5, false}, Caso{-0.004, 0.5, true},
                        Caso{-0.006, 0.5, false}, Caso{0.5, 1.004, true}, Caso{0.5, -0.006, false}}) {
    TItemGrafico* item = Punto(*serie, c.x, c.y);
    Rangos(0, 1, 0, 1);
    EXPECT_EQ(item->GetVisible(), c.visible) << c.x << ", " << c.y;
  }
  TItemGrafico* dentro = serie->Item(0);
  // Either end may be the larger.
  Rangos(1, 0, 1, 0);
  EXPECT_TRUE(dentro->GetVisible());
  dentro->FVisible = false;
  EXPECT_FALSE(dentro->GetVisible());
  dentro->FVisible = true;
  serie->FVisible = false;
  EXPECT_FALSE(dentro->GetVisible());
}

TEST_F(Items, ElMapeoDeDatosAPixeles) {
  TSerie* serie = Serie(stScatterPlot);
  const TItemGrafico& item = *Punto(*serie, 0.5, 0.5);
  EXPECT_EQ(item.FitToCoord(0.5, 0.5), (TPoint{210, 150}));
  EXPECT_EQ(item.FitToCoord(0, 0), (TPoint{60, 250}));
  EXPECT_EQ(item.FitToCoord(1, 1), (TPoint{360, 50}));
  // A missing y sits at the axis minimum.
  EXPECT_EQ(item.FitToCoord(0.25, MissingValue), item.FitToCoord(0.25, 0));
  // The graph's origin moves every mapped point...
  g.grafico.FOrigen = {5, 7};
  EXPECT_EQ(item.FitToCoord(0, 0), (TPoint{65, 257}));
  // ... but not the frame centre, where an axis with a missing end puts its items.
  g.y.SetMax(MissingValue);
  EXPECT_EQ(item.FitToCoord(0.9, 0.1), (TPoint{210, 150}));
  Rangos(0, 1, 0, 1);
  g.x.SetMin(MissingValue);
  EXPECT_EQ(item.FitToCoord(0.9, 0.1), (TPoint{210, 150}));
}

TEST_F(Items, DePixelesADatosInvierteElMapeo) {
  TSerie* serie = Serie(stScatterPlot);
  Rangos(-3, 17, 100, 250);
  const TItemGrafico& item = *Punto(*serie, 0, 0);
  for (double x : {-3.0, 0.1, 4.77, 16.9})
    for (double y : {100.0, 131.3, 249.5}) {
      const TPoint p = item.FitToCoord(x, y);
      // One pixel is 20 / 300 in X and 150 / 200 in Y.
      EXPECT_NEAR(item.CoordToXX(p.X), x, 20.0 / 300) << x;
      EXPECT_NEAR(item.CoordToYY(p.Y), y, 150.0 / 200) << y;
    }
}

TEST_F(Items, LasSeriesAgrupadasSeCorrenALosLados) {
  TSerie* a = Serie(StbarPlot, "A");
  TSerie* b = Serie(StbarPlot, "B");
  TItemGrafico* ia = Punto(*a, 0.5, 0.5);
  TItemGrafico* ib = Punto(*b, 0.5, 0.5);
  struct Caso {
    int escala, tamanio, izquierda, derecha;
  };
  // Round(sign(d) escala + d (size + separator 2)), d = -0.5 and +0.5; halves go to even.
  for (const Caso& c : {Caso{1, 14, -9, 9}, Caso{2, 14, -10, 10}, Caso{1, 15, -10, 10},
                        Caso{1, 13, -8, 8}}) {
    g.grafico.Fescala = c.escala;
    a->FSize = b->FSize = c.tamanio;
    EXPECT_EQ(ia->Shift(), c.izquierda) << c.escala << "/" << c.tamanio;
    EXPECT_EQ(ib->Shift(), c.derecha) << c.escala << "/" << c.tamanio;
    EXPECT_EQ(ia->FitToCoord(0.5, 0.5).X, 210 + c.izquierda);
  }
  g.grafico.Fescala = 1;
  // Alone at its X, or beside a hidden series, an item stays centred.
  TItemGrafico* solo = Punto(*a, 0.25, 0.5);
  EXPECT_EQ(solo->Shift(), 0);
  b->FVisible = false;
  EXPECT_EQ(ia->Shift(), 0);
  // Other kinds are never moved.
  TSerie* puntos = Serie(stScatterPlot, "P");
  EXPECT_EQ(Punto(*puntos, 0.5, 0.5)->Shift(), 0);
}

// --- Labels ----------------------------------------------------------------------------------

TEST_F(Items, ElLugarDeLaEtiquetaSegunSuPosicionRelativa) {
  TSerie* serie = Serie(stScatterPlot);
  TItemGrafico& item = *Punto(*serie, 0.5, 0.5);
  const TRect c{200, 120, 220, 160};
  item.cuerpo.marco = c;
  TTitulo& e = item.Etiqueta();
  e.SetText("Etiqueta");
  const int wl = e.GetWidth();
  const int hl = e.GetHeight();
  ASSERT_GT(wl, 0);
  ASSERT_GT(hl, 0);
  struct Caso {
    int p, left, top;  // -1000: where it was
  };
  constexpr int antes = -1000;
  const std::vector<Caso> casos = {
      {-1, antes, c.Top - hl - 1},
      {0, c.Right + 2, antes},
      {1, (c.Left + c.Right - wl) / 2, c.Top - hl - 1},
      {2, c.Left - wl - 2, c.Top - 2 * hl - 1},
      {3, antes, c.Top - hl - 1},
      {4, antes, (c.Top + c.Bottom + hl) / 2},
      {5, antes, c.Bottom + 1},
      {6, c.Left - wl - 2, c.Bottom + 2 * hl + 1},
      {7, (c.Left + c.Right - wl) / 2, c.Bottom + 1},
      {8, (c.Left + c.Right - wl) / 2, (c.Top + c.Bottom + hl) / 2},
      {9, c.Left - wl - 2, c.Top - hl - 1},
      {10, c.Left - wl - 2, c.Bottom + 1},
      {11, antes, antes},
  };
  for (const Caso& k : casos) {
    e.SetLeft(17);
    e.SetTop(23);
    const int left0 = e.GetLeft();
    const int top0 = e.GetTop();
    item.posicionrelativaEtiqueta = k.p;
    item.ColocarEtiqueta();
    EXPECT_EQ(e.GetLeft(), k.left == antes ? left0 : k.left) << "p = " << k.p;
    EXPECT_EQ(e.GetTop(), k.top == antes ? top0 : k.top) << "p = " << k.p;
  }
  // p = 8: centred, its top half its height below the body's centre.
  item.posicionrelativaEtiqueta = 8;
  item.ColocarEtiqueta();
  EXPECT_NEAR(e.GetLeft() + e.GetWidth() / 2.0, (c.Left + c.Right) / 2.0, 1);
  EXPECT_NEAR(e.GetTop(), (c.Top + c.Bottom) / 2.0 + hl / 2.0, 1);
}

TEST_F(Items, LosTextosDeLasEtiquetas) {
  TSerie* serie = Serie(stScatterPlot);
  TItemGrafico& item = *Punto(*serie, 0.25, 0.5);
  item.SetRotulo("rotulo");
  const auto texto = [&](TTipoDeIdentificador tipo) {
    serie->FIdentificador.Tipo = tipo;
    return item.TextoDeEtiqueta();
  };
  EXPECT_EQ(texto(idCaso), "");
  item.FCasos.Setvalue(1, 7);
  EXPECT_EQ(texto(idCaso), "7");
  item.FCasos.Setvalue(1, -2);
  EXPECT_EQ(texto(idCaso), "");
  EXPECT_EQ(texto(IdY), "0.50");
  EXPECT_EQ(texto(idX), "0.25");
  EXPECT_EQ(texto(IdXY), "(0.25;0.50)");
  EXPECT_EQ(texto(idalfa), "rotulo");

  // Whole numbers on an integer scale, in the pair only.
  g.x.LaEscala->SetTipo(tdEntero);
  item.setXX(3);
  EXPECT_EQ(texto(IdXY), "(3;0.50)");
  EXPECT_EQ(texto(idX), "3.00");
  // Dates in the program's date format.
  g.x.LaEscala->SetTipo(tdfecha);
  EXPECT_EQ(texto(idX), FechaATexto(3, MisFormatingSettings));
  // Categories by position; a category the axis lacks names nothing.
  GraficoConEjes::Categorico(g.x, {"alfa", "beta"});
  item.SetXlabel("beta");
  EXPECT_EQ(texto(idX), "beta");
  EXPECT_EQ(texto(IdXY), "(beta;0.50)");
  item.SetXlabel("gamma");
  EXPECT_EQ(item.getxx(), -1);
  EXPECT_EQ(texto(idX), "");
  // No X text on an undefined scale.
  g.x.LaEscala->SetTipo(tdIndefinido);
  EXPECT_EQ(texto(idX), "");
}

TEST_F(Items, ArbolesEnCeroYLineasNoTienenTexto) {
  TSerie* arbol = Serie(stTreePlot, "T");
  arbol->FIdentificador.Tipo = idX;
  EXPECT_EQ(Punto(*arbol, 0, 0.5)->TextoDeEtiqueta(), "");
  EXPECT_EQ(Punto(*arbol, 0.5, 0.5)->TextoDeEtiqueta(), "0.50");
  TSerie* linea = Serie(stLinePlot, "L");
  TItemGrafico* item = Punto(*linea, 0.5, 0.5);
  item->FCasos.Setvalue(1, 4);
  item->SetRotulo("r");
  for (TTipoDeIdentificador tipo : {idCaso, IdY, idX, IdXY, idalfa}) {
    linea->FIdentificador.Tipo = tipo;
    EXPECT_EQ(item->TextoDeEtiqueta(), "") << tipo;
  }
}

TEST_F(Items, IDShowEscribeElTextoYRespetaLoEditado) {
  TSerie* serie = Serie(stScatterPlot);
  TItemGrafico& item = *Punto(*serie, 0.5, 0.5);
  item.cuerpo.marco = {200, 140, 210, 150};
  serie->FIdentificador.Tipo = IdY;
  // The drawing fills a label with the graph's colour; the style comes from the setting.
  serie->FIdentificador.brush.Style = bsClear;
  serie->FIdentificador.Font.Name = "Courier";
  TCanvas canvas(g.grafico.LaImagen, 1);
  item.Etiqueta().SetVisible(true);
  item.IDShow(canvas);
  EXPECT_EQ(item.Etiqueta().FText, "0.50");
  EXPECT_EQ(item.Etiqueta().brush.Style, bsClear);
  EXPECT_EQ(item.Etiqueta().Font.Name, "Courier");
  // What the user typed and chose stays, and the typed text becomes the item's label.
  item.Etiqueta().FText = "mio";
  item.Etiqueta().setEditado(true);
  item.Etiqueta().FTipografiaEditada = true;
  item.Etiqueta().Font.Name = "Arial";
  item.IDShow(canvas);
  EXPECT_EQ(item.Etiqueta().FText, "mio");
  EXPECT_EQ(item.Rotulo(), "mio");
  EXPECT_EQ(item.Etiqueta().Font.Name, "Arial");
}

// --- Picks -----------------------------------------------------------------------------------

class Selecciones : public Items {
 protected:
  Selecciones() {
    tabla.SetDisplay(&grilla);
    tabla.AgregarFilas(40);
    tabla.FFileName = "/datos/campo.cdb2";
    tabla.FNombreTabla = "campo";
    lastdata = &tabla;
    g.grafico.FAssociatedFileName = tabla.FFileName;
    g.grafico.FLaTabla = tabla.FNombreTabla;
    serie = Serie(stScatterPlot);
    serie->Fbrush.Color = kRojo;
    punto = Punto(*serie, 0.5, 0.5);
    punto->FCasos.Setvalue(1, 30);
    punto->cuerpo.marco = {207, 147, 213, 153};
  }
  ~Selecciones() override { lastdata = nullptr; }

  GrillaSinVentana grilla;
  TGrilla tabla;
  TSerie* serie;
  TItemGrafico* punto;
};

TEST_F(Selecciones, CtrlSobreUnPuntoEnlazadoCambiaLaSeleccionDeSuFila) {
  ASSERT_TRUE(tabla.GetFilaSeleccionada(30));
  const int repintados = grilla.repintados;
  ASSERT_TRUE(punto->Selected(210, 150, ssCtrl | ssLeft));
  EXPECT_FALSE(tabla.GetFilaSeleccionada(30));
  EXPECT_TRUE(punto->usomibrush);
  EXPECT_EQ(punto->GetBrush().Color, Light(kRojo, 50));
  EXPECT_EQ(grilla.TopRow(), std::max(1, 30 - grilla.VisibleRowCount() / 2 + 1));
  EXPECT_GT(grilla.repintados, repintados);
  EXPECT_TRUE(punto->Etiqueta().GetVisible());
  // Again: the row is selected back and the point takes the series' colour.
  ASSERT_TRUE(punto->Selected(207, 153, ssCtrl));
  EXPECT_TRUE(tabla.GetFilaSeleccionada(30));
  EXPECT_EQ(punto->GetBrush().Color, kRojo);
  EXPECT_FALSE(punto->Etiqueta().GetVisible());
}

TEST_F(Selecciones, ShiftSobreUnCasoMarcaLaFilaEncontrada) {
  ASSERT_TRUE(punto->Selected(212, 148, ssShift));
  EXPECT_EQ(tabla.FilaEncontrada, 30);
  EXPECT_TRUE(tabla.GetFilaSeleccionada(30));
  EXPECT_EQ(grilla.TopRow(), std::max(1, 30 - grilla.VisibleRowCount() / 2 + 1));
  // An item of two cases is not one row to find.
  tabla.FilaEncontrada = -1;
  punto->FCasos.Setvalue(2, 31);
  ASSERT_TRUE(punto->Selected(212, 148, ssShift));
  EXPECT_EQ(tabla.FilaEncontrada, -1);
}

TEST_F(Selecciones, SinEnlaceOFueraDelCuerpoNoSeTocaLaTabla) {
  // Outside the body, or with a body neither filled nor outlined: no pick.
  EXPECT_FALSE(punto->Selected(214, 150, ssCtrl));
  serie->FRellenoCuerpoVisible = serie->FBordeCuerpoVisible = false;
  EXPECT_FALSE(punto->Selected(210, 150, ssCtrl));
  serie->FRellenoCuerpoVisible = true;
  // Another table, or no key held: a pick that leaves the table alone.
  g.grafico.FLaTabla = "otra";
  EXPECT_TRUE(punto->Selected(210, 150, ssCtrl));
  g.grafico.FLaTabla = tabla.FNombreTabla;
  EXPECT_TRUE(punto->Selected(210, 150, ssLeft));
  EXPECT_TRUE(tabla.GetFilaSeleccionada(30));
  EXPECT_FALSE(punto->usomibrush);
  // Bars are not linked to rows.
  TSerie* barras = Serie(StbarPlot, "B");
  TItemGrafico* barra = Punto(*barras, 0.5, 0.5);
  barra->FCasos.Setvalue(1, 30);
  barra->cuerpo.marco = {100, 100, 300, 200};
  EXPECT_TRUE(barra->Selected(150, 150, ssCtrl));
  EXPECT_TRUE(tabla.GetFilaSeleccionada(30));
}

TEST_F(Selecciones, LaCapaDelItemCubreSuCuerpo) {
  TSerie* otra = Serie(stScatterPlot, "O");
  Punto(*otra, 0.2, 0.2);
  TItemGrafico* segundo = Punto(*otra, 0.5, 0.5);
  segundo->cuerpo.marco = {10, 20, 30, 40};
  ventana.llamadas.clear();
  ASSERT_TRUE(segundo->Selected(30, 40, 0));
  EXPECT_EQ(ventana.llamadas, std::vector<std::string>{"MostrarSobreItem(10,20,30,40,1,1)"});
}

// --- One drawing pass ------------------------------------------------------------------------

TEST_F(Items, UnaBarraConErrorEstandarYSuEtiqueta) {
  TSerie* serie = Serie(StbarPlot, "B");
  serie->FError.Tipo = etErrorEstandar;
  serie->FError.Pen.Color = kRojo;
  TItemGrafico& barra = *TItemGrafico::Create(serie);
  for (int k = 1; k <= 3; ++k) barra.FDatos.Setvalue(k, 2.0 * k);
  barra.setXX(0.5);
  Rangos(0, 1, 0, 10);
  serie->FIdentificador.Tipo = IdY;
  serie->FIdentificador.FVisible = true;
  barra.posicionrelativaEtiqueta = 10;
  const double se = 1.154700538;  // sd(c(2, 4, 6)) / sqrt(3)
  const TPoint media = barra.FitToCoord(0.5, 4);
  const TPoint fin = barra.FitToCoord(0.5, 4 + se);
  ASSERT_LT(fin.Y, media.Y);
  // The frame of a bar from the mean down to the base, as the bar kind lays it out; the
  // body itself is neither filled nor outlined, so only the bar and the label show.
  barra.cuerpo.marco = {media.X - 10, media.Y, media.X + 10, 250};
  serie->FBordeCuerpoVisible = serie->FRellenoCuerpoVisible = false;
  const TRect& cuerpo = barra.cuerpo.marco;

  TCanvas canvas(g.grafico.LaImagen, 1);
  serie->Show(canvas);

  for (int fila = fin.Y; fila <= media.Y; ++fila) EXPECT_EQ(g.En(media.X, fila), kRojo) << fila;
  EXPECT_NE(g.En(media.X, fin.Y - 1), kRojo);
  for (int col = cuerpo.Left; col < cuerpo.Right; ++col) EXPECT_EQ(g.En(col, fin.Y), kRojo) << col;
  EXPECT_NE(g.En(cuerpo.Left - 1, fin.Y), kRojo);
  EXPECT_NE(g.En(cuerpo.Right, fin.Y), kRojo);
  // The lower part is off for bars.
  EXPECT_NE(g.En(media.X, media.Y + 5), kRojo);

  const TTitulo& e = barra.Etiqueta();
  EXPECT_EQ(e.FText, "4.00");
  // Labels are measured as "$" + text less an "A", which may fall a pixel short of the
  // text's advance in the font at hand: the box reaches to the wider of the two.
  const int avance = QFontMetrics(FuenteQt(e.Font)).horizontalAdvance(QString::fromStdString(e.FText));
  const TRect caja{e.GetLeft(), e.GetTop(), std::max(e.GetRight(), e.GetLeft() + avance),
                   e.GetBottom()};
  int tinta = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      const TColor c = g.En(x, y);
      if (c == clWhite || c == kRojo) continue;
      ++tinta;
      EXPECT_TRUE(x >= caja.Left && x < caja.Right && y >= caja.Top && y < caja.Bottom)
          << x << ", " << y;
    }
  EXPECT_GT(tinta, 0);
}

}  // namespace plotted_item_test
}  // namespace corvana
