// The system's requests to end the program (SIGTERM from a logout or `kill`, SIGINT from
// Ctrl+C at a terminal, SIGHUP when the terminal goes away) turned into a plain call on the
// thread that owns the watcher, from its event loop. A signal handler may do next to nothing
// safely, so the handler only writes the signal's number into a pipe that the event loop
// watches.
#pragma once

#include <signal.h>

#include <QtCore/QObject>
#include <functional>
#include <iterator>

class QSocketNotifier;

namespace corvana {

class AvisoDeTerminacion final : public QObject {
 public:
  // Installs the handlers; `alRecibir` gets the signal's number. A signal that is ignored
  // when the watcher is made stays ignored. One watcher at a time.
  explicit AvisoDeTerminacion(std::function<void(int senal)> alRecibir, QObject* padre = nullptr);
  // Gives the three signals back the actions they had before.
  ~AvisoDeTerminacion() override;
  AvisoDeTerminacion(const AvisoDeTerminacion&) = delete;
  AvisoDeTerminacion& operator=(const AvisoDeTerminacion&) = delete;

  // The signals watched.
  static const int kSenales[3];

  // True once a watched signal arrived while the installed watcher watches, even before its
  // event loop has read it: code that waits without the event loop (a batch run) looks here.
  static bool Pedida();

 private:
  void Leer();

  std::function<void(int)> alRecibir_;
  int tubo_[2] = {-1, -1};
  struct sigaction anteriores_[std::size(kSenales)] = {};
  QSocketNotifier* aviso_ = nullptr;
};

}  // namespace corvana
