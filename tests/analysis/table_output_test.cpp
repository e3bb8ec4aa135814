// The operator's ready-made tables in the result document: numbered and named matrices,
// vectors, the omitted cases and lists of variables, with their layouts in one or four
// columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numeric/matrix.h"
#include "tests/analysis/operator_table.h"

namespace corvana {
namespace table_output_test {

using Textos = std::vector<std::string>;

class TablasDelOperador : public ::testing::Test, public prueba::OperadorConTabla {
 protected:
  // Empties the document after the base has set up the operator, so tests can index its lines from
  // 0.
  TablasDelOperador() { op.Resultado->Clear(); }
  const Textos& Lineas() const { return op.Resultado->Lineas(); }
  // The cells of the one table in the document, row by row (the header row first).
  std::vector<Textos> Filas() const {
    // Each row separator opens a row, even an empty one, so a stray separator shows up as an extra
    // row. Lines outside a table are dropped. Two tables would run together in one list, so tests
    // clear the document before writing another.
    std::vector<Textos> filas;
    bool dentro = false;
    for (const std::string& l : Lineas()) {
      if (l == "<TBL>") {
        dentro = true;
        filas.emplace_back();
      } else if (l == "</TBL>") {
        dentro = false;
      } else if (dentro && l == "<P>") {
        filas.emplace_back();
      } else if (dentro) {
        filas.back().push_back(l);
      }
    }
    return filas;
  }
  static Textos Casos(int n) {
    Textos t;
    for (int i = 1; i <= n; ++i) t.push_back(std::to_string(i));
    return t;
  }
};

// Up to 20 cases go in one column, giving 20 rows and the header. With 21 the table changes to
// four columns, filled across each row: five full rows hold 20 cases and a sixth holds the last.
TEST_F(TablasDelOperador, CasosOmitidosEnUnaOCuatroColumnas) {
  op.MostrarCasosOmitidos(Casos(20));
  EXPECT_EQ(Lineas()[1], "Casos omitidos");
  auto filas = Filas();
  ASSERT_EQ(filas.size(), 21u);
  EXPECT_EQ(filas[0], Textos{"C"});
  EXPECT_EQ(filas[20], Textos{"C20"});

  op.Resultado->Clear();
  op.MostrarCasosOmitidos(Casos(21));
  filas = Filas();
  ASSERT_EQ(filas.size(), 7u);  // the header and six rows
  EXPECT_EQ(filas[0], (Textos{"C", "C", "C", "C"}));
  EXPECT_EQ(filas[1], (Textos{"C1", "C2", "C3", "C4"}));
  // The last row: one case and three " " cells (trimmed by the document).
  EXPECT_EQ(filas[6], (Textos{"C21", "C", "C", "C"}));
}

// The limit is 10 names here, not 20: 11 names in four columns need three rows and the header.
TEST_F(TablasDelOperador, ListaDeVariablesEnUnaOCuatroColumnas) {
  for (int j = 1; j <= 6; ++j) tabla->GrabarEtiqueta(j, "V" + std::to_string(j));
  Textos nombres;
  // The names cycle through the six columns, so the seventh is column 1 again; the cells show
  // labels, not these names.
  for (int k = 0; k < 11; ++k) nombres.push_back(tabla->LeerNombre(k % 6 + 1));
  op.MostrarListaDeVariables("Variables", Textos(nombres.begin(), nombres.begin() + 10));
  EXPECT_EQ(Lineas()[1], "Variables");
  auto filas = Filas();
  ASSERT_EQ(filas.size(), 11u);
  EXPECT_EQ(filas[1], Textos{"CV1"});

  op.Resultado->Clear();
  nombres.back() = "NoEsta";
  op.MostrarListaDeVariables("  ", nombres);
  EXPECT_EQ(Lineas()[0], "<TBL>");  // a blank title is not written
  filas = Filas();
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[1], (Textos{"CV1", "CV2", "CV3", "CV4"}));
  // Names 9 and 10 are columns 3 and 4. The unknown eleventh shows whatever label the table gives
  // for column -1, and a blank cell completes the row.
  EXPECT_EQ(filas[3], (Textos{"CV3", "CV4", "C" + tabla->LeerEtiqueta(-1), "C"}));

  op.Resultado->Clear();
  // An empty list writes nothing at all, not even its title.
  op.MostrarListaDeVariables("Nada", {});
  EXPECT_TRUE(Lineas().empty());
}

TEST_F(TablasDelOperador, MatrizNumerada) {
  Tmatriz m;
  // Zero rows are enough to make the matrix empty, whatever its number of columns.
  m.dim(0, 3);
  op.MostrarMatriz("Vacia", m);
  EXPECT_TRUE(Lineas().empty());  // not even the title
  m.dim(2, 2);
  m.Setvalue(1, 1, 1.5);
  m.Setvalue(1, 2, 2);
  m.Setvalue(2, 1, 3);
  m.Setvalue(2, 2, -4);
  op.MostrarMatriz("M", m);
  EXPECT_EQ(Textos(Lineas().begin(), Lineas().begin() + 6),
            (Textos{"<H2>", "", "</H2>", "<H2>", "M", "</H2>"}));
  // Rows and columns are numbered from 1 as text cells, with an empty corner cell above the row
  // numbers.
  EXPECT_EQ(Filas(),
            (std::vector<Textos>{{"C", "C1", "C2"}, {"C1", "R1.5", "R2"}, {"C2", "R3", "R-4"}}));
}

TEST_F(TablasDelOperador, Vectores) {
  TvectorReal v;
  op.MostrarMatriz("V", v);
  EXPECT_TRUE(Lineas().empty());
  // Setting positions 1 and 2 is enough to size the vector. Each element becomes one row under an
  // empty header, and a missing one keeps its row.
  v.Setvalue(1, 0.25);
  v.Setvalue(2, MissingValue);
  op.MostrarMatriz("V", v);
  EXPECT_EQ(Filas(), (std::vector<Textos>{{"C"}, {"R0.25"}, {"R" + TextoDeCelda(MissingValue)}}));

  op.Resultado->Clear();
  TVectorEntero e;
  e.Setvalue(1, 7);
  op.MostrarMatriz("E", e);
  EXPECT_EQ(Filas(), (std::vector<Textos>{{"C"}, {"I7"}}));
}

TEST_F(TablasDelOperador, MatrizConNombresCompactados) {
  Tmatriz m;
  m.dim(1, 2);
  m.Setvalue(1, 1, 1);
  m.Setvalue(1, 2, 2);
  // All blanks are removed from the names, inner ones included: the padded first name becomes 2:a.
  // This suits names built from padded classification keys.
  op.MostrarMatriz("N", m, {"         2:  a "}, {" Y1", "Y2 "});
  EXPECT_EQ(Textos(Lineas().begin(), Lineas().begin() + 9),
            (Textos{"<H2>", "", "</H2>", "<H2>", "N", "</H2>", "<H2>", "", "</H2>"}));
  EXPECT_EQ(Filas(), (std::vector<Textos>{{"C", "CY1", "CY2"}, {"C2:a", "R1", "R2"}}));
  op.Resultado->Clear();
  // One row but no columns also counts as empty, so the title and its surrounding subtitles are
  // left out too.
  m.dim(1, 0);
  op.MostrarMatriz("N", m, {"a"}, {});
  EXPECT_TRUE(Lineas().empty());
}

}  // namespace table_output_test
}  // namespace corvana
