// What the program's about boxes say of it and where they send the user: the version and
// update-date lines, written the same way by the start screen and the credits, the opening
// of the program's web site with the desktop's "open", and where their pictures are.
#pragma once

#include <string>

namespace corvana {

// "Versión: " and the program's version text.
std::string TextoDeVersion();

// "Actualización: d/m/yyyy" for the update date, without leading zeros.
std::string TextoDeActualizacion();

// Opens the program's web-site address with the desktop opener.
void AbrirSitioWeb();

// A file shipped in the program folder's "recursos/": a picture or a citation document.
std::string RutaDeRecurso(const std::string& archivo);

}  // namespace corvana
