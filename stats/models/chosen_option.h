// The method group of a run without its form: it only keeps the index the run sets, so that
// the comparisons read the chosen method as they read it from a form's radio group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stats/multivariate/measure_controls.h"

namespace corvana {

class OpcionElegida final : public GrupoDeOpciones {
 public:
  void Llenar(const std::vector<std::string>&) override {}
  int ItemIndex() const override { return indice_; }
  void SetItemIndex(int i) override { indice_ = i; }
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  std::string Caption() const override { return {}; }
  void SetCaption(const std::string&) override {}
  void AlHacerClic(std::function<void()>) override {}

 private:
  int indice_ = 0;
};

}  // namespace corvana
