// The point of the chart tests: an item of one value y at x, appended to the series.
#pragma once

#include "charts/plotted_item.h"
#include "charts/series.h"

namespace corvana::prueba {

inline TItemGrafico* Punto(TSerie& serie, double x, double y) {
  TItemGrafico* item = TItemGrafico::Create(&serie);
  item->FDatos.Setvalue(1, y);
  item->setXX(x);
  return item;
}

}  // namespace corvana::prueba
