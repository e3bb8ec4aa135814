#include "core/platform/termination_signals.h"

#include <iterator>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtCore/QSocketNotifier>
#include <cerrno>
#include <stdexcept>

namespace corvana {

namespace {

// The writing end of the watcher's pipe; -1 while no watcher is installed.
volatile sig_atomic_t gExtremoDeEscritura = -1;
// Set once a watched signal arrived while a watcher is installed.
volatile sig_atomic_t gTerminacionPedida = 0;

extern "C" void AlRecibirSenal(int senal) {
  const int guardado = errno;  // the interrupted code may be about to read errno
  const int extremo = gExtremoDeEscritura;
  if (extremo >= 0) {
    gTerminacionPedida = 1;
    const unsigned char numero = static_cast<unsigned char>(senal);
    // A full pipe already holds requests to end: dropping one more loses nothing.
    [[maybe_unused]] const ssize_t escrito = ::write(extremo, &numero, 1);
  }
  errno = guardado;
}

void Instalar(int senal) {
  struct sigaction accion = {};
  accion.sa_handler = AlRecibirSenal;
  sigemptyset(&accion.sa_mask);
  accion.sa_flags = SA_RESTART;  // interrupted system calls go on as if nothing happened
  ::sigaction(senal, &accion, nullptr);
}

}  // namespace

const int AvisoDeTerminacion::kSenales[3] = {SIGTERM, SIGINT, SIGHUP};

AvisoDeTerminacion::AvisoDeTerminacion(std::function<void(int)> alRecibir, QObject* padre)
    : QObject(padre), alRecibir_(std::move(alRecibir)) {
  if (gExtremoDeEscritura >= 0) throw std::logic_error("A termination watcher is installed");
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, tubo_) != 0)
    throw std::runtime_error("Cannot watch the termination signals");
  aviso_ = new QSocketNotifier(tubo_[0], QSocketNotifier::Read, this);
  connect(aviso_, &QSocketNotifier::activated, this, &AvisoDeTerminacion::Leer);
  gTerminacionPedida = 0;
  gExtremoDeEscritura = tubo_[1];
  for (std::size_t i = 0; i < std::size(kSenales); ++i) {
    ::sigaction(kSenales[i], nullptr, &anteriores_[i]);
    // A signal ignored from the start (a program started with nohup, or in the background
    // by a script) stays ignored, as the one who started the program wanted.
    if (anteriores_[i].sa_handler != SIG_IGN) Instalar(kSenales[i]);
  }
}

AvisoDeTerminacion::~AvisoDeTerminacion() {
  for (std::size_t i = 0; i < std::size(kSenales); ++i)
    ::sigaction(kSenales[i], &anteriores_[i], nullptr);
  gExtremoDeEscritura = -1;
  gTerminacionPedida = 0;
  delete aviso_;
  ::close(tubo_[0]);
  ::close(tubo_[1]);
}

bool AvisoDeTerminacion::Pedida() { return gTerminacionPedida != 0; }

void AvisoDeTerminacion::Leer() {
  unsigned char numeros[16];
  ssize_t leidos;
  while ((leidos = ::read(tubo_[0], numeros, sizeof numeros)) > 0)
    for (ssize_t i = 0; i < leidos; ++i)
      if (alRecibir_) alRecibir_(numeros[i]);
}

}  // namespace corvana
