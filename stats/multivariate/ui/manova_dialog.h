// TFMAnavaDialog: the form of "Análisis de la varianza multivariado". Four pages (the model's
// term lines with their error terms and the interactions button; the comparisons of mean
// vectors; contrasts or linear combinations of one term's means; the combinations of the
// dependent variables) and the box that shows the hypotheses' matrices. The main window
// creates it once and keeps it; the form is shown from the run on the first partition, keeps
// its model, contrasts and combinations while the variable selection stays the same, and
// validates the coefficient lines before it closes.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/multivariate/manova_run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeOpcionesQt;
class GrupoDeRadio;
class TOperGen;

class TFMAnavaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFMAnavaDialog(QWidget* parent = nullptr);
  ~TFMAnavaDialog() override;

  // The pages, in order.
  enum Pagina {
    PaginaModelo = 0,
    PaginaComparaciones = 1,
    PaginaContrastes = 2,
    PaginaCombinaciones = 3
  };

  // --- The form's handlers.
  void FormShow();
  void PageControl1Change();
  void ComboBoxTerminosChange();
  void MemoModeloChange();
  void btInteraccionesClick();
  void rgMetodoClick();
  void cbOtroClick();
  void rgContrastesClick();
  void OKBtnClick();
  // The model memo's lines as they stand.
  std::vector<std::string> LineasDelModelo() const;

  std::unique_ptr<TOperGen> Metodo;
  TManova Manova;  // the run: options, MH, the model and the comparisons

  QTabWidget* PageControl1;
  QListWidget *ListBoxFactores, *ListBoxCovariables;
  QPlainTextEdit* MemoModelo;
  QPushButton* btInteracciones;
  QComboBox* ComboBoxEfecto;  // "Medias a comparar"
  QGroupBox* rgMetodo;
  GrupoDeRadio *rgVisualizacion, *rgNivel, *rgContrastes;
  QGroupBox* GroupBoxOtro;
  QCheckBox* cbOtro;
  QLineEdit* EditOtro;
  QListWidget* lbTratamientos;
  QComboBox* ComboBoxTerminos;  // "Seleccionar términos"
  QGroupBox* GroupBoxFilasDeC;
  QPlainTextEdit* MemoCoeficientes;
  QCheckBox* cbControlarOrtogonalidad;
  QListWidget* lbColumnasDeB;
  QPlainTextEdit* MemoCombinaciones;
  QCheckBox* cbMostrarMatricesSC;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* PaginaModelo_();
  QWidget* PaginaComparaciones_();
  QWidget* PaginaContrastes_();
  QWidget* PaginaCombinaciones_();
  // The options of the form as they stand, into the run.
  void LlenarOpciones();
  // The comparable terms of the model memo.
  std::vector<std::string> Terminos() const;

  FormularioQt* formulario_ = nullptr;
  GrupoDeOpcionesQt* metodo_ = nullptr;  // the adapter of rgMetodo, owned by it
  bool seleccionCambiada_ = true;
};

}  // namespace corvana
