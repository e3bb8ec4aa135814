/*
 * Fills a list with the open data windows and finds the way back from a list item to its window.
 * LlenarListaDeTablas stores a window's address in the item as an integer, and VentanaDelItem
 * compares that address with the windows open at that moment. ActivarDestino needs no list: it
 * goes from a table straight to its window.
 */
#include "datamgmt/ui/table_list.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <algorithm>
#include <vector>

#include "core/ui/qt_text.h"
#include "data/main_window_services.h"
#include "data/window/window_table.h"

namespace corvana {

namespace {

std::vector<TablaDeVentana*> VentanasAbiertasDeUnion() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  return principal ? principal->VentanasDeDatos() : std::vector<TablaDeVentana*>{};
}

}  // namespace

void PrepararVentanaDeUnion(QDialog& dialogo) {
  dialogo.setWindowFlag(Qt::Tool);
  dialogo.setSizeGripEnabled(true);
  dialogo.setModal(true);
}

void ConectarMenuEmergente(QListWidget& lista, QMenu& menu) {
  lista.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&lista, &QListWidget::customContextMenuRequested, &menu,
                   [&lista, &menu](const QPoint& p) { menu.popup(lista.mapToGlobal(p)); });
}

void LlenarListaDeTablas(QListWidget& lista, const TGrilla* excluida) {
  lista.clear();
  for (TablaDeVentana* v : VentanasAbiertasDeUnion()) {
    if (&v->Tabla() == excluida) continue;
    auto* item = new QListWidgetItem(QDesdeUtf8(v->Caption()), &lista);
    item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(v)));
  }
}

TablaDeVentana* VentanaDelItem(const QListWidgetItem* item) {
  if (!item) return nullptr;
  auto* v = reinterpret_cast<TablaDeVentana*>(item->data(Qt::UserRole).value<quintptr>());
  // The stored address may belong to a window closed since the list was filled, so it is compared
  // but not dereferenced.
  const std::vector<TablaDeVentana*> abiertas = VentanasAbiertasDeUnion();
  return std::find(abiertas.begin(), abiertas.end(), v) != abiertas.end() ? v : nullptr;
}

void ActivarDestino(TGrilla* tabla) {
  TablaDeVentana* ventana = VentanaDeTabla(tabla);
  if (!ventana) {
    // A table without a window becomes the active one directly; a null table leaves lastdata as it
    // was.
    if (tabla) lastdata = tabla;
    return;
  }
  if (ventana->alTraerAlFrente) ventana->alTraerAlFrente();
  ventana->Activar();
}

}  // namespace corvana
