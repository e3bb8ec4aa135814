/*
 * Keeps a chosen variance or correlation structure in step with the dialog's controls. A user's
 * edit reaches a handler, which may check a variable name against the list and then runs the
 * virtual actualizar. That reads the controls into the fields and ends in the virtual show, which
 * writes the fields back and asks expresion for the new R text. Derived classes read their own
 * controls before calling the base version, or show would overwrite them with old values. The
 * handlers hold a bare this pointer, so free must detach them before the object is destroyed if
 * the controls live on.
 */
#include "r/mixed/variance_structures.h"

#include <algorithm>

#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/model_text_names.h"
#include "r/mixed/term_memo_check.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/mixed.h"

namespace corvana {

namespace {

bool MismoNombreDeVariable(const std::string& a, const std::string& b) {
  return MinusculasLatinas(a) == MinusculasLatinas(b);
}

// The empty list is static so that the returned reference stays valid; with a null list no name is
// found.
const std::vector<std::string>& ListaOVacia(const std::vector<std::string>* lista) {
  static const std::vector<std::string> kSinVariables;
  return lista ? *lista : kSinVariables;
}

}  // namespace

// The question is negated twice: R answering FALSE to !is.factor makes the oracle return true. R
// is asked at each call, so the answer follows the current data frame.
OraculoDeFactor FactorSegunR() {
  return [](const std::string& variable) {
    return !ConectorDeR().booleanEvaluate("!is.factor(" + misdatos + "$" +
                                          SimboloSiHaceFalta(SacarEspacio(variable)) + ")");
  };
}

// The closure owns its list, so later changes to the caller's list do not reach it. Spaces are
// taken out of the variable asked about, not out of the list's entries.
OraculoDeFactor FactorSegunLista(std::vector<std::string> clasificacion) {
  return [clasificacion = std::move(clasificacion)](const std::string& variable) {
    const std::string nombre = SacarEspacio(variable);
    return std::any_of(clasificacion.begin(), clasificacion.end(),
                       [&](const std::string& x) { return MismoNombreDeVariable(x, nombre); });
  };
}

// Installs handlers but reads no control and does not call show, whose derived versions could not
// be reached from a base constructor. The fields keep their defaults until actualizar runs or a
// caller sets them.
TBaseCorStructVarFunc::TBaseCorStructVarFunc(EditDeTexto* edX, MemoEnriquecido* memo,
                                             EditDeTexto* expresionEdit, CajaDeGrupo* gbX,
                                             const std::vector<std::string>* lista)
    : listadevariables(lista), edCov(edX), memoEstratos(memo), edExpresion(expresionEdit) {
  if (edCov) edCov->FijarAlCambiar([this] { edVarFunCovChange(edCov); });
  if (memoEstratos) {
    memoEstratos->FijarAlSoltarTecla([this](int tecla) { memoVarFunEstratKeyDown(tecla); });
    memoEstratos->FijarAlSalir([this] { memoVarFunEstratExit(); });
  }
  if (gbX) gbX->FijarTitulo(std::string(TextoDe(Texto::MixCovariableDeVarianza)));
}

// A null sender skips the name check; the spin boxes, the metric box and the nugget check box use
// it just to trigger an update.
void TBaseCorStructVarFunc::edVarFunCovChange(EditDeTexto* sender) {
  if (sender) {
    const std::string texto = sender->Texto();
    const std::vector<std::string>& lista = ListaOVacia(listadevariables);
    const auto v = std::find_if(lista.begin(), lista.end(), [&](const std::string& x) {
      return MismoNombreDeVariable(x, texto);
    });
    if (v == lista.end()) {
      // An unknown name is marked but not rejected: actualizar below still takes it into the state
      // and the R text.
      sender->FijarResaltado(true);
    } else {
      sender->FijarResaltado(false);
      sender->FijarTexto(*v);
    }
  }
  actualizar();
}

// Other keys leave the state alone, so a half-typed criterion is not validated until one of these
// two keys or the memo's exit.
void TBaseCorStructVarFunc::memoVarFunEstratKeyDown(int tecla) {
  if (tecla == 13 || tecla == 9) actualizar();
}

void TBaseCorStructVarFunc::memoVarFunEstratExit() { actualizar(); }

void TBaseCorStructVarFunc::actualizar() {
  if (memoEstratos) {
    compactarmemoyvalidar(*memoEstratos, ListaOVacia(listadevariables));
    std::vector<std::string> lineas = memoEstratos->Lineas();
    std::vector<bool> marcas = memoEstratos->Marcas();
    // Both vectors must have the same length before lines and marks are erased in pairs.
    marcas.resize(lineas.size(), false);
    // Going backwards keeps the indices still to visit unchanged by an erase. Lines A, empty, B
    // with marks false, false, true end as A, B with false, true.
    for (std::size_t k = lineas.size(); k-- > 0;) {
      lineas[k] = SacarEspacio(lineas[k]);
      if (!lineas[k].empty()) continue;
      lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(k));
      marcas.erase(marcas.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // Writing the cleaned lines now makes the memo equal to estratos, so show finds no difference
    // and leaves the marks in place. Marked criteria stay in estratos too.
    memoEstratos->FijarLineasMarcadas(lineas, marcas);
    estratos = lineas;
  }
  if (edCov) covariable = edCov->Texto();
  show();
}

void TBaseCorStructVarFunc::show() {
  if (edCov) edCov->FijarTexto(covariable);
  // The memo keeps its marks when it already holds the criteria.
  if (memoEstratos && memoEstratos->Lineas() != estratos) memoEstratos->FijarLineas(estratos);
  if (edExpresion) {
    edExpresion->FijarTexto("");
    edExpresion->FijarTexto(expresion());
  }
}

std::string TBaseCorStructVarFunc::expresion() const {
  return "~" + (StringVacio(covariable) ? std::string("fitted(.)") : CovariableEnR()) +
         estratificacion();
}

std::string TBaseCorStructVarFunc::estratificacion() const { return EstratificacionUnida("*"); }

// Criteria A and B, if their names need no change for R, give |A*B with "*" and |A/B with "/".
std::string TBaseCorStructVarFunc::EstratificacionUnida(const char* separador) const {
  if (estratos.empty()) return {};
  std::string texto = "|";
  for (std::size_t k = 0; k < estratos.size(); ++k) {
    if (k > 0) texto += separador;
    texto += TerminoDeModeloEnR(estratos[k]);
  }
  return texto;
}

std::string TBaseCorStructVarFunc::CovariableEnR() const { return TerminoDeModeloEnR(covariable); }

// Handlers are removed before the controls are cleared, so that clearing cannot start an update of
// this object. The covariable field keeps its value; estratos is emptied.
void TBaseCorStructVarFunc::free() {
  if (edCov) {
    edCov->FijarAlCambiar({});
    edCov->FijarTexto("");
  }
  if (memoEstratos) {
    memoEstratos->FijarAlSoltarTecla({});
    memoEstratos->FijarAlSalir({});
    memoEstratos->FijarAlCambiar({});
    memoEstratos->FijarLineas({});
  }
  if (edExpresion) {
    edExpresion->FijarAlCambiar({});
    edExpresion->FijarTexto("");
  }
  estratos.clear();
}

// Hides the Y frame and both option frames, whatever the previous structure left visible. Derived
// constructors run afterwards and turn on the frames they need; the order title replaces the one
// set by the base.
TcorStruct::TcorStruct(const ControlesDeCorrelacion& c)
    : TBaseCorStructVarFunc(c.edX, c.memoEstratos, c.edExpresion, c.gbX, c.listadevariables),
      esFactor_(FactorSegunR()) {
  if (c.gbY) {
    c.gbY->FijarTitulo("");
    c.gbY->FijarHabilitada(false);
    c.gbY->FijarVisible(false);
  }
  if (c.gbX) c.gbX->FijarTitulo(std::string(TextoDe(Texto::MixVariableDeOrden)));
  for (CajaDeGrupo* g : {c.gbOpcionesSpatial, c.gbOpcionesARMA}) {
    if (!g) continue;
    g->FijarHabilitada(false);
    g->FijarVisible(false);
  }
}

std::string TcorStruct::estratificacion() const { return EstratificacionUnida("/"); }

std::string TcorStruct::SegunFactor(const char* siNoFactor, const char* siFactor,
                                    const char* sinOrden) const {
  // This test comes first so that the oracle, which may have to ask R, is not called without a
  // variable. For corAR1 with criterion A the result is corAR1(form=~1|A).
  if (StringVacio(covariable)) return Formatear(sinOrden, "1", estratificacion());
  const bool factor = esFactor_(covariable);
  return Formatear(factor ? siFactor : siNoFactor, CovariableEnR(), estratificacion());
}

TcorARMA::TcorARMA(const ControlesDeCorrelacion& c)
    : TcorStruct(c), qspinedit(c.qSEdit), pspinedit(c.pSedit) {
  for (CajaNumerica* s : {pspinedit, qspinedit})
    if (s) s->FijarAlCambiar([this] { edVarFunCovChange(nullptr); });
  if (c.gbOpcionesARMA) {
    c.gbOpcionesARMA->FijarHabilitada(true);
    c.gbOpcionesARMA->FijarVisible(true);
  }
}

// The orders must be read before the base call, which ends in show. If the user moves p from 1 to
// 2, reading it afterwards would find the 1 that show had just written back.
void TcorARMA::actualizar() {
  if (pspinedit) p = pspinedit->Valor();
  if (qspinedit) q = qspinedit->Valor();
  TcorStruct::actualizar();
}

void TcorARMA::show() {
  TcorStruct::show();
  if (pspinedit) pspinedit->FijarValor(p);
  if (qspinedit) qspinedit->FijarValor(q);
}

void TcorARMA::free() {
  for (CajaNumerica* s : {pspinedit, qspinedit})
    if (s) s->FijarAlCambiar({});
  TcorStruct::free();
}

TSpactialCorStruct::TSpactialCorStruct(const ControlesDeCorrelacion& c)
    : TcorStruct(c), edX(c.edX), edY(c.edY), cboxMetrica(c.cbMetrica), cbnugget(c.cbnugget) {
  // The Y edit passes itself as sender, so its name is checked against the list like the X name,
  // whose handler the base installed.
  if (edY) edY->FijarAlCambiar([this] { edVarFunCovChange(edY); });
  if (cboxMetrica) {
    cboxMetrica->FijarItems({"euclidean", "manhattan", "maximum"});
    // Index 0 is euclidean, the same as the initial value of metrica, so control and field agree
    // from the start.
    cboxMetrica->FijarItemIndex(0);
    cboxMetrica->FijarAlCambiar([this] { edVarFunCovChange(nullptr); });
  }
  if (cbnugget) {
    cbnugget->FijarMarcada(false);
    cbnugget->FijarAlPulsar([this] { edVarFunCovChange(nullptr); });
  }
  // Reopens the frames that the TcorStruct constructor has just hidden, so it depends on running
  // after it.
  for (CajaDeGrupo* g : {c.gbOpcionesSpatial, c.gbY}) {
    if (!g) continue;
    g->FijarHabilitada(true);
    g->FijarVisible(true);
  }
  if (c.gbX) c.gbX->FijarTitulo(std::string(TextoDe(Texto::MixCoordenadaX)));
  if (c.gbY) c.gbY->FijarTitulo(std::string(TextoDe(Texto::MixCoordenadaY)));
}

void TSpactialCorStruct::actualizar() {
  if (edX) covariable = edX->Texto();
  if (edY) Y = edY->Texto();
  if (cboxMetrica) {
    const std::vector<std::string> items = cboxMetrica->Items();
    const int i = cboxMetrica->ItemIndex();
    // With no selection (index -1) the previous metric is kept.
    if (i >= 0 && i < static_cast<int>(items.size())) metrica = items[static_cast<std::size_t>(i)];
  }
  if (cbnugget) nugget = cbnugget->Marcada() ? "TRUE" : "FALSE";
  TcorStruct::actualizar();
}

void TSpactialCorStruct::show() {
  // The base version writes the R text from the fields, so it does not depend on the controls
  // refreshed below.
  TcorStruct::show();
  if (edX) edX->FijarTexto(covariable);
  if (edY) edY->FijarTexto(Y);
  if (cboxMetrica) {
    cboxMetrica->FijarHabilitada(true);
    const std::vector<std::string> items = cboxMetrica->Items();
    const auto m = std::find(items.begin(), items.end(), metrica);
    // A metric that is not among the items leaves the box's selection as it was.
    if (m != items.end()) cboxMetrica->FijarItemIndex(static_cast<int>(m - items.begin()));
  }
  if (cbnugget) cbnugget->FijarMarcada(nugget == "TRUE");
}

// The X edit is the base's covariate edit, so TcorStruct::free detaches and clears it; the metric
// and nugget controls lose their handlers but keep their values.
void TSpactialCorStruct::free() {
  if (edY) {
    edY->FijarAlCambiar({});
    edY->FijarTexto("");
  }
  if (cboxMetrica) cboxMetrica->FijarAlCambiar({});
  if (cbnugget) cbnugget->FijarAlPulsar({});
  TcorStruct::free();
}

}  // namespace corvana
