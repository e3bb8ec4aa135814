// TGraficadorDeFormulasDialog: the curves y = f(x) of formulas typed one per line, drawn over
// an interval of x as a new graph or over the graph on show. The program keeps one dialog
// for the whole run, so the formulas and the choices stay between uses.
#pragma once

#include <QtWidgets/QDialog>

#include "stats/descriptive/formula_curves.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace corvana {

class TGraficadorDeFormulasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TGraficadorDeFormulasDialog(QWidget* parent = nullptr);

  // With the current graph's X scale real, the choice to superimpose, checked.
  void FormShow();
  // Checked: the limits become the current graph's X axis range.
  void cbSuperponerClick();
  // "Aceptar": draws the curves; a line without points or a syntax error keeps it open.
  void Button1Click();
  void BitBtn3Click();
  // The last drawing went over the current graph.
  bool Superpuesto() const { return superpuesto_; }

  TEvaluadorDeCurvas Evaluador;
  QPlainTextEdit* RichEdit1;
  QLabel *lb_LimiteInferiorDeX, *lb_LimiteSuperiorDeX, *LbNumeroPuntos;
  QLineEdit *EdMinimo, *EdMaximo;
  QSpinBox* SpinEdit1;
  QCheckBox* cbSuperponer;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  bool superpuesto_ = false;
};

}  // namespace corvana
