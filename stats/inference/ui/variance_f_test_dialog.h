// TFComparacionDosVarianzasDialog: the options dialog of the F test for two variances,
// made for each run and released after it. "Aceptar" closes it only when the groups can be
// compared as chosen.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

class QGroupBox;
class QLabel;

namespace corvana {

class ControlesDeComparacionQt;
class FormularioQt;
class TOperGen;

class TFComparacionDosVarianzasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFComparacionDosVarianzasDialog(QWidget* parent = nullptr);
  ~TFComparacionDosVarianzasDialog() override;

  void MetodoAlgoritmo(TOperGen& operador);
  // Closes the dialog with OK, or shows why it cannot and keeps it open.
  void OKBtnClick();

  ControlesDeComparacionQt* controles;
  QGroupBox* GroupBox1;
  QLabel* StaticText1;
  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
