// The model editor of the nonlinear fit as tests give it: the lines it holds, read and
// written as they are.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stats/models/nonlinear_regression_model.h"

namespace corvana::prueba {

class EditorDeModeloDePrueba final : public TEditorDeModelo {
 public:
  EditorDeModeloDePrueba() = default;
  explicit EditorDeModeloDePrueba(std::vector<std::string> l) : lineas(std::move(l)) {}
  std::vector<std::string> Lineas() const override { return lineas; }
  void EscribirLineas(const std::vector<std::string>& l) override { lineas = l; }
  std::vector<std::string> lineas;
};

}  // namespace corvana::prueba
