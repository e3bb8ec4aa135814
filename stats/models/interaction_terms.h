// TGeneradorTerminosDeInteraccion: adds every interaction of the chosen factors to a model
// editor's list: for A, B, C and "*" the list receives A*B, A*C, B*C and A*B*C, in that order,
// never the main effects. Each generator holds the terms of one order and creates the
// generator of the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace corvana {

class CajaDeLista;

class TGeneradorTerminosDeInteraccion {
 public:
  // A root generator has no parent; a child shares its parent's factors and output list.
  explicit TGeneradorTerminosDeInteraccion(TGeneradorTerminosDeInteraccion* padre = nullptr,
                                           char simbolo = '*');
  ~TGeneradorTerminosDeInteraccion();
  TGeneradorTerminosDeInteraccion(const TGeneradorTerminosDeInteraccion&) = delete;
  TGeneradorTerminosDeInteraccion& operator=(const TGeneradorTerminosDeInteraccion&) = delete;

  // The root takes its factors from the selected items of ListBox, from all its items when
  // none is selected, or from ListBoxItems without a list box; every generator then holds
  // each factor as a term of order 1.
  void Inicializar();
  // Appends the interactions of every higher order to L1; the generators it created are
  // freed at its end (the root itself belongs to its caller).
  void ExecuteAndAutoDestroy();

  CajaDeLista* ListBox = nullptr;            // not owned
  std::vector<std::string> ListBoxItems;     // used without a list box
  std::vector<std::string>* L1 = nullptr;    // the output list, the caller's
  char simbolodeinteraccion;

  // The terms of this generator's order and, for each, the 1-based position in L0 of its
  // last factor.
  int Count() const { return static_cast<int>(terminos_.size()); }
  const std::string& Strings(int i) const { return terminos_.at(static_cast<std::size_t>(i)); }
  int Findice(int i) const { return indices_.at(static_cast<std::size_t>(i)); }

 private:
  void agregaritem(const std::string& termino, int indice);
  // Fills the child with every term of this order crossed with each later factor.
  void siguiente(TGeneradorTerminosDeInteraccion& hijo);
  const std::vector<std::string>& L0() const;

  TGeneradorTerminosDeInteraccion* MiPadre;
  std::vector<std::string> FL0;  // the factor names, held by the root
  std::vector<std::string> terminos_;
  std::vector<int> indices_;
};

}  // namespace corvana
