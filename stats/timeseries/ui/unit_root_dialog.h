// TFSTRaUnit: the dialog of "Pruebas de raíz unitaria". The main window creates it once and
// keeps it for the program's run, so its boxes persist between runs. It is shown for every
// partition: "Aceptar" runs the test of that partition before the dialog closes, "Cancelar"
// closes it without a test and the run goes on with the next partition.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/timeseries/unit_root_test.h"

class QCheckBox;
class QGroupBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFSTRaUnit : public QDialog {
  Q_OBJECT

 public:
  explicit TFSTRaUnit(QWidget* parent = nullptr);
  ~TFSTRaUnit() override;

  // The compute method the operator calls once per partition: shows the dialog modally.
  void MetodoAlgoritmo(TOperGen& operador);
  // "Aceptar": the test of the partition being run, then the dialog closes.
  void AceptarBtnClick();
  // The boxes as they stand.
  TOpcionesRaizUnitaria Opciones() const;

  std::unique_ptr<TOperGen> Metodo;
  std::vector<std::string> ResultsHeading;

  QGroupBox* gbPruebas;
  QCheckBox* cb_DF;
  QCheckBox* cb_Cte_DF;
  QCheckBox* cb_Trend_DF;

 private:
  FormularioQt* formulario_ = nullptr;
  TOperGen* enCurso_ = nullptr;  // the operator of the partition while the dialog is shown
};

}  // namespace corvana
