#include "data/window/category_frequencies.h"

#include <algorithm>
#include <unordered_map>

#include "core/resource_strings.h"
#include "core/ui_services.h"
#include "data/table/category_list.h"
#include "data/table/grilla.h"

namespace corvana {

std::optional<std::vector<FrecuenciaDeCategoria>> FrecuenciasDeColumna(const TGrilla& tabla,
                                                                       int j) {
  // One pass over the cells into a hash map, then one sort of the distinct texts. The
  // column's own category cache cannot serve: it may fold letter case.
  std::unordered_map<std::string, int> cuentas;
  for (int i = 1; i <= tabla.LeerNroRegistros(); ++i) ++cuentas[tabla.LeerCelda(Row{i}, Col{j})];
  cuentas.erase(std::string());
  std::vector<std::string_view> distintos;
  distintos.reserve(cuentas.size());
  for (const auto& [texto, n] : cuentas) distintos.push_back(texto);
  ListaDeCategorias lista;
  lista.SetCaseSensitive(true);
  lista.Construir(distintos);
  if (lista.Count() >= MaximoDeCategoriasParaContar) return std::nullopt;
  std::vector<FrecuenciaDeCategoria> frecuencias(static_cast<std::size_t>(lista.Count()));
  for (int k = 0; k < lista.Count(); ++k)
    frecuencias[static_cast<std::size_t>(k)].categoria = lista.Strings(k);
  for (const auto& [texto, n] : cuentas)
    frecuencias[static_cast<std::size_t>(lista.IndexOf(texto))].frecuencia += n;
  return frecuencias;
}

void ActionContarFrecuenciasExecute(const TGrilla& tabla) {
  const TGridRect s = tabla.getSelection();
  const int j = std::min(s.Left, s.Right);
  if (j < 1 || j > tabla.LeerNroCampos()) return;
  const auto frecuencias = FrecuenciasDeColumna(tabla, j);
  if (!frecuencias) {
    Ui().Informacion(std::string(TextoDe(Texto::ExcesoDeCategoriasParaContar)));
    return;
  }
  if (frecuencias->empty()) return;
  std::string lineas;
  for (const FrecuenciaDeCategoria& f : *frecuencias) {
    if (!lineas.empty()) lineas += '\n';
    lineas += Formatear(Texto::FrecuenciaDeCategoria, f.categoria, f.frecuencia);
  }
  Ui().Informacion(lineas);
}

}  // namespace corvana
