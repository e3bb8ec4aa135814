// The main menu built from the command table (shell/command_table.h): each row becomes a
// QAction named by the row, with its caption, tag (the dynamic property "Tag"), shortcut,
// hint and hidden state; a menu row becomes a QMenu of that name whose menu action carries
// the row's name and tag too, so the tag rules walk menus and items alike.
#pragma once

class QAction;
class QMenuBar;
class QObject;

namespace corvana {

struct FilaDeComando;

void ConstruirMenus(QMenuBar& barra);

// The row an action was built from; nothing for actions the table did not make.
const FilaDeComando* FilaDe(const QAction* accion);

// Whether the action is one of the window's action list rather than a plain menu item:
// the repeat command keeps one of each.
bool EsAccionDeLista(const QAction* accion);
void MarcarComoAccionDeLista(QAction* accion);

}  // namespace corvana
