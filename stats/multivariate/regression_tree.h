// TRegressionTree and its nodes TNodoArboldeClasificacion: a binary tree grown by recursive
// partitioning of a response on regressors. Every node is split at the single cut on a
// single regressor that minimises the sum of the heterogeneities of its two halves (the
// deviance of the response's values or their corrected sum of squares), until the stop rules
// end the growth; there is no pruning. The tree writes its node table into the operator's
// result document and draws itself as a tree series.
//
// Growing, numbering, tabulating, drawing and freeing walk the tree with an explicit stack:
// a regressor that peels off a few records per level makes a tree as deep as the table is
// long, which recursion would pay with the program's stack.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/constants.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/regression_tree_search.h"

namespace corvana {

class TGrafico;
class TOperGen;
class TRegressionTree;
class TSerie;

class TNodoArboldeClasificacion {
 public:
  // posicionRelativa: 1 for a first child, 2 for a second, 0 for the root.
  TNodoArboldeClasificacion(int posicionRelativa, TRegressionTree* arbol,
                            TNodoArboldeClasificacion* padre);
  ~TNodoArboldeClasificacion();
  TNodoArboldeClasificacion(const TNodoArboldeClasificacion&) = delete;
  TNodoArboldeClasificacion& operator=(const TNodoArboldeClasificacion&) = delete;

  // Grows the subtree of this node: each node that the stop rules leave open is split at its
  // best cut, the first child's subtree before the second's.
  void Execute();
  // Splits the node at the cut its search chose: the first PosicionDecorte records in the
  // order of the chosen regressor go to the first child, the rest to the second; the node
  // then keeps only its response column.
  void dividir();
  // The sum of the heterogeneities (kind 0 deviance, 1 corrected sum of squares) of the two
  // halves of the records whose value in column c (2 on) is valid: ≤ corte the first, the
  // others the second. Each half's value is at least 0; MDiversidad1/2 keep them.
  double MedidaDeDiversidad(int c, int tipo, double corte);
  // The stop rules, in order: every regressor constant; the response constant; both halves
  // of the parent's split within the threshold; at most MaximoTamanoMinimo records.
  bool terminado() const;
  int count() const;
  // Numbers the terminal nodes of the subtree from left to right, from contador on.
  void numerarlosnodosterminales(int& contador);
  // The terminal node's number; an internal node's the mean of its children's.
  double posicionX() const;
  // "Raiz", "1", "2", then the parent's name with ".1" or ".2".
  std::string nombre() const;
  // The node's items in the tree series (respuesta 1 on): see TRegressionTree::show.
  void show(int respuesta, TSerie& serie) const;
  // The node's row of the node table.
  void mostrarresultados(int respuesta) const;

  // Column 1 the response, columns 2 to q + 1 the regressors; the response keeps each
  // record's table number as its case number.
  TStatMatrix datos;
  int Variabledecorte = 0;  // 1-based among the regressors; 0 while no cut is chosen
  double Valordecorte = 0;
  int orden = 0;
  int DiversidadTipo = 0;
  int MaximoTamanoMinimo = 1;
  int PosicionDecorte = 0;
  int nivel = 0;
  double UmbralDeDiversidad = 0;
  double MinimaMedidaDeDiversidad = 1e30;
  double posiciony = 0;
  double OptD1 = 0;
  double OptD2 = 0;
  TOperGen* Metodo = nullptr;
  double MDiversidad1 = 0;
  double MDiversidad2 = 0;
  bool terminar = false;
  std::unique_ptr<TNodoArboldeClasificacion> mihijo1;
  std::unique_ptr<TNodoArboldeClasificacion> mihijo2;
  TNodoArboldeClasificacion* mipadre;
  TRegressionTree* miarbol;
  int posicionRelativa;

 private:
  // Steps 2 and 3 of the growth: the best proper cut over all regressors, with the order of
  // the chosen regressor's records that dividir hands on. No cut leaves Variabledecorte 0.
  void BuscarCorte();

  // The node's rows in the order of each regressor: made at the root, handed down by dividir.
  std::vector<std::vector<int>> ordenes_;
};

class TRegressionTree {
 public:
  TRegressionTree();
  ~TRegressionTree();
  TRegressionTree(const TRegressionTree&) = delete;
  TRegressionTree& operator=(const TRegressionTree&) = delete;

  // Drops every record with a missing value from the root's data, then grows the tree.
  void Execute();
  int count() const;
  // The node table of response `respuesta` (1 on) into the operator's result document.
  void generarresultados(int respuesta);
  // The tree of response `respuesta` as a new tree series of the graph.
  void show(int respuesta, TGrafico& grafico);

  std::unique_ptr<TNodoArboldeClasificacion> nodoinicial;
  int MedidaDeDiversidad = 0;  // not read
  // The response's categories, in the order of the table's count columns.
  std::vector<std::string> listaCategorias;
  // The table types of the regressors in selection order, which decide the cut values;
  // a regressor without one counts as real.
  std::vector<TTipoDato> TiposDeRegresoras;

 private:
  friend class TNodoArboldeClasificacion;
  TTablasDeCortes tablas_;
  // Each category's position in listaCategorias, while the node table is written.
  std::unordered_map<std::string, int> indiceDeCategoria_;
};

// The nodes of the subtree in pre-order (a node, its first child's subtree, its second's).
std::vector<const TNodoArboldeClasificacion*> EnPreorden(const TNodoArboldeClasificacion& raiz);
// The x of each node of EnPreorden(raiz), its terminal nodes numbered.
std::vector<double> PosicionesX(const TNodoArboldeClasificacion& raiz);

// The text under which a response value counts: a category response's category, any other
// the value in fixed notation with the column's decimals.
std::string TextoDeCategoria(const TOperGen& op, int respuesta, double y);

// The cut value's text: a category regressor's category, a date regressor's date in the
// short date format, any other the number in fixed notation with the column's decimals + 1.
std::string TextoDeCorte(const TOperGen& op, int regresora, double corte);

}  // namespace corvana
