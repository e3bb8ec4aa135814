// The forms of "Correlaciones parciales" and "Análisis de sendero (path analysis)": neither is
// ever shown, they only own the operator, whose run goes from the variable selector straight
// to the compute method.
#pragma once

#include <memory>

namespace corvana {

class TOperGen;

class TCorrelacionParcialDialog {
 public:
  TCorrelacionParcialDialog();
  ~TCorrelacionParcialDialog();
  void MetodoAlgoritmo(TOperGen& operador);
  std::unique_ptr<TOperGen> Metodo;
};

class TPathAnalysisDialog {
 public:
  TPathAnalysisDialog();
  ~TPathAnalysisDialog();
  void MetodoAlgoritmo(TOperGen& operador);
  std::unique_ptr<TOperGen> Metodo;
};

}  // namespace corvana
