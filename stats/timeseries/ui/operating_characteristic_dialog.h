// TFCCPFCOper: the dialog of "Funciones características operativas". It needs no table: the
// user types the sample size (or, for c, the largest true mean) and the control limits, and
// OK computes the curve of the chosen kind, its table in a new result document and its graph.
// The main window keeps it for the program's run and shows it modally.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/timeseries/operating_characteristic.h"

class QLabel;
class QLineEdit;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;
class TResultado;

class TFCCPFCOper : public QDialog {
  Q_OBJECT

 public:
  explicit TFCCPFCOper(QWidget* parent = nullptr);
  ~TFCCPFCOper() override;

  // The kind handler: the current kind from the radio group and the fields' captions.
  void rgTipoDiagControlClick();
  // OK: the fields must be numbers (and n a positive integer for p, np and u); then the curve,
  // its table and its graph, and the dialog closes.
  void BitBtn1Click();

  TFCOperset elem_fcoper = fco_p;
  int nXticks = 40;
  std::unique_ptr<TOperGen> Metodo;
  std::unique_ptr<TResultado> Resultado;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  GrupoDeRadio* rgTipoDiagControl;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
