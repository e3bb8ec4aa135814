// The category editor's two-level tree of names, without widgets: a first-level node is a
// category of the result and its children are names merged into it. Every node remembers
// the name it was loaded or created with, so that the cells holding that name find the node
// after any renaming, sorting or moving.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// The record a node carries: the category text the node was loaded or created with.
struct TNomRec {
  std::string NombreInicial;
};

struct NodoDeCategoria {
  std::string Texto;  // the current name
  TNomRec Registro;
  std::vector<NodoDeCategoria> Hijos;  // empty for a child
};

// Where a node stands: the category's index and, for a merged name, its index among the
// category's children (-1 for the category itself). categoria -1 is no node.
struct PosicionDeNodo {
  int categoria = -1;
  int hijo = -1;
  bool EsNodo() const { return categoria >= 0; }
  bool EsCategoria() const { return categoria >= 0 && hijo < 0; }
  bool operator==(const PosicionDeNodo&) const = default;
};

class ArbolDeCategorias {
 public:
  // Replaces the tree with one category per name, in order, each recording its own name.
  void CargarNombres(const std::vector<std::string>& nombres);
  const std::vector<NodoDeCategoria>& Categorias() const { return categorias_; }
  int NumeroDeCategorias() const { return static_cast<int>(categorias_.size()); }

  // The text that a name with no node maps to (the column's missing-value text).
  std::string FValorFaltante;

  // The new name of a cell's old text: the category of the node that was loaded with it
  // (the last such node), else the category of the first node now named so, else
  // FValorFaltante. A merged name maps to the category it was merged into.
  std::string NuevoNombre(const std::string& viejo) const;
  // "Categoría" followed by the smallest whole number from 1 that no node is named.
  std::string NuevaColumna() const;
  // The first-level names in order: the categories of the result.
  std::vector<std::string> NombresNuevos() const;
  // Every node's name in tree order, each category followed by its merged names.
  std::vector<std::string> Lineas() const;

  const NodoDeCategoria* Nodo(PosicionDeNodo p) const;
  void Renombrar(PosicionDeNodo p, const std::string& texto);
  // Whether another node is named exactly as the node at p.
  bool NombreRepetido(PosicionDeNodo p) const;

  // The editing steps. Each gives where the node it acted on stands afterwards (the same
  // position when the step does not apply to it).
  // A new category named by NuevaColumna, at the end.
  PosicionDeNodo Agregar();
  // The categories in alphabetical order without regard to letter case; merged names stay
  // under their category. Gives where the node at p went.
  PosicionDeNodo Ordenar(PosicionDeNodo p);
  // A category exchanged with the previous / next one.
  PosicionDeNodo Subir(PosicionDeNodo p);
  PosicionDeNodo Bajar(PosicionDeNodo p);
  // A category merged into the next one: it and its merged names become that category's
  // last children.
  PosicionDeNodo NivelInferior(PosicionDeNodo p);
  // A merged name made a category of its own again, right after its former category.
  PosicionDeNodo NivelSuperior(PosicionDeNodo p);
  // The dragged node (with its merged names) dropped on a node: onto a category it becomes
  // that category's last child, its merged names following it; onto a merged name it joins
  // that name's category the same way. A drop on the dragged node itself or inside it
  // changes nothing.
  PosicionDeNodo Soltar(PosicionDeNodo arrastrado, PosicionDeNodo destino);

 private:
  // The node at p taken out of the tree, with its children when it is a category.
  NodoDeCategoria Sacar(PosicionDeNodo p);
  std::vector<NodoDeCategoria> categorias_;
};

}  // namespace corvana
