// TFPiePlot: the options form of the pie charts. It owns the analysis operator and the run's
// graphs. The menu commands run it without showing it: the run reads its controls, which keep
// their designed values, and writes back the number of columns it computed. The drawing
// options are changed afterwards in the graph tools window.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/pie_chart_run.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFPiePlot : public QDialog {
  Q_OBJECT

 public:
  explicit TFPiePlot(QWidget* parent = nullptr);
  ~TFPiePlot() override;

  // The command's set-up: classes in rows (0) take classification responses and an optional
  // frequency; classes in columns (1) take neither.
  void PrepararComando(int categorias);
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The controls as they stand.
  TOpcionesTorta Opciones() const;

  QSpinBox* SpinEdit1;
  QLabel* Image1;
  QSpinBox* SpinEdit2;
  QLabel* Label1;
  QLabel* Label2;
  QCheckBox* cbEfecto3D;
  QCheckBox* cbAnillo;
  GrupoDeRadio* rgCategorias;
  std::unique_ptr<TOperGen> Metodo;
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  // The groups of the last partition drawn.
  int Tratamientos = 0;
  std::vector<std::string> ListaTratamientos;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
