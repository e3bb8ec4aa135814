// The graph window's maker: a graph made while no window is linked has the window made first
// and draws into its picture; with a window linked, or no maker, nothing is made.
#include <gtest/gtest.h>

#include <memory>

#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "tests/charts/graph_window_double.h"

namespace corvana {
namespace graph_window_link_test {

using prueba::VentanaDeGraficosDePrueba;

struct Creador {
  Creador() {
    InstalarCreadorDeVentanaDeGraficos([this] {
      ++hechas;
      ventana = std::make_unique<VentanaDeGraficosDePrueba>();
      ventana->lienzo = &lienzo;
    });
  }
  ~Creador() {
    InstalarCreadorDeVentanaDeGraficos({});
    ventana.reset();
  }
  int hechas = 0;
  LienzoSinVentana lienzo;
  std::unique_ptr<VentanaDeGraficosDePrueba> ventana;
};

TEST(CreadorDeVentanaDeGraficos, ElPrimerGraficoHaceLaVentanaYDibujaEnElla) {
  Creador creador;
  TGrafico primero;
  TGrafico segundo;
  EXPECT_EQ(creador.hechas, 1);
  EXPECT_EQ(primero.ElLienzo, &creador.lienzo);
  EXPECT_EQ(segundo.ElLienzo, &creador.lienzo);
}

TEST(CreadorDeVentanaDeGraficos, SinCreadorElGraficoTieneSuPropiaSuperficie) {
  TGrafico grafico;
  ASSERT_NE(grafico.ElLienzo, nullptr);
  EXPECT_EQ(grafico.ElLienzo->Tamanio(), QSize(313, 313));
}

}  // namespace graph_window_link_test
}  // namespace corvana
