/*
 * Forms two groups of cases from the treatments left active in the dialog and runs a test on them
 * for each dependent variable. The constructor labels the controls and SetMetodo maps compacted
 * treatment names to treatments and fills the lists. From there execute chooses grupo1 and grupo2,
 * and Comparar loads x1 and x2, calls algoritmo and, if that succeeds, mostrarresultados. Derived
 * tests plug in through those two virtual methods. The values read and the one-name groups are
 * cached for one variable at a time.
 */
#include "stats/inference/two_population_comparison.h"

#include <algorithm>
#include <unordered_set>

#include "analysis/analysis_operator.h"
#include "analysis/list_box.h"
#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string Llaves(const std::vector<std::string>& nombres) {
  std::string s = "{";
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    if (i > 0) s += ',';
    s += nombres[i];
  }
  return s + "}";
}

// A copy of a list row, so that a list can be cleared and rebuilt without losing its selection.
struct ItemDeLista {
  std::string texto;
  bool seleccionado;
};

std::vector<ItemDeLista> ItemsDe(const CajaDeLista& lista) {
  std::vector<ItemDeLista> items;
  for (int i = 0; i < lista.Count(); ++i) items.push_back({lista.Texto(i), lista.Selected(i)});
  return items;
}

void Rellenar(CajaDeLista& lista, const std::vector<ItemDeLista>& items) {
  lista.Clear();
  for (const ItemDeLista& it : items) {
    const int i = lista.Agregar(it.texto, {});
    lista.SetSelected(i, it.seleccionado);
  }
}

// Moves the selected items of `origen`, from the last to the first, to the end of
// `destino`, while `origen` keeps more than `quedan` items.
void Mover(CajaDeLista& origen, CajaDeLista& destino, int quedan) {
  std::vector<ItemDeLista> items = ItemsDe(origen);
  int restantes = static_cast<int>(items.size());
  std::vector<ItemDeLista> movidos;
  // Going backwards keeps the lower indices valid after each erase. With A, B, C, D all selected
  // and quedan = 2, D and then C move, and A and B stay because restantes has reached 2.
  for (int i = restantes - 1; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    if (!items[k].seleccionado || restantes <= quedan) continue;
    movidos.push_back({items[k].texto, false});
    items.erase(items.begin() + i);
    --restantes;
  }
  if (movidos.empty()) return;
  // The rows that stay keep their selection; the moved ones are appended in the order they were
  // taken, last first.
  Rellenar(origen, items);
  for (const ItemDeLista& it : movidos) destino.Agregar(it.texto, {});
}

}  // namespace

TComparacionDeDosPoblaciones::TComparacionDeDosPoblaciones(TControlesDeComparacion& controles,
                                                           TOperGen& operador)
    : Fcontroles(controles), FMetodo(operador) {
  // The item texts must follow the numbering of THipotesis and TComparaciones, since the radio
  // groups are read back as those values.
  Fcontroles.Rotular(TRotulosDeComparacion{
      .hipotesis = std::string(TextoDe(Texto::CompPrueba)),
      .hipotesisItems = {std::string(TextoDe(Texto::CompBilateral)),
                         std::string(TextoDe(Texto::CompUnilateralDerecha)),
                         std::string(TextoDe(Texto::CompUnilateralIzquierda))},
      .comparaciones = std::string(TextoDe(Texto::CompComparaciones)),
      .comparacionesItems = {std::string(TextoDe(Texto::CompTodosContraTodos)),
                             std::string(TextoDe(Texto::CompSeleccionVsRestantes))},
      .omitir = std::string(TextoDe(Texto::CompOmitir)),
      .restituir = std::string(TextoDe(Texto::CompRestituir)),
  });
  CajaDeLista& grupos = Fcontroles.ListaGrupos();
  grupos.SetHint(std::string(TextoDe(Texto::CompHintDesactivar)));
  grupos.SetShowHint(true);
  CajaDeLista& omitidos = Fcontroles.ListaOmitidos();
  omitidos.SetHint(std::string(TextoDe(Texto::CompHintActivar)));
  omitidos.SetShowHint(true);
  SetMetodo();
}

void TComparacionDeDosPoblaciones::SetMetodo() {
  TOperGen& op = FMetodo;
  op.IdentificarTratamientos();
  const TListaTratamientos& t = op.ListaTratamientos;
  nombres_.clear();
  tratamientosDe_.clear();
  for (int i = 0; i < t.Count(); ++i) {
    std::string nombre = Compactar(t.Strings(i));
    // Treatments whose names become equal once compacted share one entry, so the lists show the
    // name once and its group takes the cases of them all. The name is moved only after this call
    // has copied it as the key.
    auto [lugar, nuevo] = tratamientosDe_.try_emplace(nombre);
    lugar->second.push_back(i);
    if (nuevo) nombres_.push_back(std::move(nombre));
  }
  CajaDeLista& grupos = Fcontroles.ListaGrupos();
  CajaDeLista& omitidos = Fcontroles.ListaOmitidos();
  // After an earlier run the lists keep the user's omissions and selection, provided each current
  // name is in one of them. A single name found in neither clears the flag and forces a rebuild.
  // The name maps above are renewed in both cases.
  if (op.AlgoritmoEjecutado) {
    std::unordered_set<std::string> listados;
    for (const CajaDeLista* lista : {&grupos, &omitidos})
      for (int i = 0; i < lista->Count(); ++i) listados.insert(lista->Texto(i));
    for (const std::string& n : nombres_)
      if (!listados.contains(n)) op.AlgoritmoEjecutado = false;
  }
  if (op.AlgoritmoEjecutado) return;
  grupos.Clear();
  for (const std::string& n : nombres_) grupos.Agregar(n, {});
  omitidos.Clear();
  if (grupos.Count() > 0) {
    // Starts with the first group selected, so that the selection against the rest has a group 1
    // from the outset.
    grupos.SetSelected(0, true);
    grupos.SetItemIndex(0);
  }
}

// Lets the getters share one rule for a bad index: null here becomes a missing value or a count of
// 0 there.
const TvectorReal* TComparacionDeDosPoblaciones::Grupo(int i) const {
  return i == 1 ? &x1 : i == 2 ? &x2 : nullptr;
}

double TComparacionDeDosPoblaciones::getmedia(int i) const {
  const TvectorReal* x = Grupo(i);
  return x ? x->Media() : MissingValue;
}

double TComparacionDeDosPoblaciones::getmediana(int i) const {
  const TvectorReal* x = Grupo(i);
  return x ? x->Mediana() : MissingValue;
}

double TComparacionDeDosPoblaciones::getvarianza(int i) const {
  const TvectorReal* x = Grupo(i);
  return x ? x->Varianza() : MissingValue;
}

double TComparacionDeDosPoblaciones::getn(int i) const {
  const TvectorReal* x = Grupo(i);
  return x ? x->NumeroDeObservaciones() : 0;
}

std::string TComparacionDeDosPoblaciones::getGrupo(int i) const {
  return Llaves(i == 2 ? grupo2 : grupo1);
}

std::string TComparacionDeDosPoblaciones::gettipodeprueba() const {
  switch (Fcontroles.Hipotesis()) {
    case THipotesis::UnilateralDerecha:
      return std::string(TextoDe(Texto::CompUnilatDer));
    case THipotesis::UnilateralIzquierda:
      return std::string(TextoDe(Texto::CompUnilatIzq));
    case THipotesis::Bilateral:
      break;
  }
  return std::string(TextoDe(Texto::CompBilateral));
}

std::vector<int> TComparacionDeDosPoblaciones::CasosDe(const std::vector<std::string>& grupo) const {
  std::vector<int> casos;
  int tratamientos = 0;
  for (const std::string& nombre : grupo) {
    const auto lugar = tratamientosDe_.find(nombre);
    // Lists kept from an earlier partition may still hold names this one lacks; such a name adds
    // no cases.
    if (lugar == tratamientosDe_.end()) continue;
    for (int t : lugar->second) {
      const TVectorEntero* v = FMetodo.ListaTratamientos.Objects(t);
      if (!v) continue;
      ++tratamientos;
      for (int k = 1; k <= v->Count(); ++k) casos.push_back(v->Getvalue(k));
    }
  }
  // Each treatment's cases are in record order already; several treatments are merged
  // (two of them may also share one compacted name).
  if (tratamientos > 1) std::ranges::sort(casos);
  return casos;
}

// Case numbers and vector positions start at 1 while valores_ starts at 0, so case 1 reads
// valores_[0]. The values must already be those of the wanted variable, which cargardatos sees to.
void TComparacionDeDosPoblaciones::Llenar(TvectorReal& x,
                                          const std::vector<std::string>& grupo) const {
  const std::vector<int> casos = CasosDe(grupo);
  x.dim(static_cast<int>(casos.size()));
  for (std::size_t k = 0; k < casos.size(); ++k)
    x.Setvalue(static_cast<int>(k) + 1, valores_[static_cast<std::size_t>(casos[k] - 1)]);
}

void TComparacionDeDosPoblaciones::Cargar(TvectorReal& x, const std::vector<std::string>& grupo) {
  // A group of several names comes from the selection against the rest, which is compared once per
  // variable, so caching it would gain nothing.
  if (grupo.size() != 1) {
    Llenar(x, grupo);
    return;
  }
  // With four groups, all against all meets each one in three comparisons per variable; only the
  // first fills the vector, and the others copy it.
  auto [lugar, nuevo] = cargados_.try_emplace(grupo.front());
  if (nuevo) {
    Llenar(lugar->second, grupo);
    // Every check reads them; the copies below carry them along.
    lugar->second.Media();
    lugar->second.Varianza();
  }
  x = lugar->second;
}

void TComparacionDeDosPoblaciones::cargardatos(int variable) {
  // The partition's values of a variable are read once for all its comparisons.
  if (variableLeida_ != variable) {
    const int n = FMetodo.RegistrosDe.Count();
    valores_.resize(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
      valores_[static_cast<std::size_t>(i - 1)] = FMetodo.LeerDatosY(i, variable);
    variableLeida_ = variable;
    // The cached groups were built from the previous variable's values and would give wrong
    // results if kept.
    cargados_.clear();
  }
  Cargar(x1, grupo1);
  Cargar(x2, grupo2);
  NombreVariable = FMetodo.LeerListaYEtiqueta(variable - 1);
}

// Empty groups are ruled out before the variances are looked at. One constant group is accepted;
// only two constant groups are refused.
bool TComparacionDeDosPoblaciones::algoritmo() {
  MensajeDeError.clear();
  if (x1.NumeroDeObservaciones() == 0) {
    MensajeDeError = Formatear(Texto::CompGrupoSinDatos, getGrupo(1));
    return false;
  }
  if (x2.NumeroDeObservaciones() == 0) {
    MensajeDeError = Formatear(Texto::CompGrupoSinDatos, getGrupo(2));
    return false;
  }
  if (x1.Varianza() == 0 && x2.Varianza() == 0) {
    MensajeDeError =
        Formatear(Texto::CompConstanteEnAmbas, NombreVariable, getGrupo(1), getGrupo(2));
    return false;
  }
  return true;
}

void TComparacionDeDosPoblaciones::mostrarresultados(int /*variable*/) {}

// A failed check skips the output of this comparison only; execute still goes on to the next.
// Error and ErrorMessage are rewritten each time, so a success clears what an earlier failure
// left.
void TComparacionDeDosPoblaciones::Comparar(int variable) {
  cargardatos(variable);
  const bool bien = algoritmo();
  FMetodo.Error = !bien;
  // The failed check's reason is what the frame shows when this comparison ends the run.
  FMetodo.ErrorMessage = bien ? std::string() : MensajeDeError;
  if (bien) mostrarresultados(variable);
}

void TComparacionDeDosPoblaciones::execute() {
  TOperGen& op = FMetodo;
  // Leaves before touching the error fields or opening the progress window.
  if (op.Estado != 0) return;
  CajaDeLista& grupos = Fcontroles.ListaGrupos();
  // With fewer than two groups there is nothing to compare: say so rather than end with
  // an empty result.
  if (grupos.Count() < 2) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::CompAlMenosDosGrupos);
    return;
  }
  const int variables = op.ListaY.Count();
  TBarradeProgreso progreso;
  progreso.setmax(variables);
  progreso.Show();
  for (int j = 1; j <= variables; ++j) {
    progreso.setCaption(
        Formatear(Texto::CompProgreso, TextoDe(Texto::CompCalculando), op.LeerListaYEtiqueta(j - 1)));
    // All against all takes each unordered pair once, with the earlier group in the list as group
    // 1: four groups give six comparisons. The order matters to the one-sided alternatives.
    if (Fcontroles.Comparaciones() == TComparaciones::TodosContraTodos) {
      for (int a = 0; a < grupos.Count(); ++a)
        for (int b = a + 1; b < grupos.Count(); ++b) {
          grupo1 = {grupos.Texto(a)};
          grupo2 = {grupos.Texto(b)};
          Comparar(j);
        }
    } else {
      // Both must be emptied first, because the loop appends and they still hold the names of the
      // previous variable.
      grupo1.clear();
      grupo2.clear();
      for (int i = 0; i < grupos.Count(); ++i)
        (grupos.Selected(i) ? grupo1 : grupo2).push_back(grupos.Texto(i));
      Comparar(j);
    }
    progreso.next();
  }
  progreso.cerrar();
}

void TComparacionDeDosPoblaciones::listagruposOnDblClick() {
  CajaDeLista& grupos = Fcontroles.ListaGrupos();
  // Two groups must remain for a comparison, so at least three are needed before one can be
  // omitted.
  if (grupos.Count() < 3) {
    Ui().Error(std::string(TextoDe(Texto::CompAccionInvalida)));
    return;
  }
  // The move has to come before the selection is cleared, since it takes the selected rows.
  // FijarComparaciones does not run the click handler, hence the explicit call to
  // ComparacionesOnClick.
  Mover(grupos, Fcontroles.ListaOmitidos(), 2);
  Fcontroles.FijarComparaciones(TComparaciones::TodosContraTodos);
  ComparacionesOnClick();
}

// With a floor of 0 the omitted list may be emptied. Restored groups go to the end of the active
// list, not to their former place, which can change which group of a pair comes first.
void TComparacionDeDosPoblaciones::ListaOmitidosOnDblClick() {
  Mover(Fcontroles.ListaOmitidos(), Fcontroles.ListaGrupos(), 0);
}

// Picking a group only has meaning when the selection is compared with the rest, so a click
// switches to that pairing.
void TComparacionDeDosPoblaciones::ListaGruposOnClik() {
  Fcontroles.FijarComparaciones(TComparaciones::SeleccionVsRestantes);
}

// All against all ignores the selection, so it is cleared to keep the list from suggesting
// otherwise.
void TComparacionDeDosPoblaciones::ComparacionesOnClick() {
  if (Fcontroles.Comparaciones() == TComparaciones::TodosContraTodos)
    Fcontroles.ListaGrupos().ClearSelection();
}

}  // namespace corvana
