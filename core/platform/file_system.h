// Folder listing, creation and removal: the file-system calls the program needs, in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvana::fs {

// One directory entry. A symbolic link is reported as such and never as the folder or file
// it points to, so that nothing walks out of the folder being listed.
struct Entrada {
  std::string nombre;
  bool carpeta = false;  // a real folder (not a link to one)
  bool regular = false;  // a regular file: what the program calls an archive file
  bool enlace = false;   // a symbolic link
  bool oculta = false;   // a dot-file
  // What the entry reads as when opened: the target of a link, the entry itself otherwise.
  bool leeComoCarpeta = false;
  bool leeComoArchivo = false;
};

// The entries of a folder, without "." and ".."; empty when it cannot be read.
std::vector<Entrada> Listar(const std::string& carpeta);

bool Existe(const std::string& ruta);
bool EsCarpeta(const std::string& ruta);        // follows links, as opening a folder does
bool CrearCarpeta(const std::string& carpeta);  // with its parents; true when it exists after
bool EliminarArchivo(const std::string& ruta);  // a file or a link, never what a link points to
// Creates a file for this user only that did not exist before, holding the bytes: false when
// the name is taken (by a file, a folder or a link) or the file cannot be created or written
// whole, and then nothing is left under the name. A name created so is the caller's alone,
// so no reader meets the file before it is whole.
bool CrearArchivoNuevo(const std::string& ruta, std::string_view bytes = {});
bool EliminarCarpetaVacia(const std::string& carpeta);
bool CopiarArchivo(const std::string& origen, const std::string& destino);
// What tells one version of a file from the next: its device, inode and modification time.
// A file replaced (renamed over) or rewritten gets a new identity. Empty when it is missing.
std::string IdentidadDeArchivo(const std::string& ruta);

// A folder for this user only: created with mode 0700 (parents as needed) or, when it
// exists, accepted only when it is a real folder (not a link) owned by the user, and then
// closed to others. Returns the reason for refusing, or nothing on success.
std::optional<std::string> CarpetaPrivada(const std::string& carpeta);

// The folder with exactly one trailing "/".
std::string ConSeparador(std::string carpeta);

}  // namespace corvana::fs
