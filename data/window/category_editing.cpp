/*
 * Runs the category editor over the selected categorical columns, one modal dialog per column. The
 * click handler gives each dialog the column's label and, below the editor's limit, its category
 * names; on OK it hands the column to UnificarCategorias or to RenombrarCategorias, whichever the
 * dialog's choice asks for. Both rewrite the cells themselves, so the handler holds only the
 * column's letter-case setting, which it changes before reading the categories and puts back after
 * the cells are written.
 */
#include "data/window/category_editing.h"

#include <memory>
#include <unordered_map>

#include "core/ui_services.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/window/category_unification.h"
#include "data/window/selected_columns.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

void RenombrarCategorias(TGrilla& tabla, int j, const EditorDeCategorias& editor) {
  tabla.beginundo();
  const std::vector<std::string> nombres = editor.NombresNuevos();
  tabla.GrabarCategorias(j, nombres);
  // Each old text asked once: a column holds few categories in many rows.
  std::unordered_map<std::string, std::string> nuevos;
  const TColumnaGrilla* c = tabla.LeerColumnas(j);
  for (int i = 1; i <= tabla.LeerNroRegistros(); ++i) {
    // A copy, since the cell it is read from may be overwritten below. Empty cells are skipped, so
    // the editor is not asked about them.
    const std::string viejo(c->Strings(i));
    if (viejo.empty()) continue;
    auto hallado = nuevos.find(viejo);
    if (hallado == nuevos.end()) hallado = nuevos.emplace(viejo, editor.NuevoNombre(viejo)).first;
    // Each cell is looked up by the text it held before the command, so renamings do not chain:
    // with "a" to "b" and "b" to "c", a cell "a" ends as "b".
    if (hallado->second != viejo) tabla.GrabarCelda(Row{i}, Col{j}, std::string(hallado->second));
  }
  // Written again after the cells, so that the editor's list is the last one the column receives.
  tabla.GrabarCategorias(j, nombres);
  tabla.EndUndo();
}

void ItemEditarCategoriasClick(TGrilla* activa) {
  if (!activa) return;
  const auto& fabrica = RegistroDeGestion().TEstrCategoria;
  if (!fabrica) return;
  for (const int j : ColumnasVisiblesSeleccionadas(*activa)) {
    if (activa->LeerTipoDato(j) != tdCategoria) continue;
    TColumnaGrilla* columna = activa->LeerColumnas(j);
    // Letter case is told apart while the editor shows the categories.
    const bool distinguia = columna->Atributos->getCaseSensitive();
    columna->Atributos->SetCaseSensitive(true);
    // The destructor runs at the end of each pass, on cancel, early return or exception too. After
    // OK it runs once the cells are rewritten, so the rewriting still tells letter case apart.
    struct AlSalir {
      TGrilla& tabla;
      TColumnaGrilla& columna;
      bool distinguia;
      ~AlSalir() {
        tabla.Repaint();
        columna.Atributos->SetCaseSensitive(distinguia);
      }
    } restaurar{*activa, *columna, distinguia};

    const std::unique_ptr<EditorDeCategorias> editor = fabrica();
    if (!editor) return;
    const std::string etiqueta = activa->LeerEtiqueta(j);
    const std::vector<std::string> categorias = activa->LeerCategorias(j).Textos();
    const int n = static_cast<int>(categorias.size());
    const std::string columnas =
        std::string(TextoDe(Texto::Categorias)) + Formatear(Texto::CuentaDeCategorias, n);
    // A count equal to the limit is already too many: the names are not loaded, and the user is
    // told before the dialog opens.
    if (n >= EditorDeCategorias::maxnumerocategorias) {
      editor->FijarColumna(etiqueta, columnas, std::string());
      Ui().Informacion(Formatear(Texto::ExcesoDeCategoriasParaEditar,
                                 EditorDeCategorias::maxnumerocategorias, "\n", etiqueta, n,
                                 "\n"));
      editor->FijarUnificar(true, false);
      editor->cbUnificarClick();
    } else {
      editor->FijarColumna(etiqueta, columnas, activa->LeerValorPerdido(j));
      editor->CargarNombres(categorias);
      editor->FijarUnificar(false, true);
    }
    // Cancelling leaves this column as it was and goes on to the next one.
    if (editor->ShowModal() != ResultadoOK) continue;
    if (editor->cbUnificar())
      UnificarCategorias(*activa, j, editor->Opciones());
    else
      RenombrarCategorias(*activa, j, *editor);
    columna->setcategoriasmodificadas(true);
  }
}

}  // namespace corvana
