/*
 * Holds a model's terms, and the components of a term, as parallel vectors: one of names, one of
 * owned objects. Entry i of one belongs to entry i of the other, so adding, erasing and clearing
 * must touch both. Copying goes down level by level: the term list recreates its terms, a term
 * then copies its component list, and that list copies the components one at a time.
 */
#include "stats/models/term_lists.h"

#include <algorithm>

namespace corvana {

void TListaDeComponentes::agregarcomponente(const TComponente& c) {
  ids_.push_back(c.ID);
  componentes_.push_back(std::make_unique<TComponente>(c));
}

void TListaDeComponentes::eliminarcomponente(int i) {
  const auto k = static_cast<std::size_t>(i);
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(k));
  componentes_.erase(componentes_.begin() + static_cast<std::ptrdiff_t>(k));
}

void TListaDeComponentes::limpiar() {
  while (!componentes_.empty()) {
    componentes_.pop_back();
    ids_.pop_back();
  }
}

void TListaDeComponentes::assign(const TListaDeComponentes& otra) {
  limpiar();
  for (int i = 0; i < otra.Count(); ++i) agregarcomponente(otra.Getcomponente(i));
}

// For a factor, a covariate and a factor in that order, the covariate's type is returned. A term
// without components counts as all factors.
TTipoDato TTermino::gettipo() const {
  for (int i = 0; i < ListaDeComponentes.Count(); ++i) {
    const TTipoDato t = ListaDeComponentes.Getcomponente(i).tipo;
    if (t != tdCategoria) return t;
  }
  return tdCategoria;
}

bool TTermino::IncluyeAlTermino(const TTermino& e) const {
  if (&e == this) return true;
  if (gettipo() != tdCategoria) return false;
  // Order does not matter in the test that follows: A*B includes B*A and A, while A does not
  // include A*B, since 1 < 2.
  if (ListaDeComponentes.Count() < e.ListaDeComponentes.Count()) return false;
  for (int i = 0; i < e.ListaDeComponentes.Count(); ++i) {
    bool esta = false;
    for (int k = 0; k < ListaDeComponentes.Count() && !esta; ++k)
      esta = ListaDeComponentes.Strings(k) == e.ListaDeComponentes.Strings(i);
    if (!esta) return false;
  }
  return true;
}

std::string TTermino::Nombre() const {
  if (LaListaDeTerminos == nullptr) return {};
  // The term does not store its own text, so it finds itself by address; a term that is not in the
  // list gets an empty name.
  for (int i = 0; i < LaListaDeTerminos->Count(); ++i)
    if (&LaListaDeTerminos->GetEfecto(i) == this) return LaListaDeTerminos->Strings(i);
  return {};
}

void TTermino::Inicializar() {
  FE.clear();
  IndicesDeLasColumnasDeX.dim(0);
}

void TTermino::assign(const TTermino& otro) {
  otro.IndicesDeLasColumnasDeX.CopiarEn(IndicesDeLasColumnasDeX);
  ListaDeComponentes.assign(otro.ListaDeComponentes);
  chi = otro.chi;
  gl = otro.gl;
}

int TListaDeTerminos::IndexOf(const std::string& nombre) const {
  const auto p = std::find(nombres_.begin(), nombres_.end(), nombre);
  return p == nombres_.end() ? -1 : static_cast<int>(p - nombres_.begin());
}

TTermino& TListaDeTerminos::CrearyAgregarUnTermino(const std::string& texto, bool /*constante*/,
                                                   TStatMatrix* x, TvectorReal* w) {
  nombres_.push_back(texto);
  terminos_.push_back(std::make_unique<TTermino>(this, x, w));
  return *terminos_.back();
}

void TListaDeTerminos::EliminarTermino(int i) {
  const auto k = static_cast<std::ptrdiff_t>(i);
  terminos_.erase(terminos_.begin() + k);
  nombres_.erase(nombres_.begin() + k);
}

void TListaDeTerminos::limpiar() {
  while (!terminos_.empty()) {
    terminos_.pop_back();
    nombres_.pop_back();
  }
  Fconstanteimplicita = false;
}

void TListaDeTerminos::assign(const TListaDeTerminos& otra) {
  limpiar();
  for (int i = 0; i < otra.Count(); ++i) {
    // X and W are null here, so the copy keeps its column indices but has no link to a design
    // matrix or weights.
    TTermino& t = CrearyAgregarUnTermino(otra.Strings(i), false, nullptr, nullptr);
    t.assign(otra.GetEfecto(i));
  }
  Fconstanteimplicita = otra.Fconstanteimplicita;
}

}  // namespace corvana
