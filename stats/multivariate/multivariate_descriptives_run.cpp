/*
 * Runs the grouped descriptive analysis of one partition and writes its tables to the operator's
 * result. DescriptivaMultivariada copies the dependent variables into a matrix, lets the engine
 * compute on it, and then either stops on one of the engine's two error flags or hands the
 * finished engine to the report. The report prints counts and means, then walks a fixed table of
 * matrices that ties each option index to a title and an engine field. Singular values and their
 * vectors are stored in ascending order, so the printing code reads them from the end to show the
 * largest first. Matrices are indexed from 1, while labels, groups and option indexes start at 0.
 */
#include "stats/multivariate/multivariate_descriptives_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "stats/multivariate/multivariate_descriptive_statistics.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Yields an owned std::string, which the titles below need because they are built by joining
// pieces with +.
std::string TextoDMV(IdTexto id) { return std::string(TextoDe(id)); }

// One entry per reportable matrix. The pointer to member names the engine field without needing an
// engine, so a title or the group flag can be looked up before anything has been computed.
struct MatrizDelInforme {
  IdTexto titulo;
  bool porGrupos;
  TStatMatrix TEstadisticaDescriptivaMultivariada::*campo;
};

// The position in this table is the index k used throughout, including in the options' array of
// choices, so reordering the rows means reordering that array's defaults too. For example,
// defaults 1 and 6 select CovCN1 and RC.
const std::array<MatrizDelInforme, kMatricesDescriptivas>& MatricesDelInforme() {
  using E = TEstadisticaDescriptivaMultivariada;
  static const std::array<MatrizDelInforme, kMatricesDescriptivas> matrices = {{
      {Texto::DMVCovComunN, true, &E::CovCN},
      {Texto::DMVCovComunN1, true, &E::CovCN1},
      {Texto::DMVCovEntreN, true, &E::CovBG},
      {Texto::DMVCovEntreN1, true, &E::CovBG1},
      {Texto::DMVCovTotalN, false, &E::CovTN},
      {Texto::DMVCovTotalN1, false, &E::CovTN1},
      {Texto::DMVCorComun, true, &E::RC},
      {Texto::DMVCorEntre, true, &E::RB},
      {Texto::DMVCorTotal, false, &E::RT},
      {Texto::DMVSCComun, true, &E::SCC},
      {Texto::DMVSCEntre, true, &E::SCB},
      {Texto::DMVSCTotal, false, &E::SCT},
  }};
  return matrices;
}

// No range check: k must lie between 0 and kMatricesDescriptivas - 1.
const MatrizDelInforme& MatrizDelInformeEn(int k) {
  return MatricesDelInforme()[static_cast<std::size_t>(k)];
}

// Labels come out in the order of ListaY, the same order in which the data columns are filled, so
// label j - 1 belongs to matrix column j.
std::vector<std::string> EtiquetasDescriptivas(const TOperGen& op) {
  std::vector<std::string> e;
  for (int v = 0; v < op.ListaY.Count(); ++v) e.push_back(op.LeerListaYEtiqueta(v));
  return e;
}

// The header " " and the dependent-variable labels, then one row per variable with its row
// of m.
void TablaDescriptivaPorVariables(TResultado& r, const std::vector<std::string>& etiquetas,
                                  const Tmatriz& m) {
  r.BeginTable();
  r.AddStr(" ");
  for (const std::string& e : etiquetas) r.AddStr(e);
  const int p = static_cast<int>(etiquetas.size());
  for (int i = 1; i <= p; ++i) {
    r.InsertNewTableRow();
    r.AddStr(etiquetas[static_cast<std::size_t>(i - 1)]);
    for (int j = 1; j <= p; ++j) r.AddFloat(m.Getvalue(i, j));
  }
  r.EndTable();
}

// "Orden", "Autovalor", "% de la suma" for values 1..r, value k being valor(k).
void TablaDeValoresDescriptivos(TResultado& r, int cuantos, const auto& valor) {
  // The shares need the full sum before the first row is written. Values 3 and 1 give a sum of 4
  // and shares of 75 and 25.
  double suma = 0;
  for (int k = 1; k <= cuantos; ++k) suma += valor(k);
  r.BeginTable();
  r.AddStr(TextoDMV(Texto::DMVOrden));
  r.AddStr(TextoDMV(Texto::DMVAutovalor));
  r.AddStr(TextoDMV(Texto::DMVPorcentaje));
  for (int k = 1; k <= cuantos; ++k) {
    r.InsertNewTableRow();
    r.AddInt(k);
    r.AddFloat(valor(k));
    // A zero matrix has no shares.
    r.AddFloat(suma > 0 ? 100 * valor(k) / suma : MissingValue);
  }
  r.EndTable();
}

// A header " " and 1..columnas, then rows i = 1..filas: i and elemento(i, k) for k = 1..columnas.
void TablaDescriptivaNumerada(TResultado& r, int filas, int columnas, const auto& elemento) {
  r.BeginTable();
  r.AddStr(" ");
  for (int k = 1; k <= columnas; ++k) r.AddStr(std::to_string(k));
  for (int i = 1; i <= filas; ++i) {
    r.InsertNewTableRow();
    r.AddInt(i);
    for (int k = 1; k <= columnas; ++k) r.AddFloat(elemento(i, k));
  }
  r.EndTable();
}

// The text of a group's row: its trimmed name with several groups, the header's first cell
// with one.
std::string RotuloDeGrupoDescriptivo(const TOperGen& op, const std::string& clasificacion, int g) {
  // Uses the list's own names only when there are groups to tell apart; g must then be a valid
  // 0-based position in ListaTratamientos.
  if (op.ListaTratamientos.Count() > 1) return SacarEspacio(op.ListaTratamientos.Strings(g));
  return clasificacion;
}

// Expects an engine whose execute ended without error. Group g of the operator's list is read from
// row g + 1 of the engine's per-group matrices, so the list must still be the one the engine left
// behind.
void InformeDescriptivo(TOperGen& op, const TOpcionesDescriptivaMultivariada& o,
                        const TEstadisticaDescriptivaMultivariada& e) {
  TResultado& r = *op.Resultado;
  const std::vector<std::string> variables = EtiquetasDescriptivas(op);
  const int p = static_cast<int>(variables.size());
  std::string clasificacion;
  // Joins the classification labels with an asterisk: A and B become "A*B". Without classification
  // variables the text stays empty, which the tables below test for.
  for (int x = 0; x < op.ListaX.Count(); ++x)
    clasificacion += (x > 0 ? "*" : "") + op.LeerListaXEtiqueta(x);
  // At least one pass, so that an empty treatment list still produces a row; the loop must
  // therefore check g against the list before asking for a name.
  const int grupos = std::max(1, op.ListaTratamientos.Count());

  r.SubTitle("");
  if (!op.ClaveActiva().empty()) r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  r.Title(TextoDMV(Texto::DMVObservaciones));
  r.BeginTable();
  r.AddStr(clasificacion);
  for (const std::string& v : variables) r.AddStr(v);
  for (int g = 0; g < grupos; ++g) {
    const std::string rotulo = g < op.ListaTratamientos.Count()
                                   ? RotuloDeGrupoDescriptivo(op, clasificacion, g)
                                   : std::string();
    // A single group without classification has no label. Its counts are not repeated here, since
    // the total row below carries them.
    if (SacarEspacio(rotulo).empty()) {
      r.InsertEmptyRow();
      continue;
    }
    r.InsertNewTableRow();
    r.AddStr(rotulo);
    for (int j = 1; j <= p; ++j)
      r.AddInt(static_cast<int>(std::nearbyint(e.NPorGrupo.Getvalue(g + 1, j))));
  }
  r.InsertNewTableRow();
  r.AddStr(TextoDMV(Texto::DMVTotal));
  // Counts are held as floating-point matrix elements, so they are rounded to the nearest integer
  // before the cast, which alone would truncate.
  for (int j = 1; j <= p; ++j) r.AddInt(static_cast<int>(std::nearbyint(e.NTotal.Getvalue(1, j))));
  r.EndTable();
  r.SubTitle("");

  if (o.vectorMedio) {
    r.Title(TextoDMV(Texto::DMVVectorMedio));
    r.BeginTable();
    for (const std::string& v : variables) r.AddStr(v);
    r.InsertNewTableRow();
    for (int j = 1; j <= p; ++j) r.AddFloat(e.MTotal.Getvalue(1, j));
    r.EndTable();
    r.SubTitle("");
  }
  if (o.vectoresMediosPorGrupo) {
    r.Title(TextoDMV(Texto::DMVVectoresMediosPorGrupo));
    r.BeginTable();
    // With one group and no classification, both this header cell and the row's label are left
    // out, which keeps the means under their variables.
    if (!clasificacion.empty()) r.AddStr(clasificacion);
    for (const std::string& v : variables) r.AddStr(v);
    for (int g = 0; g < op.ListaTratamientos.Count(); ++g) {
      r.InsertNewTableRow();
      const std::string rotulo = RotuloDeGrupoDescriptivo(op, clasificacion, g);
      if (!SacarEspacio(rotulo).empty()) r.AddStr(rotulo);
      for (int j = 1; j <= p; ++j) r.AddFloat(e.MPorGrupo.Getvalue(g + 1, j));
    }
    r.EndTable();
    r.SubTitle("");
  }
  for (int k = 0; k < kMatricesDescriptivas; ++k)
    if (o.matrices[static_cast<std::size_t>(k)])
      displaymatrix(op, o, MatrizDescriptiva(e, k), TextoDMV(TituloDeMatrizDescriptiva(k)));

  if (o.svd) {
    const int valores = e.w.Count();
    // Position valores - k + 1 turns the ascending order around: of 3 values, k = 1 reads position
    // 3, the largest. The columns of u and v are reversed below in the same way, so that column k
    // still belongs to value k.
    const auto valor = [&](int k) { return e.w.Getvalue(valores - k + 1); };
    r.Title(TextoDMV(Texto::DMVSVD));
    r.SubTitle(TextoDMV(Texto::DMVAutovaloresW));
    TablaDeValoresDescriptivos(r, valores, valor);
    r.SubTitle("");
    const int columnasU = e.u.GetColumns();
    r.SubTitle(TextoDMV(Texto::DMVMatrizU));
    TablaDescriptivaNumerada(r, e.u.GetRows(), columnasU,
                             [&](int i, int k) { return e.u.Getvalue(i, columnasU - k + 1); });
    r.SubTitle("");
    const int columnasV = e.v.GetColumns();
    r.SubTitle(TextoDMV(Texto::DMVMatrizV));
    TablaDescriptivaNumerada(r, e.v.GetRows(), columnasV,
                             [&](int i, int k) { return e.v.Getvalue(i, columnasV - k + 1); });
    r.SubTitle("");
    // Passed in stored ascending order, because the function does its own reversal.
    reconstruirdatosoriginales(op, o, e.u, e.v, e.w);
  }
}

}  // namespace

IdTexto TituloDeMatrizDescriptiva(int k) { return MatrizDelInformeEn(k).titulo; }

bool MatrizDescriptivaPorGrupos(int k) { return MatrizDelInformeEn(k).porGrupos; }

// Returns a reference into e, valid only as long as the engine lives.
const TStatMatrix& MatrizDescriptiva(const TEstadisticaDescriptivaMultivariada& e, int k) {
  return e.*(MatrizDelInformeEn(k).campo);
}

void displaymatrix(TOperGen& op, const TOpcionesDescriptivaMultivariada& o,
                   const TStatMatrix& matriz, const std::string& titulo) {
  TResultado& r = *op.Resultado;
  const std::vector<std::string> variables = EtiquetasDescriptivas(op);
  const int p = static_cast<int>(variables.size());
  r.Title(titulo);
  TablaDescriptivaPorVariables(r, variables, matriz);
  r.SubTitle("");
  // A matrix the engine could not compute (too few rows or groups) has nothing to decompose.
  if (matriz.GetRows() != p || matriz.GetColumns() != p) return;

  // The decomposition runs on a copy, since matriz is const and is still needed as it was for the
  // inverse and the trace.
  TStatMatrix m;
  matriz.CopiarEn(m);
  m.ResetearFlags();
  m.svd();
  TvectorReal valores;
  m.FW.CopiarEn(valores);
  Tmatriz vectores = m.FU;
  const int cuantos = valores.Count();
  // Sorts the values and moves the columns of vectores along with them, so each vector stays with
  // its value. Both are copies, so the factors inside m are not reordered.
  valores.OrdenarArrastrando(vectores, 1, cuantos);
  // Value k is the k-th largest, vector k its column.
  const auto valor = [&](int k) { return valores.Getvalue(cuantos - k + 1); };
  const auto vector = [&](int i, int k) { return vectores.Getvalue(i, cuantos - k + 1); };
  const std::string separador = ":";

  if (o.autovalores) {
    r.SubTitle(titulo + separador + TextoDMV(Texto::DMVAutovalores));
    TablaDeValoresDescriptivos(r, cuantos, valor);
    r.SubTitle("");
  }
  if (o.autovectores) {
    r.SubTitle(titulo + separador + TextoDMV(Texto::DMVAutovectores));
    TablaDescriptivaNumerada(r, p, cuantos, vector);
    r.SubTitle("");
  }
  if (o.raiz) {
    r.Title(titulo + separador + TextoDMV(Texto::DMVRaiz));
    // Scales each vector by the square root of its value, so for a covariance or correlation
    // matrix this table times its transpose gives the matrix back. A value of 4 with a vector
    // element of 0.6 prints 1.2.
    TablaDescriptivaNumerada(r, p, cuantos,
                             [&](int i, int k) { return vector(i, k) * std::sqrt(valor(k)); });
    r.SubTitle("");
  }
  if (o.inversa) {
    TStatMatrix inversa;
    matriz.CopiarEn(inversa);
    inversa.ResetearFlags();
    // Inverts in place, hence a separate copy. The generalized inverse also covers a singular
    // matrix; one of rank 0 comes out as missing values.
    inversa.GInvertir();
    r.Title(titulo + separador + TextoDMV(Texto::DMVInversa));
    TablaDescriptivaNumerada(r, p, p, [&](int i, int j) { return inversa.Getvalue(i, j); });
    r.SubTitle("");
  }
  if (o.traza || o.determinante) {
    r.SubTitle(titulo);
    // Trace and determinant share one table, so the header cells and the value cells must be
    // tested with the same conditions in the same order.
    r.BeginTable();
    if (o.traza) r.AddStr(TextoDMV(Texto::DMVTraza));
    if (o.determinante) r.AddStr(TextoDMV(Texto::DMVDeterminante));
    r.InsertNewTableRow();
    if (o.traza) r.AddFloat(matriz.Traza());
    if (o.determinante) r.AddFloat(m.GetDeterminante());
    r.EndTable();
    r.SubTitle("");
  }
  if (o.espectral) {
    r.SubTitle(titulo + separador + TextoDMV(Texto::DMVEspectral));
    r.SubTitle("");
    // Capped at the number of values, which keeps the reversed index at 1 or above: order 5 on a
    // matrix with 3 values uses 3 terms.
    const int q = std::min(o.ordenEspectral, cuantos);
    Tmatriz reconstruida;
    reconstruida.dim(p, p);
    reconstruida.SetToZero();
    // Adds one term per pass, value t times the outer product of vector t with itself, so after
    // pass t the sum is the reconstruction of order t. With all terms in, a symmetric matrix
    // without negative eigenvalues is recovered up to rounding.
    for (int t = 1; t <= q; ++t) {
      for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= p; ++j)
          reconstruida.Setvalue(
              i, j, reconstruida.Getvalue(i, j) + valor(t) * vector(i, t) * vector(j, t));
      // Without intermediate steps only the last sum is printed; the earlier passes still have to
      // accumulate.
      if (!o.pasosIntermedios && t < q) continue;
      r.SubTitle(Formatear(Texto::DMVReconstruccionDeOrden, t, cuantos));
      TablaDescriptivaPorVariables(r, variables, reconstruida);
      r.SubTitle("");
    }
  }
}

void reconstruirdatosoriginales(TOperGen& op, const TOpcionesDescriptivaMultivariada& o,
                                const Tmatriz& u, const Tmatriz& v, const TvectorReal& w) {
  TResultado& r = *op.Resultado;
  r.SubTitle(TextoDMV(Texto::DMVReconstruccionDatos));
  r.SubTitle("");
  const int columnas = u.GetColumns();
  const int filas = u.GetRows();
  const int p = v.GetRows();
  // Cannot exceed the stored columns, so column c below never drops under 1.
  const int q = std::min(o.ordenDatos, columnas);
  // Term t is the t-th largest value, stored ascending.
  std::vector<double> reconstruida(static_cast<std::size_t>(filas) * static_cast<std::size_t>(p));
  // Adds value times left vector times right vector for each term. The buffer is laid out by rows:
  // with p = 3, the 0-based element (2, 1) sits at 2 * 3 + 1 = 7.
  for (int t = 1; t <= q; ++t) {
    const int c = columnas - t + 1;
    const double valor = w.Getvalue(c);
    const std::span<const double> ut = u.Valores(c);
    const std::span<const double> vt = v.Valores(c);
    for (int i = 0; i < filas; ++i)
      for (int j = 0; j < p; ++j)
        reconstruida[static_cast<std::size_t>(i) * p + j] += valor * ut[i] * vt[j];
  }
  r.SubTitle(Formatear(Texto::DMVReconstruccionDeOrden, q, columnas));
  r.BeginTable();
  r.AddStr(TextoDMV(Texto::Caso));
  for (const std::string& e : EtiquetasDescriptivas(op)) r.AddStr(e);
  for (int i = 0; i < filas; ++i) {
    r.InsertNewTableRow();
    // Numbers the rows of u consecutively from 1; these are not record numbers of the table.
    r.AddInt(i + 1);
    for (int j = 0; j < p; ++j) r.AddFloat(reconstruida[static_cast<std::size_t>(i) * p + j]);
  }
  r.EndTable();
  r.SubTitle("");
}

void DescriptivaMultivariada(TOperGen& op, const TOpcionesDescriptivaMultivariada& opciones) {
  // Set before any work, so it also holds when the run ends early with the warning or the error.
  op.AlgoritmoEjecutado = true;
  const int n = op.RegistrosDe.Count();
  const int p = op.ListaY.Count();
  auto datos = std::make_unique<TStatMatrix>();
  datos->dim(n, p);
  for (int j = 1; j <= p; ++j) datos->SetCol(j, op.ColumnaY(j));
  datos->ResetearFlags();
  // The treatment list and case indexes must exist before the engine is built, because it keeps
  // references to them and its execute changes them in place.
  op.IdentificarTratamientosyGenerarIndices();
  TEstadisticaDescriptivaMultivariada e(op.ListaY, op.ListaTratamientos, op.RegistrosDe,
                                        op.IndiceCaso, op.IndiceTrat, datos.get());
  // Both choices are plain fields of the engine and have to be set before execute.
  e.EliminarRegistrosIncompletos = opciones.eliminarIncompletos;
  e.descomposicionSV = opciones.svd;
  e.execute();
  // The report reads only the engine's own results, so the data copy is freed first; clearing the
  // engine's pointer keeps it from dangling.
  datos.reset();
  e.datos = nullptr;
  // An empty selection is a warning, not an error: op.Error stays untouched here. The title is
  // written in this branch because the report that normally prints it is skipped.
  if (e.error1) {
    TResultado& r = *op.Resultado;
    if (!op.ClaveActiva().empty()) r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    r.Warning(TextoDMV(Texto::NoHayDatosParaElConjuntoSeleccionado));
    return;
  }
  if (e.error2) {
    // The engine's message, so that the failed run says why.
    op.Error = true;
    op.ErrorMessage = e.MetodoErrorMessage;
    return;
  }
  InformeDescriptivo(op, opciones, e);
}

}  // namespace corvana
