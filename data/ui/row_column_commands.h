// The data window's commands that add, insert and delete rows and columns and edit the
// attributes of the selected columns: labels and descriptions (by dialog and from a file),
// alignment, decimals, colours, column groups and the table description. The window connects
// them to its actions; what they do to the table lives in data/window/row_column_commands.h.
#pragma once

class QColor;
class QMenu;

namespace corvana {

class TDatos;
class TGrilla;

class ComandosDeFilasYColumnas {
 public:
  explicit ComandosDeFilasYColumnas(TDatos& ventana) : ventana_(ventana) {}

  // Asks the kept number dialog, captioned "Nuevas filas", how many rows to append.
  void ItemNuevaFilaClick();
  void ActionInsertarFilaExecute();
  void ActionEliminarFilaExecute();
  void ActionAgregarColumnaExecute();
  void ActionInsertarColumnaExecute();
  void ActionEliminarColumnaExecute();
  void ItemEditarEtiquetasClick();
  // The file prompt ("Abrir ....", "Etiquetas (*.txt)"), then the chosen file's labels.
  void ActionsLeerEtiquetas();
  void CambiarAlineacion(int tag);
  // An "Alineación" submenu opens: its items unchecked, the current alignment checked for a
  // single column.
  void ItemAlineacionClick(QMenu& submenu);
  void Decimales1Click(int tag);
  void ActionIncrementarDecimalesExecute();
  void ActionDisminuirDecimalesExecute();
  void ActionDataColorSelectExecute();
  // The colour, then the group's name.
  void ActionAgrupar();
  void ActionMostrarEditarDescripcionExecute();

 private:
  TGrilla& Tabla();
  // The window's one colour dialog; false when it was cancelled.
  bool ElegirColor(QColor& elegido);

  TDatos& ventana_;
};

// Connects the commands to the window's actions and its alignment submenus.
void ConectarComandosDeFilasYColumnas(TDatos& ventana);

}  // namespace corvana
