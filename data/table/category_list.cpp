#include "data/table/category_list.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <algorithm>
#include <numeric>
#include <string_view>

namespace corvana {

namespace {

QString AQString(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

}  // namespace

ListaDeCategorias::ListaDeCategorias() { PrepararColacion(); }

void ListaDeCategorias::PrepararColacion() {
  colacion_ = QCollator(QLocale());
  colacion_.setCaseSensitivity(caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void ListaDeCategorias::SetCaseSensitive(bool distinguir) {
  caseSensitive_ = distinguir;
  PrepararColacion();
}

void ListaDeCategorias::Clear() {
  textos_.clear();
  exactos_.clear();
  ordenada_ = true;
}

QString ListaDeCategorias::Clave(std::string_view texto) const {
  // Folded here as well, since not every collation (that of the C locale among them) lets
  // its sort keys follow the case setting.
  return caseSensitive_ ? AQString(texto) : AQString(texto).toCaseFolded();
}

int ListaDeCategorias::Comparar(std::string_view a, std::string_view b) const {
  return colacion_.compare(Clave(a), Clave(b));
}

void ListaDeCategorias::Construir(const std::vector<std::string_view>& textos) {
  Clear();
  PrepararColacion();
  // Distinct spellings first, each with the position where it first appears; a column of a
  // million cells usually holds only a handful of them.
  std::unordered_map<std::string_view, std::size_t> primeraVez;
  std::vector<std::string_view> distintos;
  for (const std::string_view t : textos) {
    if (t.empty()) continue;
    if (primeraVez.try_emplace(t, distintos.size()).second) distintos.push_back(t);
  }
  std::vector<QCollatorSortKey> claves;
  claves.reserve(distintos.size());
  for (const std::string_view t : distintos) claves.push_back(colacion_.sortKey(Clave(t)));
  std::vector<std::size_t> orden(distintos.size());
  std::iota(orden.begin(), orden.end(), std::size_t{0});
  // Stable on the order of first appearance, so among spellings the collation holds equal
  // the first one met comes first and is the one kept.
  std::stable_sort(orden.begin(), orden.end(),
                   [&](std::size_t a, std::size_t b) { return claves[a].compare(claves[b]) < 0; });
  textos_.reserve(orden.size());
  std::vector<int> categoriaDe(distintos.size());
  for (std::size_t k = 0; k < orden.size(); ++k) {
    const std::size_t d = orden[k];
    if (k == 0 || claves[orden[k - 1]].compare(claves[d]) != 0) textos_.emplace_back(distintos[d]);
    categoriaDe[d] = static_cast<int>(textos_.size()) - 1;
  }
  // Every spelling met leads to its category, so reading the cells needs no collation.
  exactos_.reserve(distintos.size());
  for (std::size_t d = 0; d < distintos.size(); ++d)
    exactos_.emplace(std::string(distintos[d]), categoriaDe[d]);
}

void ListaDeCategorias::Asignar(const std::vector<std::string>& textos) {
  Clear();
  textos_ = textos;
  ordenada_ = false;
  IndexarExactos();
}

void ListaDeCategorias::IndexarExactos() {
  exactos_.clear();
  for (int k = 0; k < Count(); ++k) exactos_.try_emplace(textos_[static_cast<std::size_t>(k)], k);
}

int ListaDeCategorias::IndexOf(std::string_view texto) const {
  if (const auto e = exactos_.find(texto); e != exactos_.end()) return e->second;
  if (!ordenada_) {
    for (int k = 0; k < Count(); ++k)
      if (Comparar(Strings(k), texto) == 0) return k;
    return -1;
  }
  const auto p =
      std::lower_bound(textos_.begin(), textos_.end(), texto,
                       [&](std::string_view a, std::string_view b) { return Comparar(a, b) < 0; });
  if (p == textos_.end() || Comparar(*p, texto) != 0) return -1;
  return static_cast<int>(p - textos_.begin());
}

void ListaDeCategorias::Add(const std::string& texto) {
  if (IndexOf(texto) >= 0) return;
  if (!ordenada_) {
    textos_.push_back(texto);
    exactos_.emplace(texto, Count() - 1);
    return;
  }
  const auto p = std::lower_bound(
      textos_.begin(), textos_.end(), texto,
      [&](const std::string& a, const std::string& b) { return Comparar(a, b) < 0; });
  const int k = static_cast<int>(p - textos_.begin());
  textos_.insert(p, texto);
  for (auto& e : exactos_)
    if (e.second >= k) ++e.second;
  exactos_.emplace(texto, k);
}

}  // namespace corvana
