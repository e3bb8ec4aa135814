// The command table of the R script window: every command with its caption, hint, key and
// places (toolbars, the "[R]" menu, the pop-up menus).
#pragma once

#include <span>

#include "core/resource_strings.h"

namespace corvana {

struct ComandoDeVentanaR {
  const char* nombre;
  IdTexto texto;  // caption (and hint when `ayuda` is empty)
  IdTexto ayuda;  // hint, when it differs from the caption
  const char* tecla;
  // The places: 1 main toolbar, 2 output toolbar, 3 objects toolbar, 4 package toolbar,
  // L left toolbar, S symbol bar, M the "[R]" menu, P editor pop-up, O object-list pop-up.
  const char* lugares;
  // Commands whose behaviour is built; the others stay disabled.
  bool construido;
};

std::span<const ComandoDeVentanaR> ComandosDeVentanaR();

// The "[R]" menu's items in order; nullptr is a separator, "Ayuda" the help submenu.
std::span<const char* const> ItemsDelMenuR();
std::span<const char* const> ItemsDeLaAyudaR();
std::span<const char* const> ItemsDelMenuDelEditor();
std::span<const char* const> ItemsDelMenuDeObjetos();

}  // namespace corvana
