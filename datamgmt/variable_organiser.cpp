/*
 * Keeps a list of items, one per column of the table, each with a condition and a selection flag,
 * and turns the user's commands into changes of the table. Item i stands for column i + 1, so
 * deletions and moves must change the list and the table together. Some commands write to the
 * table at once; others just change the items, and Aplicar carries those conditions over later.
 * Deletions and visibility changes run inside an undo bracket, and the step left by Aplicar or
 * EliminarColumnasOcultas is remembered so that Deshacer can take it back while it is still the
 * table's active one.
 */
#include "datamgmt/variable_organiser.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/platform/text_file.h"
#include "core/services/color_blend.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "data/table/undo.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

using Condicion = CondicionDeVariable;

// The step the table records into while an undo bracket is open; none otherwise.
TUndoBuffer* PasoAbiertoDelOrganizador(const TGrilla& t) {
  return t.FUndo && t.UndobufferList ? t.UndobufferList->bufferactivo() : nullptr;
}

// Opens an undo bracket on the table and closes it however the work ends.
class CorcheteDeDeshacerDelOrganizador {
 public:
  explicit CorcheteDeDeshacerDelOrganizador(TGrilla& t) : t_(t) {
    t_.beginundo();
    // Read after beginundo, because it is the step of this bracket that is wanted.
    paso_ = PasoAbiertoDelOrganizador(t_);
  }
  ~CorcheteDeDeshacerDelOrganizador() { t_.EndUndo(); }
  CorcheteDeDeshacerDelOrganizador(const CorcheteDeDeshacerDelOrganizador&) = delete;
  CorcheteDeDeshacerDelOrganizador& operator=(const CorcheteDeDeshacerDelOrganizador&) = delete;
  // The step opened, none when the table refused one.
  const TUndoBuffer* Paso() const { return paso_; }

 private:
  TGrilla& t_;
  const TUndoBuffer* paso_ = nullptr;
};

// Hides the grid for the guard's lifetime when asked to, and shows it again however the work
// ends.
class GrillaOcultaDelOrganizador {
 public:
  GrillaOcultaDelOrganizador(TGrilla& t, bool ocultar) : t_(ocultar ? &t : nullptr) {
    if (t_) t_->hide();
  }
  ~GrillaOcultaDelOrganizador() {
    if (t_) t_->show();
  }
  GrillaOcultaDelOrganizador(const GrillaOcultaDelOrganizador&) = delete;
  GrillaOcultaDelOrganizador& operator=(const GrillaOcultaDelOrganizador&) = delete;

 private:
  // Null when the grid is to stay visible, which makes both constructor and destructor do nothing.
  TGrilla* t_;
};

Condicion CondicionDeVisibilidad(const TGrilla& t, int j) {
  return t.getvisible(j) ? Condicion::Visible : Condicion::Oculta;
}

// What a click on a check box makes of a condition: a check goes, anything else becomes one.
Condicion CondicionTrasClick(Condicion c) {
  // A marked item therefore becomes visible, not hidden.
  return c == Condicion::Visible ? Condicion::Oculta : Condicion::Visible;
}

}  // namespace

// Rebuilds the items from the table's visibility alone, so deletion marks and the selection are
// lost. The remembered undo step is dropped when the table changes but survives a refill from the
// same table.
void OrganizadorDeVariables::Llenar(TGrilla* tabla) {
  if (tabla != tabla_) pasoDeshacible_ = nullptr;
  tabla_ = tabla;
  items_.clear();
  bloquemovido = false;
  indiceBegin = indiceEnd = -1;
  if (!tabla_) return;
  items_.resize(static_cast<std::size_t>(tabla_->LeerNroCampos()));
  for (int i = 0; i < Count(); ++i)
    ItemEditable(i).condicion = CondicionDeVisibilidad(*tabla_, i + 1);
}

// Needs a table: unlike the commands below, it does not check for one.
std::string OrganizadorDeVariables::Etiqueta(int i) const { return tabla_->LeerEtiqueta(i + 1); }

TColor OrganizadorDeVariables::ColorDeFondo(int i) const {
  const TColumnaGrilla* c = tabla_->LeerColumnas(i + 1);
  // A missing column is drawn as if it were white.
  return Light(c ? c->Atributos->color : clWhite, 45);
}

int OrganizadorDeVariables::Seleccionados() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                        [](const ItemDeVariable& v) { return v.seleccionado; }));
}

// The indices come out in ascending order, which MoverBloque relies on.
std::vector<int> OrganizadorDeVariables::IndicesSeleccionados() const {
  std::vector<int> indices;
  for (int i = 0; i < Count(); ++i)
    if (Item(i).seleccionado) indices.push_back(i);
  return indices;
}

void OrganizadorDeVariables::Seleccionar(int i, bool seleccionado) {
  if (i >= 0 && i < Count()) ItemEditable(i).seleccionado = seleccionado;
}

// --- Conditions ----------------------------------------------------------------------------

void OrganizadorDeVariables::AplicarVisibilidad(int i, bool visible) {
  // Needs a table, and a bracket already open if the change is to be recorded. A column that
  // already has the wanted visibility returns early and adds nothing to the step.
  TGrilla& t = *tabla_;
  const int j = i + 1;
  if (t.getvisible(j) == visible) return;
  // The step keeps the column's attributes, so that undoing it gives the old visibility back.
  if (TUndoBuffer* paso = PasoAbiertoDelOrganizador(t)) paso->agregaratributodelacolumna(j);
  t.SetVisible(j, visible);
  // A hidden column keeps no width: shown again, it is fitted, or it would stay out of sight.
  if (visible && t.getAnchoColumna(j) < 0) t.AjustarAnchoColumna(j);
}

// Sets the items and the table together under a single bracket, whatever the number of columns.
// The indices must be valid, as they are not checked here; ClickEnCasilla tests its own first. A
// deletion mark on a listed item is overwritten.
void OrganizadorDeVariables::CambiarCondicionesYa(const std::vector<int>& indices,
                                                  CondicionDeVariable condicion) {
  Deshabilitar();
  if (!tabla_ || indices.empty()) return;
  const CorcheteDeDeshacerDelOrganizador corchete(*tabla_);
  for (const int i : indices) {
    ItemEditable(i).condicion = condicion;
    AplicarVisibilidad(i, condicion == Condicion::Visible);
  }
  tabla_->Repaint();
}

void OrganizadorDeVariables::ClickEnCasilla(int i, bool visible) {
  if (i < 0 || i >= Count()) return;
  CambiarCondicionesYa({i}, visible ? Condicion::Visible : Condicion::Oculta);
}

void OrganizadorDeVariables::MostrarTodas() {
  std::vector<int> todos(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) todos[static_cast<std::size_t>(i)] = i;
  CambiarCondicionesYa(todos, Condicion::Visible);
}

void OrganizadorDeVariables::OcultarTodas() {
  std::vector<int> todos(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) todos[static_cast<std::size_t>(i)] = i;
  CambiarCondicionesYa(todos, Condicion::Oculta);
}

// Flips the whole list and the table at once, without regard to the selection: visible, hidden,
// marked becomes hidden, visible, visible.
void OrganizadorDeVariables::IntercambiarCondicion() {
  Deshabilitar();
  if (!tabla_ || items_.empty()) return;
  const CorcheteDeDeshacerDelOrganizador corchete(*tabla_);
  for (int i = 0; i < Count(); ++i) {
    ItemDeVariable& v = ItemEditable(i);
    v.condicion = CondicionTrasClick(v.condicion);
    AplicarVisibilidad(i, v.condicion == Condicion::Visible);
  }
  tabla_->Repaint();
}

// Changes the items alone; the table keeps its visibility until Aplicar runs.
void OrganizadorDeVariables::OcultarVisualizarSeleccionadas() {
  Deshabilitar();
  for (ItemDeVariable& v : items_)
    if (v.seleccionado) v.condicion = CondicionTrasClick(v.condicion);
}

void OrganizadorDeVariables::InvertirSeleccion() {
  Deshabilitar();
  for (ItemDeVariable& v : items_) v.seleccionado = !v.seleccionado;
}

void OrganizadorDeVariables::MarcarParaEliminar() {
  Deshabilitar();
  // A table's sole column cannot be marked, in keeping with the deletions, which leave at least
  // one column.
  if (!tabla_ || tabla_->LeerNroCampos() <= 1) return;
  for (ItemDeVariable& v : items_)
    if (v.seleccionado)
      v.condicion = v.condicion == Condicion::Marcada ? Condicion::Visible : Condicion::Marcada;
}

bool OrganizadorDeVariables::HayNoVisibles() const {
  return std::any_of(items_.begin(), items_.end(),
                     [](const ItemDeVariable& v) { return v.condicion != Condicion::Visible; });
}

// Deletes the hidden columns as well as the marked ones, whereas Aplicar deletes just the marked
// ones.
void OrganizadorDeVariables::EliminarColumnasOcultas() {
  Deshabilitar();
  if (!tabla_) return;
  TGrilla& t = *tabla_;
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::OrgEliminando)));
  progreso.setmax(Count());
  progreso.Show();
  // The scroll position is taken before the deletions and put back after them.
  const int filaSuperior = t.GetTopRow();
  const int columnaIzquierda = t.GetLeftCol();
  {
    const CorcheteDeDeshacerDelOrganizador corchete(t);
    // Going from last to first keeps the indices still to be visited true. With visible, hidden,
    // marked, visible, items 2 and 1 go and items 0 and 3 remain. If none is visible, the first
    // column survives, since the last one left is not deleted.
    for (int i = Count() - 1; i >= 0; --i) {
      if (Item(i).condicion != Condicion::Visible && t.LeerNroCampos() > 1) {
        t.EliminarColumna(i + 1);
        items_.erase(items_.begin() + i);
      }
      progreso.next();
    }
    // Taken before the block ends and the bracket closes; DeshacerHabilitado later compares it
    // with the table's active step.
    pasoDeshacible_ = corchete.Paso();
  }
  t.SetTopRow(filaSuperior);
  // The old left column may no longer exist: 8 becomes 5 when five columns remain.
  t.SetLeftCol(std::clamp(columnaIzquierda, 1, t.LeerNroCampos()));
  progreso.cerrar();
  t.actualizarbarraestado();
}

// Carries the items' conditions to the table, last to first so that a deletion does not shift the
// columns still waiting.
void OrganizadorDeVariables::Aplicar() {
  Deshabilitar();
  if (!tabla_) return;
  TGrilla& t = *tabla_;
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::OrgActualizando)));
  progreso.setmax(Count());
  progreso.Show();
  const int filaSuperior = t.GetTopRow();
  const int columnaIzquierda = t.GetLeftCol();
  {
    const CorcheteDeDeshacerDelOrganizador corchete(t);
    // Declared after the bracket, so destroyed before it: the grid is shown again while the undo
    // bracket is still open.
    const GrillaOcultaDelOrganizador oculta(t, Count() > MaximoConGrillaVisible);
    for (int i = Count() - 1; i >= 0; --i) {
      switch (Item(i).condicion) {
        case Condicion::Oculta:
          AplicarVisibilidad(i, false);
          break;
        case Condicion::Visible:
          AplicarVisibilidad(i, true);
          break;
        case Condicion::Marcada:
          // With everything marked, the first column stays, and its item keeps the mark.
          if (t.LeerNroCampos() > 1) {
            t.EliminarColumna(i + 1);
            items_.erase(items_.begin() + i);
          }
          break;
      }
      progreso.next();
    }
    pasoDeshacible_ = corchete.Paso();
  }
  t.SetTopRow(filaSuperior);
  t.SetLeftCol(std::clamp(columnaIzquierda, 1, t.LeerNroCampos()));
  t.AjustarAnchoColumnas();
  t.AjustarAnchoVentana();
  t.actualizarbarraestado();
  progreso.cerrar();
}

bool OrganizadorDeVariables::DeshacerHabilitado() const {
  // Once the table's active step is another one, the remembered step no longer matches and the
  // undo is refused, so that it cannot take back some other change.
  return pasoDeshacible_ && tabla_ && tabla_->UndobufferList &&
         tabla_->UndobufferList->bufferactivo() == pasoDeshacible_;
}

void OrganizadorDeVariables::Deshacer() {
  // Decided before Deshabilitar is called, so the answer reflects the state the user acted on.
  const bool habilitado = DeshacerHabilitado();
  Deshabilitar();
  if (!habilitado) return;
  tabla_->Undo();
  tabla_->actualizarbarraestado();
  // The undo may bring columns back, so the items are read again to match the table one to one.
  Llenar(tabla_);
}

// --- Moves ---------------------------------------------------------------------------------

MovimientoDeBloque OrganizadorDeVariables::MoverBloque(int paso) {
  // Moves the selected block by one place; just the sign of paso counts, negative being towards
  // the start.
  Deshabilitar();
  const std::vector<int> bloque = IndicesSeleccionados();
  if (!tabla_ || bloque.empty() || paso == 0) return MovimientoDeBloque::SinSeleccion;
  // The indices ascend without repeats, so the span equals their number only if there are no gaps:
  // 2, 3, 5 spans 4 places for 3 items and is refused.
  if (bloque.back() - bloque.front() + 1 != static_cast<int>(bloque.size())) {
    Ui().Informacion(std::string(TextoDe(Texto::OrgBloqueNoContiguo)));
    return MovimientoDeBloque::NoContiguo;
  }
  indiceBegin = bloque.front();
  indiceEnd = bloque.back();
  if ((paso < 0 && indiceBegin == 0) || (paso > 0 && indiceEnd == Count() - 1))
    return MovimientoDeBloque::EnElExtremo;
  TGrilla& t = *tabla_;
  const auto inicio = items_.begin();
  int primera = 0;  // the first and last column whose place changed, 1-based
  int ultima = 0;
  if (paso < 0) {
    // The item above the block goes below it: column indiceBegin to column indiceEnd + 1.
    std::rotate(inicio + indiceBegin - 1, inicio + indiceBegin, inicio + indiceEnd + 1);
    // For items 2 and 3, the rotation takes item 1 to index 3, and column 2 goes to place 4.
    // Places 2 to 4 have changed, and the block now has indices 1 and 2.
    t.MoverColumna(indiceBegin, indiceEnd + 1);
    primera = indiceBegin;
    ultima = indiceEnd + 1;
    --indiceBegin;
    --indiceEnd;
  } else {
    // The item below the block goes above it. For items 1 and 2, item 3 comes to index 1 and
    // column 4 goes to place 2; places 2 to 4 have changed here too.
    std::rotate(inicio + indiceBegin, inicio + indiceEnd + 1, inicio + indiceEnd + 2);
    t.MoverColumna(indiceEnd + 2, indiceBegin + 1);
    primera = indiceBegin + 1;
    ultima = indiceEnd + 2;
    ++indiceBegin;
    ++indiceEnd;
  }
  // The grid keeps its widths by place: each moved place takes its new column's width.
  for (int j = primera; j <= ultima; ++j) t.SetColWidths(j, t.getAnchoColumna(j));
  t.SetEditada(true);
  t.Repaint();
  // Tells TeclaSoltada that indiceBegin and indiceEnd hold the block's new place.
  bloquemovido = true;
  return MovimientoDeBloque::Movido;
}

// Selects exactly the range where the last move left the block. The flag is cleared first, so a
// later key release without a new move leaves the selection alone.
void OrganizadorDeVariables::TeclaSoltada() {
  if (!bloquemovido) return;
  bloquemovido = false;
  for (int i = 0; i < Count(); ++i)
    ItemEditable(i).seleccionado = i >= indiceBegin && i <= indiceEnd;
}

// --- Colours and labels --------------------------------------------------------------------

void OrganizadorDeVariables::ColorearSeleccion(TColor color) {
  Deshabilitar();
  if (!tabla_) return;
  TGrilla& t = *tabla_;
  {
    // One bracket covers the whole selection, and it closes before the table is marked as edited
    // and repainted.
    const CorcheteDeDeshacerDelOrganizador corchete(t);
    for (const int i : IndicesSeleccionados()) {
      // The step keeps the column's attributes, so that an undo gives the old colour back.
      if (TUndoBuffer* paso = PasoAbiertoDelOrganizador(t)) paso->agregaratributodelacolumna(i + 1);
      if (TColumnaGrilla* c = t.LeerColumnas(i + 1)) c->Atributos->color = color;
    }
  }
  t.SetEditada(true);
  t.Repaint();
}

void OrganizadorDeVariables::SeleccionarColumnaEnLaTabla(int i) {
  Deshabilitar();
  if (!tabla_ || i < 0 || i >= Count()) return;
  TGrilla& t = *tabla_;
  // The selection is a rectangle one column wide, from row 1 to the last row.
  t.Setselection({i + 1, 1, i + 1, t.LeerNroRegistros()});
}

// --- Lists of labels -----------------------------------------------------------------------

int OrganizadorDeVariables::SeleccionarPorEtiquetas(const std::vector<std::string>& lineas) {
  // Replaces the previous selection instead of adding to it. Blank lines and labels without a
  // column are passed over, and the result counts selected items, so a label given twice counts
  // once.
  Deshabilitar();
  for (ItemDeVariable& v : items_) v.seleccionado = false;
  if (!tabla_) return 0;
  for (const std::string& linea : lineas) {
    const std::string etiqueta = RecortarBlancos(linea);
    if (etiqueta.empty()) continue;
    const int j = tabla_->IndiceDe(etiqueta, 2);
    if (j >= 1 && j <= Count()) ItemEditable(j - 1).seleccionado = true;
  }
  return Seleccionados();
}

// An unreadable file gives no value and leaves the selection untouched; a readable one without
// matching labels gives 0 and clears it.
std::optional<int> OrganizadorDeVariables::SeleccionarDesdeArchivo(const std::string& ruta) {
  Deshabilitar();
  const std::optional<ArchivoDeTexto> texto = LeerArchivoDeTexto(ruta);
  if (!texto) {
    Ui().Error(Formatear(Texto::ArchivoNoPudoLeerse, ruta));
    return std::nullopt;
  }
  const int seleccionados = SeleccionarPorEtiquetas(texto->lineas);
  Ui().Informacion(Formatear(Texto::OrgVariablesSeleccionadas, seleccionados));
  return seleccionados;
}

std::string OrganizadorDeVariables::CarpetaDeLaTabla() const {
  if (!tabla_) return {};
  // A file name without a folder gives an empty text, the same as having no table.
  return std::filesystem::path(tabla_->FFileName).parent_path().string();
}

}  // namespace corvana
