/*
 * Finds the linear combinations of the Y variables and of the Z variables that correlate most with
 * each other, prints them and can save their scores. The covariance or correlation matrix of the
 * complete rows is cut into blocks by group, and these are combined into one symmetric matrix per
 * group. The eigenvalues of those matrices are the squared canonical correlations, and their
 * eigenvectors, carried back to the variables, give the coefficients. Throughout, the Y variables
 * come first and the Z variables follow at offset p1, an order shared by the labels, the blocks
 * and the saved scores. Errors are reported through the operator, and saving comes after both
 * tables.
 */
#include "stats/multivariate/canonical_correlation_run.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/stat_matrix.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoCCan(IdTexto id) { return std::string(TextoDe(id)); }

// The block of rows fila..fila+filas-1 and columns col..col+cols-1 of s.
TStatMatrix BloqueCanonico(const Tmatriz& s, int fila, int filas, int col, int cols) {
  TStatMatrix b;
  b.dim(filas, cols);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= cols; ++j) b.Setvalue(i, j, s.Getvalue(fila + i - 1, col + j - 1));
  return b;
}

// Returns a b in that order, so nested calls build a longer product from left to right.
Tmatriz ProductoCanonico(const Tmatriz& a, const Tmatriz& b) {
  Tmatriz c;
  a.PosMultiplicarPor(b, c);
  return c;
}

Tmatriz TranspuestaCanonica(const Tmatriz& a) {
  Tmatriz t;
  a.transpuesta(t);
  return t;
}

// The eigenvalues of the symmetric matrix a, largest first, with their eigenvectors as the
// columns of vectores: its decomposition, sorted descending by sorting the negated values
// ascending and carrying the vector columns along.
void AutovaloresCanonicosOrdenados(const Tmatriz& a, TvectorReal& valores, Tmatriz& vectores) {
  // The decomposition runs on a copy, which leaves a unchanged for the caller.
  TStatMatrix m;
  a.CopiarEn(m);
  m.ResetearFlags();
  m.svd();
  m.FW.CopiarEn(valores);
  vectores = m.FU;
  const int r = valores.Count();
  // Values 0.2 and 0.7 become -0.2 and -0.7, sort to -0.7 and -0.2, and end as 0.7 and 0.2 with
  // their vectors swapped to match.
  for (int k = 1; k <= r; ++k) valores.Setvalue(k, -valores.Getvalue(k));
  valores.OrdenarArrastrando(vectores, 1, r);
  for (int k = 1; k <= r; ++k) valores.Setvalue(k, -valores.Getvalue(k));
}

// The state of one run, shared by its steps.
struct CorridaCanonica {
  // Both references are borrowed and must outlive the run.
  TOperGen& op;
  const TOpcionesCorrelacionCanonica& opciones;
  int p1 = 0;
  int p2 = 0;
  std::vector<TvectorReal> columnas;  // the p1 + p2 variables over every record
  std::vector<double> medias, desvios;

  // v counts from 1 across both groups while the lists count from 0: with p1 = 3, v = 4 is entry 0
  // of the Z list.
  std::string Etiqueta(int v) const {
    return v <= p1 ? op.LeerListaYEtiqueta(v - 1) : op.LeerListaZEtiqueta(v - p1 - 1);
  }

  // Appends to the vectors, so it runs once per object and before GuardarGrupo. Without
  // standardizing, mean 0 and deviation 1 let the same scoring formula leave the values as they
  // are. The means and deviations come from the columns as read, before incomplete rows are
  // dropped from the data matrix.
  void Leer() {
    for (int j = 1; j <= p1; ++j) columnas.push_back(op.ColumnaY(j));
    for (int j = 1; j <= p2; ++j) columnas.push_back(op.ColumnaZ(j));
    for (const TvectorReal& c : columnas) {
      medias.push_back(opciones.estandarizadas ? c.Media() : 0.0);
      desvios.push_back(opciones.estandarizadas ? c.Desvio() : 1.0);
    }
  }

  void TablaDeCorrelaciones(const TvectorReal& lambda, int n) {
    TResultado& r = *op.Resultado;
    // There are as many pairs as variables in the smaller group. Eigenvalues of the larger group
    // beyond m are not shown.
    const int m = std::min(p1, p2);
    r.SubTitle(TextoCCan(Texto::CCanTitulo));
    r.BeginTable();
    r.AddStr(" ");
    for (int k = 1; k <= m; ++k) r.AddStr(Formatear(Texto::CCanPar, k));
    r.InsertNewTableRow();
    r.AddStr(TextoCCan(Texto::CCanR));
    // The floor at 0 keeps an eigenvalue that rounding pushed below zero from giving an invalid
    // root.
    for (int k = 1; k <= m; ++k) r.AddFloat(std::sqrt(std::max(0.0, lambda.Getvalue(k))));
    r.InsertNewTableRow();
    r.AddStr(TextoCCan(Texto::CCanR2));
    for (int k = 1; k <= m; ++k) r.AddFloat(lambda.Getvalue(k));
    std::vector<double> chi(static_cast<std::size_t>(m));
    std::vector<bool> positivo(static_cast<std::size_t>(m));
    r.InsertNewTableRow();
    r.AddStr(TextoCCan(Texto::CCanLambda));
    for (int k = 1; k <= m; ++k) {
      double wilks = 1;
      // Row k tests pair k together with all later ones. With n = 21, two variables per group and
      // eigenvalues 0.5 and 0.2, the products are 0.4 and 0.8, the factor is 20 - 2.5 = 17.5, and
      // the statistics are about 16.04 and 3.90.
      for (int j = k; j <= m; ++j) wilks *= 1 - lambda.Getvalue(j);
      const auto i = static_cast<std::size_t>(k - 1);
      positivo[i] = wilks > 0;
      // Bartlett's approximation; Lambda itself when it cannot be logged.
      chi[i] = positivo[i] ? -((n - 1) - (p1 + p2 + 1) / 2.0) * std::log(wilks) : wilks;
      r.AddFloat(chi[i]);
    }
    r.InsertNewTableRow();
    r.AddStr(TextoCCan(Texto::CCanGl));
    // With p1 = 3 and p2 = 2 the degrees of freedom are 6 for the first row and 2 for the second.
    // The p-values below use the same product.
    for (int k = 1; k <= m; ++k) r.AddFloat(static_cast<double>((p1 - k + 1) * (p2 - k + 1)));
    r.InsertNewTableRow();
    r.AddStr(TextoCCan(Texto::CCanPValor));
    for (int k = 1; k <= m; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      r.AddFloat(positivo[i] ? 1 - ChiSquareDFunction(chi[i], (p1 - k + 1) * (p2 - k + 1), 0)
                             : 1.0);
    }
    r.EndTable();
    r.SubTitle(TextoCCan(Texto::CCanInterpretar));
    r.SubTitle("");
  }

  void TablaDeCoeficientes(const Tmatriz& c1, const Tmatriz& c2) {
    TResultado& r = *op.Resultado;
    const int m = std::min(p1, p2);
    r.SubTitle(TextoCCan(Texto::CCanCoeficientes));
    r.BeginTable();
    r.AddStr(" ");
    for (int k = 1; k <= m; ++k) r.AddStr(Formatear(Texto::CCanPar, k));
    for (int v = 1; v <= p1; ++v) {
      r.InsertNewTableRow();
      r.AddStr(Etiqueta(v));
      for (int k = 1; k <= m; ++k) r.AddFloat(c1.Getvalue(v, k));
    }
    r.InsertNewTableRow();
    // A blank row of m + 1 cells, the label column included, separates the two groups.
    for (int k = 0; k <= m; ++k) r.AddStr(" ");
    for (int v = 1; v <= p2; ++v) {
      r.InsertNewTableRow();
      r.AddStr(Etiqueta(p1 + v));
      for (int k = 1; k <= m; ++k) r.AddFloat(c2.Getvalue(v, k));
    }
    r.EndTable();
  }

  // The variates of one group: pairs columns named prefijo + k, over the group's variables
  // desde + 1 .. desde + p with the coefficients c.
  void GuardarGrupo(TGrilla& tabla, IdTexto prefijo, int desde, int p, const Tmatriz& c) {
    const int registros = op.RegistrosDe.Count();
    // A group of p variables has p coefficient columns, so a larger request is cut to p.
    const int pares = std::min(opciones.pares, p);
    std::vector<int> filas(static_cast<std::size_t>(registros));
    for (int i = 1; i <= registros; ++i)
      filas[static_cast<std::size_t>(i - 1)] = op.RegistrosDe.Getvalue(i);
    // One variable with an invalid mean or a deviation that is not positive makes every score of
    // the group missing, since each score uses all the group's variables. The columns are still
    // written.
    bool escalaValida = true;
    for (int j = desde; j < desde + p; ++j) {
      const auto v = static_cast<std::size_t>(j);
      escalaValida = escalaValida && EsValido(medias[v]) && EsValido(desvios[v]) && desvios[v] > 0;
    }
    std::vector<double> valores(static_cast<std::size_t>(registros));
    for (int k = 1; k <= pares; ++k) {
      for (int i = 1; i <= registros; ++i) {
        double s = escalaValida ? 0.0 : MissingValue;
        // The sum stops at the first missing value, and the whole score is then missing. With mean
        // 10, deviation 2 and coefficient 0.5, a value of 14 adds 1.
        for (int j = 0; j < p && EsValido(s); ++j) {
          const auto v = static_cast<std::size_t>(desde + j);
          const double y = columnas[v].Getvalue(i);
          s = EsValido(y) ? s + (y - medias[v]) / desvios[v] * c.Getvalue(j + 1, k) : MissingValue;
        }
        valores[static_cast<std::size_t>(i - 1)] = s;
      }
      const int columna =
          ColumnaParaGuardar(tabla, TextoCCan(prefijo) + std::to_string(k), opciones.sobrescribir);
      GrabarColumnaGuardada(tabla, filas, columna, valores);
      tabla.AjustarAnchoColumna(columna);
    }
  }
};

}  // namespace

// matriz must cover all variables of both lists, Y before Z, because the row and column labels are
// assigned by position.
void mostrarmatriz(const Tmatriz& matriz, TOperGen& op, const std::string& titulo) {
  TResultado& r = *op.Resultado;
  const int p1 = op.ListaY.Count();
  const int p = p1 + op.ListaZ.Count();
  const auto etiqueta = [&](int v) {
    return v <= p1 ? op.LeerListaYEtiqueta(v - 1) : op.LeerListaZEtiqueta(v - p1 - 1);
  };
  r.SubTitle("");
  r.SubTitle(titulo);
  r.BeginTable();
  r.AddStr(" ");
  for (int v = 1; v <= p; ++v) r.AddStr(etiqueta(v));
  for (int i = 1; i <= p; ++i) {
    r.InsertNewTableRow();
    r.AddStr(etiqueta(i));
    for (int j = 1; j <= p; ++j) r.AddFloat(matriz.Getvalue(i, j));
  }
  r.EndTable();
  r.SubTitle("");
}

void CorrelacionesCanonicas(TOperGen& op, const TOpcionesCorrelacionCanonica& opciones) {
  // Set before any check, so it stays on when the run ends in an error.
  op.AlgoritmoEjecutado = true;
  CorridaCanonica corrida{op, opciones, op.ListaY.Count(), op.ListaZ.Count(), {}, {}, {}};
  const int p1 = corrida.p1;
  const int p2 = corrida.p2;
  const int p = p1 + p2;
  const int registros = op.RegistrosDe.Count();
  corrida.Leer();

  TStatMatrix datos;
  datos.dim(registros, p);
  for (int j = 1; j <= p; ++j) datos.SetCol(j, corrida.columnas[static_cast<std::size_t>(j - 1)]);
  datos.ResetearFlags();
  datos.DropMissing();
  // Counted after the incomplete rows are gone. This n, not the number of records, enters the test
  // statistics.
  const int n = datos.GetRows();
  if (n == 0 || p1 == 0 || p2 == 0) {
    op.Error = true;
    op.ErrorMessage = TextoCCan(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }

  TStatMatrix S;
  datos.Covarianzas(&S);
  if (opciones.estandarizadas) {
    TStatMatrix R;
    R.dim(p, p);
    for (int i = 1; i <= p; ++i)
      for (int j = 1; j <= p; ++j) {
        // Variances 4 and 9 with covariance 3 give d = 6 and a correlation of 0.5.
        const double d = std::sqrt(S.Getvalue(i, i) * S.Getvalue(j, j));
        // A constant variable has no correlations; its block is then singular.
        R.Setvalue(i, j, d > 0 ? S.Getvalue(i, j) / d : 0.0);
      }
    S = R;
  }
  mostrarmatriz(S, op,
                TextoCCan(opciones.estandarizadas ? Texto::CCanMatrizDeCorrelacion
                                                  : Texto::CCanMatrizDeCovarianzas));

  // With p1 = 2 and p2 = 3, S11 is rows and columns 1 to 2, S22 is 3 to 5, and S12 is 2 by 3.
  TStatMatrix S11 = BloqueCanonico(S, 1, p1, 1, p1);
  TStatMatrix S22 = BloqueCanonico(S, p1 + 1, p2, p1 + 1, p2);
  const TStatMatrix S12 = BloqueCanonico(S, 1, p1, p1 + 1, p2);
  const Tmatriz S21 = TranspuestaCanonica(S12);
  TStatMatrix L1;
  TStatMatrix L2;
  {
    // The roots are taken from a copy because S11 and S22 themselves are inverted below.
    TStatMatrix copia = S11;
    copia.Raiz(L1);
    copia = S22;
    copia.Raiz(L2);
  }
  L1.ResetearFlags();
  L2.ResetearFlags();
  const std::pair<TStatMatrix*, IdTexto> inversiones[] = {{&L1, Texto::CCanSingularGrupo1},
                                                          {&L2, Texto::CCanSingularGrupo2},
                                                          {&S11, Texto::CCanSigma11},
                                                          {&S22, Texto::CCanSigma22}};
  // Inversion is in place: from here on L1, L2, S11 and S22 hold their inverses. All four are
  // tried even after a failure, so the message of the last one that failed is kept.
  for (const auto& [matriz, mensaje] : inversiones)
    if (!matriz->Invertir()) {
      op.Error = true;
      op.ErrorMessage = TextoCCan(mensaje);
    }
  if (op.Error) return;

  // L1^-1 S12 S22^-1 S21 L1^-T and L2^-1 S21 S11^-1 S12 L2^-T.
  const Tmatriz L1t = TranspuestaCanonica(L1);
  const Tmatriz L2t = TranspuestaCanonica(L2);
  // Multiplying by the inverse root on both sides makes the matrix symmetric, as the eigenvalue
  // step requires. A1 is p1 by p1 and A2 is p2 by p2, and apart from rounding they share their
  // nonzero eigenvalues.
  const Tmatriz A1 = ProductoCanonico(
      ProductoCanonico(ProductoCanonico(ProductoCanonico(L1, S12), S22), S21), L1t);
  const Tmatriz A2 = ProductoCanonico(
      ProductoCanonico(ProductoCanonico(ProductoCanonico(L2, S21), S11), S12), L2t);
  TvectorReal lambda1;
  TvectorReal lambda2;
  Tmatriz V1;
  Tmatriz V2;
  AutovaloresCanonicosOrdenados(A1, lambda1, V1);
  AutovaloresCanonicosOrdenados(A2, lambda2, V2);
  // L1t is already the transposed inverse, so this turns eigenvectors into coefficients on the
  // variables, scaled to give each variate unit variance.
  const Tmatriz C1 = ProductoCanonico(L1t, V1);
  const Tmatriz C2 = ProductoCanonico(L2t, V2);

  // lambda1 serves both groups, as its first min(p1, p2) values agree with those of lambda2 up to
  // rounding.
  corrida.TablaDeCorrelaciones(lambda1, n);
  corrida.TablaDeCoeficientes(C1, C2);

  TGrilla* tabla = op.FuenteDatos();
  // With no table to write to, saving is skipped without an error, and the printed results stand.
  if (!opciones.guardar || tabla == nullptr) return;
  corrida.GuardarGrupo(*tabla, Texto::CCanPrefijoGrupo1, 0, p1, C1);
  corrida.GuardarGrupo(*tabla, Texto::CCanPrefijoGrupo2, p1, p2, C2);
}

}  // namespace corvana
