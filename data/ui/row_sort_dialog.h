// TOrdenarDlg, the dialog "Ordenar" of the data window: the visible columns of the table
// become sort keys, each ascending or descending, in an order the user arranges; after OK
// its Ordenar sorts the table's rows by them.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "core/color.h"
#include "data/table/row_sort.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace corvana {

class TOrdenarDlg final : public QDialog, public TOrdenadorDeFilas {
 public:
  // The table to sort is set in FGrilla before the dialog is shown.
  explicit TOrdenarDlg(QWidget* padre = nullptr);

  // Sorts FGrilla by the key lines, from the top, with the letter-case choice.
  void Ordenar();
  using TOrdenadorDeFilas::Ordenar;

  // Fills ColAOrdenar with the labels of FGrilla's visible columns.
  void FormShow();
  // Add the columns selected in ColAOrdenar as ascending (descending) keys.
  void BtnAsc0Click();
  void BtnDesc2Click();
  // Remove the keys selected in that list; their columns go back to the end of ColAOrdenar.
  void ListBoxAscDblClick();
  void ListBoxDescDblClick();
  // A click in one key list: the other's selection goes, the remove action and the up and
  // down buttons work on this one, and the other list's focus follows.
  void ListBoxAscClick();
  void ListBoxDescClick();
  // Move the focused key one line up or down.
  void SBArribaAscClick();
  void SBArribaDesClick();
  void sbAbajoAscClick();
  void sbAbajoDesClick();
  // Reverses the direction of the focused key.
  void SBIzqClick();
  void ActionAscendingUpdate();
  void ActionDescendingUpdate();
  void ActionBorrarUpdate();
  void BtnAyudaClick();
  // The background of a ColAOrdenar item: its column's colour lightened by 45 %, or white
  // for a label that names no column.
  TColor ColAOrdenarDrawItem(const std::string& etiqueta) const;

  QListWidget* ColAOrdenar;
  QLabel* LabelCol;
  QListWidget* ListBoxAsc;
  QListWidget* ListBoxDesc;
  QAction* ActionAscending;
  QAction* ActionDescending;
  QAction* ActionBorrar;
  QPushButton* BtnAsc;
  QPushButton* BtnDesc;
  QPushButton* BtnSacar;
  QToolButton* SBArriba;
  QToolButton* sbAbajo;
  QToolButton* SBIzq;
  QToolButton* SBDer;
  QGroupBox* GroupBox1;
  QCheckBox* CBoxMayMin;
  QPushButton* BtnOK;
  QPushButton* BtnCancelar;
  QPushButton* BtnAyuda;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  enum class ListaDeClaves { Ninguna, Asc, Desc };

  void FormCreate();
  void CrearControles();
  void Conectar();
  // Appends the selected columns as keys whose label goes in `lista`, "---" in the other.
  void AgregarClaves(QListWidget* lista, QListWidget* otra);
  void SacarClaves(QListWidget* lista);
  void Mover(QListWidget* enfocada, int paso);
  // The enabling of the buttons that have no action, and of OK.
  void ActualizarBotones();
  int ColumnaDeEtiqueta(const std::string& etiqueta) const;

  ListaDeClaves ultimaLista_ = ListaDeClaves::Ninguna;
};

}  // namespace corvana
