// TFGenerarColumnasPCClassDialog: the form of "Expandir filas como columnas". It shows no
// controls of its own: it owns the operator that the data window runs with the data-tool
// selector, whose algorithm asks its one question through the UI services and builds the table.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"

namespace corvana {

class FormularioQt;

class TFGenerarColumnasPCClassDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFGenerarColumnasPCClassDialog(QWidget* parent = nullptr);
  ~TFGenerarColumnasPCClassDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void FijarTitulo(const std::string& titulo) override;

 private:
  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
};

}  // namespace corvana
