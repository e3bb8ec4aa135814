/*
 * Keeps search histories as lists with the newest text first and converts them to and from a
 * single text.
 */
#include "r/console/search_state.h"

#include <algorithm>

namespace corvana {

void AlTopeDelHistorial(std::vector<std::string>& historial, const std::string& texto) {
  if (texto.empty()) return;
  historial.erase(std::remove(historial.begin(), historial.end(), texto), historial.end());
  historial.insert(historial.begin(), texto);
}

std::string HistorialComoTexto(const std::vector<std::string>& historial) {
  std::string texto;
  // The limit applies only to the text; the list itself may grow longer.
  const std::size_t n = std::min<std::size_t>(historial.size(), MaximoDelHistorialDeBusqueda);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) texto += "\r\n";
    texto += historial[i];
  }
  return texto;
}

std::vector<std::string> HistorialDesdeTexto(const std::string& texto) {
  std::vector<std::string> items;
  std::string actual;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c != '\r' && c != '\n') {
      actual += c;
      continue;
    }
    items.push_back(std::move(actual));
    actual.clear();
    // A CR LF pair counts as one break, so "a\r\n\r\nb" gives "a", "", "b".
    if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
  }
  // A break at the very end adds no empty item.
  if (!actual.empty()) items.push_back(std::move(actual));
  return items;
}

}  // namespace corvana
