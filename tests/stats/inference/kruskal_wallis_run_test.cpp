// The Kruskal-Wallis run through the analysis frame: the treatment table in both forms, the
// failures in their order with their prefix, treatments without data, the gate, the pair
// matrix, the letter list and the contrasts written after each variable, and partitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "stats/inference/kruskal_wallis_run.h"
#include "tests/stats/inference/kruskal_wallis_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace kruskal_wallis_run_test {

namespace ref = prueba::referencia_kruskal_wallis;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// The rows of a table whose body was written after a single new-row mark, cut at the
// heading's width as the output window cuts them.
Filas Cortadas(const Filas& t) {
  Filas f{t.at(0)};
  const std::size_t ancho = t[0].size();
  for (std::size_t i = 1; i < t.size(); ++i)
    for (std::size_t c = 0; c < t[i].size(); c += ancho)
      f.emplace_back(t[i].begin() + static_cast<std::ptrdiff_t>(c),
                     t[i].begin() + static_cast<std::ptrdiff_t>(std::min(c + ancho, t[i].size())));
  return f;
}

// Each name repeated its number of times, in order.
Textos Grupos(std::initializer_list<std::pair<const char*, int>> grupos) {
  Textos t;
  for (auto [nombre, n] : grupos) t.insert(t.end(), static_cast<std::size_t>(n), nombre);
  return t;
}

class CorridaKruskalWallis : public prueba::CorridaDePrueba {
 protected:
  CorridaKruskalWallis() {
    op.SetXlabel("Criterios de clasificación");
    algoritmo = [this](TOperGen& o) { PruebaDeKruskalWallis(o, opciones); };
  }
  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  bool Contiene(const std::string& linea) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    return std::find(l.begin(), l.end(), linea) != l.end();
  }
  // The document's lines after the first line that equals `desde`.
  Textos Despues(const std::string& desde) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    auto i = std::find(l.begin(), l.end(), desde);
    return i == l.end() ? Textos{} : Textos(i + 1, l.end());
  }
  // Treatments A = {1, 2}, B = {3, 4}, C = {5, 6}.
  void Chico() {
    Columna(1, "G", tdCategoria, {"A", "A", "B", "B", "C", "C"});
    Columna(2, "Y", tdReal, {"1", "2", "3", "4", "5", "6"});
    s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  }
  TOpcionesKruskalWallis opciones;
};

TEST_F(CorridaKruskalWallis, TheTreatmentTableCarriesTheTestOnItsFirstRow) {
  Chico();
  opciones.cbranks = opciones.cbgl = opciones.cbC = true;
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 1u);
  // The whole body follows one new-row mark.
  ASSERT_EQ(t[0].size(), 2u);
  const Filas f = Cortadas(t[0]);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CVariable", "CG", "CN", "CMedias", "CD.E.", "CMedianas",
                          "CPromedio rangos", "Cgl", "CC", "CH", "Cp"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 8}),
            (Textos{"CY", "CA", "I2", "R1.5", f[1][4], "R1.5", "R1.5", "I2"}));
  EXPECT_NEAR(Numero(f[1][4]), std::sqrt(0.5), 1e-12);
  EXPECT_EQ(f[1][8], "R1");
  EXPECT_NEAR(Numero(f[1][9]), ref::HChico, 1e-12);
  EXPECT_NEAR(Numero(f[1][10]), ref::PExactaChico, 1e-12);
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 3}), (Textos{"CY", "CC", "I2"}));
  EXPECT_EQ(f[3][6], "R5.5");
  EXPECT_EQ((Textos{f[2].begin() + 7, f[2].end()}), (Textos{"C", "C", "C", "C"}));
  // With "Ninguna" only an empty title follows the table.
  EXPECT_EQ(Despues("</TBL>"), (Textos{"<H1>", "", "</H1>"}));

  // Twenty observations or more: the chi-square p of kruskal.test.
  Columna(1, "G", tdCategoria, Grupos({{"A", 7}, {"B", 7}, {"C", 7}}));
  Columna(2, "Y", tdReal,
          prueba::Celdas(std::vector<double>(std::begin(ref::YEmpates), std::end(ref::YEmpates))));
  ASSERT_TRUE(Correr());
  const Filas e = Cortadas(Tablas()[0]);
  EXPECT_NEAR(Numero(e[1][8]), ref::CEmpates, 1e-12);
  EXPECT_NEAR(Numero(e[1][9]), ref::EkEmpates, 1e-10);  // the "H" column shows ek
  EXPECT_NEAR(Numero(e[1][10]), ref::PEmpates, 1e-9);
}

TEST_F(CorridaKruskalWallis, WithoutPerTreatmentColumnsOneRowAndTheClassificationInParts) {
  Columna(1, "G", tdCategoria, {"A", "A", "B", "B", "C", "C"});
  Columna(2, "Z", tdEntero, {"1", "1", "2", "2", "1", "1"});
  Columna(3, "Y", tdReal, {"1", "2", "3", "4", "5", "6"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G", "Z"}}};
  opciones.cbnt = true;
  opciones.cbMedia = opciones.cbDE = opciones.cbMediana = false;
  ASSERT_TRUE(Correr());
  const Filas f = Cortadas(Tablas().at(0));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], (Textos{"CVariable", "CG", "CZ", "CN trat", "CN", "CH", "Cp"}));
  EXPECT_EQ((Textos{f[1].begin(), f[1].begin() + 5}), (Textos{"CY", "CA", "C1", "I1", "I2"}));
  EXPECT_EQ((Textos{f[3].begin(), f[3].begin() + 5}), (Textos{"CY", "CC", "C1", "I3", "I2"}));

  opciones = {};
  opciones.cbN = opciones.cbMedia = opciones.cbDE = opciones.cbMediana = false;
  opciones.cbgl = true;
  ASSERT_TRUE(Correr());
  const Filas u = Tablas().at(0);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0], (Textos{"CVariable", "Cgl", "CH", "Cp"}));
  EXPECT_EQ((Textos{u[1][0], u[1][1]}), (Textos{"CY", "I2"}));
  EXPECT_NEAR(Numero(u[1][2]), ref::HChico, 1e-12);
}

TEST_F(CorridaKruskalWallis, ATreatmentWithoutDataAndRecordsInNoTreatment) {
  // B's values are all missing; the record without a classification belongs to none.
  Columna(1, "G", tdCategoria, {"A", "A", "B", "C", "C", "D", "D", ""});
  Columna(2, "Y", tdReal, {"1", "2", "", "3", "4", "5", "6", "3.5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  opciones.cbgl = true;
  opciones.cbMedia = opciones.cbDE = opciones.cbMediana = false;
  ASSERT_TRUE(Correr());
  const Filas f = Cortadas(Tablas().at(0));
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ((Textos{f[1][1], f[2][1], f[3][1]}), (Textos{"CA", "CC", "CD"}));
  EXPECT_EQ(f[1][3], "I2");
  EXPECT_NEAR(Numero(f[1][4]), ref::HChico, 1e-12);
  EXPECT_NEAR(Numero(f[1][5]), ref::PExactaChico, 1e-12);
}

TEST_F(CorridaKruskalWallis, FailuresInTheirOrderStillWriteTheTable) {
  Columna(1, "G", tdCategoria, {"A", "A", "B", "B", "", ""});
  Columna(2, "Uno", tdCategoria, {"A", "A", "A", "A", "A", "A"});
  Columna(3, "Y", tdReal, {"1", "2", "", "", "7", "8"});
  Columna(4, "K", tdReal, {"3", "3", "3", "3", "1", "9"});
  Columna(5, "V", tdReal, {"", "", "", "", "", ""});
  Columna(6, "Sel", tdCategoria, {"s", "s", "s", "s", "s", "s"});
  struct Caso {
    Textos x, y;
    const char* mensaje;
    std::size_t tratamientos;  // rows of the table
  };
  const Caso casos[] = {
      {{"Uno"}, {"Y"}, "No hay dos o mas poblaciones para comparar", 1},
      // The records in no treatment take no part in the spread.
      {{"G"}, {"K"}, "La variable se comporta como una constante", 2},
      {{"G"}, {"Y"}, "No hay al menos dos tratamientos con datos disponibles", 1},
      // No treatment with data: the heading alone.
      {{"G"}, {"V"}, "No hay al menos dos tratamientos con datos disponibles", 0},
  };
  opciones.cbgl = opciones.cbC = true;
  for (const Caso& c : casos) {
    s.roles = {{TCajaDeRol::Y, c.y}, {TCajaDeRol::X, c.x}};
    EXPECT_FALSE(Correr()) << c.mensaje;
    EXPECT_EQ(ui.ui.Textos().back(), c.mensaje);
    const Filas f = Cortadas(Tablas().at(0));
    ASSERT_EQ(f.size(), c.tratamientos + 1) << c.mensaje;
    if (c.tratamientos == 0) continue;
    const std::vector<std::string>& fila = f[1];
    ASSERT_EQ(fila.size(), f[0].size()) << c.mensaje;
    // gl, C, H and p stay missing.
    EXPECT_EQ(fila[fila.size() - 4], "I") << c.mensaje;
    for (std::size_t k = fila.size() - 3; k < fila.size(); ++k)
      EXPECT_TRUE(std::isnan(Numero(fila[k]))) << c.mensaje;
  }
  // With the error boxes on, the message names the partition and the variable.
  ShowErrorMessage = true;
  s.roles = {{TCajaDeRol::Y, {"K"}}, {TCajaDeRol::X, {"G"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), ":K: La variable se comporta como una constante");
  s.roles = {{TCajaDeRol::Y, {"K"}}, {TCajaDeRol::X, {"G"}}, {TCajaDeRol::By, {"Sel"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "s:K: La variable se comporta como una constante");
}

TEST_F(CorridaKruskalWallis, ThePairMatrix) {
  Chico();
  opciones.comparaciones = ComparacionesKW::DeAPares;
  opciones.soloSiSignificativa = false;
  opciones.presentacion = PresentacionParesKW::Matricial;
  opciones.inferior = DiagonalInferiorKW::Estadisticos;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Contiene(
      "Matriz de Estadísticos pruebas y valores de p (diagonal superior) entre tratamientos"));
  std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  const Filas& m = t[1];
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0], (Textos{"C", "C1", "C2", "C3"}));
  EXPECT_EQ((Textos{m[1][0], m[1][1], m[2][2], m[3][3]}), (Textos{"I1", "C", "C", "C"}));
  for (const ref::Par& p : ref::ParesChico) {
    EXPECT_EQ(m[p.i][p.j][0], 'P');
    EXPECT_NEAR(Numero(m[p.i][p.j]), p.p, 1e-8);
    EXPECT_NEAR(Numero(m[p.j][p.i]), p.K, 1e-12);
  }
  EXPECT_EQ(Despues("</TBL>").back(), "</H2>");

  opciones.superior = DiagonalSuperiorKW::Significacion;
  opciones.inferior = DiagonalInferiorKW::SinDatos;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(
      Contiene("Matriz de Sin datos y valores de p (diagonal superior) entre tratamientos"));
  t = Tablas();
  EXPECT_EQ((Textos{t[1][1][2], t[1][1][3], t[1][2][3]}), (Textos{"C", "C*", "C"}));
  EXPECT_TRUE(std::isnan(Numero(t[1][3][1])));
}

TEST_F(CorridaKruskalWallis, TheLetterListAndTheGate) {
  // Written C, B, A, so that the list reorders them by mean rank.
  Columna(1, "G", tdCategoria, {"C", "C", "B", "B", "A", "A"});
  Columna(2, "Y", tdReal, {"5", "6", "3", "4", "1", "2"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  opciones.comparaciones = ComparacionesKW::DeAPares;
  opciones.mostrarEnLista = MostrarEnListaKW::Medias;
  // p = 0.0667 > 5 %: the gate stops the list, and only an empty title follows.
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas().size(), 1u);
  EXPECT_EQ(Despues("</TBL>"), (Textos{"<H1>", "", "</H1>"}));
  opciones.nivelParaMostrar = 10;
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], (Filas{{"CTrat.", "CMedias", "CRanks", "C", "C"},
                         {"CA", "R1.5", "R1.5", "CA", "C"},
                         {"CB", "R3.5", "R3.5", "CA", "CB"},
                         {"CC", "R5.5", "R5.5", "C", "CB"}}));
  EXPECT_TRUE(
      Contiene("Medias con una letra común no son significativamente diferentes (p > 0.05)"));
  EXPECT_EQ(Despues("</FN>"), (Textos{"<H2>", "", "</H2>"}));
}

TEST_F(CorridaKruskalWallis, ContrastsOfMeanRanks) {
  Columna(1, "G", tdCategoria, Grupos({{"A", 4}, {"B", 4}, {"C", 4}}));
  Columna(2, "Y", tdReal, {"4.5", "5", "5.5", "6", "3", "3.5", "4", "4.5", "6", "6.5", "7", "8.5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"G"}}};
  opciones.comparaciones = ComparacionesKW::Contrastes;
  opciones.contrastes = {"1 -1 0", "a: 1 1 -2", "1 1"};
  opciones.cbcoeficientes = opciones.cbContraste = opciones.cbVarContraste = opciones.cbpcontraste =
      true;
  ASSERT_TRUE(Correr());
  const Filas f = Cortadas(Tablas().at(0));
  EXPECT_NEAR(Numero(f[1].back()), ref::PExactaVariedades, 1e-12);
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  const Filas& c = t[1];
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], (Textos{"CContraste", "Ca[1]", "Ca[2]", "Ca[3]", "CH", "CVar(c)", "Cp"}));
  EXPECT_EQ((Textos{c[1][0], c[1][1], c[1][2], c[1][3]}), (Textos{"I1", "R1", "R-1", "R0"}));
  // 1 -1 0 is the pair (1, 2) corrected for ties.
  EXPECT_NEAR(Numero(c[1][4]), ref::ParesVariedades[0].K / ref::CVariedades, 1e-10);
  EXPECT_NEAR(Numero(c[2][4]), ref::HContrasteVariedades, 1e-10);
  EXPECT_NEAR(Numero(c[2][6]), ref::PContrasteVariedades, 1e-8);
  EXPECT_EQ(c[2][6][0], 'P');
  // A line that does not read keeps its cells missing.
  EXPECT_TRUE(std::isnan(Numero(c[3][1])));
  EXPECT_TRUE(std::isnan(Numero(c[3][4])));
  EXPECT_EQ(Despues("</TBL>").back(), "</H1>");
}

TEST_F(CorridaKruskalWallis, VariablesAndPartitionsAreSeparatedByEmptyRows) {
  Columna(1, "Sitio", tdCategoria,
          {"Norte", "Norte", "Norte", "Norte", "Sur", "Sur", "Sur", "Sur"});
  Columna(2, "G", tdCategoria, {"A", "A", "B", "B", "A", "A", "B", "B"});
  Columna(3, "Y", tdReal, {"1", "2", "3", "4", "4", "3", "2", "1"});
  Columna(4, "W", tdReal, {"1", "3", "2", "4", "1", "2", "3", "4"});
  s.roles = {{TCajaDeRol::Y, {"Y", "W"}}, {TCajaDeRol::X, {"G"}}, {TCajaDeRol::By, {"Sitio"}}};
  int llamadas = 0;
  algoritmo = [this, &llamadas](TOperGen& o) {
    EXPECT_EQ(o.AlgoritmoEjecutado, llamadas++ > 0);
    PruebaDeKruskalWallis(o, opciones);
  };
  ASSERT_TRUE(Correr());
  EXPECT_EQ(llamadas, 2);
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0][0].front(), "CSitio");
  const Filas sur = Cortadas(t[2]);
  EXPECT_EQ((Textos{sur[1][0], sur[1][1], sur[2][2]}), (Textos{"CSur", "CY", "CB"}));
  // An empty row after each variable but the partition's last, and before the next partition:
  // two of them before the second partition's first table.
  const std::vector<std::string>& l = op.Resultado->Lineas();
  EXPECT_EQ(std::count(l.begin(), l.end(), "<EMPTR>"), 3);
  const auto segunda = std::find(l.begin(), l.end(), "CSur");
  EXPECT_EQ(std::count(l.begin(), segunda, "<EMPTR>"), 2);
}

}  // namespace kruskal_wallis_run_test
}  // namespace corvana
