// The documents that the Help menu and the statistics menus' "Tutorial" items open: the
// technical help, the manual, the tutorials, the references and the news page. Documents
// of the program folder go through AbrirDocumento, which reports a missing one.
#pragma once

#include <string>

#include "core/resource_strings.h"

namespace corvana {

// "Ayuda técnica": the contents page of the technical help in the help folder.
void AbrirAyudaTecnica();
// "Manual": the user's manual in the help folder.
void AbrirManual();
// A "Tutorial" item: the document of that name in the help folder.
void AbrirTutorial(IdTexto documento);
// An item of the references submenu: the document of its caption in the references folder.
void AbrirReferencia(const std::string& titulo);
// "Novedades": the news page in the web browser.
void AbrirNovedades();

}  // namespace corvana
