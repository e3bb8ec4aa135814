// TFPruebaMultinomialDialog: the calculator of the multinomial goodness-of-fit test. The
// user types or pastes observed counts and expected proportions (or frequencies) into a
// small grid and reads the sums, chi-square, its degrees of freedom and the p-value. No
// table, operator or result document is involved; the main window keeps one instance and
// shows it again after every "Calcular" until "Cancelar".
#pragma once

#include <QtWidgets/QDialog>
#include <vector>

#include "stats/models/multinomial_goodness_of_fit.h"

class QAction;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolBar;

namespace corvana {

class GrupoDeRadio;

class TFPruebaMultinomialDialog : public QDialog {
  Q_OBJECT

 public:
  // Classes of a fresh grid.
  static constexpr int Clases = 100;

  explicit TFPruebaMultinomialDialog(QWidget* parent = nullptr);

  // Header texts, row numbers and column widths.
  void FormShow();
  // Reads the grid into the test's vectors and sums; true when the values are unusable.
  bool actualizargrilla(bool silencioso);
  // Computes and shows the test; "Calcular" then closes the modal loop with OK.
  void ActionCalcularBondadDeAjusteExecute();
  // Enables "Calcular" and "Corregir gl" from the values last read.
  void ActionCalcularBondadDeAjusteUpdate();
  void EditCopy1Execute();
  void EditPaste1Execute();
  void EditDelete1Execute();

  ModoTeorico Modo() const;

  QTableWidget* SGrid;
  GrupoDeRadio* RadioGroup1;
  QSpinBox* SpinEdit2;
  QLineEdit *SumaO, *SumaE, *LabeledEdit1, *LabeledEdit2, *LabeledEdit3;
  QAction* ActionCalcularBondadDeAjuste;
  QAction *EditPaste1, *EditCopy1, *EditDelete1;
  QPushButton *btGo, *btCancel, *btAyuda;
  QToolBar* ToolBar1;
  TPruebaMultinomial Prueba;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The observed and expected texts of rows 1 .. the last row.
  std::vector<TPruebaMultinomial::Fila> Filas() const;
  QString TextoDeCelda(int fila, int columna) const;
  void EscribirCelda(int fila, int columna, const QString& texto);
  // The grid has at least this many rows, each numbered in column 0.
  void AsegurarFilas(int filas);
  void MostrarCampos();
  void AnchosDeColumna();
  // A cell was typed or the mode changed: read silently and refresh the enabled state.
  void Releer();
  // A key moved in the grid: read with messages.
  void LeerPorTecla();
  void PegarDesdeTabla(int fila, int columna);
  void PegarTexto(const std::string& texto, int fila, int columna);
};

}  // namespace corvana
