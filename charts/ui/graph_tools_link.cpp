/*
 * Keeps the one installed link in a file-local pointer and gives the link's default panel switch,
 * which looks the panel up by name.
 */
#include "charts/ui/graph_tools_link.h"

#include <QtWidgets/QWidget>

#include "charts/series.h"

namespace corvana {

namespace {

EnlaceConHerramientasDeGrafico* g_herramientas = nullptr;

}  // namespace

void EnlaceConHerramientasDeGrafico::MostrarPanelDeSerie(TSerie& serie, bool visible) {
  // A series that names no panel, or one the window lacks, changes nothing.
  const std::string& grupo = serie.opciones.grupo;
  if (grupo.empty()) return;
  if (QWidget* v = Ventana())
    if (QWidget* panel = v->findChild<QWidget*>(QString::fromStdString(grupo)))
      panel->setVisible(visible);
}

EnlaceConHerramientasDeGrafico* HerramientasDeGrafico() { return g_herramientas; }

void InstalarHerramientasDeGrafico(EnlaceConHerramientasDeGrafico* enlace) {
  g_herramientas = enlace;
}

}  // namespace corvana
