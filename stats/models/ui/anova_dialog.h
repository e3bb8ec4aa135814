// TAnavaDialog: the options form of "Análisis de la varianza". Three tabs (the model's term
// lines, the multiple comparisons of the checked terms, the contrasts among the treatment
// combinations of one term) and the options of the whole analysis. The main window creates
// it once and keeps it; the form is shown from the run on the first partition, keeps its
// model, comparisons and contrasts while the variable selection stays the same, and after
// a run with "Sólo generar tabla resumen con p-valores" turns the p-value lines into a table.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/models/anova_form_rules.h"
#include "stats/models/anova_run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TAnavaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TAnavaDialog(QWidget* parent = nullptr);
  ~TAnavaDialog() override;

  // The tabs, in order.
  enum Pagina { PaginaModelo = 0, PaginaComparaciones = 1, PaginaContrastes = 2 };

  // After a successful run: whether the result document stays unshown for the p-value
  // table, and whether a bar chart of comparisons was asked for.
  bool SoloTablaDePvalores() const;
  bool ConGraficoDeBarras() const;
  // The table of the p-value lines of the last run (consumed), as a new data table.
  void GenerarTabladePvalores();

  // --- The form's handlers.
  void FormShow();
  void rgVisualizacionClick();
  void rgMetodoSeleccionadoClick();
  void CheckBox1Click();
  void cbErrorClick();
  void Memo1Change();
  void btInteraccionesClick();
  void ListBox1DblClick();
  void ListBox2DblClick();
  void TabbedNotebook1Click();
  void ComboBox2Click();
  void BitBtn1Click();  // "+"
  void BitBtn2Click();  // "-"
  void lbTratamientosDblClick();
  void bibGenerarContrasteClick();
  void MemoHipotesisKeyPress();
  void MemoHipotesisChange();
  void OKBtnClick();
  // The colour of treatment `fila` in the list: red positive, blue negative, black unmarked.
  QColor ColorDelTratamiento(int fila) const;
  // The model text's lines as they stand.
  std::vector<std::string> LineasDelModelo() const;

  std::unique_ptr<TOperGen> Metodo;
  TAnava Anava;  // the run: options, contrasts and p-value lines

  QTabWidget* TabbedNotebook1;
  QPlainTextEdit* Memo1;
  QListWidget *ListBox1, *ListBox2;
  QPushButton* btInteracciones;
  QListWidget* CheckListBox1;
  GrupoDeRadio *rgMetodoSeleccionado, *rgVisualizacion, *rgNivelAlfa;
  QGroupBox* GroupBoxOtro;
  QCheckBox* CheckBox1;
  QLineEdit* Edit2;
  QCheckBox* cbError;
  QLineEdit* EdError;
  QSpinBox* SpinEditGl;
  QLabel* LabelGl;
  QCheckBox* cbDiagramadeBarras;
  QComboBox* ComboBox2;
  QGroupBox* GroupBoxContrastes;
  QListWidget* lbTratamientos;
  QPushButton *BitBtn1, *BitBtn2, *BitBtnLimpiar, *bibGenerarContraste;
  QPlainTextEdit *MemoHipotesis, *MemoVectorH;
  QCheckBox *cbControlarOrtogonalidad, *cbTipoI, *cbPvalue;
  QCheckBox *cbResiduos, *cbPredichos, *cbREstudentizados, *cbAbsResiduos, *cbSobrescribir;
  QShortcut *AgrandarModelo, *AchicarModelo;

  std::vector<std::string> ListaLeft;   // the treatments marked positive
  std::vector<std::string> ListaRight;  // the treatments marked negative
  std::string MemoHipotesisLineaOriginal;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* PaginaModelo_();
  QWidget* PaginaComparaciones_();
  QWidget* PaginaContrastes_();
  QWidget* Opciones_();
  // The options of the form as they stand, into the run.
  void LlenarOpciones();
  void PonerTratamientos(const std::vector<std::string>& etiquetas);
  void ActualizarGenerar();
  void CambiarFuenteDelModelo(int puntos);

  FormularioQt* formulario_ = nullptr;
  bool seleccionCambiada_ = true;
  bool restaurandoContraste_ = false;
};

}  // namespace corvana
