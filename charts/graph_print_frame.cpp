/*
 * Scales the picture by a whole factor for each axis, then centres it, the margin taking over
 * where the page leaves too little room.
 */
#include "charts/graph_print_frame.h"

#include <algorithm>

namespace corvana {

namespace {

constexpr int kMargenMinimo = 50;

}  // namespace

TRect MarcoDeImpresion(TamanioEnPixeles imagen, int pppImpresoraX, int pppImpresoraY,
                       int pppPantalla, TamanioEnPixeles pagina) {
  const int pantalla = std::max(pppPantalla, 1);
  // Integer division: 600 over 96 gives 6, so 800 pixels print 4800 wide.
  const int sx = std::max(pppImpresoraX / pantalla, 1);
  const int sy = std::max(pppImpresoraY / pantalla, 1);
  const int ancho = imagen.ancho * sx;
  const int alto = imagen.alto * sy;
  const int izquierda = std::max((pagina.ancho - ancho) / 2, kMargenMinimo);
  const int arriba = std::max((pagina.alto - alto) / 2, kMargenMinimo);
  return {izquierda, arriba, izquierda + ancho, arriba + alto};
}

}  // namespace corvana
