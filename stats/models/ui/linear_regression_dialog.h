// TRegresionDialog: the options dialog of "Análisis de regresión lineal". It owns the
// operator and the run; the run shows it on the first call of a request. Its pages hold the
// reports, the saved case statistics and charts, the polynomial terms of the regressors, a
// general hypothesis Hb = h and the model selection; "Aceptar" checks the hypothesis and
// builds the expanded regressor list the run reads. It is created for one request.
#pragma once

#include <QtCore/QMetaType>
#include <QtWidgets/QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resource_strings.h"
#include "stats/models/linear_regression_options.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_diagnostic_charts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

Q_DECLARE_METATYPE(corvana::TIndice)

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TRegresionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TRegresionDialog(QWidget* parent = nullptr);
  ~TRegresionDialog() override;

  // The options as the controls stand.
  TOpcionesRegresion Opciones() const;
  // The items of the expanded list, in their order.
  std::vector<TEntradaRegresora> EntradasAmpliadas() const;

  // Fills the lists from the operator's regressors (also "Limpiar").
  void FormShow();
  // "2do>>" ... "n mo>>".
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  // Back to ListBoxZ: a double click on ListBox2, a click on the others.
  void ListBox2DblClick();
  void ListBox3Click();
  void ListBox4Click();
  void ListBox5Click();
  void SpinEdit1Change();
  void TabbedNotebook1Click();
  void MemoHipotesisChange();
  void cbConstanteClick();
  void cbRegresorasCentradasClick();
  void cbSoloCoeficientesClick();
  void CbAnavaClick();
  void Button6Click();
  void rgMetodoDeSeleccionClick();
  // Reads the hypothesis and builds the expanded list; false (with an error box) when the
  // hypothesis is badly written, and then nothing else changes.
  bool TrasferirAListBoxZAmpliada();
  void accept() override;

  QTabWidget* PageControl1;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *tsSeleccion;
  // "General"
  QGroupBox *GroupBox1, *GroupBox2;
  QCheckBox *cbCoeficientes, *CbAnava, *CbCovarianzas, *CbResumen, *cbSCTipoI, *cbSoloCoeficientes;
  GrupoDeRadio* rgMetodoEstimacion;
  QCheckBox *cbConstante, *cbRegresorasCentradas, *cbAtkinsons, *cbErrorPuro,
      *cbTodasLasRegresionesSimples;
  // "Diagnóstico"
  QGroupBox *GroupBox3, *gbIntervalos, *gbGraficos;
  QCheckBox *cbResiduos, *cbResiduosJackknife, *cbREstudentizado, *cbREXS, *cbpredicho, *cbDCook,
      *cbLeverage, *cbDFBetas, *cbRParcial;
  QPushButton* Button6;
  QSpinBox* seConfianza;
  QCheckBox *cbIConfianza, *CbIPrediccion, *cbSobreEscribir;
  QCheckBox *cbGraficarResidualesParciales, *cbResiduosvsPredichos, *cbMostrarREstudVsRExtEstud,
      *cbMostrarLeverage, *cbMostrarDcook, *cbqqplot, *cbMostrarAjuste, *cbBandasConfianza,
      *CbBandasPrediccion;
  // "Polinomios"
  QListWidget *ListBoxZ, *ListBox2, *ListBox3, *ListBox4, *ListBox5, *ListBoxDummy,
      *ListBoxZAmpliada;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
  QSpinBox* SpinEdit1;
  // "Hipótesis"
  QListWidget* lbBetas;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
  QPlainTextEdit *MemoHipotesis, *MemoVectorH;
  QCheckBox* cbhipotesis;
  // "Selección de modelo"
  GrupoDeRadio* rgMetodoDeSeleccion;
  QGroupBox* gbOpciones;
  QLabel *LbMaxPParaEntrar, *LbMaxPParaRetener, *lbNMMejoresModelos;
  QLineEdit *edPParaEntrar, *edPParaRetener;
  QSpinBox* seNMModelos;
  GrupoDeRadio* rgCriterioSeleccionTodosModelosPosibles;

  // The run; it holds the accepted hypothesis (MHHipotesis, VHHipotesis).
  TRegresionLineal Regresion;
  // The charts the run draws after each model.
  TGraficosDeDiagnostico GraficosDeDiagnostico;
  std::unique_ptr<TOperGen> Metodo;
  // The caret's line of MemoHipotesis before the last key press.
  std::string MemoHipotesisLineaOriginal;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* PaginaGeneral();
  QWidget* PaginaDiagnostico();
  QWidget* PaginaPolinomios();
  QWidget* PaginaHipotesis();
  QWidget* PaginaSeleccion();
  QCheckBox* Casilla(const char* nombre, IdTexto rotulo, bool marcada,
                     std::optional<IdTexto> pista = std::nullopt);
  // The polynomial order a list stands for.
  int Tag(const QListWidget& lista) const;
  // Copies the selected items of the types in the mask into the target, as new entries.
  void TransferirSeleccion(QListWidget& origen, QListWidget& destino, bool categoricas);
  // Deletes the selected items of the types in the mask, from the last to the first.
  void BorrarSeleccion(QListWidget& origen, bool categoricas);
  void TransferiryBorrarSeleccion(QListWidget& origen, QListWidget& destino, bool categoricas);
  // Every item of the source lists into the expanded list, in its order, moved or copied.
  void LlenarListaAmpliada(bool mover);
  void MemoHipotesisKeyPress(int tecla);

  FormularioQt* formulario_ = nullptr;
  bool restaurando_ = false;  // the memo is being rewritten by the form itself
};

}  // namespace corvana
