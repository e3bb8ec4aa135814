// The correlations between two groups of rows through the analysis frame: three X rows
// against three Y rows over five columns with missing cells, r and p as cor.test gives them
// (array_table_tools_reference.R) on each pair's complete columns, a row far from zero among
// them; the rules for a constant row, two complete columns and identical rows; the
// file in the working folder replaced by each run and the new table read from it; the row
// names by the Z column's type, an empty one read back as an empty cell; and nothing at all
// unless the X variable has two groups.
#include "stats/genomics/row_group_correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "tests/stats/genomics/array_table_tools_reference.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana::row_group_correlations_test {

namespace ref = prueba::referencia_arreglos;
using prueba::Celdas;
using prueba::Textos;

constexpr std::size_t kColumnas = 5;
// The table's records, in order: the reference rows x1, y1, x2, y2, y3, x3.
const std::size_t kFilaDeRegistro[] = {0, 3, 1, 4, 5, 2};

class CorridaFilas : public prueba::CorridaDePrueba {
 protected:
  CorridaFilas() : prueba::CorridaDePrueba(6) {
    algoritmo = [](TOperGen& o) { CorrelacionesPorFila(o); };
    // The roles as the form sets them: the names' column optional and categorical.
    op.SetXlabel("Variable que identifica filas X y filas Y");
    op.SetZlabel("Nombres de las filas");
    op.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
    Textos columnas;
    for (std::size_t c = 0; c < kColumnas; ++c) {
      std::vector<double> v;
      for (const std::size_t f : kFilaDeRegistro) v.push_back(ref::Filas[f * kColumnas + c]);
      columnas.push_back("c" + std::to_string(c + 1));
      Columna(static_cast<int>(c) + 1, columnas.back(), tdReal, Celdas(v));
    }
    // The groups sort as "a" < "b": X is the first.
    Columna(6, "grupo", tdCategoria, {"a", "b", "a", "b", "b", "a"});
    // Room for the name and grouping columns of the tests.
    for (int j = 7; j <= 9; ++j) tabla->AsignarColumna(j);
    s.roles = {{TCajaDeRol::Y, columnas}, {TCajaDeRol::X, {"grupo"}}};
  }

  // The table's cell as a number: NaN when empty, or holding the missing-value code.
  static double Numero(TGrilla& t, int i, int j) {
    const std::string c = t.LeerCelda(Row{i}, Col{j});
    if (c.empty()) return std::nan("");
    const double x = std::stod(c);
    return EsValido(x) ? x : std::nan("");
  }

  prueba::VentanaPrincipalDeTablasNuevas nuevas;
};

TEST_F(CorridaFilas, CadaParComoCorTest) {
  ASSERT_TRUE(Correr());
  ASSERT_EQ(1u, nuevas.ventanas.size());
  EXPECT_EQ("Correlaciones por fila", nuevas.Nombre(0));
  TGrilla& t = nuevas.Tabla(0);
  ASSERT_EQ(9, t.LeerNroRegistros());
  EXPECT_EQ((Textos{"X", "Y", "Pearson r", "p-valor"}),
            (Textos{t.LeerEtiqueta(1), t.LeerEtiqueta(2), t.LeerEtiqueta(3), t.LeerEtiqueta(4)}));
  const double nan = std::nan("");
  // X rows x1 (record 1), x2 (3), x3 (6) against y1 (2), y2 (4), y3 (5), X row by X row.
  const struct {
    const char *x, *y;
    double r, p;
  } pares[] = {
      {"1", "2", ref::FilasR[0], ref::FilasP[0]},
      {"1", "4", ref::FilasDosR[0], nan},  // two complete columns: p missing
      {"1", "5", ref::FilasR[1], ref::FilasP[1]},
      {"3", "2", ref::FilasR[2], ref::FilasP[2]},  // identical profiles: r 1, p 0
      {"3", "4", ref::FilasDosR[1], nan},
      {"3", "5", ref::FilasR[3], ref::FilasP[3]},
      {"6", "2", 0, 1},  // a constant row: r 0, p 1
      {"6", "4", 0, 1},
      {"6", "5", 0, 1},
  };
  for (int i = 1; i <= 9; ++i) {
    const auto& par = pares[i - 1];
    SCOPED_TRACE(testing::Message() << par.x << " - " << par.y);
    EXPECT_EQ(par.x, t.LeerCelda(Row{i}, Col{1}));
    EXPECT_EQ(par.y, t.LeerCelda(Row{i}, Col{2}));
    EXPECT_NEAR(par.r, Numero(t, i, 3), 1e-12);
    // The program's Student t distribution (the incomplete beta over a ten-digit log-gamma)
    // agrees with R's pt to about 1e-10.
    if (std::isnan(par.p))
      EXPECT_TRUE(std::isnan(Numero(t, i, 4)));
    else
      EXPECT_NEAR(par.p, Numero(t, i, 4), 1e-9 * std::max(par.p, 1e-3));
  }
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
}

// The file holds the column names and one line per pair, the numbers in their shortest exact
// text; a second run replaces it.
TEST_F(CorridaFilas, ElArchivoSeReemplaza) {
  const std::string archivo = ArchivoDeCorrelacionesPorFila();
  for (int vez = 1; vez <= 2; ++vez) {
    if (vez == 2) s.roles[0].second = {"c1", "c2", "c3"};
    lastdata = tabla.tabla.get();  // the new table of the first run became the active one
    ASSERT_TRUE(Correr());
    std::ifstream f(archivo);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(f, l);) lineas.push_back(l);
    ASSERT_EQ(10u, lineas.size());
    EXPECT_EQ("X\tY\tPearson r\tp-valor", lineas[0]);
    if (vez == 2) EXPECT_EQ("6\t2\t0\t1", lineas[7]);
  }
  EXPECT_EQ("0.1", TextoExactoDeReal(0.1));
  EXPECT_EQ("-1.2676506002282294e+30", TextoExactoDeReal(MissingValue));
}

TEST_F(CorridaFilas, NombresPorElTipoDeLaColumnaZ) {
  Columna(7, "cat", tdCategoria, {"g1", "g2", "", "g4", "g5", "g6"});
  Columna(8, "num", tdReal, {"1.5", "2.5", "3.5", "4.5", "5.5", "6.5"});
  const struct {
    const char* columna;
    Textos x, y;
  } casos[] = {
      {"cat", {"g1", "", "g6"}, {"g2", "g4", "g5"}},  // an empty name moves no field
      {"num", {"1.5", "3.5", "6.5"}, {"2.5", "4.5", "5.5"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.columna);
    s.roles.resize(2);
    s.roles.push_back({TCajaDeRol::Z, {c.columna}});
    nuevas.ventanas.clear();
    lastdata = tabla.tabla.get();
    ASSERT_TRUE(Correr());
    ASSERT_EQ(1u, nuevas.ventanas.size());
    TGrilla& t = nuevas.Tabla(0);
    ASSERT_EQ(9, t.LeerNroRegistros());
    for (int i = 1; i <= 9; ++i) {
      EXPECT_EQ(c.x[static_cast<std::size_t>((i - 1) / 3)], t.LeerCelda(Row{i}, Col{1}));
      EXPECT_EQ(c.y[static_cast<std::size_t>((i - 1) % 3)], t.LeerCelda(Row{i}, Col{2}));
      EXPECT_FALSE(t.LeerCelda(Row{i}, Col{3}).empty());
    }
  }
}

// The selector takes no column of undefined type for the names; read directly, such a column
// names a record only with a number.
TEST_F(CorridaFilas, NombreDeFilaSegunElTipo) {
  Columna(7, "texto", tdIndefinido, {"u", "2.5", "", "", "", ""});
  Columna(8, "fecha", tdfecha, {"12/05/2020", "", "", "", "", ""});
  Columna(9, "cat", tdCategoria, {"g1", "", "", "", "", ""});
  const struct {
    int registro, columna;
    std::string nombre;
  } casos[] = {{1, 7, ""}, {2, 7, "2.5"}, {1, 8, "12/05/2020"}, {1, 9, "g1"}, {4, -1, "4"}};
  for (const auto& c : casos)
    EXPECT_EQ(c.nombre, NombreDeFila(*tabla, c.registro, c.columna))
        << c.registro << ", " << c.columna;
}

TEST_F(CorridaFilas, SinDosGruposNadaNiMensaje) {
  const std::string archivo = ArchivoDeCorrelacionesPorFila();
  std::filesystem::remove(archivo);
  Columna(7, "uno", tdCategoria, Textos(6, "a"));
  Columna(8, "tres", tdCategoria, {"a", "b", "c", "a", "b", "c"});
  for (const char* x : {"uno", "tres"}) {
    SCOPED_TRACE(x);
    s.roles[1].second = {x};
    ASSERT_TRUE(Correr());
    EXPECT_TRUE(nuevas.ventanas.empty());
    EXPECT_FALSE(std::filesystem::exists(archivo));
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

}  // namespace corvana::row_group_correlations_test
