// The controls of a two-group comparison without a window: two window-less lists, the
// hypothesis and the pairing as numbers, and the captions the comparison gave them.
#pragma once

#include "analysis/headless_list_box.h"
#include "stats/inference/two_population_comparison.h"

namespace corvana::prueba {

class ControlesDePrueba final : public TControlesDeComparacion {
 public:
  CajaDeLista& ListaGrupos() override { return grupos; }
  CajaDeLista& ListaOmitidos() override { return omitidos; }
  THipotesis Hipotesis() const override { return hipotesis; }
  TComparaciones Comparaciones() const override { return comparaciones; }
  void FijarComparaciones(TComparaciones c) override { comparaciones = c; }
  void Rotular(const TRotulosDeComparacion& r) override { rotulos = r; }

  // The user's choice of group i of the active list only.
  void Elegir(std::initializer_list<int> items) {
    grupos.ClearSelection();
    for (int i : items) grupos.SetSelected(i, true);
  }

  CajaSinVentana grupos, omitidos;
  THipotesis hipotesis = THipotesis::Bilateral;
  TComparaciones comparaciones = TComparaciones::TodosContraTodos;
  TRotulosDeComparacion rotulos;
};

}  // namespace corvana::prueba
