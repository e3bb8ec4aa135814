// The graph window's keys that click the tools window's series items, found there by name.
#include <QtGui/QAction>

#include "charts/ui/graph_tools_link.h"
#include "charts/ui/graph_window.h"

namespace corvana {

// The name must equal the action's objectName in the tools window; findChild searches nested
// children too. A missing window, an unknown name or a disabled action makes the key do nothing.
void TGraphForm::PulsarEnHerramientas(const char* nombre) {
  EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico();
  QWidget* ventana = h ? h->Ventana() : nullptr;
  if (!ventana) return;
  if (auto* a = ventana->findChild<QAction*>(QString::fromLatin1(nombre)); a && a->isEnabled())
    a->trigger();
}

void TGraphForm::MostrarOcultarCasosClick() { PulsarEnHerramientas("caso1"); }

void TGraphForm::MostrarOcultarSeriesClick() {
  PulsarEnHerramientas("ItemMostrarOcultarSeriesSeleccionadas");
}

void TGraphForm::MostrarOcultarEtiquetasClick() { PulsarEnHerramientas("Etiqueta1"); }

void TGraphForm::OcultarIdentificadoresClick() {
  PulsarEnHerramientas("ItemIdentificadoresInvisibles");
}

// The action's data remembers the next direction. Unset data reads as 0, so the first press shows
// the connectors and stores 1; the second hides them and stores 0.
void TGraphForm::ConectoresClick() {
  const bool mostrar = AtajoConectores->data().toInt() == 0;
  PulsarEnHerramientas(mostrar ? "ItemConectoresVisibles" : "ItemConectoresInvisibles");
  AtajoConectores->setData(mostrar ? 1 : 0);
}

}  // namespace corvana
