// A file read or written as one block of bytes. Writes are atomic: the bytes go to a
// temporary file of a unique name beside the target, which replaces the target only once it
// is complete, so a failure leaves the previous file whole and no temporary file behind.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvana {

// The bytes of the file; nothing when it cannot be opened or read.
std::optional<std::string> LeerArchivoCompleto(const std::string& ruta);

// Replaces the file with the bytes. False when any step failed (the old file is then
// untouched and the temporary file removed).
bool EscribirArchivoAtomico(const std::string& ruta, std::string_view bytes);
// The same for a writer that writes a file by its name (a library that writes files itself):
// `escribir` writes the temporary file it is given and says whether it succeeded.
bool EscribirArchivoAtomicoPorNombre(const std::string& ruta,
                                     const std::function<bool(const std::string& temporal)>& escribir);

}  // namespace corvana
