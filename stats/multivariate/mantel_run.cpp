/*
 * Cuts the rows of the selected columns into consecutive square matrices, tests each pair of them
 * and reports the outcome as two tables and a set of scatter plots. The blank rows go first, then
 * the store is split into k blocks, and each block is completed by symmetry and its moments taken
 * once for reuse in all its pairs. The results meet in one k-by-k matrix U, with correlations
 * below the diagonal and p-values above it, and each table function reads its own triangle. Plots
 * are added while the pairs are tested; the tables are written after the last pair. Refused data
 * leave an error on the operator before any output.
 */
#include "stats/multivariate/mantel_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/point_labels.h"
#include "charts/series.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Only records the refusal on the operator; the caller has to return by itself.
void RehusarMantel(TOperGen& op, IdTexto mensaje) {
  op.Error = true;
  op.ErrorMessage = TextoDe(mensaje);
}

// The partition's records by the selected columns, without the rows that hold no valid value,
// row after row in one store.
std::vector<double> FilasConDatos(TOperGen& op, int p, int& filas) {
  const int n = op.RegistrosDe.Count();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::MantelCargandoMatrices)));
  progreso.setmin(0);
  progreso.setmax(p * n);
  progreso.setposicion(0);
  progreso.Show();
  // Row-major store: the value of row i and column j, both from 1, sits at (i - 1) * p + (j - 1),
  // the layout TMatrizCuadrada uses, so a block can later be copied over whole.
  std::vector<double> datos(static_cast<std::size_t>(n) * static_cast<std::size_t>(p));
  for (int j = 1; j <= p; ++j) {
    const TvectorReal columna = op.ColumnaY(j);
    for (int i = 1; i <= n; ++i)
      datos[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(p) +
            static_cast<std::size_t>(j - 1)] = columna.Getvalue(i);
    progreso.setposicion(j * n);
  }
  progreso.cerrar();
  // Compacts in place: filas never runs ahead of i, so no row is overwritten before it has been
  // read. With row 2 of rows 0 to 4 blank, rows 3 and 4 move to 2 and 3 and filas ends at 4.
  filas = 0;
  for (int i = 0; i < n; ++i) {
    const auto desde = datos.begin() + static_cast<std::ptrdiff_t>(i) * p;
    bool alguno = false;
    // One valid value is enough to keep the whole row, missing cells included, because a row's
    // position within its block says which object it belongs to.
    for (int j = 0; j < p && !alguno; ++j) alguno = EsValido(desde[j]);
    if (!alguno) continue;
    std::copy(desde, desde + p, datos.begin() + static_cast<std::ptrdiff_t>(filas) * p);
    ++filas;
  }
  datos.resize(static_cast<std::size_t>(filas) * static_cast<std::size_t>(p));
  return datos;
}

// Leaves the table open after a blank corner cell and k numbers; the caller adds the rows and ends
// the table.
void EncabezadoNumerado(TResultado& r, int k) {
  r.BeginTable();
  r.AddStr(" ");
  for (int c = 1; c <= k; ++c) r.AddStr(std::to_string(c));
}

}  // namespace

void MostrarMatrizDiagonalInferior(TResultado& r, const TMatrizCuadrada& U) {
  EncabezadoNumerado(r, U.p);
  for (int f = 1; f <= U.p; ++f) {
    r.InsertNewTableRow();
    r.AddStr(std::to_string(f));
    // Cells above the diagonal are written as blanks, so that each row has the k + 1 cells of the
    // heading.
    for (int c = 1; c <= U.p; ++c)
      if (c <= f)
        r.AddFloat(U(f, c));
      else
        r.AddStr(" ");
  }
  r.EndTable();
}

void MostrarMatrizDiagonalSuperior(TResultado& r, const TMatrizCuadrada& U) {
  EncabezadoNumerado(r, U.p);
  for (int f = 1; f <= U.p; ++f) {
    r.InsertNewTableRow();
    r.AddStr(std::to_string(f));
    // Reads U transposed: row 3, column 1 shows U(1, 3), so a p-value stands in the same cell as
    // its correlation U(3, 1) in the other table.
    for (int c = 1; c <= U.p; ++c)
      if (c < f)
        r.AddPvalue(U(c, f));
      else if (c == f)
        r.AddStr(std::string(TextoDe(Texto::MantelDiagonalDePvalores)));
      else
        r.AddStr(" ");
  }
  r.EndTable();
}

void GraficarXY(int i, int j, double p, const TMatrizCuadrada& X, const TMatrizCuadrada& Y,
                const std::vector<std::string>& etiquetas, TGraficos& graficos) {
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, g.get());
  const std::string par = Formatear(Texto::MantelMatrizVsMatriz, i, j);
  serie->SetEtiqueta(par);
  serie->Fbrush.Color = TSerie::getpaleta(g->Count());
  // The number of pairs above the diagonal, 6 for order 4. It is an upper bound, since pairs with
  // a missing value are skipped below.
  serie->PrepararParaCargarDatos(X.p * (X.p - 1) / 2);
  // Takes a column number from 1 and gives an empty text when there are fewer labels than columns.
  const auto etiqueta = [&etiquetas](int a) {
    return a <= static_cast<int>(etiquetas.size()) ? etiquetas[static_cast<std::size_t>(a - 1)]
                                                   : std::string();
  };
  for (int a = 1; a <= X.p; ++a)
    for (int b = a + 1; b <= X.p; ++b) {
      // A pair missing in either matrix has no place on the plot.
      if (!EsValido(X(a, b)) || !EsValido(Y(a, b))) continue;
      auto* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
      // Matrix i arrives as Y and goes on the horizontal axis, matrix j as X on the vertical one.
      // The axis titles set below rely on this assignment.
      punto->setXX(Y(a, b));
      punto->FDatos.Setvalue(1, X(a, b));
      punto->SetRotulo(Formatear(Texto::MantelRotuloDePar, etiqueta(a), etiqueta(b)));
    }
  serie->FIdentificador.Tipo = idalfa;
  serie->FIdentificador.SetVisible(true);
  serie->Update();
  // The series is handed over here and the local pointer is empty afterwards, so the points and
  // the identifier must be set before.
  g->AddSerie(std::move(serie));
  g->Titulo->SetText(par);
  g->SubTitulo->SetText(Formatear(Texto::MantelSubtituloPvalor,
                                  RtlFormat::EscribirFijo(p, 4, currentdecimalseparator)));
  g->coordenadas->EjeX->etiqueta->SetText(Formatear(Texto::MantelEjeMatriz, i));
  g->coordenadas->PrimerEjeY().etiqueta->SetText(Formatear(Texto::MantelEjeMatriz, j));
  graficos.AddGrafico(std::move(g));
}

void PruebaDeMantelEntreMatrices(TOperGen& op, TGraficos& graficos) {
  const int p = op.ListaY.Count();
  int N = 0;
  const std::vector<double> datos = FilasConDatos(op, p, N);
  if (N == 0) {
    RehusarMantel(op, Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  // The test of p comes first so that the remainder is not taken by zero. With 4 columns, 12 rows
  // make 3 matrices and 10 rows are refused.
  if (p == 0 || N % p != 0) {
    RehusarMantel(op, Texto::MantelNoConforman);
    return;
  }
  const int k = N / p;
  std::vector<TMatrizCuadrada> matrices;
  std::vector<TMomentosDeMantel> momentos;
  for (int w = 0; w < k; ++w) {
    TMatrizCuadrada m(p);
    const auto desde = datos.begin() + static_cast<std::ptrdiff_t>(w) * p * p;
    // Each matrix takes p * p consecutive values: with p = 4, matrix w = 1 starts at value 16.
    std::copy(desde, desde + static_cast<std::ptrdiff_t>(p) * p, m.v.begin());
    // Completion has to come before the moments, which read only the entries above the diagonal: a
    // matrix given below it would otherwise have none.
    CompletaryChequearMatriz(m);
    momentos.push_back(MomentosSobreLaDiagonal(m));
    matrices.push_back(std::move(m));
  }
  std::vector<std::string> etiquetas;
  for (int c = 0; c < p; ++c) etiquetas.push_back(op.LeerListaYEtiqueta(c));

  TMatrizCuadrada U(k);
  for (int a = 1; a <= k; ++a)
    for (int b = 1; b <= k; ++b) U(a, b) = a == b ? 1.0 : MissingValue;
  TBarradeProgreso progreso;
  // Visits each pair once, (1, 2), (1, 3), (2, 3) for k = 3. A single matrix has no pairs, and U
  // keeps just its diagonal 1.
  for (int i = 1; i < k; ++i)
    for (int j = i + 1; j <= k; ++j) {
      // Matrix j is passed as X, the one that PruebaDeMantel copies and relabels, while matrix i
      // stays fixed as Y.
      const auto x = static_cast<std::size_t>(j - 1);
      const auto y = static_cast<std::size_t>(i - 1);
      progreso.setCaption(Formatear(Texto::MantelPvalorDeLaComparacion, i, j));
      progreso.setmin(0);
      progreso.setmax(kPermutacionesDeMantel);
      progreso.setposicion(0);
      progreso.Show();
      // The p-value is a count over 1000, so 37 relabellings at or above the observed statistic
      // give 0.037. The pairs draw from the same generator in turn, so changing their order
      // changes the p-values.
      const TResultadoDeMantel resultado = PruebaDeMantel(
          matrices[x], momentos[x], matrices[y], momentos[y], [&progreso] { progreso.next(); });
      U(j, i) = resultado.Z;
      U(i, j) = resultado.p;
      // A matrix without spread has no statistic: its pairs get no plot.
      if (EsValido(resultado.Z))
        GraficarXY(i, j, resultado.p, matrices[x], matrices[y], etiquetas, graficos);
    }
  progreso.cerrar();

  TResultado& r = *op.Resultado;
  r.SubTitle(std::string(TextoDe(Texto::MantelCoeficientes)));
  r.SubTitle("");
  MostrarMatrizDiagonalInferior(r, U);
  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::MantelPvalores)));
  r.SubTitle("");
  MostrarMatrizDiagonalSuperior(r, U);
}

}  // namespace corvana
