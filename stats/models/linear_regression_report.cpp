// The report of one fitted regression: headings, the summary, the coefficients (or their
// one-row-per-model form), the diagnostic summary, the covariance matrix of the coefficients,
// and the charts.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_charts.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

void Encabezado(TResultado& r, std::initializer_list<IdTexto> textos) {
  for (IdTexto t : textos) r.AddStr(std::string(TextoDe(t)));
}

// Heads the key cells that start a row: one heading per partition variable, in ListaB order. A
// table that calls this must begin its rows with AddClaves, or the headings shift against the
// values.
void PorVariables(TOperGen& op) {
  for (int b = 0; b < op.ListaB.Count(); ++b) op.Resultado->AddStr(op.LeerListaByEtiqueta(b));
}

// The two-sided p-value of b / se with gl degrees of freedom.
double PValorT(double b, double se, int gl) {
  // The sign of b is dropped and the upper tail doubled: b = -3 with se = 1.5 and gl = 10 gives
  // |t| = 2 and a p-value near 0.073. It divides by se, so callers first check that se is valid
  // and positive.
  return 2 * (1 - tStudentDFunction(std::fabs(b / se), gl));
}

}  // namespace

// Needs a fitted Modelo, with ListaXampliada and EntradaDeColumna describing its current columns;
// MetodoAlgoritmo calls it only when FEstimado is set, after a selection has had its columns
// matched again. The response y counts from 1 and the label lists from 0, hence y - 1.
void TRegresionLineal::Informe(TOperGen& op, int y) {
  TResultado& r = *op.Resultado;
  // A single response is named only in its summary row; with several, a title tells their reports
  // apart.
  if (op.ListaY.Count() == 1) {
    if (op.ListaB.Count() > 0) r.SubTitle("");
  } else {
    r.SubTitle("");
    r.Title(op.LeerListaYEtiqueta(y - 1));
    r.SubTitle("");
  }
  if (op.ListaW.Count() > 0)
    r.SubTitle(Formatear(Texto::SelRegresionPonderada, op.LeerListaWEtiqueta(0)));
  r.SubTitle("");
  MostrarResumen(op, y);
  if (opciones.cbCoeficientes) MostrarCoeficientes(op);
  if (opciones.CbAnava) MostrarTablaAnava(op);
  if (opciones.cbhipotesis) MostrarTablaAnavaHipotesis(op);
  if (opciones.CbResumen) MostrarResumenDiagnostico(op);
  if (opciones.CbCovarianzas) MostrarCovarianzas(op);
  if (Graficos != nullptr) {
    TModeloGraficable grafico{op, *Modelo, ListaXampliada, opciones, y, {}};
    // One flag per design column, in the order of ListaXampliada. The constant and the Atkinson
    // column carry entry -1 and give false; every power of a date regressor gives true. A constant
    // followed by a date of order 2 has entries -1, 0, 0 and yields false, true, true.
    for (const int e : EntradaDeColumna)
      grafico.columnaDeFecha.push_back(
          e >= 0 && entradas_[static_cast<std::size_t>(e)].indice.tipo == tdfecha);
    // With no residual sum of squares there are no residuals to diagnose; the chart of the fit
    // below does not depend on this.
    if (Modelo->GetSCE() > 0) Graficos->Diagnosticos(grafico);
    if (opciones.cbMostrarAjuste || opciones.cbBandasConfianza || opciones.CbBandasPrediccion)
      Graficos->Ajuste(grafico);
  }
}

// Writes a table of a single row for this response. Statistics that cannot be computed stay as
// missing values, so the row keeps its seven cells after the keys.
void TRegresionLineal::MostrarResumen(TOperGen& op, int y) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  r.BeginTable();
  PorVariables(op);
  Encabezado(r, {Texto::RegLinVariable, Texto::RegLinN, Texto::RegLinR2, Texto::SelR2Aj,
                 Texto::SelECMP, Texto::SelAIC, Texto::SelBIC});
  r.InsertNewTableRow();
  r.AddClaves(op.ClaveActiva());
  r.AddStr(op.LeerListaYEtiqueta(y - 1));
  const int n = m.GetN();
  r.AddInt(n);
  const double sct = m.GetSCT();
  const double sce = m.GetSCE();
  const int glE = m.GetGLSCE();
  const int glT = m.GetGlT();
  double r2 = MissingValue;
  double r2aj = MissingValue;
  // Both ratios need variation in the response, and the adjusted one also divides by the error
  // degrees of freedom.
  if (sct > 0 && glE >= 1) {
    r2 = m.GetSCM() / sct;
    // A poor fit can push the adjusted value below zero, and it is then shown as 0: sce = 90 with
    // glE = 8 and sct = 100 with glT = 10 give 1 - 11.25 / 10 = -0.125, printed as 0.
    r2aj = std::max(1 - (sce / glE) / (sct / glT), 0.0);
  }
  r.AddFloat(r2);
  r.AddFloat(r2aj);
  r.AddFloat(m.JackknifeCME());
  double aic = MissingValue;
  double bic = MissingValue;
  // A perfect fit would take the logarithm of zero, so both criteria stay missing.
  if (sce > 0) {
    const int p = m.GetP();
    // Minus twice the maximised normal log-likelihood, with sce / n as the variance. The penalties
    // count p + 1 parameters, the p coefficients (constant included) and the variance. With n =
    // 10, sce = 10 and p = 2, l is about 28.38, the AIC 34.38 and the BIC 35.29.
    const double l = n * (std::log(2 * std::numbers::pi * sce / n) + 1);
    aic = l + 2.0 * (p + 1);
    bic = l + (p + 1) * std::log(static_cast<double>(n));
  }
  r.AddFloat(aic);
  r.AddFloat(bic);
  r.EndTable();
}

// Writes one row of nine cells per coefficient. Every branch below must add the same number of
// cells, or the later columns slide under the wrong headings.
void TRegresionLineal::MostrarCoeficientes(TOperGen& op) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const char separador = currentdecimalseparator;
  const int c = m.getConstant() ? 1 : 0;
  const TMetodoDeSeleccion metodo = opciones.rgMetodoDeSeleccion;
  // The search over all possible models is left out because MetodoAlgoritmo moves on to the next
  // response before reaching this report.
  const bool seleccion = metodo == TMetodoDeSeleccion::Backward ||
                         metodo == TMetodoDeSeleccion::Forward ||
                         metodo == TMetodoDeSeleccion::Stepwise;
  if (seleccion) {
    const std::string entrar = RtlFormat::EscribirGeneral(pParaEntrar_, separador);
    const std::string retener = RtlFormat::EscribirGeneral(pParaRetener_, separador);
    if (metodo == TMetodoDeSeleccion::Backward)
      r.SubTitle(Formatear(Texto::RegLinBackward, retener));
    else if (metodo == TMetodoDeSeleccion::Forward)
      r.SubTitle(Formatear(Texto::RegLinForward, entrar));
    else
      r.SubTitle(std::string(TextoDe(Texto::RegLinStepwise)) + "\r" +
                 Formatear(Texto::RegLinMaxEntrar, entrar) + "\r" +
                 Formatear(Texto::RegLinMaxRetener, retener));
    // Both counts are of design columns without the constant, so a polynomial of order 2 counts as
    // two. Six loaded columns with four kept, constant included, are reported as 5 and 3.
    r.SubTitle(
        Formatear(Texto::RegLinRegresorasRetenidas, NumeroTotalDevariables - c, m.GetP() - c));
  }
  r.SubTitle("");
  r.Title(std::string(TextoDe(Texto::RegLinCoeficientes)));
  r.SubTitle("");
  r.BeginTable();
  Encabezado(r, {Texto::RegLinCoef, Texto::RegLinEst, Texto::MedResEE, Texto::RegLinLI95,
                 Texto::RegLinLS95, Texto::PruebaTT, Texto::TextoPValor, Texto::RegLinCpMallows,
                 Texto::RegLinVIF});
  const int glE = m.GetGLSCE();
  // The 0.975 quantile leaves 2.5% in each tail, for 95% limits. Without error degrees of freedom
  // it is missing, and so are the limits.
  const double t = glE >= 1 ? InverseTStudentDFunction(0.975, glE) : MissingValue;
  for (int j = 1; j <= m.GetP(); ++j) {
    // The constant, when present, is the first design column; it gets a blank instead of a Cp or a
    // VIF.
    const bool constante = c == 1 && j == 1;
    r.InsertNewTableRow();
    r.AddStr(ListaXampliada[static_cast<std::size_t>(j - 1)]);
    const double b = m.FBetas.Getvalue(j);
    const double se = m.GetEEBetas(j);
    r.AddFloat(b);
    r.AddFloat(se);
    const bool limites = EsValido(t) && EsValido(se);
    r.AddFloat(limites ? b - t * se : MissingValue);
    r.AddFloat(limites ? b + t * se : MissingValue);
    if (EsValido(se) && se > 0) {
      r.AddFloat(b / se);
      r.AddPvalue(PValorT(b, se, glE));
      if (constante)
        r.AddStr(" ");
      else
        r.AddFloat(m.GetCpMallows(j));
    } else {
      // Stands in for the T, p-value and Cp cells.
      for (int k = 0; k < 3; ++k) r.AddFloat(MissingValue);
    }
    if (constante)
      r.AddStr(" ");
    else
      r.AddFloat(m.GetVIF(j));
  }
  r.EndTable();
  if (seleccion)
    r.footnote(Formatear(Texto::RegLinErrorCuadraticoMedio,
                         RtlFormat::EscribirFijo(m.GetCME(), 6, separador)));
}

// Adds one row per fit to a table that stays open across responses, simple regressions and
// partitions. MetodoAlgoritmo closes it once no partition with records follows, so there is no
// EndTable here.
void TRegresionLineal::MostrarCoeficientesenColumnas(TOperGen& op, int y) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  // The flag is cleared when the run starts, so only the first fit writes the title and headings.
  if (!encabezadoSoloCoeficientes_) {
    r.Title(std::string(TextoDe(Texto::RegLinCoeficientes)));
    r.BeginTable();
    PorVariables(op);
    r.AddStr(std::string(TextoDe(Texto::RegLinVariable)));
    for (const std::string& nombre : ListaXampliada) r.AddStr(nombre);
    for (const std::string& nombre : ListaXampliada)
      r.AddStr(Formatear(Texto::RegLinPValorDe, nombre, TextoDe(Texto::TextoPValor)));
    Encabezado(r, {Texto::RegLinECM, Texto::SelECMP, Texto::RegLinR2});
    encabezadoSoloCoeficientes_ = true;
  }
  r.InsertNewTableRow();
  r.AddClaves(op.ClaveActiva());
  r.AddStr(op.LeerListaYEtiqueta(y - 1));
  for (int j = 1; j <= m.GetP(); ++j) r.AddFloat(m.FBetas.Getvalue(j));
  const int glE = m.GetGLSCE();
  for (int j = 1; j <= m.GetP(); ++j) {
    const double se = m.GetEEBetas(j);
    // Without a positive standard error the missing p-value is a number cell.
    if (EsValido(se) && se > 0)
      r.AddPvalue(PValorT(m.FBetas.Getvalue(j), se, glE));
    else
      r.AddFloat(MissingValue);
  }
  const double cme = m.GetCME();
  r.AddFloat(cme > 0 ? cme : MissingValue);
  const double sct = m.GetSCT();
  r.AddFloat(sct > 0 ? m.JackknifeCME() : MissingValue);
  r.AddFloat(sct > 0 ? m.GetSCM() / sct : MissingValue);
}

// Lists the most extreme cases of four statistics side by side; for leverage and Cook's distance
// only the highest are shown.
void TRegresionLineal::MostrarResumenDiagnostico(TOperGen& op) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const int n = m.FY.Count();
  // A tenth of the loaded cases, held between 2 and 10: 12 cases give 2 rows, 57 give 5 and 400
  // give 10. Cases out of the fit count towards n.
  const int filas = std::min(std::max(n / 10, 2), 10);
  using Valor = std::pair<double, int>;  // value, case (1-based)
  // The `filas` lowest and highest values of the statistic over the cases of the fit with a
  // valid value, each list from its end inwards. Ties fall as a stable ascending sort leaves
  // them: by case upwards from the bottom, by case downwards from the top.
  struct Extremos {
    std::vector<Valor> bajos;
    std::vector<Valor> altos;
  };
  const auto extremos = [&](auto estadistico) {
    std::vector<Valor> v;
    for (int i = 1; i <= n; ++i) {
      // CargarDatos gives weight 0 to rows with a missing value, so they are skipped here.
      if (!(m.FW.Getvalue(i) > 0)) continue;
      const double x = estadistico(i);
      if (EsValido(x)) v.emplace_back(x, i);
    }
    // Keeps the partial sorts within the vector when fewer valid values than rows exist.
    const auto k = static_cast<std::ptrdiff_t>(std::min(v.size(), static_cast<std::size_t>(filas)));
    Extremos e;
    std::partial_sort(v.begin(), v.begin() + k, v.end(), std::less<Valor>());
    e.bajos.assign(v.begin(), v.begin() + k);
    // Sorts the whole vector again, the low values having been copied already. In a small sample a
    // case can therefore appear in both lists: with 3 cases and 2 rows, the middle one does.
    std::partial_sort(v.begin(), v.begin() + k, v.end(), std::greater<Valor>());
    e.altos.assign(v.begin(), v.begin() + k);
    return e;
  };
  const Extremos rs = extremos([&](int i) { return m.Getrs(i); });
  const Extremos res = extremos([&](int i) { return m.Getrexs(i); });
  const Extremos lev = extremos([&](int i) { return m.GetLeverage(i); });
  const Extremos cook = extremos([&](int i) { return m.GetCook(i); });
  // Position j of a list; a position past the valid values prints empty cells.
  const auto celda = [&](const std::vector<Valor>& v, int j) {
    if (j >= static_cast<int>(v.size())) {
      r.AddStr("");
      r.AddStr("");
      return;
    }
    const Valor& x = v[static_cast<std::size_t>(j)];
    // The stored case is a position among the loaded records; RegistrosDe turns it into the record
    // number shown.
    r.AddInt(op.RegistrosDe.Getvalue(x.second));
    r.AddFloat(x.first);
  };
  r.Title("");
  r.Title(std::string(TextoDe(Texto::RegLinResumenDiagnostico)));
  r.BeginTable();
  // Six pairs of headings, in the same order as the six celda calls of each row below.
  for (IdTexto t : {Texto::RegLinRsMin, Texto::RegLinRsMax, Texto::RegLinResMin, Texto::RegLinResMax,
                  Texto::RegLinLevMax, Texto::RegLinCookMax}) {
    r.AddStr(std::string(TextoDe(Texto::Caso)));
    r.AddStr(std::string(TextoDe(t)));
  }
  for (int j = 0; j < filas; ++j) {
    r.InsertNewTableRow();
    celda(rs.bajos, j);
    celda(rs.altos, j);
    celda(res.bajos, j);
    celda(res.altos, j);
    celda(lev.altos, j);
    celda(cook.altos, j);
  }
  r.EndTable();
}

// The matrix covers the columns of the final model, so after a selection the beta numbers follow
// the kept columns and not the original list.
void TRegresionLineal::MostrarCovarianzas(TOperGen& op) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const int p = m.GetP();
  // Numbering starts at 0 when there is a constant: three coefficients are betas 0, 1, 2 with it
  // and 1, 2, 3 without.
  const int desde = m.getConstant() ? 0 : 1;
  // The error mean square scales the inverse cross products into variances and covariances.
  const double cme = m.GetCME();
  r.Title("");
  r.Title(std::string(TextoDe(Texto::RegLinCovarianzas)));
  r.BeginTable();
  r.AddStr(" ");
  for (int j = 0; j < p; ++j) r.AddStr(Formatear(Texto::RegLinBeta, desde + j));
  for (int i = 1; i <= p; ++i) {
    r.InsertNewTableRow();
    r.AddStr(Formatear(Texto::RegLinBeta, desde + i - 1));
    // The inverse cross products taken back to the scale of the data: T'AT, which the solve
    // forms in extended precision.
    for (int j = 1; j <= p; ++j) r.AddFloat(cme * m.FinvXprimaXns.Getvalue(i, j));
  }
  r.EndTable();
}

}  // namespace corvana
