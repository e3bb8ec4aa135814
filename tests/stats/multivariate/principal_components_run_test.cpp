// The principal components run through the analysis frame: its tables and texts against R's
// values (principal_components_reference.R), the covariance variant, group means, the
// automatic number of axes, the saved score and contribution columns (overwritten or not,
// stale cells emptied), the refused runs and the row limit of the cophenetic correlation.
#include "stats/multivariate/principal_components_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/multivariate/principal_components_fixture.h"

namespace corvana {
namespace principal_components_run_test {

using prueba::CorridaDeACP;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;
namespace ref = prueba::referencia_acp;

// Every number cell of the rows (the header and the first cell of each row left out) against
// R's values by rows; text cells are blanks.
void NumerosComoR(const Filas& filas, const std::vector<double>& r, double relativo) {
  std::vector<double> nuestros;
  for (std::size_t i = 1; i < filas.size(); ++i)
    for (std::size_t j = 1; j < filas[i].size(); ++j)
      if (filas[i][j][0] != 'C') nuestros.push_back(Numero(filas[i][j]));
  ASSERT_EQ(nuestros.size(), r.size());
  double escala = 0;
  for (double x : r) escala = std::max(escala, std::abs(x));
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(nuestros[i], r[i], relativo * escala) << i;
}

// The lower triangle (with the diagonal) of a p x p matrix given by rows.
std::vector<double> Triangulo(const std::vector<double>& m, int p) {
  std::vector<double> t;
  for (int a = 0; a < p; ++a)
    for (int b = 0; b <= a; ++b) t.push_back(m[static_cast<std::size_t>(a * p + b)]);
  return t;
}

// The first k of every p columns given by rows.
std::vector<double> Primeras(const std::vector<double>& m, int p, int k) {
  std::vector<double> t;
  for (std::size_t i = 0; i < m.size(); ++i)
    if (static_cast<int>(i % static_cast<std::size_t>(p)) < k) t.push_back(m[i]);
  return t;
}

// prcomp(USArrests, scale. = TRUE) and the rest of the reference, as the tables show them.
TEST_F(CorridaDeACP, TablasYTextosComoR) {
  Arrestos();
  opciones.mostrarCorrCov = true;
  opciones.correlacionConLasVariables = true;
  opciones.correlacionCofenetica = true;
  opciones.guardarEjes = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Bloques("<H1>"),
            (Textos{"Prueba", "Matriz de correlación/Coeficientes",
                    "Matriz de correlación/Probabilidades", "Autovalores", "Autovectores",
                    "Correlaciones con las variables originales"}));
  EXPECT_EQ(Bloques("<H2>"),
            (Textos{"", "Datos estandarizados", "Casos leidos 50", "Casos omitidos 0",
                    "Correlación cofenética= " +
                        RtlFormat::EscribirFijo(ref::EstandarizadoCofenetica, 3, '.')}));
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 5u);
  const Textos cabecera = {"C", "CMurder", "CAssault", "CUrbanPop", "CRape"};
  EXPECT_EQ(tablas[0][0], cabecera);
  EXPECT_EQ(tablas[0][1][0], "CMurder");
  EXPECT_EQ(tablas[0][1][1][0], 'R');
  EXPECT_EQ(Textos(tablas[0][1].begin() + 2, tablas[0][1].end()), (Textos{"C", "C", "C"}));
  NumerosComoR(tablas[0], Triangulo(ref::EstandarizadoC, 4), 1e-10);
  EXPECT_EQ(tablas[1][0], cabecera);
  EXPECT_EQ(tablas[1][1], (Textos{"CMurder", "C", "C", "C", "C"}));
  EXPECT_EQ(tablas[1][2][1][0], 'P');
  NumerosComoR(tablas[1], ref::EstandarizadoP, 1e-7);
  EXPECT_EQ(tablas[2][0], (Textos{"CLambda", "CValor", "CProporción", "CProp Acum"}));
  EXPECT_EQ(tablas[2][1][0], "I1");
  EXPECT_EQ(tablas[2][4][0], "I4");
  std::vector<double> autovalores;
  for (int i = 0; i < 4; ++i)
    for (const auto* v :
         {&ref::EstandarizadoLambda, &ref::EstandarizadoProporcion, &ref::EstandarizadoAcumulada})
      autovalores.push_back((*v)[static_cast<std::size_t>(i)]);
  Filas sinNumero = tablas[2];
  for (auto& fila : sinNumero) fila[0] = "C";
  NumerosComoR(sinNumero, autovalores, 1e-10);
  EXPECT_EQ(tablas[3][0], (Textos{"CVariables", "Ce1", "Ce2"}));
  EXPECT_EQ(tablas[3][3][0], "CUrbanPop");
  NumerosComoR(tablas[3], Primeras(ref::EstandarizadoV, 4, 2), 1e-10);
  EXPECT_EQ(tablas[4][0], (Textos{"CVariables", "CCP 1", "CCP 2"}));
  NumerosComoR(tablas[4], Primeras(ref::EstandarizadoCorrelacionesConVariables, 4, 2), 1e-10);
}

// Without standardising, the matrix is the covariance one and its probabilities are still
// those of the correlations (cor.test() of each pair).
TEST_F(CorridaDeACP, CovarianzasConProbabilidadesDeCorrelaciones) {
  Arrestos();
  opciones.datosEstandarizados = false;
  opciones.mostrarCorrCov = true;
  opciones.guardarEjes = false;
  ASSERT_TRUE(Correr());
  const Textos titulos = Bloques("<H1>");
  EXPECT_EQ(titulos[1], "Matriz de covarianzas/Coeficientes");
  EXPECT_EQ(titulos[2], "Matriz de covarianzas/Probabilidades");
  EXPECT_EQ(Bloques("<H2>")[1], "Datos originales (no estandarizados)");
  const auto tablas = prueba::TablasDe(*op.Resultado);
  NumerosComoR(tablas[0], Triangulo(ref::CentradoC, 4), 1e-10);
  NumerosComoR(tablas[1], ref::CentradoP, 1e-7);
}

// With a classification variable the rows are the group means (prcomp of aggregate()), every
// record of a group takes its group's score, and the classification variable is listed.
TEST_F(CorridaDeACP, GruposResumidosPorSusMedias) {
  Arrestos();
  std::vector<double> grupos;
  for (int i = 0; i < 50; ++i) grupos.push_back(i % 10 + 1);
  Columna(5, "grupo", tdEntero, prueba::Celdas(grupos));
  s.roles = {{TCajaDeRol::Y, prueba::kVariablesDeArrestos}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  const auto tablas = prueba::TablasDe(*op.Resultado);
  // The list of classification variables, then the eigenvalues.
  ASSERT_EQ(tablas.size(), 3u);
  EXPECT_EQ(tablas[0][1], (Textos{"Cgrupo"}));
  for (int i = 1; i <= 4; ++i)
    EXPECT_NEAR(Numero(tablas[1][static_cast<std::size_t>(i)][1]),
                ref::GruposLambda[static_cast<std::size_t>(i - 1)], 1e-10);
  const int cp1 = ColumnaDe("CP 1");
  const int cp2 = ColumnaDe("CP 2");
  ASSERT_GT(cp1, 0);
  ASSERT_GT(cp2, 0);
  for (int r = 1; r <= 50; ++r) {
    const int g = (r - 1) % 10;
    EXPECT_NEAR(Celda(r, cp1), ref::GruposS[static_cast<std::size_t>(g * 4)], 1e-9) << r;
    EXPECT_NEAR(Celda(r, cp2), ref::GruposS[static_cast<std::size_t>(g * 4 + 1)], 1e-9) << r;
  }
  EXPECT_EQ(op.ListaX.Count(), 1);
}

// Axes 0 take the automatic number (one for USArrests: eigenvalues 2.48, 0.99, 0.36, 0.17),
// written back to the options; the eigenvector table and the saved columns follow it. Without
// a classification variable the classification list is empty again afterwards.
TEST_F(CorridaDeACP, NumeroAutomaticoDeEjes) {
  Arrestos();
  opciones.numeroEjes = 0;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(opciones.numeroEjes, 1);
  const auto tablas = prueba::TablasDe(*op.Resultado);
  EXPECT_EQ(tablas[1][0], (Textos{"CVariables", "Ce1"}));
  EXPECT_GT(ColumnaDe("CP 1"), 0);
  EXPECT_EQ(ColumnaDe("CP 2"), -1);
  EXPECT_EQ(op.ListaX.Count(), 0);
}

// The saved scores: "CP 1" and "CP 2" with their description, written under the progress
// caption; overwritten by a second run, appended with unique labels when not overwriting;
// the contributions "CRI_1", "CRI_2" as R computes them.
TEST_F(CorridaDeACP, ColumnasGuardadasSobrescritasONo) {
  Arrestos();
  opciones.cri = true;
  tabla->setUndoable(true);
  ASSERT_TRUE(Correr());
  const int cp1 = ColumnaDe("CP 1");
  const int cp2 = ColumnaDe("CP 2");
  const int cri1 = ColumnaDe("CRI_1");
  const int cri2 = ColumnaDe("CRI_2");
  // Appended after the table's six columns.
  ASSERT_EQ((std::vector<int>{cp1, cp2, cri1, cri2}), (std::vector<int>{7, 8, 9, 10}));
  EXPECT_EQ(ColumnaDe("CRI_3"), -1);
  for (int r = 1; r <= 50; ++r) {
    const auto i = static_cast<std::size_t>((r - 1) * 4);
    EXPECT_NEAR(Celda(r, cp1), ref::EstandarizadoS[i], 1e-9);
    EXPECT_NEAR(Celda(r, cp2), ref::EstandarizadoS[i + 1], 1e-9);
    EXPECT_NEAR(Celda(r, cri1), ref::EstandarizadoCRI[i], 1e-8);
    EXPECT_NEAR(Celda(r, cri2), ref::EstandarizadoCRI[i + 1], 1e-8);
  }
  EXPECT_EQ(tabla->leerDescripcion(cp1),
            "Variables estandarizadas\r\nCasos leidos 50\r\nCasos omitidos 0\r\n\r\nVariables\r\n"
            "Murder\r\nAssault\r\nUrbanPop\r\nRape\r\n\r\nVariables de clasificación");
  EXPECT_EQ(tabla->leerDescripcion(cri1), "");
  EXPECT_TRUE(std::ranges::any_of(ui.ui.progreso, [](const std::string& l) {
    return l.find("Guardando componentes principales...") != std::string::npos;
  }));
  EXPECT_FALSE(tabla->FUndo);

  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 10);
  opciones.sobrescribir = false;
  opciones.cri = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 12);
  EXPECT_NE(tabla->LeerEtiqueta(11), "CP 1");
  EXPECT_EQ(tabla->LeerEtiqueta(11).substr(0, 4), "CP 1");
  EXPECT_NEAR(Celda(3, 11), ref::EstandarizadoS[8], 1e-9);
}

// A group without a value of one variable is dropped: its records are counted as omitted and
// their cells left empty, while the other groups keep their scores.
TEST_F(CorridaDeACP, GrupoIncompletoQuedaFuera) {
  Arrestos();
  std::vector<double> grupos;
  for (int i = 0; i < 50; ++i) grupos.push_back(i % 10 + 1);
  Columna(5, "grupo", tdEntero, prueba::Celdas(grupos));
  for (int r = 10; r <= 50; r += 10) tabla->grabarceldadirecta(Row{r}, Col{2}, "");
  s.roles = {{TCajaDeRol::Y, prueba::kVariablesDeArrestos}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(std::ranges::count(Bloques("<H2>"), "Casos omitidos 5") == 1);
  const int cp1 = ColumnaDe("CP 1");
  for (int r = 1; r <= 50; ++r) EXPECT_EQ(std::isnan(Celda(r, cp1)), r % 10 == 0) << r;
}

// The contribution columns' names are cut to the table's longest column name.
TEST_F(CorridaDeACP, NombreDeCRICortadoAlLargoMaximo) {
  Arrestos();
  opciones.cri = true;
  opciones.guardarEjes = false;
  opciones.numeroEjes = 1;
  tabla->LongMaxNombreDeColumnas = 4;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerEtiqueta(7), "CRI_");
  EXPECT_EQ(tabla->LeerNroCampos(), 7);
}

// A record dropped for a missing value leaves its cells of reused columns empty rather than
// keeping the earlier run's values; so does a record at the centre in the contributions.
TEST_F(CorridaDeACP, CeldasAnterioresDeRegistrosOmitidosSeVacian) {
  Arrestos();
  opciones.cri = true;
  ASSERT_TRUE(Correr());
  ASSERT_TRUE(std::isfinite(Celda(7, ColumnaDe("CP 1"))));
  tabla->grabarceldadirecta(Row{7}, Col{2}, "");
  op.Resultado->Clear();
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(std::ranges::count(Bloques("<H2>"), "Casos omitidos 1") == 1);
  for (const char* c : {"CP 1", "CP 2", "CRI_1", "CRI_2"}) {
    EXPECT_EQ(tabla->LeerCelda(Row{7}, Col{ColumnaDe(c)}), "") << c;
    EXPECT_TRUE(std::isfinite(Celda(8, ColumnaDe(c)))) << c;
  }
}

// One complete record is refused with the Part's message and nothing is written; so is a
// partition without records, which the frame itself never hands over.
TEST_F(CorridaDeACP, RegistrosInsuficientesONingunoNoEscribenNada) {
  Columna(1, "a", tdReal, {"1", "2", ""});
  Columna(2, "b", tdReal, {"3", "", "5"});
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "Número insuficiente de registros completos");
  EXPECT_EQ(tabla->LeerNroCampos(), 6);
  EXPECT_EQ(ColumnaDe("CP 1"), -1);
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());

  TOperGen vacio;
  ComponentesPrincipales(vacio, opciones, {});
  EXPECT_TRUE(vacio.Error);
  EXPECT_EQ(vacio.ErrorMessage, "No hay datos para el conjunto seleccionado");
  EXPECT_FALSE(vacio.AlgoritmoEjecutado);
}

// The cophenetic correlation at 2,000 rows; at 2,001 the message box instead, with every
// other result produced.
TEST_F(CorridaDeACP, CofeneticaHastaDosMilFilas) {
  const auto u = [](int i, long p) { return ((i * p) % 1000003 + 0.5) / 1000003; };
  for (const int n : {2000, 2001}) {
    std::vector<double> a, b, c;
    for (int i = 1; i <= n; ++i) {
      a.push_back(u(i, 7919));
      b.push_back(u(i, 15485863) + a.back());
      c.push_back(u(i, 104729));
    }
    Columna(1, "a", tdReal, prueba::Celdas(a));
    Columna(2, "b", tdReal, prueba::Celdas(b));
    Columna(3, "c", tdReal, prueba::Celdas(c));
    s.roles = {{TCajaDeRol::Y, {"a", "b", "c"}}};
    opciones.correlacionCofenetica = true;
    opciones.guardarEjes = false;
    ui.ui.mensajes.clear();
    op.Resultado->Clear();
    ASSERT_TRUE(Correr()) << n;
    const Textos subtitulos = Bloques("<H2>");
    const bool calculada = subtitulos.back().starts_with("Correlación cofenética= 0.");
    EXPECT_EQ(calculada, n == 2000) << subtitulos.back();
    EXPECT_EQ(ui.ui.Textos(),
              n == 2000 ? Textos{}
                        : Textos{"La correlación cofenética solo se calcula para matrices de "
                                 "datos con 2000 casos o menos"});
    const Textos titulos = Bloques("<H1>");
    EXPECT_EQ(Textos(titulos.end() - 2, titulos.end()), (Textos{"Autovalores", "Autovectores"}));
  }
}

}  // namespace principal_components_run_test
}  // namespace corvana
