// The check list of diversity indices without a form: it keeps its items, their ticks and
// the current item, which a test sets, and runs the handler bound to a click when the test
// clicks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stats/multivariate/measure_controls.h"

namespace corvana::prueba {

class ListaDeIndicesSinVentana final : public ListaDeVerificacion {
 public:
  void Llenar(const std::vector<std::string>& textos) override {
    items = textos;
    marcados.assign(textos.size(), false);
  }
  int Count() const override { return static_cast<int>(items.size()); }
  int ItemIndex() const override { return actual; }
  void SetItemIndex(int i) override { actual = i; }
  bool Checked(int i) const override { return marcados.at(static_cast<std::size_t>(i)); }
  void SetChecked(int i, bool marcado) override {
    marcados.at(static_cast<std::size_t>(i)) = marcado;
  }
  bool ItemEnabled(int) const override { return true; }
  void SetItemEnabled(int, bool) override {}
  void Repaint() override {}
  void AlHacerClic(std::function<void()> accion) override { clic = std::move(accion); }
  void AlMoverConFlechas(std::function<void()>) override {}

  // Ticks only the given items (0-based).
  void MarcarSolo(const std::vector<int>& elegidos) {
    marcados.assign(items.size(), false);
    for (int i : elegidos) marcados.at(static_cast<std::size_t>(i)) = true;
  }
  void MarcarTodos() { marcados.assign(items.size(), true); }

  std::vector<std::string> items;
  std::vector<bool> marcados;
  int actual = -1;
  std::function<void()> clic;
};

}  // namespace corvana::prueba
