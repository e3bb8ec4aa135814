/*
 * Turns the chosen options into fitted models, printed tables and saved columns for the responses
 * of one partition. For a response, ModeloLinealGeneralizado settles the options, CargarRespuesta
 * loads y, weights, frequencies and offsets into the engine, PrepararDisenio builds or reuses the
 * design, execute fits, and EscribirAjuste and GrabarColumnasMLG report. That order matters: the
 * design builder is handed the weights just loaded, and the reports read what the fit left in the
 * engine. The amount CargarRespuesta returns must reach EscribirAjuste, since it undoes the shift
 * of an automatic Poisson offset. TEstadoMLG carries the design's key and whether anything was
 * fitted from one call to the next.
 */
#include "stats/models/generalized_linear_model_run.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/formula/fat_expression.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "stats/models/incidence_matrix.h"
#include "stats/models/saved_column.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The Wald limits use this normal quantile, as the tables have always printed.
constexpr double kCuantilWald = 1.96;

// Responses are numbered from 1 here but from 0 in ListaY, hence j - 1.
int ColumnaY(const TOperGen& op, int j) {
  return op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
}

// Decides more than the reading of frequencies: the last three codings are offered only when this
// holds, so the length of the coding list depends on it.
bool ConFrecuencia(const TOperGen& op) { return op.ListaF.Count() == 1; }
bool ConOffset(const TOperGen& op) { return op.ListaW.Count() == 1; }

// Upper tail of the chi-square. A test without degrees of freedom or with a missing statistic has
// no p-value. With gl = 1, chi = 1.96² = 3.8416 gives about 0.05, so the Wald p-values agree with
// the 95% limits.
double Pvalor(double chi, int gl) {
  if (!EsValido(chi) || gl < 1) return MissingValue;
  return 1 - ChiSquareDFunction(chi, gl, 0);
}

// e^x, missing when it overflows.
double Exponencial(double x) {
  // A double overflows a little above x = 709, so a huge logit coefficient, as separated data can
  // give, prints as missing instead of infinity.
  if (!EsValido(x)) return MissingValue;
  const double e = std::exp(x);
  return std::isfinite(e) ? e : MissingValue;
}

// The texts follow the rows of FilaDeDistribucion, whose results stay between 0 and 2, so the
// index cannot leave the array. A new row needs its text here too.
std::string TextoDistribucion(TDistribution d) {
  static const IdTexto textos[] = {Texto::MlgDistribucionNormal, Texto::MlgDistribucionBinomial,
                                 Texto::MlgDistribucionPoisson};
  return std::string(TextoDe(textos[FilaDeDistribucion(d)]));
}

// Same arrangement for the links: the order must match FilaDeEnlace, which returns 0 to 3.
std::string TextoEnlace(Tlinkfunction l) {
  static const IdTexto textos[] = {Texto::TransfIdentidad, Texto::MlgEnlaceLogit,
                                 Texto::MlgEnlaceProbit, Texto::MlgEnlaceLog};
  return std::string(TextoDe(textos[FilaDeEnlace(l)]));
}

// Meaningful only for a numeric response. Under a classification response the same number is a
// category's position, so callers must rule that out first.
bool EsUmbral(int codificacion) {
  return codificacion == static_cast<int>(TCodificacionMLG::MayoresQue) ||
         codificacion == static_cast<int>(TCodificacionMLG::NenoresQue);
}

// The heading of the first fitted response of a partition.
void EscribirEncabezado(TOperGen& op, const TOpcionesMLG& o) {
  TResultado& r = *op.Resultado;
  // Only an analysis split by keys names its partition; otherwise the heading starts at the
  // distribution.
  if (!op.Claves.empty()) {
    r.SubTitle("");
    r.SubTitle(
        Formatear(Texto::MlgResultadosPara, op.GetEncabezamientoClaveActiva() + op.ClaveActiva()));
    r.SubTitle("");
  }
  r.SubTitle(std::string(TextoDe(Texto::MlgDistribucion)) +
             Formatear(Texto::MlgDosPuntos, TextoDistribucion(o.distribucion)));
  r.SubTitle(Formatear(Texto::MlgFuncionDeEnlace, TextoEnlace(o.enlace)));
  if (ConFrecuencia(op)) r.SubTitle(Formatear(Texto::MlgFrecuencias, op.LeerListaFEtiqueta(0)));
  if (ConOffset(op))
    r.SubTitle(Formatear(
        o.distribucion == TDistribution::poisson ? Texto::MlgOffsetLn : Texto::MlgOffsetDe,
        op.LeerListaWEtiqueta(0)));
}

// Builds the engine's design unless it was built for this partition, these lines and flags.
void PrepararDisenio(TOperGen& op, TModeloLinealGeneralizado& rp, const TOpcionesMLG& o,
                     TEstadoMLG& estado, bool primeraDeLaCorrida) {
  // The key joins what selects a design: partition, constant, parametrization and term lines. The
  // \x1f separator keeps lines apart, so the two lines "A" and "B" do not give the same key as the
  // single line "AB".
  std::string clave =
      op.ClaveActiva() + '\x1f' + (o.constante ? "1" : "0") + (o.parametrizacionR ? "1" : "0");
  for (const std::string& l : o.lineas) clave += '\x1f' + l;
  // Several responses of a partition can share one design, so it is kept while the key and the
  // number of records match. The first fit of a run rebuilds regardless, because a key left by an
  // earlier run says nothing about whether the data have changed since.
  if (!primeraDeLaCorrida && clave == estado.disenio && rp.X.GetRows() == op.RegistrosDe.Count())
    return;
  rp.s.dim(0, 0);
  GenerarLaMatrizDeIncidencia(op, o.lineas, rp.s, rp.X, rp.ListaParametros, rp.ListaDeTerminos,
                              rp.w, o.constante, o.parametrizacionR);
  estado.disenio = clave;
}

// The tests of the linear combinations at the estimates as printed: a Poisson constant
// fitted over the automatic offset gets ln(max y) back, so that a line through the constant
// tests the printed coefficient. The adjustment needs R; without it the p-values stay raw.
void EscribirCombinaciones(TResultado& r, const TModeloLinealGeneralizado& rp,
                           const TOpcionesMLG& o, double sumaALaConstante) {
  // Works on a copy: the engine's own coefficients must stay relative to the offset they were
  // fitted with. Cov needs no counterpart, since adding a known number to an estimate leaves its
  // variance as it was.
  TvectorReal beta = rp.Beta_Actual;
  if (o.constante && beta.Count() > 0 && EsValido(beta.Getvalue(1)))
    beta.Setvalue(1, beta.Getvalue(1) + sumaALaConstante);
  TContrastesDeCombinaciones c = ContrastarCombinaciones(o.combinaciones, beta, rp.Cov);
  const TAjustePvalores ajuste = R_present && RCon ? o.ajuste : TAjustePvalores::No;
  EscribirContrastesDeCombinaciones(r, c, ajuste, rp.ListaParametros);
}

}  // namespace

// The rows are indexed by the value of TModeloMLG, so their order must follow the enum; a value
// outside it is clamped to the nearest row.
const TFilaDeModeloMLG& FilaDeModelo(TModeloMLG modelo) {
  static const TFilaDeModeloMLG filas[] = {
      {Texto::CmdRegresionLineal, TDistribution::normal, Tlinkfunction::Identity, false, true},
      {Texto::CmdRegresionLogistica, TDistribution::binomial, Tlinkfunction::Logit, true, false},
      {Texto::CmdRegresionProbit, TDistribution::binomial, Tlinkfunction::Probit, true, false},
      {Texto::CmdRegresionPoisson, TDistribution::poisson, Tlinkfunction::Log, false, false},
  };
  return filas[std::clamp(static_cast<int>(modelo), 0, 3)];
}

// Inverse of FilaDeDistribucion for rows 0 to 2; a row outside the chooser gives the binomial.
TDistribution DistribucionDeFila(int fila) {
  switch (fila) {
    case 0:
      return TDistribution::normal;
    case 2:
      return TDistribution::poisson;
    default:
      return TDistribution::binomial;
  }
}

// Inverse of FilaDeEnlace for rows 0 to 3; a row outside the chooser gives the logit.
Tlinkfunction EnlaceDeFila(int fila) {
  switch (fila) {
    case 0:
      return Tlinkfunction::Identity;
    case 2:
      return Tlinkfunction::Probit;
    case 3:
      return Tlinkfunction::Log;
    default:
      return Tlinkfunction::Logit;
  }
}

// Distributions without a row of their own share row 1, which keeps the result valid both as a
// chooser row and as an index of TextoDistribucion.
int FilaDeDistribucion(TDistribution d) {
  switch (d) {
    case TDistribution::normal:
      return 0;
    case TDistribution::poisson:
      return 2;
    default:
      return 1;
  }
}

// Links without a row of their own share row 1, the logit's, so the result can index TextoEnlace.
int FilaDeEnlace(Tlinkfunction l) {
  switch (l) {
    case Tlinkfunction::Identity:
      return 0;
    case Tlinkfunction::Probit:
      return 2;
    case Tlinkfunction::Log:
      return 3;
    default:
      return 1;
  }
}

// Decides how TOpcionesMLG::codificacion is read: as a category's position when true, as a
// TCodificacionMLG when false. Without a table or a column for the response, it counts as numeric.
bool RespuestaClasificatoria(const TOperGen& op, int j) {
  const TGrilla* tabla = op.FuenteDatos();
  const int c = ColumnaY(op, j);
  return tabla != nullptr && c > 0 && tabla->LeerTipoDato(c) == tdCategoria;
}

// The position in this list is the value stored in TOpcionesMLG::codificacion, so the numeric
// items must keep the order of TCodificacionMLG. They number four, or seven with a frequency
// variable.
std::vector<std::string> ItemsDeCodificacion(const TOperGen& op, int j) {
  if (RespuestaClasificatoria(op, j))
    return op.FuenteDatos()->LeerCategorias(ColumnaY(op, j)).Textos();
  std::vector<IdTexto> ids = {Texto::MlgMayoresQueLaMedia, Texto::MlgMenoresQueLaMedia,
                            Texto::MlgMayoresQue, Texto::MlgNenoresQue};
  if (ConFrecuencia(op))
    ids.insert(ids.end(), {Texto::MlgProporcionDeExitos, Texto::MlgPorcentajeDeExitos,
                           Texto::MlgNumeroDeExitos});
  std::vector<std::string> items;
  for (IdTexto t : ids) items.emplace_back(TextoDe(t));
  return items;
}

// Whatever does not evaluate to a finite, valid number counts as a threshold of 0: a syntax error,
// a name, or an exception from the evaluator.
double ValorDelUmbral(const std::string& texto) {
  TFatExpression evaluador;
  // A name stands for nothing here: the threshold is a number or arithmetic on numbers.
  evaluador.OnEvaluate([](TFatExpression& sender, const std::string&, const std::vector<double>&,
                          int, double&, bool&) { sender.missingname(true); });
  try {
    evaluador.ParseString(convertirnumeromalescrito(SacarEspacio(texto)));
    const double v = evaluador.ParseValue();
    if (evaluador.parseerror() || evaluador.missingname() || !std::isfinite(v) || !EsValido(v))
      return 0;
    return v;
  } catch (...) {
    return 0;
  }
}

// Fills the engine for response j in two passes, because the codings by the mean need the weights
// in their final state. Returns what must be added to the fitted constant before printing: ln(max
// y) under the automatic Poisson offset, otherwise 0.
double CargarRespuesta(TOperGen& op, TModeloLinealGeneralizado& rp, const TOpcionesMLG& o, int j) {
  rp.metodo = &op;
  rp.estimarvarianza = o.estimarEscala;
  rp.PruebasSecuenciales = o.hipotesisSecuenciales;
  rp.codR = o.parametrizacionR;
  rp.Maxiter = o.maxIteraciones;
  rp.ftol = StrToFloat(SacarEspacio(o.tolerancia));
  rp.probarhipotesis = o.contrasteDeHipotesis;
  rp.constant = o.constante;
  // Makes the engine test the terms by likelihood ratios, refitting reduced models, rather than by
  // Wald statistics.
  rp.wald = false;
  rp.Link = o.enlace;
  rp.Distribucion = o.distribucion;

  const int n = op.RegistrosDe.Count();
  const bool clasificatoria = RespuestaClasificatoria(op, j);
  const bool codifica = o.Codifica();
  // For a classification response this cast has no meaning, which is why each use of codigo below
  // is guarded by clasificatoria.
  const auto codigo = static_cast<TCodificacionMLG>(o.codificacion);
  const double umbral = ValorDelUmbral(o.umbral);
  const bool frecuencia = ConFrecuencia(op);
  rp.y.dim(n);
  rp.w.dim(n);
  rp.offset.dim(n);
  for (int i = 1; i <= n; ++i) {
    rp.w.Setvalue(i, 1);
    // Frequencies are whole counts, rounded to the nearest; under the default rounding mode a half
    // goes to the even neighbour, so 2.5 becomes 2. Without a frequency variable each record
    // counts once.
    const double f = frecuencia ? std::nearbyint(op.LeerDatosF(i, 1)) : 1;
    rp.w.SetFreq(i, static_cast<std::int32_t>(f));
    rp.w.SetCaso(i, i);
    double y = op.LeerDatosY(i, j);
    // Only the logistic and probit rows recode; under the others the response goes in as read,
    // even from a classification column.
    if (codifica && EsValido(y)) {
      if (clasificatoria) {
        // The chosen category is the success and the other categories are failures. A
        // classification response is thus held as the category's position, counted as in
        // ItemsDeCodificacion.
        y = static_cast<int>(y) == o.codificacion ? 1 : 0;
      } else {
        switch (codigo) {
          case TCodificacionMLG::MayoresQue:
            y = y > umbral ? 1 : 0;
            break;
          case TCodificacionMLG::NenoresQue:
            // A value equal to the threshold is a 0 here and under MayoresQue as well: with
            // threshold 5, y = 5 is no success in either coding.
            y = y >= umbral ? 0 : 1;
            break;
          case TCodificacionMLG::Porcentaje:
            // The engine takes a proportion, with the frequency as the number of trials: 45
            // becomes 0.45.
            y /= 100;
            break;
          case TCodificacionMLG::NumeroDeExitos:
            // No trials: nothing to divide by, and the record carries no information.
            if (f > 0)
              y /= f;
            else
              y = MissingValue;
            break;
          // A proportion is already in the form needed. The two codings by the mean wait for the
          // second pass, since the mean is not known yet.
          default:
            break;
        }
      }
    }
    rp.y.Setvalue(i, y);
    // A missing response only drops the record from the fit. Its case number stays positive, so
    // predicho can still give it a value.
    if (!EsValido(y)) rp.w.Setvalue(i, 0);
    bool completo = true;
    for (int x = 1; x <= op.ListaX.Count() && completo; ++x)
      completo = EsValido(op.LeerDatosX(i, x));
    for (int z = 1; z <= op.ListaZ.Count() && completo; ++z)
      completo = EsValido(op.LeerDatosZ(i, z));
    // A missing predictor also takes the case number away: with -1 there, predicho returns
    // missing, since no linear predictor can be formed.
    if (!completo) {
      rp.w.Setvalue(i, 0);
      rp.w.SetCaso(i, -1);
    }
  }

  // Offsets: the offset variable's value, on the log scale under the Poisson distribution.
  double sumaALaConstante = 0;
  const bool poisson = o.distribucion == TDistribution::poisson;
  if (ConOffset(op)) {
    for (int i = 1; i <= n; ++i) {
      double off = op.LeerDatosW(i, 1);
      if (poisson) {
        // No exposure is no record: it is left out, and predicts nothing, instead of being
        // given an invented exposure.
        if (EsValido(off) && off > 0) {
          // With the log link the offset enters as ln(exposure), so an exposure of 100 adds 4.605
          // to the predictor and multiplies the mean by 100.
          off = std::log(off);
        } else {
          off = MissingValue;
        }
      }
      if (!EsValido(off)) {
        rp.w.Setvalue(i, 0);
        rp.w.SetCaso(i, -1);
      }
      // The 0 only keeps a valid number in the vector; the record has already lost its weight and
      // case number above.
      rp.offset.Setvalue(i, EsValido(off) ? off : 0);
    }
  } else {
    // Without an offset variable a Poisson fit with a constant starts from ln(max y), which
    // the constant's row adds back; without a constant nothing can take it back, so there
    // is none.
    double maximo = MissingValue;
    // Only records that enter the fit count towards the maximum, so a large response dropped for a
    // missing predictor does not move the offset.
    if (poisson && o.constante)
      for (int i = 1; i <= n; ++i) {
        const double y = rp.y.Getvalue(i);
        if (rp.w.Getvalue(i) > 0 && EsValido(y) && (!EsValido(maximo) || y > maximo)) maximo = y;
      }
    // With max y = 20 each offset is 2.996 and the fitted constant comes out 2.996 lower than
    // without it; the reports add it back. If all the responses are 0 there is no logarithm to
    // take and the offset stays 0.
    if (EsValido(maximo) && maximo > 0) sumaALaConstante = std::log(maximo);
    for (int i = 1; i <= n; ++i) rp.offset.Setvalue(i, sumaALaConstante);
  }

  // Second pass, now that missing predictors and offsets have set their weights to 0: the mean
  // must come from the records that are fitted.
  if (codifica && !clasificatoria &&
      (codigo == TCodificacionMLG::MayoresQueLaMedia ||
       codigo == TCodificacionMLG::MenoresQueLaMedia)) {
    double suma = 0;
    int validos = 0;
    for (int i = 1; i <= n; ++i) {
      // Blanks the responses of dropped records, so they neither enter the mean nor get coded.
      if (!(rp.w.Getvalue(i) > 0)) rp.y.Setvalue(i, MissingValue);
      const double y = rp.y.Getvalue(i);
      if (EsValido(y)) {
        suma += y;
        ++validos;
      }
    }
    // Each record counts once in this mean, whatever its frequency. Responses 1, 2 and 6 have mean
    // 3 and become 0, 0, 1 under MayoresQueLaMedia and 1, 1, 0 under MenoresQueLaMedia.
    const double media = validos > 0 ? suma / validos : MissingValue;
    for (int i = 1; i <= n; ++i) {
      const double y = rp.y.Getvalue(i);
      if (!EsValido(y)) continue;
      // Both comparisons are strict, so a response equal to the mean is a 0 in either coding.
      const bool exito = codigo == TCodificacionMLG::MayoresQueLaMedia ? y > media : y < media;
      rp.y.Setvalue(i, exito ? 1 : 0);
    }
  }
  return sumaALaConstante;
}

// Expects execute to have run for this same response: the counts, steps, coefficients and tests
// are read from the engine. The options must be those of the fit too, as they choose the labels
// and the columns.
void EscribirAjuste(TOperGen& op, const TModeloLinealGeneralizado& rp, const TOpcionesMLG& o, int j,
                    double sumaALaConstante) {
  TResultado& r = *op.Resultado;
  const bool clasificatoria = RespuestaClasificatoria(op, j);
  const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
  r.SubTitle("");
  if (clasificatoria && o.Codifica()) {
    const std::vector<std::string> categorias = ItemsDeCodificacion(op, j);
    const std::string exito =
        o.codificacion >= 0 && o.codificacion < static_cast<int>(categorias.size())
            ? categorias[static_cast<std::size_t>(o.codificacion)]
            : std::string();
    r.SubTitle(std::string(TextoDe(Texto::VariableDependiente)) +
               Formatear(Texto::MlgDosPuntosConCategoria, etiqueta, exito));
  } else {
    r.SubTitle(std::string(TextoDe(Texto::VariableDependiente)) +
               Formatear(Texto::MlgDosPuntos, etiqueta));
  }
  if (o.Codifica() && !clasificatoria) {
    const std::vector<std::string> items = ItemsDeCodificacion(op, j);
    if (o.codificacion >= 0 && o.codificacion < static_cast<int>(items.size())) {
      std::string texto = items[static_cast<std::size_t>(o.codificacion)];
      // The threshold is shown as typed, not as ValorDelUmbral evaluated it.
      if (EsUmbral(o.codificacion)) texto += Formatear(Texto::MlgEntreParentesis, o.umbral);
      r.SubTitle(texto);
    }
  }
  r.SubTitle(Formatear(Texto::MlgNumeroDeObservaciones, std::to_string(rp.GetN())));
  r.SubTitle(Formatear(Texto::MlgObservacionesFaltantes, std::to_string(rp.GetNmiss())));
  r.SubTitle(Formatear(Texto::MlgIteraciones, rp.niter, rp.Maxiter));
  char alcanzada[64];
  // Nine decimals, so a change below 5e-10 prints as zeros; convergence is judged on the unrounded
  // rtol. snprintf cuts off a number too long for the buffer.
  std::snprintf(alcanzada, sizeof alcanzada, "%.9f", rp.rtol);
  r.SubTitle(Formatear(Texto::MlgToleranciaAlcanzada, o.tolerancia, std::string(alcanzada)));
  // Also catches a singular X'VX, for which execute leaves rtol above ftol. The tables are still
  // written, with the warning, another heading for the estimates and a footnote.
  const bool convergio = rp.rtol <= rp.ftol;
  if (!convergio) {
    r.SubTitle("");
    r.Warning(std::string(TextoDe(Texto::MlgNoConverge)));
  }

  // The coefficients; those of a fit that did not converge are marked as such in the table.
  const bool logit = o.enlace == Tlinkfunction::Logit;
  const int p = rp.X.GetColumns();
  const std::string wald(TextoDe(Texto::MlgWald));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::Parametros)));
  r.AddStr(std::string(TextoDe(convergio ? Texto::RegLinEst : Texto::MlgEstNoConvergida)));
  r.AddStr(std::string(TextoDe(Texto::MedResEE)));
  if (logit) r.AddStr(std::string(TextoDe(Texto::MlgOR)));
  r.AddStr(wald + std::string(TextoDe(Texto::RegLinLI95)));
  r.AddStr(wald + std::string(TextoDe(Texto::RegLinLS95)));
  r.AddStr(std::string(TextoDe(Texto::MlgWaldChi2)));
  r.AddStr(std::string(TextoDe(Texto::TextoPValor)));
  const int celdas = logit ? 7 : 6;  // after the name and the estimate
  for (int k = 1; k <= p; ++k) {
    r.InsertNewTableRow();
    // With a constant in the model its coefficient is the first column of X, and only that row
    // takes the shift back.
    const bool constante = k == 1 && o.constante;
    const std::string nombre = constante ? std::string(TextoDe(Texto::MlgConstante))
                               : k - 1 < static_cast<int>(rp.ListaParametros.size())
                                   ? rp.ListaParametros[static_cast<std::size_t>(k - 1)]
                                   : std::string();
    r.AddStr(nombre);
    // The constant fitted over the automatic offset is printed with ln(max y) back, and its
    // whole row is the inference of that printed estimate.
    const double ajustado = rp.Beta_Actual.Getvalue(k);
    const double b = constante && EsValido(ajustado) ? ajustado + sumaALaConstante : ajustado;
    r.AddFloat(b);
    const double v = rp.Cov.Getvalue(k, k);
    // A singular fit leaves coefficients and covariances missing, and without a positive variance
    // there is no standard error to build the rest of the row on.
    if (!EsValido(v) || !EsValido(b) || v <= 0) {
      for (int c = 0; c < celdas; ++c) r.AddStr(std::string(TextoDe(Texto::SinDato)));
      continue;
    }
    const double ee = std::sqrt(v);
    r.AddFloat(ee);
    // Under the logit link the limits are those of the odds ratio, not of the coefficient. For b =
    // 0.7 and ee = 0.2 the row gives 2.01 with limits e^0.308 = 1.36 and e^1.092 = 2.98.
    if (logit) {
      r.AddFloat(Exponencial(b));
      r.AddFloat(Exponencial(b - kCuantilWald * ee));
      r.AddFloat(Exponencial(b + kCuantilWald * ee));
    } else {
      r.AddFloat(b - kCuantilWald * ee);
      r.AddFloat(b + kCuantilWald * ee);
    }
    // The square of b / ee, tested with one degree of freedom: 0.7 with ee = 0.2 gives 12.25. For
    // the constant, b is the printed value, shift included.
    const double chi = b * b / v;
    r.AddFloat(chi);
    r.AddPvalue(Pvalor(chi, 1));
  }
  r.EndTable();
  if (!convergio) r.footnote(std::string(TextoDe(Texto::MlgNotaNoConvergida)));

  // The fit.
  const int gl = rp.GetN() - p;
  r.SubTitle("");
  r.BeginTable();
  r.AddStr("");
  r.AddStr(std::string(TextoDe(Texto::Valor)));
  r.AddStr(std::string(TextoDe(Texto::PruebaTGl)));
  r.InsertNewTableRow();
  r.AddStr(std::string(TextoDe(Texto::MlgLogLikelihood)));
  r.AddFloat(rp.loglike);
  r.AddInt(gl);
  r.InsertNewTableRow();
  r.AddStr(std::string(TextoDe(Texto::MlgDeviance)));
  r.AddFloat(rp.Deviance);
  r.AddInt(gl);
  r.InsertNewTableRow();
  r.AddStr(
      std::string(TextoDe(o.estimarEscala ? Texto::MlgEscalaEstimada : Texto::MlgEscalaFijada)));
  // Prints the root of the dispersion, on the scale of a standard deviation: a varianza of 4 shows
  // as 2.
  r.AddFloat(EsValido(rp.varianza) && rp.varianza >= 0 ? std::sqrt(rp.varianza) : MissingValue);
  r.AddStr("");
  r.EndTable();

  // The tests of the terms.
  if (rp.probarhipotesis && rp.ListaDeTerminos.Count() > 0) {
    r.SubTitle("");
    r.Title(std::string(TextoDe(o.hipotesisSecuenciales ? Texto::MlgHipotesisSecuenciales
                                                        : Texto::MlgHipotesisMarginales)));
    r.SubTitle("");
    r.BeginTable();
    r.AddStr(std::string(TextoDe(Texto::RegLinFV)));
    r.AddStr(std::string(TextoDe(Texto::PruebaTGl)));
    r.AddStr(std::string(TextoDe(Texto::MlgMenosDosL)));
    r.AddStr(std::string(TextoDe(Texto::TextoPValor)));
    for (int t = 0; t < rp.ListaDeTerminos.Count(); ++t) {
      const TTermino& termino = rp.ListaDeTerminos.GetEfecto(t);
      r.InsertNewTableRow();
      r.AddStr(rp.ListaDeTerminos.Strings(t));
      r.AddInt(termino.gl);
      r.AddFloat(termino.chi);
      // A term left with no degrees of freedom gets a missing p-value from Pvalor.
      r.AddPvalue(Pvalor(termino.chi, termino.gl));
    }
    r.EndTable();
    if (!o.combinaciones.empty()) EscribirCombinaciones(r, rp, o, sumaALaConstante);
  }

  // Cov is already scaled by the dispersion in execute, and the shift of a Poisson constant does
  // not alter it, so it is printed as it stands.
  if (o.covarianzas) {
    r.SubTitle("");
    r.SubTitle(std::string(TextoDe(Texto::MlgMatrizDeCovarianzas)));
    r.BeginTable();
    r.AddStr(" ");
    for (int k = 0; k < p; ++k)
      r.AddStr(k < static_cast<int>(rp.ListaParametros.size())
                   ? rp.ListaParametros[static_cast<std::size_t>(k)]
                   : std::string());
    for (int a = 1; a <= p; ++a) {
      r.InsertNewTableRow();
      r.AddStr(a - 1 < static_cast<int>(rp.ListaParametros.size())
                   ? rp.ListaParametros[static_cast<std::size_t>(a - 1)]
                   : std::string());
      for (int b = 1; b <= p; ++b) r.AddFloat(rp.Cov.Getvalue(a, b));
    }
    r.EndTable();
  }
}

// Must run before the next response is loaded, because the values are computed from the engine's
// current fit.
void GrabarColumnasMLG(TOperGen& op, const TModeloLinealGeneralizado& rp, const TOpcionesMLG& o) {
  TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return;
  const TVectorEntero& registros = op.RegistrosDe;
  const int n = std::min(registros.Count(), rp.w.Count());
  // The engine numbers its cases 1 to n within the partition; RegistrosDe translates case i into
  // its row of the table, so records of other partitions are not written.
  const auto grabar = [&](IdTexto etiqueta, const auto& valor) {
    const int c = ColumnaParaGuardar(*tabla, std::string(TextoDe(etiqueta)), true);
    for (int i = 1; i <= n; ++i) GrabarCeldaGuardada(*tabla, registros.Getvalue(i), c, valor(i));
    tabla->AjustarAnchoColumna(c);
  };
  bool alguna = false;
  if (o.grabarPredichos) {
    // Includes records left out of the fit only for a missing response, which is how new cases get
    // predictions.
    grabar(Texto::MlgPredicho, [&](int i) { return rp.predicho(i); });
    alguna = true;
  }
  if (o.grabarResiduos) {
    // A record of weight 0 has no residual, even when it does have a prediction.
    grabar(Texto::MlgResiduo,
           [&](int i) { return rp.w.Getvalue(i) > 0 ? rp.DResiduo(i) : MissingValue; });
    alguna = true;
  }
  if (o.grabarIntervalos) {
    // Confianza moves eta by the normal quantile of the probability, about -1.96 and +1.96 here,
    // and then inverts the link, so the limits stay within the range of the mean.
    grabar(Texto::RegLinLI95, [&](int i) { return rp.Confianza(i, 0.025); });
    grabar(Texto::RegLinLS95, [&](int i) { return rp.Confianza(i, 0.975); });
    alguna = true;
  }
  if (alguna) tabla->AjustarAnchoVentana();
}

// Can be called several times in one run: AlgoritmoEjecutado is still false only in the first
// call, and estado and the options carry over to the later ones.
void ModeloLinealGeneralizado(TOperGen& op, TModeloLinealGeneralizado& rp, TOpcionesMLG& o,
                              TEstadoMLG& estado, const PreguntarOpcionesMLG& preguntar) {
  const bool primeraDeLaCorrida = !op.AlgoritmoEjecutado;
  if (primeraDeLaCorrida) estado.ajustoAlguna = false;
  bool encabezado = false;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    const std::vector<std::string> codigos = ItemsDeCodificacion(op, j);
    // The coding may come from the previous response, whose list can be longer: position 6 among
    // seven numeric codings does not exist for a response with three categories, so it falls back
    // to the first.
    if (o.codificacion < 0 || o.codificacion >= static_cast<int>(codigos.size()))
      o.codificacion = 0;
    // The first response of a run is asked about even with mostrarDialogo off. An empty preguntar
    // asks nothing, and the options are used as they are.
    const bool mostrar = (primeraDeLaCorrida && j == 1) || o.mostrarDialogo;
    if (mostrar && preguntar && !preguntar(j, codigos, o)) {
      // The run has nothing to show when the user turns its first question down.
      if (!estado.ajustoAlguna && primeraDeLaCorrida && j == 1) {
        op.Estado = 1;
        return;
      }
      // Turning down a later question skips that response only; the others still run.
      continue;
    }
    const double sumaALaConstante = CargarRespuesta(op, rp, o, j);
    // The key is ignored until something has been fitted in this run; from then on the design can
    // be reused.
    PrepararDisenio(op, rp, o, estado, primeraDeLaCorrida && !estado.ajustoAlguna);
    // Written once per call and only after a response is accepted, so a partition whose responses
    // were all turned down prints no heading.
    if (!encabezado) {
      EscribirEncabezado(op, o);
      encabezado = true;
    }
    rp.execute();
    EscribirAjuste(op, rp, o, j, sumaALaConstante);
    GrabarColumnasMLG(op, rp, o);
    estado.ajustoAlguna = true;
  }
  // Marks the first call as done, so later ones keep estado and do not force a question. The early
  // return above leaves it unset.
  op.AlgoritmoEjecutado = true;
}

}  // namespace corvana
