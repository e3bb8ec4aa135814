// Series of the item kinds on the 400 x 300 graph of GraficoConEjes: a series of a kind in
// the graph, in red with a blue pen, drawn onto the white back buffer, whose pixels the
// tests read back. Every expected place is computed from the items' frames and FitToCoord.
#pragma once

#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <memory>
#include <string>

#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/series.h"
#include "core/ui/qt_color.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/regional_settings.h"

namespace corvana::prueba {

inline constexpr TColor kRojo = 0x0000FF;
inline constexpr TColor kAzul = 0xFF0000;
inline constexpr TColor kVerde = 0x00FF00;

class DibujoDeItems : public ::testing::Test {
 protected:
  // A series of the class and kind in the graph, red with a blue pen.
  template <class S = TSerie>
  S* Serie(TSerieTipo tipo, const std::string& nombre = "S") {
    auto serie = std::make_unique<S>(&g.grafico);
    serie->SetTipo(tipo);
    serie->SetEtiqueta(nombre);
    serie->Fbrush = {kRojo, bsSolid};
    serie->FPen = {kAzul, 1, psSolid};
    S* puntero = serie.get();
    g.grafico.AddSerie(std::move(serie));
    return puntero;
  }
  void Rangos(double x0, double x1, double y0, double y1) {
    GraficoConEjes::Rango(g.x, x0, x1);
    GraficoConEjes::Rango(g.y, y0, y1);
  }
  // Draws the series onto the back buffer, as the graph's pass does.
  void Dibujar(TSerie& serie) {
    TCanvas canvas(g.grafico.LaImagen, 1);
    serie.Show(canvas);
  }
  void Borrar() { g.grafico.LaImagen.fill(Qt::white); }
  TColor En(int x, int y) const { return g.En(x, y); }
  QColor Color(int x, int y) const { return g.grafico.LaImagen.pixelColor(x, y); }
  // Something is drawn on the pixel.
  bool Tinta(int x, int y) const { return En(x, y) != clWhite; }

  ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal('.')};
  VentanaDeGraficosDePrueba ventana;
  GraficoConEjes g;
};

}  // namespace corvana::prueba
