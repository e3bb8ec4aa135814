// TDatos: the child window of the main window that shows one data table: its tool bar, its
// grid control, the status line under the grid and its "Datos" menu. What it decides about
// its table (names, type, reading, saving, the close question) lives in TablaDeVentana;
// this widget shows it.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ui/grid_control.h"
#include "data/window/data_commands.h"
#include "data/window/window_table.h"

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace corvana {

class TDatos : public QWidget {
  // Also what lets findChildren<TDatos*> and qobject_cast tell a data window from any widget.
  Q_OBJECT

 public:
  static constexpr int Tag = 10;

  explicit TDatos(QWidget* padre = nullptr);
  ~TDatos() override;

  TablaDeVentana& Datos() { return datos_; }
  TGrilla* LaTabla() { return datos_.LaTabla.get(); }
  int FTipoTabla() const { return datos_.FTipoTabla; }
  int indiceminimo() const { return datos_.indiceminimo; }
  int indicemaximo() const { return datos_.indicemaximo; }

  void SetFileName(const std::string& nombre) { datos_.SetFileName(nombre); }
  std::string GetFileName() const { return datos_.GetFileName(); }
  std::string GetNombreTabla() const { return datos_.GetNombreTabla(); }
  void setextensionpordefecto(const std::string& e) { datos_.setextensionpordefecto(e); }
  std::string getExtensionpordefecto() const { return datos_.getExtensionpordefecto(); }
  void SetFROW(int fila) { datos_.LaTabla->FROW = fila; }
  void SetFCOL(int columna) { datos_.LaTabla->FCOL = columna; }
  void AjustarAnchoColumna(int columna) { datos_.LaTabla->AjustarAnchoColumna(columna); }
  int AbrirTabla(const std::string& FileName) { return datos_.AbrirTabla(FileName); }
  const std::string& MotivoDelFallo() const { return datos_.MotivoDelFallo(); }
  bool GuardarTabla() { return datos_.GuardarTabla(); }
  bool GuardarTablaComo() { return datos_.GuardarTablaComo(); }
  void activareventos() { datos_.activareventos(); }
  void desactivareventos() { datos_.desactivareventos(); }
  void ResetearSelvar() { datos_.ResetearSelvar(); }

  void ActualizarBarraEstado();
  // Makes the table the active table and refreshes the window and the main caption.
  void FormActivate();
  // The close question; true when the window may go. With `ctrlOmite`, Ctrl held down (as
  // the user closes the window with the mouse) skips the question.
  bool FormClose(bool ctrlOmite = true);
  // What the window's paint does: selectors reset after column changes, the status line.
  void FormPaint();
  // "Ordenar": sorts the active table's rows by the keys of the sort dialog. A sort cannot
  // be undone: after OK the table's undo history is emptied first.
  void ItemOrdenarClick();
  // "Ordenar" is enabled while there is an active table: one refresh of every rule.
  void ActionOrdenarUpdate();

  // --- Commands (data/window/data_commands.h). Each action and menu item by its object
  // name; none for an unknown name.
  QAction* Accion(std::string_view nombre) const;
  QMenu* Submenu(std::string_view nombre) const;
  // The handler of a command, given the tag of the action or item that invoked it.
  using ManejadorDeComando = std::function<void(int tag)>;
  // Connects the handler of a command (a name as ComandoDeDatos::Comando gives it): its
  // action or item and every twin of it run the handler. A command without a handler stays
  // disabled; those are the pending ones.
  void Conectar(std::string_view comando, ManejadorDeComando manejador);
  bool EstaConectado(std::string_view comando) const;
  // Every enabling rule at once, the hint and icon of the description command and the
  // holder of Ctrl+I. Runs when the event loop is about to wait while the window's table is
  // the active one, and before its menus open.
  void ActualizarAcciones();
  // Opening the "Datos" menu or the pop-up menu: the active table's window comes forward.
  void PopupMenuPopup();

  // --- The window's own commands on its table.
  // Whole columns selected: each fitted; otherwise every column; then no whole columns
  // count as selected any more.
  void ItemAjustarAnchoColumnasClick();
  // The font dialog on the table's font; OK applies it to the grid and fits the widths.
  void ActionCambiarTipografiaExecute();
  // Hides the selection's columns in one undo step.
  void ActionOcultarExecute();
  // Loads "label=formula" for each visible formula column of the selection into the kept
  // calculator and shows it modally.
  void Action_actualizarExecute();
  // Takes the window out of the main window's area into a window of its own, or puts it
  // back into the frame it came from.
  void ActionUnChildExecute();

  // The window's own menu, which joins the main menu bar while the window is active.
  QMenu* MenuDatos = nullptr;
  QMenu* PopupMenu = nullptr;
  QToolBar* ActionToolBar = nullptr;
  QWidget* GrillaDisplay = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel3 = nullptr;
  QWidget* Panel4 = nullptr;
  QLabel* PanelTip = nullptr;
  QLabel* PanelPos = nullptr;
  QLabel* PanelEst = nullptr;
  QLabel* PanelReg = nullptr;
  QLabel* PanelGrupos = nullptr;
  QLabel* PanelSuma = nullptr;
  QLabel* PanelAviso = nullptr;
  QAction* ActionGuardar = nullptr;
  QAction* ActionGuardarComo = nullptr;
  QAction* ActionBuscarMinimo = nullptr;
  QAction* ActionBuscarMaximo = nullptr;
  QAction* ActionContarFrecuencias = nullptr;
  QAction* ActionAgrandarLetras = nullptr;
  QAction* ActionAchicarLetras = nullptr;
  QAction* ActionOrdenar = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearBarraDeEstado();
  void CrearAcciones();
  QMenu* ConstruirMenu(QMenu* menu, std::span<const LugarDeComando> lugares);
  void LlenarBarra();
  void ConectarComandosPropios();
  void ConectarComandosDeVentana();
  // "Buscar" and the minimum and maximum buttons (data/ui/data_window_search.cpp).
  void ConectarBusqueda();
  void ActionBuscarMinimoExecute();
  void ActionBuscarMaximoExecute();
  void EjecutarComando(QAction* accion);
  void TraerAlFrente();
  // The independence command's picture and hint for the window's present state.
  void MostrarEstadoDeIndependencia();
  QLabel* NuevoPanel(const char* nombre, int ancho);
  int AnchoDeTexto(const QString& texto) const;

  ControlDeGrilla control_;  // made before the table that binds it, freed after it
  TablaDeVentana datos_;
  std::map<std::string, QAction*, std::less<>> acciones_;
  std::map<std::string, QMenu*, std::less<>> submenus_;
  std::map<std::string, ManejadorDeComando, std::less<>> manejadores_;
  // The frame of the main window's area that the window left while it stands alone; it
  // keeps the window's place among the main window's children.
  QPointer<QMdiSubWindow> marcoDejado_;
  std::optional<bool> conDescripcion_;  // the description command's look, once shown
};

}  // namespace corvana
