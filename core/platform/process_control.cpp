#include "core/platform/process_control.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <cerrno>

#include "core/platform/process_list.h"

namespace corvana {

namespace {

// How long a process may take to end after SIGTERM, and after SIGKILL.
constexpr int kGraciaMs = 1000;
constexpr int kFinalMs = 1000;

// Sends a signal; false when the process is gone or not ours to signal.
bool Senal(std::uint32_t id, int senal) {
  if (::kill(static_cast<pid_t>(id), senal) == 0) return true;
  const int codigo = errno;
  if (codigo == ESRCH || codigo == EPERM) return false;
  throw ESystemError("Cannot stop process " + std::to_string(id), codigo);
}

}  // namespace

std::unique_ptr<ProcesoHijo> ejecutarCMD(const std::string& ejecutable,
                                         const std::vector<std::string>& argumentos,
                                         const std::map<std::string, std::string>& entorno) {
  auto proceso = std::make_unique<QProcess>();
  proceso->setProgram(QString::fromStdString(ejecutable));
  QStringList lista;
  for (const std::string& a : argumentos) lista << QString::fromStdString(a);
  proceso->setArguments(lista);
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const auto& [nombre, valor] : entorno)
    variables.insert(QString::fromStdString(nombre), QString::fromStdString(valor));
  proceso->setProcessEnvironment(variables);
  proceso->setStandardInputFile(QProcess::nullDevice());
  proceso->setStandardOutputFile(QProcess::nullDevice());
  proceso->setStandardErrorFile(QProcess::nullDevice());
  // Runs in the child between fork and exec (async-signal-safe calls only). The system sends
  // SIGKILL once the forking thread ends; a parent that ended before the request was made
  // is seen as a changed parent identifier, and the child ends at once.
  const pid_t padre = ::getpid();
  proceso->setChildProcessModifier([padre] {
    ::setpgid(0, 0);
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != padre) ::_exit(127);
  });
  proceso->start();
  if (!proceso->waitForStarted(-1) || proceso->processId() <= 0) return nullptr;
  return std::make_unique<ProcesoHijo>(std::move(proceso));
}

ProcesoHijo::ProcesoHijo(std::unique_ptr<QProcess> proceso)
    : proceso_(std::move(proceso)), id_(static_cast<std::uint32_t>(proceso_->processId())) {}

ProcesoHijo::~ProcesoHijo() {
  try {
    killProcessByID(id_);
  } catch (...) {  // letting a process go never fails; the wait below collects what ended
  }
  proceso_->waitForFinished(kFinalMs);
}

bool killProcessByID(std::uint32_t id) {
  if (!existsProcessByID(id)) return false;
  if (!Senal(id, SIGTERM)) return false;
  if (EsperarFin(id, kGraciaMs)) return true;
  if (!Senal(id, SIGKILL)) return true;
  return EsperarFin(id, kFinalMs);
}

bool processExists(const std::string& nombre) {
  TProcesses procesos;
  procesos.ReadSystem();
  return procesos.IndexOf(nombre) >= 0;
}

bool EsperarFin(std::uint32_t id, int plazoMs) {
  QElapsedTimer reloj;
  reloj.start();
  while (existsProcessByID(id)) {
    if (reloj.elapsed() >= plazoMs) return false;
    QThread::msleep(10);
  }
  return true;
}

}  // namespace corvana
