/*
 * Keeps words sorted by plain character order so that a lookup can be a binary search, and merges
 * each new batch into that order. Agregar pairs words with one kind and hands them to Unir, which
 * rebuilds palabras_; Buscar depends on the order Unir leaves. The built-in lists and the file
 * reader only supply words.
 */
#include "r/r_keyword_list.h"

#include <algorithm>

#include "core/platform/text_file.h"

namespace corvana {

namespace {

bool PorPalabra(const ListaDePalabrasR::Palabra& a, const ListaDePalabrasR::Palabra& b) {
  return a.first < b.first;
}

}  // namespace

void ListaDePalabrasR::Unir(std::vector<Palabra> nuevas) {
  // Stable, so that of repeated words the first one given keeps its kind.
  std::stable_sort(nuevas.begin(), nuevas.end(), PorPalabra);
  // Only neighbours are compared, so this works because equal words already stand side by side.
  nuevas.erase(std::unique(nuevas.begin(), nuevas.end(),
                           [](const Palabra& a, const Palabra& b) { return a.first == b.first; }),
               nuevas.end());
  std::vector<Palabra> unidas;
  unidas.reserve(palabras_.size() + nuevas.size());
  auto viejas = palabras_.begin();
  for (auto& nueva : nuevas) {
    while (viejas != palabras_.end() && viejas->first < nueva.first) unidas.push_back(*viejas++);
    // A word already held wins and stays pending for a later step to copy: {b, d} merged with {a,
    // b, e} takes a, skips the new b, copies the old b and d before e, and gives a, b, d, e.
    if (viejas != palabras_.end() && viejas->first == nueva.first) continue;
    unidas.push_back(std::move(nueva));
  }
  unidas.insert(unidas.end(), viejas, palabras_.end());
  palabras_ = std::move(unidas);
}

void ListaDePalabrasR::Agregar(const std::vector<std::string_view>& palabras, TtkTokenKind tipo) {
  std::vector<Palabra> nuevas;
  nuevas.reserve(palabras.size());
  for (auto p : palabras) nuevas.emplace_back(std::string(p), tipo);
  Unir(std::move(nuevas));
}

std::optional<TtkTokenKind> ListaDePalabrasR::Buscar(std::string_view palabra) const {
  // The search stops at the first word not below the one sought, which may be a different word or
  // the end, hence the check that follows.
  auto it = std::lower_bound(palabras_.begin(), palabras_.end(), palabra,
                             [](const Palabra& p, std::string_view w) { return p.first < w; });
  if (it == palabras_.end() || it->first != palabra) return std::nullopt;
  return it->second;
}

const std::vector<std::string_view>& PalabrasReservadasR() {
  static const std::vector<std::string_view> palabras{
#include "resources/r_keywords/reserved_words.inc"
  };
  return palabras;
}

const std::vector<std::string_view>& PalabrasNoReservadasR() {
  static const std::vector<std::string_view> palabras{
#include "resources/r_keywords/nonreserved_words.inc"
  };
  return palabras;
}

const std::vector<std::string_view>& PalabrasModificadorasR() {
  static const std::vector<std::string_view> palabras{
#include "resources/r_keywords/modifier_words.inc"
  };
  return palabras;
}

std::vector<std::string> LeerArchivoDePalabras(const std::string& ruta) {
  std::vector<std::string> palabras;
  auto archivo = LeerArchivoDeTexto(ruta);
  if (!archivo) return palabras;
  for (auto& linea : archivo->lineas)
    if (!linea.empty()) palabras.push_back(std::move(linea));
  return palabras;
}

}  // namespace corvana
