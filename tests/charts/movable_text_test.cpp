// Movable texts: their place kept in data units and given back in pixels, the user's text
// kept from automatic ones, their drawing (inside the picture, horizontal, upward and
// diagonal, with markup and backgrounds), the title's and subtitle's automatic places, the
// start of an in-place edit, and the label list.
#include "charts/movable_text.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charts/drawing_surface.h"
#include "core/missing_value.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"

namespace corvana {
namespace movable_text_test {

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
  // Horizontal and vertical keep the place.
  EXPECT_EQ(t.GetTop(), 100);
  t.SetOrientacion(horizontal);
  EXPECT_EQ(t.GetTop(), 100);
  EXPECT_EQ(t.Font.Orientation, 0);
  t.SetOrientacion(vertical);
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

// The frame 100 .. 500 columns by 50 .. 450 rows, X from 0 to 20 and Y from 0 to 10.
class Marco400 : public ::testing::Test {
 protected:
  Marco400() {
    GraficoConEjes::Colocar(g.x, {100, 450}, {500, 450}, 5);
    GraficoConEjes::Colocar(g.y, {100, 450}, {100, 50}, 5);
    GraficoConEjes::Rango(g.x, 0, 20);
    GraficoConEjes::Rango(g.y, 0, 10);
  }
  GraficoConEjes g;
};

TEST_F(Marco400, DePixelesAUnidadesYDeVuelta) {
  TTitulo t(&g.grafico);
  t.SetTop(250);
  EXPECT_DOUBLE_EQ(t.FTop, 5.0);
  EXPECT_EQ(t.GetTop(), 250);
  t.SetLeft(300);
  EXPECT_DOUBLE_EQ(t.Fleft, 10.0);
  EXPECT_EQ(t.GetLeft(), 300);
  // Every pixel comes back, also on ranges that do not divide the frame evenly.
  for (const auto& [desde, hasta] : std::vector<std::pair<double, double>>{{0, 20}, {-3, 0.7}}) {
    GraficoConEjes::Rango(g.x, desde, hasta);
    GraficoConEjes::Rango(g.y, desde, hasta);
    for (int p = -40; p <= 560; p += 7) {
      t.SetLeft(p);
      t.SetTop(p);
      EXPECT_EQ(t.GetLeft(), p) << desde << " " << hasta;
      EXPECT_EQ(t.GetTop(), p) << desde << " " << hasta;
    }
  }
}

TEST_F(Marco400, SinRangoOSinMarcoQuedaEnElMedio) {
  TTitulo t(&g.grafico);
  // X missing .. 20: the middle column; -1 is the place at creation.
  g.x.FMin = MissingValue;
  EXPECT_EQ(t.Fleft, -1.0);
  EXPECT_EQ(t.GetLeft(), 300);
  // A missing top reads as the Y minimum: the bottom row.
  t.FTop = MissingValue;
  EXPECT_EQ(t.GetTop(), 450);
  // The origin's offset moves valid rows, also the middle one of equal ends...
  g.grafico.FOrigen.Y = 7;
  EXPECT_EQ(t.GetTop(), 457);
  GraficoConEjes::Rango(g.y, 4, 4);
  EXPECT_EQ(t.GetTop(), 250 + 7);
  // ... but not the middle row of an axis with a missing end.
  g.y.FMax = MissingValue;
  EXPECT_EQ(t.GetTop(), 250);
  // Odd frame sizes halve toward zero.
  GraficoConEjes::Colocar(g.x, {100, 450}, {401, 450}, 5);
  EXPECT_EQ(t.GetLeft(), 100 + 150);
  // A frame without width or height stores 0.
  GraficoConEjes::Colocar(g.x, {100, 450}, {100, 450}, 5);
  GraficoConEjes::Colocar(g.y, {100, 450}, {100, 450}, 5);
  t.SetLeft(150);
  t.SetTop(150);
  EXPECT_EQ(t.Fleft, 0);
  EXPECT_EQ(t.FTop, 0);
}

// The columns and rows of the pixels that differ from the picture's background.
struct Pintado {
  int izquierda = 1 << 20, arriba = 1 << 20, derecha = -1, abajo = -1;
  bool Vacio() const { return derecha < 0; }
};

Pintado PixelesPintados(const QImage& imagen, QRgb fondo) {
  Pintado p;
  for (int fila = 0; fila < imagen.height(); ++fila)
    for (int columna = 0; columna < imagen.width(); ++columna)
      if (imagen.pixel(columna, fila) != fondo) {
        p.izquierda = std::min(p.izquierda, columna);
        p.derecha = std::max(p.derecha, columna);
        p.arriba = std::min(p.arriba, fila);
        p.abajo = std::max(p.abajo, fila);
      }
  return p;
}

void Dibujar(GraficoConEjes& g, TTitulo& t) {
  TCanvas canvas(g.grafico.LaImagen, 1);
  t.Show(canvas);
}

TEST(TTitulo, LoPintadoCabeEnSuRectangulo) {
  for (TtituloOrientacion o : {horizontal, vertical}) {
    GraficoConEjes g;
    g.grafico.FColor = clNone;
    TTitulo t(&g.grafico);
    t.Font.Italic = false;
    t.SetText("Peso seco (kg)");
    t.SetOrientacion(o);
    t.SetLeft(120);
    t.SetTop(60);
    Dibujar(g, t);
    const Pintado p = PixelesPintados(g.grafico.LaImagen, qRgb(255, 255, 255));
    ASSERT_FALSE(p.Vacio()) << o;
    // The box measures the text as the label rules do, from minus the width of "A" with a
    // "$" in front; the glyphs run on by what that leaves out of the plain advance.
    const int resto = QFontMetrics(FuenteQt(t.Font)).horizontalAdvance("Peso seco (kg)") -
                      g.grafico.textwidth(t.FText, t.Font);
    EXPECT_GE(p.izquierda, t.GetLeft()) << o;
    EXPECT_LT(p.derecha, t.GetRight() + (o == horizontal ? resto : 0)) << o;
    EXPECT_GE(p.arriba, t.GetTop() - (o == vertical ? resto : 0)) << o;
    EXPECT_LT(p.abajo, t.GetBottom()) << o;
  }
}

TEST(TTitulo, SoloLosHorizontalesSeAcomodanEnLaImagen) {
  for (TtituloOrientacion o : {vertical, DiagonalPositiva}) {
    for (int x : {390, -30}) {
      GraficoConEjes g;
      TTitulo t(&g.grafico);
      t.SetText("Titulo largo");
      t.SetOrientacion(o);
      t.SetTop(150);
      t.SetLeft(x);
      const double antes = t.Fleft;
      Dibujar(g, t);
      EXPECT_EQ(t.Fleft, antes) << o << " " << x;
      EXPECT_EQ(t.GetLeft(), x) << o << " " << x;
    }
  }
}

// A picture of the graph's size, white, with the canvas set as the text leaves it.
QImage Referencia(const GraficoConEjes& g, const TTitulo& t,
                  const std::function<void(TCanvas&)>& dibujo) {
  QImage imagen(g.grafico.LaImagen.size(), g.grafico.LaImagen.format());
  imagen.fill(Qt::white);
  TCanvas canvas(imagen, 1);
  canvas.Font = t.Font;
  canvas.Brush = {clWhite, bsSolid};
  dibujo(canvas);
  return imagen;
}

TEST(TTitulo, LasMarcasSeEscribenSalvoEnDiagonal) {
  GraficoConEjes g;
  TTitulo t(&g.grafico);
  t.SetText("x^2");
  t.SetLeft(120);
  t.SetTop(120);
  const int L = t.GetLeft();
  const int T = t.GetTop();
  const auto literal = [&](TCanvas& c) { c.TextOut(L, T, "x^2"); };

  Dibujar(g, t);
  const QImage marcada = Referencia(g, t, [&](TCanvas& c) {
    c.EtiquetaOut({L, T, t.GetRight(), t.GetBottom()}, L, T, "x^2");
  });
  EXPECT_EQ(g.grafico.LaImagen, marcada);
  EXPECT_NE(g.grafico.LaImagen, Referencia(g, t, literal));

  g.grafico.LaImagen.fill(Qt::white);
  t.SetOrientacion(vertical);
  Dibujar(g, t);
  const QImage marcadaVertical = Referencia(g, t, [&](TCanvas& c) {
    c.EtiquetaOut({L + 2, T, t.GetRight(), t.GetBottom()}, L + 2, T, "x^2", 900);
  });
  EXPECT_EQ(g.grafico.LaImagen, marcadaVertical);
  EXPECT_NE(g.grafico.LaImagen,
            Referencia(g, t, [&](TCanvas& c) { c.TextOutGirado(L, t.GetBottom(), "x^2", 900); }));

  // Diagonal: the characters as they stand, without background, placed back by half the
  // text's length along the diagonal.
  g.grafico.LaImagen.fill(Qt::white);
  t.SetOrientacion(DiagonalPositiva);
  const int L2 = t.GetLeft();
  const int T2 = t.GetTop();
  Dibujar(g, t);
  const QImage literalDiagonal = Referencia(g, t, [&](TCanvas& c) {
    const int w = c.TextWidth("x^2A");
    const int wA = c.TextWidth("A");
    c.Brush.Style = bsClear;
    c.TextOutGirado(L2 - Round(w / 2.0 * 0.707) - wA, T2 + Round(w * 0.707) - wA, "x^2", 450);
  });
  EXPECT_EQ(g.grafico.LaImagen, literalDiagonal);
}

TEST(TTitulo, ElFondo) {
  constexpr TColor kAmarillo = 0x00FFFF;
  constexpr TColor kRojo = 0x0000FF;
  struct Caso {
    TtituloOrientacion orientacion;
    bool fondoEditado;
    TColor colorDelGrafico;
    TColor esperado;  // inside the text's box; green: nothing filled
  };
  constexpr TColor kVerde = 0x00FF00;
  for (const Caso& c : std::vector<Caso>{{horizontal, false, kAmarillo, kAmarillo},
                                         {horizontal, false, clNone, kVerde},
                                         {horizontal, true, kAmarillo, kRojo},
                                         {horizontal, true, clNone, kRojo},
                                         {vertical, false, kAmarillo, kAmarillo},
                                         {DiagonalPositiva, false, kAmarillo, kVerde},
                                         {DiagonalPositiva, true, kAmarillo, kVerde}}) {
    GraficoConEjes g;
    g.grafico.LaImagen.fill(Qt::green);
    g.grafico.FColor = c.colorDelGrafico;
    TTitulo t(&g.grafico);
    t.SetText("    ");
    t.SetOrientacion(c.orientacion);
    t.SetLeft(100);
    t.SetTop(100);
    t.FfondoEditado = c.fondoEditado;
    t.brush.Color = kRojo;
    Dibujar(g, t);
    const std::string caso = std::to_string(c.orientacion) + " " + std::to_string(c.fondoEditado) +
                             " " + std::to_string(c.colorDelGrafico);
    EXPECT_EQ(g.En(t.GetLeft() + 1, t.GetTop() + 1), c.esperado) << caso;
    // The brush keeps the user's colour, or takes the graph's.
    EXPECT_EQ(t.brush.Color, c.fondoEditado ? kRojo : c.colorDelGrafico) << caso;
    if (c.orientacion == DiagonalPositiva) {
      // Nowhere a background colour.
      for (int fila = 0; fila < 300; ++fila)
        for (int columna = 0; columna < 400; ++columna) {
          const TColor en = g.En(columna, fila);
          ASSERT_TRUE(en != kAmarillo && en != kRojo) << caso << " " << columna << "," << fila;
        }
    }
  }
}

TEST(TTituloGrafico, LugaresPorOmision) {
  // Points of the title's font: how far above the frame the title stands.
  for (const auto& [puntos, distancia] :
       std::vector<std::pair<int, int>>{{9, 34}, {10, 38}, {12, 46}, {8, 30}}) {
    GraficoConEjes g;
    TTituloGrafico titulo(&g.grafico);
    titulo.SetDefaultFontSize(puntos);
    titulo.SetText("Ensayo de riego");
    Dibujar(g, titulo);
    EXPECT_EQ(titulo.GetLeft(), 60 + 300 / 2 - titulo.GetWidth() / 2) << puntos;
    EXPECT_EQ(titulo.GetTop(), 50 - distancia) << puntos;
  }
  GraficoConEjes g;
  TSubTituloGrafico subtitulo(&g.grafico);
  subtitulo.SetText("Campaña 2024");
  Dibujar(g, subtitulo);
  EXPECT_EQ(subtitulo.GetLeft(), 60 + 300 / 2 - subtitulo.GetWidth() / 2);
  EXPECT_EQ(subtitulo.GetTop(), 50 - g.grafico.TextHeight("A", subtitulo.Font) - 2);

  // A text the user moved keeps its place.
  TTituloGrafico movido(&g.grafico);
  movido.SetLeft(30);
  movido.SetTop(200);
  movido.SetDefaultPos(false);
  subtitulo.SetLeft(40);
  subtitulo.SetTop(220);
  subtitulo.SetDefaultPos(false);
  Dibujar(g, movido);
  Dibujar(g, subtitulo);
  EXPECT_EQ(movido.GetLeft(), 30);
  EXPECT_EQ(movido.GetTop(), 200);
  EXPECT_EQ(subtitulo.GetLeft(), 40);
  EXPECT_EQ(subtitulo.GetTop(), 220);
}

class Seleccion : public ::testing::Test {
 protected:
  Seleccion() {
    g.grafico.ElLienzo = &lienzo;
    g.grafico.FColor = 0x00FFFF;
    t.SetText("Rendimiento");
    t.SetLeft(100);
    t.SetTop(100);
    Dibujar(g, t);
    g.grafico.FNeedRepaint = false;
    caja = {t.GetLeft(), t.GetTop(), t.GetRight(), t.GetBottom()};
  }
  prueba::VentanaDeGraficosDePrueba ventana;
  LienzoSinVentana lienzo{QSize(400, 300)};
  GraficoConEjes g;
  TTitulo t{&g.grafico};
  TRect caja;
};

TEST_F(Seleccion, FueraDelTextoNoPasaNada) {
  EXPECT_FALSE(t.Selected(caja.Right + 1, caja.Top));
  EXPECT_FALSE(t.Selected(caja.Left - 1, caja.Bottom));
  EXPECT_FALSE(t.Selected(caja.Left, caja.Top - 1));
  EXPECT_FALSE(t.Selected(caja.Right, caja.Bottom + 1));
  t.SetVisible(false);
  EXPECT_FALSE(t.Selected(caja.Left + 2, caja.Top + 2));
  EXPECT_TRUE(ventana.llamadas.empty());
  EXPECT_EQ(lienzo.imagenesTomadas, 0);
  EXPECT_FALSE(g.grafico.FNeedRepaint);
}

TEST_F(Seleccion, UnClicLoVuelveEditorEnSuLugar) {
  const QImage antes = g.grafico.LaImagen.copy();
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {caja.Left, caja.Top}, {caja.Right, caja.Bottom}, {caja.Left + 3, caja.Top + 2}}) {
    ventana.llamadas.clear();
    g.grafico.FNeedRepaint = false;
    ASSERT_TRUE(t.Selected(x, y)) << x << "," << y;
    const std::string marco = prueba::VentanaDeGraficosDePrueba::Marco(caja);
    EXPECT_EQ(ventana.llamadas,
              (std::vector<std::string>{"MostrarImagenSuperpuesta(" + marco + ")",
                                        "EditarEnSitio(" + marco + ",Rendimiento)"}));
    EXPECT_TRUE(g.grafico.FNeedRepaint);
  }
  EXPECT_EQ(ventana.editado, &t);
  EXPECT_EQ(ventana.fuenteDelEditor.Name, t.Font.Name);
  EXPECT_EQ(ventana.fuenteDelEditor.Height, t.Font.Height);
  EXPECT_EQ(ventana.fuenteDelEditor.Bold, t.Font.Bold);
  // The overlay carries the text as drawn.
  const QRect zona(caja.Left, caja.Top, caja.Right - caja.Left, caja.Bottom - caja.Top);
  EXPECT_EQ(ventana.imagenSuperpuesta.size(), zona.size());
  EXPECT_EQ(ventana.imagenSuperpuesta, antes.copy(zona));
  // The window shows the place blank in the graph's colour, framed by a dashed line just
  // outside; the back buffer keeps the whole picture.
  const QImage& vista = lienzo.Imagen();
  for (int fila = caja.Top; fila < caja.Bottom; ++fila)
    for (int columna = caja.Left; columna < caja.Right; ++columna)
      ASSERT_EQ(TColorDe(vista.pixelColor(columna, fila)), 0x00FFFFu) << columna << "," << fila;
  int oscuros = 0;
  int claros = 0;
  for (int columna = caja.Left - 1; columna <= caja.Right; ++columna)
    (TColorDe(vista.pixelColor(columna, caja.Top - 1)) == clBlack ? oscuros : claros)++;
  EXPECT_GT(oscuros, 0);
  EXPECT_GT(claros, 0);
  EXPECT_EQ(TColorDe(vista.pixelColor(caja.Right, caja.Bottom)), clBlack);
  EXPECT_EQ(g.grafico.LaImagen, antes);
}

TEST(TListadeEtiquetas, DibujaEnOrdenYLimpiaDesdeElFinal) {
  GraficoConEjes g;
  TListadeEtiquetas lista(&g.grafico);
  constexpr TColor colores[] = {0x0000FF, 0xFF0000};
  for (TColor color : colores) {
    lista.addEtiqueta(100, 100, nullptr, "  ");
    TTitulo& e = *lista.getetiqueta(lista.Count() - 1);
    e.FfondoEditado = true;
    e.brush.Color = color;
  }
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    lista.Show(canvas);
  }
  // The later one lies on top.
  EXPECT_EQ(g.En(101, 101), colores[1]);

  // A label that notes when it goes.
  struct Anotada final : TTitulo {
    Anotada(TGrafico* g, std::vector<int>& idas, int n) : TTitulo(g), idas(idas), n(n) {}
    ~Anotada() override { idas.push_back(n); }
    std::vector<int>& idas;
    int n;
  };
  std::vector<int> idas;
  lista.limpiar();
  for (int n = 0; n < 3; ++n) lista.Add("", std::make_unique<Anotada>(&g.grafico, idas, n));
  lista.limpiar();
  EXPECT_EQ(idas, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(lista.Count(), 0);
}

}  // namespace movable_text_test
}  // namespace corvana
