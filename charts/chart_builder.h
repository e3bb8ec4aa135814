// TChart: the base of the chart builders, which turn the data an analysis selected into the
// series of a graph. It holds the dialog's choices between the options and the drawing; a
// builder owns neither its operator nor its graph.
#pragma once

#include <cstdint>

namespace corvana {

class TGrafico;
class TOperGen;

class TChart {
 public:
  virtual ~TChart() = default;
  // Builds the series; the base builds nothing.
  virtual void execute() {}

  TOperGen* Metodo = nullptr;
  TGrafico* UnGrafico = nullptr;
  // The chart kind and the representation chosen in the dialog (meaning per builder).
  std::int32_t Tipo = 0;
  std::int32_t Subtipo = 0;
  std::int32_t ErrorTipo = 0;
  // Confidence in percent.
  std::int32_t Confianza = 0;
  // Constant error length.
  double Constante = 0;
  // All partitions go into one graph.
  bool ParEnMismoGrafico = false;
};

}  // namespace corvana
