// Error-bar settings and item arrows: their creation and copies, where the parts of an
// error bar end, and where an arrow is cut off at the axis ranges.
#include <gtest/gtest.h>

#include "charts/error_bars.h"
#include "charts/item_vector.h"
#include "core/missing_value.h"

namespace corvana {
namespace {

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

}  // namespace
}  // namespace corvana
