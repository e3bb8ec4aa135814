// The pull-down rules of the main menu: each time a top menu or one of the two submenus
// with rules of their own opens, the tag rule runs on it (with the enabling flag set while
// a table is active) and single items are then corrected from the program's state.
#pragma once

#include <string>

class QMenu;
class QWidget;

namespace corvana {

// What the rules read of the program's state; the main window fills it when a menu opens.
struct EstadoDeMenus {
  bool hayTabla = false;             // a table is active (lastdata)
  bool hayHijas = false;             // the main window has at least one child
  int tagActivo = -40;               // the active child's tag; the main window's without one
  bool tablaEditada = false;         // the active table's edited mark
  bool R_present = false;            // the connector road
  bool R_direct = false;             // the batch road
  bool graficosConPestanas = false;  // the graph window exists and shows a graph
  bool tutorialMM = false;           // the tutorial documents exist
  bool tutorialMLGM = false;
};

// The tutorial documents, under the program folder.
std::string DocumentoTutorialMM();
std::string DocumentoTutorialMLGM();

void EstadoDeArchivo(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeEdicion(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeEstadisticas(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeGraficos(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeAplicaciones(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeControlDeCalidad(QMenu& menu, const EstadoDeMenus& e);
void EstadoDeMicromatrices(QMenu& menu, const EstadoDeMenus& e);

// Disables the items under the widget whose handlers come with later subsystems.
void DeshabilitarPendientes(QWidget& raiz);

// The rules of a menu by its name: "MenuArchivo", ..., "ItemControlDeCalidad",
// "ItemMicromatrices"; false when the menu has none.
bool AplicarReglasDelMenu(QMenu& menu, const EstadoDeMenus& e);

}  // namespace corvana
