// TFormUniqueDialog: the form of "Generar tabla con casos no duplicados" (caption "Unique"),
// kept by the registry for the whole run. It is never shown: the operator it owns runs the
// unique cases as soon as the variable selector is confirmed.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"

class QPushButton;

namespace corvana {

class FormularioQt;

class TFormUniqueDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFormUniqueDialog(QWidget* parent = nullptr);
  ~TFormUniqueDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void Cerrar() override { close(); }

  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
