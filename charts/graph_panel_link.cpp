/*
 * Keeps the one maker of graph panels in a function-local static, built on first use whatever the
 * start-up order.
 */
#include "charts/graph_panel_link.h"

namespace corvana {

namespace {

CreadorDePanelDeGrafico& Creador() {
  static CreadorDePanelDeGrafico creador;
  return creador;
}

}  // namespace

const CreadorDePanelDeGrafico& CreadorDePanel() { return Creador(); }

void InstalarCreadorDePanel(CreadorDePanelDeGrafico crear) { Creador() = std::move(crear); }

}  // namespace corvana
