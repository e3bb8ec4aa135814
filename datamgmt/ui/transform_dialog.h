// TFTransformdialog: the dialog of "Transformar..." (caption "Transformaciones"). It owns
// the operator that the data window runs with the data-tool selector, shows itself modally
// on the first call of a run, and hands its choices to the transformation run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/column_transformation_options.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;

class TFTransformdialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFTransformdialog(QWidget* parent = nullptr);
  ~TFTransformdialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices as they stand (the coefficients as OK last read them).
  TOpcionesTransformacion Opciones() const;

  // An item of either group chosen by the user.
  void RadioGroup1Click(int item);
  void RadioGroup2Click(int item);
  // Accepts, unless the coefficients of "Combinación lineal" are not right.
  void OKBtnClick();

  GrupoDeRadio* RadioGroup1;
  GrupoDeRadio* RadioGroup2;
  QCheckBox* cbSobreEscribir;
  QGroupBox* GroupBox1;
  QPlainTextEdit* Memo1;
  QLineEdit* edPotencia;
  QLineEdit* edMultiplicarPor;
  QCheckBox* cbRangoAscendente;
  QCheckBox* cbCopiarAtributos;
  QCheckBox* cbIntercalar;

 protected:
  // FormShow: what depends on the number of selected variables.
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
  std::vector<double> coeficientes_;
};

}  // namespace corvana
