// TFCorrelacionCanonicaDialog: the form of "Correlaciones canónicas". It owns the analysis
// operator, shows itself modally on the first partition of a run and reads its choices into
// the options of the run (stats/multivariate/canonical_correlation_run.h). The main window
// makes it for each run, so its choices start from their defaults.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/canonical_correlation_run.h"

class QCheckBox;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFCorrelacionCanonicaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFCorrelacionCanonicaDialog(QWidget* parent = nullptr);
  ~TFCorrelacionCanonicaDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesCorrelacionCanonica Opciones() const;

  // Shows or hides the overwrite box and the spin edit with "Guardar variables canónicas".
  void cbGuardarClick();

  GrupoDeRadio* rgUtilizar;
  QCheckBox* cbGuardar;
  QCheckBox* cbSobreEscribir;
  QSpinBox* sePares;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
