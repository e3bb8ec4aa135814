// The data window's commands on types and categories: categorising by intervals, counting
// frequencies, the "Tipo de dato" items and their submenus, editing categories and joining
// columns, connected to their handlers.
#pragma once

class QMenu;

namespace corvana {

class TDatos;

void ConectarComandosDeCategorias(TDatos& ventana);

// Opening a "Tipo de dato" submenu: its first four items unchecked and enabled, then the
// item of the selected column's type checked.
void ItemTipodeDatoClick(TDatos& ventana, QMenu& submenu);

}  // namespace corvana
