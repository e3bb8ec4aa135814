// The program's file types on the user's desktop: a file type per extension with its name
// pattern, the program as the one that opens it, and its icon. Everything goes to the user's
// own desktop places, so no rights are needed: the type package under
// $XDG_DATA_HOME/mime/packages/, the program's desktop entry under
// $XDG_DATA_HOME/applications/, the default openers in $XDG_CONFIG_HOME/mimeapps.list and
// the icons under $XDG_DATA_HOME/icons/hicolor/48x48/mimetypes/. A file that already holds
// what it should is not written again, and the desktop's caches are rebuilt only after a
// change.
#pragma once

#include <string>

namespace corvana {

// The desktop's file type of an extension, in any letter case: "text/x-r" for R scripts,
// "application/x-corvana-" + the extension in lower case otherwise.
std::string TipoDeArchivoDeExtension(const std::string& ext);

// The command of the desktop entry: the program path in double quotes, escaped as the Desktop
// Entry rules ask, then the placeholder of the file to open.
std::string ComandoDeApertura(const std::string& programa);

// Associates the extension (without its dot) with this program: its name pattern joins the
// type package, the type joins the desktop entry, and the program becomes the type's default
// opener. When the icon file exists, it becomes the type's icon. With `soloIcono` only the
// icon is written. Raises ErrorCorvana when a file cannot be written.
void RegistrarExtension(const std::string& ext, const std::string& icono, bool soloIcono);

// The program's file types, each in lower and then in upper case, with the icons of the
// program folder's "recursos/"; the first error ends the registration silently. When the
// installation registered the entry and the types system-wide (a desktop entry of the program
// in "../applications/" beside the program folder), only the default openers are set.
void RegistrarExtensiones(const std::string& carpetaDelPrograma);

}  // namespace corvana
