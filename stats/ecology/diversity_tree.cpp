/*
 * Turns the records of the active partition into a tree of nested groups and computes the
 * diversity indices at every node. CargarDatos splits each record's treatment name at the colons
 * to find its leaf, where the abundances are pooled by species. CalcularIndices then walks the
 * tree from the root, lays out the leaves under each node as a matrix and passes it to the
 * collection's execute. All nodes share the tree's progress bar and collection, and CargarDatos
 * must run first because it creates the root.
 */
#include "stats/ecology/diversity_tree.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/matrix_to_table.h"
#include "data/window/window_table.h"
#include "texts/ecology.h"

namespace corvana {

// --- Nodes -------------------------------------------------------------------------------------

TNodoArbolDiversidad::TNodoArbolDiversidad(TNodoArbolDiversidad* padre, TArbolDiversidad* arbol,
                                           std::string nombre)
    : Padre(padre), Arbol(arbol), Nombre(std::move(nombre)) {}

TNodoArbolDiversidad::~TNodoArbolDiversidad() = default;

// The reference stays valid when more children are added, since the vector moves only the owning
// pointers.
TNodoArbolDiversidad& TNodoArbolDiversidad::AgregarHijo(const std::string& nombre) {
  MisHijos.push_back(std::make_unique<TNodoArbolDiversidad>(this, Arbol, nombre));
  return *MisHijos.back();
}

// Takes one level off the name per call and creates nodes on the way as needed. "A:B" goes to
// child A with ":B" left, then to child B with nothing left, and the values are pooled there.
void TNodoArbolDiversidad::Insertar(std::string_view resto, const std::vector<double>& valores) {
  // Skips a run of colons, so "A::B" reaches the same leaf as "A:B" and a trailing colon opens no
  // further level.
  const std::size_t inicio = resto.find_first_not_of(':');
  if (inicio != std::string_view::npos) {
    resto.remove_prefix(inicio);
    const std::size_t fin = std::min(resto.find(':'), resto.size());
    const std::string valor = SacarEspacio(resto.substr(0, fin));
    resto.remove_prefix(fin);
    for (const auto& hijo : MisHijos)
      if (hijo->Nombre == valor) return hijo->Insertar(resto, valores);
    return AgregarHijo(valor).Insertar(resto, valores);
  }
  // A leaf: the record's valid values pool into its species.
  const int especies = static_cast<int>(valores.size());
  // Sizes the leaf at its first record; later records find the size right and keep the sums.
  if (X.Count() != especies) {
    X.dim(especies);
    F.dim(especies);
  }
  for (int j = 1; j <= especies; ++j) {
    const double y = valores[static_cast<std::size_t>(j - 1)];
    if (!EsValido(y)) continue;
    // The first valid value replaces the missing code instead of being added to it. Records 3,
    // missing and 4 leave X = 7 and F = 2, and a species never seen stays missing rather than 0.
    if (!EsValido(X.Getvalue(j))) {
      X.Setvalue(j, y);
      F.Setvalue(j, 1);
    } else {
      X.Setvalue(j, X.Getvalue(j) + y);
      F.Setvalue(j, F.Getvalue(j) + 1);
    }
  }
}

// Counts the leaves, which are the sampling units; a node without children counts itself, so the
// result is at least 1.
int TNodoArbolDiversidad::ContarNodos() const {
  if (MisHijos.empty()) return 1;
  int hojas = 0;
  for (const auto& hijo : MisHijos) hojas += hijo->ContarNodos();
  return hojas;
}

// Appends one column per leaf, species by species, in the order of the children. With 3 species,
// species 2 of the second leaf is at position 3 + 1 = 4 of both vectors.
void TNodoArbolDiversidad::AgregarColumnas(TMatrizDeNodo& m) const {
  if (!MisHijos.empty()) {
    for (const auto& hijo : MisHijos) hijo->AgregarColumnas(m);
    return;
  }
  // A leaf never sized (a root without records) reads as all missing.
  for (int j = 1; j <= m.especies; ++j) {
    const double x = X.Getvalue(j);
    // The 0 stored for a missing species is only a filler; validos tells it from a real abundance
    // of zero.
    m.valores.push_back(EsValido(x) ? x : 0);
    m.validos.push_back(EsValido(x) ? 1 : 0);
  }
  ++m.columnas;
}

TMatrizDeNodo TNodoArbolDiversidad::Construirmatrizdedatos() const {
  TMatrizDeNodo m;
  m.especies = Arbol->Especies();
  const auto tamanio =
      static_cast<std::size_t>(m.especies) * static_cast<std::size_t>(ContarNodos());
  m.valores.reserve(tamanio);
  m.validos.reserve(tamanio);
  AgregarColumnas(m);
  return m;
}

// Missing leaves are ignored and the sum is missing only when all of them are: 4, missing and 6
// give 10.
double TNodoArbolDiversidad::SumaDeHojas(int j, bool frecuencias) const {
  if (MisHijos.empty()) return (frecuencias ? F : X).Getvalue(j);
  double suma = MissingValue;
  for (const auto& hijo : MisHijos) {
    const double v = hijo->SumaDeHojas(j, frecuencias);
    if (EsValido(v)) suma = EsValido(suma) ? suma + v : v;
  }
  return suma;
}

double TNodoArbolDiversidad::sumax(int j) const { return SumaDeHojas(j, false); }
double TNodoArbolDiversidad::sumaF(int j) const { return SumaDeHojas(j, true); }

int TNodoArbolDiversidad::Profundidad() const {
  int p = 0;
  for (const TNodoArbolDiversidad* n = Padre; n; n = n->Padre) ++p;
  return p;
}

std::string TNodoArbolDiversidad::NombreCompuesto() const {
  // From the second level down the parent's name is put in front, because equal names can occur
  // under different parents. Only the nearest parent is used: the leaf of "A:B:C" reads "B.C".
  if (Profundidad() >= 2) return Padre->Nombre + "." + Nombre;
  return Nombre;
}

std::int64_t TNodoArbolDiversidad::NodosConBootstrap() const {
  const int unidades = ContarNodos();
  std::int64_t n = unidades >= 2 || Arbol->CID.EstimacionPorBootstrapParaCasos ? 1 : 0;
  for (const auto& hijo : MisHijos) n += hijo->NodosConBootstrap();
  return n;
}

void TNodoArbolDiversidad::CalcularIndices() {
  const bool raiz = Padre == nullptr;
  TBarradeProgreso& progreso = *Arbol->bp;
  if (raiz) {
    // The bar ends full: one step per replicate of every node that is bootstrapped.
    const std::int64_t pasos = NodosConBootstrap() * Arbol->CID.Fciclosbootstrap;
    progreso.setmin(0);
    // The product is formed in 64 bits and capped, since the bar takes an int.
    progreso.setmax(static_cast<int>(std::min<std::int64_t>(pasos, INT_MAX)));
    progreso.setposicion(0);
    progreso.Show();
  }
  {
    // The inner block releases this node's matrix before the children are visited, so one matrix
    // at a time is held however deep the tree is.
    const TMatrizDeNodo datos = Construirmatrizdedatos();
    // MostrarIndices2 later reads N to decide which rows the node gets.
    N = datos.columnas;
    Arbol->CID.execute(*this, datos, Estimaciones);
  }
  for (const auto& hijo : MisHijos) hijo->CalcularIndices();
  if (raiz) progreso.Hide();
}

// --- The tree ----------------------------------------------------------------------------------

TArbolDiversidad::TArbolDiversidad(TOperGen* metodo, GrupoDeOpciones* radio,
                                   ListaDeVerificacion* lista)
    : bp(std::make_unique<TBarradeProgreso>()), CID(this), Metodo(metodo) {
  bp->setCaption(std::string(TextoDe(Texto::DivCalculandoIndice)));
  CID.SetRadioGroup(radio);
  CID.SetCheckListBox(lista);
}

TArbolDiversidad::~TArbolDiversidad() = default;

int TArbolDiversidad::Especies() const { return Metodo ? Metodo->ListaY.Count() : 0; }

void TArbolDiversidad::CargarDatos() {
  // Forgets the table of an earlier run, so the first samples written afterwards open a new one.
  misdatosbootstrap = nullptr;
  NodoRaiz =
      std::make_unique<TNodoArbolDiversidad>(nullptr, this, std::string(TextoDe(Texto::DivTotal)));
  TOperGen& op = *Metodo;
  if (op.ListaX.Count() == 0 && op.FuenteDatos()) {
    // Every record becomes its own sampling unit, named by its case label.
    auto indice = std::make_unique<TIndiceColumna>(std::make_unique<std::vector<std::string>>());
    indice->Setvalue(0);
    op.ListaX.Add(op.FuenteDatos()->LeerNombre(0), std::move(indice));
  }
  // Comes after the column is added above, because the treatments are formed from the
  // classification columns in ListaX.
  op.IdentificarTratamientosyGenerarIndices();
  const int especies = Especies();
  std::vector<TvectorReal> columnas;
  // Each column is fetched once here instead of once per record in the loop below.
  for (int j = 1; j <= especies; ++j) columnas.push_back(op.ColumnaY(j));
  std::vector<double> valores(static_cast<std::size_t>(especies));
  for (int i = 1; i <= op.IndiceTrat.Count(); ++i) {
    const int t = op.IndiceTrat.Getvalue(i);
    // A negative number marks a record that belongs to no treatment, and it enters no leaf.
    if (t < 0) continue;
    for (int j = 1; j <= especies; ++j)
      valores[static_cast<std::size_t>(j - 1)] =
          columnas[static_cast<std::size_t>(j - 1)].Getvalue(i);
    // The treatment's name is the record's classification values joined by ":", the text
    // that Tratamiento gives, read once per treatment rather than once per record.
    NodoRaiz->Insertar(op.ListaTratamientos.Strings(t), valores);
  }
}

void TArbolDiversidad::MostrarDatos() {
  if (!NodoRaiz || !Metodo || !Metodo->Resultado) return;
  NodoRaiz->MostrarAbundancias(*Metodo->Resultado, Especies());
  NodoRaiz->MostrarFrecuencias(*Metodo->Resultado, Especies());
}

void TArbolDiversidad::EscribirMuestras(const TNodoArbolDiversidad& nodo, const TStatMatrix& V) {
  // Taken before the table is opened, as the pointer is no longer null afterwards. The first node
  // starts the table and later ones pass true as the last argument of mostrarmatriz.
  const bool primera = misdatosbootstrap == nullptr;
  if (primera) misdatosbootstrap = AbrirTablaNuevaOculta();
  // If no table could be opened the samples are skipped, and the next node tries again.
  if (!misdatosbootstrap) return;
  std::vector<std::string> nombres{std::string(TextoDe(Texto::DivGrupo))};
  for (const std::string& n : CID.ListaDeIndices()) nombres.push_back(n);
  mostrarmatriz(*misdatosbootstrap, V, std::string(TextoDe(Texto::DivMuestrasBootstrap)),
                nodo.NombreCompuesto(), &nombres, !primera);
  if (TablaDeVentana* ventana = VentanaDeTabla(misdatosbootstrap)) ventana->Activar();
  misdatosbootstrap->show();
}

}  // namespace corvana
