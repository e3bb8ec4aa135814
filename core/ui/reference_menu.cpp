#include "core/ui/reference_menu.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/services/help_documents.h"
#include "core/services/menu_rules.h"
#include "core/ui/menu_helpers.h"
#include "core/ui/qt_text.h"
#include "texts/core.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kGrupoDeAyuda = 3;

// A top-level item by its caption; the "&" of a keyboard accelerator does not count.
QAction* ItemDeNivelSuperior(QMenuBar& menu, IdTexto titulo) {
  for (QAction* a : menu.actions())
    if (QString(a->text()).remove('&') == QTexto(titulo)) return a;
  return nullptr;
}

QAction* NuevoItem(QMenu& padre, const QString& titulo) {
  QMenu* submenu = padre.addMenu(titulo);
  QAction* item = submenu->menuAction();
  FijarIndiceDeGrupo(item, kGrupoDeAyuda);
  FijarTag(item, TagSiempreHabilitado);
  return item;
}

}  // namespace

void AgregarMenuReferencias(QMenuBar& menu, std::function<void(QAction*)> manejador,
                            QObject* duenio) {
  const std::vector<std::string> nombres = NombresDeReferencias();
  if (nombres.empty()) return;
  QAction* ayuda = ItemDeNivelSuperior(menu, Texto::Ayuda);
  if (ayuda == nullptr || ayuda->menu() == nullptr) return;
  QAction* referencias = ItemDeNivelSuperior(menu, Texto::CarpetaReferencias);
  if (referencias == nullptr)
    referencias = NuevoItem(*ayuda->menu(), QTexto(Texto::MenuRef));
  else if (referencias->menu() == nullptr)
    referencias->setMenu(new QMenu(&menu));
  for (const std::string& nombre : nombres) {
    QAction* item = referencias->menu()->addAction(QDesdeUtf8(nombre));
    FijarIndiceDeGrupo(item, kGrupoDeAyuda);
    FijarTag(item, TagSiempreHabilitado);
    QObject::connect(item, &QAction::triggered, duenio, [manejador, item] { manejador(item); });
  }
}

}  // namespace corvana
