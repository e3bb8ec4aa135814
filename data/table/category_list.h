// The categories of a column: its distinct non-empty cell texts in the order of the user
// locale's collation, letter case told apart or not. A category's code is its 0-based
// position, so the order must be that of the locale and the lookup must follow the same
// rule of letter case as the sorting.
#pragma once

#include <QtCore/QCollator>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvana {

class ListaDeCategorias {
 public:
  ListaDeCategorias();

  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool distinguir);

  int Count() const { return static_cast<int>(textos_.size()); }
  bool Empty() const { return textos_.empty(); }
  const std::string& Strings(int k) const { return textos_[static_cast<std::size_t>(k)]; }
  const std::vector<std::string>& Textos() const { return textos_; }

  void Clear();
  // The distinct non-empty texts, sorted. Texts equal under the list's rule of letter case
  // are one category, spelt as the first of them in the given order.
  void Construir(const std::vector<std::string_view>& textos);
  // Takes the texts as they are, in their order.
  void Asignar(const std::vector<std::string>& textos);
  // The position of the text, matched under the list's rule of letter case; -1 when absent.
  int IndexOf(std::string_view texto) const;
  // Adds the text at its sorted place unless the list already holds it.
  void Add(const std::string& texto);

 private:
  // Collation of the locale in force, with the list's rule of letter case.
  void PrepararColacion();
  QString Clave(std::string_view texto) const;
  int Comparar(std::string_view a, std::string_view b) const;
  void IndexarExactos();

  std::vector<std::string> textos_;
  bool ordenada_ = true;  // false after Asignar, whose texts come in the caller's order
  // Exact spelling to position: most lookups are of a cell's own spelling, and a table of a
  // million rows must not pay a collation for every cell it reads.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, int, Hash, std::equal_to<>> exactos_;
  bool caseSensitive_ = true;
  QCollator colacion_;
};

}  // namespace corvana
