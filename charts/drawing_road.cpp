/*
 * Flips the global Direct2dSuported switch; with no current graph, nothing is redrawn.
 */
#include "charts/drawing_road.h"

#include "charts/graph_collection.h"
#include "core/services/globals.h"

namespace corvana {

void CambiarCaminoDeDibujo() {
  Direct2dSuported = !Direct2dSuported;
  if (!G) return;
  G->FNeedRepaint = true;
  G->Show();
}

}  // namespace corvana
