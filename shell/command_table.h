// The main window's command table: every menu, item and separator of the main menu in
// menu order, with its caption from the resource-string table, its tag, shortcut, hint and
// whether it starts hidden. The menus are built from it (shell/ui/command_menus.h), and the
// commands whose handlers come with later subsystems are listed in one place, so that a
// subsystem that brings its dialogs removes its lines from that list and registers them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/resource_strings.h"

namespace corvana {

enum class ClaseDeFila {
  Menu,        // a menu or submenu; the rows after it one level deeper are its items
  Comando,     // an item with a command
  Titulo,      // a title inside a submenu: clicking it tells the user to choose below it
  SinComando,  // an item that does nothing when clicked
  Separador
};

struct FilaDeComando {
  int nivel = 0;  // 0 for the menu bar's own items
  const char* nombre = "";
  IdTexto titulo{};  // not used by separators
  ClaseDeFila clase = ClaseDeFila::Comando;
  int tag = 0;
  const char* atajo = "";  // in QKeySequence's portable text ("Ctrl+Shift+C")
  bool oculto = false;     // hidden each time its submenu opens
  bool accion = false;     // an action of the window's action list rather than a plain item
  bool sangrado = false;   // shown with two leading blanks (the control-chart entries)
  std::optional<IdTexto> pista;

  constexpr FilaDeComando Tag(int t) const {
    auto f = *this;
    f.tag = t;
    return f;
  }
  constexpr FilaDeComando Atajo(const char* a) const {
    auto f = *this;
    f.atajo = a;
    return f;
  }
  constexpr FilaDeComando Oculto() const {
    auto f = *this;
    f.oculto = true;
    return f;
  }
  constexpr FilaDeComando Accion() const {
    auto f = *this;
    f.accion = true;
    return f;
  }
  constexpr FilaDeComando Sangrado() const {
    auto f = *this;
    f.sangrado = true;
    return f;
  }
  constexpr FilaDeComando Pista(IdTexto p) const {
    auto f = *this;
    f.pista = p;
    return f;
  }
};

// The whole main menu, in menu order.
std::span<const FilaDeComando> TablaDeComandos();

// The items whose handlers come with later subsystems: present, disabled, doing nothing.
std::span<const std::string_view> ComandosPendientes();
bool EsComandoPendiente(std::string_view nombre);

}  // namespace corvana
