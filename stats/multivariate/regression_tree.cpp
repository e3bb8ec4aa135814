/*
 * Grows a binary regression tree and gives the order, positions and names by which its nodes are
 * shown. TRegressionTree::Execute cleans the root's data and prepares the shared tables, then the
 * root's Execute works through the open nodes: terminado decides whether one stops, BuscarCorte
 * finds its cut and dividir hands rows and sorted orders to two children. Column 1 of each node's
 * data is the response and the others are regressors. The walks down the tree use explicit stacks,
 * so depth does not consume the call stack. Leaves must be numbered before PosicionesX is asked
 * for positions.
 */
#include "stats/multivariate/regression_tree.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// A half's heterogeneity: kind 0 the deviance, 1 the corrected sum of squares, never below 0
// (a missing value stays missing).
double HeterogeneidadDeMitad(const std::vector<double>& valores, int tipo) {
  TvectorReal v;
  v.dim(static_cast<int>(valores.size()));
  v.SetValores(1, valores);
  const double h = tipo == 0 ? v.deviance() : v.SumaDeCuadradosCorregida();
  return EsValido(h) && h < 0 ? 0 : h;
}

}  // namespace

std::vector<const TNodoArboldeClasificacion*> EnPreorden(const TNodoArboldeClasificacion& raiz) {
  std::vector<const TNodoArboldeClasificacion*> orden;
  std::vector<const TNodoArboldeClasificacion*> pila{&raiz};
  while (!pila.empty()) {
    const TNodoArboldeClasificacion* nodo = pila.back();
    pila.pop_back();
    orden.push_back(nodo);
    // The second child goes on the stack first so that the first is taken first. A root whose
    // child 1 has two children gives root, 1, 1.1, 1.2, 2, the order PosicionesX relies on.
    if (nodo->mihijo2) pila.push_back(nodo->mihijo2.get());
    if (nodo->mihijo1) pila.push_back(nodo->mihijo1.get());
  }
  return orden;
}

std::vector<double> PosicionesX(const TNodoArboldeClasificacion& raiz) {
  const std::vector<const TNodoArboldeClasificacion*> nodos = EnPreorden(raiz);
  std::vector<double> x(nodos.size());
  // In reverse pre-order both children of a node come before it; a node's first child
  // follows it in pre-order, its second follows the first child's subtree.
  std::vector<std::size_t> tamanio(nodos.size(), 1);
  for (std::size_t k = nodos.size(); k-- > 0;) {
    const TNodoArboldeClasificacion& nodo = *nodos[k];
    // A leaf stands at its number and an inner node midway between its children. In a tree with
    // leaves 1.1, 1.2 and 2 numbered 1, 2 and 3, node 1 is at 1.5 and the root at (1.5 + 3) / 2 =
    // 2.25.
    if (!nodo.mihijo1) {
      x[k] = nodo.orden;
      continue;
    }
    const std::size_t primero = k + 1;
    const std::size_t segundo = primero + tamanio[primero];
    tamanio[k] = 1 + tamanio[primero] + tamanio[segundo];
    x[k] = (x[primero] + x[segundo]) / 2;
  }
  return x;
}

// --- Nodes -----------------------------------------------------------------------------------

TNodoArboldeClasificacion::TNodoArboldeClasificacion(int posicion, TRegressionTree* arbol,
                                                     TNodoArboldeClasificacion* padre)
    : mipadre(padre), miarbol(arbol), posicionRelativa(posicion) {
  // The settings are copied when a child is made, so they must be set on the root before the tree
  // is grown; later changes do not reach existing nodes.
  if (!padre) return;
  nivel = padre->nivel + 1;
  UmbralDeDiversidad = padre->UmbralDeDiversidad;
  MaximoTamanoMinimo = padre->MaximoTamanoMinimo;
  Metodo = padre->Metodo;
  DiversidadTipo = padre->DiversidadTipo;
  // Deeper nodes get lower values, so the tree hangs down from its root.
  posiciony = -nivel;
}

TNodoArboldeClasificacion::~TNodoArboldeClasificacion() {
  // The subtree goes node by node, so that a deep tree needs no deep chain of destructors.
  std::vector<std::unique_ptr<TNodoArboldeClasificacion>> pila;
  if (mihijo1) pila.push_back(std::move(mihijo1));
  if (mihijo2) pila.push_back(std::move(mihijo2));
  while (!pila.empty()) {
    std::unique_ptr<TNodoArboldeClasificacion> nodo = std::move(pila.back());
    pila.pop_back();
    // The children are moved out before nodo is destroyed at the end of this pass, so its own
    // destructor finds nothing left to unwind.
    if (nodo->mihijo1) pila.push_back(std::move(nodo->mihijo1));
    if (nodo->mihijo2) pila.push_back(std::move(nodo->mihijo2));
  }
}

void TNodoArboldeClasificacion::Execute() {
  std::vector<TNodoArboldeClasificacion*> pila{this};
  while (!pila.empty()) {
    TNodoArboldeClasificacion* nodo = pila.back();
    pila.pop_back();
    // For a child this reads the halves' heterogeneities of its parent, which BuscarCorte has set
    // before the child was pushed.
    nodo->terminar = nodo->terminado();
    if (nodo->terminar) {
      nodo->ordenes_ = {};
      continue;
    }
    nodo->BuscarCorte();
    // Every open node has a regressor that varies, hence a proper cut; kept for safety.
    if (nodo->Variabledecorte == 0) {
      nodo->terminar = true;
      continue;
    }
    nodo->dividir();
    pila.push_back(nodo->mihijo2.get());
    pila.push_back(nodo->mihijo1.get());
  }
}

void TNodoArboldeClasificacion::BuscarCorte() {
  MinimaMedidaDeDiversidad = 1e30;
  // Children receive their orders from dividir, so sorting is needed just for a node that has
  // none, such as the root.
  if (ordenes_.empty()) ordenes_ = OrdenesDeRegresoras(datos);
  const TCorteElegido corte =
      MejorCorte(datos, DiversidadTipo, miarbol->TiposDeRegresoras, ordenes_, miarbol->tablas_);
  // With no cut found, Variabledecorte is left as it was, and Execute makes the node a leaf when
  // it is 0.
  if (corte.regresora == 0) return;
  Variabledecorte = corte.regresora;
  Valordecorte = corte.valor;
  PosicionDecorte = corte.posicion;
  // The halves' heterogeneities as the node table shows them, computed on the halves
  // themselves rather than from the running sums of the search.
  MinimaMedidaDeDiversidad = MedidaDeDiversidad(Variabledecorte + 1, DiversidadTipo, Valordecorte);
  // The call above leaves the two halves in MDiversidad1 and MDiversidad2, which any later call
  // overwrites; these copies are what the children's stopping test reads.
  OptD1 = MDiversidad1;
  OptD2 = MDiversidad2;
}

// c is a column of datos, so regressor 1 is column 2. A value equal to the cut goes to the first
// half: with a cut of 3.5, the values 2 and 3.5 go first and 5 second. Rows where the regressor is
// missing count in neither.
double TNodoArboldeClasificacion::MedidaDeDiversidad(int c, int tipo, double corte) {
  std::vector<double> primera, segunda;
  const int n = datos.GetRows();
  for (int i = 1; i <= n; ++i) {
    const double x = datos.Getvalue(i, c);
    if (!EsValido(x)) continue;
    (x <= corte ? primera : segunda).push_back(datos.Getvalue(i, 1));
  }
  MDiversidad1 = HeterogeneidadDeMitad(primera, tipo);
  MDiversidad2 = HeterogeneidadDeMitad(segunda, tipo);
  return MDiversidad1 + MDiversidad2;
}

bool TNodoArboldeClasificacion::terminado() const {
  bool regresorasConstantes = true;
  for (int c = 2; c <= datos.GetColumns() && regresorasConstantes; ++c)
    regresorasConstantes = datos.GetCol(c).rango() == 0;
  // Also true when there is no regressor column at all, since the loop above then never runs.
  if (regresorasConstantes) return true;
  if (datos.GetCol(1).rango() == 0) return true;
  // Both halves of the parent must be at or below the threshold, so siblings stop together by this
  // rule: with a threshold of 5, halves of 3 and 4 stop both, while 3 and 7 stop neither.
  if (mipadre && mipadre->OptD1 <= mipadre->UmbralDeDiversidad &&
      mipadre->OptD2 <= mipadre->UmbralDeDiversidad)
    return true;
  // The limit itself stops the node: with MaximoTamanoMinimo at 10, a node of 10 rows is a leaf
  // and one of 11 may be split.
  return datos.GetRows() <= MaximoTamanoMinimo;
}

void TNodoArboldeClasificacion::dividir() {
  const int n = datos.GetRows();
  const int columnas = datos.GetColumns();
  // The children's rows in the order of the chosen regressor.
  const std::vector<int>& elegido = ordenes_[static_cast<std::size_t>(Variabledecorte - 1)];
  // Takes positions desde up to but not including hasta of elegido, whose entries are 0-based
  // rows. With elegido 2, 0, 3, 1 and PosicionDecorte 1, the first child gets row 2 and the second
  // rows 0, 3 and 1.
  const auto hijo = [&](int posicion, int desde, int hasta) {
    auto nuevo = std::make_unique<TNodoArboldeClasificacion>(posicion, miarbol, this);
    TStatMatrix& d = nuevo->datos;
    d.dim(hasta - desde, columnas);
    const std::span<const int> filas(elegido.data() + desde,
                                     static_cast<std::size_t>(hasta - desde));
    for (int c = 1; c <= columnas; ++c) {
      const std::span<const double> origen = datos.Valores(c);
      const std::span<double> destino = d.Valores(c);
      for (std::size_t k = 0; k < filas.size(); ++k)
        destino[k] = origen[static_cast<std::size_t>(filas[k])];
    }
    const TvectorReal& respuesta = datos.GetCol(1);
    TvectorReal& suya = d.GetCol(1);
    // The case number travels with each response, so that a row can still be traced after the
    // reordering; cases count from 1, hence the + 1.
    for (std::size_t k = 0; k < filas.size(); ++k)
      suya.SetCaso(static_cast<int>(k) + 1, respuesta.GetCaso(filas[k] + 1));
    return nuevo;
  };
  mihijo1 = hijo(1, 0, PosicionDecorte);
  mihijo2 = hijo(2, PosicionDecorte, n);
  // Returns the first child's orders and writes the second's through the last argument. It needs
  // both children built, and elegido refers into ordenes_, so the orders can be released only
  // after this call.
  mihijo1->ordenes_ = OrdenesDeLosHijos(ordenes_, elegido, PosicionDecorte, mihijo2->ordenes_);
  ordenes_ = {};
  // The node table needs only the response of an internal node.
  for (int c = columnas; c >= 2; --c) datos.DeleteColumn(c);
}

int TNodoArboldeClasificacion::count() const { return static_cast<int>(EnPreorden(*this).size()); }

// Numbers the leaves from first child to second, starting at the value of contador and leaving it
// one past the last number given.
void TNodoArboldeClasificacion::numerarlosnodosterminales(int& contador) {
  std::vector<TNodoArboldeClasificacion*> pila{this};
  while (!pila.empty()) {
    TNodoArboldeClasificacion* nodo = pila.back();
    pila.pop_back();
    if (!nodo->mihijo1) {
      nodo->orden = contador++;
      continue;
    }
    pila.push_back(nodo->mihijo2.get());
    pila.push_back(nodo->mihijo1.get());
  }
}

double TNodoArboldeClasificacion::posicionX() const { return PosicionesX(*this).front(); }

// The path is gathered from the node up and written in reverse: the second child of the root's
// first child is "1.2".
std::string TNodoArboldeClasificacion::nombre() const {
  if (!mipadre) return std::string(TextoDe(Texto::ArbolesCRRaiz));
  std::vector<int> camino;
  for (const TNodoArboldeClasificacion* n = this; n->mipadre; n = n->mipadre)
    camino.push_back(n->posicionRelativa);
  std::string s;
  for (auto p = camino.rbegin(); p != camino.rend(); ++p) {
    if (!s.empty()) s += '.';
    s += std::to_string(*p);
  }
  return s;
}

// --- The tree --------------------------------------------------------------------------------

TRegressionTree::TRegressionTree()
    : nodoinicial(std::make_unique<TNodoArboldeClasificacion>(0, this, nullptr)) {}

TRegressionTree::~TRegressionTree() = default;

void TRegressionTree::Execute() {
  TNodoArboldeClasificacion& raiz = *nodoinicial;
  // Rows are dropped before the tables are prepared, because Preparar takes the response column as
  // it stands. The tables serve the deviance, kind 0, and every node reaches them through miarbol.
  raiz.datos.DropMissing();
  if (raiz.DiversidadTipo == 0 && raiz.datos.GetColumns() > 0)
    tablas_.Preparar(raiz.datos.Valores(1));
  raiz.Execute();
}

int TRegressionTree::count() const { return nodoinicial->count(); }

}  // namespace corvana
