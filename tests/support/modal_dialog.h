// Drives a dialog that a command under test shows modally: runs one step on it as soon as it
// is visible, then cancels it if the step left it open, so that a failing step never leaves
// the test waiting.
#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <functional>
#include <utility>

namespace corvana::prueba {

template <class Dialogo>
class AlMostrarse {
 public:
  explicit AlMostrarse(std::function<void(Dialogo&)> paso) : paso_(std::move(paso)) {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* d = dynamic_cast<Dialogo*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      reloj_.stop();
      ++corridas;
      paso_(*d);
      if (d->isVisible()) d->reject();
    });
    reloj_.start();
  }
  int corridas = 0;

 private:
  std::function<void(Dialogo&)> paso_;
  QTimer reloj_;
};

}  // namespace corvana::prueba
