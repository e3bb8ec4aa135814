// A file read or written as one block of bytes. Writes are atomic: the bytes go to a
// temporary file of a unique name beside the target, which replaces the target only once it
// is complete, so a failure leaves the previous file whole and no temporary file behind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QFile;
class QSaveFile;

namespace corvana {

// The bytes of the file; nothing when it cannot be opened or read.
std::optional<std::string> LeerArchivoCompleto(const std::string& ruta);

// Bytes written over a file in pieces as they come, neither through a temporary file nor
// synced to the disk: for the program's scratch files, read back at once and removed, whose
// sync would cost a large write its whole time on the disk; a large one need not be held
// whole.
class EscrituraDeTrabajo {
 public:
  explicit EscrituraDeTrabajo(const std::string& ruta);
  ~EscrituraDeTrabajo();
  EscrituraDeTrabajo(const EscrituraDeTrabajo&) = delete;
  EscrituraDeTrabajo& operator=(const EscrituraDeTrabajo&) = delete;

  // False once the file could not be opened or any piece could not be written.
  bool Escribir(std::string_view bytes);

 private:
  std::unique_ptr<QFile> archivo_;
  bool bien_ = false;
};

// The bytes of a file seen where the system maps them, without reading them into memory of
// the program's own: for a scratch file of many megabytes read back at once. The bytes last
// as long as the object.
class ArchivoProyectado {
 public:
  explicit ArchivoProyectado(const std::string& ruta);
  ~ArchivoProyectado();
  ArchivoProyectado(const ArchivoProyectado&) = delete;
  ArchivoProyectado& operator=(const ArchivoProyectado&) = delete;

  // False when the file could not be opened or mapped.
  bool Abierto() const { return abierto_; }
  std::string_view Bytes() const { return bytes_; }

 private:
  std::unique_ptr<QFile> archivo_;
  std::string_view bytes_;
  bool abierto_ = false;
};

// Replaces the file with the bytes. False when any step failed (the old file is then
// untouched and the temporary file removed).
bool EscribirArchivoAtomico(const std::string& ruta, std::string_view bytes);

// The same for bytes written in pieces, so that a large file need not be held whole: the
// target is replaced only by Confirmar, and left untouched when the writing is dropped
// (the object destroyed unconfirmed) or any piece failed.
class EscrituraAtomica {
 public:
  explicit EscrituraAtomica(const std::string& ruta);
  ~EscrituraAtomica();
  EscrituraAtomica(const EscrituraAtomica&) = delete;
  EscrituraAtomica& operator=(const EscrituraAtomica&) = delete;

  // False once the file could not be opened or any piece could not be written.
  bool Escribir(std::string_view bytes);
  // Replaces the target with what was written; false when any step failed.
  bool Confirmar();

 private:
  std::unique_ptr<QSaveFile> destino_;
  bool bien_ = false;
};
// The same for a writer that writes a file by its name (a library that writes files itself):
// `escribir` writes the temporary file it is given and says whether it succeeded.
bool EscribirArchivoAtomicoPorNombre(const std::string& ruta,
                                     const std::function<bool(const std::string& temporal)>& escribir);

}  // namespace corvana
