// The point of the chart tests: an item (of class T) of one value y at x, appended to the
// series.
#pragma once

#include "charts/plotted_item.h"
#include "charts/series.h"

namespace corvana::prueba {

template <class T = TItemGrafico>
T* Punto(TSerie& serie, double x, double y) {
  T* item = TItemGrafico::Create<T>(&serie);
  item->FDatos.Setvalue(1, y);
  item->setXX(x);
  return item;
}

}  // namespace corvana::prueba
