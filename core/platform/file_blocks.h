// A file read from its start to its end in blocks, for readers that walk through a large
// file without holding it whole in memory.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class QFile;

namespace corvana {

class ArchivoPorBloques {
 public:
  // Opens the file for reading; Abierto() tells whether that worked.
  explicit ArchivoPorBloques(const std::string& ruta);
  ~ArchivoPorBloques();
  ArchivoPorBloques(const ArchivoPorBloques&) = delete;
  ArchivoPorBloques& operator=(const ArchivoPorBloques&) = delete;

  bool Abierto() const;
  // Up to n bytes from where the last read stopped into destino: the count read, 0 at the
  // end of the file, nothing when the read failed.
  std::optional<std::size_t> Leer(char* destino, std::size_t n);
  // Goes back to the first byte; false when the file cannot seek.
  bool AlComienzo();

 private:
  std::unique_ptr<QFile> archivo_;
};

}  // namespace corvana
