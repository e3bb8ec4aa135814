/*
 * Checks Tmatriz as a container: bounds, growth by writing, columns as vectors, the shared row
 * view, shape changes, removal of rows with missing values, copies and moves, and the exact
 * identity test EsIdentidad. Columns are separate TvectorReal objects that may differ in length,
 * and the length of column 1 is the row count, which explains several results that look odd at
 * first. Two small descendants open what a plain matrix hides: one counts the ResetearFlags calls,
 * the other works on the column arrays. Many tests change one matrix step by step, so their
 * statements depend on order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/numeric/matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace matrix_test {

using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;

// Counts the calls of ResetearFlags, as the statistical matrix drops its caches there.
class MatrizQueCuenta : public Tmatriz {
 public:
  void ResetearFlags() override { ++reseteos; }
  int reseteos = 0;
};

TEST(Tmatriz, ReadsMissingOutsideItsBoundsAndRaisesOnABadColumn) {
  Tmatriz m;
  EXPECT_EQ(m.GetRows(), 0);
  EXPECT_EQ(m.GetColumns(), 0);
  m.dim(2, 3);
  EXPECT_EQ(m.GetRows(), 2);
  EXPECT_EQ(m.GetColumns(), 3);
  EXPECT_EQ(m.Getvalue(1, 1), NA) << "dim fills with the missing code";
  m.Setvalue(2, 3, 7);
  EXPECT_EQ(m.Getvalue(2, 3), 7);
  for (auto [i, j] : std::vector<std::pair<int, int>>{{3, 1}, {1, 4}, {0, 1}, {1, 0}})
    EXPECT_EQ(m.Getvalue(i, j), NA) << i << "," << j;
  // A read outside the bounds answers NA, but a write needs an existing column and raises.
  EXPECT_THROW(m.Setvalue(1, 4, 1), ErrorDeIndice);
  EXPECT_THROW(m.Setvalue(1, 0, 1), ErrorDeIndice);
  EXPECT_THROW(m.GetCol(4), ErrorDeIndice);
}

TEST(Tmatriz, WritingPastAColumnsEndLengthensThatColumnOnly) {
  Tmatriz m;
  m.dim(0, 2);
  // Columns built by appending, the last one first.
  m.Setvalue(1, 2, 10);
  // Row 9 is not kept as a position: column 2 holds one element, so the value is appended as its
  // second.
  m.Setvalue(9, 2, 20);
  EXPECT_EQ(m.GetCol(2).Count(), 2);
  EXPECT_EQ(m.GetRows(), 0) << "rows are the length of column 1";
  EXPECT_EQ(m.Getvalue(2, 2), NA) << "outside 1..rows";
  m.Setvalue(1, 1, 1);
  m.Setvalue(2, 1, 2);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 10}, {2, 20}}));
}

TEST(Tmatriz, ColumnsAreVectorsThatCarryFrequenciesAndLabels) {
  Tmatriz m = Matriz({{1, 2}, {3, 4}});
  m.GetCol(1).SetFreq(2, 5);
  m.GetCol(1).SetCaso(2, 77);
  EXPECT_EQ(m.GetCol(1).NumeroDeObservaciones(), 6);
  // The column may be longer than the matrix. Column 1 still has 2 elements, so the 10 stays out
  // of sight.
  m.SetCol(2, prueba::Vector({8, 9, 10}));
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 8}, {3, 9}})) << "only rows 1..GetRows";
  // A shorter vector replaces just the leading elements, so the 9 from the previous call remains
  // in row 2.
  m.SetCol(2, prueba::Vector({5}));
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 5}, {3, 9}}));
}

TEST(Tmatriz, TheRowViewIsOneObjectThatWritesThrough) {
  Tmatriz m = Matriz({{1, 2, 3}, {4, 5, 6}});
  TFila& fila = m.GetRow(1);
  EXPECT_EQ(fila.Count(), 3);
  EXPECT_EQ(fila.suma(), 6) << "every statistic reads the matrix";
  // Asking for another row moves the one view, so fila, obtained for row 1, now reads row 2. Two
  // rows cannot be held at the same time through GetRow.
  TFila& otra = m.GetRow(2);
  EXPECT_EQ(&otra, &fila);
  EXPECT_EQ(fila.Getvalue(3), 6);
  // The mean is (4 + 5 + 6) / 3 = 5; a statistic kept from row 1 would give 2.
  EXPECT_EQ(fila.Media(), 5);
  fila.Setvalue(2, 50);
  EXPECT_EQ(m.Getvalue(2, 2), 50);
  EXPECT_THROW(fila.Setvalue(4, 1), ErrorDeIndice);
  EXPECT_EQ(fila.Count(), 3) << "a refused write changes nothing";

  // A block written to the view goes through its Setvalue, to the matrix.
  const double bloque[] = {20, 30};
  fila.SetValores(2, bloque);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 2, 3}, {4, 20, 30}}));
  EXPECT_EQ(fila.Media(), 18);
  // Starting at 3, the block needs positions 3 and 4 of a 3-column row. The bounds have to be
  // checked before the first write, or 20 would already be in position 3.
  EXPECT_THROW(fila.SetValores(3, bloque), ErrorDeIndice);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 2, 3}, {4, 20, 30}})) << "nothing of a refused block";
}

TEST(Tmatriz, ShapeOperations) {
  Tmatriz m = Matriz({{1, 2}, {3, 4}, {5, 6}});
  m.AddRow();
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 2}, {3, 4}, {5, 6}, {NA, NA}}));
  m.AddColumn();
  EXPECT_EQ(m.GetColumns(), 3);
  EXPECT_EQ(m.GetCol(3).Count(), 4);
  m.DeleteRow(4);
  m.DeleteColumn(3);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 2}, {3, 4}, {5, 6}}));
  m.GetCol(1).SetFreq(1, 4);
  m.ExchangeRows(1, 3);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{5, 6}, {3, 4}, {1, 2}}));
  // The frequency 4 was set on value 1 in row 1, and that value is now in row 3.
  EXPECT_EQ(m.GetCol(1).GetFreq(3), 4) << "the frequency travels with its value";
  TvectorReal& primera = m.GetCol(1);
  // A reference to a column stays valid through the exchange, but the column answers to a
  // different index afterwards.
  m.ExchangeColumns(1, 2);
  EXPECT_EQ(&m.GetCol(2), &primera) << "the column objects themselves";
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{6, 5}, {4, 3}, {2, 1}}));
  m.DeleteRow(2);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{6, 5}, {2, 1}}));
  EXPECT_THROW(m.DeleteRow(3), ErrorDeIndice);
  EXPECT_THROW(m.DeleteColumn(3), ErrorDeIndice);
  EXPECT_THROW(m.ExchangeColumns(1, 3), ErrorDeIndice);
  m.InserColumn(1);
  m.Append(m);
  m.Merge(m);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{6, 5}, {2, 1}})) << "the three that do nothing";
  m.SetToZero();
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{0, 0}, {0, 0}}));
  m.SetToIdentity(3);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  m.colapsar();
  EXPECT_EQ(m.GetColumns(), 0);
  EXPECT_EQ(m.GetRows(), 0);
}

TEST(Tmatriz, DragSortReordersTheColumns) {
  Tmatriz m = Matriz({{10, 20, 30}});
  TvectorReal clave = prueba::Vector({3, 1, 2});
  // Sorting the keys 3, 1, 2 into ascending order drags the columns along: 20 has key 1, 30 has
  // key 2 and 10 has key 3.
  clave.OrdenarArrastrando(m, 1, 3);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{20, 30, 10}}));
}

TEST(Tmatriz, DropMissingDeletesRowsHoldingTheMissingCode) {
  Tmatriz m = Matriz({{1, 2}, {NA, 3}, {4, 5}});
  m.GetCol(2).SetCaso(3, 33);
  m.DropMissing();
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{1, 2}, {4, 5}}));
  // The label was set in row 3, which becomes row 2 once the missing row is gone.
  EXPECT_EQ(m.GetCol(2).GetCaso(2), 33) << "labels stay with their rows";

  Tmatriz n = Matriz({{1, 2}, {NA, 3}, {4, NA}, {6, 7}});
  std::vector<std::string> rotulos{"a", "b", "c", "d"};
  // The two rows to drop are adjacent, so a loop that skipped a row after deleting one would leave
  // the second behind.
  n.DropMissing(rotulos);
  EXPECT_EQ(FilasDe(n), (FilasDeMatriz{{1, 2}, {6, 7}}));
  EXPECT_EQ(rotulos, (std::vector<std::string>{"a", "d"}));

  Tmatriz corta = Matriz({{1}, {NA}, {3}});
  // One label for three rows: the length has to be checked before any row goes, or matrix and
  // labels would fall out of step.
  std::vector<std::string> pocos{"a"};
  EXPECT_THROW(corta.DropMissing(pocos), ErrorDeIndice);
  EXPECT_EQ(corta.GetRows(), 3) << "nothing deleted";
}

TEST(Tmatriz, DropMissingSimultaneoDeletesARowMissingInEither) {
  Tmatriz a = Matriz({{1}, {2}, {NA}, {4}});
  Tmatriz b = Matriz({{10, 11}, {NA, 21}, {30, 31}, {40, 41}});
  // Row 2 is missing in b and row 3 in a; both matrices lose both rows and stay aligned.
  a.DropMissingSimultaneo(b);
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1}, {4}}));
  EXPECT_EQ(FilasDe(b), (FilasDeMatriz{{10, 11}, {40, 41}}));

  prueba::UiDePrueba ui;
  Tmatriz c = Matriz({{1}, {NA}});
  Tmatriz una = Matriz({{1}});
  // With 2 rows against 1 there is no pairing, so a message is shown and the matrix is left as it
  // was.
  c.DropMissingSimultaneo(una);
  EXPECT_EQ(c.GetRows(), 2);
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{"Las matrices A y B no tienen el mismo número de filas"}));
}

TEST(Tmatriz, EveryShapeOrContentChangeResetsTheFlags) {
  MatrizQueCuenta m;
  m.dim(2, 2);
  // The cases run in this order on the same matrix. AddRow and AddColumn make it 3 x 3, which is
  // what lets DeleteRow(3) and DeleteColumn(3) succeed, and colapsar comes last because it empties
  // the matrix.
  const std::vector<std::pair<const char*, void (*)(Tmatriz&)>> cambios{
      {"Setvalue", [](Tmatriz& x) { x.Setvalue(1, 1, 5); }},
      {"SetCol",
       [](Tmatriz& x) {
         x.SetCol(1, prueba::Vector({1, 2}));
       }},
      {"dim", [](Tmatriz& x) { x.dim(2, 2); }},
      {"SetToZero", [](Tmatriz& x) { x.SetToZero(); }},
      {"SetToIdentity", [](Tmatriz& x) { x.SetToIdentity(2); }},
      {"AddRow", [](Tmatriz& x) { x.AddRow(); }},
      {"AddColumn", [](Tmatriz& x) { x.AddColumn(); }},
      {"DeleteRow", [](Tmatriz& x) { x.DeleteRow(3); }},
      {"DeleteColumn", [](Tmatriz& x) { x.DeleteColumn(3); }},
      {"ExchangeRows", [](Tmatriz& x) { x.ExchangeRows(1, 2); }},
      {"DropMissing", [](Tmatriz& x) { x.DropMissing(); }},
      {"transponer", [](Tmatriz& x) { x.transponer(); }},
      {"SumarMatriz", [](Tmatriz& x) { x.SumarMatriz(x); }},
      {"RestarMatriz", [](Tmatriz& x) { x.RestarMatriz(x); }},
      {"MultiplicarPorEscalar", [](Tmatriz& x) { x.MultiplicarPorEscalar(2); }},
      {"CopiarDesde", [](Tmatriz& x) { x.CopiarDesde(Matriz({{1}})); }},
      {"colapsar", [](Tmatriz& x) { x.colapsar(); }},
  };
  for (const auto& [nombre, cambio] : cambios) {
    const int antes = m.reseteos;
    cambio(m);
    // An operation may reset more than once, so the count has to grow but its exact step is not
    // fixed.
    EXPECT_GT(m.reseteos, antes) << nombre;
  }
  const int antes = m.reseteos;
  // The last case left the matrix empty; it needs rows and columns again before the reads below.
  m.dim(2, 2);
  const int tras = m.reseteos;
  m.GetRow(1);
  m.ExchangeColumns(1, 2);
  (void)m.Getvalue(1, 1);
  EXPECT_EQ(m.reseteos, tras) << "reads and column exchanges keep the caches";
  EXPECT_GT(tras, antes);
}

// A descendant works on the plain value arrays of the columns.
class MatrizQueEscalaSuColumna : public Tmatriz {
 public:
  void Duplicar(int j) {
    // The loop writes into the column's storage without passing through Setvalue, so the column
    // cannot notice the individual writes.
    for (double& x : Valores(j)) x *= 2;
  }
  int FrecuenciaTotal(int j) const {
    int s = 0;
    for (int f : Frecuencias(j)) s += f;
    return s;
  }
};

TEST(Tmatriz, DescendantsWriteTheColumnArraysAndTheColumnCachesDrop) {
  MatrizQueEscalaSuColumna m;
  m.dim(2, 1);
  m.Setvalue(1, 1, 1);
  m.Setvalue(2, 1, 2);
  m.GetCol(1).SetFreq(2, 3);
  // 1 + 2 * 3 = 7. Asking for the sum before Duplicar matters: a cached sum that was not dropped
  // would still be 7 below, instead of 2 + 4 * 3 = 14.
  EXPECT_EQ(m.GetCol(1).suma(), 7);
  m.Duplicar(1);
  EXPECT_EQ(m.GetCol(1).suma(), 14);
  EXPECT_EQ(m.Getvalue(2, 1), 4);
  EXPECT_EQ(m.FrecuenciaTotal(1), 4);
}

TEST(Tmatriz, CopiesAreIndependent) {
  Tmatriz a = Matriz({{1, 2}});
  Tmatriz b = a;
  b.Setvalue(1, 1, 9);
  EXPECT_EQ(a.Getvalue(1, 1), 1);
  // The view has to be bound to the copy; one still tied to a would show 1.
  EXPECT_EQ(b.GetRow(1).Getvalue(1), 9) << "the copy's row view shows the copy";
}

TEST(Tmatriz, AMoveHandsTheColumnsOverAndLeavesTheSourceEmpty) {
  MatrizQueCuenta a;
  a.dim(2, 2);
  a.Setvalue(1, 1, 1);
  a.Setvalue(2, 2, 4);
  a.GetCol(1).SetFreq(2, 3);
  a.GetCol(2).SetCaso(1, 7);
  const TvectorReal* columna = &a.GetCol(1);
  MatrizQueCuenta b;
  const int antes = b.reseteos;
  // The casts select the assignment of Tmatriz itself. The derived class's implicit one would also
  // copy reseteos and spoil the comparison of counts.
  static_cast<Tmatriz&>(b) = std::move(static_cast<Tmatriz&>(a));
  EXPECT_GT(b.reseteos, antes) << "the target drops its caches";
  EXPECT_EQ(&b.GetCol(1), columna) << "the columns move, not their elements";
  EXPECT_EQ(FilasDe(b), FilasDeMatriz({{1, NA}, {NA, 4}}));
  EXPECT_EQ(b.GetCol(1).GetFreq(2), 3);
  EXPECT_EQ(b.GetCol(2).GetCaso(1), 7);
  EXPECT_EQ(b.GetRow(2).Getvalue(2), 4) << "the target's own row view shows the target";
  EXPECT_EQ(a.GetColumns(), 0);
  EXPECT_EQ(a.GetRows(), 0);
  // A moved-from matrix has no columns but must accept dim and serve its own row view again,
  // without touching the columns now held by b.
  a.dim(1, 1);
  a.Setvalue(1, 1, 5);
  EXPECT_EQ(a.GetRow(1).Getvalue(1), 5) << "the source is usable again";
  EXPECT_EQ(b.Getvalue(1, 1), 1);

  Tmatriz c(std::move(b));
  EXPECT_EQ(FilasDe(c), FilasDeMatriz({{1, NA}, {NA, 4}}));
  EXPECT_EQ(b.GetColumns(), 0);
}

TEST(EsIdentidad, ExactOnesAndZerosOnASquare) {
  Tmatriz i3;
  i3.SetToIdentity(3);
  EXPECT_TRUE(EsIdentidad(i3));
  EXPECT_FALSE(EsIdentidad(Matriz({{1, 0, 0}, {0, 1, 0}})));
  // The comparison has no tolerance: neither 1.0000001 on the diagonal nor 1e-300 off it passes.
  EXPECT_FALSE(EsIdentidad(Matriz({{1.0000001, 0}, {0, 1}})));
  EXPECT_FALSE(EsIdentidad(Matriz({{1, 1e-300}, {0, 1}})));
  // An empty matrix is square with no wrong element, yet it is not taken as an identity.
  EXPECT_FALSE(EsIdentidad(Tmatriz())) << "no rows";
}

}  // namespace matrix_test
}  // namespace corvana
