// TFNonLinearRegressionDialog: the form of nonlinear regression. The user types the model as
// a formula with named parameters (or picks a catalogue curve when there is one regressor),
// checks its syntax, edits the starting values and bounds of the parameters found, and
// chooses the fit, the output, the saved columns and the graph. Kept for the whole program
// run with its model, whose estimates start the next fit while the selection is unchanged.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/models/nonlinear_regression_model.h"
#include "stats/models/nonlinear_regression_options.h"
#include "stats/models/nonlinear_regression_run.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class QsciScintilla;

namespace corvana {

class FormularioQt;
class TMyEdit;
class TOperGen;
class TSynRSyn;

class TFNonLinearRegressionDialog : public QDialog, private TEditorDeModelo {
  Q_OBJECT

 public:
  explicit TFNonLinearRegressionDialog(QWidget* parent = nullptr);
  ~TFNonLinearRegressionDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesNoLineal Opciones() const;

  // --- The form's handlers.
  void FormShow();
  void ActionVerificarSintaxisExecute();
  void Memo1Change();
  void cbSelecciondemodeloChange(int fila);
  // Opens the value editor and the bound fields on a row of the value list.
  void lbValoresInicialesDblClick(int fila);
  void EdValorKeyDown();
  // A bound field (or the value editor) confirmed by Enter or left; false when its text
  // was not a number.
  bool edCotaExit(QLineEdit* campo);
  void lbValoresInicialesClick();
  void BtOkClick();
  void sbResetClick();
  // Inserts a toolbar character at the caret.
  void InsertarEnElCursor(const QString& texto);

  std::unique_ptr<TOperGen> Metodo;
  std::unique_ptr<TNonlinearRegressionModel> Modelo;
  // -100 after "Reiniciar módulo": the command releases the form and runs again.
  int Tag = 0;

  QsciScintilla* Memo1;
  QToolBar* ActionToolBar1;
  QPushButton* Button1;
  QComboBox* cbSelecciondemodelo;
  QLabel *Label1, *Label2, *Label7, *lbMayorIgual, *lbMenorIgual;
  QListWidget *lbNombreParametros, *lbValoresIniciales, *lbRegresoras;
  QLineEdit *myEditValor, *edCotaInferior, *edCotaSuperior;
  QSpinBox* seIteraciones;
  QCheckBox *cbAmoeba, *cbNelderMead, *cbCovarianzas, *cbMotrarSololosParametros,
      *cbDialogarEnCadaParticion, *cbReestimarValoreIniciales, *cbAjustesenelMismoGraficco,
      *cbGraficar, *CbSobreEscribir, *cbresiduos, *cbResiduosEstud, *cbPredichos;
  QPushButton* BtOk;
  QToolButton* sbReset;
  TSynRSyn* SynRSyn1;
  std::unique_ptr<TMyEdit> Edvalor;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The model's editor, as the engine reads and writes it.
  std::vector<std::string> Lineas() const override;
  void EscribirLineas(const std::vector<std::string>& lineas) override;

  void ConfigurarMetodo();
  TOperGen& Operador();
  void LimpiarCatalogo();
  void OcultarEditor();
  void MostrarRegresoras();
  void CargarPalabras();

  class ListaQt;
  std::unique_ptr<ListaQt> listaNombres_, listaValores_;
  FormularioQt* formulario_ = nullptr;
  TOperGen* operador_ = nullptr;  // the operator of the call being shown
  TEstadoNoLineal estado_;
  int entrada_ = -1;       // the chosen catalogue entry
  int filaEditada_ = -1;   // the value list's row being edited
  bool poniendoTexto_ = false;
  bool desdeEnter_ = false;
};

}  // namespace corvana
