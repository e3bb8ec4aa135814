#include "r/ui/r_menu.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>

#include "core/constants.h"
#include "core/ui/menu_helpers.h"
#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

void AgregarMenuR(QMenuBar& menu, QAction* accion) {
  const QString titulo = QTexto(Texto::AccionVentanaR);
  for (const QAction* a : menu.actions())
    if (QString(a->text()).remove('&') == titulo) return;
  auto* item = new QAction(&menu);
  FijarIndiceDeGrupo(item, GroupIndexforRMenu);
  // The action's shortcut stays with the action alone: on both it would be ambiguous.
  const auto seguir = [item, accion] {
    item->setText(accion->text());
    item->setEnabled(accion->isEnabled());
    item->setVisible(accion->isVisible());
  };
  seguir();
  QObject::connect(accion, &QAction::changed, item, seguir);
  QObject::connect(item, &QAction::triggered, accion, &QAction::trigger);
  menu.addAction(item);
}

}  // namespace corvana
