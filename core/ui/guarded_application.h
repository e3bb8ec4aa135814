// The program's application object: every event Qt delivers passes one guard, so that an
// error thrown inside a window (a slot, a paint handler, a command) is shown as the
// program's error box and the program goes on, instead of ending it.
#pragma once

#include <QtWidgets/QApplication>

#include <string>

namespace corvana {

class AplicacionProtegida final : public QApplication {
 public:
  AplicacionProtegida(int& argc, char** argv);

  // Delivers the event; an error that escapes its handler is reported through the UI
  // services as "Ha ocurrido un error inespecífico" with its reason, and the event counts as
  // not handled.
  bool notify(QObject* receptor, QEvent* evento) override;
};

// The text of the error box for an error that escaped a window: the general message, and on
// the next line the error's own reason when it has one.
std::string MensajeDeErrorInesperado(const std::string& motivo);

}  // namespace corvana
