// TFSelectorDeCasosDialog: the case selector ("Selector de casos"). For each variable of the
// selector's Y role the user builds a criterion (categories to match for a categorical column;
// a range or a formula in x for a numeric or date column); the criteria join into one logical
// expression that the user may edit, and "Aceptar" applies it to the rows of the table. The
// program keeps one dialog for the whole run, so the criteria survive between uses.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/coded_list.h"
#include "data/data_management_services.h"
#include "datamgmt/case_selection_lists.h"
#include "datamgmt/case_selection_run.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;
class QWidget;

namespace corvana {

class CajaQt;
class FormularioQt;
class GrupoDeRadio;

// The criterion of one selected variable. Its strings: for a categorical column the checked
// category texts; for a numeric or date column line 0 the criterion in x, line 1 the lower
// and line 2 the upper limit as typed.
class TMiStringList {
 public:
  // Binds the category check list that this list drives; the dialog runs the check handler
  // on the list bound to the check list.
  void SetCheckBox(QListWidget* lista) { FMiCheckBox = lista; }

  std::vector<std::string> Strings;
  QListWidget* FMiCheckBox = nullptr;
  std::string Nombre;
  TTipoDato TipoDato = tdIndefinido;
  int OperadorLogico = 0;
  int Negacion = 1;
  int IndiceEnLosdatos = 0;
  std::vector<bool> checked;
  QRadioButton* MiRadioButton = nullptr;  // the kind of the last criterion added
};

class TFSelectorDeCasosDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFSelectorDeCasosDialog(QWidget* parent = nullptr);
  ~TFSelectorDeCasosDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  void Cerrar() override { close(); }
  // The operator's algorithm: shows the dialog and applies the expression to the rows.
  void MetodoAlgoritmo(TOperGen& operador);

  // Rebuilds the criterion lists when the variable selection changed, then shows the first
  // variable.
  void FormShow();
  void ListaCod1Click();
  void MiCheckClickCheck();
  void Edit1Change();
  void ActionCargarDesdeExecute();
  void ActionPegarExecute();
  void ActionPegarUpdate();
  void ActionSeleccionarTodoExecute();
  void ActionBorrarItemsChequeadosExecute();
  void RadioButton1Click(QRadioButton* boton);
  void EditLIChange(QLineEdit* caja);
  void EdFormulaChange();
  void btAceptarClick();
  void ActionBorrarCriterioNumerico_FechaExecute();
  void EdLogicaChange();
  void Label3Click();
  // Expands the placeholders and closes the dialog with OK; stays open when a numeric or date
  // variable of the expression has no criterion.
  void btOkClick();
  void limpiardialogovariablesnumericas();
  void LimpiarAdministradorDelistas();

  // The criterion list of the variable shown; none without variables.
  TMiStringList* ListaMostrada() const;
  // The expression as the user left it, placeholders unexpanded.
  const std::string& ExpresionDelUsuario() const { return expresionDelUsuario_; }

  QListWidget* ListBoxVar;
  QGroupBox* gbLista;
  QListWidget* CLBCategorias;
  QLabel* Label3;
  QGroupBox* GroupBox1;
  QLineEdit* Edit1;
  QAction* ItemSensibleALaTipografia;
  GrupoDeRadio* rgBeginEnd;
  QAction* ActionCargarDesde;
  QAction* ActionPegar;
  QAction* ActionBorrarItemsChequeados;
  QAction* ActionSeleccionarTodo;
  QPlainTextEdit* Memo2;
  QGroupBox* GroupBox2;
  std::vector<QRadioButton*> Radios;  // tags 0 to 4
  QLineEdit* EditLI;
  QLineEdit* EditLS;
  QGroupBox* gbFormula;
  QLineEdit* EdFormula;
  QLabel* LbUseXAs;
  QPushButton* btAceptar;
  QAction* ActionBorrarCriterioNumerico_Fecha;
  QLineEdit* EdLogica;
  QCheckBox* cbNOT;
  QCheckBox* cbGenerarArchivo;
  QCheckBox* cbAplicableSoloACasosActivos;
  QPushButton* btOk;
  QLabel* lbcriteriodeseleccion;

  std::string miLimiteInferior;
  std::string miLimiteSuperior;
  std::vector<std::unique_ptr<TMiStringList>> AdministradorDelistas;
  TSeleccionDeCasos Seleccion;  // owns the evaluator, EvaluadorDeFormulas

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ConfigurarMetodo();
  // The selection the lists were built for differs from the operator's Y role.
  bool SeleccionCambiada() const;
  void ConstruirListas();
  // The tag of the checked radio button; -1 with none.
  int TipoMarcado() const;
  std::vector<std::string> CategoriasMostradas() const;
  // Sets the check marks a list gave, runs the check handler and reports the lines found.
  void AplicarMarcas(const MarcasDeLista& marcas);
  void FijarExpresion(const std::string& expresion);

  QWidget* BuildCategoricalPanel();
  QWidget* BuildNumericPanel();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
  std::unique_ptr<CajaQt> cajaVar_;
  std::unique_ptr<TListaCod> ListaCod1;
  QGridLayout* rejillaDeCriterios_ = nullptr;
  QWidget* cajaDeLimites_ = nullptr;
  std::string expresionDelUsuario_;
  // What the lists were built for: the table and the Y role's columns with their types.
  const TGrilla* tablaDeLasListas_ = nullptr;
  std::vector<std::pair<int, TTipoDato>> columnasDeLasListas_;
};

}  // namespace corvana
