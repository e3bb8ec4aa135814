// The bodies of plotted items: the shape of each of the 17 symbols in its frame, the pen and
// brush the series' outline and fill choices give it, and the symbol that draws nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/item_kinds.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace item_body_test {

using prueba::kAzul;
using prueba::kRojo;
using prueba::kVerde;
using prueba::Punto;

class Cuerpos : public prueba::DibujoDeItems {
 protected:
  // A plain item whose body frame is set by hand.
  void SetUp() override {
    serie = Serie(stScatterPlot);
    item = Punto(*serie, 0.5, 0.5);
  }
  void DibujarCuerpo(Tsimbolo simbolo, const TRect& marco) {
    Borrar();
    serie->FSimbolo = simbolo;
    item->cuerpo.marco = marco;
    TCanvas canvas(g.grafico.LaImagen, 1);
    item->cuerpo.Show(canvas);
  }
  // Mostly the pen's blue, where it meets other lines or the fill.
  bool DePluma(int x, int y) const {
    const QColor c = Color(x, y);
    return c.blue() >= 200 && c.red() < 128 && c.green() < 128;
  }

  TSerie* serie = nullptr;
  TItemGrafico* item = nullptr;
};

TEST_F(Cuerpos, CadaSimboloEnUnMarcoDe21) {
  // What the centre shows: the brush inside the areas, the pen where rays meet, nothing
  // for the symbol without a shape; and the pixel diagonally inside the top-left corner.
  enum Centro { relleno, pluma, fondo };
  struct Caso {
    Tsimbolo simbolo;
    Centro centro;
  };
  const Caso casos[] = {
      {circulo, relleno}, {cuadrado, relleno}, {triangulo1, relleno}, {triangulo2, relleno},
      {rombo, relleno},   {reloj1, pluma},     {reloj2, pluma},       {pentagono, relleno},
      {exagono, relleno}, {eptagono, fondo},   {octogon, relleno},    {estre31, pluma},
      {estre32, pluma},   {estrella4, pluma},  {estrella6, pluma},    {estrella8, pluma},
      {cruz, pluma},
  };
  ASSERT_EQ(std::size(casos), 17u);
  const TRect marco{100, 100, 121, 121};
  const int cx = marco.Left + (marco.Right - marco.Left) / 2;
  const int cy = marco.Top + (marco.Bottom - marco.Top) / 2;
  for (const Caso& c : casos) {
    DibujarCuerpo(c.simbolo, marco);
    switch (c.centro) {
      case relleno:
        EXPECT_EQ(En(cx, cy), kRojo) << c.simbolo;
        break;
      case pluma:
        EXPECT_TRUE(DePluma(cx, cy)) << c.simbolo << " " << Color(cx, cy).name().toStdString();
        EXPECT_NE(En(cx, cy), kRojo) << c.simbolo;
        break;
      case fondo:
        for (int y = marco.Top - 2; y <= marco.Bottom + 2; ++y)
          for (int x = marco.Left - 2; x <= marco.Right + 2; ++x)
            EXPECT_FALSE(Tinta(x, y)) << x << "," << y;
        break;
    }
    // Nothing outside the frame, but for the triangle that lies a row higher.
    if (c.simbolo != triangulo1) {
      for (int x = marco.Left - 3; x <= marco.Right + 3; ++x)
        EXPECT_FALSE(Tinta(x, marco.Top - 2)) << c.simbolo;
    }
  }
  // A symbol ordinal beyond the table, as a damaged graph file may hold, draws nothing.
  DibujarCuerpo(static_cast<Tsimbolo>(17), marco);
  EXPECT_FALSE(Tinta(cx, cy));
  DibujarCuerpo(cuadrado, marco);
  EXPECT_EQ(En(marco.Left + 1, marco.Top + 1), kRojo);
  EXPECT_EQ(En(marco.Left, marco.Top), kAzul);
  DibujarCuerpo(circulo, marco);
  EXPECT_EQ(En(marco.Left + 1, marco.Top + 1), clWhite);
}

TEST_F(Cuerpos, ElBordeYElRellenoDeLaSerie) {
  // The item's own brush fills; without outline the pen takes the series' brush colour.
  item->usomibrush = true;
  item->MiBrushPropio() = {kVerde, bsSolid};
  struct Caso {
    bool borde, relleno;
    TColor esquina, centro;
  };
  for (const Caso& c : {Caso{true, true, kAzul, kVerde}, Caso{false, true, kRojo, kVerde},
                        Caso{true, false, kAzul, clWhite}, Caso{false, false, clWhite, clWhite}}) {
    serie->FBordeCuerpoVisible = c.borde;
    serie->FRellenoCuerpoVisible = c.relleno;
    DibujarCuerpo(cuadrado, {100, 100, 121, 121});
    EXPECT_EQ(En(100, 100), c.esquina) << c.borde << c.relleno;
    EXPECT_EQ(En(110, 110), c.centro) << c.borde << c.relleno;
  }
}

TEST_F(Cuerpos, ElTrianguloSeAlzaUnaFila) {
  const TRect m{100, 100, 121, 121};
  DibujarCuerpo(triangulo1, m);
  const int cx = m.Left + (m.Right - m.Left) / 2;
  // The apex on row top - 1, nothing above it; the base on row bottom - 1.
  EXPECT_TRUE(Tinta(cx, m.Top - 1));
  for (int x = m.Left - 2; x <= m.Right + 2; ++x) EXPECT_FALSE(Tinta(x, m.Top - 2)) << x;
  EXPECT_EQ(En(m.Left + 5, m.Bottom - 1), kAzul);
  for (int x = m.Left - 2; x <= m.Right + 2; ++x) EXPECT_FALSE(Tinta(x, m.Bottom)) << x;
}

TEST_F(Cuerpos, ElHexagonoDeNueveDeAncho) {
  // q = 9 div 4 = 2: the top edge runs from left + 2 to right - 2.
  const TRect m{100, 100, 109, 109};
  DibujarCuerpo(exagono, m);
  for (int x = m.Left + 3; x <= m.Right - 3; ++x) EXPECT_EQ(En(x, m.Top), kAzul) << x;
  EXPECT_TRUE(DePluma(m.Left + 2, m.Top));
  EXPECT_TRUE(DePluma(m.Right - 2, m.Top));
  EXPECT_FALSE(Tinta(m.Left + 1, m.Top));
  EXPECT_FALSE(Tinta(m.Right - 1, m.Top));
  for (int x = m.Left - 1; x <= m.Right + 1; ++x) EXPECT_FALSE(Tinta(x, m.Top - 1)) << x;
}

TEST_F(Cuerpos, ElEptagonoNoTieneCuerpoPeroSiBarrasVectorYEtiqueta) {
  // A dot with a constant error bar up, an arrow to the right and its value as label.
  TSerie* puntos = Serie(stDotPlot, "P");
  Rangos(0, 1, 0, 1);
  puntos->FError.Tipo = etConstante;
  puntos->FError.Confianza = 0.2;
  puntos->FError.Pen.Color = kVerde;
  puntos->FVectores.visible = true;
  puntos->FVectores.Pen.Color = kVerde;
  puntos->FIdentificador.Tipo = IdY;
  puntos->FIdentificador.FVisible = true;
  puntos->SetDefaultSize(11);
  TItemGrafico* dot = Punto<TDotplotItem>(*puntos, 0.3, 0.4);
  dot->vector.Direccion = {0.9, 0.4};
  for (const Tsimbolo simbolo : {cuadrado, eptagono}) {
    Borrar();
    puntos->FSimbolo = simbolo;
    Dibujar(*puntos);
    const TPoint p = dot->FitToCoord(0.3, 0.4);
    // The body's corner, away from the bar and the arrow.
    EXPECT_EQ(En(p.X - 3, p.Y + 3), simbolo == cuadrado ? kRojo : clWhite) << simbolo;
    EXPECT_EQ(En(p.X, dot->FitToCoord(0.3, 0.5).Y), kVerde) << simbolo;
    const TPoint flecha = dot->FitToCoord(0.7, 0.4);
    EXPECT_EQ(En(flecha.X, flecha.Y), kVerde) << simbolo;
    EXPECT_EQ(dot->Etiqueta().FText, "0.40");
    int tinta = 0;
    const TTitulo& e = dot->Etiqueta();
    for (int y = e.GetTop(); y < e.GetBottom(); ++y)
      for (int x = e.GetLeft(); x < e.GetRight(); ++x) tinta += Tinta(x, y);
    EXPECT_GT(tinta, 0) << simbolo;
  }
}

}  // namespace item_body_test
}  // namespace corvana
