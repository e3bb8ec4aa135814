// TMLGeneralizadoDialog: the one form behind logistic, probit and Poisson regression. The
// user writes the model as term lines over the classification variables and covariates,
// chooses how a numeric response becomes a binary one, and sets the fit and the output; its
// compute method fits every response of every partition. The main window creates it once
// and presets the model row and the operator's set-up before each command.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/models/generalized_linear_model_options.h"
#include "stats/models/generalized_linear_model_run.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QsciScintilla;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;
class TSynRSyn;

class TMLGeneralizadoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMLGeneralizadoDialog(QWidget* parent = nullptr);
  ~TMLGeneralizadoDialog() override;

  // The set-up of a command: model row, selector options, help, title, nickname and the
  // frequency and offset role labels.
  void PrepararComando(TModeloMLG modelo);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesMLG Opciones() const;

  // --- The form's handlers.
  void FormShow();
  void cbModeloChange();
  void OKBtnClick();
  void cbExitosChange();
  void cbConstanteClick();
  void lbVariablesDblClick();
  // Joins the selected variables with "*" or ">" into one term.
  void UnirVariables(char simbolo);
  void InteraccionesClick();
  // Deletes the caret's line.
  void Memo1DblClick();
  void Memo1Change();
  // Shows or hides the model, distribution and link choosers.
  void edMaxIterDblClick();
  // The editor's lines, as written.
  std::vector<std::string> LineasDelEditor() const;

  // --- The page "Comb. lineal": the coefficients marked red or blue, the lines of the
  // linear combinations and the p-value adjustment.
  void PageControl1Change();
  void ActionMarcarRojosExecute();
  void ActionMarcarAzulesExecute();
  void ActionLimpiarListasExecute();
  void ActionRojosVsAzulesExecute();
  void ActionCadaRojoVsCadaAzulExecute();
  void ActionRojosvsRojosExecute();
  // The enabled state of the mark and generate actions, from the marks and the coefficients.
  void ActualizarAccionesDeCombinaciones();
  void lbTratamientosDblClick(QListWidgetItem* item);
  void MemoHipotesisKeyPress();
  void MemoHipotesisChange();
  // Makes sure that R has the packages of the adjustment; back to "No" without them.
  void rgContrastesAjustarPvaloresClick();
  // The check of the combination lines on "Aceptar": each failing line shows its message.
  bool ChequearCombinaciones();
  // The colour of a coefficient name in the list: red, blue or black by its mark.
  QColor ColorDelCoeficiente(const QString& nombre) const;

  QTabWidget* PageControl1;
  QsciScintilla* Memo1;
  QListWidget* lbVariables;
  QToolBar* ActionToolBar1;
  QAction *ActionProducto, *ActionAnidado, *ActionInteracciones;
  QGroupBox* Gbcodificacion;
  QComboBox* cbExitos;
  QLineEdit* Edit1;
  QWidget* PanelOpciones;
  QCheckBox *cbContrastedeHipotesis, *cbGrabarResiduos, *cbGragarPredichos,
      *CbIntervalosdeConfianza, *cbEstimarVarianza, *CbCovarianzas, *cbConstante,
      *cbHipotesisSecuenciales, *cbParametrizacionR, *cbMostrarDialogo;
  QLabel *lbTolerancia, *lbMaxIter;
  QLineEdit* edTolerancia;
  QSpinBox* edMaxIter;
  QComboBox *cbModelo, *cbDistribucion, *cbLink;

  QListWidget* lbTratamientos = nullptr;
  QPlainTextEdit* MemoHipotesis = nullptr;
  GrupoDeRadio* rgContrastesAjustarPvalores = nullptr;
  QToolBar* ActionToolBar2 = nullptr;
  QAction *ActionMarcarRojos = nullptr, *ActionMarcarAzules = nullptr,
          *ActionLimpiarListas = nullptr, *ActionRojosVsAzules = nullptr,
          *ActionCadaRojoVsCadaAzul = nullptr, *ActionRojosvsRojos = nullptr;
  std::vector<std::string> ListaLeft;      // the coefficients marked red, in marking order
  std::vector<std::string> ListaRight;     // the coefficients marked blue
  std::string MemoHipotesisLineaOriginal;  // the caret's line before the last key
  bool LibreriaBIOBASEYMULTTESTDisponible = false;

  std::unique_ptr<TOperGen> Metodo;
  std::unique_ptr<TModeloLinealGeneralizado> RP;
  TSynRSyn* SynRSyn1;
  int miitem = 0;  // the chosen coding row

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void ConfigurarMetodo();
  // Puts the selected variables' labels together, in list order.
  std::vector<std::string> VariablesElegidas() const;
  // Writes the term as the caret's line when that line is empty, else as a new last line.
  void PonerTermino(const std::string& termino);
  void AgregarLinea(const std::string& linea);
  // Replaces the editor's text as one change.
  void PonerTexto(const QString& texto);
  void HabilitarBotones();
  // The labels of the variables written as the highlighter's marked words.
  void CargarPalabras(const std::vector<std::string>& palabras);

  QWidget* PaginaCombinaciones();
  // Builds the design and fills the coefficient list when the model changed since the list
  // was filled; false when the model fails its check.
  bool PrepararCoeficientes();
  // What the coefficient list was built from: the term lines and the design flags.
  std::string ClaveDeLosCoeficientes() const;
  std::vector<std::string> NombresDeCoeficientes() const;
  // The selected coefficient names, in row order.
  std::vector<std::string> CoeficientesElegidos() const;
  // Appends generated lines to the memo.
  void AgregarCombinaciones(const std::vector<std::string>& lineas);

  FormularioQt* formulario_ = nullptr;
  TOperGen* operador_ = nullptr;  // the operator of the call being shown
  TEstadoMLG estado_;
  bool respuestaClasificatoria_ = false;
  bool seleccionCambiada_ = true;
  bool poniendoTexto_ = false;
  std::string coeficientesDe_;             // the model the coefficient list was built for
  bool restaurandoCombinaciones_ = false;  // the memo of combinations is written by the form
};

}  // namespace corvana
