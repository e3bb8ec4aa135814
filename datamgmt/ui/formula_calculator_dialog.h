// TCalcularDialog: the calculator window of "Fórmulas" (caption "Calcular..."), a tool window
// kept for the run. Its command editor holds one "target = expression" command a line, run in
// order on the active table; its second tab holds the user functions, which are read from the
// preferences folder when it is created and saved there when it is destroyed.
#pragma once

#include <QtGui/QKeySequence>
#include <QtWidgets/QDialog>
#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "data/data_management_services.h"
#include "datamgmt/formula_calculator.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class QsciScintilla;

namespace corvana {

class TSynRSyn;

class TCalcularDialog final : public QDialog, public VentanaCalculadora {
  Q_OBJECT

 public:
  static constexpr int TamanioMinimoDeLetra = 4;
  static constexpr int TamanioMaximoDeLetra = 96;

  explicit TCalcularDialog(QWidget* parent = nullptr);
  ~TCalcularDialog() override;

  // VentanaCalculadora.
  void Ocultar() override { hide(); }
  std::vector<std::string> Formulas() const override;
  void FijarFormulas(const std::vector<std::string>& lineas) override;
  void MostrarPrimeraPagina() override;
  int ShowModal() override { return exec(); }
  void MostrarNoModal() override;

  // "Calcular" (Ctrl+R): the selected commands, or every line.
  void btCalcularClick();
  // "Aceptar": the current formula once more.
  void OKBtnClick();
  // After a click on the column list.
  void ListBox1MouseUp();
  // Fills the column list from the active table.
  void LlenarListaDeColumnas();
  // The background of a column-list item: 45 % of its column's colour over white.
  TColor ColorDeItem(int fila) const;
  // The command editor's font size in points.
  int TamanioDeLetra() const { return tamanioDeLetra_; }
  void AgrandarLetra();
  void AchicarLetra();

  QTabWidget* PageControl1;
  QWidget* TabMacros;
  QWidget* TabFunciones;
  QToolBar* ToolBar1;
  QsciScintilla* Memo1;
  QPlainTextEdit* MemoFormula;
  QListWidget* ListBox1;
  QLineEdit* EdFormula;
  QPushButton* btCalcular;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;
  QCheckBox* cbMantenerAbierta;
  QProgressBar* pb;
  TSynRSyn* SynRSyn1;
  QAction* ActionAbrir;
  QAction* ActionGuardar;
  QAction* ActionEjecutar;
  QAction* ActionLimpiar;
  QAction* ActionFuente;
  QAction* ActionAgrandar;
  QAction* ActionAchicar;
  QAction* ActionCortar;
  QAction* ActionCopiar;
  QAction* ActionPegar;
  QAction* ActionDeshacer;

  // The calculator's runner: its parser, events and user functions.
  TCalculadoraDeFormulas Calculadora;
  // The colours of matched brackets.
  TColor FBracketFG = 0;
  TColor FBracketBG = 0;

 protected:
  void showEvent(QShowEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearBarraDeHerramientas();
  void CargarPalabras();
  void PageControl1Change();
  void ActualizarHabilitados();
  void FijarTamanioDeLetra(int puntos);
  void InsertarEnElEditor(const QString& texto);
  // Runs one command as the current formula.
  void Correr(const std::string& comando);
  void Terminar();
  void AbrirLista();
  void GuardarLista();
  void ElegirFuente();
  void CargarFunciones();
  void GuardarFunciones() const;

  std::vector<int> columnasListadas_;
  // The tool bar's actions with their shortcuts, which only the "Macros" tab enables.
  std::vector<std::pair<QAction*, QKeySequence>> atajos_;
  int tamanioDeLetra_ = 10;
};

}  // namespace corvana
