// TFConcatenarVerticalmenteDialog: the dialog of "Unir tablas > Verticalmente" (caption
// "Seleccione tabla a concatenar"): the rows of another open table are appended below the
// active table's, columns matched by label. With two or more other tables listed it stays
// open after each append, so that several can be appended one after another.
#pragma once

#include <QtWidgets/QDialog>

#include "data/data_management_services.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace corvana {

class TablaDeVentana;
class TGrilla;

class TFConcatenarVerticalmenteDialog final : public QDialog, public DialogoModal {
  Q_OBJECT

 public:
  explicit TFConcatenarVerticalmenteDialog(QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }

  // FormShow: the target is the active table; the other open data windows are listed.
  void ListarTablas();
  // Lists the chosen source's columns, each in its condition.
  void ListBox1Click(QListWidgetItem* item);
  // Appends without closing.
  void ListBox1DblClick();
  // Opens a file through the main window, then lists it with the target active again.
  void BtOtraTablaClick();
  // The append, then the close when fewer than two tables are listed.
  void btOkClick();

  QListWidget* ListBox1;
  QPushButton* BtOtraTabla;
  QListWidget* CheckListBox1;
  QMenu* PopupMenu1;
  QCheckBox* cbSoloCasosActivos;
  QPushButton* btOk;
  QPushButton* btCancel;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Marcar(bool marcar);
  // The append itself; false when nothing was done.
  bool Anexar();

  // The target and the source window.
  TGrilla* LD = nullptr;
  TablaDeVentana* D = nullptr;
  bool cerrarAlAceptar_ = true;
};

}  // namespace corvana
