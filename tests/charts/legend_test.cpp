// The legend: its sizes at two scales, the column and row counts, what a drawing puts on the
// picture (nothing at all when there is nothing to list), the samples and the texts of its
// entries, a drag, and the room the plot frame keeps for it. Expected positions come from the
// graph's own text measures, never from fixed font sizes.
#include "charts/legend.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "core/ui/qt_color.h"
#include "tests/charts/graph_window_double.h"

namespace corvana {
namespace legend_test {

using prueba::VentanaDeGraficosDePrueba;

// TColor keeps red in its lowest byte and blue in its highest, so 0x0000FF is red, 0xFF0000 is
// blue and 0x00FFFF, red plus green, is yellow.
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kAzul = 0xFF0000;
constexpr TColor kAmarillo = 0x00FFFF;
constexpr TColor kGris = 0x808080;

// The graph is declared last, so it is destroyed first, then the window double, and the canvas
// that the double points at goes last. Keep that order when adding members.
class Leyenda : public ::testing::Test {
 protected:
  Leyenda() {
    ventana.lienzo = &lienzo;
    Nuevo();
  }
  // A new graph with fixed axis ranges and its legend shown with a yellow background.
  void Nuevo() {
    // Replacing the graph destroys the previous one with its legend and series. References from
    // leyenda() and pointers from Agregar() taken earlier dangle after this, so a test that calls
    // Nuevo() in a loop must fetch them again.
    grafico = std::make_unique<TGrafico>();
    grafico->LaImagen.fill(Qt::white);
    TEjeX& x = *marco().EjeX;
    x.SetMin(0);
    x.SetMax(1);
    marco().PrimerEjeY().SetMin(0);
    marco().PrimerEjeY().SetMax(1);
    leyenda().visible = true;
    leyenda().brush = {kAmarillo, bsSolid};
  }
  TLeyenda& leyenda() { return *grafico->Leyenda; }
  TCoordenadas& marco() { return *grafico->coordenadas; }
  // Adds a scatter series with blue square symbols and no connector, so a sample is plain blue
  // unless a test changes it. With items = 0 the series is empty, which keeps it out of the
  // legend.
  TSerie* Agregar(const std::string& nombre, int items = 1, bool visible = true) {
    auto serie = std::make_unique<TSerie>(grafico.get());
    serie->SetTipo(stScatterPlot);
    serie->SetEtiqueta(nombre);
    serie->FSimbolo = cuadrado;
    serie->Fbrush = {kAzul, bsSolid};
    serie->FPen = {kAzul, 1, psSolid};
    serie->FConnector.SetVisible(false);
    for (int i = 0; i < items; ++i) TItemGrafico::Create(serie.get());
    serie->FVisible = visible;
    // The raw pointer is taken before the move, which leaves the unique_ptr null. The graph owns
    // the series from then on, and the pointer is good only as long as that graph lives.
    TSerie* puntero = serie.get();
    grafico->AddSerie(std::move(serie));
    return puntero;
  }
  // Lays the frame out and draws the legend alone on the back buffer.
  void Dibujar() {
    marco().calculate();
    TCanvas canvas(grafico->LaImagen, 1);
    leyenda().Show(canvas);
  }
  TColor Pixel(int x, int y) const { return TColorDe(grafico->LaImagen.pixelColor(x, y)); }
  // Both measures use the legend's font as it is at the call. Take them again after a change of
  // scale or font instead of reusing an earlier value.
  int Alto(const std::string& texto) { return grafico->TextHeight(texto, leyenda().Font); }
  int Ancho(const std::string& texto) { return grafico->textwidth(texto, leyenda().Font); }

  LienzoSinVentana lienzo{QSize(400, 300)};
  VentanaDeGraficosDePrueba ventana;
  std::unique_ptr<TGrafico> grafico;
};

TEST_F(Leyenda, ValoresAlCrearse) {
  const TLeyenda& l = leyenda();
  // A second legend is built for the defaults, because the fixture has already made the graph's
  // own one visible and given it a yellow brush.
  const TLeyenda nueva(grafico.get());
  EXPECT_FALSE(nueva.visible);
  EXPECT_EQ(nueva.GetPosicion(), abajo);
  EXPECT_TRUE(nueva.BordeVisible);
  EXPECT_TRUE(nueva.FColumnasAutomaticas);
  EXPECT_FALSE(nueva.FMovida);
  EXPECT_FALSE(nueva.FModificada);
  EXPECT_EQ(nueva.Font.Name, "Arial");
  EXPECT_EQ(nueva.Font.Size(), 8);
  EXPECT_EQ(nueva.Font.Color, clBlack);
  EXPECT_EQ(nueva.brush.Color, grafico->FColor);
  EXPECT_EQ(nueva.brush.Style, bsSolid);
  EXPECT_EQ(l.Fescala, 1);
}

// Sizes with two fixed columns and three series, the first with a connector, at scales 1
// and 4.
TEST_F(Leyenda, TamaniosEnDosEscalas) {
  TSerie* primera = Agregar("Primera serie");
  Agregar("b");
  Agregar("una serie larga");
  leyenda().Etiquetas = {"Primera serie", "b", "una serie larga"};
  leyenda().FColumnasAutomaticas = false;
  leyenda().FColumnas = 2;
  leyenda().Origen = {7, 9};
  for (const int s : {1, 4}) {
    SCOPED_TRACE(s);
    leyenda().Setescala(s);
    TLeyenda& l = leyenda();
    EXPECT_EQ(l.GetSEC(), 10 * s);
    EXPECT_EQ(l.GetSEF(), 3 * s);
    EXPECT_EQ(l.GetSDIcono(), 2 * s);
    for (const bool conector : {false, true}) {
      SCOPED_TRACE(conector);
      primera->FConnector.SetVisible(conector);
      const int alto = Alto("Primera serie");
      const int h = alto + 3 * s;
      // The height is asked for before the two checks below: the connector flag and CPCV are plain
      // fields, and this is the only legend method called between the change of the connector and
      // their reading.
      EXPECT_EQ(l.AlturadeCampo(), h);
      EXPECT_EQ(l.hayunaserieconconectoresvisibles, conector);
      // The connector sticks out on each side by half the text height, but by no less than 10
      // pixels times the scale. With a text height of 14 at scale 1 that is max(7, 10) = 10; h is
      // 17, so the whole sample measures 17 + 2 * 10 = 37.
      const int cpcv = conector ? std::max(alto / 2, 20 * s / 2) : 0;
      EXPECT_EQ(l.CPCV, cpcv);
      EXPECT_EQ(l.IconSize(), h + 2 * cpcv);
      const int texto = std::max({Ancho("Primera serie"), Ancho("b"), Ancho("una serie larga")});
      // A field is the longest text, the sample, and the gaps 10, 2 and 10 times the scale. For a
      // text 80 wide and h = 17 at scale 1 that gives 119 without a connector, and 139 with an
      // extension of 10.
      const int w = texto + h + 2 * cpcv + 10 * s + 2 * s + 10 * s;
      EXPECT_EQ(l.AnchodeCampo(), w);
      EXPECT_EQ(l.GetColumnas(), 2);
      EXPECT_EQ(l.filas(), 2);
      // Right() and Bottom() are positions, while Width() and Height() are 2 * s larger than the
      // distance from the origin to them. With s = 1, w = 119 and h = 17, Right() is 248, which
      // lies 241 from column 7, and Width() is 243; Bottom() is 54, which lies 45 from row 9, and
      // Height() is 47.
      EXPECT_EQ(l.Right(), 7 + 2 * w + 3 * s);
      EXPECT_EQ(l.Bottom(), 9 + 2 * (h + 3 * s) + 5 * s);
      EXPECT_EQ(l.Width(), 2 * w + 5 * s);
      EXPECT_EQ(l.Height(), 2 * (h + 3 * s) + 7 * s);
    }
  }
}

TEST_F(Leyenda, SinEntradasElCampoNoTieneAltoNiConector) {
  TSerie* serie = Agregar("a");
  serie->FConnector.SetVisible(true);
  // Without labels the height and the extension are both 0, yet the flag still reports the
  // connector of the listed series. The flag alone therefore does not mean that CPCV is positive.
  leyenda().Etiquetas.clear();
  EXPECT_EQ(leyenda().AlturadeCampo(), 0);
  EXPECT_EQ(leyenda().CPCV, 0);
  EXPECT_TRUE(leyenda().hayunaserieconconectoresvisibles);
}

// A connector of a hidden series, or of one left out of the legend, adds no extension.
TEST_F(Leyenda, SoloLosConectoresDeSeriesListadasExtiendenLaMuestra) {
  Agregar("a");
  TSerie* oculta = Agregar("b", 1, false);
  TSerie* fuera = Agregar("c");
  fuera->FLeyendaVisible = false;
  TSerie* vacia = Agregar("d", 0);
  for (TSerie* serie : {oculta, fuera, vacia}) serie->FConnector.SetVisible(true);
  // A positive height shows that the legend has entries. Otherwise the zero CPCV below could come
  // from an empty legend and would say nothing about the connectors left out.
  EXPECT_GT(leyenda().AlturadeCampo(), 0);
  EXPECT_FALSE(leyenda().hayunaserieconconectoresvisibles);
  EXPECT_EQ(leyenda().CPCV, 0);
}

TEST_F(Leyenda, AbajoConUnPlotMasAngostoQueUnCampoHayUnaColumna) {
  for (const char* nombre : {"a", "b", "c"}) Agregar(nombre);
  // The side margins do not depend on a legend placed below the plot, so adding them to a wanted
  // plot width gives the picture width that yields exactly that plot.
  const int margenes =
      marco().GetMargenHorizontal() + marco().GetLeftMargin() + marco().GetRightMargin();
  const int w = leyenda().AnchodeCampo();
  // 30 pixels of plot, then room for exactly two fields.
  for (const auto& [plot, columnas, filas] :
       std::vector<std::tuple<int, int, int>>{{30, 1, 3}, {2 * w, 2, 2}, {2 * w - 1, 1, 3}}) {
    SCOPED_TRACE(plot);
    grafico->LaImagen = QImage(plot + margenes, 300, QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(leyenda().GetColumnas(), columnas);
    // An automatic count is written back to FColumnas, unlike a fixed count that has to be
    // limited, which stays as it was set.
    EXPECT_EQ(leyenda().FColumnas, columnas);
    EXPECT_EQ(leyenda().filas(), filas);
  }
}

TEST_F(Leyenda, ALaIzquierdaLasFilasCabenEnElAltoDelPlot) {
  for (const char* nombre : {"a", "b", "c", "d", "e"}) Agregar(nombre);
  leyenda().SetPosicion(izquierda);
  const int h = leyenda().AlturadeCampo();
  const int sef = leyenda().GetSEF();
  TEjeY& y = marco().PrimerEjeY();
  // Plot heights for two rows, one pixel short of them, and for all five.
  for (const auto& [alto, filas, columnas] : std::vector<std::tuple<int, int, int>>{
           {2 * h - sef, 2, 3}, {2 * h - sef - 1, 1, 5}, {20 * h, 5, 1}}) {
    SCOPED_TRACE(alto);
    // The axis ends are set by hand and no layout runs afterwards. Y starts at the bottom and
    // pixel rows grow downward, so the plot height is TheBegin.Y - TheEnd.Y.
    y.TheEnd.Y = 40;
    y.TheBegin.Y = 40 + alto;
    EXPECT_EQ(leyenda().filas(), filas);
    EXPECT_EQ(leyenda().GetColumnas(), columnas);
    EXPECT_EQ(leyenda().FColumnas, columnas);
  }
}

TEST_F(Leyenda, UnaCuentaFijaMayorQueLasSeriesSeUsaComoNSinGuardarse) {
  for (const char* nombre : {"a", "b", "c"}) Agregar(nombre);
  leyenda().FColumnasAutomaticas = false;
  leyenda().FColumnas = 7;
  EXPECT_EQ(leyenda().GetColumnas(), 3);
  EXPECT_EQ(leyenda().filas(), 1);
  EXPECT_EQ(leyenda().FColumnas, 7);
  // The lower limit: a fixed count of 0 is used as one column, which puts the three entries in
  // three rows.
  leyenda().FColumnas = 0;
  EXPECT_EQ(leyenda().GetColumnas(), 1);
  EXPECT_EQ(leyenda().filas(), 3);
}

TEST_F(Leyenda, LaPosicionLibreApagaLasColumnasAutomaticasYConservaLaCuenta) {
  for (const char* nombre : {"a", "b", "c", "d"}) Agregar(nombre);
  const int margenes =
      marco().GetMargenHorizontal() + marco().GetLeftMargin() + marco().GetRightMargin();
  grafico->LaImagen =
      QImage(2 * leyenda().AnchodeCampo() + margenes, 300, QImage::Format_ARGB32_Premultiplied);
  // The automatic count of 2 is stored in FColumnas here, before the free position turns the
  // automatic columns off and leaves that number as the fixed count.
  ASSERT_EQ(leyenda().GetColumnas(), 2);
  leyenda().SetPosicion(libre);
  EXPECT_FALSE(leyenda().FColumnasAutomaticas);
  EXPECT_EQ(leyenda().FColumnas, 2);
  // Other widths change nothing now.
  grafico->LaImagen = QImage(2000, 300, QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(leyenda().GetColumnas(), 2);
  EXPECT_EQ(leyenda().filas(), 2);
  // Another position leaves the columns fixed.
  leyenda().SetPosicion(abajo);
  EXPECT_FALSE(leyenda().FColumnasAutomaticas);
}

TEST_F(Leyenda, SinNadaQueListarNoDibujaNada) {
  // The cases hold plain function pointers, which works only while their lambdas capture nothing.
  // Whatever a case changes has to come in through the legend and series parameters.
  struct Caso {
    const char* nombre;
    void (*preparar)(TLeyenda&, std::vector<TSerie*>&);
  };
  const Caso casos[] = {
      {"oculta", [](TLeyenda& l, std::vector<TSerie*>&) { l.visible = false; }},
      {"sin posicion", [](TLeyenda& l, std::vector<TSerie*>&) { l.SetPosicion(none); }},
      {"series ocultas",
       [](TLeyenda&, std::vector<TSerie*>& s) {
         for (TSerie* serie : s) serie->FVisible = false;
       }},
      {"series fuera de la leyenda",
       [](TLeyenda&, std::vector<TSerie*>& s) {
         for (TSerie* serie : s) serie->FLeyendaVisible = false;
       }},
      {"series vacias",
       [](TLeyenda&, std::vector<TSerie*>& s) {
         for (TSerie* serie : s) serie->limpiar();
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each case starts from a new graph so that the settings of one do not leak into the next. The
    // grey fill then differs from the white picture and the yellow legend background, so even a
    // bare background would show.
    Nuevo();
    grafico->LaImagen.fill(QColorDe(kGris));
    std::vector<TSerie*> series{Agregar("a"), Agregar("b")};
    caso.preparar(leyenda(), series);
    // The mark is set on purpose, to show that a pass that draws nothing still clears it.
    leyenda().SetModificada(true);
    const QImage antes = grafico->LaImagen.copy();
    Dibujar();
    EXPECT_EQ(grafico->LaImagen, antes);
    EXPECT_FALSE(leyenda().FModificada);
  }
}

TEST_F(Leyenda, LasEntradasSonLasSeriesListadasEnOrden) {
  Agregar("uno");
  Agregar("oculta", 1, false);
  Agregar("dos");
  Agregar("vacia", 0);
  Agregar("tres");
  Dibujar();
  // The labels are rebuilt by the drawing, so they are read only after it. Hidden and empty series
  // drop out without leaving a gap in the order.
  EXPECT_EQ(leyenda().Etiquetas, (std::vector<std::string>{"uno", "dos", "tres"}));
}

TEST_F(Leyenda, ElOrigenSigueALaPosicion) {
  Agregar("uno");
  Agregar("dos");
  // The two offsets are different and not zero, so that a forgotten or exchanged one changes the
  // expected place.
  grafico->FOrigen = {3, 5};
  const int W = grafico->LaImagen.width();
  const int H = grafico->LaImagen.height();
  for (const Tposicion posicion : {arriba, abajo, izquierda, derecha}) {
    SCOPED_TRACE(posicion);
    leyenda().SetPosicion(posicion);
    Dibujar();
    TLeyenda& l = leyenda();
    // Above and below, the legend is centred on the plot, with one SEC added to the free space.
    // For a picture 400 wide, margins of 100 in all, a legend 120 wide and SEC 10, it starts (300
    // - 120 + 10) / 2 = 95 pixels right of the axis start. Width() is read after the drawing
    // because the position can change the columns.
    const int centrada = (W - marco().GetMargenHorizontal() - marco().GetLeftMargin() -
                          marco().GetRightMargin() - l.Width() + l.GetSEC()) /
                             2 +
                         marco().EjeX->TheBegin.X;
    const TPoint esperado = posicion == arriba  ? TPoint{centrada, 5 + 2}
                            : posicion == abajo ? TPoint{centrada, H + 5 - l.Height()}
                            : posicion == izquierda
                                ? TPoint{3 + 2, marco().GetTopMargin() + 5}
                                : TPoint{W - l.Width(), marco().GetTopMargin() + 5};
    EXPECT_EQ(l.Origen, esperado);
  }
  // A moved legend stays, and so do free and centred ones.
  leyenda().Origen = {11, 13};
  leyenda().SetMovida(true);
  EXPECT_TRUE(leyenda().FModificada);
  Dibujar();
  EXPECT_EQ(leyenda().Origen, (TPoint{11, 13}));
  EXPECT_FALSE(leyenda().FModificada);
  // The moved mark is taken off again, so that the free and centred positions have to keep the
  // origin by themselves.
  leyenda().SetMovida(false);
  for (const Tposicion posicion : {libre, centrado}) {
    leyenda().SetPosicion(posicion);
    leyenda().Origen = {17, 19};
    Dibujar();
    EXPECT_EQ(leyenda().Origen, (TPoint{17, 19}));
  }
}

TEST_F(Leyenda, FondoYMarco) {
  Agregar("uno");
  leyenda().Origen = {40, 50};
  leyenda().SetPosicion(libre);
  for (const bool borde : {true, false}) {
    SCOPED_TRACE(borde);
    grafico->LaImagen.fill(Qt::white);
    // The frame takes the font's colour. Without a border the same pixels show the yellow fill,
    // which proves that the background reaches under the frame.
    leyenda().Font.Color = kRojo;
    leyenda().BordeVisible = borde;
    Dibujar();
    // Right() and Bottom() are exclusive: the last painted pixel is one before them. These locals
    // also hide the positions of the same names in the rest of the loop.
    const int derecha = leyenda().Right();
    const int abajo = leyenda().Bottom();
    const TColor marcoEsperado = borde ? kRojo : kAmarillo;
    EXPECT_EQ(Pixel(40, 50), marcoEsperado);
    EXPECT_EQ(Pixel(derecha - 1, abajo - 1), marcoEsperado);
    EXPECT_EQ(Pixel(40, abajo - 2), marcoEsperado);
    // The fill starts three pixels left of the origin, outside the frame.
    EXPECT_EQ(Pixel(37, 52), kAmarillo);
    EXPECT_EQ(Pixel(36, 52), clWhite);
    EXPECT_EQ(Pixel(derecha, 52), clWhite);
    EXPECT_EQ(Pixel(45, abajo), clWhite);
    EXPECT_EQ(Pixel(45, 49), clWhite);
  }
}

// The field of the first entry, as the drawing lays it out.
struct Campo {
  int L, T, h, cx, cy, cpcv;
};

// Works out where the first sample should be, at scale 1, since the 5 and the 3 are not scaled.
// With the origin at 40, 50, a height of 18 and no extension, L = 45, T = 53 and the centre is 54,
// 62. An extension of 10 moves L to 55. The height is asked for before CPCV is read.
Campo PrimerCampo(TLeyenda& l) {
  const int h = l.AlturadeCampo();
  const int L = l.Origen.X + l.CPCV + 5 + 0;
  const int T = l.Origen.Y + 3;
  return {L, T, h, Round(L + h / 2.0), Round(T + h / 2.0), l.CPCV};
}

TEST_F(Leyenda, MuestraSinConectorLlenaElCuadrado) {
  Agregar("uno");
  leyenda().SetPosicion(libre);
  leyenda().Origen = {40, 50};
  Dibujar();
  const Campo c = PrimerCampo(leyenda());
  ASSERT_EQ(c.cpcv, 0);
  // The square covers h pixels from L and T, end excluded: for L = 45 and h = 18, columns 45 to 62
  // are blue, and 44 and 63 keep the background.
  EXPECT_EQ(Pixel(c.L, c.T), kAzul);
  EXPECT_EQ(Pixel(c.L + c.h - 1, c.T + c.h - 1), kAzul);
  EXPECT_EQ(Pixel(c.cx, c.cy), kAzul);
  EXPECT_EQ(Pixel(c.L - 1, c.cy), kAmarillo);
  EXPECT_EQ(Pixel(c.L + c.h, c.cy), kAmarillo);
}

TEST_F(Leyenda, MuestraConConectorLineaYSimboloChico) {
  for (const int tamanio : {6, 0}) {
    SCOPED_TRACE(tamanio);
    Nuevo();
    leyenda().SetPosicion(libre);
    leyenda().Origen = {40, 50};
    TSerie* serie = Agregar("uno");
    serie->FSize = tamanio;
    serie->FConnector.SetVisible(true);
    serie->FConnector.Pen = {kRojo, 1, psSolid};
    Dibujar();
    const Campo c = PrimerCampo(leyenda());
    ASSERT_GT(c.cpcv, 0);
    // Half the side of the small symbol, taken from the field height and not from the series' size
    // of 6. For h = 18, q is 4 and the symbol covers the rows from cy - 4 to cy + 3. The line is
    // one pixel thick and runs from L - cpcv to L + h + cpcv - 1.
    const int q = c.h / 4;
    EXPECT_EQ(Pixel(c.L - c.cpcv, c.cy), kRojo);
    EXPECT_EQ(Pixel(c.L + c.h + c.cpcv - 1, c.cy), kRojo);
    EXPECT_EQ(Pixel(c.L + c.h + c.cpcv, c.cy), kAmarillo);
    EXPECT_EQ(Pixel(c.L - c.cpcv, c.cy - 1), kAmarillo);
    // Above the line: the symbol's square, or nothing but the background for size 0.
    const TColor encima = tamanio > 0 ? kAzul : kAmarillo;
    EXPECT_EQ(Pixel(c.cx, c.cy - q), encima);
    EXPECT_EQ(Pixel(c.cx - q, c.cy + q - 1), encima);
    EXPECT_EQ(Pixel(c.cx, c.cy - q - 1), kAmarillo);
    EXPECT_EQ(Pixel(c.cx, c.cy + q), kAmarillo);
    // Size 0 leaves no square, but a blue point still lies over the red line at the centre.
    if (tamanio == 0) {
      EXPECT_EQ(Pixel(c.cx, c.cy), kAzul);
    }
  }
}

// The text of an entry with marks goes through the label painter with its top at the
// field's top; a plain one is centred on the field. Each is compared with the routine that
// should have drawn it, at the place where it should be.
TEST_F(Leyenda, TextosConMarcasYSinEllas) {
  for (const std::string texto : {"x_i", "x i"}) {
    SCOPED_TRACE(texto);
    Nuevo();
    leyenda().SetPosicion(libre);
    leyenda().Origen = {40, 50};
    Agregar(texto);
    Dibujar();
    const Campo c = PrimerCampo(leyenda());
    // The text starts after the sample and two gaps: with L = 45 and h = 18 that is 45 + 18 + 10 +
    // 2 = 75.
    const int x = c.L + c.h + leyenda().GetSEC() + leyenda().GetSDIcono();
    const TRect caja{x, c.T, x + Ancho(texto), c.T + Alto(texto)};
    // The reference has the picture's size, so both use the same coordinates. QImage equality also
    // needs the same format, so a change of the graph's image format must be followed here.
    QImage esperada(grafico->LaImagen.size(), QImage::Format_ARGB32_Premultiplied);
    esperada.fill(QColorDe(kAmarillo));
    {
      TCanvas canvas(esperada, 1);
      canvas.Font = leyenda().Font;
      canvas.Brush = leyenda().brush;
      if (texto == "x_i")
        canvas.EtiquetaOut(caja, x, c.T, texto);
      else
        canvas.TextOut(x, c.cy - Alto(texto) / 2, texto);
    }
    // The strip reaches two pixels above and below the text box, to catch text drawn slightly too
    // high or low. It starts at row 51, just inside the frame's row 50.
    const QRect zona(x, c.T - 2, caja.Right - x, caja.Bottom - c.T + 4);
    EXPECT_EQ(grafico->LaImagen.copy(zona), esperada.copy(zona));
    // Two blank strips would compare equal, so at least one pixel must differ from the background.
    bool tinta = false;
    for (int i = zona.left(); i <= zona.right(); ++i)
      for (int j = zona.top(); j <= zona.bottom(); ++j) tinta |= Pixel(i, j) != kAmarillo;
    EXPECT_TRUE(tinta);
  }
}

TEST_F(Leyenda, LasEntradasLlenanLasColumnasFilaPorFila) {
  for (const char* nombre : {"a", "b", "c"}) Agregar(nombre);
  leyenda().SetPosicion(libre);
  // The free position has already turned the automatic columns off, so this count holds when the
  // legend is drawn.
  leyenda().FColumnas = 2;
  leyenda().Origen = {20, 30};
  Dibujar();
  const int h = leyenda().AlturadeCampo();
  const int w = leyenda().AnchodeCampo();
  const int sef = leyenda().GetSEF();
  const Campo c = PrimerCampo(leyenda());
  // Entries a and b in the first row, c below a; the second row's second field is empty.
  EXPECT_EQ(Pixel(c.cx, c.cy), kAzul);
  EXPECT_EQ(Pixel(c.cx + w, c.cy), kAzul);
  EXPECT_EQ(Pixel(c.cx, c.cy + h + sef), kAzul);
  EXPECT_EQ(Pixel(c.cx + w, c.cy + h + sef), kAmarillo);
}

TEST_F(Leyenda, ArrastrarYSoltar) {
  Agregar("uno");
  grafico->Show();
  TLeyenda& l = leyenda();
  // The area is read after a full pass has placed the legend. Unlike the painted frame, the
  // clickable area includes Right() and Bottom(), as the accepted click below shows.
  const TRect area{l.Origen.X, l.Origen.Y, l.Right(), l.Bottom()};
  EXPECT_FALSE(l.Selected(area.Right + 1, area.Top));
  EXPECT_FALSE(l.Selected(area.Left, area.Top - 1));
  l.visible = false;
  EXPECT_FALSE(l.Selected(area.Left, area.Top));
  l.visible = true;
  EXPECT_EQ(std::count_if(ventana.llamadas.begin(), ventana.llamadas.end(),
                          [](const std::string& l) { return l.starts_with("MostrarCapa"); }),
            0);
  const QImage antes = grafico->LaImagen.copy();
  // Cleared after the pass, so that finding it set later shows that the selection asked for the
  // repaint.
  grafico->FNeedRepaint = false;
  const int tomadas = lienzo.imagenesTomadas;
  ASSERT_TRUE(l.Selected(area.Right, area.Bottom));
  EXPECT_TRUE(l.FModificada);
  EXPECT_TRUE(grafico->FNeedRepaint);
  EXPECT_EQ(ventana.llamadas.back(), "MostrarCapaDeArrastre(" + std::to_string(area.Left) + "," +
                                         std::to_string(area.Top) + ")");
  const QRect zona(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
  EXPECT_EQ(ventana.capaDeArrastre, antes.copy(zona));
  // The visible picture shows the legend's place in the graph's colour; the back buffer
  // keeps the legend.
  const QImage& vista = lienzo.Imagen();
  EXPECT_EQ(lienzo.imagenesTomadas, tomadas + 1);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {area.Left, area.Top}, {area.Right - 1, area.Bottom - 1}, {area.Left + 8, area.Top + 6}})
    EXPECT_EQ(TColorDe(vista.pixelColor(x, y)), grafico->FColor);
  EXPECT_EQ(grafico->LaImagen, antes);
  // Guards the checks above: if the legend had the graph's colour, a blanked place would look the
  // same as one left alone.
  EXPECT_NE(TColorDe(antes.pixelColor(area.Left, area.Top)), grafico->FColor);

  // The window moves the overlay and stores the new place; the release redraws there.
  l.Origen = {area.Left - 10, area.Top - 20};
  l.SetMovida(true);
  const std::size_t antesDeSoltar = ventana.llamadas.size();
  l.Exit();
  // The overlay goes first, then the graph is drawn again.
  ASSERT_GT(ventana.llamadas.size(), antesDeSoltar + 1);
  EXPECT_EQ(ventana.llamadas[antesDeSoltar], "OcultarCapaDeArrastre");
  EXPECT_FALSE(l.FModificada);
  EXPECT_FALSE(grafico->FNeedRepaint);
  EXPECT_EQ(lienzo.imagenesTomadas, tomadas + 2);
  EXPECT_EQ(l.Origen, (TPoint{area.Left - 10, area.Top - 20}));
  EXPECT_EQ(Pixel(area.Left - 10, area.Top - 20), clBlack);
  // Later passes keep the place; an unchanged legend's release draws nothing.
  grafico->Show();
  EXPECT_EQ(l.Origen, (TPoint{area.Left - 10, area.Top - 20}));
  const int despues = lienzo.imagenesTomadas;
  // The previous release cleared the modified mark, so this one takes no new image.
  l.Exit();
  EXPECT_EQ(lienzo.imagenesTomadas, despues);
}

TEST_F(Leyenda, ElMarcoGuardaLugarParaLaLeyenda) {
  Agregar("uno");
  Agregar("dos");
  struct Margenes {
    int izquierdo, derecho, arriba, abajo;
  };
  const auto medir = [this] {
    return Margenes{marco().GetLeftMargin(), marco().GetRightMargin(), marco().GetTopMargin(),
                    marco().GetBottomMargin()};
  };
  leyenda().visible = false;
  // The margins without a legend are the baseline. Each side position must add the legend's size
  // to its own margin and leave the other three alone, and a free legend adds nothing.
  const Margenes sin = medir();
  leyenda().visible = true;
  for (const Tposicion posicion : {izquierda, derecha, arriba, abajo, libre}) {
    SCOPED_TRACE(posicion);
    leyenda().SetPosicion(posicion);
    const Margenes con = medir();
    EXPECT_EQ(con.izquierdo - sin.izquierdo, posicion == izquierda ? leyenda().Width() : 0);
    EXPECT_EQ(con.derecho - sin.derecho, posicion == derecha ? leyenda().Width() : 0);
    EXPECT_EQ(con.arriba - sin.arriba, posicion == arriba ? leyenda().Height() : 0);
    EXPECT_EQ(con.abajo - sin.abajo, posicion == abajo ? leyenda().Height() : 0);
  }
}

TEST_F(Leyenda, UnaPasadaDelGraficoDibujaLaLeyendaEncimaDeTodo) {
  TSerie* serie = Agregar("uno");
  serie->Item(0)->setXX(0.5);
  grafico->Show();
  const TLeyenda& l = leyenda();
  // The legend sits in the bottom margin, framed in its font colour.
  EXPECT_GE(l.Origen.Y, marco().EjeX->TheBegin.Y);
  EXPECT_EQ(TColorDe(lienzo.Imagen().pixelColor(l.Origen.X, l.Origen.Y)), clBlack);
  EXPECT_EQ(TColorDe(lienzo.Imagen().pixelColor(l.Origen.X + 1, l.Origen.Y + 1)), kAmarillo);
}

TEST_F(Leyenda, AgrandarYAchicar) {
  leyenda().Origen = {10, 20};
  const int alto = leyenda().Font.Height;
  grafico->expandir(3);
  // Growing multiplies both coordinates, the scale and the font height by the factor. Shrinking by
  // the same factor restores them exactly, as 30, 60 and 3 * alto divide by 3 without a remainder.
  EXPECT_EQ(leyenda().Origen, (TPoint{30, 60}));
  EXPECT_EQ(leyenda().Fescala, 3);
  EXPECT_EQ(leyenda().Font.Height, 3 * alto);
  grafico->contraer(3);
  EXPECT_EQ(leyenda().Origen, (TPoint{10, 20}));
  EXPECT_EQ(leyenda().Fescala, 1);
  EXPECT_EQ(leyenda().Font.Height, alto);
}

}  // namespace legend_test
}  // namespace corvana
