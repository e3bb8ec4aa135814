// The means of a comparison as items that can be sorted, grouped and merged: TMedia, one
// mean; TGrupoMedias, the list of them with a merge tree over the values; Tgrupos, a
// partition of such a list into groups that the grouping procedures of the multiple
// comparisons merge step by step and test with mean squares.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace corvana {

class TMedia {
 public:
  double Valor = 0;
  int Grupo = 0;
  int n = 0;
  double Constante = 0;
  TMedia* Ancestro = nullptr;  // the node this one was merged into; not owned
  double Distancia = 0;        // the distance at which it was merged
};

// Items are addressed 1-based and owned by the list.
class TGrupoMedias {
 public:
  TGrupoMedias() = default;
  TGrupoMedias(const TGrupoMedias&) = delete;
  TGrupoMedias& operator=(const TGrupoMedias&) = delete;
  virtual ~TGrupoMedias() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Frees all items and creates n zeroed ones.
  void Dim(int n);
  // i beyond the count appends an item of value x and group 0; i < 1 is ignored.
  void SetValor(int i, double x);
  // 1e-20 outside 1..count.
  double GetValor(int i) const;
  void Setn(int i, int n);
  int Getn(int i) const;  // 0 outside 1..count
  void SetGrupo(int i, int g);
  int GetGrupo(int i) const;
  double GetMedia(int i) const { return GetValor(i); }
  // |value i - value j|; -1 when an index is outside 1..count.
  double GetDiferencias(int i, int j) const;
  // The two items are in different groups; false outside 1..count.
  bool GetHayDiferencia(int i, int j) const;
  double Suma() const;
  double SumaCuadrados() const;
  double Minimo() const;
  double Maximo() const;
  // Quicksort of items a..b by value, ascending or descending (middle element as pivot).
  void Ordenar(int a, int b);
  void DOrdenar(int a, int b);
  void SetSorted(bool ordenar);
  bool FOrdenada = false;
  void Centrar();
  // The binary merge tree of the values: the closest pair (the first in row order when
  // tied) is replaced by a node at the first value plus half the difference, until one
  // node is left; every merged node points to its new node through Ancestro.
  void DefinirConglomerado();
  // The Distancia at which the Ancestro chains of items i and j meet.
  double Union(int i, int j) const;

 private:
  TMedia* Item(int i) const;
  template <class Antes>
  void Quicksort(int a, int b, Antes antes);

  std::vector<std::unique_ptr<TMedia>> items_;
  std::vector<std::unique_ptr<TMedia>> nodos_;  // the inner nodes of the merge tree
};

// A partition of the items of a TGrupoMedias into groups. Groups are 0-based in the list,
// each named by its 1-based creation number and holding the item numbers of its members.
class Tgrupos {
 public:
  explicit Tgrupos(TGrupoMedias* gm);

  int Count() const { return static_cast<int>(grupos_.size()); }
  const std::string& Strings(int g) const { return grupos_.at(static_cast<std::size_t>(g)).nombre; }
  // The plain average of the member values, not weighted by size.
  double Media(int g) const;
  // The summed sizes of the members.
  int n(int g) const;
  const std::vector<int>& GetLista(int g) const;
  void CopiarEn(Tgrupos& destino) const;
  void ColapsarTodo();
  // Merges the two closest groups, as average linkage on the group averages joins first.
  void colapsar();
  // Between-groups mean square, with Fglg = groups - 1 degrees of freedom.
  double CuadradoMedioGrupos();
  // Within-groups mean square, with Fglsg = the summed (members - 1) degrees of freedom.
  double CuadradoMedioSubGrupos();
  int Fglg() const { return Fglg_; }
  int Fglsg() const { return Fglsg_; }
  // True when items i and j are not in the same group (the first group holding either decides).
  bool GetDiferencias(int i, int j) const;

  TGrupoMedias* gm;  // not owned

 private:
  struct Grupo {
    std::string nombre;
    std::vector<int> miembros;
  };
  std::vector<Grupo> grupos_;
  int Fglsg_ = 0;
  int Fglg_ = 0;
};

}  // namespace corvana
