// The data window's command table: every command of its action list and menus with its
// caption, hint, shortcut and tag; where each stands in the "Datos" menu, the grid's pop-up
// menu and the tool bar; when each is enabled; and the commands whose effect comes with a
// later part of the data window, which stay present and disabled until their handler is
// connected. The window (data/ui/data_window.h) builds its actions and menus from here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"

namespace corvana {

class TGrilla;

struct ComandoDeDatos {
  const char* nombre = "";      // the object name of the action or item
  std::optional<IdTexto> titulo;  // none: shown by its icon and hint only
  std::optional<IdTexto> pista;   // the tool and status tip; none for plain menu items
  const char* atajo = "";       // in QKeySequence's portable text
  int tag = 0;
  bool oculto = false;
  // The command the item runs when it is a twin of another place's item or action (the
  // pop-up's copies, the repeated submenus), or one of a group of items dispatched by tag;
  // null when the item is its own command.
  const char* comando = nullptr;
  // Name of its icon (data/ui/command_icons.h); null for a command without one.
  const char* icono = nullptr;

  // The command the item runs.
  std::string_view Comando() const { return comando ? comando : nombre; }
};

// Every command and item of the window, in no particular order.
std::span<const ComandoDeDatos> ComandosDeDatos();
const ComandoDeDatos* ComandoDeDatosLlamado(std::string_view nombre);

// A place in a menu or the tool bar: a command by its name, a separator, or a submenu
// (a row of nivel n opens the submenu whose items follow at nivel n + 1).
struct LugarDeComando {
  int nivel = 0;
  const char* nombre = "";               // "-" for a separator
  std::optional<IdTexto> tituloDeSubmenu;  // set for a submenu, whose QMenu takes the name
  bool EsSeparador() const { return std::string_view(nombre) == "-"; }
  bool EsSubmenu() const { return tituloDeSubmenu.has_value(); }
};

std::span<const LugarDeComando> LugaresDelMenuDatos();
std::span<const LugarDeComando> LugaresDelMenuEmergente();
std::span<const LugarDeComando> LugaresDeLaBarra();

// What the enabling rules read: counters of the window's table and of the active table,
// the selection rectangle and the type of its leftmost column; never the rows themselves.
struct EstadoDeComandos {
  int filas = 0;                     // data rows of the window's table
  int columnas = 0;                  // data columns
  TGridRect seleccion{};             // normalised: Left <= Right, Top <= Bottom
  bool seleccionDeColumnas = false;  // whole columns were selected at their headers
  int casosDesactivados = 0;
  bool editada = false;
  TTipoDato tipoIzquierdo = tdIndefinido;  // type of the selection's leftmost column
  bool hayTablaActiva = false;
  TTipoDato tipoIzquierdoDeLaActiva = tdIndefinido;  // the same in the active table
  bool pegadoDisponible = false;  // a copy is pending or the clipboard holds text
};

// The state of the window's table (and the active table, which may be none).
EstadoDeComandos EstadoDeLaTabla(const TGrilla& tabla, const TGrilla* activa, bool pegado);

// Whether the command (a name as Comando() gives it) is enabled in that state; a command
// without a rule is always enabled. Pending commands are not asked here.
bool ComandoHabilitado(std::string_view comando, const EstadoDeComandos& e);

// Whole rows other than all rows, or whole columns other than all columns, are selected:
// the two commands between which Ctrl+I moves.
bool FilasEnterasNoTodas(const EstadoDeComandos& e);
bool ColumnasEnterasNoTodas(const EstadoDeComandos& e);

}  // namespace corvana
