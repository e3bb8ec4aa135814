// TFCruzarCaterogiasDialog: the dialog of "Cruzar variables para formar una nueva variable"
// (caption "FCruzarCaterogiasDialog"). It owns the operator that the data window runs with
// the data-tool selector, shows itself every time the algorithm runs and hands its separator
// or template to the pasted column.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/pasted_columns.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;

class TFCruzarCaterogiasDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFCruzarCaterogiasDialog(QWidget* parent = nullptr);
  ~TFCruzarCaterogiasDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void MetodoAlgoritmo(TOperGen& operador);
  OpcionesDeCruce Opciones() const;

  // "Otro" shows its edit, the last item the template's.
  void RadioGroup1Click(int item);

  GrupoDeRadio* RadioGroup1;
  QLineEdit* EOtro;
  QLabel* lbPlantilla;
  QLineEdit* lbMultiple;
  QCheckBox* cbRegistrosCompletos;
  bool omitirfaltantes = false;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
