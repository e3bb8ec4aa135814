// TListaTratamientos: the treatments of a partition, the distinct combinations of the
// classification values of its cases. Each name owns the vector of the positions (1 to n,
// in the order of the partition's records) of the cases that belong to it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/numeric/integer_vector.h"

namespace corvana {

class TListaTratamientos {
 public:
  TListaTratamientos() = default;
  TListaTratamientos(const TListaTratamientos&) = delete;
  TListaTratamientos& operator=(const TListaTratamientos&) = delete;

  int Count() const { return static_cast<int>(nombres_.size()); }
  // Items are numbered from 0.
  const std::string& Strings(int i) const { return nombres_.at(static_cast<std::size_t>(i)); }
  // The vector of item i, or none for an item copied as text only.
  TVectorEntero* Objects(int i) const { return vectores_.at(static_cast<std::size_t>(i)).get(); }

  // Sorted lists keep their names in the locale's collation and take each name once; an
  // unsorted list keeps the order in which names were added.
  bool Sorted() const { return FSorted; }
  void SetSorted(bool ordenada);
  // Whether names that differ only in letter case are different treatments.
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool distinguir);

  // Adds the name with its vector; a sorted list that already holds the name keeps the
  // listed item (and releases the given vector). The item's index.
  int Add(const std::string& nombre, std::unique_ptr<TVectorEntero> vector = nullptr);
  // The index of the name under the list's rule of letter case; -1 when absent.
  int IndexOf(const std::string& nombre) const;
  // Releases the item's vector and removes the item.
  void Delete(int i);
  // Keeps, in order, the items whose flag is set (one flag per item) and releases the
  // others' vectors, in one pass.
  void Conservar(const std::vector<bool>& conservar);

  // Releases every vector and empties the list.
  void clear();
  // Clears, then copies every item: an item with a vector gets a copy of it.
  void assignar(const TListaTratamientos& fuente);
  // The sum of the vectors' lengths.
  int nregistros() const;

  // Replaces the items by these, in one pass: sorted lists sort them once (identifying the
  // treatments of a large partition adds names by the thousand). Names must be distinct
  // under the list's rule of letter case.
  void Reemplazar(std::vector<std::string> nombres,
                  std::vector<std::unique_ptr<TVectorEntero>> vectores);

 private:
  std::string Clave(const std::string& nombre) const;
  // The index of names is rebuilt on the next look-up: most users of a list of treatments
  // never look a name up, and a partition may hold a million of them.
  void Reindexar() { indiceAlDia_ = false; }

  std::vector<std::string> nombres_;
  std::vector<std::unique_ptr<TVectorEntero>> vectores_;
  mutable std::unordered_map<std::string, int> indice_;  // name under the case rule -> position
  mutable bool indiceAlDia_ = true;
  bool FSorted = true;
  bool FCaseSensitive = false;
};

}  // namespace corvana
