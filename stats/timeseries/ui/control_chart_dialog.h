// TFCCPDiagrControl: the dialog of every control chart of "Aplicaciones > Control de calidad".
// The main window sets the kind before each run; the dialog shows its options on a run's
// first call, keeps them while the program runs, and hands them to the chart engine.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "stats/timeseries/control_chart_options.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFCCPDiagrControl : public QDialog {
  Q_OBJECT

 public:
  explicit TFCCPDiagrControl(QWidget* parent = nullptr);
  ~TFCCPDiagrControl() override;

  // Stores the kind, fits the roles and groups to it and sets the method title.
  void setTelem_diagcontrolset(Tdiagrcontrolset tipo);
  void adecuarSelVar();
  // The known-parameters box: the parameters group shows, captioned, while it is ticked.
  void cb_LE_conocidosClick();
  // OK: closes only when the fields the kind reads are numbers.
  void BitBtn1Click();
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices as they stand.
  TOpcionesDiagramaDeControl Opciones() const;

  Tdiagrcontrolset Telem_diagcontrolset = dc_p;
  std::unique_ptr<TOperGen> Metodo;

  QSpinBox* seNroDesvStd;
  QCheckBox* cb_LE_conocidos;
  QGroupBox* gbParametros;
  QLabel* lbFilaTipoDC;
  QLineEdit* Edit_LES_tipoDC;
  QLineEdit* Edit_LEMedia_tipoDC;
  QLineEdit* Edit_LEI_tipoDC;
  QLabel* lbFilaRS;
  QLineEdit* Edit_LES_RS;
  QLineEdit* Edit_LEMedia_RS;
  QLineEdit* Edit_LEI_RS;
  QLabel* lbLECP_Inf;
  QLineEdit* Edit_LECP_Inf;
  QLabel* lbLECP_Sup;
  QLineEdit* Edit_LECP_Sup;
  QGroupBox* gbPesos;
  QLineEdit* Edit_PesoMuyGrave;
  QLineEdit* Edit_PesoGrave;
  QLineEdit* Edit_PesoModerado;
  QLineEdit* Edit_PesoPocoImportante;
  QGroupBox* gbAmplitudMovil;
  QSpinBox* se_ampl_movil;
  QGroupBox* gbCusum;
  QLineEdit* Edit_Mucero_CUSUM;
  QLineEdit* Edit_Delta_CUSUM;
  QLineEdit* Edit_K_CUSUM;

 private:
  void ConfigurarMetodo();
  // The first-row and second-row fields and their column captions; the specification fields.
  void MostrarFilas(bool primera, bool segunda, bool especificacion);

  std::array<QLabel*, 3> encabezadosDeFilas_{};
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
