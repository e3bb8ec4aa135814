#include "charts/ui/graph_tools_link.h"

namespace corvana {

namespace {

EnlaceConHerramientasDeGrafico* g_herramientas = nullptr;

}  // namespace

EnlaceConHerramientasDeGrafico* HerramientasDeGrafico() { return g_herramientas; }

void InstalarHerramientasDeGrafico(EnlaceConHerramientasDeGrafico* enlace) {
  g_herramientas = enlace;
}

}  // namespace corvana
