// The form of "Sobrevida de Kaplan-Meier": never shown, it only owns the operator, whose run
// goes from the variable selector straight to the compute method.
#pragma once

#include <memory>

namespace corvana {

class TOperGen;

class TKaplanMeierDialog {
 public:
  TKaplanMeierDialog();
  ~TKaplanMeierDialog();
  // The survival table and curves of the active partition, the graph into the program's
  // collection.
  void MetodoAlgoritmo(TOperGen& operador);
  std::unique_ptr<TOperGen> Metodo;
};

}  // namespace corvana
