#include "charts/item_vector.h"

#include <algorithm>

#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

TDireccion TVector::Extremo(TDireccion desde, TDireccion hacia, TRangosDelVector r) {
  const double xmin = Min(r.xmin, r.xmax);
  const double xmax = Max(r.xmin, r.xmax);
  const double ymin = Min(r.ymin, r.ymax);
  const double ymax = Max(r.ymin, r.ymax);
  // The line from its left point.
  const bool desdeALaIzquierda = desde.x <= hacia.x;
  const TDireccion izquierdo = desdeALaIzquierda ? desde : hacia;
  const TDireccion derecho = desdeALaIzquierda ? hacia : desde;
  const double ancho = derecho.x - izquierdo.x;
  const double m = ancho > 0 ? (derecho.y - izquierdo.y) / ancho : MissingValue;
  const bool conPendiente = EsValido(m);

  TDireccion fin{std::clamp(hacia.x, xmin, xmax), std::clamp(hacia.y, ymin, ymax)};
  if ((hacia.y > ymax || hacia.y < ymin) && conPendiente && m != 0)
    fin.x = izquierdo.x + ((hacia.y > ymax ? ymax : ymin) - izquierdo.y) / m;
  if ((hacia.x > xmax || hacia.x < xmin) && conPendiente && m != 0)
    fin.y = izquierdo.y + m * ((hacia.x > xmax ? xmax : xmin) - izquierdo.x);
  return fin;
}

}  // namespace corvana
