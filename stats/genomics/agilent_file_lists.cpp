/*
 * Keeps array files and sample names in step while the user reorders, sorts or deletes them, and
 * extracts names from the lines of a sample-name file. The pairing is purely positional, with no
 * stored link between a file and its name, so each operation has to treat both vectors alike.
 * Mover and EliminarPar rely on equal lengths for this, while OrdenarPorNombres also copes with
 * unequal ones.
 */
#include "stats/genomics/agilent_file_lists.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/table/label_text.h"

namespace corvana {

namespace {

bool PosicionDeListaAgilent(int i, std::size_t n) {
  return i >= 0 && static_cast<std::size_t>(i) < n;
}

}  // namespace

int ListasDeArchivosAgilent::Mover(ListaAgilent lista, int i, int paso) {
  std::vector<std::string>& propia = lista == ListaAgilent::Archivos ? archivos : nombres;
  std::vector<std::string>& otra = lista == ListaAgilent::Archivos ? nombres : archivos;
  const int j = i + paso;
  // Only the list being changed is checked; the other is touched only when the lengths match,
  // which makes the same positions valid there. With 3 entries, moving entry 2 by +1 gives 3 and
  // is refused.
  if (!PosicionDeListaAgilent(i, propia.size()) || !PosicionDeListaAgilent(j, propia.size()))
    return -1;
  const bool juntas = Emparejadas();
  std::swap(propia[static_cast<std::size_t>(i)], propia[static_cast<std::size_t>(j)]);
  if (juntas) std::swap(otra[static_cast<std::size_t>(i)], otra[static_cast<std::size_t>(j)]);
  return j;
}

void ListasDeArchivosAgilent::OrdenarPorNombres() {
  const std::size_t n = nombres.size();
  std::vector<std::string> distintos;
  for (const std::string& nombre : nombres) distintos.push_back(MayusculasAscii(nombre));
  // The sort serves both steps that follow: unique removes only adjacent duplicates, and
  // lower_bound needs ordered input.
  std::sort(distintos.begin(), distintos.end());
  distintos.erase(std::unique(distintos.begin(), distintos.end()), distintos.end());
  std::vector<double> claves(n);
  for (std::size_t k = 0; k < n; ++k) {
    const auto rango =
        std::lower_bound(distintos.begin(), distintos.end(), MayusculasAscii(nombres[k])) -
        distintos.begin();
    // The fraction lies strictly between 0 and 1, so it never reaches the next rank. For B, a, b
    // the keys are 1.25, 0.5 and 1.75, which gives a, B, b.
    claves[k] =
        static_cast<double>(rango) + static_cast<double>(k + 1) / static_cast<double>(n + 1);
  }
  std::vector<std::size_t> orden(n);
  std::iota(orden.begin(), orden.end(), 0);
  std::sort(orden.begin(), orden.end(),
            [&](std::size_t a, std::size_t b) { return claves[a] < claves[b]; });
  std::vector<std::string> nuevosNombres, nuevosArchivos;
  for (const std::size_t k : orden) {
    nuevosNombres.push_back(nombres[k]);
    // A name may have no file at its position when the file list is shorter.
    if (k < archivos.size()) nuevosArchivos.push_back(archivos[k]);
  }
  for (std::size_t k = n; k < archivos.size(); ++k) nuevosArchivos.push_back(archivos[k]);
  nombres = std::move(nuevosNombres);
  archivos = std::move(nuevosArchivos);
}

bool ListasDeArchivosAgilent::EliminarPar(int i) {
  // Equal lengths make one range check enough for both erasures.
  if (!Emparejadas() || !PosicionDeListaAgilent(i, nombres.size())) return false;
  nombres.erase(nombres.begin() + i);
  archivos.erase(archivos.begin() + i);
  return true;
}

std::string ListasDeArchivosAgilent::TextoDeArchivos() const {
  std::string texto;
  for (const std::string& archivo : archivos) texto += archivo + "\n";
  return texto;
}

std::vector<std::string> NombresDeMuestras(const std::vector<std::string>& lineas,
                                           const std::vector<std::string>& archivos) {
  std::vector<std::string> nombres;
  for (const std::string& archivo : archivos) {
    for (const std::string& linea : lineas) {
      const std::size_t tab = linea.find('\t');
      // A line without a tab cannot assign a name and is skipped.
      if (tab == std::string::npos || !MismaEtiqueta(linea.substr(0, tab), archivo)) continue;
      const std::size_t inicio = linea.find_first_not_of('\t', tab);
      std::string resto = inicio == std::string::npos ? std::string() : linea.substr(inicio);
      // For "a.txt", two tabs, "S1", a tab and "x", inicio falls on the S, and the cut at the next
      // tab leaves "S1".
      resto = RecortarBlancos(resto.substr(0, resto.find('\t')));
      if (!resto.empty()) nombres.push_back(resto);
      // The first matching line decides even when its name is blank; later lines for the same file
      // are not consulted.
      break;
    }
  }
  return nombres;
}

// Dropping blanks shifts the names after them, so positions in the result need not match those in
// the input.
std::vector<std::string> NombresNoVacios(const std::vector<std::string>& nombres) {
  std::vector<std::string> limpios;
  for (const std::string& nombre : nombres)
    if (std::string n = RecortarBlancos(nombre); !n.empty()) limpios.push_back(std::move(n));
  return limpios;
}

}  // namespace corvana
