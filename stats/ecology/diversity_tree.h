// The diversity tree: the records of the active partition arranged by their classification
// values (the root "Total", one level per classification variable, the sampling units as
// leaves whose species abundances are pooled), each node's diversity indices with bootstrap
// standard errors and normal, percentile and BCa limits, and the tables that report them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/ecology/diversity_indices.h"

namespace corvana {

class TBarradeProgreso;
class TGrilla;
class TOperGen;
class TResultado;

// A node's data matrix: one column per leaf under the node (in tree order), one row per
// species, column after column in one block. A missing value is kept as 0 with its flag
// cleared, so that columns are added without a test per element.
struct TMatrizDeNodo {
  int especies = 0;
  int columnas = 0;
  std::vector<double> valores;
  std::vector<unsigned char> validos;
};

class TNodoArbolDiversidad {
 public:
  TNodoArbolDiversidad(TNodoArbolDiversidad* padre, TArbolDiversidad* arbol, std::string nombre);
  ~TNodoArbolDiversidad();
  TNodoArbolDiversidad(const TNodoArbolDiversidad&) = delete;
  TNodoArbolDiversidad& operator=(const TNodoArbolDiversidad&) = delete;

  TNodoArbolDiversidad& AgregarHijo(const std::string& nombre);
  // 0-based.
  TNodoArbolDiversidad& GetMiHijo(int i) const { return *MisHijos[static_cast<std::size_t>(i)]; }
  int NumeroDeHijos() const { return static_cast<int>(MisHijos.size()); }
  // Places a record under this node: `resto` is its classification text still to be read
  // (values separated by ":"), `valores` its species values.
  void Insertar(std::string_view resto, const std::vector<double>& valores);

  TMatrizDeNodo Construirmatrizdedatos() const;
  // The number of leaves under the node; 1 for a leaf.
  int ContarNodos() const;
  // Species j (1-based) summed over the leaves, missing values skipped; missing when none is
  // valid.
  double sumax(int j) const;
  double sumaF(int j) const;
  // The parent's name, "." and the node's own name at depth two or more; the own name above.
  std::string NombreCompuesto() const;

  // This node and its descendants, in pre-order; on the root, under the progress window.
  void CalcularIndices();
  // The index table (the header on the root); the abundance and count tables.
  void MostrarIndices2(TResultado& r) const;
  void MostrarAbundancias(TResultado& r, int especies) const;
  void MostrarFrecuencias(TResultado& r, int especies) const;

  TNodoArbolDiversidad* Padre;
  TArbolDiversidad* Arbol;
  std::string Nombre;
  // Per species: the number of the node's records with a valid value, and their sum (missing
  // without one). Meaningful on leaves.
  TvectorReal F;
  TvectorReal X;
  int N = 0;  // sampling units under the node, set when its indices are computed
  // 1 EST, 2 bootstrap mean (its frequency the valid replicates, nBoot), 3 bootstrap
  // deviation, 4-5 percentile limits, 6-7 BCa limits; one column per index.
  TStatMatrix Estimaciones;

 private:
  int Profundidad() const;
  // The bootstrapped nodes of this subtree, for the range of the progress window.
  std::int64_t NodosConBootstrap() const;
  double SumaDeHojas(int j, bool frecuencias) const;
  void AgregarColumnas(TMatrizDeNodo& m) const;

  std::vector<std::unique_ptr<TNodoArbolDiversidad>> MisHijos;
};

class TArbolDiversidad {
 public:
  // The operator gives the data and the result document; the two controls (not owned) are
  // bound to the collection.
  TArbolDiversidad(TOperGen* metodo, GrupoDeOpciones* radio, ListaDeVerificacion* lista);
  ~TArbolDiversidad();
  TArbolDiversidad(const TArbolDiversidad&) = delete;
  TArbolDiversidad& operator=(const TArbolDiversidad&) = delete;

  // Rebuilds the tree from the operator's active partition.
  void CargarDatos();
  // The abundance and count tables.
  void MostrarDatos();
  // Writes a node's replicates (B rows by the nine indices) into the table "Muestras
  // Bootstrap", opened on the first write of a load; nothing without a main window.
  void EscribirMuestras(const TNodoArbolDiversidad& nodo, const TStatMatrix& V);
  int Especies() const;

  std::unique_ptr<TBarradeProgreso> bp;
  std::unique_ptr<TNodoArbolDiversidad> NodoRaiz;
  TColecciondeIndices CID;
  TOperGen* Metodo;
  bool IntervalosNormales = true;
  bool IntervalosBootstrap = true;
  bool IntervalosBootstrapBCA = true;
  bool MostrarMatricesBootstrap = false;
  TGrilla* misdatosbootstrap = nullptr;
};

}  // namespace corvana
