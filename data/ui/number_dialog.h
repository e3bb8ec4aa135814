// The small dialog that asks for one whole number: how many rows a table gets, and the output
// width of the R windows. One instance serves every caller for the whole run; each caller sets
// the caption and, when it wants, the starting text, shows it modally and reads the edit after
// OK. The text typed last stays in it between uses.
#pragma once

#include <QtWidgets/QDialog>

class QLineEdit;
class QPushButton;

namespace corvana {

class TFAgregarFilasDialog : public QDialog {
 public:
  explicit TFAgregarFilasDialog(QWidget* padre = nullptr);

  QLineEdit* EdNumeroNuevasFilas;  // "1" at first
  QPushButton* BitBtn1;            // OK
  QPushButton* BitBtn2;            // Cancel

 protected:
  // FormShow: the whole text is selected, ready to be typed over.
  void showEvent(QShowEvent* evento) override;
};

// The one instance, made by whichever caller needs it first.
TFAgregarFilasDialog& FAgregarFilasDialog();

}  // namespace corvana
