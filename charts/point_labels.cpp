/*
 * Applies a series' label visibility to its existing items one by one; copying a setting does the
 * same to the receiving series.
 */
#include "charts/point_labels.h"

#include "charts/plotted_item.h"
#include "charts/series.h"

namespace corvana {

void Tidentificador::SetVisible(bool visible) {
  FVisible = visible;
  for (int i = 0; i < LaSerie->Count(); ++i) LaSerie->Item(i)->MostrarEtiqueta(visible);
}

void Tidentificador::assign(const Tidentificador& fuente) {
  brush = fuente.brush;
  Font = fuente.Font;
  Decimales = fuente.Decimales;
  Tipo = fuente.Tipo;
  SetVisible(fuente.FVisible);
}

}  // namespace corvana
