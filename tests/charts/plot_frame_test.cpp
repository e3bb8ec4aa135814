// The plot frame: the layout of its axes on a 400 x 300 picture, tick counts by kind of
// axis, shifts and enlargement, the range reset from the visible series, and the drawing of
// the axes in a pass. Every expected position comes from the model's own rooms and widths.
#include "charts/plot_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "core/ui/qt_color.h"
#include "tests/charts/graph_window_double.h"

namespace corvana {
namespace plot_frame_test {

using prueba::VentanaDeGraficosDePrueba;

// Red sits in the low byte of a TColor, so this is pure red.
constexpr TColor kRojo = 0x0000FF;

// Holds a graph of 400 x 300 whose frame can be laid out alone with calculate(), laid out and
// drawn with Dibujar(), or drawn in a whole pass through grafico->Show(). Tests that call only
// calculate() check positions; the others read pixels back from LaImagen.
class Marco : public ::testing::Test {
 protected:
  Marco() {
    ventana.lienzo = &lienzo;
    grafico = std::make_unique<TGrafico>();
    // Dibujar() paints straight onto this picture, so the tests that look for clWhite through it
    // rely on this fill as their background.
    grafico->LaImagen.fill(Qt::white);
  }
  // Lays the frame out twice, as a drawing pass does, and draws it onto the back buffer.
  void Dibujar() {
    TCanvas canvas(grafico->LaImagen, 1);
    // One call is not enough for a categorical Y axis: it is placed with its old tick count and
    // only then takes the new one, so the second call puts its end right.
    marco().calculate();
    marco().calculate();
    marco().Show(canvas);
  }
  TCoordenadas& marco() { return *grafico->coordenadas; }
  // The series has no items: its extents are written by hand, and they are what ResetEjes() reads.
  // The raw pointer is taken before the move, which empties the unique_ptr; the graph owns the
  // series from then on.
  TSerie* Agregar(double xmin, double xmax, double ymin, double ymax, bool visible = true) {
    auto serie = std::make_unique<TSerie>(grafico.get());
    serie->SetTipo(stScatterPlot);
    serie->FXMIN = xmin;
    serie->FXMAX = xmax;
    serie->FYMIN = ymin;
    serie->FYMAX = ymax;
    serie->FVisible = visible;
    TSerie* puntero = serie.get();
    grafico->AddSerie(std::move(serie));
    return puntero;
  }
  // Members are destroyed in reverse order, so the graph goes first, then the window, and last the
  // canvas the window points to. Keep this order.
  LienzoSinVentana lienzo{QSize(400, 300)};
  VentanaDeGraficosDePrueba ventana;
  std::unique_ptr<TGrafico> grafico;
};

TEST_F(Marco, DisposicionConUnEjeYALaIzquierda) {
  TEjeX& x = *marco().EjeX;
  TEjeY& y = marco().PrimerEjeY();
  x.SetMin(0);
  x.SetMax(1);
  y.SetMin(0);
  y.SetMax(1);
  marco().calculate();
  const int mh = marco().GetMargenHorizontal();
  EXPECT_EQ(mh, 20);
  EXPECT_EQ(x.TheBegin.X, mh / 2 + y.AnchoTotal());
  const int n = x.GetTicks();
  // n ticks bound n - 1 intervals. The interval stays fractional; only the end position is
  // rounded, once, from the whole product, so rounding errors do not add up tick by tick.
  EXPECT_DOUBLE_EQ(x.TickInterval, double(400 - marco().GetRightMargin() - x.TheBegin.X) / (n - 1));
  EXPECT_EQ(x.TheEnd.X, x.TheBegin.X + Round((n - 1) * x.TickInterval));
  EXPECT_EQ(x.TheBegin.Y, 300 - marco().GetBottomMargin() + marco().GetShiftBottom());
  EXPECT_EQ(x.TheEnd.Y, x.TheBegin.Y);
  EXPECT_EQ(marco().GetBottomMargin(), x.AnchoTotal() + 20 / 2);
  EXPECT_EQ(marco().GetRightMargin(), grafico->textwidth("W", x.Font) + mh);
  // A new graph has its title and an empty subtitle.
  const TTitulo& titulo = *grafico->Titulo;
  ASSERT_EQ(titulo.FText, "Título");
  EXPECT_EQ(marco().GetTopMargin(), 2 * (grafico->TextHeight(titulo.FText, titulo.Font) + 4) + 10);
  const int altoDeA = grafico->TextHeight("A", grafico->EstadoDelCanvas.Font);
  EXPECT_EQ(y.TheEnd.Y, std::max(marco().GetTopMargin(), altoDeA));
  EXPECT_EQ(y.TheBegin.X, x.TheBegin.X);
  EXPECT_EQ(y.TheBegin.Y, 300 - marco().GetBottomMargin());
  EXPECT_EQ(y.TheEnd.Y, y.TheBegin.Y - Round((y.GetTicks() - 1) * y.TickInterval));
  // The edges of the frame are the axes' ends.
  EXPECT_EQ(marco().GetLeft(), x.TheBegin.X);
  EXPECT_EQ(marco().GetRight(), x.TheEnd.X);
  EXPECT_EQ(marco().GetTop(), y.TheEnd.Y);
  EXPECT_EQ(marco().GetBottom(), y.TheBegin.Y);
}

TEST_F(Marco, ElMargenSuperiorGuardaLaSalaDeLosTitulos) {
  TTitulo& titulo = *grafico->Titulo;
  TTitulo& subtitulo = *grafico->SubTitulo;
  // Measures when called, so the loop must set the text and the scale before using it; otherwise
  // both sides of the comparison would not share the same state.
  const auto sala = [&](const TTitulo& t, int gap) {
    return grafico->TextHeight(t.FText, t.Font) + gap;
  };
  struct Caso {
    bool tituloVisible;
    std::string textoDelTitulo, textoDelSubtitulo;
    int escala;
  };
  const Caso casos[] = {
      {true, "Título", "", 1},    {false, "Título", "Sub", 1},       {true, "", "Sub", 1},
      {true, "Título", "Sub", 1}, {true, "T", "Un subtítulo$_i", 1}, {true, "Título", "", 2},
  };
  for (const Caso& c : casos) {
    titulo.SetVisible(c.tituloVisible);
    titulo.SetText(c.textoDelTitulo);
    subtitulo.SetText(c.textoDelSubtitulo);
    grafico->Fescala = c.escala;
    const int gap = 4 * c.escala;
    const int deTitulo = c.tituloVisible && !c.textoDelTitulo.empty() ? sala(titulo, gap) : 0;
    const int deSubtitulo = c.textoDelSubtitulo.empty() ? 0 : sala(subtitulo, gap);
    // The title's room counts twice and the subtitle's about once, because it is halved first.
    // With rooms of 24 each at scale 1 the margin is 2 * max(24, 12) + 10 = 58; with the subtitle
    // alone it is 34. Beside a title, a subtitle widens the margin only when its room is more than
    // double the title's. A hidden or empty title has no room at all.
    EXPECT_EQ(marco().GetTopMargin(), 2 * std::max(deTitulo, deSubtitulo / 2) + 10 * c.escala)
        << c.textoDelTitulo << " / " << c.textoDelSubtitulo << " x" << c.escala;
  }
}

TEST_F(Marco, TicksSegunElTipoDelEjeX) {
  struct Caso {
    TTipoDato tipo;
    double minimo, maximo;
    int categorias;
    TTipoDato tipoFinal;
    int ticks;
    double minimoFinal, maximoFinal;
  };
  // 1 to 10 gets one tick per integer. 0 to 40 turns into a real scale of 5 ticks, one every 10.
  // Equal limits still give 2 ticks and stay equal. Four categories run from -1 to 4, which is 6
  // ticks: one per category and an empty place at either side.
  const Caso casos[] = {
      {tdEntero, 1, 10, 0, tdEntero, 10, 1, 10},
      {tdEntero, 0, 40, 0, tdReal, 5, 0, 40},
      {tdEntero, 3, 3, 0, tdEntero, 2, 3, 3},
      {tdCategoria, 0, 1, 4, tdCategoria, 6, -1, 4},
  };
  for (const Caso& c : casos) {
    // A new graph for each case, since calculate() may change the scale type and the limits, which
    // would leak into the next one.
    TGrafico g;
    g.LaImagen = QImage(400, 300, QImage::Format_ARGB32_Premultiplied);
    TEjeX& x = *g.coordenadas->EjeX;
    x.LaEscala->SetTipo(c.tipo);
    x.SetMin(c.minimo);
    x.SetMax(c.maximo);
    // The names are all the same on purpose of the count: repeated categories still take one place
    // each.
    x.ListaCategorias.assign(static_cast<std::size_t>(c.categorias), "c");
    g.coordenadas->calculate();
    EXPECT_EQ(x.LaEscala->FEscalaTipo, c.tipoFinal) << c.minimo << " " << c.maximo;
    EXPECT_EQ(x.GetTicks(), c.ticks) << c.minimo << " " << c.maximo;
    EXPECT_EQ(x.FMin, c.minimoFinal);
    EXPECT_EQ(x.FMax, c.maximoFinal);
  }
}

TEST_F(Marco, UnEjeYCategoricoTomaSusTicksEnLaSiguienteDisposicion) {
  TEjeY& y = marco().PrimerEjeY();
  y.LaEscala->SetTipo(tdCategoria);
  y.ListaCategorias = {"a", "b", "c", "d"};
  y.FTicks = 5;
  marco().calculate();
  const double alto = y.TheBegin.Y - marco().GetTopMargin();
  EXPECT_EQ(y.FTicks, 6);
  EXPECT_EQ(y.FMin, -1);
  EXPECT_EQ(y.FMax, 4);
  // Laid out with the 5 ticks it had, then with its 6.
  const int filaFinal4 = y.TheEnd.Y;
  // The tick count already reads 6 here, but the end is 4 intervals up, as for 5 ticks.
  EXPECT_EQ(filaFinal4, y.TheBegin.Y - Round(4 * y.TickInterval));
  marco().calculate();
  EXPECT_EQ(y.TheEnd.Y, y.TheBegin.Y - Round(5 * y.TickInterval));
  // The end is rounded to a whole pixel, so it may differ from the exact length by up to half a
  // pixel.
  EXPECT_NEAR(y.TickInterval * 5, y.TheBegin.Y - y.TheEnd.Y, 0.5);
  EXPECT_GT(alto, 0);
}

TEST_F(Marco, DesplazamientosEjesApiladosYAumento) {
  TEjeX& x = *marco().EjeX;
  marco().FShiftBottom = 10;
  marco().FShiftLeft = 5;
  TEjes& ejes = *marco().EjesY;
  ejes.AddEje();  // right
  ejes.AddEje();  // left, beside the first
  marco().calculate();
  const TEjeY& primero = *ejes.GetEje(0);
  const TEjeY& derecho = *ejes.GetEje(1);
  const TEjeY& segundo = *ejes.GetEje(2);
  EXPECT_EQ(primero.TheBegin.Y, x.TheBegin.Y - 10);
  EXPECT_EQ(x.TheBegin.Y, 300 - marco().GetBottomMargin() + 10);
  EXPECT_EQ(primero.TheBegin.X, x.TheBegin.X - 5);
  // The second left axis stands beyond the full width of the first, with the shift taken once; the
  // left margin below counts the 5 once per left axis.
  EXPECT_EQ(segundo.TheBegin.X, x.TheBegin.X - 5 - primero.AnchoTotal());
  EXPECT_EQ(derecho.TheBegin.X, x.TheEnd.X + marco().GetShiftRight());
  // Only the left shift was set; the right one reads the same 5.
  EXPECT_EQ(marco().GetShiftRight(), 5);
  EXPECT_EQ(derecho.TheEnd.Y, derecho.TheBegin.Y - Round(4 * derecho.TickInterval));
  EXPECT_EQ(marco().GetLeftMargin(), primero.AnchoTotal() + 5 + segundo.AnchoTotal() + 5 + 20 / 2);

  // There is no calculate() after this, so the getters themselves apply the scale: 20 becomes 80,
  // 5 becomes 20 and 10 becomes 40.
  grafico->Fescala = 4;
  EXPECT_EQ(marco().GetMargenHorizontal(), 80);
  EXPECT_EQ(marco().GetMargenVertical(), 80);
  EXPECT_EQ(marco().GetShiftLeft(), 20);
  EXPECT_EQ(marco().GetShiftBottom(), 40);
}

TEST_F(Marco, ElRangoSeReponeConLasSeriesVisibles) {
  Agregar(2, 8, -1, 5);
  Agregar(-50, 50, -100, 100, false);
  TSerie* tercera = Agregar(0, 9, 3, 7);
  // A missing extent drops out of its own limit only: this series still gives the X minimum 0,
  // while the maximum 8 comes from the first one. The hidden series would have widened every
  // limit.
  tercera->FXMAX = MissingValue;
  TEjeX& x = *marco().EjeX;
  TEjeY& y = marco().PrimerEjeY();
  x.SetMin(-99);
  marco().ResetEjes();
  EXPECT_EQ(x.FMin, 0);
  EXPECT_EQ(x.FMax, 8);
  EXPECT_EQ(y.FMin, -1);
  EXPECT_EQ(y.FMax, 7);
  // A limit the user fixed survives.
  y.SetMaximoEditado(true);
  y.FMax = 50;
  marco().ResetEjes();
  EXPECT_EQ(y.FMax, 50);
  EXPECT_EQ(y.FMin, -1);
  // Categories: -1 to their count; an axis of no values is left alone.
  x.LaEscala->SetTipo(tdCategoria);
  x.ListaCategorias = {"a", "b", "c"};
  marco().ResetEjes();
  EXPECT_EQ(x.FMin, -1);
  EXPECT_EQ(x.FMax, 3);
  EXPECT_EQ(x.FTicks, 5);
  x.LaEscala->SetTipo(tdIndefinido);
  // A marker value: a reset from the series would have put 0 here.
  x.FMin = 123;
  marco().ResetEjes();
  EXPECT_EQ(x.FMin, 123);
}

TEST_F(Marco, SinSeriesVisiblesNoDibujaEjes) {
  Agregar(0, 1, 0, 1, false);
  Dibujar();
  for (int f = 0; f < 300; f += 3)
    for (int c = 0; c < 400; c += 3)
      ASSERT_EQ(TColorDe(grafico->LaImagen.pixelColor(c, f)), clWhite) << c << "," << f;
}

TEST_F(Marco, UnaPasadaConUnaSerieVisibleDibujaElEjeXYLaGrilla) {
  Agregar(0, 1, 0, 1);
  marco().Pen.Color = kRojo;
  grafico->LaGrilla.visible = true;
  grafico->Show();
  const TEjeX& x = *marco().EjeX;
  const TEjeY& y = marco().PrimerEjeY();
  const auto en = [&](int c, int f) { return TColorDe(grafico->LaImagen.pixelColor(c, f)); };
  // The line includes its end column, and the next pixel must still be white.
  for (int c = x.TheBegin.X; c <= x.TheEnd.X; ++c) ASSERT_EQ(en(c, x.TheBegin.Y), kRojo) << c;
  EXPECT_EQ(en(x.TheEnd.X + 1, x.TheBegin.Y), clWhite);
  const int medio = (y.TheBegin.Y + y.TheEnd.Y) / 2;
  const auto tick = [&](int a) { return Round(x.TheBegin.X + a * x.TickInterval); };
  EXPECT_EQ(en(tick(2), medio), 0xC0C0C0u);
  EXPECT_NE(en(tick(0), medio), 0xC0C0C0u);
  // The Y axis stands on the X axis's begin column.
  EXPECT_EQ(en(y.TheBegin.X, medio), kRojo);
}

TEST_F(Marco, LosEjesYSeDibujanDespuesDelEjeX) {
  Agregar(0, 1, 0, 1);
  marco().Pen.Color = kRojo;
  grafico->LaGrilla.visible = true;
  const TEjeY& derecho = *marco().EjesY->AddEje();
  grafico->Show();
  const TEjeX& x = *marco().EjeX;
  const TEjeY& y = marco().PrimerEjeY();
  // The pixel checks below need the right axis and the last X tick to share a column, which holds
  // with no shift set.
  ASSERT_EQ(derecho.TheBegin.X, x.TheEnd.X);
  // The X axis's grid line at its last tick lies under the right Y axis, which covers it;
  // the row lies between two Y ticks, off their grid lines.
  const int fila = Round(y.TheBegin.Y - 1.5 * y.TickInterval);
  // Were the Y axes drawn first, the grid line would be on top and this pixel would not be red.
  EXPECT_EQ(TColorDe(grafico->LaImagen.pixelColor(x.TheEnd.X, fila)), kRojo);
  EXPECT_EQ(TColorDe(grafico->LaImagen.pixelColor(x.TheEnd.X - 1, fila)), clWhite);
  EXPECT_EQ(TColorDe(grafico->LaImagen.pixelColor(x.TheEnd.X - 1, fila + 1)), clWhite);
}

TEST_F(Marco, UnaImagenMasChicaQueSusMargenesDaEjesInvertidos) {
  // The size changes after the graph exists, and Show() takes it up. The fixed parts of the side
  // margins, 10 and 20, already use the 30 pixels before any text is counted, so the interval
  // turns negative and the ends cross. Nothing clamps the width, so code that uses it must accept
  // a negative value.
  lienzo.SetTamanio(QSize(30, 20));
  Agregar(0, 1, 0, 1);
  grafico->Show();
  const TEjeX& x = *marco().EjeX;
  const TEjeY& y = marco().PrimerEjeY();
  EXPECT_EQ(grafico->LaImagen.size(), QSize(30, 20));
  EXPECT_LT(x.TheEnd.X, x.TheBegin.X);
  EXPECT_GT(y.TheEnd.Y, y.TheBegin.Y);
  EXPECT_LT(marco().GetWidth(), 0);
}

}  // namespace plot_frame_test
}  // namespace corvana
