// Where a graph's picture lands on the printed page; the values are R's
// (graph_print_frame_reference.R).
#include "charts/graph_print_frame.h"

#include <gtest/gtest.h>

namespace corvana {
namespace graph_print_frame_test {

TEST(MarcoDeImpresion, EscalaEnteraCentradoYMargenes) {
  struct Caso {
    TamanioEnPixeles imagen;
    int pppX, pppY, pppPantalla;
    TamanioEnPixeles pagina;
    TRect esperado;
  };
  const Caso casos[] = {
      // 600 / 96 = 6.25: the picture is scaled by 6, 2400 printer pixels wide.
      {{400, 300}, 600, 600, 96, {4960, 7014}, {1280, 2607, 3680, 4407}},
      // Each direction has its own scale.
      {{400, 300}, 1200, 600, 96, {9920, 7014}, {2560, 2607, 7360, 4407}},
      // Wider than the page: the left margin is 50, not negative.
      {{900, 700}, 300, 300, 96, {2480, 3507}, {50, 703, 2750, 2803}},
      {{313, 313}, 300, 300, 120, {2480, 3507}, {927, 1440, 1553, 2066}},
      // A printer coarser than the screen still prints the picture, unscaled.
      {{400, 300}, 72, 72, 96, {595, 842}, {97, 271, 497, 571}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MarcoDeImpresion(c.imagen, c.pppX, c.pppY, c.pppPantalla, c.pagina), c.esperado)
        << c.imagen.ancho << " px at " << c.pppX << " dpi from " << c.pppPantalla;
}

TEST(MarcoDeImpresion, UnaPantallaSinResolucionNoDivideEntreCero) {
  const TRect r = MarcoDeImpresion({100, 100}, 600, 600, 0, {1000, 1000});
  EXPECT_GE(r.Left, 50);
  EXPECT_GT(r.Right, r.Left);
}

}  // namespace graph_print_frame_test
}  // namespace corvana
