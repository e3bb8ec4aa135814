// The X page's category list: Ctrl with an arrow moves a category, Enter or a double click
// renames it, and its menu drops a cut line on it.
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>
#include <algorithm>

#include "charts/axis.h"
#include "charts/category_renaming.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

namespace {

constexpr int kLargoDeCategoria = 64;

// Qt gives the main Enter key and the keypad's one different codes, so both are tested.
bool EsEnterEnCategorias(const QKeyEvent& tecla) {
  return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

}  // namespace

// Returns true when the key is used up. A move that cannot be made, such as Ctrl+Up on row 0, also
// returns true, so the list does not go on to handle the arrow itself.
bool TGraphToolsForm::lbCategoriasEjeXKeyDown(const QKeyEvent& tecla) {
  if (EsEnterEnCategorias(tecla)) {
    EditarCategoriasEjeXClick();
    return true;
  }
  // The keypad flag is dropped first because arrow keys can carry it; after that Ctrl must be the
  // only modifier, so Ctrl+Shift with an arrow is left to the list.
  if ((tecla.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  const int k = tecla.key();
  const bool antes = k == Qt::Key_Up || k == Qt::Key_Left;
  if (!antes && k != Qt::Key_Down && k != Qt::Key_Right) return false;
  const int i = lbCategoriasEjeX->currentRow();
  const int j = antes ? i - 1 : i + 1;
  if (!G || i < 0 || j < 0 || j >= lbCategoriasEjeX->count()) return true;
  TEje& eje = *G->coordenadas->EjeX;
  // The widget could hold more rows than the axis has categories; the swap needs both indexes
  // inside the axis's own list.
  if (j >= static_cast<int>(eje.ListaCategorias.size())) return true;
  // takeItem hands the row over to the caller and insertItem gives it back to the list. The axis
  // gets the same swap next, so that row p and category p stay the same one.
  QListWidgetItem* fila = lbCategoriasEjeX->takeItem(i);
  lbCategoriasEjeX->insertItem(j, fila);
  eje.IntercambiarElementosDeLaListaDeCategorias(i, j);
  // The selection goes with the category it moved.
  lbCategoriasEjeX->setCurrentRow(j);
  Redibujar();
  return true;
}

void TGraphToolsForm::EditarCategoriasEjeXClick() {
  if (!G) return;
  TIngresoNombre dialogo(this);
  dialogo.setWindowTitle(QTexto(Texto::TituloRenombrarCategorias));
  dialogo.sbDescripcion->setProperty("Tag", 1);
  dialogo.Edit->setMaxLength(kLargoDeCategoria);
  int ultima = -1;
  // Each selected row gets the dialog in turn. A cancel ends the loop but keeps the names already
  // accepted.
  for (int p = 0; p < lbCategoriasEjeX->count(); ++p) {
    if (!lbCategoriasEjeX->item(p)->isSelected()) continue;
    dialogo.Edit->setText(QDesdeUtf8(TextoDeCategoriaParaRenombrar(*G, p)));
    dialogo.Edit->setFocus();
    if (dialogo.exec() != QDialog::Accepted) break;
    RenombrarCategoria(*G, p, Utf8DesdeQ(dialogo.Edit->text()));
    ultima = p;
  }
  if (GraphForm) GraphForm->TabSetClick();
  // Moves on to the next category, ready for another rename: after row 2 of 5 it selects row 3,
  // and after the last row, 4, it stays on 4.
  if (ultima >= 0 && lbCategoriasEjeX->count() > 0)
    lbCategoriasEjeX->setCurrentRow(std::min(ultima + 1, lbCategoriasEjeX->count() - 1));
}

// Writes the category's zero-based position as a new line of the X memo, then applies it as if it
// had been typed.
void TGraphToolsForm::LineadeCorteEnCategoriaClick() {
  const int p = lbCategoriasEjeX->currentRow();
  if (p < 0 || !lbCategoriasEjeX->currentItem()->isSelected()) return;
  MemoEjeXPuntosdeCorte->appendPlainText(QString::number(p));
  ActualizarClick();
}

// Takes the events of the category list, its viewport and the cut-line memos; whatever is not the
// list or its viewport is treated as a memo. Only a key handler that used up its key makes it
// return true, so other events still reach the widget.
bool TGraphToolsForm::EventoDeCortesYCategorias(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == lbCategoriasEjeX) {
    if (tipo == QEvent::KeyPress) return lbCategoriasEjeXKeyDown(*static_cast<QKeyEvent*>(evento));
    if (tipo == QEvent::KeyRelease) lbCategoriasEjeX->viewport()->update();
    return false;
  }
  if (lbCategoriasEjeX && objeto == lbCategoriasEjeX->viewport()) {
    if (tipo == QEvent::MouseButtonRelease) lbCategoriasEjeX->viewport()->update();
    return false;
  }
  auto* memo = qobject_cast<QPlainTextEdit*>(objeto);
  if (tipo == QEvent::KeyPress)
    return MemoEjeXPuntosdeCorteKeyDown(*memo, *static_cast<QKeyEvent*>(evento));
  if (tipo == QEvent::FocusOut) {
    // Leaving the memo applies it; a menu over it or another program's window does not.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) ActualizarClick();
  }
  return false;
}

}  // namespace corvana
