// TFConcatenarLateralmenteDialog: the dialog of "Unir tablas > Horizontalmente" (caption
// "Seleccione tabla a concatenar"). It owns the operator that the data window runs with the
// data-tool selector, whose dependent box takes the target's key columns; its algorithm shows
// the dialog, possibly several times in a row, and joins the chosen source into the target.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/key_matching.h"
#include "datamgmt/table_join.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace corvana {

class TablaDeVentana;

class TFConcatenarLateralmenteDialog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFConcatenarLateralmenteDialog(QWidget* parent = nullptr);
  ~TFConcatenarLateralmenteDialog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  // The join loop: shows the dialog and joins while "Aceptar" closes it, once per run.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesUnion Opciones() const;

  // FormShow's lists: the other open data windows by caption, the back one first.
  void ListarTablas();
  // Chooses the source and matches the keys.
  void ListBox1Click(QListWidgetItem* item);
  // Opens a file through the main window, then lists it with the target active again.
  void btOtraTablaClick();
  // The popup of the column list.
  void SeleccionarTodos();
  void DeseleccionarTodos();
  void MarcarSeleccionados();
  void DesmarcarSeleccionados();

  QListWidget* ListBox1;
  QPushButton* btOtraTabla;
  QLineEdit* lbID;
  QListWidget* lbCriteriosDeConcatenacion;
  QListWidget* CheckListBox1;
  QMenu* PopupMenu1;
  QCheckBox* cbsobreescribir;
  QCheckBox* cbCaseSensitive;
  QPushButton* btOk;
  QPushButton* BitBtn2;

  // The result of the last showing: 1 joins, 2 ends the loop.
  int modalresult = 0;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();
  // The target's key columns, in selection order.
  std::vector<int> ClavesDelDestino() const;
  void MarcarColumnas(bool marcar, bool soloSeleccionadas);

  std::unique_ptr<TOperGen> FMetodo;
  // L_D, L_LD and ListaBy: the key pairs of the chosen source.
  EmparejamientoDeClaves emparejamiento_;
  // The source window chosen in the list, and the target.
  TablaDeVentana* D = nullptr;
  TGrilla* LD = nullptr;
};

}  // namespace corvana
