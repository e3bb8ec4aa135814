// TProbabilidadesDialog: the probability and quantile calculator. Given a law, its
// parameters and a value x it shows P(X<=x), P(X>x) and, for the discrete laws, P(X=x);
// given a probability it shows the quantile. It needs no table: the main window keeps one
// for the whole run, shows it modally, and hands it its formula evaluator, which reads the
// parameter boxes (so 4/2 is a valid parameter).
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <optional>

#include "stats/inference/probability_calculator.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvana {

class TFatExpression;

class TProbabilidadesDialog : public QDialog {
  Q_OBJECT

 public:
  // The mode, chosen by the box last entered: probabilities from x, or the quantile of a
  // probability.
  enum Modo : int { ModoProbabilidades = 0, ModoCuantiles = 1 };

  explicit TProbabilidadesDialog(QWidget* parent = nullptr);

  // The computation of the chosen mode; also run by Enter in the boxes.
  void btCalcularClick();
  // Sets up the chosen law's parameter boxes after clearall and focuses the first one.
  void rgDistribucionClick();
  // Empties the value and probability boxes, hides and empties the parameter boxes and
  // rebuilds the mode list, keeping the mode as far as the list allows.
  void clearall();
  void BitBtn1Click();

  // The chosen law, its place in the list.
  int LeyElegida() const;

  // The evaluator of the parameter boxes; not owned. Without one no parameter reads.
  TFatExpression* Evaluadordeformulas = nullptr;

  QGroupBox* rgDistribucion;
  std::array<QRadioButton*, LeyesDelCalculador> Distribuciones{};
  std::array<QLabel*, 4> Labels{};
  std::array<QLineEdit*, 4> Edits{};
  QLabel* lbCuantil;
  QLabel* lbProbabilidad;
  QLabel* lbCompProb;
  QLabel* lbProbPuntual;
  QLineEdit* Cuantil;
  QLineEdit* Probabilidad;
  QLineEdit* CompProb;
  QLineEdit* ProbPuntual;
  // The hidden mode list: "Probabilidades", "Cuantiles".
  QComboBox* LlenarCon;
  QPushButton* btCalcular;
  QPushButton* BitBtn1;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Entering a value or probability box: only its label enabled, the mode set.
  void Entrar(QLineEdit* caja);
  void FijarModo(int modo);
  // Enter in "Prob. (X>x)": its value limited to the open unit interval, 1 minus it as
  // P(X<=x), then the computation.
  void CompProbEnter();
  // The value of a number box, either decimal separator accepted.
  static std::optional<double> Numero(const QLineEdit& caja);
  // The value of a parameter box by the formula evaluator; nothing for an empty box, a
  // formula error or the missing value.
  std::optional<double> Parametro(const QLineEdit& caja) const;
  void Calcular(int modo, int ley, double x, double p, const std::array<double, 4>& parametros);

  QButtonGroup* grupoDistribucion_;
  // The law chosen when the form was made, where every showing starts.
  int leyInicial_ = LeyNormal;
};

}  // namespace corvana
