// "Editar categorías": the category editor on each visible categorical column of the
// active table's selection, renaming and grouping the categories by hand or unifying
// similar spellings, each column as one undo step.
#pragma once

#include <string>

namespace corvana {

class EditorDeCategorias;
class TGrilla;

// The manual edit of column j: every cell receives the editor's new name of its text, and
// the category list becomes the editor's first-level names; one undo step.
void RenombrarCategorias(TGrilla& tabla, int j, const EditorDeCategorias& editor);

// The whole command; nothing without an active table or without the editor.
void ItemEditarCategoriasClick(TGrilla* activa);

}  // namespace corvana
