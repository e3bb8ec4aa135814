#include "shell/ui/main_window_run.h"

#include <QtCore/QCoreApplication>

#include "core/platform/termination_signals.h"
#include "core/services/startup.h"
#include "shell/ui/main_window.h"

namespace corvana {

int EjecutarVentanaPrincipal(const std::string& archivo) {
  int senal = 0;
  // Ending every loop, not closing the window: a dialog's loop returns to code that still
  // holds its windows, and any question it then asks gets no answer, as a loop started
  // after an exit request ends at once. The windows go once the stack has unwound.
  AvisoDeTerminacion aviso([&senal](int recibida) {
    if (senal == 0) senal = recibida;
    QCoreApplication::exit(128 + senal);
  });
  int resultado = 0;
  {
    TCorvaMainForm ventana(archivo);
    ventana.show();
    // A loop started after an exit request would run on: a request that came already ends
    // the run here.
    if (senal == 0) resultado = QCoreApplication::exec();
  }  // the window's end writes what "Salir" keeps for the next run and stops the connector
  if (senal == 0) return resultado;
  EliminarCarpetaTemporal();
  return 128 + senal;
}

}  // namespace corvana
