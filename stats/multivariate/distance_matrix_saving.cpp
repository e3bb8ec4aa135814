/*
 * Writes a computed matrix into data tables that the whole run shares. Each function opens its
 * table on the first write, keeps the pointer in the run record and hides the table while filling
 * it. Full matrices are stacked downwards by a row counter that grows with each one. Pairs instead
 * start from a row fixed by the caller for the partition, so the measures of one partition stand
 * side by side and the next partition goes below. Values are collected first and handed to the
 * table a column at a time.
 */
#include "stats/multivariate/distance_matrix_saving.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/constants.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "stats/multivariate/distance_matrices_run.h"
#include "stats/multivariate/distance_matrix.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// Real columns appended until the table has `columnas`; an untyped column among the first
// ones that will hold numbers becomes real, so the bulk number write takes it.
void ColumnasRealesHasta(TGrilla& t, int primeraNumerica, int columnas) {
  while (t.LeerNroCampos() < columnas) t.AgregarColumna(tdReal);
  for (int j = primeraNumerica; j <= columnas; ++j)
    if (t.LeerTipoDato(j) == tdIndefinido) t.GrabarTipoDato(j, tdReal);
}

void FilasHasta(TGrilla& t, int filas) {
  // Rows are only ever added, so a second measure over the same pairs finds its rows in place.
  if (filas > t.LeerNroRegistros()) t.AgregarFilas(filas - t.LeerNroRegistros());
}

// The partition heading as a column label: the by-variables' labels before its "=".
std::string EncabezamientoDeParticion(const TOperGen& op) {
  const std::string e = op.GetEncabezamientoClaveActiva();
  // When there is no "=", find returns npos and the whole heading is kept.
  return SacarEspacio(std::string_view(e).substr(0, e.find('=')));
}

}  // namespace

void GuardarMatrizCompleta(TCorridaDeDistancias& corrida, const TDistancia& D,
                           const std::string& medida, const std::vector<std::string>& nombres) {
  const int n = D.GetRows();
  if (corrida.primeratabla) {
    // Cleared even if no table could be opened: later matrices of the run then find a null pointer
    // and return without trying again.
    corrida.primeratabla = false;
    corrida.filasDeMatrices = 0;
    corrida.MatricesDeDistancias = AbrirTablaNuevaOculta();
    if (TGrilla* t = corrida.MatricesDeDistancias) {
      t->GrabarEtiqueta(1, std::string(TextoDe(Texto::DistAsocColumnaDistancia)));
      ColumnasRealesHasta(*t, 2, n + 1);
      // Only the matrix that opens the table labels the columns; later ones write under the same
      // labels.
      for (int j = 1; j <= n && j <= static_cast<int>(nombres.size()); ++j)
        t->GrabarEtiqueta(j + 1, nombres[static_cast<std::size_t>(j - 1)]);
    }
  } else if (corrida.MatricesDeDistancias) {
    corrida.MatricesDeDistancias->hide();
  }
  TGrilla* t = corrida.MatricesDeDistancias;
  if (!t || n == 0) return;
  // A later partition with more items than the first needs more columns.
  ColumnasRealesHasta(*t, 2, n + 1);
  // Matrices follow one another without a gap: after a first one of 3 items, desde is 3 and the
  // next fills rows 4 onwards.
  const int desde = corrida.filasDeMatrices;
  FilasHasta(*t, desde + n);
  t->grabarceldadirecta(Row{desde + 1}, Col{1}, medida);
  std::vector<int> filas(static_cast<std::size_t>(n));
  std::vector<double> columna(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) filas[static_cast<std::size_t>(i - 1)] = desde + i;
  for (int j = 1; j <= n; ++j) {
    // Getvalue answers for both halves, so the saved matrix is the full square, in the current
    // logical order of the items.
    for (int i = 1; i <= n; ++i) columna[static_cast<std::size_t>(i - 1)] = D.Getvalue(i, j);
    t->GrabarNumeros(Col{j + 1}, filas, columna);
  }
  corrida.filasDeMatrices = desde + n;
  t->AjustarAnchoColumnas();
  t->show();
}

void GuardarMatrizComoVector(const TOperGen& op, TCorridaDeDistancias& corrida, const TDistancia& D,
                             const std::string& medida, const std::vector<std::string>& nombres) {
  // Remembered before the flag is cleared, because the setup for partitions below still needs to
  // know it.
  const bool primeraEscritura = corrida.primeratablacomovector;
  if (primeraEscritura) {
    corrida.primeratablacomovector = false;
    corrida.MatricesComoVectores = AbrirTablaNuevaOculta();
  }
  TGrilla* t = corrida.MatricesComoVectores;
  if (!t) return;
  t->hide();
  const bool conParticiones = op.ListaB.Count() > 0;
  const std::string encabezamiento = conParticiones ? EncabezamientoDeParticion(op) : "";
  // The run's first write, whichever partition makes it (an empty first partition is skipped
  // by the run and never gets here).
  if (conParticiones && primeraEscritura) {
    NombrarTabla(*t, std::string(TextoDe(Texto::CluTablaDePares)));
    if (t->IndiceDe(encabezamiento, 2) < 1) t->AgregarColumna(tdReal);
  }
  // A measure already saved for an earlier partition is found by its label, so its values continue
  // in the same column.
  int columna = t->IndiceDe(medida, 2);
  if (columna < 1) {
    t->AgregarColumna(tdReal);
    columna = t->LeerNroCampos();
    t->GrabarEtiqueta(columna, medida);
  }
  // The item columns take two places and the partition key one more, so the first measure stands
  // at column 3, or 4 with partitions, and a second one reaches the limit. The test looks at the
  // column, not at the first write, so the first measure of each later partition writes the names
  // and keys for its new rows too.
  const bool primeraMedida = columna < (conParticiones ? 5 : 4);
  const int columnaI = conParticiones ? 2 : 1;
  if (primeraMedida) {
    if (conParticiones) t->GrabarEtiqueta(1, encabezamiento);
    t->GrabarEtiqueta(columnaI, std::string(TextoDe(Texto::DistAsocI)));
    t->GrabarEtiqueta(columnaI + 1, std::string(TextoDe(Texto::DistAsocJ)));
  }

  const int n = D.GetRows();
  // The count leaves out the diagonal: 4 items give 4 * 3 / 2 = 6 pairs. With 0 or 1 items it is 0
  // and the loops below add nothing.
  const std::int64_t pares = static_cast<std::int64_t>(n) * (n - 1) / 2;
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::DistAsocGuardando)));
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(pares));
  progreso.setposicion(0);
  progreso.Show();
  const int desde = corrida.registrosdelaparticion;
  FilasHasta(*t, desde + static_cast<int>(pares));
  std::vector<int> filas;
  std::vector<double> valores;
  // These views do not own their text; they point into nombres, which must stay unchanged until
  // the cells are written.
  std::vector<std::string_view> itemI, itemJ;
  filas.reserve(static_cast<std::size_t>(pares));
  valores.reserve(static_cast<std::size_t>(pares));
  if (primeraMedida) {
    itemI.reserve(static_cast<std::size_t>(pares));
    itemJ.reserve(static_cast<std::size_t>(pares));
  }
  const auto nombre = [&nombres](int k) {
    return k <= static_cast<int>(nombres.size())
               ? std::string_view(nombres[static_cast<std::size_t>(k - 1)])
               : std::string_view();
  };
  int fila = desde;
  // The lower triangle is walked row by row, (2, 1), (3, 1), (3, 2) and so on. Each measure uses
  // this same order, which is what keeps its values beside the right item names. With desde 6 and
  // 3 items, the pairs take rows 7, 8 and 9.
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      filas.push_back(++fila);
      valores.push_back(D.Getvalue(i, j));
      if (primeraMedida) {
        // The lower-numbered item goes under the first heading, so pair (3, 1) is saved as item 1,
        // then item 3.
        itemI.push_back(nombre(j));
        itemJ.push_back(nombre(i));
      }
      progreso.next();
    }
  if (primeraMedida) {
    if (conParticiones) {
      const std::string& clave = op.ClaveActiva();
      // Every pair row repeats the partition key, so that rows of different partitions can be told
      // apart in the one table.
      const std::vector<std::string_view> claves(filas.size(), std::string_view(clave));
      t->GrabarCeldas(Col{1}, filas, claves);
    }
    t->GrabarCeldas(Col{columnaI}, filas, itemI);
    t->GrabarCeldas(Col{columnaI + 1}, filas, itemJ);
  }
  t->GrabarNumeros(Col{columna}, filas, valores);
  progreso.cerrar();
  t->AjustarAnchoColumnas();
  t->show();
}

}  // namespace corvana
