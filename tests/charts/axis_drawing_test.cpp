// Axes drawn on a picture: ticks, grid lines and the axis line where the ticks lie, labels
// inside their rectangles and apart, the base line, and the axis titles' places. Every
// position is read from the axis and measured with its font, never typed in.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <algorithm>

#include "charts/chart_numerics.h"
#include "charts/y_axes.h"
#include "tests/charts/axes_fixture.h"

namespace corvana {
namespace axis_drawing_test {

using prueba::GraficoConEjes;

constexpr TColor kRojo = 0x0000FF;
constexpr TColor kPlata = 0xC0C0C0;

class DibujoDeEjes : public ::testing::Test {
 protected:
  DibujoDeEjes() { g.grafico.coordenadas->Pen.Color = kRojo; }
  int Tick(const TEje& eje, int a) const { return Round(eje.TheBegin.X + a * eje.TickInterval); }
  GraficoConEjes g;
};

TEST_F(DibujoDeEjes, TicksHaciaAfueraYLineaHastaElUltimo) {
  g.Dibujar(g.x);
  const int fila = g.x.TheBegin.Y + 2;
  for (int a = 0; a < g.x.GetTicks(); ++a) {
    EXPECT_EQ(g.En(Tick(g.x, a), fila), kRojo) << a;
    // Between two ticks, the background.
    if (a > 0) {
      EXPECT_EQ(g.En((Tick(g.x, a - 1) + Tick(g.x, a)) / 2, fila), clWhite) << a;
    }
  }
  EXPECT_EQ(g.En(g.x.TheEnd.X, g.x.TheBegin.Y), kRojo);
  EXPECT_EQ(g.En(g.x.TheEnd.X + 1, g.x.TheBegin.Y), clWhite);
  EXPECT_EQ(g.En(Tick(g.x, 2), g.x.TheBegin.Y - 2), clWhite);
}

TEST_F(DibujoDeEjes, TicksInterioresApuntanArriba) {
  g.x.Fticksinteriores = true;
  g.Dibujar(g.x);
  EXPECT_EQ(g.En(Tick(g.x, 2), g.x.TheBegin.Y - 2), kRojo);
  EXPECT_EQ(g.En(Tick(g.x, 2), g.x.TheBegin.Y + 2), clWhite);
}

TEST_F(DibujoDeEjes, GrillaDesdeElSegundoTickOConElEjeYApartado) {
  const int medio = (g.y.TheBegin.Y + g.y.TheEnd.Y) / 2;
  g.Dibujar(g.x);
  EXPECT_EQ(g.En(Tick(g.x, 2), medio), clWhite);
  g.grafico.LaGrilla.visible = true;
  g.Dibujar(g.x);
  for (int a = 1; a < g.x.GetTicks(); ++a) EXPECT_EQ(g.En(Tick(g.x, a), medio), kPlata) << a;
  EXPECT_EQ(g.En(Tick(g.x, 0), medio), clWhite);
  // With the Y axis set apart, the first tick has its grid line too.
  g.y.TheBegin.X = g.y.TheEnd.X = 40;
  EXPECT_TRUE(g.x.EjeYDesplazado());
  g.Dibujar(g.x);
  EXPECT_EQ(g.En(Tick(g.x, 0), medio), kPlata);
}

TEST_F(DibujoDeEjes, SoloElPrimerEjeYDibujaGrilla) {
  g.grafico.LaGrilla.visible = true;
  TEjeY& segundo = *g.grafico.coordenadas->EjesY->AddEje();
  GraficoConEjes::Rango(segundo, 0, 1);
  GraficoConEjes::Colocar(segundo, {360, 250}, {360, 50}, 5);
  const int fila = Round(g.y.TheBegin.Y - g.y.TickInterval);
  g.Dibujar(segundo);
  EXPECT_EQ(g.En(200, fila), clWhite);
  // Its ticks point right, out of the plot.
  EXPECT_EQ(g.En(362, fila), kRojo);
  g.Dibujar(g.y);
  EXPECT_EQ(g.En(200, fila), kPlata);
  EXPECT_EQ(g.En(58, fila), kRojo);
  // The axis line runs from the begin row up to the end row.
  EXPECT_EQ(g.En(60, g.y.TheEnd.Y), kRojo);
  EXPECT_EQ(g.En(60, g.y.TheEnd.Y - 1), clWhite);
}

TEST_F(DibujoDeEjes, LaLineaDeBaseYUnRangoVacio) {
  GraficoConEjes::Rango(g.y, 0, 10);
  g.y.Fbase = 5;
  g.Dibujar(g.y);
  const int fila = Round(g.y.TheBegin.Y - 200 * 0.5);
  EXPECT_EQ(g.En(200, fila), kRojo);
  // An empty range with a base apart draws no base line, and no fault.
  GraficoConEjes vacio;
  vacio.grafico.coordenadas->Pen.Color = kRojo;
  GraficoConEjes::Rango(vacio.y, 3, 3);
  vacio.y.Fbase = 1;
  vacio.Dibujar(vacio.y);
  for (int fila2 = 40; fila2 < 260; ++fila2) EXPECT_NE(vacio.En(200, fila2), kRojo) << fila2;
}

TEST_F(DibujoDeEjes, EtiquetasDentroDeSuRectanguloYSinTocarse) {
  g.Dibujar(g.x);
  const TListadeEtiquetas& etiquetas = g.x.LaEscala->LabelMarcks;
  const int arriba = g.x.TheBegin.Y + g.x.GetAncho();
  int anchoMaximo = 0;
  std::vector<TRect> cajas;
  for (int i = 0; i < g.x.GetTicks(); ++i) {
    const TTitulo& etiqueta = *etiquetas.getetiqueta(i);
    const int w = g.grafico.textwidth(etiqueta.FText, g.x.Font);
    const int h = g.grafico.TextHeight(etiqueta.FText, g.x.Font);
    // The text's own advance: the label markup measures plain texts a little short.
    const int avance =
        QFontMetrics(FuenteQt(g.x.Font)).horizontalAdvance(QString::fromStdString(etiqueta.FText));
    anchoMaximo = std::max(anchoMaximo, avance);
    const int izquierda = Round(g.x.TheBegin.X + i * g.x.TickInterval - w / 2);
    EXPECT_EQ(etiqueta.GetLeft(), izquierda) << i;
    EXPECT_EQ(etiqueta.GetTop(), arriba) << i;
    cajas.push_back({izquierda, arriba, izquierda + avance, arriba + h});
  }
  // Every inked pixel of the label band lies in one label's rectangle, and every label has ink.
  std::vector<int> tinta(cajas.size(), 0);
  for (int fila = arriba; fila < cajas[0].Bottom; ++fila) {
    for (int columna = 0; columna < 400; ++columna) {
      if (g.En(columna, fila) == clWhite) continue;
      bool dentro = false;
      for (std::size_t k = 0; k < cajas.size(); ++k) {
        const TRect& c = cajas[k];
        if (c.Left <= columna && columna < c.Right && c.Top <= fila && fila < c.Bottom) {
          dentro = true;
          ++tinta[k];
        }
      }
      EXPECT_TRUE(dentro) << columna << "," << fila;
    }
  }
  for (std::size_t k = 0; k < cajas.size(); ++k) EXPECT_GT(tinta[k], 0) << k;
  // The tick interval is wider than the widest label: no two rectangles meet.
  ASSERT_GT(g.x.TickInterval, anchoMaximo);
  for (std::size_t k = 1; k < cajas.size(); ++k) EXPECT_LE(cajas[k - 1].Right, cajas[k].Left);
}

TEST_F(DibujoDeEjes, TitulosCentradoDebajoYVerticalALaIzquierda) {
  g.Dibujar(g.x);
  const TEjeLeyenda& tx = *g.x.etiqueta;
  const int w = g.grafico.textwidth(tx.FText, tx.Font);
  EXPECT_EQ(tx.GetLeft(), g.x.TheBegin.X + (g.x.TheEnd.X - g.x.TheBegin.X - w) / 2);
  EXPECT_EQ(tx.GetTop(), g.x.TheBegin.Y + g.x.GetAncho() + g.x.LaEscala->GetAncho());

  g.Dibujar(g.y);
  const TEjeLeyenda& ty = *g.y.etiqueta;
  const TEscala& escala = *g.y.LaEscala;
  const int wy = g.grafico.textwidth(ty.FText, ty.Font);
  const int H = g.grafico.TextHeight(ty.FText, ty.Font);
  EXPECT_EQ(ty.GetLeft(), escala.marco.Left - escala.Getoverhead() - H - ty.Readoverhead() - 4);
  EXPECT_EQ(ty.GetTop(), g.y.TheEnd.Y + (g.y.TheBegin.Y - g.y.TheEnd.Y) / 2 - wy / 2);
  EXPECT_LT(ty.GetRight(), escala.marco.Left);
  // The vertical title is inked in its column band, left of the labels.
  int tinta = 0;
  for (int fila = ty.GetTop(); fila < ty.GetBottom(); ++fila)
    for (int columna = ty.GetLeft(); columna < ty.GetRight(); ++columna)
      tinta += g.En(columna, fila) != clWhite;
  EXPECT_GT(tinta, 0);
}

TEST_F(DibujoDeEjes, EjeXCentradoSinSeriesNiItems) {
  GraficoConEjes::Rango(g.y, -1, 1);
  g.x.SetPosicion(centrado);
  EXPECT_EQ(g.x.getPosicion(), abajo);
  const int centro = g.y.TheEnd.Y + (g.y.TheBegin.Y - g.y.TheEnd.Y) / 2;
  EXPECT_EQ(g.x.FilaDelCentroDelEjeY(), centro);
  ASSERT_TRUE(g.x.GetdesplazadoRespectoDelCentro());
  EXPECT_EQ(g.x.GetAncho(), g.x.Getoverhead() + g.x.TickLength);
  EXPECT_EQ(g.x.LaEscala->GetAncho(), g.x.LaEscala->Getoverhead());
  g.Dibujar(g.x);
  EXPECT_EQ(g.En(200, centro), kRojo);
  EXPECT_EQ(g.En(200, g.x.TheBegin.Y), clWhite);
  // A missing limit puts the row in the frame's middle, without the graph's origin.
  g.grafico.FOrigen.Y = 7;
  g.y.FMax = -0x1p100;
  EXPECT_EQ(g.x.FilaDelCentroDelEjeY(), centro);
}

}  // namespace axis_drawing_test
}  // namespace corvana
