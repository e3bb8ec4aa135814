// TFConcatenarColumnasVerticalmenteDialog: the dialog of "Concatenar columnas verticalmente"
// (caption "FConcatenarColumnasVerticalmenteDialog"). It owns the operator that the data window
// runs with the data-tool selector, shows itself every time the algorithm runs and hands the
// block size to the stacking of the columns.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/column_stacking.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace corvana {

class FormularioQt;

class TFConcatenarColumnasVerticalmenteDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFConcatenarColumnasVerticalmenteDialog(QWidget* parent = nullptr);
  ~TFConcatenarColumnasVerticalmenteDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesApilado Opciones() const;

  // The box of the first block's names shows once the size is changed to any size above 0.
  void SpinEdit1Change(int valor);
  // Closes with OK unless the selected columns do not fill whole blocks.
  void BitBtn1Click();

  QSpinBox* SpinEdit1;
  QCheckBox* cbpreservarNombreColumnasPrimerBloque;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
