/*
 * Computes nine diversity measures from one vector of abundances and reports each under one of
 * four transformations, the identity included. The collection owns the vector X and the index
 * objects, and each object reads X through its pointer back to the collection, so X must be filled
 * before calcular is called. calcular runs the kind's own Valor and hands the result to
 * transformar; a value that cannot be formed comes out as MissingValue. The click handlers keep
 * the radio group and the transformation stored in the current index in step.
 */
#include "stats/ecology/diversity_indices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "stats/multivariate/measure_controls.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

// Round to the nearest integer with halves to the even neighbour, as the indices count
// singletons, doubletons and abundance classes.
double RedondeoDiversidad(double x) { return std::nearbyint(x); }

// A finite value stays; anything else is the missing code, so that no table shows an
// infinity or a not-a-number.
double FinitoODiversidadFaltante(double x) { return std::isfinite(x) ? x : MissingValue; }

// N, the sum of the valid elements: 0 for a sample without any, where the vector's sum is the
// missing code.
double IndividuosDe(const TvectorReal& X) {
  // The missing code is turned into 0 here so that the callers' tests on N reject an empty sample
  // without knowing what number the code is.
  const double N = X.suma();
  return EsValido(N) ? N : 0;
}

}  // namespace

// --- The index base ---------------------------------------------------------------------------

TIndiceDeDiversidad::TIndiceDeDiversidad(TColecciondeIndices* coleccion, std::string nombre,
                                         std::string apodo)
    : NickName(std::move(apodo)), LaColeccion(coleccion), FNombre(std::move(nombre)) {}

const TvectorReal& TIndiceDeDiversidad::X() const { return LaColeccion->X; }

double TIndiceDeDiversidad::r() const { return X().NumeroDeObservaciones(); }

// An exception from Valor becomes the missing code, so one index that cannot be computed does not
// stop the evaluation of the others.
double TIndiceDeDiversidad::calcular() const {
  double v = MissingValue;
  try {
    v = Valor();
  } catch (...) {
    return MissingValue;
  }
  return transformar(v);
}

// The case numbers follow the order of ListaTransformaciones, and the two must change together.
// With x = 0.25 and r = 4 the cases give 0.25, 4, 0.75 and 0.25 / 1.386 = 0.180.
double TIndiceDeDiversidad::transformar(double x) const {
  if (!EsValido(x)) return MissingValue;
  switch (Transformacion) {
    case 0:
      return FinitoODiversidadFaltante(x);
    case 1:
      // A negative x is missing too, although its reciprocal would be finite.
      return x > 0 ? FinitoODiversidadFaltante(1 / x) : MissingValue;
    case 2:
      return FinitoODiversidadFaltante(1 - x);
    case 3: {
      // With r = 1 the logarithm is 0 and the quotient not finite: missing.
      const double n = r();
      return n > 0 ? FinitoODiversidadFaltante(x / std::log(n)) : MissingValue;
    }
    default:
      return MissingValue;
  }
}

std::string TIndiceDeDiversidad::Encabezado() const {
  if (Transformacion == 0) return NickName;
  const auto& patrones = LaColeccion->ListaTransformaciones;
  // A number outside the list falls back on the bare nickname, which keeps the label printable;
  // transformar gives MissingValue for the same number.
  if (Transformacion < 0 || Transformacion >= static_cast<int>(patrones.size())) return NickName;
  return Formatear(patrones[static_cast<std::size_t>(Transformacion)], NickName);
}

// --- The nine kinds ----------------------------------------------------------------------------
// N is the sum of the valid elements, r their number; every sum below runs over them.

TIndiceDeRiqueza::TIndiceDeRiqueza(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivRiqueza)),
                          std::string(TextoDe(Texto::DivApodoRiqueza))) {}

// Counts only abundances above zero, unlike r(): for 5, 0, missing and 2 the richness is 2 while
// r() is 3.
double TIndiceDeRiqueza::Valor() const {
  int presentes = 0;
  X().ParaCadaValido([&](double x, std::int32_t) { presentes += x > 0 ? 1 : 0; });
  return presentes;
}

TIndiceChao::TIndiceChao(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivRiquezaChao)),
                          std::string(TextoDe(Texto::DivApodoChao))) {}

double TIndiceChao::Valor() const {
  double F1 = 0, F2 = 0;
  X().ParaCadaValido([&](double x, std::int32_t) {
    // Rounding comes before the comparison, so abundances that are not whole still fall in a
    // class: 1.4 counts as a singleton, 1.5 and 2.5 as doubletons.
    const double k = RedondeoDiversidad(x);
    if (k == 1) ++F1;
    if (k == 2) ++F2;
  });
  // F2 is the divisor of the correction term, so a sample without doubletons has no estimate.
  if (!(F2 > 0)) return MissingValue;
  return r() + F1 * F1 / (2 * F2);
}

TIndiceDeShannon::TIndiceDeShannon(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivShannon)),
                          std::string(TextoDe(Texto::DivApodoShannon))) {}

double TIndiceDeShannon::Valor() const {
  const double N = IndividuosDe(X());
  if (!(N > 0)) return MissingValue;
  double h = 0;
  X().ParaCadaValido([&](double x, std::int32_t) {
    const double p = x / N;
    // A zero abundance is skipped because 0 times the logarithm of 0 is not a number and would
    // spoil the whole sum. Two species of 5 each give -2 * 0.5 * ln 0.5 = 0.693.
    if (p > 0) h -= p * std::log(p);
  });
  return h;
}

TIndiceSimpson::TIndiceSimpson(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivSimpson)),
                          std::string(TextoDe(Texto::DivApodoSimpson))) {}

// The sum of x(x - 1) is obtained as the sum of squares less N. Abundances 8 and 2 give (68 - 10)
// / (10 * 9) = 0.644; a single individual makes the denominator 0 and the index missing.
double TIndiceSimpson::Valor() const {
  const double N = IndividuosDe(X());
  const double denominador = N * (N - 1);
  if (!(denominador > 0)) return MissingValue;
  return (X().SumaDeCuadrados() - N) / denominador;
}

TIndiceConcentracionDeDominancia::TIndiceConcentracionDeDominancia(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivConcentracionDominancia)),
                          std::string(TextoDe(Texto::DivApodoConcentracion))) {}

// The sum of squared proportions, without the N - 1 correction of TIndiceSimpson: abundances 8 and
// 2 give 0.64 + 0.04 = 0.68.
double TIndiceConcentracionDeDominancia::Valor() const {
  const double N = IndividuosDe(X());
  if (!(N > 0)) return MissingValue;
  double d = 0;
  X().ParaCadaValido([&](double x, std::int32_t) {
    const double p = x / N;
    if (p > 0) d += p * p;
  });
  return d;
}

TIndiceMcIntosh::TIndiceMcIntosh(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivMcIntosh)),
                          std::string(TextoDe(Texto::DivApodoMcIntosh))) {}

double TIndiceMcIntosh::Valor() const {
  const double N = IndividuosDe(X());
  // Positive only for N above 1, which rules out both the zero divisor at N = 1 and a change of
  // sign below it. Abundances 3 and 4 give (7 - 5) / (7 - 2.646) = 0.459.
  const double denominador = N - std::sqrt(N);
  if (!(denominador > 0)) return MissingValue;
  return (N - std::sqrt(X().SumaDeCuadrados())) / denominador;
}

TIndiceBergerParker::TIndiceBergerParker(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivBergerParker)),
                          std::string(TextoDe(Texto::DivApodoBergerParker))) {}

double TIndiceBergerParker::Valor() const {
  const double N = IndividuosDe(X());
  if (!(N > 0)) return MissingValue;
  return X().maximo() / N;
}

TIndiceKempton::TIndiceKempton(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivKempton)),
                          std::string(TextoDe(Texto::DivApodoKempton))) {}

// The slope of the cumulative species curve between its quartiles: the species between the two
// quartile classes, with half of each of those classes, over the logarithm of the ratio of their
// abundances. For 1, 1, 2, 3, 5, 8, 8, 13 the ranks are 2 and 6, the classes 1 and 8, and the
// result (1 + 3 + 1) / ln 8 = 2.404.
double TIndiceKempton::Valor() const {
  std::vector<double> x;
  x.reserve(static_cast<std::size_t>(X().Count()));
  X().ParaCadaValido([&](double v, std::int32_t) { x.push_back(v); });
  if (x.empty()) return MissingValue;
  // The class building below needs ascending order, since it compares a value only with the last
  // class opened.
  std::sort(x.begin(), x.end());
  // The abundance classes in ascending order: value, count and cumulative count.
  struct Clase {
    double valor;
    double cuenta;
    double acumulada;
  };
  std::vector<Clase> clases;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Classes are formed on the exact values; rounding is applied later, to the two quartile
    // abundances only.
    if (clases.empty() || x[i] != clases.back().valor) clases.push_back({x[i], 0, 0});
    clases.back().cuenta += 1;
    clases.back().acumulada = static_cast<double>(i + 1);
  }
  const double n = static_cast<double>(x.size());
  // Halves go to the even rank: n = 10 gives 2.5 and 7.5, hence ranks 2 and 8.
  const double q1 = RedondeoDiversidad(0.25 * n);
  const double q3 = RedondeoDiversidad(0.75 * n);
  const std::size_t ultima = clases.size() - 1;
  std::size_t inferior = 0;
  while (inferior < ultima && clases[inferior].acumulada < q1) ++inferior;
  if (inferior == ultima) return MissingValue;  // no class above the lower one
  // Starting one class higher keeps the quartile classes distinct, so no species is counted in
  // both halves.
  std::size_t superior = inferior + 1;
  while (superior < ultima && clases[superior].acumulada < q3) ++superior;
  const double R1 = RedondeoDiversidad(clases[inferior].valor);
  const double R2 = RedondeoDiversidad(clases[superior].valor);
  // Zero abundances can fill the lower quartile class, and R1 is then no valid divisor.
  if (!(R1 > 0)) return MissingValue;
  const double logaritmo = std::log(R2 / R1);
  // Two distinct classes may round to the same integer, such as 2.1 and 2.3, which makes the
  // logarithm 0.
  if (!(logaritmo > 0)) return MissingValue;
  double M = 0;
  for (std::size_t k = inferior + 1; k < superior; ++k) M += clases[k].cuenta;
  return (clases[inferior].cuenta / 2 + M + clases[superior].cuenta / 2) / logaritmo;
}

TIndiceBulla::TIndiceBulla(TColecciondeIndices* c)
    : TIndiceDeDiversidad(c, std::string(TextoDe(Texto::DivBulla)),
                          std::string(TextoDe(Texto::DivApodoBulla))) {}

// Sums the overlap of the observed proportions with a perfectly even sample, then rescales it so
// that 1/n becomes 0 and 1 stays 1. Abundances 8 and 2 give O = 0.5 + 0.2 = 0.7 and (1.4 - 1) / 1
// = 0.4. With one species the scale has no width, hence the test on n.
double TIndiceBulla::Valor() const {
  const double N = IndividuosDe(X());
  const double n = r();
  if (!(N > 0) || !(n > 1)) return MissingValue;
  double O = 0;
  X().ParaCadaValido([&](double x, std::int32_t) { O += std::min(x / N, 1 / n); });
  return (O * n - 1) / (n - 1);
}

// --- The collection ----------------------------------------------------------------------------

TColecciondeIndices::TColecciondeIndices(TArbolDiversidad* arbol) : Arbol(arbol) {
  // This order is the index number used everywhere: the lines of the checkable list, Indice(i)
  // and, shifted by one, the columns of a node's estimates. NumeroDeIndices must equal the number
  // of entries, because Indice does not check its argument.
  indices_.push_back(std::make_unique<TIndiceDeRiqueza>(this));
  indices_.push_back(std::make_unique<TIndiceChao>(this));
  indices_.push_back(std::make_unique<TIndiceDeShannon>(this));
  indices_.push_back(std::make_unique<TIndiceSimpson>(this));
  indices_.push_back(std::make_unique<TIndiceConcentracionDeDominancia>(this));
  indices_.push_back(std::make_unique<TIndiceMcIntosh>(this));
  indices_.push_back(std::make_unique<TIndiceBergerParker>(this));
  indices_.push_back(std::make_unique<TIndiceKempton>(this));
  indices_.push_back(std::make_unique<TIndiceBulla>(this));
  ListaTransformaciones = {
      std::string(TextoDe(Texto::DivIdentidad)), std::string(TextoDe(Texto::DivInversa)),
      std::string(TextoDe(Texto::DivComplemento)), std::string(TextoDe(Texto::DivSobreLogR))};
}

TColecciondeIndices::~TColecciondeIndices() = default;

std::vector<std::string> TColecciondeIndices::ListaDeIndices() const {
  std::vector<std::string> nombres;
  for (const auto& indice : indices_) nombres.push_back(indice->Nombre());
  return nombres;
}

// Passing null unbinds the list, after which Marcado is false for every index. The handlers
// capture this, so the control must not fire them once the collection is gone.
void TColecciondeIndices::SetCheckListBox(ListaDeVerificacion* lista) {
  FCheckListBox = lista;
  if (!lista) return;
  lista->Llenar(ListaDeIndices());
  lista->AlHacerClic([this] { CheckListClick(); });
  lista->AlMoverConFlechas([this] { CheckListClick(); });
}

void TColecciondeIndices::SetRadioGroup(GrupoDeOpciones* grupo) {
  FRadioGroup = grupo;
  if (!grupo) return;
  std::vector<std::string> items;
  for (const std::string& patron : ListaTransformaciones) items.push_back(Formatear(patron, "I"));
  grupo->Llenar(items);
  grupo->AlHacerClic([this] { RadioGroupClick(); });
  grupo->SetCaption(std::string(TextoDe(Texto::DivTransformacion)));
}

// Does nothing until both controls are bound, which lets them be attached in either order.
void TColecciondeIndices::CheckListClick() {
  if (!FCheckListBox || !FRadioGroup) return;
  const int i = FCheckListBox->ItemIndex();
  if (i < 0 || i >= NumeroDeIndices) return;
  FRadioGroup->SetItemIndex(Indice(i).Transformacion);
}

void TColecciondeIndices::RadioGroupClick() {
  if (!FCheckListBox || !FRadioGroup) return;
  const int i = FCheckListBox->ItemIndex();
  // Without a current line in the list there is no index to receive the choice.
  if (i < 0 || i >= NumeroDeIndices) return;
  Indice(i).Transformacion = FRadioGroup->ItemIndex();
}

bool TColecciondeIndices::Marcado(int i) const {
  return FCheckListBox && i >= 0 && i < FCheckListBox->Count() && FCheckListBox->Checked(i);
}

}  // namespace corvana
