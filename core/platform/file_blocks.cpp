#include "core/platform/file_blocks.h"

#include <QtCore/QFile>

namespace corvana {

ArchivoPorBloques::ArchivoPorBloques(const std::string& ruta)
    : archivo_(std::make_unique<QFile>(QString::fromStdString(ruta))) {
  // Unbuffered: the caller's block is the buffer, so the bytes are copied once.
  archivo_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ArchivoPorBloques::~ArchivoPorBloques() = default;

bool ArchivoPorBloques::Abierto() const { return archivo_->isOpen(); }

std::optional<std::size_t> ArchivoPorBloques::Leer(char* destino, std::size_t n) {
  if (!Abierto()) return std::nullopt;
  const qint64 leidos = archivo_->read(destino, static_cast<qint64>(n));
  if (leidos < 0) return std::nullopt;
  return static_cast<std::size_t>(leidos);
}

bool ArchivoPorBloques::AlComienzo() { return Abierto() && archivo_->seek(0); }

}  // namespace corvana
