// Movable texts: their place kept in data units and given back in pixels, the user's text
// kept from automatic ones, and their drawing inside the picture, horizontal and upward.
#include "charts/movable_text.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <algorithm>

#include "core/missing_value.h"
#include "tests/charts/axes_fixture.h"

namespace corvana {
namespace {

using prueba::GraficoConEjes;

class CajaDePrueba final : public TCajaDeTexto {
 public:
  void SetText(const std::string& texto) override { this->texto = texto; }
  std::string texto;
};

TEST(TTitulo, ValoresAlCrearse) {
  TGrafico grafico;
  const TTitulo t(&grafico);
  EXPECT_EQ(t.FText, "Título");
  EXPECT_EQ(t.Font.Name, "Arial");
  EXPECT_EQ(t.Font.Size(), 9);
  EXPECT_TRUE(t.Font.Bold);
  EXPECT_TRUE(t.Font.Italic);
  EXPECT_EQ(t.Fleft, -1.0);
  EXPECT_EQ(t.FTop, -1.0);
  EXPECT_TRUE(t.FDefaultPos);
  EXPECT_FALSE(t.getmovido());
  EXPECT_TRUE(t.GetVisible());
  EXPECT_EQ(t.FOrientacion, horizontal);
}

TEST(TTitulo, LugarEnUnidadesDeLosEjes) {
  GraficoConEjes g;
  GraficoConEjes::Colocar(g.y, {60, 450}, {60, 50}, 5);
  GraficoConEjes::Rango(g.y, 0, 10);
  TTitulo t(&g.grafico);
  t.SetTop(250);
  EXPECT_DOUBLE_EQ(t.FTop, 5.0);
  EXPECT_EQ(t.GetTop(), 250);
  t.SetLeft(135);
  EXPECT_DOUBLE_EQ(t.Fleft, 0.25);
  EXPECT_EQ(t.GetLeft(), 135);
  // The graph's origin moves the row.
  g.grafico.FOrigen.Y = 3;
  EXPECT_EQ(t.GetTop(), 253);
  g.grafico.FOrigen.Y = 0;
  // A missing top reads as the axis minimum: the bottom edge.
  t.FTop = MissingValue;
  EXPECT_EQ(t.GetTop(), 450);
  // Without a valid X range the text stands in the middle of the frame.
  GraficoConEjes::Rango(g.x, 4, 4);
  EXPECT_EQ(t.GetLeft(), 60 + 300 / 2);
  g.x.FMin = MissingValue;
  EXPECT_EQ(t.GetLeft(), 60 + 300 / 2);
  // A frame without width or height stores 0.
  GraficoConEjes::Colocar(g.x, {60, 250}, {60, 250}, 5);
  t.SetLeft(80);
  EXPECT_EQ(t.Fleft, 0);
}

TEST(TTitulo, ElTextoDelUsuarioRechazaLosAutomaticos) {
  TGrafico grafico;
  TTitulo t(&grafico);
  CajaDePrueba caja;
  t.editbox = &caja;
  t.SetText("Peso");
  EXPECT_EQ(caja.texto, "Peso");
  t.setEditado(true);
  t.SetText("Altura");
  EXPECT_EQ(t.FText, "Peso");
  EXPECT_EQ(caja.texto, "Peso");
  t.setEditado(false);
  t.borrar();
  EXPECT_EQ(t.FText, "");
  EXPECT_EQ(t.Ancho(), 0);
  t.SetText("x");
  EXPECT_EQ(t.Ancho(), grafico.TextHeight("x", t.Font) + 4);
  grafico.Fescala = 3;
  EXPECT_EQ(t.Ancho(), grafico.TextHeight("x", t.Font) + 12);
  t.SetVisible(false);
  EXPECT_EQ(t.Ancho(), 0);
}

TEST(TTitulo, MedidasSegunOrientacion) {
  GraficoConEjes g;
  TTitulo t(&g.grafico);
  t.SetText("Rendimiento");
  t.SetLeft(100);
  t.SetTop(100);
  const int w = g.grafico.textwidth("Rendimiento", t.Font);
  const int h = g.grafico.TextHeight("Rendimiento", t.Font);
  EXPECT_EQ(t.GetWidth(), w);
  EXPECT_EQ(t.GetHeight(), h);
  t.SetOrientacion(vertical);
  EXPECT_EQ(t.GetWidth(), h);
  EXPECT_EQ(t.GetHeight(), w);
  EXPECT_EQ(t.Font.Orientation, 1);
  // Turning diagonal moves the text up by its width.
  t.SetOrientacion(DiagonalPositiva);
  EXPECT_EQ(t.GetTop(), 100 - w);
  EXPECT_EQ(t.GetWidth(), Round(w * 0.707));
  EXPECT_EQ(t.Font.Orientation, 2);
}

TEST(TTitulo, SeDibujaDentroDeLaImagen) {
  GraficoConEjes g;
  TTitulo t(&g.grafico);
  t.SetText("Titulo largo");
  t.SetTop(100);
  // Past the right edge: moved left until its end and a "W" fit.
  t.SetLeft(390);
  g.grafico.FColor = 0x00FFFF;
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    t.Show(canvas);
  }
  const int limite = 400 - g.grafico.textwidth(t.FText, t.Font) - g.grafico.textwidth("W", t.Font);
  EXPECT_EQ(t.GetLeft(), limite);
  // Its background takes the graph's colour.
  EXPECT_EQ(g.En(t.GetLeft() + 1, t.GetTop()), 0x00FFFFu);
  // Left of the picture: column 0.
  t.SetLeft(-30);
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    t.Show(canvas);
  }
  EXPECT_EQ(t.GetLeft(), 0);
}

TEST(TTitulo, SinColorDeFondoNoRellena) {
  GraficoConEjes g;
  g.grafico.FColor = clNone;
  TTitulo t(&g.grafico);
  t.SetText(" . ");
  t.SetLeft(100);
  t.SetTop(100);
  g.grafico.LaImagen.fill(Qt::green);
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    t.Show(canvas);
  }
  EXPECT_EQ(g.En(t.GetLeft(), t.GetTop()), 0x00FF00u);
}

TEST(TTitulo, UnTextoVerticalSeEscribeDesdeAbajoHaciaArriba) {
  GraficoConEjes g;
  TTitulo t(&g.grafico);
  t.SetText("Peso seco");
  t.SetOrientacion(vertical);
  t.SetLeft(100);
  t.SetTop(100);
  g.grafico.FColor = clNone;
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    t.Show(canvas);
  }
  const int w = g.grafico.textwidth("Peso seco", t.Font);
  // The text runs its full advance upward from row top + w.
  const int avance = QFontMetrics(FuenteQt(t.Font)).horizontalAdvance("Peso seco");
  int primera = 1000;
  int ultima = -1;
  for (int fila = 0; fila < 300; ++fila)
    for (int columna = 0; columna < 400; ++columna)
      if (g.En(columna, fila) != clWhite) {
        primera = std::min(primera, fila);
        ultima = std::max(ultima, fila);
        EXPECT_GE(columna, t.GetLeft());
        EXPECT_LT(columna, t.GetRight());
      }
  EXPECT_LE(ultima, 100 + w);
  EXPECT_GE(ultima, 100 + w - 3);
  EXPECT_GE(primera, 100 + w - avance);
  EXPECT_LE(primera, 100 + w - avance + 3);
}

TEST(TListadeEtiquetas, AgregaBuscaYLimpia) {
  GraficoConEjes g;
  TListadeEtiquetas lista(&g.grafico);
  CajaDePrueba caja;
  lista.addEtiqueta(100, 120, &caja, "a");
  lista.addEtiqueta(200, 80, nullptr, "b");
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Strings(0), "");
  EXPECT_EQ(caja.texto, "a");
  EXPECT_EQ(lista.getetiqueta(1)->GetLeft(), 200);
  EXPECT_EQ(lista.getetiqueta(1)->GetTop(), 80);
  EXPECT_TRUE(lista.getetiqueta(1)->FDefaultPos);
  EXPECT_EQ(lista.getetiqueta(-1), nullptr);
  EXPECT_EQ(lista.getetiqueta(2), nullptr);
  lista.deleteEtiqueta(0);
  EXPECT_EQ(lista.getetiqueta(0)->FText, "b");
  lista.limpiar();
  EXPECT_EQ(lista.Count(), 0);
}

}  // namespace
}  // namespace corvana
