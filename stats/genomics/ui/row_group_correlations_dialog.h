// TFcorrelacionesporfilaDialog: the form of "Correlaciones entre dos grupos de filas". It has
// no options and is never shown: it owns the operator, whose run goes from the variable
// selector straight to the file and the new table of row pairs. The main window keeps it for
// the session.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

namespace corvana {

class FormularioQt;
class TOperGen;

class TFcorrelacionesporfilaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFcorrelacionesporfilaDialog(QWidget* parent = nullptr);
  ~TFcorrelacionesporfilaDialog() override;

  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
