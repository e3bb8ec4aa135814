// TFACorrespondenciaDialog: the form of "Análisis de correspondencias". It owns the analysis
// operator, turns the classification variables of the selector into the set-up of a simple
// or multiple analysis (hidden lists of row and column variables and the kind), shows itself
// modally on the first partition of a run and reads its choices into the options of the run
// (stats/multivariate/correspondence_analysis_run.h). The main window keeps it for the whole
// program, so its choices last between runs.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/correspondence_analysis_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QShowEvent;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFACorrespondenciaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFACorrespondenciaDialog(QWidget* parent = nullptr);
  ~TFACorrespondenciaDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesCorrespondencias Opciones() const;

  // Sets the form up for the operator's classification variables, each time it is shown.
  void FormShow();
  // Closes with OK unless neither hidden list holds a variable.
  void BitBtn1Click();
  void accept() override;

  QTabWidget* PageControl1;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  QCheckBox* cbFrecuenciasAbsolutas;
  QCheckBox* cbFrecuenciasRelativasPorFila;
  QCheckBox* CbFrecuenciasRelativasPorColumnas;
  QCheckBox* cbFrecuenciasRelativasAlTotal;
  QCheckBox* cbFrecuenciasEsperadas;
  QCheckBox* CbDesviosdeloEsperado;
  QCheckBox* cbDesviosEstandarizados;
  QCheckBox* cbValoresSingulares;
  QCheckBox* cbCoordenadasFila;
  QCheckBox* cbCoordenadascolumnas;
  QCheckBox* cbBiplot;
  QCheckBox* cbFRcomoPorcentajes;
  QSpinBox* SpinEdit1;
  QLabel* LabelEjes;
  QListWidget* ListBoxFilas;
  QListWidget* ListBoxColumnas;
  GrupoDeRadio* RadioGroup1;

  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  QWidget* PaginaOpciones();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
