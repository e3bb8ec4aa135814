#include "core/platform/instance_handover.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QLockFile>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include "core/errors.h"
#include "core/platform/environment.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "texts/shared.h"

namespace corvana {

std::string CanalDeEntrega() { return CarpetaTemporalBase + "handover.socket"; }

std::string ArchivoDeEntrega() { return CarpetaTemporalBase + "passingfilename.txt"; }

int EsperaDeEntregaMs() {
  const std::string propia = getvar("CORVANA_HANDOVER_WAIT");
  try {
    if (!propia.empty()) return std::max(0, std::stoi(propia));
  } catch (const std::exception&) {  // not a number: the usual wait
  }
  return 10000;
}

bool CheckWin(const std::string& archivo) {
  noconectarconR = false;
  // One sender at a time, from before the file is written until it is deleted: two writing
  // at once would overwrite each other's name.
  QLockFile turno(QString::fromStdString(ArchivoDeEntrega() + ".lock"));
  turno.setStaleLockTime(0);  // only a dead holder frees the turn, never its age
  turno.lock();
  QLocalSocket canal;
  canal.connectToServer(QString::fromStdString(CanalDeEntrega()));
  if (!canal.waitForConnected(EsperaDeEntregaMs())) return true;
  noconectarconR = true;
  const std::string entrega = ArchivoDeEntrega();
  if (!EscribirArchivoAtomico(entrega, ShortToLongFileName(archivo) + "\n"))
    throw ErrorCorvana(Formatear(Texto::NoSePuedeCrearElArchivo, entrega));
  const QDeadlineTimer plazo(EsperaDeEntregaMs());
  canal.write(QByteArray::number(MarcaDeArchivoEntregado) + "\n");
  canal.flush();
  while (!canal.canReadLine() && canal.state() == QLocalSocket::ConnectedState &&
         !plazo.hasExpired())
    canal.waitForReadyRead(static_cast<int>(std::max<qint64>(1, plazo.remainingTime())));
  const bool tomado = canal.canReadLine() && canal.readLine().trimmed() == "0";
  canal.abort();
  fs::EliminarArchivo(entrega);
  return !tomado;
}

bool PeerDelMismoUsuario(long long descriptor) {
  ucred credenciales{};
  socklen_t largo = sizeof credenciales;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credenciales, &largo) !=
      0)
    return false;
  return credenciales.uid == ::getuid();
}

ReceptorDeEntrega::ReceptorDeEntrega(std::function<void(int)> alRecibir, QObject* parent)
    : QObject(parent), alRecibir_(std::move(alRecibir)), servidor_(new QLocalServer(this)) {
  servidor_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(servidor_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) Atender(socket);
  });
}

ReceptorDeEntrega::~ReceptorDeEntrega() = default;

bool ReceptorDeEntrega::Escuchar() {
  const QString nombre = QString::fromStdString(CanalDeEntrega());
  // Asked first: a server with access options binds elsewhere and renames its socket over
  // the name, so listening would take the channel from a live instance.
  QLocalSocket prueba;
  prueba.connectToServer(nombre);
  if (prueba.waitForConnected(200)) return false;
  // A socket that nobody answers on was left by an instance that ended.
  QLocalServer::removeServer(nombre);
  return servidor_->listen(nombre);
}

bool ReceptorDeEntrega::Escuchando() const { return servidor_->isListening(); }

void ReceptorDeEntrega::Atender(QLocalSocket* socket) {
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  if (!PeerDelMismoUsuario(socket->socketDescriptor())) {
    socket->abort();
    return;
  }
  auto leer = [this, socket] {
    if (!socket->canReadLine()) return;
    bool ok = false;
    const int marca = socket->readLine().trimmed().toInt(&ok);
    // The answer follows the handling, so the sender deletes the file only afterwards.
    if (ok && alRecibir_) alRecibir_(marca);
    socket->write("0\n");
    socket->flush();
    socket->disconnectFromServer();
  };
  connect(socket, &QLocalSocket::readyRead, this, leer);
  if (socket->bytesAvailable() > 0) leer();
}

}  // namespace corvana
