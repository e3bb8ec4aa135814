/*
 * Turns the replicate sizes a user typed into one class code per array, in three steps that feed
 * each other: text to sizes, sizes to labels, labels to codes. Sizes that cannot be used raise no
 * error; they leave labels empty, and the last step refuses a list with an empty label.
 */
#include "stats/genomics/replicate_groups.h"

#include <algorithm>
#include <charconv>

namespace corvana {

std::vector<int> TamanosDeGrupos(const std::string& texto) {
  std::vector<int> r;
  std::string token;
  auto cerrar = [&r, &token] {
    int v = 0;
    const char* fin = token.data() + token.size();
    const auto [p, ec] = std::from_chars(token.data(), fin, v);
    // The whole token must be a number that fits an int, so "3a" is dropped rather than read as 3.
    if (!token.empty() && ec == std::errc{} && p == fin) r.push_back(v);
    token.clear();
  };
  for (char ch : texto) {
    if (ch == ' ' || ch == '\t' || ch == ',' || ch == '-' || ch == ';')
      cerrar();
    else
      token += ch;
  }
  cerrar();
  return r;
}

std::vector<std::string> EtiquetasDeGrupos(const std::vector<int>& r, int k) {
  std::vector<std::string> etiquetas(static_cast<std::size_t>(std::max(0, k)));
  if (r.empty() || *std::min_element(r.begin(), r.end()) < 1 ||
      *std::max_element(r.begin(), r.end()) >= k)
    return etiquetas;
  if (r.size() == 1) {
    // With r = 3 and k = 7, rows 0 to 2 get "1", rows 3 to 5 get "2" and row 6 gets "3".
    for (int i = 0; i < k; ++i) etiquetas[static_cast<std::size_t>(i)] = std::to_string(i / r[0] + 1);
    return etiquetas;
  }
  int fila = 0;
  for (std::size_t b = 0; b < r.size(); ++b) {
    // Sizes 2,3 with k = 6 give 1 1 2 2 2 3; with k = 4 the second block does not fit and the last
    // two labels stay empty.
    if (fila + r[b] > k) return etiquetas;
    for (int i = 0; i < r[b]; ++i) etiquetas[static_cast<std::size_t>(fila++)] = std::to_string(b + 1);
  }
  while (fila < k) etiquetas[static_cast<std::size_t>(fila++)] = std::to_string(r.size() + 1);
  return etiquetas;
}

bool CodigosDeGrupos(const std::vector<std::string>& etiquetas, std::vector<int>& codigos) {
  std::vector<int> salida;
  for (std::size_t i = 0; i < etiquetas.size(); ++i) {
    if (etiquetas[i].empty()) return false;
    const auto primero = std::find(etiquetas.begin(), etiquetas.end(), etiquetas[i]);
    // Codes are positions, not consecutive numbers: labels 1 1 2 2 give 0 0 2 2.
    salida.push_back(static_cast<int>(primero - etiquetas.begin()));
  }
  codigos = std::move(salida);
  return true;
}

}  // namespace corvana
