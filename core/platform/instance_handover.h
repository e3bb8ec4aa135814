// The single-instance hand-over between two runs of the program by the same user. The
// running instance listens on a local socket in the user's private base folder; a second
// run given a file writes the name as the only line of the hand-over file beside it,
// connects, sends the marker line and waits for the answer before it deletes the file.
#pragma once

#include <QtCore/QObject>
#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace corvana {

// The marker that says a file name waits in the hand-over file.
inline constexpr int MarcaDeArchivoEntregado = 255;

// The socket and the hand-over file, both in the private base folder (CarpetaTemporalBase)
// so that no other user can reach or replace them.
std::string CanalDeEntrega();
std::string ArchivoDeEntrega();

// The receiving side. Only peers running as the same user are served; each sends one line
// holding the marker and gets one line back once the marker has been handled.
class ReceptorDeEntrega final : public QObject {
 public:
  explicit ReceptorDeEntrega(std::function<void(int marca)> alRecibir, QObject* parent = nullptr);
  ~ReceptorDeEntrega() override;

  // Listens on CanalDeEntrega(); false when another live instance already listens there
  // (a socket left by an instance that ended is replaced).
  bool Escuchar();
  bool Escuchando() const;

 private:
  void Atender(QLocalSocket* socket);

  std::function<void(int)> alRecibir_;
  QLocalServer* servidor_;
};

// How long a second start waits for the running instance's answer: 10 seconds, or the
// milliseconds in CORVANA_HANDOVER_WAIT.
int EsperaDeEntregaMs();

// The sending side, run by a start given a file before any window. No instance listening
// (no socket, or one left by an instance that ended): returns true and start-up goes on.
// One listening: noconectarconR := true, the file's absolute path becomes the only line of
// the hand-over file, the marker goes out and the answer is awaited at most
// EsperaDeEntregaMs(); the file is then deleted. Returns false when the instance answered
// (it took the file and this start ends), true when it did not. Senders take turns, so that
// files given at the same moment all arrive. Raises ErrorCorvana, without sending, when the
// hand-over file cannot be written.
bool CheckWin(const std::string& archivo);

// True when the peer of a connected local socket runs as this process's user.
bool PeerDelMismoUsuario(long long descriptor);

}  // namespace corvana
