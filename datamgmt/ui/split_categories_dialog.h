// TFSepararCategoriasDialog: the dialog of "Separar modalidades de una variable categórica
// en sus componentes". It owns the operator that the data window runs with the data-tool
// selector, shows itself once per run and hands its separators and cutting rule to the split.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/compound_categories.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;

class TFSepararCategoriasDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFSepararCategoriasDialog(QWidget* parent = nullptr);
  ~TFSepararCategoriasDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void metodoAlgoritmo(TOperGen& operador);
  OpcionesDeSeparacion Opciones() const;

  // Items 2 and 3 of the cutting rule name the number of characters.
  void seCaracteresChange();
  // The ordering and placing boxes are enabled only in component mode.
  void cbColumnasDiferentesClick();
  // The edit of "Otro" shows only while it is checked.
  void CBOtroClick();

  QListWidget* CheckListBox;
  QCheckBox* CBOtro;
  QLineEdit* EOtro;
  GrupoDeRadio* rgCriterioSeparacion;
  QSpinBox* seCaracteres;
  QCheckBox* cbColumnasDiferentes;
  QCheckBox* cbOrdenar;
  QCheckBox* cbUbicarColumnasAlfinal;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
