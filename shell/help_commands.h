// The registration of the Help menu's commands on appearance, documents, citations and R
// (and of the statistics menus' "Tutorial" items), and of the references submenu. Run once
// at start-up, before the main window is created.
#pragma once

namespace corvana {

void RegistrarComandosDeAyuda();

}  // namespace corvana
