// TFMicroarreglos_PromediarReplicasTecnicasDialog: the form of "Resumir réplicas técnicas". It
// has no options and is never shown: it owns the operator, whose run goes from the variable
// selector straight to the new table of gene means. The main window keeps it for the
// session.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

namespace corvana {

class FormularioQt;
class TOperGen;

class TFMicroarreglos_PromediarReplicasTecnicasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFMicroarreglos_PromediarReplicasTecnicasDialog(QWidget* parent = nullptr);
  ~TFMicroarreglos_PromediarReplicasTecnicasDialog() override;

  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
