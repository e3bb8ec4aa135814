// The two lists of the Agilent reading dialog, free of widgets: the array files in
// processing order and the sample names that label them, position by position. The lists
// may differ in length (a name list is optional and may be incomplete); where they have the
// same length an entry and its partner move and go together.
#pragma once

#include <string>
#include <vector>

namespace corvana {

enum class ListaAgilent { Archivos, Nombres };

class ListasDeArchivosAgilent {
 public:
  std::vector<std::string> archivos;  // file names without folder
  std::vector<std::string> nombres;

  bool Emparejadas() const { return archivos.size() == nombres.size(); }

  // Exchanges entry i of the list with its neighbour (paso -1 up, +1 down), and the entries
  // at the same positions of the other list when both lists have the same length. The new
  // position of the entry, or -1 when it cannot move (first up, last down, outside).
  int Mover(ListaAgilent lista, int i, int paso);

  // Orders the pairs by sample name: the name at 1-based position i gets the key
  // rank + i / (count + 1), the rank counted from 0 among the distinct names in
  // alphabetical order without regard to letter case, so that repeated names keep their
  // order; each file moves with its name. Files without a name stay last, in their order.
  void OrdenarPorNombres();

  // Deletes name i and file i, when both lists have the same, non-zero length. False when
  // nothing was deleted.
  bool EliminarPar(int i);

  // The file names, one per line, for the clipboard.
  std::string TextoDeArchivos() const;
};

// The sample names that a sample-name file gives to the files, in file order: for each file
// the first line whose text before the first tab is the file name (letter case aside); its
// text after that tab, leading tabs dropped, up to the next tab, trimmed. Files without such
// a line, or with an empty name, get nothing, so a short list tells an incomplete file.
std::vector<std::string> NombresDeMuestras(const std::vector<std::string>& lineas,
                                           const std::vector<std::string>& archivos);

// The names trimmed, blank ones dropped: what may label the table's columns.
std::vector<std::string> NombresNoVacios(const std::vector<std::string>& nombres);

}  // namespace corvana
