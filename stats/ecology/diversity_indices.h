// The biological diversity indices of one abundance vector (one entry per species) and the
// collection that owns that vector, the nine indices in their fixed order, the four
// transformations an index may be reported under and the bootstrap settings of the
// diversity tree (stats/ecology/diversity_tree.h). The collection binds to a checkable list
// of the indices and a radio group of transformations through the small control interfaces of
// stats/multivariate/measure_controls.h, so it holds no widget.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class GrupoDeOpciones;
class ListaDeVerificacion;
class TArbolDiversidad;
class TColecciondeIndices;
class TNodoArbolDiversidad;
class TStatMatrix;
struct TMatrizDeNodo;

class TIndiceDeDiversidad {
 public:
  TIndiceDeDiversidad(TColecciondeIndices* coleccion, std::string nombre, std::string apodo);
  virtual ~TIndiceDeDiversidad() = default;
  TIndiceDeDiversidad(const TIndiceDeDiversidad&) = delete;
  TIndiceDeDiversidad& operator=(const TIndiceDeDiversidad&) = delete;

  // The index of the collection's X passed through transformar; MissingValue whenever it
  // cannot be formed, an error inside the formula or a value that is not finite included.
  double calcular() const;
  // x under this index's transformation; MissingValue for a missing x, an unknown
  // transformation or a result that is not finite.
  double transformar(double x) const;
  // The number of valid elements of X (a zero abundance counts).
  double r() const;
  void SetNombre(const std::string& nombre) { FNombre = nombre; }
  const std::string& Nombre() const { return FNombre; }
  // The label of the result tables: the nickname itself under "Identidad", otherwise the
  // transformation's pattern filled with it (1/ShaW, 1-Simp, ShaW/ln(r)).
  std::string Encabezado() const;

  std::string NickName;
  TColecciondeIndices* LaColeccion;
  int Transformacion = 0;  // position in the collection's ListaTransformaciones

 protected:
  // The untransformed value; MissingValue when it cannot be formed.
  virtual double Valor() const = 0;
  const TvectorReal& X() const;

 private:
  std::string FNombre;
};

// The nine kinds, in the collection's order.
class TIndiceDeRiqueza final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceDeRiqueza(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceChao final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceChao(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceDeShannon final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceDeShannon(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceSimpson final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceSimpson(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceConcentracionDeDominancia final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceConcentracionDeDominancia(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceMcIntosh final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceMcIntosh(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceBergerParker final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceBergerParker(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceKempton final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceKempton(TColecciondeIndices* c);
  double Valor() const override;
};
class TIndiceBulla final : public TIndiceDeDiversidad {
 public:
  explicit TIndiceBulla(TColecciondeIndices* c);
  double Valor() const override;
};

class TColecciondeIndices {
 public:
  static constexpr int NumeroDeIndices = 9;

  // The nine indices in table order, B = 250 and confidence 0.95; the tree may be none for a
  // collection that only evaluates X.
  explicit TColecciondeIndices(TArbolDiversidad* arbol);
  ~TColecciondeIndices();
  TColecciondeIndices(const TColecciondeIndices&) = delete;
  TColecciondeIndices& operator=(const TColecciondeIndices&) = delete;

  // Index i (0-based, in table order).
  TIndiceDeDiversidad& Indice(int i) { return *indices_[static_cast<std::size_t>(i)]; }
  const TIndiceDeDiversidad& Indice(int i) const { return *indices_[static_cast<std::size_t>(i)]; }
  // The display names in table order.
  std::vector<std::string> ListaDeIndices() const;

  void SetCiclosBootstrap(int b) { Fciclosbootstrap = b; }
  // The list takes the display names, its click and arrow moves show the current index's
  // transformation; the group takes the patterns filled with "I" and the caption
  // "Transformación", its click stores the choice in the current index. Not owned.
  void SetCheckListBox(ListaDeVerificacion* lista);
  void SetRadioGroup(GrupoDeOpciones* grupo);
  void CheckListClick();
  void RadioGroupClick();
  // Whether index i is ticked in the bound list; none is without a list.
  bool Marcado(int i) const;

  // Fills a node's estimates (7 rows by the nine indices) from its data matrix: the
  // bootstrap replicates, their mean, deviation and percentile limits, the full-data
  // estimate and the BCa limits (stats/ecology/diversity_bootstrap.cpp).
  void execute(const TNodoArbolDiversidad& nodo, const TMatrizDeNodo& datos,
               TStatMatrix& Estimaciones);

  // The abundance vector of the sample being evaluated; a species without a valid value in
  // the sample is missing.
  TvectorReal X;
  // "Identidad", "1/%s", "1-%s", "%s/ln(r)".
  std::vector<std::string> ListaTransformaciones;
  int Fciclosbootstrap = 250;
  double confianza = 0.95;
  bool EstimacionPorBootstrapParaCasos = false;
  TArbolDiversidad* Arbol;

 private:
  std::vector<std::unique_ptr<TIndiceDeDiversidad>> indices_;
  ListaDeVerificacion* FCheckListBox = nullptr;
  GrupoDeOpciones* FRadioGroup = nullptr;
};

}  // namespace corvana
