// The terms of a generalized linear model in indicator coding: TComponente, one variable of a
// term; TTermino, a term with the design columns it generated, its Wald hypothesis matrix and
// its test; TListaDeTerminos, the model's terms in order. The design itself is built by
// GenerarLaMatrizDeIncidencia (incidence_matrix.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TListaDeTerminos;

class TComponente {
 public:
  void assign(const TComponente& otro) { *this = otro; }

  std::string Termino;  // the whole term text
  std::string ID;       // the variable's column label
  int Lookup = 0;       // 1-based position in ListaX (factor) or ListaZ (covariate)
  TTipoDato tipo = tdCategoria;
  char separador = '\0';  // "*" or ">" after the variable; '\0' after the last
  int parametros = 0;     // categories of a factor, later the design columns made for it
};

// Indexed accessors take a 0-based index.
class TListaDeComponentes {
 public:
  int Count() const { return static_cast<int>(ids_.size()); }
  const std::string& Strings(int i) const { return ids_.at(static_cast<std::size_t>(i)); }
  // Appends a copy of the component under its ID.
  void agregarcomponente(const TComponente& c);
  TComponente& Getcomponente(int i) const { return *componentes_.at(static_cast<std::size_t>(i)); }
  void eliminarcomponente(int i);
  // Frees the components from the last to the first.
  void limpiar();
  // Replaces the content by deep copies.
  void assign(const TListaDeComponentes& otra);

 private:
  std::vector<std::string> ids_;
  std::vector<std::unique_ptr<TComponente>> componentes_;
};

// The columns generated for one component of a term, one row per selected case, with their
// names.
class TMatrizDeDisenioParcial {
 public:
  TStatMatrix MM;
  std::vector<std::string> L;
};

class TTermino {
 public:
  // X and W are the model's design matrix and case weights, shared, not owned.
  TTermino(TListaDeTerminos* lista, TStatMatrix* x, TvectorReal* w)
      : LaListaDeTerminos(lista), W(w), X(x) {}

  // The kind of the first component that is not a factor; tdCategoria for a term of factors.
  TTipoDato gettipo() const;
  // True for the same term; otherwise true when this term is all factors, has at least as
  // many components as e, and holds every component ID of e.
  bool IncluyeAlTermino(const TTermino& e) const;
  // The term's text in its owning list.
  std::string Nombre() const;
  // Clears the removed-coefficient list and the column indices.
  void Inicializar();
  // Copies the column indices, the components, chi and gl.
  void assign(const TTermino& otro);
  // MatrizDeHipotesis: one row per design column and one column per hypothesis, built over
  // the cases with weight > 0 from the cells of this term (term_hypothesis_matrix.cpp).
  void GenerarLaMatrizDeHipotesis(bool constante);

  TListaDeComponentes ListaDeComponentes;
  std::vector<std::vector<std::string>> FE;  // removed coefficients; only released
  TStatMatrix MatrizDeHipotesis;
  TVectorEntero IndicesDeLasColumnasDeX;  // the term's design columns, in order
  double chi = MissingValue;
  int gl = 0;
  TListaDeTerminos* LaListaDeTerminos;
  TvectorReal* W;
  TStatMatrix* X;
};

// Indexed accessors take a 0-based index.
class TListaDeTerminos {
 public:
  int Count() const { return static_cast<int>(nombres_.size()); }
  const std::string& Strings(int i) const { return nombres_.at(static_cast<std::size_t>(i)); }
  int IndexOf(const std::string& nombre) const;
  TTermino& GetEfecto(int i) const { return *terminos_.at(static_cast<std::size_t>(i)); }
  // Appends the term under its text, sharing X and W. The constant flag is not used by the
  // term itself: the constant is the design's first column.
  TTermino& CrearyAgregarUnTermino(const std::string& texto, bool constante, TStatMatrix* x,
                                   TvectorReal* w);
  void EliminarTermino(int i);
  // Removes every term and clears Fconstanteimplicita.
  void limpiar();
  void Setconstanteimplicita(bool b) { Fconstanteimplicita = b; }
  // Deep copies of the terms, which share no X and W with the originals.
  void assign(const TListaDeTerminos& otra);

  // A factor has been given all its levels: the model holds the constant implicitly.
  bool Fconstanteimplicita = false;

 private:
  std::vector<std::string> nombres_;
  std::vector<std::unique_ptr<TTermino>> terminos_;
};

}  // namespace corvana
