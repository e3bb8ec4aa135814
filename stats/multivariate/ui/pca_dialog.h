// TPCADialog: the form of "Análisis de componentes principales". It owns the analysis
// operator, shows itself modally on the first partition of a run and reads its choices
// into the options of the run (stats/multivariate/principal_components_run.h). The main
// window makes it for each run, so its choices start from their defaults.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/principal_components_run.h"

class QCheckBox;
class QShowEvent;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;
class Tmatriz;

class TPCADialog : public QDialog {
  Q_OBJECT

 public:
  explicit TPCADialog(QWidget* parent = nullptr);
  ~TPCADialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The probability of the correlation of variables a and b of a covariance or correlation
  // matrix over n rows.
  static double prob(const Tmatriz& matriz, int n, int a, int b);
  // The choices of the form as they stand.
  TOpcionesACP Opciones() const;

  // The handlers of the controls.
  void FormShow();
  void cbDatosEstandarizadosClick();
  void cbBiPlotClick();
  void seNumeroEjesChange();
  void cbNumeroAutomaticoClick();

  QTabWidget* PageControl1;
  QCheckBox* cbDatosEstandarizados;
  QCheckBox* cbMostrarCorrCov;
  QCheckBox* cbBiPlot;
  QCheckBox* cbCorrelacionCPY;
  QCheckBox* cbCorrelacionCofenetica;
  QCheckBox* cbMST;
  QCheckBox* cbGuardarEjes;
  QSpinBox* seNumeroEjes;
  QCheckBox* cbSobreEscribir;
  QCheckBox* cbNumeroAutomatico;
  QCheckBox* cbCRI;
  QCheckBox* cbProyectar;
  GrupoDeRadio* rgScale;
  GrupoDeRadio* rgTipoResumen;

  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  QWidget* PaginaGeneral();
  QWidget* PaginaMedidasResumen();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
