// The comparison-method radio group without a form: it keeps the items it is filled with and
// the chosen index, which the caller sets.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stats/multivariate/measure_controls.h"

namespace corvana::prueba {

class GrupoDeMetodos : public GrupoDeOpciones {
 public:
  GrupoDeMetodos() = default;
  // Items it holds before it is filled.
  explicit GrupoDeMetodos(std::vector<std::string> previos) : items(std::move(previos)) {}

  void Llenar(const std::vector<std::string>& textos) override { items = textos; }
  int ItemIndex() const override { return indice; }
  void SetItemIndex(int i) override { indice = i; }
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  std::string Caption() const override { return ""; }
  void SetCaption(const std::string&) override {}
  void AlHacerClic(std::function<void()>) override {}

  std::vector<std::string> items;
  int indice = 0;
};

}  // namespace corvana::prueba
