// TFDummyDialog: the dialog of "Crear variables auxiliares (dummy)" (caption "FDummyDialog").
// It owns the operator that the data window runs with the data-tool selector, lists the
// levels of each selected variable so that the user picks its reference level, shows itself
// once per run and hands its choices to the indicator columns.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/indicator_columns.h"

class QCheckBox;
class QListWidget;

namespace corvana {

class FormularioQt;

class TFDummyDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFDummyDialog(QWidget* parent = nullptr);
  ~TFDummyDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  OpcionesDummy Opciones() const;

  // The levels of the current variable, its reference selected.
  void lbVariablesClick();
  // The clicked level becomes the current variable's reference.
  void lbCategoriasClick();

  QListWidget* lbVariables;
  QListWidget* lbCategorias;
  QCheckBox* cbsobreescribir;
  QCheckBox* cbNoReference;
  ListasDeNiveles ListaDeListaDeTratamientos;

 protected:
  // FormShow: the level lists of the selected variables.
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
