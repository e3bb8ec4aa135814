// TMConglomeradosDialog: the options form of "Muestreo por conglomerados". It owns the
// analysis operator, shows itself modally on the first call of a run, checks M, Ñ and the
// threshold before it closes, and keeps its choices from run to run while the program
// runs (the main window creates it once).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/sampling/cluster_sampling_run.h"

class QLabel;
class QLineEdit;

namespace corvana {

class FormularioQt;
class TOperGen;
class TPanelDeEstimacion;

class TMConglomeradosDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMConglomeradosDialog(QWidget* parent = nullptr);
  ~TMConglomeradosDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesMCong Opciones() const;
  // "Aceptar": the three checks, each failing one with its box; the form closes only when
  // all pass.
  void OKBtnClick();

  QLabel* lbConglomerados;
  QLineEdit* EdConglomerados;
  QLabel* lbTamanioPromedio;
  QLineEdit* EdTamanioPromedio;
  TPanelDeEstimacion* Panel;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
