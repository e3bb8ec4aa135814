/*
 * Keeps the category list as a vector of nodes, each holding its merged names as children, and
 * answers which category an old cell text now belongs to. Positions are plain indices, so every
 * step that moves, adds or removes nodes returns the acted-on node's new position, and positions
 * held from before may then name another node. Renaming changes the current text and leaves the
 * recorded name alone, which is what lets the lookup work after edits. Taking a node out and
 * putting it back elsewhere is the common path behind both level changes and drag and drop.
 */
#include "datamgmt/category_tree.h"

#include <QtCore/QCollator>
#include <QtCore/QString>
#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "core/services/text_helpers.h"
#include "texts/shared.h"

namespace corvana {

namespace {

auto DesplazamientoDeArbol(int i) { return static_cast<std::ptrdiff_t>(i); }

}  // namespace

void ArbolDeCategorias::CargarNombres(const std::vector<std::string>& nombres) {
  categorias_.clear();
  categorias_.reserve(nombres.size());
  for (const std::string& n : nombres) categorias_.push_back({n, TNomRec{n}, {}});
}

// The pointer leads into the tree's own vectors, so adding, removing or sorting nodes can
// invalidate it. A negative hijo selects the category itself, and an index out of range gives
// null, which the editing steps use as their validity test.
const NodoDeCategoria* ArbolDeCategorias::Nodo(PosicionDeNodo p) const {
  if (p.categoria < 0 || p.categoria >= NumeroDeCategorias()) return nullptr;
  const NodoDeCategoria& c = categorias_[static_cast<std::size_t>(p.categoria)];
  if (p.hijo < 0) return &c;
  return p.hijo < static_cast<int>(c.Hijos.size()) ? &c.Hijos[static_cast<std::size_t>(p.hijo)]
                                                   : nullptr;
}

// Both candidates point to the enclosing category even when a child matched, so a merged name
// yields its category's text.
std::string ArbolDeCategorias::NuevoNombre(const std::string& viejo) const {
  // The node loaded with the name wins over a node renamed to it: after renaming a to x and
  // then b to a, the cells a become x and the cells b become a.
  const NodoDeCategoria* porRegistro = nullptr;
  const NodoDeCategoria* porTexto = nullptr;
  for (const NodoDeCategoria& c : categorias_) {
    const auto mirar = [&](const NodoDeCategoria& n) {
      // There is no early exit here: a later node with the same recorded name replaces an earlier
      // match.
      if (n.Registro.NombreInicial == viejo) porRegistro = &c;
      if (!porTexto && n.Texto == viejo) porTexto = &c;
    };
    mirar(c);
    for (const NodoDeCategoria& h : c.Hijos) mirar(h);
  }
  if (porRegistro) return porRegistro->Texto;
  if (porTexto) return porTexto->Texto;
  return FValorFaltante;
}

// Merged names count as taken too, since Lineas lists them. With Categoría1 and Categoría3 in use
// the result is Categoría2. The loop ends because the set of used names is finite.
std::string ArbolDeCategorias::NuevaColumna() const {
  std::unordered_set<std::string> usados;
  for (const std::string& l : Lineas()) usados.insert(l);
  const std::string base(TextoDe(Texto::Categoria));
  for (int k = 1;; ++k) {
    std::string nombre = base + std::to_string(k);
    if (!usados.contains(nombre)) return nombre;
  }
}

std::vector<std::string> ArbolDeCategorias::NombresNuevos() const {
  std::vector<std::string> r;
  r.reserve(categorias_.size());
  for (const NodoDeCategoria& c : categorias_) r.push_back(c.Texto);
  return r;
}

std::vector<std::string> ArbolDeCategorias::Lineas() const {
  std::vector<std::string> r;
  for (const NodoDeCategoria& c : categorias_) {
    r.push_back(c.Texto);
    for (const NodoDeCategoria& h : c.Hijos) r.push_back(h.Texto);
  }
  return r;
}

// Registro stays untouched, so cells still holding the loaded name keep finding this node.
void ArbolDeCategorias::Renombrar(PosicionDeNodo p, const std::string& texto) {
  if (!Nodo(p)) return;
  NodoDeCategoria& c = categorias_[static_cast<std::size_t>(p.categoria)];
  (p.hijo < 0 ? c : c.Hijos[static_cast<std::size_t>(p.hijo)]).Texto = texto;
}

bool ArbolDeCategorias::NombreRepetido(PosicionDeNodo p) const {
  const NodoDeCategoria* propio = Nodo(p);
  if (!propio) return false;
  // Nodes are told apart by address, so the node does not match itself, while an equal text at
  // either level counts.
  for (const NodoDeCategoria& c : categorias_) {
    if (&c != propio && c.Texto == propio->Texto) return true;
    for (const NodoDeCategoria& h : c.Hijos)
      if (&h != propio && h.Texto == propio->Texto) return true;
  }
  return false;
}

PosicionDeNodo ArbolDeCategorias::Agregar() {
  std::string nombre = NuevaColumna();
  categorias_.push_back({nombre, TNomRec{nombre}, {}});
  return {NumeroDeCategorias() - 1, -1};
}

PosicionDeNodo ArbolDeCategorias::Ordenar(PosicionDeNodo p) {
  // Letter case is taken out of the keys themselves: a collator of the C locale tells it
  // apart whatever it is asked.
  QCollator colacion;
  colacion.setCaseSensitivity(Qt::CaseInsensitive);
  // One key per category, indexed by its position before the sort; the comparison below reads them
  // through those old positions.
  std::vector<QCollatorSortKey> claves;
  claves.reserve(categorias_.size());
  for (const NodoDeCategoria& c : categorias_) {
    const std::string minusculas = MinusculasLatinas(c.Texto);
    claves.push_back(colacion.sortKey(
        QString::fromUtf8(minusculas.data(), static_cast<qsizetype>(minusculas.size()))));
  }
  // Indices are sorted instead of nodes, so that the permutation can also tell where p went. Names
  // b, A, a give orden 1, 2, 0: equal keys keep their former order, and a p at category 0 ends at
  // 2.
  std::vector<int> orden(categorias_.size());
  std::iota(orden.begin(), orden.end(), 0);
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
    return claves[static_cast<std::size_t>(a)].compare(claves[static_cast<std::size_t>(b)]) < 0;
  });
  std::vector<NodoDeCategoria> ordenadas;
  ordenadas.reserve(categorias_.size());
  for (const int k : orden)
    ordenadas.push_back(std::move(categorias_[static_cast<std::size_t>(k)]));
  categorias_ = std::move(ordenadas);
  // The new index is the place where the old one appears in orden. hijo needs no change, because
  // children travel with their category in the same order.
  if (p.EsNodo())
    p.categoria =
        static_cast<int>(std::find(orden.begin(), orden.end(), p.categoria) - orden.begin());
  return p;
}

PosicionDeNodo ArbolDeCategorias::Subir(PosicionDeNodo p) {
  if (!p.EsCategoria() || p.categoria == 0 || !Nodo(p)) return p;
  std::swap(categorias_[static_cast<std::size_t>(p.categoria)],
            categorias_[static_cast<std::size_t>(p.categoria) - 1]);
  return {p.categoria - 1, -1};
}

PosicionDeNodo ArbolDeCategorias::Bajar(PosicionDeNodo p) {
  if (!p.EsCategoria() || p.categoria + 1 >= NumeroDeCategorias()) return p;
  std::swap(categorias_[static_cast<std::size_t>(p.categoria)],
            categorias_[static_cast<std::size_t>(p.categoria) + 1]);
  return {p.categoria + 1, -1};
}

// The position must name an existing node; callers check it with Nodo first. Erasing shifts later
// siblings down by one and leaves c no longer referring to the node taken, so the result is moved
// out beforehand.
NodoDeCategoria ArbolDeCategorias::Sacar(PosicionDeNodo p) {
  auto& c = categorias_[static_cast<std::size_t>(p.categoria)];
  if (p.hijo >= 0) {
    NodoDeCategoria n = std::move(c.Hijos[static_cast<std::size_t>(p.hijo)]);
    c.Hijos.erase(c.Hijos.begin() + DesplazamientoDeArbol(p.hijo));
    return n;
  }
  NodoDeCategoria n = std::move(c);
  categorias_.erase(categorias_.begin() + DesplazamientoDeArbol(p.categoria));
  return n;
}

PosicionDeNodo ArbolDeCategorias::NivelInferior(PosicionDeNodo p) {
  if (!p.EsCategoria() || p.categoria + 1 >= NumeroDeCategorias()) return p;
  // The next category slides into the place of the one that leaves.
  return Soltar(p, {p.categoria + 1, -1});
}

PosicionDeNodo ArbolDeCategorias::NivelSuperior(PosicionDeNodo p) {
  if (p.hijo < 0 || !Nodo(p)) return p;
  // Removing a child does not shift the categories, so p.categoria still names the former parent
  // when the insertion point is computed.
  NodoDeCategoria n = Sacar(p);
  categorias_.insert(categorias_.begin() + DesplazamientoDeArbol(p.categoria + 1), std::move(n));
  return {p.categoria + 1, -1};
}

PosicionDeNodo ArbolDeCategorias::Soltar(PosicionDeNodo arrastrado, PosicionDeNodo destino) {
  if (!Nodo(arrastrado) || !Nodo(destino)) return arrastrado;
  // Onto itself, or a category onto one of its own merged names.
  if (destino.categoria == arrastrado.categoria &&
      (arrastrado.hijo < 0 || destino.hijo == arrastrado.hijo))
    return arrastrado;
  int categoria = destino.categoria;
  // Taking out an earlier category shifts the target down. Dragging category 0 onto category 2
  // removes index 0, and the target is then at 1.
  if (arrastrado.hijo < 0 && arrastrado.categoria < categoria) --categoria;
  NodoDeCategoria n = Sacar(arrastrado);
  // The node's own children are detached and appended after it as siblings, which keeps the tree
  // at two levels.
  std::vector<NodoDeCategoria> suyos = std::move(n.Hijos);
  n.Hijos.clear();
  // This reference has to be taken after Sacar, since the erase can move the target category.
  auto& hijos = categorias_[static_cast<std::size_t>(categoria)].Hijos;
  hijos.push_back(std::move(n));
  // The place is noted before the former children are appended, so the returned position names the
  // dragged node itself.
  const int lugar = static_cast<int>(hijos.size()) - 1;
  for (NodoDeCategoria& h : suyos) hijos.push_back(std::move(h));
  return {categoria, lugar};
}

}  // namespace corvana
