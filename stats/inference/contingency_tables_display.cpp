/*
 * Turns the counts and statistics of a contingency table into headings and rows of the result
 * document. MostrarTabla writes one frequency display: it sums the raw counts into row, column and
 * grand totals, then writes the cells row by row while gathering the margins of the chosen
 * display, and ends with a total row. MostrarPruebas writes the coefficients and tests already
 * held in chi and irwin, deriving only the reciprocals of the ratios. The headings fix the number
 * and order of columns, so the cells added afterwards have to follow the same conditions.
 */
#include "stats/inference/contingency_tables_display.h"

#include <cmath>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/text_helpers.h"
#include "stats/inference/contingency_chi_square.h"
#include "stats/inference/contingency_two_by_two.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string T(IdTexto t) { return std::string(TextoDe(t)); }

// A value that cannot be computed (missing, or not a number) is written as the missing code.
void Real(TResultado& r, double x) { r.AddFloat(EsValido(x) ? x : MissingValue); }
void Pvalor(TResultado& r, double x) { r.AddPvalue(EsValido(x) ? x : MissingValue); }
// Counts arrive as doubles, so they are rounded to the nearest integer instead of truncated:
// 2.9999 is written as 3.
void Entero(TResultado& r, double x) { r.AddInt(static_cast<int>(std::lround(x))); }
void Blanco(TResultado& r) { r.Add(" "); }

// Adds x to a margin; a margin that meets a missing value is missing from then on.
void Sumar(double& margen, double x) {
  margen = EsValido(margen) && EsValido(x) ? margen + x : MissingValue;
}

// Zero has no reciprocal and gives the missing value, so an inverted confidence limit is never
// infinite because of a zero limit.
double Inversa(double x) { return EsValido(x) && x != 0 ? 1 / x : MissingValue; }

// Indices start at 1. A position past the last row or column of m reads as missing, which lets the
// loops run over the level counts even if m is smaller. Indices below 1 are not checked.
double Celda(const TStatMatrix& m, int i, int j) {
  return i <= m.GetRows() && j <= m.GetColumns() ? m.Getvalue(i, j) : MissingValue;
}

// Used for the heading only when there are no column levels. Adjusted residuals leave the switch
// and take the final return.
IdTexto NombreDeLaTabla(TipoDeTabla tipo) {
  switch (tipo) {
    case TipoDeTabla::Absolutas:
      return Texto::TablasFA;
    case TipoDeTabla::RelativasPorFila:
    case TipoDeTabla::RelativasPorColumna:
    case TipoDeTabla::RelativasAlTotal:
      return Texto::TablasFR;
    case TipoDeTabla::Esperadas:
      return Texto::TablasFE;
    case TipoDeTabla::Desvios:
    case TipoDeTabla::DesviosEstandarizados:
      return Texto::DesvioEstandarAbreviado;
    case TipoDeTabla::ResiduosAjustados:
      break;
  }
  return Texto::TablasResiduo;
}

// Heads the columns that MostrarTabla fills: the partition variables, the row variables (one blank
// column if there are none), the column levels and a closing column. A change here needs the
// matching change in the rows written there.
void Encabezado(TResultado& r, const TRotulosDeTablas& rotulos, const TNivelesDeTabla& columnas,
                TipoDeTabla tipo) {
  r.BeginTable();
  for (const std::string& s : rotulos.porVariables) r.AddStr(s);
  if (rotulos.filas.empty()) Blanco(r);
  for (const std::string& s : rotulos.filas) r.AddStr(s);
  const int nc = columnas.Count();
  // With one column level a total of the absolute counts would only repeat the cell, so the
  // closing column is headed as a percentage.
  if (nc == 1) {
    r.AddStr(columnas.Vacio() ? T(Texto::RegLinTotal) : NombreDeNivel(columnas.Clave(0)));
    r.AddStr(T(Texto::TablasPorcentaje));
    return;
  }
  if (nc == 0) {
    r.AddStr(T(NombreDeLaTabla(tipo)));
    r.AddStr(T(tipo == TipoDeTabla::Absolutas ? Texto::TablasPorCiento : Texto::RegLinTotal));
    return;
  }
  for (int j = 0; j < nc; ++j) r.AddStr(NombreDeNivel(columnas.Clave(j)));
  r.AddStr(T(Texto::RegLinTotal));
}

void Estadistico(TResultado& r, IdTexto rotulo, double valor) {
  r.AddStr(T(rotulo));
  Real(r, valor);
}

// The four columns of an estimate with its 95 % limits.
void Intervalo(TResultado& r, IdTexto rotulo, double estimado, double li, double ls) {
  Estadistico(r, rotulo, estimado);
  Real(r, li);
  Real(r, ls);
}

void EncabezadoDeIntervalos(TResultado& r) {
  r.BeginTable();
  for (IdTexto t :
       {Texto::TablasEstadistico, Texto::TablasEstim, Texto::TablasLI95, Texto::TablasLS95})
    r.AddStr(T(t));
}

}  // namespace

// The separator goes between items only: "a" and "b" give "a:b", one item stays as it is, and an
// empty list gives an empty string.
std::string UnidosPorDosPuntos(const std::vector<std::string>& partes) {
  std::string s;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) s += ':';
    s += partes[i];
  }
  return s;
}

std::string NombreDeNivel(const std::string& clave) {
  return Compactar(FechasDesempaquetadas(clave));
}

// The levels and their number come from tablas, the counts from O and the expected frequencies
// from E. Percentages apply only to the three relative displays: F scales those, and the others
// ignore it.
void MostrarTabla(TResultado& r, const TOpcionesTablas& o, const TRotulosDeTablas& rotulos,
                  const TTablasDeContingencia& tablas, const TStatMatrix& O, const TStatMatrix& E,
                  TipoDeTabla tipo, const std::string& titulo) {
  const bool relativa = tipo == TipoDeTabla::RelativasPorFila ||
                        tipo == TipoDeTabla::RelativasPorColumna ||
                        tipo == TipoDeTabla::RelativasAlTotal;
  const double F = o.comoPorcentajes ? 100 : 1;
  r.SubTitle("");
  r.SubTitle(titulo + (o.comoPorcentajes && relativa ? T(Texto::TablasExpresadasComoPorcentajes)
                                                     : std::string()));
  if (!rotulos.columnas.empty())
    r.SubTitle(T(Texto::TablasEnColumnas) + UnidosPorDosPuntos(rotulos.columnas));
  Encabezado(r, rotulos, tablas.Columnas, tipo);

  const int nf = tablas.Filas.Count();
  const int nc = tablas.Columnas.Count();
  // Totals of the raw counts, which serve as denominators whatever the display is. The printed
  // margins are kept apart in R and C, in the units of the display. Matrices count from 1 and
  // these vectors from 0, hence the i - 1 and j - 1.
  std::vector<double> fila(static_cast<std::size_t>(nf), 0),
      columna(static_cast<std::size_t>(nc), 0);
  double N = 0;
  for (int i = 1; i <= nf; ++i)
    for (int j = 1; j <= nc; ++j) {
      const double x = Celda(O, i, j);
      fila[static_cast<std::size_t>(i - 1)] += x;
      columna[static_cast<std::size_t>(j - 1)] += x;
      N += x;
    }
  const bool absolutas = tipo == TipoDeTabla::Absolutas;
  const bool estandarizados = tipo == TipoDeTabla::DesviosEstandarizados;
  // Standardized deviations have no margins: R and C start as missing for them and nothing is
  // added later, so their total cells are written as missing.
  std::vector<double> C(static_cast<std::size_t>(nc), estandarizados ? MissingValue : 0);

  for (int i = 1; i <= nf; ++i) {
    const double ri = fila[static_cast<std::size_t>(i - 1)];
    double R = estandarizados ? MissingValue : 0;
    r.InsertNewTableRow();
    r.AddClaves(rotulos.clave);
    if (tablas.Filas.Vacio())
      r.AddStr("");
    else
      r.AddClaves(FechasDesempaquetadas(tablas.Filas.Clave(i - 1)));
    for (int j = 1; j <= nc; ++j) {
      const double cj = columna[static_cast<std::size_t>(j - 1)];
      double& Cj = C[static_cast<std::size_t>(j - 1)];
      const double Oij = Celda(O, i, j);
      const double Eij = Celda(E, i, j);
      double x = MissingValue;
      switch (tipo) {
        case TipoDeTabla::Absolutas:
          Entero(r, Oij);
          Sumar(R, Oij);
          Sumar(Cj, Oij);
          // The count has already been written as an integer; going on to the end of the loop
          // would add a second cell for the same column.
          continue;
        case TipoDeTabla::RelativasPorFila:
          if (ri > 0) x = F * Oij / ri;
          Sumar(R, x);
          // The row margin adds up to F, but the column margin is the column's share of the whole
          // table. With rows 10, 20 and 30, 40, the first row shows 0.333 and 0.667, while the
          // first column's margin is 10/100 + 30/100 = 0.4.
          if (N > 0) Sumar(Cj, F * Oij / N);
          break;
        case TipoDeTabla::RelativasPorColumna:
          if (cj > 0) x = F * Oij / cj;
          Sumar(Cj, x);
          // The mirror of the display by rows: here the row margin is the row's share of N, and
          // the column margin adds up to F.
          if (N > 0) Sumar(R, F * Oij / N);
          break;
        case TipoDeTabla::RelativasAlTotal:
          if (N > 0) x = F * Oij / N;
          Sumar(R, x);
          Sumar(Cj, x);
          break;
        case TipoDeTabla::Esperadas:
          x = Eij;
          Sumar(R, x);
          Sumar(Cj, x);
          break;
        case TipoDeTabla::Desvios:
          if (EsValido(Eij)) x = Oij - Eij;
          Sumar(R, x);
          Sumar(Cj, x);
          break;
        case TipoDeTabla::DesviosEstandarizados:
          // With 30 observed and 25 expected this gives 5 / 5 = 1. An expected frequency of zero
          // leaves x missing, which avoids a division by zero.
          if (EsValido(Eij) && Eij > 0) x = (Oij - Eij) / std::sqrt(Eij);
          break;
        case TipoDeTabla::ResiduosAjustados:
          if (EsValido(Eij) && Eij > 0) {
            double a = 1 - ri / N;
            double b = 1 - cj / N;
            // When one row or column holds the whole total, its factor is 0 and would make the
            // divisor zero; 1 takes its place. The negated comparison also catches a factor that
            // is not a number.
            if (!(a >= 1e-12)) a = 1;
            if (!(b >= 1e-12)) b = 1;
            x = (Oij - Eij) / std::sqrt(Eij * a * b);
          }
          Sumar(R, x);
          Sumar(Cj, x);
          break;
      }
      Real(r, x);
    }
    // With fewer than two column levels the closing cell is the row's percentage of all counts,
    // such as 25 for 30 out of 120, even when comoPorcentajes is off.
    if (absolutas && nc < 2)
      Real(r, 100 * R / N);
    else if (absolutas)
      Entero(r, R);
    else
      Real(r, R);
  }

  r.InsertNewTableRow();
  r.AddClaves(rotulos.clave);
  // The total label is repeated once per row variable to fill the same columns as the headings,
  // and at least once to match the blank heading used without row variables.
  for (std::size_t k = 0; k < std::max<std::size_t>(1, rotulos.filas.size()); ++k)
    r.AddStr(T(Texto::RegLinTotal));
  // Unlike the margins, the grand total skips missing columns and adds the valid ones; it stays
  // missing only if no column has a valid margin.
  double suma = MissingValue;
  for (double Cj : C) {
    if (absolutas)
      Entero(r, Cj);
    else
      Real(r, Cj);
    if (EsValido(Cj)) suma = EsValido(suma) ? suma + Cj : Cj;
  }
  switch (tipo) {
    case TipoDeTabla::Absolutas:
      if (nc >= 2)
        Entero(r, suma);
      else
        Real(r, 100);
      break;
    case TipoDeTabla::RelativasPorFila:
    case TipoDeTabla::RelativasPorColumna:
      // The corner is the whole by definition, 1 or 100, so it is written directly and shows
      // neither rounding error nor a missing margin.
      Real(r, F);
      break;
    case TipoDeTabla::DesviosEstandarizados:
      Real(r, MissingValue);
      break;
    default:
      Real(r, suma);
  }
  r.EndTable();
}

// Measures from irwin are written only under T2, because the caller runs irwin only for 2 x 2
// tables and its fields otherwise keep their initial zeros.
void MostrarPruebas(TResultado& r, const TOpcionesTablas& o, bool T2, bool marginal,
                    const TPruebaChiCuadrado& chi, const TIrwinFisherTest& irwin,
                    const std::string& nombre) {
  // For a 2 x 2 table McNemar's test replaces the chi-square rows and the Irwin-Fisher row; for
  // other sizes the option does not suppress the chi-square rows.
  const bool mcNemar = T2 && o.mcNemar;
  const bool G = o.chiCuadrado && !mcNemar;
  const bool P = o.chiCuadrado || o.mcNemar || o.irwinFisher;
  // Cramér's and Pearson's coefficients are always written, so the block always has its
  // heading and stands in a table.
  r.Title("");
  if (!nombre.empty())
    r.SubTitle(marginal ? T(Texto::TablasEstadisticosMarginal)
                        : Formatear(Texto::TablasEstadisticosEstrato, nombre));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(T(Texto::TablasEstadistico));
  r.AddStr(T(Texto::Valor));
  if (G) r.AddStr(T(Texto::PruebaTGl));
  if (P) r.AddStr(T(Texto::ParametroP));
  // A row: its label, its value, then its gl and p cells, blank where the row has none.
  const auto fila = [&](IdTexto rotulo, double valor, bool conGl, bool conP, double p) {
    r.InsertNewTableRow();
    Estadistico(r, rotulo, valor);
    if (G && conGl)
      r.AddInt(chi.gl);
    else if (G)
      Blanco(r);
    if (P && conP)
      Pvalor(r, p);
    else if (P)
      Blanco(r);
  };
  if (G) {
    fila(Texto::TablasChiPearson, chi.EstadisticoChi, true, true, chi.EstadisticoChi_p_value);
    fila(Texto::TablasChiG2, chi.EstadisticoG, true, true, chi.EstadisticoG_p_Value);
  }
  if (T2 && o.irwinFisher && !o.mcNemar)
    fila(Texto::TablasIrwinFisherBilateral, irwin.Estadistico, false, true, irwin.p);
  if (mcNemar) fila(Texto::TablasMcNemar, irwin.McNemar, false, true, irwin.McNemarProbability);
  fila(Texto::TablasCramer, chi.CramerContingencyCoef, false, false, 0);
  // Kappa has a row only when it is valid, whereas Cramér's and Pearson's coefficients keep theirs
  // and show the missing code.
  if (EsValido(chi.Kappa)) fila(Texto::TablasKappa, chi.Kappa, false, false, 0);
  fila(Texto::TablasPearson, chi.PearsonContingencyCoef, false, false, 0);
  if (T2 && o.phi) fila(Texto::DistCoeficientePhi, irwin.PhiCoef, false, false, 0);
  r.EndTable();

  if (T2 && (o.riesgoRelativo || o.oddsRatio)) {
    r.Title(T(o.riesgoRelativo ? Texto::TablasCocientesYRiesgos : Texto::TablasCocientes));
    r.SubTitle("");
    EncabezadoDeIntervalos(r);
    if (o.oddsRatio) {
      r.InsertNewTableRow();
      Intervalo(r, Texto::TablasOddsRatio12, irwin.OddsRatio, irwin.LIOR, irwin.LSOR);
      // An odds ratio of 0 has no reciprocal, so the 2-to-1 row is left out. Inverting reverses
      // the order of the limits, which is why they are swapped: a ratio of 2 with limits 0.5 and 8
      // becomes 0.5 with limits 0.125 and 2.
      if (EsValido(irwin.OddsRatio) && irwin.OddsRatio > 0) {
        r.InsertNewTableRow();
        Intervalo(r, Texto::TablasOddsRatio21, 1 / irwin.OddsRatio, Inversa(irwin.LSOR),
                  Inversa(irwin.LIOR));
      }
    }
    if (o.riesgoRelativo) {
      r.InsertNewTableRow();
      Intervalo(r, Texto::TablasRiesgo12, irwin.RRFila, irwin.LIRRFILAS, irwin.LSRRFILAS);
      if (EsValido(irwin.RRFila) && irwin.RRFila > 0) {
        r.InsertNewTableRow();
        Intervalo(r, Texto::TablasRiesgo21, 1 / irwin.RRFila, Inversa(irwin.LSRRFILAS),
                  Inversa(irwin.LIRRFILAS));
      }
    }
    r.EndTable();
  }

  // From here on only stratum-adjusted results are written, so a missing M2CMH ends the block.
  if (!EsValido(chi.M2CMH)) return;
  r.Title(T(Texto::TablasCorregidosPorEstrato));
  r.SubTitle(T(Texto::TablasPruebaCMH));
  r.BeginTable();
  r.AddStr(T(Texto::TablasEstadistico));
  r.AddStr(T(Texto::PruebaTGl));
  r.AddStr(T(Texto::ParametroP));
  r.InsertNewTableRow();
  Real(r, chi.M2CMH);
  r.AddInt(chi.gl);
  Pvalor(r, chi.PCMH);
  r.EndTable();
  if (!(o.oddsRatio && T2 && EsValido(chi.ORMH))) return;
  r.Title(T(Texto::TablasCocientesMH));
  EncabezadoDeIntervalos(r);
  r.InsertNewTableRow();
  Intervalo(r, Texto::TablasORMH12, chi.ORMH, chi.LIICORMH, chi.LSICORMH);
  r.InsertNewTableRow();
  // This row is written even when the adjusted ratio is 0, with the missing code as its estimate,
  // while the unadjusted tables above drop the row.
  Intervalo(r, Texto::TablasORMH21, chi.ORMH > 0 ? 1 / chi.ORMH : MissingValue,
            Inversa(chi.LSICORMH), Inversa(chi.LIICORMH));
  r.EndTable();
}

}  // namespace corvana
