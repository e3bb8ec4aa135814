/*
 * Matches lines of text against categories through an index keyed by the upper-cased category, so
 * each line costs one look-up instead of a pass over the categories. Reading a list file goes
 * through the same matching as lines already in memory. The cells of a copied block come out as a
 * flat list of texts that can serve as such lines.
 */
#include "datamgmt/case_selection_lists.h"

#include <algorithm>
#include <unordered_map>

#include "core/platform/text_file.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"

namespace corvana {

MarcasDeLista MarcarCategoriasDeLaLista(const std::vector<std::string>& lineas,
                                        const std::vector<std::string>& categorias) {
  MarcasDeLista r;
  r.marcadas.assign(categorias.size(), false);
  // Categories equal but for letter case are all checked by a line that names them.
  std::unordered_multimap<std::string, std::size_t> posiciones;
  for (std::size_t k = 0; k < categorias.size(); ++k)
    posiciones.emplace(MayusculasLatinas(categorias[k]), k);
  for (const std::string& linea : lineas) {
    // No trimming is done here. Categories "Si", "SI", "No" with lines "si", "si", "x" give two
    // lines found and the first two categories checked.
    const auto [desde, hasta] = posiciones.equal_range(MayusculasLatinas(linea));
    if (desde == hasta) continue;
    ++r.encontradas;
    for (auto it = desde; it != hasta; ++it) r.marcadas[it->second] = true;
  }
  return r;
}

std::optional<ListaLeida> LeerListaDeCategorias(const std::string& ruta,
                                                const std::vector<std::string>& categorias) {
  std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(ruta);
  if (!archivo) return std::nullopt;
  ListaLeida r;
  r.marcas = MarcarCategoriasDeLaLista(archivo->lineas, categorias);
  // Moved only after the matching, which still reads these lines.
  r.lineas = std::move(archivo->lineas);
  return r;
}

std::vector<std::string> CeldasCopiadasPorColumnas(const TGrilla& tabla, const TGridRect& bloque) {
  std::vector<std::string> celdas;
  // The corners may come in either order, and row 0 and column 0 stay in when the block covers
  // them. In a table of 5 columns, a block over columns 7 to 8 gives 7 to 5, so the loop adds
  // nothing.
  const int izquierda = std::max(0, std::min(bloque.Left, bloque.Right));
  const int derecha = std::min(tabla.LeerNroCampos(), std::max(bloque.Left, bloque.Right));
  const int arriba = std::max(0, std::min(bloque.Top, bloque.Bottom));
  const int abajo = std::min(tabla.LeerNroRegistros(), std::max(bloque.Top, bloque.Bottom));
  for (int j = izquierda; j <= derecha; ++j)
    for (int i = arriba; i <= abajo; ++i) celdas.push_back(tabla.LeerCelda(Row{i}, Col{j}));
  return celdas;
}

}  // namespace corvana
