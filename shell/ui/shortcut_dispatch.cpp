// Resolving keys held by more than one action.
#include "shell/ui/shortcut_dispatch.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcutEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QWidget>

#include "shell/ui/command_menus.h"

namespace corvana {

namespace {

bool Tiene(const QAction* a, const QKeySequence& tecla) {
  return a->isEnabled() && a->shortcuts().contains(tecla);
}

// Actions of a child window, active or not, are not the main window's own.
bool DeUnaHija(const QObject* o) {
  for (; o; o = o->parent())
    if (qobject_cast<const QMdiSubWindow*>(o)) return true;
  return false;
}

}  // namespace

QAction* AccionDelAtajo(const QKeySequence& tecla, QWidget* hija, QWidget* principal) {
  if (hija)
    for (QAction* a : hija->findChildren<QAction*>())
      if (Tiene(a, tecla)) return a;
  if (!principal) return nullptr;
  const QList<QAction*> todas = principal->findChildren<QAction*>();
  for (QAction* a : todas)
    if (!EsAccionDeLista(a) && !DeUnaHija(a) && Tiene(a, tecla)) return a;
  for (QAction* a : todas)
    if (EsAccionDeLista(a) && !DeUnaHija(a) && Tiene(a, tecla)) return a;
  return nullptr;
}

DespachadorDeAtajos::DespachadorDeAtajos(QWidget* principal, std::function<QWidget*()> hijaActiva)
    : QObject(principal), principal_(principal), hijaActiva_(std::move(hijaActiva)) {
  qApp->installEventFilter(this);
}

bool DespachadorDeAtajos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Shortcut && qobject_cast<QAction*>(objeto)) {
    auto* atajo = static_cast<QShortcutEvent*>(evento);
    if (atajo->isAmbiguous()) {
      if (QAction* a =
              AccionDelAtajo(atajo->key(), hijaActiva_ ? hijaActiva_() : nullptr, principal_))
        a->trigger();
      return true;
    }
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace corvana
