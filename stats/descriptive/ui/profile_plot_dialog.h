// TFprofileDialog: the dialog of the multivariate profiles, shown once per run to choose the
// kind of summary and whether the partitions share the graph. It owns the analysis operator
// and the run's graphs; the main window makes it for each run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/profile_plot_run.h"

class QCheckBox;
class QToolButton;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFprofileDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFprofileDialog(QWidget* parent = nullptr);
  ~TFprofileDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices as they stand.
  TOpcionesPerfiles Opciones() const;
  // The partitions box is offered only with by-variables.
  void FormShow();

  GrupoDeRadio* RgTipoGrafico;
  // Shortcuts to the four kinds, in the group's order.
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QCheckBox* cbParEnMismoGrafico;
  std::unique_ptr<TOperGen> Metodo;
  // The graphs of the run, with the tag of cbParEnMismoGrafico.
  TGraficosDeLaCorrida Corrida;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
