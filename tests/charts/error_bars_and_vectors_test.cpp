// Error-bar settings and item arrows: their creation and copies, where the parts of an
// error bar end, where an arrow is cut off at the axis ranges, and which of their lines a
// dot of the 400 x 300 test graph draws.
#include <gtest/gtest.h>

#include "charts/error_bars.h"
#include "charts/item_kinds.h"
#include "charts/item_vector.h"
#include "core/missing_value.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace error_bars_and_vectors_test {

TEST(TError, ValoresAlCrearseYCopia) {
  TError e(nullptr);
  EXPECT_EQ(e.Tipo, etErrorEstandar);
  EXPECT_EQ(e.Confianza, 0.95);
  EXPECT_EQ(e.Prediccion, 0.95);
  EXPECT_FALSE(e.UpVisible);
  EXPECT_FALSE(e.DownVisible);
  EXPECT_TRUE(e.BrazoVisible);
  EXPECT_TRUE(e.BarradeTerminacionVisible);
  EXPECT_EQ(e.Pen.Width, 1);
  EXPECT_EQ(e.Pen.Color, clBlack);

  TSerie* otra = reinterpret_cast<TSerie*>(&e);
  TError fuente(otra);
  fuente.Tipo = etConstante;
  fuente.Confianza = 2;
  fuente.Prediccion = 0.9;
  fuente.UpVisible = fuente.DownVisible = true;
  fuente.BrazoVisible = fuente.BarradeTerminacionVisible = false;
  fuente.Pen.Width = 3;
  e.assign(fuente);
  EXPECT_EQ(e.LaSerie, nullptr);
  EXPECT_EQ(e.Tipo, etConstante);
  EXPECT_EQ(e.Confianza, 2);
  EXPECT_EQ(e.Prediccion, 0.9);
  EXPECT_TRUE(e.UpVisible && e.DownVisible);
  EXPECT_FALSE(e.BrazoVisible || e.BarradeTerminacionVisible);
  EXPECT_EQ(e.Pen.Width, 3);
}

TEST(TError, DondeTerminanLasPartes) {
  struct Caso {
    TSerieTipo tipo;
    double y, base, arriba, abajo;
    std::optional<double> finArriba, finAbajo;
  };
  const Caso casos[] = {
      // A bar below the base grows away from it.
      {stDotPlot, -3, 0, 1, 1, -4, -2},
      {stBoxPlot, -3, 0, 1, 1, -2, -4},
      {stDotPlot, 5, 0, 2, 1, 7, 4},
      {stDotPlot, 0, 0, 2, 1, 2, -1},
      // A length of 0 or less draws nothing.
      {stDotPlot, 5, 0, 0, -1, std::nullopt, std::nullopt},
  };
  TError e(nullptr);
  e.UpVisible = e.DownVisible = true;
  for (const Caso& c : casos) {
    EXPECT_EQ(e.ExtremoSuperior(c.y, c.base, c.arriba, c.tipo), c.finArriba) << c.y;
    EXPECT_EQ(e.ExtremoInferior(c.y, c.base, c.abajo, c.tipo), c.finAbajo) << c.y;
  }
  e.UpVisible = false;
  EXPECT_EQ(e.ExtremoSuperior(5, 0, 2, stDotPlot), std::nullopt);
  EXPECT_EQ(e.ExtremoInferior(5, 0, 2, stDotPlot), 3);
}

TEST(TVector, SeCortaDondeLaLineaCruzaElRango) {
  struct Caso {
    TDireccion desde, hacia, fin;
  };
  const TRangosDelVector rangos{-10, 10, 3, -3};
  const Caso casos[] = {
      {{0, 0}, {2, 4}, {1.5, 3}},    // above
      {{0, 0}, {2, -4}, {1.5, -3}},  // below
      {{0, 0}, {20, 2}, {10, 1}},    // right
      {{0, 0}, {-20, 2}, {-10, 1}},  // left
      {{0, 0}, {-2, 4}, {-1.5, 3}},  // above, to the left
      {{1, 0}, {1, 9}, {1, 3}},      // vertical: only held
      {{0, 0}, {20, 0}, {10, 0}},    // flat
      {{0, 0}, {2, 1}, {2, 1}},      // inside
  };
  for (const Caso& c : casos) {
    const TDireccion fin = TVector::Extremo(c.desde, c.hacia, rangos);
    EXPECT_DOUBLE_EQ(fin.x, c.fin.x) << c.hacia.x << "," << c.hacia.y;
    EXPECT_DOUBLE_EQ(fin.y, c.fin.y) << c.hacia.x << "," << c.hacia.y;
  }
  // A missing end of a range takes the other's value: X runs from 10 to 10.
  const TDireccion fin = TVector::Extremo({0, 0}, {20, 2}, {MissingValue, 10, -3, 3});
  EXPECT_DOUBLE_EQ(fin.x, 10);
  EXPECT_DOUBLE_EQ(fin.y, 1);
}

TEST(TVector, ValoresAlCrearseYCopiaDeLaConfiguracion) {
  const TVector v;
  EXPECT_FALSE(v.visible);
  EXPECT_FALSE(v.editado);
  EXPECT_EQ(v.Direccion.x, 0);
  EXPECT_EQ(v.Pen.Style, psSolid);
  TVectores fuente(nullptr);
  fuente.visible = true;
  fuente.Pen.Width = 4;
  TVectores copia(reinterpret_cast<TSerie*>(&fuente));
  copia.assign(fuente);
  EXPECT_TRUE(copia.visible);
  EXPECT_EQ(copia.Pen.Width, 4);
  EXPECT_EQ(copia.LaSerie, reinterpret_cast<TSerie*>(&fuente));
}

using prueba::kVerde;
using prueba::Punto;

class BarrasYVectores : public prueba::DibujoDeItems {
 protected:
  // A dot at (0.5, 0.4) on axes of 0 .. 1, with a constant error of 0.2 in green.
  BarrasYVectores() {
    Rangos(0, 1, 0, 1);
    serie = Serie(stDotPlot, "P");
    serie->FError.Tipo = etConstante;
    serie->FError.Confianza = 0.2;
    serie->FError.Pen.Color = kVerde;
    serie->SetDefaultSize(11);
    dot = Punto<TDotplotItem>(*serie, 0.5, 0.4);
  }
  TSerie* serie;
  TDotplotItem* dot;
};

TEST_F(BarrasYVectores, ElBrazoYLaBarraDeTerminacionSeDibujanSegunSusBanderas) {
  struct Caso {
    bool brazo, barra;
  };
  for (const Caso c : {Caso{true, true}, Caso{false, true}, Caso{true, false}}) {
    Borrar();
    serie->FError.UpVisible = serie->FError.DownVisible = true;
    serie->FError.BrazoVisible = c.brazo;
    serie->FError.BarradeTerminacionVisible = c.barra;
    Dibujar(*serie);
    const TRect& cuerpo = dot->cuerpo.marco;
    const int columna = dot->FitToCoord(0.5, 0.4).X;
    for (const double fin : {0.6, 0.2}) {
      const int fila = dot->FitToCoord(0.5, fin).Y;
      // The arm, halfway between the value and the end.
      const int medio = dot->FitToCoord(0.5, (fin + 0.4) / 2).Y;
      EXPECT_EQ(En(columna, medio) == kVerde, c.brazo) << fin;
      // The cap runs across the body's frame, from its left edge to its right one.
      EXPECT_EQ(En(cuerpo.Left, fila) == kVerde, c.barra) << fin;
      EXPECT_EQ(En(cuerpo.Right - 1, fila) == kVerde, c.barra) << fin;
      EXPECT_NE(En(cuerpo.Left - 1, fila), kVerde) << fin;
      EXPECT_NE(En(cuerpo.Right, fila), kVerde) << fin;
      // Nothing beyond the end.
      EXPECT_NE(En(columna, fin > 0.4 ? fila - 1 : fila + 1), kVerde) << fin;
    }
  }
  // A length of 0 draws neither part, whatever the flags.
  Borrar();
  serie->FError.Confianza = 0;
  serie->FError.BrazoVisible = serie->FError.BarradeTerminacionVisible = true;
  Dibujar(*serie);
  const TRect& cuerpo = dot->cuerpo.marco;
  for (int y = 0; y < 300; ++y) {
    if (y >= cuerpo.Top && y <= cuerpo.Bottom) continue;
    for (int x = 0; x < 400; ++x) ASSERT_NE(En(x, y), kVerde) << x << "," << y;
  }
}

TEST_F(BarrasYVectores, LaFlechaSigueLaConfiguracionDeSuSerieSalvoEditada) {
  constexpr TColor kAmarillo = 0x00FFFF;
  constexpr TColor kMagenta = 0xFF00FF;
  serie->FError.Tipo = etNinguno;
  serie->FVectores.Pen.Color = kMagenta;
  dot->vector.Pen.Color = kAmarillo;
  dot->vector.Direccion = {0.9, 0.4};
  struct Caso {
    bool deLaSerie, editado, propio;
    TColor color;
  };
  // The item does not call an edited arrow while its series' setting is hidden.
  const Caso casos[] = {
      {false, true, true, clWhite},  {false, false, true, clWhite}, {true, false, false, kMagenta},
      {true, true, true, kAmarillo}, {true, true, false, clWhite},
  };
  for (const Caso& c : casos) {
    Borrar();
    serie->FVectores.visible = c.deLaSerie;
    dot->vector.editado = c.editado;
    dot->vector.visible = c.propio;
    Dibujar(*serie);
    const TPoint flecha = dot->FitToCoord(0.7, 0.4);
    EXPECT_EQ(En(flecha.X, flecha.Y), c.color) << c.deLaSerie << c.editado << c.propio;
  }
  // An end beyond the X maximum is cut at the frame's right edge; no arrowhead is drawn.
  Borrar();
  serie->FVectores.visible = true;
  dot->vector.editado = false;
  dot->vector.Direccion = {3, 0.4};
  Dibujar(*serie);
  const TPoint borde = dot->FitToCoord(1, 0.4);
  EXPECT_EQ(En(borde.X - 1, borde.Y), kMagenta);
  EXPECT_EQ(En(borde.X + 1, borde.Y), clWhite);
  EXPECT_EQ(En(borde.X - 3, borde.Y - 2), clWhite);
  EXPECT_EQ(En(borde.X - 3, borde.Y + 2), clWhite);
}

}  // namespace error_bars_and_vectors_test
}  // namespace corvana
