/*
 * Keeps a list of means that can be sorted, centred and joined into a merge tree, and a partition
 * of that list that is merged step by step and tested with mean squares. DefinirConglomerado
 * builds the tree from the current values and Union reads it, so the tree has to be built first
 * and again after values change. A Tgrupos refers to the means by item number through gm, and
 * sorting changes those numbers, so sort before building the partition. Both mean squares also set
 * the degrees of freedom that Fglg and Fglsg return.
 */
#include "stats/models/mean_groups.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/average_linkage_tree.h"

namespace corvana {

// --- TGrupoMedias ----------------------------------------------------------------------------

TMedia* TGrupoMedias::Item(int i) const {
  return i >= 1 && i <= Count() ? items_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

void TGrupoMedias::Dim(int n) {
  items_.clear();
  nodos_.clear();
  for (int i = 0; i < n; ++i) items_.push_back(std::make_unique<TMedia>());
  FOrdenada = false;
}

void TGrupoMedias::SetValor(int i, double x) {
  if (i < 1) return;
  // The new item goes right after the last one, whatever i is: with 3 items, SetValor(10, x)
  // creates item 4.
  if (i > Count()) {
    items_.push_back(std::make_unique<TMedia>());
    items_.back()->Valor = x;
  } else {
    Item(i)->Valor = x;
  }
  FOrdenada = false;
}

double TGrupoMedias::GetValor(int i) const {
  const TMedia* m = Item(i);
  return m ? m->Valor : 1e-20;
}

void TGrupoMedias::Setn(int i, int n) {
  if (TMedia* m = Item(i)) m->n = n;
}

int TGrupoMedias::Getn(int i) const {
  const TMedia* m = Item(i);
  return m ? m->n : 0;
}

void TGrupoMedias::SetGrupo(int i, int g) {
  TMedia* m = Item(i);
  if (!m) return;
  m->Grupo = g;
  FOrdenada = false;
}

int TGrupoMedias::GetGrupo(int i) const {
  const TMedia* m = Item(i);
  return m ? m->Grupo : 0;
}

double TGrupoMedias::GetDiferencias(int i, int j) const {
  if (!Item(i) || !Item(j)) return -1;
  return std::abs(GetValor(i) - GetValor(j));
}

bool TGrupoMedias::GetHayDiferencia(int i, int j) const {
  if (!Item(i) || !Item(j)) return false;
  return GetGrupo(i) != GetGrupo(j);
}

double TGrupoMedias::Suma() const {
  double s = 0;
  for (const auto& m : items_) s += m->Valor;
  return s;
}

double TGrupoMedias::SumaCuadrados() const {
  double s = 0;
  for (const auto& m : items_) s += m->Valor * m->Valor;
  return s;
}

double TGrupoMedias::Minimo() const {
  // An empty list returns this starting value, 1e30; Maximo returns -1e30.
  double x = 1e30;
  for (const auto& m : items_) x = std::min(x, m->Valor);
  return x;
}

double TGrupoMedias::Maximo() const {
  double x = -1e30;
  for (const auto& m : items_) x = std::max(x, m->Valor);
  return x;
}

// Swaps the owning pointers, so size, group and ancestor travel with each value and the tree's
// pointers to the items stay valid. For 3, 1, 2 the pivot is 1: the first swap gives 1, 3, 2 and
// the recursion then sorts items 2 to 3.
template <class Antes>
void TGrupoMedias::Quicksort(int a, int b, Antes antes) {
  if (a >= b || a < 1 || b > Count()) return;
  int i = a;
  int j = b;
  // The pivot is held by value because the swaps may move the item it came from. The scans compare
  // strictly, so they stop at a value equal to the pivot.
  const double pivote = GetValor((a + b) / 2);
  while (i <= j) {
    while (antes(GetValor(i), pivote)) ++i;
    while (antes(pivote, GetValor(j))) --j;
    if (i <= j) {
      std::swap(items_[static_cast<std::size_t>(i - 1)], items_[static_cast<std::size_t>(j - 1)]);
      ++i;
      --j;
    }
  }
  Quicksort(a, j, antes);
  Quicksort(i, b, antes);
}

void TGrupoMedias::Ordenar(int a, int b) {
  Quicksort(a, b, [](double x, double y) { return x < y; });
  FOrdenada = true;
}

void TGrupoMedias::DOrdenar(int a, int b) {
  Quicksort(a, b, [](double x, double y) { return x > y; });
  FOrdenada = true;
}

void TGrupoMedias::SetSorted(bool ordenar) {
  if (ordenar) Ordenar(1, Count());
}

// Subtracting one constant keeps the order of the values and their differences, so FOrdenada stays
// as it is.
void TGrupoMedias::Centrar() {
  if (items_.empty()) return;
  const double media = Suma() / Count();
  for (auto& m : items_) m->Valor -= media;
}

// Each pass joins the closest two live nodes, so n items give n - 1 inner nodes. Values 1, 2, 5
// join first at distance 1 into a node at 1.5, then with 5 at distance 3.5 into a node at 3.25.
void TGrupoMedias::DefinirConglomerado() {
  nodos_.clear();
  std::vector<TMedia*> vivos;
  for (auto& m : items_) {
    // The old nodes have just been freed, so the pointers to them must be reset here.
    m->Ancestro = nullptr;
    vivos.push_back(m.get());
  }
  while (vivos.size() > 1) {
    std::size_t a = 0;
    std::size_t b = 1;
    double menor = std::abs(vivos[0]->Valor - vivos[1]->Valor);
    for (std::size_t i = 0; i < vivos.size(); ++i)
      for (std::size_t j = i + 1; j < vivos.size(); ++j) {
        const double d = std::abs(vivos[i]->Valor - vivos[j]->Valor);
        // The strict comparison keeps the earlier pair on a tie.
        if (d < menor) {
          menor = d;
          a = i;
          b = j;
        }
      }
    auto nodo = std::make_unique<TMedia>();
    // This is the midpoint when the first value is the smaller one, as in a list sorted ascending.
    nodo->Valor = vivos[a]->Valor + menor / 2;
    nodo->Distancia = menor;
    nodo->Grupo = vivos[a]->Grupo;
    vivos[a]->Ancestro = nodo.get();
    vivos[b]->Ancestro = nodo.get();
    vivos[a] = nodo.get();
    // b is greater than a, so the erasure does not move the node just placed at a.
    vivos.erase(vivos.begin() + static_cast<std::ptrdiff_t>(b));
    nodos_.push_back(std::move(nodo));
  }
}

double TGrupoMedias::Union(int i, int j) const {
  const TMedia* x = Item(i);
  const TMedia* y = Item(j);
  // Without a tree, or for an item added after it was built, the result is 0.
  if (!x || !y || !x->Ancestro || !y->Ancestro) return 0;
  x = x->Ancestro;
  y = y->Ancestro;
  // Climbs from the chain whose node was formed at the smaller distance until both stand at the
  // same value. With 1, 2, 5, items 1 and 3 start at the nodes 1.5 and 3.25; the first climbs to
  // 3.25 and the result is 3.5.
  while (x->Valor != y->Valor) {
    const bool avanzaPrimero = x->Distancia <= y->Distancia;
    if (avanzaPrimero && x->Ancestro)
      x = x->Ancestro;
    else if (y->Ancestro)
      y = y->Ancestro;
    else if (x->Ancestro)
      x = x->Ancestro;
    else
      break;  // both at the root of their chains
  }
  return x->Distancia;
}

// --- Tgrupos ---------------------------------------------------------------------------------

Tgrupos::Tgrupos(TGrupoMedias* medias) : gm(medias) {
  // Starts with one group per item, so items appended to gm later belong to no group. gm must not
  // be null and has to outlive the partition.
  for (int i = 1; i <= gm->Count(); ++i) grupos_.push_back({std::to_string(i), {i}});
}

double Tgrupos::Media(int g) const {
  const std::vector<int>& m = GetLista(g);
  if (m.empty()) return 0;
  double s = 0;
  for (int i : m) s += gm->GetValor(i);
  return s / static_cast<double>(m.size());
}

int Tgrupos::n(int g) const {
  int s = 0;
  for (int i : GetLista(g)) s += gm->Getn(i);
  return s;
}

const std::vector<int>& Tgrupos::GetLista(int g) const {
  return grupos_.at(static_cast<std::size_t>(g)).miembros;
}

// Copies the groups alone; the destination keeps its own gm and degrees of freedom.
void Tgrupos::CopiarEn(Tgrupos& destino) const { destino.grupos_ = grupos_; }

void Tgrupos::ColapsarTodo() {
  if (grupos_.empty()) return;
  for (std::size_t g = 1; g < grupos_.size(); ++g)
    grupos_[0].miembros.insert(grupos_[0].miembros.end(), grupos_[g].miembros.begin(),
                               grupos_[g].miembros.end());
  grupos_.resize(1);
}

// Builds the linkage tree over the group averages and uses just its first join, whose 1-based row
// numbers become list positions. The merged group keeps the name and position of a, and the groups
// after b move down by one.
void Tgrupos::colapsar() {
  const int k = Count();
  if (k < 2) return;
  TStatMatrix medias;
  medias.dim(k, 1);
  for (int g = 0; g < k; ++g) medias.Setvalue(g + 1, 1, Media(g));
  TArbolDePromedios promedios(medias);
  const THCluster& arbol = promedios.arbol;
  const int a = arbol.NA.Getvalue(1) - 1;
  const int b = arbol.NB.Getvalue(1) - 1;
  // Without a usable pair the partition stays as it was, so Count does not drop.
  if (a < 0 || b < 0 || a >= k || b >= k || a == b) return;
  std::vector<int>& destino = grupos_[static_cast<std::size_t>(a)].miembros;
  const std::vector<int>& origen = grupos_[static_cast<std::size_t>(b)].miembros;
  destino.insert(destino.end(), origen.begin(), origen.end());
  grupos_.erase(grupos_.begin() + b);
}

// Weights each group's plain average by its summed sizes. Two groups of size 2 with averages 1 and
// 3 give 20 - 8 * 8 / 4 = 4 with 1 degree of freedom.
double Tgrupos::CuadradoMedioGrupos() {
  double suma = 0;
  double cuadrados = 0;
  double total = 0;
  for (int g = 0; g < Count(); ++g) {
    const double ng = n(g);
    const double media = Media(g);
    suma += ng * media;
    cuadrados += ng * media * media;
    total += ng;
  }
  // Set before the early return, so Fglg is current even when the result is 0.
  Fglg_ = Count() - 1;
  if (Fglg_ < 1 || total <= 0) return 0;
  return (cuadrados - suma * suma / total) / Fglg_;
}

// Adds up the size-weighted spread of the member means around their own group's mean. A group of
// one member adds 0 to both the sum and the degrees of freedom.
double Tgrupos::CuadradoMedioSubGrupos() {
  double sc = 0;
  Fglsg_ = 0;
  for (int g = 0; g < Count(); ++g) {
    double suma = 0;
    double cuadrados = 0;
    double total = 0;
    for (int i : GetLista(g)) {
      const double ni = gm->Getn(i);
      const double x = gm->GetValor(i);
      suma += ni * x;
      cuadrados += ni * x * x;
      total += ni;
    }
    if (total > 0) sc += cuadrados - suma * suma / total;
    Fglsg_ += static_cast<int>(GetLista(g).size()) - 1;
  }
  return Fglsg_ > 0 ? sc / Fglsg_ : 0;
}

bool Tgrupos::GetDiferencias(int i, int j) const {
  for (const Grupo& g : grupos_) {
    const bool conI = std::find(g.miembros.begin(), g.miembros.end(), i) != g.miembros.end();
    const bool conJ = std::find(g.miembros.begin(), g.miembros.end(), j) != g.miembros.end();
    // An item found in no group counts as different from the others.
    if (conI || conJ) return !(conI && conJ);
  }
  return true;
}

}  // namespace corvana
