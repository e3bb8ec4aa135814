// The stand-in parent of the process tests (corvana_child_parent, built beside every test
// program): started with its arguments, it writes one line naming what it started, and is
// killed as a crash or SIGKILL would end the program.
#pragma once

#include <signal.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <cstdint>
#include <string>

#include "core/platform/process_control.h"

namespace corvana::prueba {

class PadreDePrueba {
 public:
  explicit PadreDePrueba(
      const QStringList& argumentos,
      const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment()) {
    proceso_.setProgram(QCoreApplication::applicationDirPath() + "/corvana_child_parent");
    proceso_.setArguments(argumentos);
    proceso_.setProcessEnvironment(entorno);
    proceso_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proceso_.start();
  }
  ~PadreDePrueba() { Matar(); }
  PadreDePrueba(const PadreDePrueba&) = delete;
  PadreDePrueba& operator=(const PadreDePrueba&) = delete;

  // The line it wrote once its child started, without the line end; empty when it wrote
  // none within the time.
  std::string Linea(int plazoMs) {
    QElapsedTimer reloj;
    reloj.start();
    while (!proceso_.canReadLine() && reloj.elapsed() < plazoMs &&
           proceso_.state() != QProcess::NotRunning)
      proceso_.waitForReadyRead(100);
    return proceso_.readLine().trimmed().toStdString();
  }
  // Sends the signal; then, when it ends within plazoMs, its exit code (128 + the signal's
  // number when a signal ended it), else -1.
  int Enviar(int senal, int plazoMs) {
    ::kill(static_cast<pid_t>(proceso_.processId()), senal);
    if (!proceso_.waitForFinished(plazoMs)) return -1;
    return proceso_.exitStatus() == QProcess::CrashExit ? 128 + senal : proceso_.exitCode();
  }
  // SIGKILL, as a crash ends a program: nothing of its own runs after it.
  void Matar() {
    if (proceso_.state() == QProcess::NotRunning) return;
    ::kill(static_cast<pid_t>(proceso_.processId()), SIGKILL);
    proceso_.waitForFinished(5000);
  }

 private:
  QProcess proceso_;
};


}  // namespace corvana::prueba
