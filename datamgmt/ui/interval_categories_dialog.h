// TFormACategoria: the dialog "Categorización de Columna". It builds the categories of a
// numeric column (equal widths or every distinct value on "Fijo", sample quantiles on
// "Probabilístico", typed limits on "Personalizado"), lets the user rename them, and on
// "Aceptar" assigns the category of every active row into the preview table, which the data
// window's command then writes into the table.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/my_edit.h"
#include "data/data_management_services.h"
#include "datamgmt/interval_categories.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace corvana {

class TFormACategoria final : public QDialog, public DialogoCategorizar {
  Q_OBJECT

 public:
  explicit TFormACategoria(QWidget* parent = nullptr);

  std::optional<CategorizacionElegida> Ejecutar(const PedidoDeCategorizacion& p) override;
  // The state the dialog is shown in; Ejecutar is Preparar, the modal run and the answer.
  void Preparar(const PedidoDeCategorizacion& p);
  CategorizacionElegida Eleccion() const;
  const CategoriasDeIntervalos& Categorias() const { return categorias_; }

  // The handlers of the tabs.
  void EFijoChange();
  void SpinEditCatProbClick();
  void btAplicarClick();
  // Places the floating editor over category k (from 0).
  void EditarCategoria(int k);
  void OKBtnClick();

  QTabWidget* PageControl1;
  QSpinBox* EFijo;
  QLineEdit* EdMin;
  QLineEdit* EdMax;
  QLabel* LIntervalo;
  QGroupBox* GroupBoxFijo;
  QCheckBox* cbTodosLosValores;
  QSpinBox* SpinEditCatProb;
  QSpinBox* SpinEdit1;
  QLineEdit* EdMin1;
  QLineEdit* EdMax1;
  QTableWidget* StringGrid1;
  QPushButton* btAplicar;
  QListWidget* LCategorias;
  QListWidget* LLimites;
  QLineEdit* myEditField;
  QComboBox* ListaCol;
  QCheckBox* cbNumerica;
  QCheckBox* cbDesendente;
  QCheckBox* cbSobreescribir;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The category list and the limits shown again.
  void MostrarCategorias();
  void Construido();
  void PaginaCambiada(int pagina);
  void TodosLosValoresClick(bool marcado);
  void ListaColChange(const QString& texto);
  // The custom tab's grid rows, the last one holding the maximum.
  void SpinEdit1Change(int filas);
  // A bound field holding no number shows the current value again at once.
  void CampoDeCotaEditado(QLineEdit* campo, double actual);
  // Leaving a bound field of the custom tab; true when the field's value was taken.
  bool EdMin1Dejado();
  bool EdMax1Dejado();
  // Stores the floating editor's text as the name of its category; a name that reads as a
  // number is refused and the old name put back.
  void GuardarNombre();
  // Leaving the floating editor: its text stored, the editor hidden.
  void CerrarEditor();
  bool TeclaDelEditor(QKeyEvent* tecla);

  PedidoDeCategorizacion pedido_;
  CategoriasDeIntervalos categorias_;
  TMyEdit MyEdit;
  std::string etiquetaNueva_;  // the preview's column 2 label for "[Nueva columna]"
};

}  // namespace corvana
