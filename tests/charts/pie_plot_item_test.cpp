// Pie sectors: their label texts by mode, the quarter a first sector of a quarter's share
// fills, the sliver of a zero share, the exploded sector, the label places, the hole of a
// ring and a damaged pies-per-row count. The pie's centre is computed with FitToCoord as the
// sector places it.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace pie_plot_item_test {

using prueba::kAzul;
using prueba::kRojo;
using prueba::kVerde;
using prueba::Punto;

class Tortas : public prueba::DibujoDeItems {
 protected:
  // A class of the pie: one sector of the value, at X 150 of an axis that maps one unit to
  // one pixel (0 .. 300 across, 0 .. 200 up).
  TPiePlotSerie* Clase(const std::string& nombre, double valor, TColor color) {
    auto* serie = Serie<TPiePlotSerie>(stPiePlot, nombre);
    serie->Fbrush.Color = color;
    serie->FPen.Color = color;
    TItemGrafico* sector = Punto<TPiePlotItem>(*serie, 150, valor);
    sector->tag = 1;
    Rangos(0, 300, 0, 200);
    return serie;
  }
  static TPiePlotItem& Sector(TSerie* serie) { return static_cast<TPiePlotItem&>(*serie->Item(0)); }
  // The centre of the pie of the sector, as the sector computes it.
  TPoint Centro(const TItemGrafico& sector) const {
    const int s = sector.GetSize();
    const int porFila = std::max(1, sector.tag);
    return sector.FitToCoord(
        sector.getxx(),
        s * ((sector.FTheSerie->Count() - 1 - sector.IDNumber) / porFila + 1) * 1.5);
  }
  void DibujarTodo() {
    for (int i = 0; i < g.grafico.Count(); ++i) Dibujar(*g.grafico.getSerie(i));
  }
};

TEST_F(Tortas, LosRotulosPorModo) {
  TPiePlotSerie* a = Clase("A", 12, kRojo);
  Clase("B", 18, kVerde);
  const TPiePlotItem& sector = Sector(a);
  const std::string esperados[] = {"A",      "(40%)",      "(12)", "12(40%)", "A (40%)",
                                   "A (12)", "A: 12(40%)", "",     ""};
  for (int modo = 0; modo < 9; ++modo) {
    a->PiePlotRotulos = modo;
    EXPECT_EQ(sector.GetRotulo(), esperados[modo]) << modo;
  }
  a->PiePlotRotulos = 6;
  a->PiePlotDecimales = 1;
  EXPECT_EQ(sector.GetRotulo(), "A: 12.0(40.0%)");
  Sector(a).FID = true;
  Sector(a).SetRotulo("Grupo 1");
  EXPECT_EQ(sector.GetRotulo(), "Grupo 1");
  // A zero value has no label while the series has extents.
  Sector(a).FDatos.Setvalue(1, 0);
  EXPECT_EQ(sector.GetRotulo(), "");
  a->FYMIN = a->FYMAX = 0;
  EXPECT_EQ(sector.GetRotulo(), "Grupo 1");
}

TEST_F(Tortas, UnPrimerSectorDeUnCuartoLlenaElCuadranteInferiorDerecho) {
  TPiePlotSerie* a = Clase("A", 1, kRojo);
  TPiePlotSerie* b = Clase("B", 3, kVerde);
  a->PiePlotRotacion = b->PiePlotRotacion = 0;
  DibujarTodo();
  EXPECT_DOUBLE_EQ(Sector(a).YYY(), std::numbers::pi / 2);
  const TPoint p = Centro(Sector(a));
  const int q = Sector(a).GetSize() / 4;
  EXPECT_EQ(En(p.X + q, p.Y + q), kRojo);
  EXPECT_EQ(En(p.X + q, p.Y - q), kVerde);
  EXPECT_EQ(En(p.X - q, p.Y + q), kVerde);
  // The pie never closes to a full circle.
  EXPECT_DOUBLE_EQ(Sector(b).YYY(), 2 * std::numbers::pi * 0.99999);
  // With the default rotation the first sector starts upward.
  Borrar();
  a->PiePlotRotacion = b->PiePlotRotacion = -std::numbers::pi / 2;
  DibujarTodo();
  EXPECT_EQ(En(p.X + q, p.Y - q), kRojo);
  EXPECT_EQ(En(p.X + q, p.Y + q), kVerde);
}

TEST_F(Tortas, UnSectorSinParteEsUnaLineaSoloSiTieneRotulo) {
  // The zero sector comes last, at the end of the full pie: on the ray of angle 0.
  struct Caso {
    bool rotulado;
    int subtipo;
    bool dibujado;
  };
  for (const Caso c : {Caso{true, 0, true}, Caso{false, 0, false}, Caso{true, -1, false}}) {
    g.grafico.eliminarseries(false);
    Borrar();
    TPiePlotSerie* a = Clase("A", 10, kRojo);
    TPiePlotSerie* cero = Clase("B", 0, kAzul);
    a->PiePlotRotacion = cero->PiePlotRotacion = 0;
    cero->FSubTipo = c.subtipo;
    // A zero value is labelled only while the series' extents are 0.
    if (c.rotulado) cero->FYMIN = cero->FYMAX = 0;
    DibujarTodo();
    const TPoint p = Centro(Sector(a));
    const int q = Sector(a).GetSize() / 4;
    const QColor rayo = Color(p.X + q, p.Y);
    EXPECT_EQ(rayo.blue() > 60, c.dibujado) << c.rotulado << c.subtipo;
  }
}

TEST_F(Tortas, UnSectorSeparadoSeMuevePorSuBisectriz) {
  TPiePlotSerie* a = Clase("A", 1, kRojo);
  TPiePlotSerie* b = Clase("B", 3, kVerde);
  a->PiePlotRotacion = b->PiePlotRotacion = 0;
  const TPoint p = Centro(Sector(a));
  for (const double separacion : {0.0, 10.0}) {
    Borrar();
    Sector(a).vector.Direccion.x = separacion;
    DibujarTodo();
    // Its middle is at pi / 4: it moves 7 pixels right and 7 down.
    EXPECT_EQ(En(p.X + 3, p.Y + 1), separacion == 0 ? kRojo : clWhite) << separacion;
    EXPECT_EQ(En(p.X + 10, p.Y + 9), kRojo) << separacion;
  }
}

TEST_F(Tortas, ElRotuloSeColocaPorElCuadranteDelSector) {
  // Shares 0.1, 0.35, 0.3, 0.25 from the rotation 0: the middles lie in the lower right,
  // lower left, upper left and upper right.
  TPiePlotSerie* series[] = {Clase("A", 1, kRojo), Clase("B", 3.5, kVerde), Clase("C", 3, kAzul),
                             Clase("D", 2.5, kRojo)};
  for (TPiePlotSerie* s : series) s->PiePlotRotacion = 0;
  DibujarTodo();
  const int lugares[] = {7, 5, -1, 1};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Sector(series[i]).posicionrelativaEtiqueta, lugares[i]) << i;
  // An identification item keeps the place its builder gave it.
  Sector(series[0]).FID = true;
  Sector(series[0]).posicionrelativaEtiqueta = 3;
  DibujarTodo();
  EXPECT_EQ(Sector(series[0]).posicionrelativaEtiqueta, 3);
}

TEST_F(Tortas, SoloLaUltimaSerieDelAnilloDibujaElAgujero) {
  TPiePlotSerie* a = Clase("A", 1, kRojo);
  TPiePlotSerie* b = Clase("B", 1, kVerde);
  struct Caso {
    bool primera, ultima, agujero;
  };
  for (const Caso c : {Caso{true, false, false}, Caso{false, true, true}}) {
    Borrar();
    a->PiePlotAnillo = c.primera;
    b->PiePlotAnillo = c.ultima;
    DibujarTodo();
    const TPoint p = Centro(Sector(a));
    const int radio = b->FSize / 4;
    EXPECT_EQ(En(p.X + radio / 2, p.Y + 2) == clWhite, c.agujero) << c.ultima;
    EXPECT_EQ(En(p.X - radio / 2, p.Y - 2) == clWhite, c.agujero) << c.ultima;
    EXPECT_NE(En(p.X + radio + 3, p.Y + 2), clWhite);
  }
}

TEST_F(Tortas, UnaCantidadDeTortasPorFilaDaniadaCuentaComoUna) {
  TPiePlotSerie* a = Clase("A", 1, kRojo);
  Clase("B", 3, kVerde);
  DibujarTodo();
  const QImage conUna = g.grafico.LaImagen.copy();
  Borrar();
  Sector(a).tag = 0;
  DibujarTodo();
  EXPECT_EQ(g.grafico.LaImagen, conUna);
}

}  // namespace pie_plot_item_test
}  // namespace corvana
