/*
 * Keeps two parallel vectors, the names and the case positions each name owns, so insertions,
 * removals and reorderings are done on both. A sorted list places names by the locale's collation,
 * while look-ups go through a separate hash index of names under the letter-case rule. Changes
 * that shift positions only mark that index as out of date, and IndexOf rebuilds it when next
 * asked. Reemplazar takes items in bulk and sorts once; SetSorted reuses it to order the items
 * already held.
 */
#include "analysis/treatment_list.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/services/text_helpers.h"

namespace corvana {

namespace {

// The locale's collation with the list's rule of letter case, as the table orders its
// categories, so treatments of a category variable come in the order of its categories.
QCollator Colacion(bool distinguir) {
  QCollator colacion{QLocale()};
  colacion.setCaseSensitivity(distinguir ? Qt::CaseSensitive : Qt::CaseInsensitive);
  return colacion;
}

QString ParaComparar(const std::string& nombre, bool distinguir) {
  const QString texto = QString::fromStdString(nombre);
  // Folded as well, since not every collation lets its sort keys follow the case setting.
  return distinguir ? texto : texto.toCaseFolded();
}

}  // namespace

std::string TListaTratamientos::Clave(const std::string& nombre) const {
  return FCaseSensitive ? nombre : MayusculasLatinas(nombre);
}

void TListaTratamientos::SetSorted(bool ordenada) {
  if (ordenada == FSorted) return;
  FSorted = ordenada;
  if (FSorted) Reemplazar(std::move(nombres_), std::move(vectores_));
}

void TListaTratamientos::SetCaseSensitive(bool distinguir) {
  if (distinguir == FCaseSensitive) return;
  FCaseSensitive = distinguir;
  Reindexar();
}

int TListaTratamientos::IndexOf(const std::string& nombre) const {
  if (!indiceAlDia_) {
    indice_.clear();
    // try_emplace keeps the first position when names repeat under the case rule, which an
    // unsorted list allows.
    for (int i = 0; i < Count(); ++i)
      indice_.try_emplace(Clave(nombres_[static_cast<std::size_t>(i)]), i);
    indiceAlDia_ = true;
  }
  const auto p = indice_.find(Clave(nombre));
  return p == indice_.end() ? -1 : p->second;
}

int TListaTratamientos::Add(const std::string& nombre, std::unique_ptr<TVectorEntero> vector) {
  std::size_t k = nombres_.size();
  if (FSorted) {
    if (const int i = IndexOf(nombre); i >= 0) return i;
    const QCollator colacion = Colacion(FCaseSensitive);
    const QString nuevo = ParaComparar(nombre, FCaseSensitive);
    const auto p = std::upper_bound(
        nombres_.begin(), nombres_.end(), nuevo, [&](const QString& a, const std::string& b) {
          return colacion.compare(a, ParaComparar(b, FCaseSensitive)) < 0;
        });
    k = static_cast<std::size_t>(p - nombres_.begin());
  }
  nombres_.insert(nombres_.begin() + static_cast<std::ptrdiff_t>(k), nombre);
  vectores_.insert(vectores_.begin() + static_cast<std::ptrdiff_t>(k), std::move(vector));
  // An item put at the end shifts no other, so an index that is up to date just takes one more
  // entry; anywhere else the later positions move. With 10 names, k = 10 extends the index and k =
  // 4 discards it.
  if (k + 1 == nombres_.size()) {
    if (indiceAlDia_) indice_.try_emplace(Clave(nombre), static_cast<int>(k));
  } else
    Reindexar();
  return static_cast<int>(k);
}

void TListaTratamientos::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  nombres_.erase(nombres_.begin() + i);
  vectores_.erase(vectores_.begin() + i);
  Reindexar();
}

void TListaTratamientos::Conservar(const std::vector<bool>& conservar) {
  std::size_t k = 0;
  for (std::size_t i = 0; i < nombres_.size(); ++i) {
    // k is the next place to fill and never passes i. Flags {true, false, true} move item 2 to
    // place 1 and leave k = 2; items beyond the end of the flags are dropped.
    if (i >= conservar.size() || !conservar[i]) continue;
    if (k != i) {
      nombres_[k] = std::move(nombres_[i]);
      vectores_[k] = std::move(vectores_[i]);
    }
    ++k;
  }
  nombres_.resize(k);
  vectores_.resize(k);
  Reindexar();
}

void TListaTratamientos::clear() {
  nombres_.clear();
  vectores_.clear();
  indice_.clear();
  // An empty index matches an empty list, so later appends can extend it without a rebuild.
  indiceAlDia_ = true;
}

void TListaTratamientos::assignar(const TListaTratamientos& fuente) {
  // Without this test, clear would empty the source before it is copied.
  if (&fuente == this) return;
  clear();
  FSorted = fuente.FSorted;
  FCaseSensitive = fuente.FCaseSensitive;
  nombres_ = fuente.nombres_;
  for (const auto& v : fuente.vectores_) {
    std::unique_ptr<TVectorEntero> copia;
    if (v) {
      copia = std::make_unique<TVectorEntero>();
      v->CopiarEn(*copia);
    }
    vectores_.push_back(std::move(copia));
  }
  Reindexar();
}

int TListaTratamientos::nregistros() const {
  int n = 0;
  for (const auto& v : vectores_)
    if (v) n += v->Count();
  return n;
}

namespace {

// Names of one length made of blanks and digits alone, ascending byte by byte: numbers padded
// on the left and already in ascending order, which is their order under the list's collation
// too (blanks are not ignored and come before the digits), so they need no sorting.
bool CifrasRellenadasEnOrden(const std::vector<std::string>& nombres) {
  if (nombres.empty()) return true;
  const std::size_t largo = nombres.front().size();
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    const std::string& n = nombres[i];
    if (n.size() != largo) return false;
    for (const char c : n)
      if (c != ' ' && (c < '0' || c > '9')) return false;
    // Strictly ascending, so equal names also fail and go to the sort: {" 9", "10"} passes, {"10",
    // " 9"} does not.
    if (i > 0 && !(nombres[i - 1] < n)) return false;
  }
  return true;
}

}  // namespace

void TListaTratamientos::Reemplazar(std::vector<std::string> nombres,
                                    std::vector<std::unique_ptr<TVectorEntero>> vectores) {
  // Brings both vectors to the same length: names without a vector get none, and surplus vectors
  // are released.
  vectores.resize(nombres.size());
  std::vector<std::size_t> orden(nombres.size());
  std::iota(orden.begin(), orden.end(), std::size_t{0});
  if (FSorted && !CifrasRellenadasEnOrden(nombres)) {
    const QCollator colacion = Colacion(FCaseSensitive);
    // One sort key per name is computed beforehand, so comparisons do not collate the texts again.
    // The sort moves only the indices in orden; names and vectors then follow the same permutation
    // and stay paired.
    std::vector<QCollatorSortKey> claves;
    claves.reserve(nombres.size());
    for (const std::string& n : nombres)
      claves.push_back(colacion.sortKey(ParaComparar(n, FCaseSensitive)));
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
      return claves[a].compare(claves[b]) < 0;
    });
  }
  nombres_.clear();
  vectores_.clear();
  nombres_.reserve(orden.size());
  vectores_.reserve(orden.size());
  for (std::size_t k : orden) {
    nombres_.push_back(std::move(nombres[k]));
    vectores_.push_back(std::move(vectores[k]));
  }
  Reindexar();
}

}  // namespace corvana
