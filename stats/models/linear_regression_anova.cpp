// The analysis-of-variance tables of a fitted regression (sequential and marginal sums of
// squares, lack of fit and pure error) and the tables of the general hypothesis Hb = h.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/constants.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_sums_of_squares.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The six headings fix the width of the variance tables: every row writer below has to add six
// cells, blank or missing ones included, or later cells fall under the wrong heading.
void Encabezado(TResultado& r) {
  for (IdTexto t : {Texto::RegLinFV, Texto::RegLinSC, Texto::PruebaTGl, Texto::RegLinCM,
                  Texto::PruebaFF, Texto::TextoPValor})
    r.AddStr(std::string(TextoDe(t)));
}

// A source's row: SC, gl, CM = SC / max(gl, 1), and its F against the error mean square with
// its p-value, both missing when that mean square counts as zero.
void Fila(TResultado& r, const std::string& fuente, double sc, int gl, double cme, int glE) {
  r.InsertNewTableRow();
  r.AddStr(fuente);
  r.AddFloat(sc);
  r.AddInt(gl);
  // Dividing by at least 1 keeps a source with no degrees of freedom from dividing by zero: SC 12
  // with gl 0 gives CM 12. A missing SC is passed on as missing instead of being divided as a
  // number.
  const double cm = EsValido(sc) ? sc / std::max(gl, 1) : MissingValue;
  r.AddFloat(cm);
  if (cme <= ErrorDeRepresentacion || !EsValido(cm)) {
    r.AddFloat(MissingValue);
    r.AddPvalue(MissingValue);
    return;
  }
  const double f = cm / cme;
  r.AddFloat(f);
  // The p-value is the upper tail of F, with gl and glE degrees of freedom. SC 30 on gl 3 gives CM
  // 10, and against an error mean square of 2 gives F = 5.
  r.AddPvalue(1 - FSnedecorDFunction(f, gl, glE, 0));
}

// A row whose last `blancos` cells are blank.
void FilaSinPrueba(TResultado& r, IdTexto fuente, double sc, int gl, const double* cm, int blancos) {
  r.InsertNewTableRow();
  r.AddStr(std::string(TextoDe(fuente)));
  r.AddFloat(sc);
  r.AddInt(gl);
  // A null cm adds no cell at all, so the caller makes up for it in `blancos`: the name, SC and gl
  // plus cm and 2 blanks, or plus 3 blanks, both come to six.
  if (cm != nullptr) r.AddFloat(*cm);
  for (int k = 0; k < blancos; ++k) r.AddStr(" ");
}

}  // namespace

// Serves both tables from one set of sums. The marginal sums are indexed by entry and the
// sequential ones by design column, so `s` must come from the same ColumnasPorEntrada grouping
// that is walked here.
void TRegresionLineal::FilasDeEntradas(TOperGen& op, const TSumasDeCuadradosDeRegresion& s,
                                       bool secuencial) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const double cme = m.GetCME();
  const int glE = m.GetGLSCE();
  const std::vector<std::vector<int>> grupos = ColumnasPorEntrada();
  for (std::size_t e = 0; e < grupos.size(); ++e) {
    const std::vector<int>& columnas = grupos[e];
    // An entry without columns gets no row, but `e` still advances, which keeps grupos, entradas_
    // and the marginal sums in step.
    if (columnas.empty()) continue;
    const TIndice& ind = entradas_[e].indice;
    const std::string etiqueta = op.LeerListaXEtiqueta(ind.Indice - 1);
    if (!secuencial) {
      Fila(r, etiqueta, s.marginal[e], s.glMarginal[e], cme, glE);
    } else if (ind.EsNumerica()) {
      // A numeric entry shows each column on its own row, named from ListaXampliada; three columns
      // give three rows. Column numbers start at 1, the vectors at 0.
      for (int j : columnas) {
        const auto k = static_cast<std::size_t>(j - 1);
        Fila(r, ListaXampliada[k], s.secuencial[k], s.glSecuencial[k], cme, glE);
      }
    } else {
      // The columns of a non-numeric entry are one source, so their sequential sums and degrees of
      // freedom are added up: SC 5 and 7 with gl 1 each print as SC 12, gl 2, CM 6.
      double sc = 0;
      int gl = 0;
      for (int j : columnas) {
        sc += s.secuencial[static_cast<std::size_t>(j - 1)];
        gl += s.glSecuencial[static_cast<std::size_t>(j - 1)];
      }
      Fila(r, etiqueta, sc, gl, cme, glE);
    }
  }
}

// The sums of squares are computed once and feed both tables. The sequential table is conditional,
// while the marginal one is always written and is the one that can carry the lack-of-fit rows.
void TRegresionLineal::MostrarTablaAnava(TOperGen& op) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const TSumasDeCuadradosDeRegresion s =
      SumasDeCuadradosPorEntrada(m, ColumnaAtkinson(), ColumnasPorEntrada());
  const double sct = m.GetSCT();
  const double sce = m.GetSCE();
  const double cme = m.GetCME();
  const int glE = m.GetGLSCE();
  const int glT = m.GetGlT();
  // The model against the constant alone (against nothing without one).
  const auto filaModelo = [&] {
    r.InsertNewTableRow();
    r.AddStr(std::string(TextoDe(Texto::RegLinModelo)));
    const double sc = sct - sce;
    const int gl = s.glModelo;
    r.AddFloat(sc);
    r.AddInt(gl);
    // Unlike Fila, a model with no degrees of freedom gets a missing mean square, which in turn
    // makes F and the p-value missing. With SCT 100, SCE 40 and gl 3, SC is 60 and CM 20.
    const double cm = gl > 0 ? sc / gl : MissingValue;
    r.AddFloat(cm);
    const bool prueba = EsValido(cm) && cme > ErrorDeRepresentacion;
    const double f = prueba ? cm / cme : MissingValue;
    r.AddFloat(f);
    r.AddPvalue(prueba ? 1 - FSnedecorDFunction(f, gl, glE, 0) : MissingValue);
  };

  bool potencias = false;
  const std::vector<std::vector<int>> grupos = ColumnasPorEntrada();
  for (std::size_t e = 0; e < grupos.size(); ++e)
    if (entradas_[e].indice.EsNumerica() && grupos[e].size() > 1) potencias = true;
  // A numeric entry with several columns brings up this table even with the option off, because
  // the marginal table gives that entry a single row and would not show its columns separately.
  if (opciones.cbSCTipoI || potencias) {
    r.Title("");
    r.Title(std::string(TextoDe(Texto::RegLinAnavaTipoI)));
    r.BeginTable();
    Encabezado(r);
    filaModelo();
    FilasDeEntradas(op, s, true);
    FilaSinPrueba(r, Texto::RegLinError, sce, glE, &cme, 2);
    FilaSinPrueba(r, Texto::RegLinTotal, sct, glT, nullptr, 3);
    r.EndTable();
  }

  r.Title("");
  r.Title(std::string(TextoDe(Texto::RegLinAnavaTipoIII)));
  r.BeginTable();
  Encabezado(r);
  filaModelo();
  FilasDeEntradas(op, s, false);
  FilaSinPrueba(r, Texto::RegLinError, sce, glE, &cme, 2);
  const double puro = m.GetSCErrorPuro();
  // Both rows depend on a valid, positive pure error sum; otherwise the table goes straight from
  // the error row to the total.
  if (opciones.cbErrorPuro && EsValido(puro) && puro > 0) {
    const double cmPuro = m.GetCMErrorPuro();
    const double cmLof = m.GetCMLOF();
    const int glLof = m.GETGLLOF();
    r.InsertNewTableRow();
    r.AddStr(std::string(TextoDe(Texto::RegLinFaltaDeAjuste)));
    r.AddFloat(m.GetSCLOF());
    r.AddInt(glLof);
    r.AddFloat(cmLof);
    if (EsValido(cmLof) && EsValido(cmPuro) && cmPuro > 0) {
      // Lack of fit is tested against the pure error mean square, not the model's error mean
      // square used by the other rows, so its denominator degrees of freedom are FGLErrorPuro.
      const double f = cmLof / cmPuro;
      r.AddFloat(f);
      r.AddPvalue(1 - FSnedecorDFunction(f, glLof, m.FGLErrorPuro, 0));
    } else {
      r.AddStr(" ");
      r.AddStr(" ");
    }
    FilaSinPrueba(r, Texto::RegLinErrorPuro, puro, m.FGLErrorPuro, &cmPuro, 2);
  }
  FilaSinPrueba(r, Texto::RegLinTotal, sct, glT, nullptr, 3);
  r.EndTable();
}

void TRegresionLineal::MostrarTablaAnavaHipotesis(TOperGen& op) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const int q = MHHipotesis.GetRows();
  const int p = m.GetP();
  if (q < 1) return;
  // A missing entry of h counts as 0. The printed matrix and the tests both read h through this
  // lambda, so they show and use the same value.
  const auto h = [&](int k) {
    const double v = VHHipotesis.Getvalue(k);
    return EsValido(v) ? v : 0.0;
  };
  // Row k takes its stored label if there is a non-empty one. The label list may be shorter than
  // the matrix, hence the bounds check before the numbered default text.
  const auto rotulo = [&](int k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (i < MHHipotesis.rotulo.size() && !MHHipotesis.rotulo[i].empty())
      return MHHipotesis.rotulo[i];
    return Formatear(Texto::RegLinCombinacionLineal, k);
  };
  // A hypothesis written for other columns (a selection dropped some) cannot be evaluated;
  // the result names it rather than leave it out unsaid.
  if (MHHipotesis.GetColumns() != p) {
    std::string filas;
    for (int k = 1; k <= q; ++k) filas += (k > 1 ? ", " : "") + rotulo(k);
    r.Warning(Formatear(Texto::RegLinHipotesisNoCorresponde, filas));
    return;
  }

  r.Title("");
  r.Title(std::string(TextoDe(Texto::RegLinMatrizHipotesis)));
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::RegLinFV)));
  // One heading per coefficient, between the label and h, so ListaXampliada needs p names to line
  // up with the p values of each row.
  for (const std::string& nombre : ListaXampliada) r.AddStr(nombre);
  r.AddStr(std::string(TextoDe(Texto::RegLinVectorH)));
  for (int k = 1; k <= q; ++k) {
    r.InsertNewTableRow();
    r.AddStr(rotulo(k));
    for (int j = 1; j <= p; ++j) r.AddFloat(MHHipotesis.Getvalue(k, j));
    r.AddFloat(h(k));
  }
  r.EndTable();

  const double cme = m.GetCME();
  const int glE = m.GetGLSCE();
  // Its F divides by the error mean square and the degrees of freedom of each row.
  const auto prueba = [&](const std::string& fuente, const TStatMatrix& H, const TvectorReal& v) {
    double sc = 0;
    int gl = 0;
    // FBetas and FinvXprimaXns are the coefficients and inverse on the scale of the data, so H and
    // h are read in the units of the raw regressors. FBeta and FInvXprimaX belong to the
    // standardized fit and would test another hypothesis. The call fills sc and gl.
    m.Hipotesis(H, &v, m.FBetas, m.FinvXprimaXns, sc, gl);
    // Checked before the row is opened, so no half-filled row is written. The negated comparison
    // also catches a NaN mean square.
    if (!(cme > 0) || gl < 1 || !EsValido(sc))
      throw std::domain_error("hypothesis without error mean square or degrees of freedom");
    const double cm = sc / gl;
    const double f = cm / cme;
    r.InsertNewTableRow();
    r.AddStr(fuente);
    r.AddFloat(sc);
    r.AddInt(gl);
    r.AddFloat(cm);
    r.AddFloat(f);
    r.AddPvalue(1 - FSnedecorDFunction(f, gl, glE, 0));
  };
  r.Title("");
  r.Title(std::string(TextoDe(Texto::RegLinTestHipotesis)));
  r.BeginTable();
  Encabezado(r);
  // With several rows, each is first tested alone as a 1 x p hypothesis. With one row that test
  // would equal the joint one below, so it is not repeated.
  if (q > 1) {
    for (int k = 1; k <= q; ++k) {
      TStatMatrix fila;
      fila.dim(1, p);
      for (int j = 1; j <= p; ++j) fila.Setvalue(1, j, MHHipotesis.Getvalue(k, j));
      TvectorReal valor;
      valor.dim(1);
      valor.Setvalue(1, h(k));
      prueba(rotulo(k), fila, valor);
    }
  }
  TvectorReal todos;
  todos.dim(q);
  for (int k = 1; k <= q; ++k) todos.Setvalue(k, h(k));
  // The joint test takes all q rows at once. Its SC is in general not the sum of the single-row
  // ones, since the combinations may be correlated.
  prueba(std::string(TextoDe(Texto::RegLinHipotesis)), MHHipotesis, todos);
  r.EndTable();
}

}  // namespace corvana
