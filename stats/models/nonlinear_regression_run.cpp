/*
 * Runs the nonlinear regression of each response for the operator's active partition: loads the
 * records into the model, lets a callback settle options and starting values, fits, then writes
 * tables, columns and graph. The model object is reused from response to response, so whatever a
 * report needs from before the fit is copied into the run state first. That state also outlives
 * the call: it carries the graphs and a compact table that can stay open over several partitions.
 * Failures end as a warning or a row of missing cells, and the loop goes on with the next
 * response.
 */
#include "stats/models/nonlinear_regression_run.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/progress_window.h"
#include "stats/models/compiled_formula.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "stats/models/nonlinear_regression_graph.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string T(IdTexto t) { return std::string(TextoDe(t)); }

// Vectors here are 1-based. A record left out of the fit has a missing y, so this count over y is
// the n of the reports.
int Validos(const TvectorReal& v) {
  int n = 0;
  for (int i = 1; i <= v.Count(); ++i)
    if (EsValido(v.Getvalue(i))) ++n;
  return n;
}

// AIC or BIC of the fit: n(ln(2 pi SCE/n) + 1) + penalty (p + 1); missing for an exact fit.
double Criterio(int n, double sce, double cme, double penalizacion, int p) {
  // The negated test also catches a NaN mean square. With n = 10, sce = 20, p = 2 and penalty 2:
  // 10 * (ln(12.566) + 1) + 2 * 3 = 41.31. The extra 1 beside p counts the error variance as an
  // estimated parameter.
  if (!(cme > 0) || n <= 0) return MissingValue;
  return n * (std::log(2 * std::numbers::pi * sce / n) + 1) + penalizacion * (p + 1);
}

// Standard error, t and two-sided p-value of one estimate. Each stays missing until it can be
// computed, so a default object prints as no inference at all.
struct Inferencia {
  double ee = MissingValue, t = MissingValue, p = MissingValue;
};

// The covariance diagonal is not yet scaled by the error variance, so the mean square enters here.
// A diagonal of 0.04 with cme = 25 gives ee = 0.2 * 5 = 1, and an estimate of 3 then has t = 3.
Inferencia InferenciaDe(const TNonlinearRegressionModel& m, int i, double cme, int gl) {
  Inferencia r;
  const double c = m.covar.GetRows() >= i ? m.covar.Getvalue(i, i) : MissingValue;
  if (!EsValido(c) || !(c > 0) || !(cme >= 0)) return r;
  r.ee = std::sqrt(c) * std::sqrt(cme);
  // An exact fit has a zero mean square and so a zero error; all three values stay missing instead
  // of dividing by zero.
  if (!(r.ee > 0)) {
    r.ee = MissingValue;
    return r;
  }
  r.t = m.VectorDeParametros.getvalue(i) / r.ee;
  // Without residual degrees of freedom the p-value stays missing, while the error and t are still
  // reported.
  if (gl > 0) r.p = 2 * (1 - tStudentDFunction(std::fabs(r.t), gl));
  return r;
}

// Every covariance diagonal positive: the matrices can be printed.
bool CovarianzasValidas(const TNonlinearRegressionModel& m, int p) {
  if (m.covar.GetRows() < p) return false;
  for (int i = 1; i <= p; ++i) {
    const double c = m.covar.Getvalue(i, i);
    if (!EsValido(c) || !(c > 0)) return false;
  }
  return true;
}

// Writes a p by p table headed by the parameter names. celda takes 1-based indices and is called
// only when valida is true, so it may divide by the diagonal without checking it; otherwise every
// cell is missing.
void EscribirMatriz(TResultado& r, const TNonlinearRegressionModel& m, int p, IdTexto titulo,
                    bool valida, const auto& celda) {
  r.SubTitle("");
  r.SubTitle(T(titulo));
  r.BeginTable();
  r.AddStr(" ");
  for (int i = 0; i < p; ++i) r.AddStr(m.VectorDeParametros.listaDeNombres[i]);
  for (int a = 1; a <= p; ++a) {
    r.InsertNewTableRow();
    r.AddStr(m.VectorDeParametros.listaDeNombres[a - 1]);
    for (int b = 1; b <= p; ++b) r.AddFloat(valida ? celda(a, b) : MissingValue);
  }
  r.EndTable();
}

void EscribirModelo(TOperGen& op, const TNonlinearRegressionModel& m, int j) {
  TResultado& r = *op.Resultado;
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::NlModelo, op.LeerListaYEtiqueta(j - 1), m.expresion));
}

void EscribirAjuste(TOperGen& op, const TNonlinearRegressionModel& m, const TOpcionesNoLineal& o,
                    const TEstadoNoLineal& e, int j) {
  TResultado& r = *op.Resultado;
  const int n = Validos(m.y);
  const int p = m.VectorDeParametros.Count();
  const double cme = m.cme(), sce = m.sce();
  // Degrees of freedom count the residuals present, not the responses: a record with a y but no
  // residual counts in n and not here.
  const int gl = Validos(m.Residuos) - p;
  EscribirModelo(op, m, j);
  if (m.ConPesos) r.SubTitle(Formatear(Texto::SelRegresionPonderada, op.LeerListaWEtiqueta(0)));
  r.SubTitle("");

  r.BeginTable();
  // One leading header per partition variable; the key cells added by AddClaves in the row below
  // stand under them.
  for (int b = 0; b < op.ListaB.Count(); ++b) r.AddStr(op.LeerListaByEtiqueta(b));
  for (IdTexto t : {Texto::RegLinVariable, Texto::RegLinN, Texto::SelCMError, Texto::NlSigma,
                  Texto::SelAIC, Texto::SelBIC, Texto::NlIteracion})
    r.AddStr(T(t));
  r.InsertNewTableRow();
  r.AddClaves(op.ClaveActiva());
  r.AddStr(op.LeerListaYEtiqueta(j - 1));
  r.AddInt(n);
  r.AddFloat(cme);
  r.AddFloat(cme >= 0 ? std::sqrt(cme) : MissingValue);
  r.AddFloat(Criterio(n, sce, cme, 2, p));
  // BIC differs from AIC only in its penalty, ln(n) in place of 2.
  r.AddFloat(Criterio(n, sce, cme, std::log(static_cast<double>(n)), p));
  // The iteration count belongs to the Levenberg-Marquardt phase, which a simplex-only run skips,
  // hence the 0. The convergence warning below is held back for the same reason.
  r.AddInt(o.soloNelderMead ? 0 : m.niter);
  r.EndTable();
  if (!o.soloNelderMead && m.NoConvergido) {
    r.SubTitle("");
    r.Warning(T(Texto::MlgNoConverge));
  }

  r.Title("");
  r.BeginTable();
  for (IdTexto t : {Texto::Parametros, Texto::NlCotaInf, Texto::NlCotaSup, Texto::NlValIni,
                  Texto::CmdMLMEstimacion, Texto::MedResEE, Texto::PruebaTT, Texto::TextoPValor})
    r.AddStr(T(t));
  for (int i = 1; i <= p; ++i) {
    r.InsertNewTableRow();
    r.AddStr(m.VectorDeParametros.listaDeNombres[i - 1]);
    // A parameter without a bound (the default +-1e30) shows none.
    for (double cota : {m.VectorDeParametros.GetLI(i - 1), m.VectorDeParametros.GetLS(i - 1)}) {
      if (std::fabs(cota) >= TVectordeParametros::Limite)
        r.AddStr(" ");
      else
        r.AddFloat(cota);
    }
    // The model now holds the estimates, so the starting values come from the copy taken before
    // the fit; a parameter without an entry there shows as missing.
    r.AddFloat(static_cast<std::size_t>(i) <= e.valoresIniciales.size()
                   ? e.valoresIniciales[i - 1]
                   : MissingValue);
    r.AddFloat(m.VectorDeParametros.getvalue(i));
    // The covariance matrix is a product of execute, so after a simplex-only run it says nothing
    // about these estimates.
    const Inferencia inf = o.soloNelderMead ? Inferencia{} : InferenciaDe(m, i, cme, gl);
    r.AddFloat(inf.ee);
    r.AddFloat(inf.t);
    r.AddPvalue(inf.p);
  }
  r.EndTable();

  if (o.soloNelderMead) return;
  const bool valida = CovarianzasValidas(m, p);
  if (o.covarianzas)
    EscribirMatriz(r, m, p, Texto::NlMatrizDeCovarianzas, valida,
                   [&](int a, int b) { return m.covar.Getvalue(a, b) * cme; });
  // The mean square would cancel between numerator and denominator, so the unscaled matrix is
  // enough: diagonals 4 and 9 with 3 off the diagonal give 3 / 6 = 0.5.
  EscribirMatriz(r, m, p, Texto::NlMatrizDeCorrelacion, valida, [&](int a, int b) {
    return m.covar.Getvalue(a, b) / std::sqrt(m.covar.Getvalue(a, a) * m.covar.Getvalue(b, b));
  });
}

// The compact table: its header when it is not open yet, then the fit's row (missing cells
// for a failed fit).
void EscribirFilaCompacta(TOperGen& op, const TNonlinearRegressionModel& m, TEstadoNoLineal& e,
                          bool estimado) {
  TResultado& r = *op.Resultado;
  const int p = m.VectorDeParametros.Count();
  // The flag lives in the run state, so later responses and partitions add rows under the header
  // written by the first one.
  if (!e.tablaCompactaAbierta) {
    r.BeginTable();
    for (int b = 0; b < op.ListaB.Count(); ++b) r.AddStr(op.LeerListaByEtiqueta(b));
    for (IdTexto t : {Texto::MedResN, Texto::NlSigma, Texto::SelAIC, Texto::SelBIC}) r.AddStr(T(t));
    for (int i = 0; i < p; ++i) r.AddStr(m.VectorDeParametros.listaDeNombres[i]);
    e.tablaCompactaAbierta = true;
  }
  r.InsertNewTableRow();
  r.AddClaves(op.ClaveActiva());
  if (!estimado) {
    // Four cells for n, sigma, AIC and BIC plus one per parameter, which keeps the row as wide as
    // the header: 7 cells for 3 parameters.
    for (int c = 0; c < 4 + p; ++c) r.AddFloat(MissingValue);
    return;
  }
  const int n = Validos(m.y);
  const double cme = m.cme(), sce = m.sce();
  r.AddInt(n);
  r.AddFloat(cme >= 0 ? std::sqrt(cme) : MissingValue);
  r.AddFloat(Criterio(n, sce, cme, 2, p));
  r.AddFloat(Criterio(n, sce, cme, std::log(static_cast<double>(n)), p));
  for (int i = 1; i <= p; ++i) r.AddFloat(m.VectorDeParametros.getvalue(i));
}

// Each column label joins the output's name with the response's, so several responses save to
// separate columns.
void GrabarColumnas(TOperGen& op, TNonlinearRegressionModel& m, const TOpcionesNoLineal& o,
                    int j) {
  const std::string y = op.LeerListaYEtiqueta(j - 1);
  const auto etiqueta = [&](IdTexto caja) { return Formatear(Texto::RegLinPValorDe, T(caja), y); };
  if (o.residuos) m.grabar(etiqueta(Texto::RegDlgResiduos), m.Residuos, o.sobrescribir);
  if (o.residuosEstandarizados)
    m.grabar(etiqueta(Texto::NlResiduosEstandarizados), m.REstud, o.sobrescribir);
  if (o.predichos) m.grabar(etiqueta(Texto::RegDlgPredichos), m.Predichos, o.sobrescribir);
}

// The two phases of the fit; false after an exception, with its warning written.
bool Ajustar(TOperGen& op, TNonlinearRegressionModel& m, const TOpcionesNoLineal& o, int j) {
  // Owns the bar while the model borrows a raw pointer to it. Both ways out must clear that
  // pointer, since the bar is destroyed on return and the model lives on.
  auto barra = std::make_unique<TBarradeProgreso>();
  try {
    m.inicializar();
    barra->setCaption(T(Texto::NlFase2));
    barra->Show();
    m.BarrardeProgreso = barra.get();
    m.MaximoNumeroDeIteracionesParaNelderMead = o.IteracionesNelderMead();
    m.EstimarMC();
    // A true return means only that nothing was thrown. An error recorded by this phase leaves
    // FEstimado false, which the caller has to check.
    if (!o.soloNelderMead) m.execute();
    m.BarrardeProgreso = nullptr;
    barra->cerrar();
    return true;
  } catch (const std::exception&) {
    m.BarrardeProgreso = nullptr;
    barra->cerrar();
    // The simplex phase may already have set this before the refinement threw, so it is withdrawn
    // explicitly.
    m.FEstimado = false;
    // In compact mode the failure appears as a row of missing cells, so no text is written into
    // the open table.
    if (!o.soloParametros) {
      EscribirModelo(op, m, j);
      op.Resultado->Warning(T(Texto::NlModeloNoEstimable));
    }
    return false;
  }
}

}  // namespace

// Copies response j (1-based) and the regressors into the model. Weights apply only when exactly
// one weight column is chosen. A record that cannot be used keeps its place with a missing y, so
// record numbers still match the operator's rows.
void CargarDatosNoLineal(TOperGen& op, TNonlinearRegressionModel& m, int j) {
  const int n = op.RegistrosDe.Count();
  const int k = op.ListaZ.Count();
  const bool pesos = op.ListaW.Count() == 1;
  m.ListaZEtiquetas.clear();
  for (int z = 0; z < k; ++z) m.ListaZEtiquetas.push_back(op.LeerListaZEtiqueta(z));
  m.ConPesos = pesos;
  m.y.dim(n);
  m.Z.dim(n);
  m.sig.dim(n);
  m.RegresorasCompletas.assign(static_cast<std::size_t>(n) + 1, true);
  m.ValoresRegresoras.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(k), 0.0);
  for (int i = 1; i <= n; ++i) {
    bool completas = true;
    for (int z = 1; z <= k; ++z) {
      const double v = op.LeerDatosZ(i, z);
      // Row-major position: with k = 2, the first regressor of record 3 goes to (3 - 1) * 2 + 0 =
      // 4.
      m.ValoresRegresoras[static_cast<std::size_t>(i - 1) * k + (z - 1)] = v;
      if (!EsValido(v)) completas = false;
    }
    // Depends on the regressors alone: a record with a missing y or a bad weight can still be
    // flagged complete.
    m.RegresorasCompletas[static_cast<std::size_t>(i - 1)] = completas;
    m.Z.Setvalue(i, k > 0 ? op.LeerDatosZ(i, 1) : MissingValue);
    const double w = pesos ? op.LeerDatosW(i, 1) : 1;
    const double y = op.LeerDatosY(i, j);
    const bool fuera = !EsValido(y) || !EsValido(w) || !(w > 0) || !completas;
    m.y.Setvalue(i, fuera ? MissingValue : y);
    // A weight of 4 gives 0.5. Excluded records get a plain 1, which avoids the root or division
    // of a missing, zero or negative weight.
    m.sig.Setvalue(i, fuera ? 1 : 1 / std::sqrt(w));
  }
  m.TheYlabel = op.LeerListaYEtiqueta(j - 1);
  m.ThePartitionLabel = op.ClaveActiva();
}

// Accepts a model that compiles, has at least one parameter and gives a value for at least one
// record at the current parameters. The syntax check must come first because it discovers those
// parameters.
bool ComprobarModeloNoLineal(TNonlinearRegressionModel& m) {
  if (m.getFormula().empty()) return false;
  try {
    m.ComprobarSintaxis();
  } catch (const std::exception&) {
    return false;
  }
  if (m.VectorDeParametros.Count() == 0) return false;
  const std::size_t k = m.ListaZEtiquetas.size();
  // Without regressors the model has one value for all records, so a single evaluation decides.
  // With regressors but no records the loop never runs and the answer is false.
  const std::size_t registros = k == 0 ? 1 : m.ValoresRegresoras.size() / k;
  TValorDelModelo valor(m);
  for (std::size_t r = 0; r < registros; ++r)
    if (EsValido(valor(m.ValoresRegresoras.data() + r * k))) return true;
  return false;
}

// Compiles its own copy of the formula and takes the parameter values as they are now; later
// changes in the model are not seen. Names and values share one order, regressors first and then
// parameters. A formula that does not compile raises nothing here and makes every evaluation
// missing.
TValorDelModelo::TValorDelModelo(const TNonlinearRegressionModel& m)
    : regresoras_(m.ListaZEtiquetas.size()) {
  std::vector<std::string> nombres = m.ListaZEtiquetas;
  nombres.insert(nombres.end(), m.VectorDeParametros.listaDeNombres.begin(),
                 m.VectorDeParametros.listaDeNombres.end());
  try {
    formula_.Compilar(m.expresion, nombres, false);
    compilada_ = true;
  } catch (const std::exception&) {
  }
  valores_.assign(regresoras_, MissingValue);
  for (int i = 1; i <= m.VectorDeParametros.Count(); ++i)
    valores_.push_back(m.VectorDeParametros.getvalue(i));
}

// x must point to as many values as there are regressors. They overwrite the front of the shared
// value buffer, leaving the parameters behind them untouched.
double TValorDelModelo::operator()(const double* x) {
  if (!compilada_) return MissingValue;
  std::copy_n(x, regresoras_, valores_.begin());
  return formula_.Evaluar(valores_.data());
}

void RegresionNoLineal(TOperGen& op, TNonlinearRegressionModel& m, TOpcionesNoLineal& o,
                       TEstadoNoLineal& e, const PreguntarNoLineal& preguntar,
                       TGraficos& coleccion) {
  const bool primeraLlamada = !op.AlgoritmoEjecutado;
  // State left by an earlier run is dropped only on the first call; on later ones the graphs and
  // the open table must survive.
  if (primeraLlamada) {
    m.Metodo = &op;
    op.Settag(0);
    op.GraphicMethod = false;
    e.graficos = TGraficosDeLaCorrida{};
    e.tablaCompactaAbierta = false;
  }
  op.AlgoritmoEjecutado = true;
  const std::string& clave = op.ClaveActiva();
  const int respuestas = op.ListaY.Count();
  for (int j = 1; j <= respuestas; ++j) {
    CargarDatosNoLineal(op, m, j);
    // Runs after loading, because the starting values are to suit this response's data, and before
    // the question, so that the user sees them. A selection just changed keeps its own values.
    if (!e.seleccionCambiada && o.entradaDeCatalogo >= 0 && o.reestimarValoresIniciales &&
        op.ListaZ.Count() == 1)
      ValoresInicialesDeCatalogo(o.entradaDeCatalogo, m);
    // Without partitions (empty key) the question is put every time; with them, later partitions
    // can reuse the options already accepted.
    const bool mostrar =
        primeraLlamada || o.dialogoEnCadaParticion || e.seleccionCambiada || clave.empty();
    if (mostrar) {
      // An empty callback counts as acceptance. A refusal skips just this response, and a pending
      // selection change stays pending for the next one.
      if (preguntar && !preguntar(j, o)) {
        op.Estado = 1;
        continue;
      }
      op.Estado = 0;
    }
    e.seleccionCambiada = false;
    m.iteraciones = o.iteraciones;
    // Taken after the question, which may alter the parameters, and before the fit, which
    // overwrites them.
    e.valoresIniciales.clear();
    for (int i = 1; i <= m.VectorDeParametros.Count(); ++i)
      e.valoresIniciales.push_back(m.VectorDeParametros.getvalue(i));

    // Starts from the no-data error and lifts it only if some record is usable, so an empty
    // partition falls through to the warning without a fit.
    op.Error = true;
    op.ErrorMessage = T(Texto::NoHayDatosParaElConjuntoSeleccionado);
    bool excepcion = false;
    if (Validos(m.y) > 0) {
      op.Error = false;
      m.VariableYActual = j;
      excepcion = !Ajustar(op, m, o, j);
    }
    const bool estimado = !excepcion && !op.Error && m.FEstimado;
    if (o.soloParametros) EscribirFilaCompacta(op, m, e, estimado);
    if (estimado) {
      if (!o.soloParametros) EscribirAjuste(op, m, o, e, j);
      GrabarColumnas(op, m, o, j);
      if (o.graficar && op.ListaZ.Count() == 1)
        GraficarAjusteNoLineal(op, m, j, o.todosEnUno, e.graficos, coleccion);
    } else if (!o.soloParametros && !excepcion) {
      // An exception has already been reported by Ajustar, so this branch handles recorded errors
      // and empty data; the model's own message takes precedence.
      const std::string mensaje = m.Error && !m.MensajeDeError.empty()
                                      ? m.MensajeDeError
                                      : T(Texto::NoHayDatosParaElConjuntoSeleccionado);
      op.Resultado->Warning(mensaje);
    }
    // Cleared so that one response's failure does not pass to the next response or out to the
    // caller.
    op.Error = false;
  }
  // The compact table is closed once no further partition with records follows, or at once when
  // there are no partitions. It may never have been opened, if every question was refused.
  if (e.tablaCompactaAbierta && (op.Claves.empty() || !op.SiguenParticionesConRegistros(clave))) {
    op.Resultado->EndTable();
    e.tablaCompactaAbierta = false;
  }
}

}  // namespace corvana
