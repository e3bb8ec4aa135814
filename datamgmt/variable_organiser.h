// The list behind "Organizador de datos": one item per column of a table, in column order,
// with the column's condition (visible, hidden or marked for deletion) and whether the item is
// selected, and every rule of the dialog's actions on it. The check clicks, the whole-list
// shows and hides, moves, groups, colours and the deletion of hidden columns change the table
// at once; the inverted checks and the marks wait for Aplicar ("Aceptar").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/color.h"

namespace corvana {

class TGrilla;
class TUndoBuffer;

// Checked, unchecked and grayed in the dialog's check list.
enum class CondicionDeVariable { Visible, Oculta, Marcada };

struct ItemDeVariable {
  CondicionDeVariable condicion = CondicionDeVariable::Visible;
  bool seleccionado = false;
};

enum class MovimientoDeBloque { Movido, EnElExtremo, NoContiguo, SinSeleccion };

class OrganizadorDeVariables {
 public:
  // Above this many variables Aplicar hides the grid while it works.
  static constexpr int MaximoConGrillaVisible = 150;
  // The longest group name a rename takes.
  static constexpr int LongitudMaximaDeGrupo = 64;

  // One item per column of the table (none: an empty list), its condition from the column's
  // visibility, nothing selected; bloquemovido is cleared. "Deshacer" stays enabled only while
  // the table's newest undo step is still the one this list made.
  void Llenar(TGrilla* tabla);
  TGrilla* Tabla() const { return tabla_; }

  int Count() const { return static_cast<int>(items_.size()); }
  const ItemDeVariable& Item(int i) const { return items_[static_cast<std::size_t>(i)]; }
  // The label of item i's column.
  std::string Etiqueta(int i) const;
  // The column's colour lightened towards white by 45 percent.
  TColor ColorDeFondo(int i) const;
  int Seleccionados() const;
  std::vector<int> IndicesSeleccionados() const;
  void Seleccionar(int i, bool seleccionado);

  // --- Conditions.
  // A click on item i's check box: the column is shown or hidden at once, in an undo bracket.
  void ClickEnCasilla(int i, bool visible);
  void MostrarTodas();
  void OcultarTodas();
  // Every item's check inverted (a mark becomes a check) and applied at once.
  void IntercambiarCondicion();
  // The selected items' checks inverted, applied by Aplicar.
  void OcultarVisualizarSeleccionadas();
  void InvertirSeleccion();
  // Each selected item from marked to checked, from any other condition to marked; nothing
  // while the table has a single column.
  void MarcarParaEliminar();
  // Deletes every column whose item is not checked, from the last to the first, never the
  // last remaining one, in one undo step under the progress window "Eliminando..."; exactly
  // those items leave the list. The table keeps its scroll position.
  void EliminarColumnasOcultas();
  bool HayNoVisibles() const;
  // From the last item to the first: hides, shows or deletes each column as its item says,
  // in one undo step under the progress window "Actualizando...", with the grid hidden while
  // the list holds more than MaximoConGrillaVisible items (and shown again after an error);
  // then the widths and the window are fitted to the grid.
  void Aplicar();
  bool DeshacerHabilitado() const;
  // Undoes the table's newest step and refills the list.
  void Deshacer();

  // --- Moves (Ctrl with an arrow key). The selected block moves one place up (paso -1) or
  // down (+1) when it is contiguous and does not touch that end; the item beside it goes to
  // its other side, and the table's column with it.
  MovimientoDeBloque MoverBloque(int paso);
  // After the key is released the moved block is selected at its new place.
  void TeclaSoltada();
  int indiceBegin = -1;
  int indiceEnd = -1;
  bool bloquemovido = false;

  // --- Groups.
  // The distinct group names the columns hold, sorted.
  std::vector<std::string> Grupos() const;
  const std::vector<std::string>& GruposDe(int i) const;
  // "Grupo" and the first number, counting from the number of groups plus 1, that is not a
  // group yet.
  std::string NombreDeGrupoPropuesto() const;
  // The entered name, or, when it is a group already, the name, a blank and the first number
  // from 1 that makes a new group.
  std::string NombreDeGrupoNuevo(const std::string& ingresado) const;
  // The name joins every selected column's group labels; each takes the colour.
  void AgruparSeleccion(const std::string& nombre, TColor color);
  // The name joins the group labels of every selected column that lacks it.
  void AsignarAlGrupo(const std::string& nombre);
  // The selected columns lose every group label.
  void DesagruparSeleccion();
  // The trimmed new name, cut to LongitudMaximaDeGrupo, replaces the old one in every column;
  // an empty name changes nothing. False when nothing changed.
  bool RenombrarGrupo(const std::string& viejo, const std::string& nuevo);
  // The group leaves every column; the variables that held it are unselected.
  void EliminarNombreDeGrupo(const std::string& nombre);
  // Selects exactly the variables of the group; their number.
  int SeleccionarGrupo(const std::string& nombre);

  // --- Colours and labels.
  // Every selected column takes the colour, in an undo bracket; the table is marked edited.
  void ColorearSeleccion(TColor color);
  // The item's column selected in the table, for the table's label editor.
  void SeleccionarColumnaEnLaTabla(int i);

  // --- Lists of labels.
  // Clears the selection, then selects the variable labelled by each trimmed line (letter case
  // aside); lines that match nothing are ignored. The number of selected variables.
  int SeleccionarPorEtiquetas(const std::vector<std::string>& lineas);
  // The same with the lines of a text file (UTF-8 when valid, else Windows-1252), then the
  // message "Número de variables seleccionadas: %s ". A file that cannot be read is reported
  // with the program's read error and selects nothing; none then.
  std::optional<int> SeleccionarDesdeArchivo(const std::string& ruta);
  // The folder of the table's file, where the open dialog starts; empty for a table with none.
  std::string CarpetaDeLaTabla() const;

 private:
  ItemDeVariable& ItemEditable(int i) { return items_[static_cast<std::size_t>(i)]; }
  // Item i's column shown or hidden, recorded in the open undo step when it changes.
  void AplicarVisibilidad(int i, bool visible);
  // The condition of every listed item, applied at once in one undo bracket.
  void CambiarCondicionesYa(const std::vector<int>& indices, CondicionDeVariable condicion);
  void Deshabilitar() { pasoDeshacible_ = nullptr; }

  TGrilla* tabla_ = nullptr;
  std::vector<ItemDeVariable> items_;
  // The undo step of the last Aplicar or deletion of hidden columns, while "Deshacer" may
  // undo it.
  const TUndoBuffer* pasoDeshacible_ = nullptr;
};

}  // namespace corvana
