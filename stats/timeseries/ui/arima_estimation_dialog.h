// TFSTEstimARIMA: the options of "Estimación, validación y pronóstico", shown on the first
// partition of a run. The main window creates it once and keeps it for the program's run, so
// its options persist, and the run writes the estimates back as the next starting values.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "core/resource_strings.h"
#include "stats/timeseries/arma_estimation_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TGrilla;
class TOperGen;

class TFSTEstimARIMA : public QDialog {
  Q_OBJECT

 public:
  explicit TFSTEstimARIMA(QWidget* parent = nullptr);
  ~TFSTEstimARIMA() override;

  // The compute method the operator calls once per partition: the dialog on the first one.
  void MetodoAlgoritmo(TOperGen& operador);
  // The preparation before the dialog is shown for the operator's partition.
  void FormShow(TOperGen& operador);
  // The controls as they stand, and the run's write-back into them.
  TOpcionesEstimacionARIMA Opciones() const;
  void DevolverOpciones(const TOpcionesEstimacionARIMA& o);

  void rgEstacionarioClick();
  void CargarEcuacion();
  void sePChange();
  void seQChange();
  void CheckBoxVinicARClick();
  void CheckBoxVinicMAClick();
  void EditVinicS2Change();
  void seDFChange();
  void se1erDatoPronChange();
  void seUltDatoPronChange();
  // The picture file of the model kind in force (what CargarEcuacion loads).
  std::string ArchivoDeEcuacion() const;

  std::unique_ptr<TOperGen> Metodo;
  std::vector<std::string> ResultsHeading;
  TipoModeloSet TipoModelo = TipoModeloSet::ARMAconcte;
  std::string DirectorioTrabajo;

  QTabWidget* PageControlEstim;
  GrupoDeRadio* rgEstacionario;
  GrupoDeRadio* rgEstacional;
  QLabel* ImageEqnARIMA;
  QCheckBox* CheckBoxMu;
  QCheckBox* CheckBoxVinicMu;
  QLineEdit* EditVinicMu;
  QCheckBox* CheckBoxS2;
  QCheckBox* CheckBoxVinicS2;
  QLineEdit* EditVinicS2;
  GrupoDeRadio* rgComponenteEstalARIMA;
  QSpinBox* seCompEstalARIMA;
  GrupoDeRadio* rgPrimerCompEstalARMA;
  QSpinBox* seDCompEstalAnualARMA;
  GrupoDeRadio* rgSegundaCompEstalARMA;
  QSpinBox* seD2daCompEstalARMA;
  QSpinBox* seP;
  QCheckBox* CheckBoxVinicAR;
  QTableWidget* sgRestriccionesAR;
  QSpinBox* seQ;
  QCheckBox* CheckBoxVinicMA;
  QTableWidget* sgRestriccionesMA;
  GrupoDeRadio* RadioGroupMetodoNumerico;
  QLineEdit* EditMaxIter;
  QCheckBox* CheckBoxShowResulIter;
  QCheckBox* CheckBoxHResultEstim;
  QLineEdit* EditNombreArchivoASCIIEstim;
  QLineEdit* EditNumIter;
  QCheckBox* cbMAD;
  QCheckBox* cbRango;
  QCheckBox* cbKurtosis;
  QCheckBox* cbJarqueBera;
  QCheckBox* cbIdentifRes;
  QCheckBox* cbGuardarResiduos;
  QCheckBox* cbGuardarPredichos;
  QCheckBox* cbIRF;
  QCheckBox* cbSobreescribir;
  QCheckBox* cbGrafRes;
  QCheckBox* cbGradResPred;
  QCheckBox* cbGrafDatosPred;
  QCheckBox* cbGrafIRF;
  QCheckBox* CheckBox1;
  QSpinBox* se1erDatoPron;
  QSpinBox* seUltDatoPron;
  QSpinBox* sePronost;
  QSpinBox* seBPConf;
  GrupoDeRadio* RadioGroup1;
  QCheckBox* CheckBoxEscribirPronost;
  QCheckBox* CheckBoxHResultPronost;
  QLineEdit* EditNombreArchivoASCIIPronost;
  QCheckBox* cbDatosFaltantes;
  QSpinBox* seDF;
  QTableWidget* sgDF;
  QCheckBox* CheckBoxEscribirDF;
  QCheckBox* CheckBoxHResultDF;
  QLineEdit* EditNombreArchivoASCIIDF;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* PaginaModelo();
  QWidget* PaginaEstimacion();
  void FilasDeRetardos(QTableWidget* grilla, int orden, IdTexto etiqueta);

  const TGrilla* UltimaTablaActiva = nullptr;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
