// The box plot item on a picture: the box between the percentiles, the marks of the values
// beyond the fences of either outlier option, the median line, the mean square, the 5 and 95
// per cent marks and the hollow box. Quantiles, fences and means are R's values
// (box_plot_item_reference.R); every pixel place comes from FitToCoord and the box's frame.
#include <gtest/gtest.h>

#include <vector>

#include "charts/item_kinds.h"
#include "tests/charts/item_drawing_fixture.h"

namespace corvana {
namespace box_plot_item_test {

using prueba::kAzul;
using prueba::kRojo;
using prueba::kVerde;

class Cajas : public prueba::DibujoDeItems {
 protected:
  // A box of the values at X 1, of size 80 (marks of half-size 5), whiskers and marks green.
  TBoxPlotItem* Caja(const std::vector<double>& valores, double ymin, double ymax,
                     int tamanio = 80) {
    serie = Serie(stBoxPlot);
    serie->FSimbolo = circulo;
    serie->SetDefaultSize(tamanio);
    serie->FError.Pen.Color = kVerde;
    serie->opciones.FBoxPlotCuantiles = 1;
    serie->opciones.FBoxPlotMedia = false;
    caja = TItemGrafico::Create<TBoxPlotItem>(serie);
    for (const double v : valores) caja->FDatos.Setvalue(caja->FDatos.Count() + 1, v);
    caja->setXX(1);
    Rangos(0, 2, ymin, ymax);
    return caja;
  }
  int X() const { return caja->FitToCoord(1, 0).X; }
  int Fila(double v) const { return caja->FitToCoord(1, v).Y; }

  TSerie* serie = nullptr;
  TBoxPlotItem* caja = nullptr;
};

std::vector<double> UnoAVeinteY(std::vector<double> otros) {
  std::vector<double> v;
  for (int i = 1; i <= 20; ++i) v.push_back(i);
  v.insert(v.end(), otros.begin(), otros.end());
  return v;
}

TEST(TBoxPlotItem, MedioLadoDeLasMarcas) {
  struct Caso {
    int tamanio, medio;
  };
  for (const Caso c :
       {Caso{4, 2}, Caso{10, 2}, Caso{30, 3}, Caso{46, 4}, Caso{80, 5}, Caso{200, 5}})
    EXPECT_EQ(TBoxPlotItem::MedioLadoDeMarca(c.tamanio), c.medio) << c.tamanio;
}

TEST_F(Cajas, ConLaOpcionUnoSeMarcanLosValoresMasAllaDeLosCercos) {
  // P25 4.25, P75 16.75: inner fences 35.5 and -14.5, outer ones 54.25 and -33.25.
  Caja(UnoAVeinteY({40, 75, -25, -60}), -70, 90);
  Dibujar(*serie);
  EXPECT_EQ(serie->FSimbolo, cuadrado);
  EXPECT_DOUBLE_EQ(caja->GetP25(), 4.25);
  EXPECT_DOUBLE_EQ(caja->GetP75(), 16.75);
  const TRect& m = caja->cuerpo.marco;
  EXPECT_EQ(m.Top, Fila(16.75));
  EXPECT_EQ(m.Bottom, Fila(4.25));
  EXPECT_EQ(m.Right - m.Left, 80);
  const int x = X();
  const int r = 5;
  // Between the fences: a filled square in the whiskers' colour.
  for (const double v : {40.0, -25.0}) {
    EXPECT_EQ(En(x - r + 1, Fila(v)), kVerde) << v;
    EXPECT_EQ(En(x + r - 1, Fila(v)), kVerde) << v;
    EXPECT_FALSE(Tinta(x - r - 1, Fila(v))) << v;
  }
  // Beyond the outer fences: a circle filled with the background.
  for (const double v : {75.0, -60.0}) {
    EXPECT_EQ(En(x, Fila(v)), clWhite) << v;
    int tinta = 0;
    for (int y = Fila(v) - r; y < Fila(v) + r; ++y)
      for (int c = x - r; c < x + r; ++c) tinta += Tinta(c, y);
    EXPECT_GT(tinta, 8) << v;
  }
  // Inside the inner fences, outside the box: only the whisker's line.
  for (const double v : {2.0, 3.0, 18.0}) {
    if (Fila(v) == Fila(1) || Fila(v) == Fila(20)) continue;
    EXPECT_FALSE(Tinta(x - r + 1, Fila(v))) << v;
    EXPECT_EQ(En(x, Fila(v)), kVerde) << v;
  }
}

TEST_F(Cajas, ConLaOpcionCeroSoloMasAllaDeMediaMasMenosKDesvios) {
  // Mean -1, SD 6, k = 1: the fences are -7 and 5; 5 lies on one, 6 beyond it.
  Caja({-6, -6, -4, 5, 6}, -10, 10);
  serie->opciones.FBoxPlotOutliersOption = 0;
  serie->opciones.FBoxPlotOutliers = 1;
  Dibujar(*serie);
  const int x = X();
  EXPECT_EQ(En(x - 4, Fila(5)), kVerde);
  EXPECT_EQ(En(x, Fila(6)), clWhite);
  // -4 is the median: its line, and the box's fill beside it, no mark.
  EXPECT_EQ(En(x - 4, Fila(-4)), clBlack);
  EXPECT_EQ(En(x - 4, Fila(-4) + 2), kRojo);
}

TEST_F(Cajas, OtrasOpcionesYMetodosNoDefinenMarcasNiCaja) {
  Caja(UnoAVeinteY({40, 75}), -70, 90);
  serie->opciones.FBoxPlotOutliersOption = 2;
  Dibujar(*serie);
  EXPECT_FALSE(Tinta(X() - 4, Fila(40)));
  EXPECT_EQ(En(X() - 4, Fila(10)), kRojo);
  Borrar();
  serie->opciones.FBoxPlotCuantiles = 2;
  Dibujar(*serie);
  for (int y = 0; y < 300; ++y)
    for (int c = 0; c < 400; ++c) ASSERT_FALSE(Tinta(c, y)) << c << "," << y;
}

TEST_F(Cajas, LaMedianaLaMediaYLasMarcasDelCincoYDelNoventaYCinco) {
  // 1 .. 20 and 200: median 11, mean 19.52, P95 182.
  Caja(UnoAVeinteY({200}), 0, 220, 40);
  for (const bool opciones : {false, true}) {
    Borrar();
    serie->opciones.FBoxPlotMedia = opciones;
    serie->opciones.FBoxPlotMinMax = opciones;
    Dibujar(*serie);
    const TRect& m = caja->cuerpo.marco;
    const int x = X();
    EXPECT_EQ(En(m.Left + 3, Fila(11)), clBlack);
    EXPECT_EQ(En(m.Right - 3, Fila(11)), clBlack);
    EXPECT_EQ(En(x - 1, Fila(19.5238095238095)) == clBlack, opciones);
    EXPECT_EQ(En(m.Left + 3, Fila(182)) == clBlack, opciones);
    EXPECT_EQ(Tinta(x - 1, Fila(182) + 1), opciones);
  }
}

TEST_F(Cajas, UnaCajaHuecaTapaLosBigotesDentro) {
  Caja(UnoAVeinteY({}), 0, 25);
  for (const bool relleno : {true, false}) {
    Borrar();
    serie->FRellenoCuerpoVisible = relleno;
    Dibujar(*serie);
    const int dentro = (caja->cuerpo.marco.Top + Fila(caja->GetYY())) / 2;
    EXPECT_EQ(En(X(), dentro), relleno ? kRojo : clWhite) << relleno;
    EXPECT_EQ(En(caja->cuerpo.marco.Left, dentro), kAzul) << relleno;
  }
}

}  // namespace box_plot_item_test
}  // namespace corvana
