#include "core/ui/guarded_application.h"

#include <exception>
#include <iostream>

#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The error boxes of the guard that are open now. A box runs its own event loop, in which a
// handler that fails on every delivery (a paint handler) would fail again and again: while
// one box is up, further errors go to the error stream instead of piling up boxes.
int cajasAbiertas = 0;

void Informar(const std::string& motivo) {
  const std::string mensaje = MensajeDeErrorInesperado(motivo);
  if (cajasAbiertas > 0) {
    std::cerr << mensaje << '\n';
    return;
  }
  ++cajasAbiertas;
  try {
    Ui().Error(mensaje);
  } catch (...) {
    std::cerr << mensaje << '\n';
  }
  --cajasAbiertas;
}

}  // namespace

AplicacionProtegida::AplicacionProtegida(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionProtegida::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    Informar(e.what());
  } catch (...) {
    Informar({});
  }
  return false;
}

std::string MensajeDeErrorInesperado(const std::string& motivo) {
  std::string mensaje(TextoDe(Texto::ErrorInespecifico));
  if (!StringVacio(motivo)) mensaje += "\n" + motivo;
  return mensaje;
}

}  // namespace corvana
