// TQQplotDialog: the dialog of "Q-Q plot". It owns the analysis operator and the run's
// graphs; it is shown at the first call of every run to choose the distribution, the line
// y = x and, with by-variables, whether the partitions share the graph. The main window
// makes it for each run, so its choices start from their defaults every time.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/qq_plot_run.h"

class QCheckBox;
class QShowEvent;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TQQplotDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TQQplotDialog(QWidget* parent = nullptr);
  ~TQQplotDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the dialog as they stand.
  TOpcionesQQplot Opciones() const;

  GrupoDeRadio* rgDistribucion;
  QCheckBox* cbMarcarRectaYX;
  QCheckBox* cbParEnMismoGrafico;
  std::unique_ptr<TOperGen> Metodo;
  // The graphs of the run, with the tag of cbParEnMismoGrafico, and the extremes of the
  // graph under way.
  TGraficosDeLaCorrida Corrida;
  TExtremosQQ Extremos;

 protected:
  // The partitions' box is offered only when by-variables are chosen.
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
