// The multivariate analysis-of-variance run: the design and fit of a partition, the checks
// of the fit, the tables of the four criteria with the contrasts, the listings of C and A,
// and the comparisons of mean vectors.
#include "stats/multivariate/manova_run.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "stats/models/anova_form_rules.h"
#include "stats/models/chosen_option.h"
#include "stats/multivariate/hotelling_comparisons.h"
#include "stats/multivariate/manova_design.h"
#include "stats/multivariate/manova_form_rules.h"
#include "stats/multivariate/measure_controls.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A diagonal element of G at or below this magnitude marks a design column without records.
constexpr double kDiagonalNula = 1e-12;

std::string TextoManova(IdTexto id) { return std::string(TextoDe(id)); }

// The empty string at the end is reached only by a value outside the four enumerators.
std::string NombreDelCriterio(TCriterioMANOVA criterio) {
  switch (criterio) {
    case Wilks:
      return TextoManova(Texto::ManovaWilks);
    case Roy:
      return TextoManova(Texto::ManovaRoy);
    case LawHot:
      return TextoManova(Texto::ManovaLawleyHotelling);
    case Pillai:
      return TextoManova(Texto::ManovaPillai);
  }
  return {};
}

// Fills the cells to the right of a row's name, in the column order that EncabezadoDePrueba sets.
// A change to one needs the same change in the other, and the caller must have opened the row and
// written its name.
void EscribirPruebaManova(TResultado& r, const TPruebaManova& prueba, const std::string& error) {
  r.AddFloat(prueba.estadistico);
  r.AddFloat(prueba.F);
  r.AddInt(prueba.glNumerador);
  r.AddInt(prueba.glDenominador);
  r.AddPvalue(prueba.p);
  r.AddStr(error);
}

void EncabezadoDePrueba(TResultado& r, const std::string& fuente, const std::string& error) {
  r.BeginTable();
  r.AddStr(fuente);
  for (IdTexto t : {Texto::ADLEstadistico, Texto::PruebaFF, Texto::ManovaGlNum, Texto::ManovaGlDen,
                    Texto::ParametroP})
    r.AddStr(TextoManova(t));
  r.AddStr(error);
}

// The term's columns of the design: the constant first, then each term's Niveles.
int PrimeraColumnaDelTermino(const TEfectos& efectos, int t) {
  // Starting at 1 skips the constant. With terms of 2 and 3 columns, term 0 begins at column 2 and
  // term 1 at 1 + 2 + 1 = 4.
  int off = 1;
  for (int f = 0; f < t; ++f) off += efectos.getniveles(f);
  return off + 1;
}

}  // namespace

TManova::TManova() : metodoPropio_(std::make_unique<OpcionElegida>()) {}
// Defaulted here, where the included headers complete the types that the unique_ptr members
// delete.
TManova::~TManova() = default;

// Ties this object to the operator. The algorithm captures `this`, so the object must outlive the
// operator's last call of it.
void TManova::ConfigurarOperador(TOperGen& op, GrupoDeOpciones* rgMetodo) {
  op.Algoritmo = [this](TOperGen& o) { MetodoAlgoritmo(o); };
  op.HelpJump = TextoDe(Texto::ManovaAyuda);
  op.GraphicMethod = false;
  op.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas};
  op.MethodTitle = TextoDe(Texto::ManovaTitulo);
  op.MethodNickName = TextoDe(Texto::ManovaApodo);
  op.SetYlabel(TextoManova(Texto::Variables));
  op.SetXlabel(TextoManova(Texto::CriteriosDeClasificacion));
  op.SetZlabel(TextoManova(Texto::ManovaCovariables));
  Modelo = std::make_unique<TMultivariateLinearModel>(&op);
  // A group passed in stays the caller's and must live as long as the comparisons; without one,
  // the object's own group takes its place, so Comparar has a group to set. The model is created
  // first because the comparisons keep a plain pointer to it.
  rgMetodo_ = rgMetodo != nullptr ? rgMetodo : metodoPropio_.get();
  Comparaciones =
      std::make_unique<TComparacionesMultiplesMultivariadas>(rgMetodo_, Modelo.get(), nullptr);
}

// "Otro" wins over Nivel; otherwise Nivel 1 gives 0.01 and every other value 0.05.
double TManova::Alfa() const {
  if (opciones.Otro) return NivelOtro(opciones.TextoOtro);
  return opciones.Nivel == 1 ? 0.01 : 0.05;
}

void TManova::MetodoAlgoritmo(TOperGen& op) {
  // The dialog is asked only while no run has been completed; after that the operator's Estado
  // stands as it is. Without a dialog handler the run goes ahead, and a refused dialog sets 1,
  // which ends it on the next line.
  if (!op.AlgoritmoEjecutado) op.Estado = !MostrarDialogo || MostrarDialogo(op) ? 0 : 1;
  if (op.Estado != 0) return;
  TMultivariateLinearModel& m = *Modelo;
  LlenarModeloManova(m, op, opciones.Modelo);
  // A run without the form's combinations (or with other responses since) combines none.
  if (m.A.GetRows() != op.ListaY.Count()) m.A.SetToIdentity(op.ListaY.Count());
  // The fit comes before ChequearAjuste, which reads the inverse and the residual matrix it
  // leaves. A failed check stops the run before a table is written or AlgoritmoEjecutado is set.
  m.EstimarMC();
  if (const std::string mensaje = ChequearAjuste(); !mensaje.empty()) {
    op.Error = true;
    op.ErrorMessage = mensaje;
    return;
  }
  // All terms are computed before the first table, since a term may be tested against another one
  // that comes later in the list.
  HipotesisDeLosTerminos();
  // Lines typed for a term that is no longer chosen, or not in the model, test nothing.
  const bool conContrastes = MH.GetColumns() > 0 && m.FEfectos.IndexOf(opciones.Termino) >= 0;
  for (TCriterioMANOVA criterio : {Wilks, Pillai, LawHot, Roy}) {
    MostrarCuadro(op, criterio);
    if (conContrastes) MostrarContrastes(op, criterio);
  }
  MostrarListados(op);
  if (opciones.Metodo == mhHotelling || opciones.Metodo == mhHotellingBonferroni) Comparar(op);
  op.AlgoritmoEjecutado = true;
  op.Resultado->Title("");
}

// Returns the message of the first check that fails, or an empty string when the fit can be
// tested.
std::string TManova::ChequearAjuste() {
  TMultivariateLinearModel& m = *Modelo;
  const int p = m.GetP();
  for (int i = 1; i <= p; ++i)
    if (std::fabs(m.FInvXprimaX.Getvalue(i, i)) <= kDiagonalNula)
      return TextoManova(Texto::ManovaNoEstimable);
  // The records left over after the p design columns must outnumber the combinations: with 12
  // records and p = 6, five columns in A pass and six are refused.
  if (m.GetN() - p <= m.A.GetColumns()) return TextoManova(Texto::ManovaPocasObservaciones);
  // The rank is taken on a copy, so the model keeps its own matrix. It is the residual matrix of
  // the responses themselves, before A is applied.
  TStatMatrix E;
  m.GetSCE().CopiarEn(E);
  if (E.GetRango() < E.GetRows()) return TextoManova(Texto::ManovaCovarianzasSingular);
  if (m.GetGLSCE() <= 0) return TextoManova(Texto::ManovaModeloSaturado);
  return {};
}

// Decides both whether HipotesisDeLosTerminos tests the terms and whether MostrarCuadro prints its
// notes on unbalanced data.
bool TManova::Balanceado() const {
  const TMultivariateLinearModel& m = *Modelo;
  return m.GetNumeroDeCovariables() + m.FNTCR >= m.GetP();
}

// Leaves in each term its c x c hypothesis matrix, already carried to A, and its degrees of
// freedom. When the design is not balanced both stay at zero, and PruebaManova then gives missing
// values because q is 0.
void TManova::HipotesisDeLosTerminos() {
  TMultivariateLinearModel& m = *Modelo;
  const int c = m.A.GetColumns();
  const int p = m.GetP();
  const bool balanceado = Balanceado();
  for (int t = 0; t < m.FEfectos.Count(); ++t) {
    const int niveles = m.FEfectos.getniveles(t);
    TStatMatrix Q;
    Q.dim(c, c);
    Q.SetToZero();
    int q = 0;
    if (balanceado) {
      // Each term tested with the others in the model: C picks its coefficients.
      TStatMatrix C;
      C.dim(niveles, p);
      C.SetToZero();
      const int desde = PrimeraColumnaDelTermino(m.FEfectos, t);
      // Row k has a single 1, at the term's k-th design column. For a second term of 3 columns
      // after one of 2, rows 1 to 3 pick columns 4, 5 and 6.
      for (int k = 1; k <= niveles; ++k) C.Setvalue(k, desde + k - 1, 1);
      // Sized afresh for each term, so after the loop it has the shape of the last one.
      VhHipotesis.dim(niveles, c);
      VhHipotesis.SetToZero();
      m.Hipotesis(C, m.A, m.FBeta, &VhHipotesis, m.FInvXprimaX, Q, q);
    }
    m.FEfectos.setmss(t, Q);
    m.FEfectos.setgradosdelibertad(t, q);
  }
}

// Gives the error matrix, its degrees of freedom and the label for the table's last column. A
// negative t, a term without an error term, or an error term that is not in the model all lead to
// the residual with an empty label.
void TManova::ErrorDelTermino(int t, TStatMatrix& E, int& ve, std::string& etiqueta) {
  TMultivariateLinearModel& m = *Modelo;
  const int e = t >= 0 && !m.FEfectos.getterminodeerror(t).empty()
                    ? m.FEfectos.IndexOf(m.FEfectos.getterminodeerror(t))
                    : -1;
  if (e >= 0) {
    m.FEfectos.getmss(e).CopiarEn(E);
    ve = m.FEfectos.getgradosdelibertad(e);
    etiqueta = "(" + m.FEfectos.Strings(e) + ")";
    return;
  }
  // The residual carried to the combinations A (a term's matrix already includes A).
  TStatMatrix EA;
  // E = A'·SCE·A takes the r x r residual matrix to c x c, the order of the hypothesis matrices it
  // is compared with.
  m.GetSCE().PosMultiplicarPor(m.A, EA);
  m.A.PosMultiplicarTranspuestaPor(EA, E);
  ve = m.GetGLSCE();
  etiqueta.clear();
}

// The last column gets a title only when some term names its own error; otherwise the residual
// serves throughout and the heading is a blank.
std::string TManova::EncabezadoDeError() const {
  const TEfectos& efectos = Modelo->FEfectos;
  for (int t = 0; t < efectos.Count(); ++t)
    if (!efectos.getterminodeerror(t).empty()) return TextoManova(Texto::ManovaError);
  return " ";
}

// With the identity in A the columns are the responses and take their labels, whose index starts
// at 0; with other combinations they are numbered from 1.
std::vector<std::string> TManova::EtiquetasDeColumnas(TOperGen& op) const {
  const TStatMatrix& A = Modelo->A;
  std::vector<std::string> etiquetas;
  for (int j = 1; j <= A.GetColumns(); ++j)
    etiquetas.push_back(EsIdentidad(A)
                            ? op.LeerListaYEtiqueta(j - 1)
                            : TextoManova(Texto::ManovaCol) + "(" + std::to_string(j) + ")");
  return etiquetas;
}

// Writes one table per term from the matrices that HipotesisDeLosTerminos stored, with the same
// labels on rows and columns.
void TManova::MostrarMatricesSC(TOperGen& op) {
  TResultado& r = *op.Resultado;
  TMultivariateLinearModel& m = *Modelo;
  const std::vector<std::string> columnas = EtiquetasDeColumnas(op);
  r.Title(TextoManova(Texto::ManovaMatricesSC));
  for (int t = 0; t < m.FEfectos.Count(); ++t) {
    r.SubTitle(m.FEfectos.Strings(t));
    r.BeginTable();
    r.AddStr(" ");
    for (const std::string& c : columnas) r.AddStr(c);
    const TStatMatrix& Q = m.FEfectos.getmss(t);
    for (int i = 1; i <= Q.GetRows(); ++i) {
      r.InsertNewTableRow();
      r.AddStr(i <= static_cast<int>(columnas.size()) ? columnas[static_cast<std::size_t>(i - 1)]
                                                      : std::string());
      for (int j = 1; j <= Q.GetColumns(); ++j) r.AddFloat(Q.Getvalue(i, j));
    }
    r.SubTitle("");
  }
  // The matrices appear once, before the first criterion's table.
  opciones.MostrarMatricesSC = false;
  // The handler is optional and is called after the option is cleared, so it sees the new value.
  if (AlMostrarMatrices) AlMostrarMatrices();
}

// Writes one criterion's table, with a row per term. The matrices were computed beforehand, so
// calling it for another criterion only repeats the test.
void TManova::MostrarCuadro(TOperGen& op, TCriterioMANOVA criterio) {
  TResultado& r = *op.Resultado;
  TMultivariateLinearModel& m = *Modelo;
  r.Title("");
  if (opciones.MostrarMatricesSC) MostrarMatricesSC(op);
  r.Title("");
  if (!op.ClaveActiva().empty()) r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  r.Title(TextoManova(Texto::ManovaCuadro) + " (" + NombreDelCriterio(criterio) + ")");
  if (!Balanceado()) {
    for (IdTexto t : {Texto::ManovaDesbalanceado, Texto::ManovaOtraDescomposicion,
                      Texto::ManovaEspecifiqueContrastes})
      r.SubTitle(TextoManova(t));
    r.SubTitle("");
  }
  EncabezadoDePrueba(r, TextoManova(Texto::ManovaFV), EncabezadoDeError());
  r.InsertEmptyRow();
  for (int t = 0; t < m.FEfectos.Count(); ++t) {
    TStatMatrix E;
    int ve = 0;
    std::string etiqueta;
    // Looked up for each term, because each may name a different error.
    ErrorDelTermino(t, E, ve, etiqueta);
    r.InsertNewTableRow();
    r.AddStr(m.FEfectos.Strings(t));
    EscribirPruebaManova(
        r, PruebaManova(criterio, m.FEfectos.getmss(t), m.FEfectos.getgradosdelibertad(t), E, ve),
        etiqueta);
  }
}

void TManova::MostrarContrastes(TOperGen& op, TCriterioMANOVA criterio) {
  TResultado& r = *op.Resultado;
  TMultivariateLinearModel& m = *Modelo;
  // Must come before the size check and the tests: it fills the means of the chosen term, on which
  // the contrasts work instead of on the coefficients.
  m.CalcularMediasyVarianzas(opciones.Termino);
  // Lines read for another term than the one fitted now have nothing to combine.
  if (MH.GetRows() != m.FMedias.GetRows()) return;
  r.Title(TextoManova(opciones.CombinacionLineal ? Texto::ManovaCuadroCombinaciones
                                                 : Texto::ManovaCuadroContrastes) +
          "(" + NombreDelCriterio(criterio) + ")");
  EncabezadoDePrueba(r, opciones.Termino, EncabezadoDeError());
  TStatMatrix E;
  int ve = 0;
  std::string etiqueta;
  ErrorDelTermino(m.FEfectos.IndexOf(opciones.Termino), E, ve, etiqueta);
  const int v = MH.GetRows();
  // Tests columns `desde` to `hasta` of MH jointly as one hypothesis and writes its row. MH holds
  // a contrast per column while Hipotesis takes one per row, so the copy transposes: columns 2 to
  // 2 give a 1 x v matrix, columns 1 to 3 a 3 x v one.
  const auto probar = [&](const std::string& fila, int desde, int hasta) {
    TStatMatrix C;
    C.dim(hasta - desde + 1, v);
    for (int k = desde; k <= hasta; ++k)
      for (int i = 1; i <= v; ++i) C.Setvalue(k - desde + 1, i, MH.Getvalue(i, k));
    TStatMatrix Q;
    int q = 0;
    // The means go with their own matrix FMInvXprimaX, where the terms' tests pair FBeta with
    // FInvXprimaX. The null pointer stands where those tests pass VhHipotesis.
    m.Hipotesis(C, m.A, m.FMedias, nullptr, m.FMInvXprimaX, Q, q);
    r.InsertNewTableRow();
    r.AddStr(fila);
    EscribirPruebaManova(r, PruebaManova(criterio, Q, q, E, ve), etiqueta);
  };
  for (int k = 1; k <= MH.GetColumns(); ++k) {
    std::string fila;
    if (opciones.CombinacionLineal) {
      fila = Formatear(Texto::ManovaFilaDeC, k);
    } else {
      const std::string& rotulo = MH.rotulo[static_cast<std::size_t>(k - 1)];
      fila = rotulo.empty() ? TextoManova(Texto::KWContraste) + std::to_string(k) : rotulo;
    }
    probar(fila, k, k);
  }
  // The last row tests all the lines together; with a single line it repeats that line's test.
  probar(TextoManova(Texto::RegLinTotal), 1, MH.GetColumns());
}

void TManova::MostrarListados(TOperGen& op) {
  TResultado& r = *op.Resultado;
  if (MH.GetColumns() > 0) {
    // The rows of C are kept as columns of MH, so the table shows the transpose, hence the
    // apostrophe in its title.
    r.Title(opciones.CombinacionLineal ? TextoManova(Texto::ManovaCoeficientesMatrizC) + "'"
                                       : TextoManova(Texto::ManovaCoeficientesContrastes));
    r.BeginTable();
    r.AddStr(opciones.Termino);
    for (int k = 1; k <= MH.GetColumns(); ++k)
      r.AddStr(TextoManova(Texto::ManovaColumnaC) + std::to_string(k) + ")");
    for (int i = 1; i <= MH.GetRows(); ++i) {
      r.InsertNewTableRow();
      const auto t = static_cast<std::size_t>(i - 1);
      // A row beyond the treatment names known gets an empty label instead of reading past the
      // vector.
      r.AddStr(t < Tratamientos.size() ? Tratamientos[t] : std::string());
      for (int k = 1; k <= MH.GetColumns(); ++k) r.AddFloat(MH.Getvalue(i, k));
    }
  }
  // A is listed only when combinations were given, so the identity used by default is not printed.
  if (!opciones.Combinaciones.empty()) {
    const TStatMatrix& A = Modelo->A;
    r.Title(TextoManova(Texto::ManovaMatrizA));
    r.SubTitle(TextoManova(Texto::ManovaDefineCombinaciones));
    r.BeginTable();
    r.AddStr(TextoManova(Texto::MedResVariable));
    for (int k = 1; k <= A.GetColumns(); ++k)
      r.AddStr(TextoManova(Texto::ManovaCol) + "(" + std::to_string(k) + ")");
    for (int i = 1; i <= A.GetRows(); ++i) {
      r.InsertNewTableRow();
      r.AddStr(op.LeerListaYEtiqueta(i - 1));
      for (int k = 1; k <= A.GetColumns(); ++k) r.AddFloat(A.Getvalue(i, k));
    }
  }
}

void TManova::Comparar(TOperGen& op) {
  TComparacionesMultiplesMultivariadas& c = *Comparaciones;
  // The comparisons were built with this group, so the chosen method has to be set in it before
  // execute.
  rgMetodo_->SetItemIndex(opciones.Metodo);
  c.Visualizacion = opciones.Matricial ? TVisualizacion::tvMatriz : TVisualizacion::tvLista;
  c.alfa = Alfa();
  c.Tratamiento.clear();
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
    c.Tratamiento.push_back(op.ListaTratamientos.Strings(t));
  std::vector<std::string> terminos = TerminosComparables(opciones.Modelo, CovariablesDe(op));
  // A chosen term narrows the list to itself only if it is among the comparable ones; with any
  // other text all comparable terms are compared.
  if (std::find(terminos.begin(), terminos.end(), opciones.MediasAComparar) != terminos.end())
    terminos = {opciones.MediasAComparar};
  for (const std::string& termino : terminos) {
    c.NombreDelEfecto = termino;
    // The model holds the means of one term at a time, so they are recomputed before each execute.
    Modelo->CalcularMediasyVarianzas(termino);
    c.execute();
    c.show();
  }
}

}  // namespace corvana
