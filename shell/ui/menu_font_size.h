// The submenu "Cambiar el tamaño de la tipografía del menú principal": its nine items are
// the sizes 8 to 14, 16 and 18 (their tags). The chosen size is stored and applied to the
// menus at the next start.
#pragma once

class QAction;
class QMenu;

namespace corvana {

// When the submenu opens: each item's caption is its size, and exactly the item of
// MainMenuFont's size is checked.
void MarcarTamanioDeTipografia(QMenu& submenu);

// A size item's click: MainMenuFont takes the item's size, which is stored under
// "pfrTheMainMenuFontSize"; the user is told that it takes effect after a restart.
void ElegirTamanioDeTipografia(QAction* item);

}  // namespace corvana
