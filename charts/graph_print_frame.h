// Where a graph's picture lands on a printed page: scaled by the whole number of printer
// pixels per screen pixel, centred, at least a margin of 50 printer pixels from the corner.
#pragma once

#include "core/geometry.h"

namespace corvana {

struct TamanioEnPixeles {
  int ancho = 0;
  int alto = 0;
};

// The printed rectangle of a picture of `imagen` screen pixels, shown at `pppPantalla`
// pixels per inch, on a page of `pagina` printer pixels at `pppImpresoraX` × `pppImpresoraY`
// pixels per inch. The scale is the integer quotient of the resolutions, at least 1 so that
// a printer coarser than the screen still prints the picture.
TRect MarcoDeImpresion(TamanioEnPixeles imagen, int pppImpresoraX, int pppImpresoraY,
                       int pppPantalla, TamanioEnPixeles pagina);

}  // namespace corvana
