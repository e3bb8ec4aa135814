// TFDiferenciaDeProporciones: the calculator of the exact test for two proportions. The
// user types two sample sizes and their successes and reads the difference of proportions
// and its two-sided p; no table and no result document are involved.
#pragma once

#include <QtWidgets/QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace corvana {

class TFDiferenciaDeProporciones : public QDialog {
  Q_OBJECT

 public:
  explicit TFDiferenciaDeProporciones(QWidget* parent = nullptr);

  // "Calcular": both results read "Calculando..." and the buttons wait while the test runs.
  void CalcularClick();
  // A sample size bounds its successes.
  void TamanoCambiado(QSpinBox* tamano, QSpinBox* exitos);

  QSpinBox *SpinN1, *SpinN2, *SpinX1, *SpinX2;
  QLineEdit *EditDiferencia, *EditP;
  QPushButton *CalcularBtn, *CancelBtn, *HelpBtn;
};

}  // namespace corvana
