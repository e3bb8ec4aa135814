// TFAdministracionDeVariablesDialog ("Organizador de datos"): the list of the active table's
// columns through which the user shows, hides, deletes, reorders, relabels, colours and groups
// them. The data window keeps one for the run and shows it modally; the rules live in
// OrganizadorDeVariables, which this dialog draws: a tri-state check list (partly checked is
// "marked for deletion") on the columns' lightened colours, and the list of groups.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "data/data_management_services.h"
#include "datamgmt/variable_organiser.h"

class QAction;
class QColorDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace corvana {

class GrupoDeRadio;

class TFAdministracionDeVariablesDialog final : public QDialog, public DialogoModal {
  Q_OBJECT

 public:
  explicit TFAdministracionDeVariablesDialog(QWidget* parent = nullptr);

  // Modal result 1 after "Aceptar", 2 otherwise.
  int ShowModal() override;
  void Cerrar() override { close(); }
  const OrganizadorDeVariables& Organizador() const { return organizador_; }

  // The handlers, by the names of the form's events.
  void CheckListBoxVariablesClickCheck(QListWidgetItem* item);
  void CheckListBoxVariablesClick();
  void CheckListBoxVariablesDblClick();
  void Edit1Change();
  void lbGruposClick(QListWidgetItem* item);
  void lbGruposDblClick();
  // The colour, then the group's name.
  void ActionAgruparExecute();
  void DialogoAgruparAccept(TColor color);
  void listaGruposClick(const std::string& grupo);
  void BitBtn1Click();

  QToolBar* ToolBar1;
  QListWidget* CheckListBoxVariables;
  QListWidget* lbGrupos;
  QLineEdit* Edit1;
  GrupoDeRadio* rgBeginEnd;
  QLabel* Label1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QToolButton* BtnDeshacer;
  QMenu* PopupMenuVariables;
  QMenu* ItemAsignarAlGrupo;
  QMenu* PopupMenuGrupos;
  QMenu* PopupMenuEdit;
  QColorDialog* ColorDialog1;

  QAction* ActionIntercambiar;
  QAction* ActionOcultarVisualizar;
  QAction* ActionInvertirSeleccion;
  QAction* ActionMarcarParaEliminar;
  QAction* ActionAgrupar;
  QAction* ActionDesagrupar;
  QAction* ActionColorear;
  QAction* ActionOcultarTodas;
  QAction* ActionMostrarTodas;
  QAction* ActionEliminarOcultas;
  QAction* ItemArchivoDeTexto;
  QAction* ActionEliminarNombreDeGrupo;
  QAction* ItemSensible;
  QAction* ActionDesahcer;

 protected:
  // FormShow: both lists refilled from the active table.
  void showEvent(QShowEvent* evento) override;
  // FormClose, whatever closed the dialog.
  void done(int resultado) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearAcciones();
  void CrearMenus();
  void Ubicar();
  // Runs an action of the list, then draws the list again.
  template <class F>
  void Hacer(F accion);
  // The list's items, checks and selection as the organiser holds them.
  void DibujarVariables();
  void DibujarGrupos();
  // The widget's selection into the organiser.
  void TomarSeleccion();
  void ActualizarAcciones();
  void MoverBloque(int paso);
  void AsignarAlGrupoAboutToShow();
  void PopupMenuGruposAboutToShow();
  void ArchivoDeTextoClick();
  void EliminarNombreDeGrupoClick();
  void ColorearClick();
  // The colour dialog; false when cancelled.
  bool ElegirColor(TColor& color);
  // The group list's current group; empty when none.
  std::string GrupoActual() const;

  OrganizadorDeVariables organizador_;
};

}  // namespace corvana
