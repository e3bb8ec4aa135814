/*
 * Keeps the global G in step with the graphs that collections own: adding points it at the new
 * graph, deleting at the last one left, and destruction clears it.
 */
#include "charts/graph_collection.h"

#include "charts/graph_window_link.h"
#include "core/numeric/list_index.h"
#include "core/ui_services.h"
#include "texts/shared.h"

namespace corvana {

std::unique_ptr<TGraficos> Graficos;
TGrafico* G = nullptr;

TGraficos::~TGraficos() {
  // G may belong to another collection, so it is cleared only when found among these entries.
  for (int i = 0; i < Count(); ++i)
    if (Objeto(i) == G) G = nullptr;
}

TGrafico* TGraficos::AddGrafico(std::unique_ptr<TGrafico> grafico) {
  TGrafico* g = grafico.get();
  // Names can repeat: after "0", "1", "2" and one deletion, the next graph is "2" again.
  const std::string nombre = std::to_string(Count());
  Add(nombre, std::move(grafico));
  g->OptimizarDecimalesDeLosEjes();
  EnlaceConVentanaDeGraficos& ventana = VentanaDeGraficosEnlazada();
  g->FTabIndex = ventana.AgregarPestana(g->Fcaption.empty() ? " " + nombre + " " : g->Fcaption);
  g->Owner = this;
  G = g;
  ventana.HabilitarVentanaDeGraficos();
  ventana.LimpiarHerramientas();
  ventana.HabilitarHerramientas();
  modificado = true;
  return g;
}

TGrafico* TGraficos::GetGrafico(int i) const {
  if (i < 0) return nullptr;
  if (i >= Count()) throw ErrorDeIndice(i);
  return Objeto(i);
}

void TGraficos::deleteGrafico(TGrafico* grafico) {
  int i = 0;
  while (i < Count() && Objeto(i) != grafico) ++i;
  // A graph of another collection is not this one's to release.
  if (i == Count()) throw ErrorDeIndice(-1);
  Delete(i);
  // G moves even when the deleted graph was not the current one.
  if (Count() > 0) {
    G = Objeto(Count() - 1);
  } else {
    G = nullptr;
    filename.clear();
  }
}

void TGraficos::limpiar() {
  while (Count() > 0) deleteGrafico(Objeto(Count() - 1));
}

void TGraficos::free() {
  // Saving comes before limpiar, whose last deletion clears the file name that guardar needs.
  if (!filename.empty() && modificado &&
      Ui().PreguntarSiNo(Formatear(Texto::GraficoModificadoGuardar, filename)) == Respuesta::Si)
    guardar();
  limpiar();
}

}  // namespace corvana
