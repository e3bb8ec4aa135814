/*
 * Connects the type and category commands of a data window and keeps the check mark of its type
 * submenus in step with the selected column. The mark is worked out anew at each opening, not when
 * the type changes. The submenus must already be built when the connecting runs, since a name that
 * is not found is passed over.
 */
#include "data/ui/data_window_category_commands.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <algorithm>

#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/window/categorise_intervals.h"
#include "data/window/category_editing.h"
#include "data/window/category_frequencies.h"
#include "data/window/column_join.h"
#include "data/window/type_change.h"

namespace corvana {

namespace {

constexpr int kItemsQueSeReinician = 4;

}  // namespace

void ItemTipodeDatoClick(TDatos& ventana, QMenu& submenu) {
  const QList<QAction*> items = submenu.actions();
  for (int k = 0; k < std::min<int>(kItemsQueSeReinician, static_cast<int>(items.size())); ++k) {
    items[k]->setChecked(false);
    items[k]->setEnabled(true);
  }
  // Without a single type to show, the items stay enabled and unchecked.
  const std::optional<int> actual = EtiquetaDelTipoActual(*ventana.LaTabla());
  if (!actual) return;
  // Items are matched by the tag that CambiarTipoDato also receives when one is chosen, not by
  // position.
  for (int k = 0; k < std::min<int>(kItemsQueSeReinician, static_cast<int>(items.size())); ++k)
    if (items[k]->property("Tag").toInt() == *actual) items[k]->setChecked(true);
}

void ConectarComandosDeCategorias(TDatos& v) {
  v.Conectar("ActionCategorizarPorIntervalos", [&v](int) {
    ActionCategorizarPorIntervalosExecute(*v.LaTabla(), [&v] { v.ResetearSelvar(); });
  });
  v.Conectar("ActionContarFrecuencias", [&v](int) { ActionContarFrecuenciasExecute(*v.LaTabla()); });
  v.Conectar("CambiarTipoDato", [&v](int tag) {
    CambiarTipoDato(*v.LaTabla(), tag, [&v] { v.ActualizarBarraEstado(); });
  });
  // Acts on the active table, which need not be this window's.
  v.Conectar("ActionEditarCategorias", [](int) { ItemEditarCategoriasClick(lastdata); });
  v.Conectar("ActionCruzarColumnas", [&v](int) { ActionCruzarColumnasExecute(*v.LaTabla()); });
  for (const char* nombre : {"ItemTipodeDato", "Tipodedato1", "ItemTipoDeDato1"}) {
    QMenu* submenu = v.Submenu(nombre);
    if (!submenu) continue;
    // An action shows its check mark only if it is checkable.
    for (QAction* item : submenu->actions()) item->setCheckable(true);
    QObject::connect(submenu, &QMenu::aboutToShow, &v,
                     [&v, submenu] { ItemTipodeDatoClick(v, *submenu); });
  }
}

}  // namespace corvana
