// The one shortcut dispatcher of the main window. When a key is held by several enabled
// actions (a child's own command and a main-menu item, or the repeat key on both the last
// item and the last action), the platform would run none of them; this runs the first in
// precedence instead: the active child's actions, then the main menu's items, then the
// main window's action list.
#pragma once

#include <QtCore/QObject>
#include <functional>

class QAction;
class QKeySequence;
class QWidget;

namespace corvana {

// The action that a key runs: the first enabled one holding it in `hija` (the active
// child's widget, may be none), then in `principal`'s menu items, then in its other
// actions; nothing when none holds it.
QAction* AccionDelAtajo(const QKeySequence& tecla, QWidget* hija, QWidget* principal);

class DespachadorDeAtajos final : public QObject {
 public:
  DespachadorDeAtajos(QWidget* principal, std::function<QWidget*()> hijaActiva);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* principal_;
  std::function<QWidget*()> hijaActiva_;
};

}  // namespace corvana
