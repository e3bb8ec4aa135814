// TMASdialog: the options form of "Muestreo aleatorio simple". It owns the analysis
// operator, shows itself modally on the first call of a run, and keeps its choices from
// run to run while the program runs (the main window creates it once).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/sampling/simple_random_sampling_run.h"

class QLabel;
class QLineEdit;

namespace corvana {

class FormularioQt;
class TOperGen;
class TPanelDeEstimacion;

class TMASdialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMASdialog(QWidget* parent = nullptr);
  ~TMASdialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesMAS Opciones() const;

  QLabel* lbTamPoblacional;
  QLineEdit* EdTamPoblacional;
  TPanelDeEstimacion* Panel;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  TDisposicionMAS disposicion_;
};

}  // namespace corvana
