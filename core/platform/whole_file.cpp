#include "core/platform/whole_file.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <algorithm>
#include <cstdio>

namespace corvana {

std::optional<std::string> LeerArchivoCompleto(const std::string& ruta) {
  QFile archivo(QString::fromStdString(ruta));
  if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read straight into the string, sized by the file with one byte to spare for the read
  // that finds the end: a table file of many megabytes is then copied once, not through a
  // byte array first. A file that reports no size (a pipe) or grows is read on to its end.
  std::string bytes(static_cast<std::size_t>(std::max<qint64>(archivo.size(), 0)) + 1, '\0');
  std::size_t leidos = 0;
  for (;;) {
    if (leidos == bytes.size()) bytes.resize(2 * bytes.size() + 4096);
    const qint64 n = archivo.read(bytes.data() + leidos, static_cast<qint64>(bytes.size() - leidos));
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  if (archivo.error() != QFileDevice::NoError) return std::nullopt;
  bytes.resize(leidos);
  return bytes;
}

EscrituraDeTrabajo::EscrituraDeTrabajo(const std::string& ruta)
    : archivo_(std::make_unique<QFile>(QString::fromStdString(ruta))) {
  // Unbuffered: the pieces are large already, and a short write shows in the count written.
  bien_ = archivo_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

EscrituraDeTrabajo::~EscrituraDeTrabajo() = default;

bool EscrituraDeTrabajo::Escribir(std::string_view bytes) {
  if (!bien_) return false;
  const auto largo = static_cast<qint64>(bytes.size());
  bien_ = archivo_->write(bytes.data(), largo) == largo;
  return bien_;
}

ArchivoProyectado::ArchivoProyectado(const std::string& ruta)
    : archivo_(std::make_unique<QFile>(QString::fromStdString(ruta))) {
  if (!archivo_->open(QIODevice::ReadOnly)) return;
  const qint64 tamanio = archivo_->size();
  // An empty file has nothing to map.
  if (tamanio == 0) {
    abierto_ = true;
    return;
  }
  const uchar* inicio = archivo_->map(0, tamanio);
  if (!inicio) return;
  bytes_ = std::string_view(reinterpret_cast<const char*>(inicio), static_cast<std::size_t>(tamanio));
  abierto_ = true;
}

// The file, destroyed, unmaps its bytes.
ArchivoProyectado::~ArchivoProyectado() = default;

bool EscribirArchivoAtomico(const std::string& ruta, std::string_view bytes) {
  EscrituraAtomica escritura(ruta);
  return escritura.Escribir(bytes) && escritura.Confirmar();
}

EscrituraAtomica::EscrituraAtomica(const std::string& ruta)
    : destino_(std::make_unique<QSaveFile>(QString::fromStdString(ruta))) {
  // Unbuffered, so that a short write (a full disk) shows in the count written: through the
  // write buffer the flush at commit drops it, and a truncated file replaces the old one.
  bien_ = destino_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// An unconfirmed save file removes its temporary file as it closes.
EscrituraAtomica::~EscrituraAtomica() = default;

bool EscrituraAtomica::Escribir(std::string_view bytes) {
  if (!bien_) return false;
  const auto largo = static_cast<qint64>(bytes.size());
  if (destino_->write(bytes.data(), largo) != largo) {
    destino_->cancelWriting();
    bien_ = false;
  }
  return bien_;
}

bool EscrituraAtomica::Confirmar() {
  // commit() renames over the target and removes the temporary file when that fails.
  if (!bien_) return false;
  bien_ = false;
  return destino_->commit();
}

bool EscribirArchivoAtomicoPorNombre(const std::string& ruta,
                                     const std::function<bool(const std::string& temporal)>& escribir) {
  const QString destino = QString::fromStdString(ruta);
  QString nombre;
  {
    // Beside the target, so that the rename stays on one file system.
    QTemporaryFile temporal(destino + QStringLiteral(".XXXXXX"));
    temporal.setAutoRemove(false);
    if (!temporal.open()) return false;
    nombre = temporal.fileName();
  }
  const auto descartar = [&] {
    QFile::remove(nombre);
    return false;
  };
  bool escrito = false;
  try {
    escrito = escribir(nombre.toStdString());
  } catch (...) {
    descartar();
    throw;
  }
  if (!escrito) return descartar();
  // The new file gets the old one's permissions, or those a new file would get.
  const QFileInfo anterior(destino);
  QFile::setPermissions(nombre, anterior.exists()
                                    ? anterior.permissions()
                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
  if (std::rename(nombre.toLocal8Bit().constData(), destino.toLocal8Bit().constData()) != 0)
    return descartar();
  return true;
}

}  // namespace corvana
