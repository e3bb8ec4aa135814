#include "core/platform/process_wait.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include "core/platform/file_system.h"
#include "core/platform/termination_signals.h"

namespace corvana {

namespace {

// The run's guard: a shell that starts the program in a session (and so a process group) of
// its own, waits for it and removes the run's temporary folder. Sent SIGTERM (by this program,
// or by the system when this program ends by any road, SIGKILL included), it first kills that
// whole group, which holds every process of the run however deep. The program and its
// arguments are the guard's own arguments, never re-read as a command.
constexpr const char* kGuardia =
    "trap 'kill -KILL \"-$!\" 2>/dev/null; wait; rm -rf -- \"$TMPDIR\"; exit 143' TERM\n"
    "setsid -- \"$@\" &\n"
    "wait \"$!\"\n"
    "rm -rf -- \"$TMPDIR\"\n";

// How often the wait looks for a request to end this program.
constexpr int kPasoMs = 50;
// How long the guard may take to clean up before it is killed.
constexpr int kLimpiezaMs = 5000;

}  // namespace

bool EjecutarYEsperar(const std::string& ejecutable, const std::vector<std::string>& argumentos,
                      const std::string& carpetaTemporal, const std::string& salida) {
  if (AvisoDeTerminacion::Pedida()) return false;
  QProcess proceso;
  proceso.setProgram(QStringLiteral("/bin/sh"));
  QStringList lista{QStringLiteral("-c"), QString::fromLatin1(kGuardia),
                    QStringLiteral("corvana-batch"), QString::fromStdString(ejecutable)};
  for (const std::string& a : argumentos) lista << QString::fromStdString(a);
  proceso.setArguments(lista);
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  if (!carpetaTemporal.empty()) {
    if (!fs::CrearCarpeta(carpetaTemporal)) return false;
    entorno.insert(QStringLiteral("TMPDIR"), QString::fromStdString(carpetaTemporal));
  } else {
    entorno.remove(QStringLiteral("TMPDIR"));  // the guard then removes nothing
  }
  proceso.setProcessEnvironment(entorno);
  proceso.setStandardInputFile(QProcess::nullDevice());
  if (salida.empty()) {
    proceso.setStandardOutputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(QProcess::nullDevice());
  } else {
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.setStandardOutputFile(QString::fromStdString(salida), QIODevice::Truncate);
  }
  // Runs in the child between fork and exec (async-signal-safe calls only): a group of its own,
  // so that an interrupt meant for this program does not reach the run, and SIGTERM once this
  // thread ends; a parent that ended before the request is seen as a changed parent.
  const pid_t padre = ::getpid();
  proceso.setChildProcessModifier([padre] {
    ::setpgid(0, 0);
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != padre) ::_exit(127);
  });
  proceso.start();
  if (!proceso.waitForStarted(-1)) return false;
  // A request to end this program stops the run rather than waiting for its end.
  while (!proceso.waitForFinished(kPasoMs)) {
    if (proceso.state() == QProcess::NotRunning) break;
    if (AvisoDeTerminacion::Pedida()) {
      ::kill(static_cast<pid_t>(proceso.processId()), SIGTERM);
      if (!proceso.waitForFinished(kLimpiezaMs)) {
        proceso.kill();
        proceso.waitForFinished(kLimpiezaMs);
      }
      return false;
    }
  }
  return true;
}

}  // namespace corvana
