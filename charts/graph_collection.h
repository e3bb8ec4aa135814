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
  // Writes the collection to `filename` as a graph file, replacing the file atomically, and
  // clears `modificado`; nothing without a file name. A failed write raises "I/O error:
  // cannot create file" and keeps the old file and the flag.
  void guardar();
  // Appends the graphs of the graph file, then restores the graph window's size (and, into
  // an empty collection, its place), captions it after the file and activates it. A missing
  // file does nothing; a file of another kind or of a later version is refused with a
  // message. A damaged record raises its error: the graphs read before it stay and
  // `filename` keeps its value from before the load.
  void cargar(const std::string& archivo);

  // --- A single graph in a file of its own: exactly one graph record, without the frame of
  // the graph file. Undo snapshots are written and read so.
  // Writes the graph's record to the file, replacing it atomically; the collection's file
  // name, modified flag and graphs are untouched. A failed write raises "I/O error: cannot
  // create file" and leaves the old file.
  static void guardargrafico(TGrafico& grafico, const std::string& archivo);
  // Empties the graph and reads the file's record into it, as the version this program
  // writes, then selects the graph's tab without drawing. A file that cannot be read raises
  // "I/O error: cannot open file"; a damaged record raises its error, the graph partly read.
  void cargargrafico(TGrafico& grafico, const std::string& archivo);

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
