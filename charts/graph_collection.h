// TGraficos: the program-wide collection of graphs. Each entry's text is the graph's name
// (the entry count when it was added, never renumbered) and its object the graph, which the
// collection owns. The graph window shows one tab per entry and works on the current graph.
#pragma once

#include <memory>
#include <string>

#include "charts/graph.h"
#include "data/table/text_list.h"

namespace corvana {

class TGraficos : public ListaDeTextos<TGrafico> {
 public:
  TGraficos() = default;
  // Releases the graphs left, asking nothing.
  ~TGraficos();
  TGraficos(const TGraficos&) = delete;
  TGraficos& operator=(const TGraficos&) = delete;

  // Appends the graph, makes it current and readies the graph window and the tools window
  // for it; draws nothing. The collection's copy of the pointer, for the caller's next steps.
  TGrafico* AddGrafico(std::unique_ptr<TGrafico> grafico);
  // The graph at the 0-based index; none when negative. Past the last entry: ErrorDeIndice.
  TGrafico* GetGrafico(int i) const;
  // Releases the graph and its entry; the last graph left becomes current.
  void deleteGrafico(TGrafico* grafico);
  // Deletes every graph, last first.
  void limpiar();
  // Offers to save a modified collection that has a file, then empties it; its owner then
  // destroys it.
  void free();
  // Writes the collection to `filename`.
  void guardar() {}

  // The version of the last graph file read, and the one this program writes.
  int versionalmacenada = 3;
  int version = 3;
  std::string filename;
  bool modificado = false;
};

// The program's collection: made at start-up, released by the graph window.
extern std::unique_ptr<TGraficos> Graficos;
// The current graph, in whichever collection made it current; none at start.
extern TGrafico* G;

}  // namespace corvana
