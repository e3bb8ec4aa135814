#include "shell/ui/menu_font_size.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/menu_helpers.h"
#include "core/ui_services.h"
#include "texts/shell.h"

namespace corvana {

void MarcarTamanioDeTipografia(QMenu& submenu) {
  for (QAction* item : submenu.actions()) {
    const int tamanio = TagDe(item);
    item->setText(QString::number(tamanio));
    item->setCheckable(true);
    item->setChecked(MainMenuFont.pointSize() == tamanio);
  }
}

void ElegirTamanioDeTipografia(QAction* item) {
  if (!item) return;
  const int tamanio = TagDe(item);
  MainMenuFont.setPointSize(tamanio);
  ActualizarPreferencias("pfrTheMainMenuFontSize", tamanio);
  Ui().Informacion(std::string(TextoDe(Texto::CambiosAlReiniciar)));
}

}  // namespace corvana
