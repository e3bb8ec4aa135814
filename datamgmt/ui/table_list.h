// What the two dialogs of "Unir tablas" share: their window kind, the list of the other open
// data windows, the popup of a check list, and giving the target back its place as the
// active table.
#pragma once

class QDialog;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace corvana {

class TablaDeVentana;
class TGrilla;

// A sizeable tool window.
void PrepararVentanaDeUnion(QDialog& dialogo);
// The popup opens at the pointer on a right click in the list.
void ConectarMenuEmergente(QListWidget& lista, QMenu& menu);
// Refills the list, by caption, with every open data window of the main window from the one
// at the back to the front one, except the window of `excluida`; each item holds its window.
void LlenarListaDeTablas(QListWidget& lista, const TGrilla* excluida);
// The window an item holds; none once that window is no longer open.
TablaDeVentana* VentanaDelItem(const QListWidgetItem* item);
// The table becomes the active table again, its window brought to the front.
void ActivarDestino(TGrilla* tabla);

}  // namespace corvana
