// TComparacionesMultiplesMultivariadas: the pairwise comparison of the least-squares mean
// vectors of one model term by Hotelling's two-sample statistic on the error covariance
// matrix of a fitted multivariate linear model, at the level given or at that level divided
// among all pairs (Bonferroni). Its own k × k matrix keeps the result: below the diagonal
// the squared generalized distance of each pair, above it 1 for a pair that differs and 0
// for one that does not. The presentation is a list of the means with letters grouping
// those that do not differ, or the matrix of distances with the differing pairs starred.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "core/numeric/matrix.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/multiple_comparisons.h"

namespace corvana {

class GrupoDeOpciones;
class ListaDesplegable;
class TEfectos;
class TMultivariateLinearModel;
class TOperGen;
class TResultado;

// The method group's items, in this order.
enum MetodoHotelling : int { mhNinguna = 0, mhHotelling = 1, mhHotellingBonferroni = 2 };

// The indices 0 to 255 that a group of means can hold.
using TSomeInts = std::bitset<256>;

// One group of means, by their indices.
struct TConjuntoDeEnteros {
  TSomeInts elementos;
};

class TComparacionesMultiplesMultivariadas : public Tmatriz {
 public:
  // Replaces the method group's items by "Ninguna", "Hotelling" and "Hotelling
  // (Bonferroni)"; no argument is owned.
  TComparacionesMultiplesMultivariadas(GrupoDeOpciones* rgMetodo, TMultivariateLinearModel* modelo,
                                       ListaDesplegable* comboBoxEfecto);

  // The distances and the decision of every pair of means of NombreDelEfecto; the caller has
  // just called the model's CalcularMediasyVarianzas for that term.
  void execute();
  // The list or the matrix, by Visualizacion, in the operator's result document.
  void show();
  // The means with their letter columns, sorted; `campos` are the term's variables.
  void generarpresentacionenlista(const TEfectos& campos);

  GrupoDeOpciones* RgMetodo;         // not owned
  ListaDesplegable* ComboBoxEfecto;  // not owned
  TOperGen* Metodo;                  // the model's operator, not owned
  TMultivariateLinearModel* Modelo;  // not owned
  TResultado* Resultado;             // the operator's document at creation, not owned
  double alfa = 0.05;
  TVisualizacion Visualizacion = TVisualizacion::tvLista;
  std::string NombreDelEfecto;
  std::vector<std::string> Tratamiento;  // the operator's treatment names, set by the dialog
  TStatMatrix M;                         // the compared means: FMedias times A
  double dms = 0;                        // the critical F of the last pair tested

 private:
  // Whether means i and j (1-based) differ: the flag above the diagonal.
  bool Distintas(int i, int j) const;
  // The labels of mean i: its level names, or the compacted treatment name.
  std::vector<std::string> Etiquetas(int i, const TEfectos& campos) const;
  // The error term of the compared term when it names a term of the model, else -1.
  int TerminoDeError() const;
  void MostrarMatriz(const TEfectos& campos);
};

}  // namespace corvana
