// The distance and similarity matrices through the analysis frame, checked against R: between
// group means ("Filas", standardised or not) and between variables ("Columnas", records with
// a missing value dropped), the lower-triangular result table, the full matrices saved into
// one new table, the pair table across partitions, and a partition without records.
#include "stats/multivariate/distance_matrices_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana {
namespace distance_matrices_run_test {

using prueba::FilasDeTabla;
using prueba::Numero;
using prueba::Textos;

TMiDistancia Medida(TTipoDistancia tipo, int transformacion = -1) {
  TMiDistancia m(NombreDelTipo(tipo), tipo);
  if (transformacion >= 0) m.SetTranformacion(transformacion);
  return m;
}

class CorridaDeDistancias : public prueba::CorridaDePrueba {
 protected:
  CorridaDeDistancias() : prueba::CorridaDePrueba(12) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) {
        o.AlgoritmoEjecutado = true;
        corrida.Iniciar();
      }
      MatricesDeDistanciasYSimilitudes(o, opciones, distancias, corrida);
    };
    distancias.ejecutarsilenciosamente = true;
  }

  // Seven records of x1..x3 in three groups g; record 7 lacks x2. In R:
  //   x <- data.frame(x1 = c(2, 4, 5, 1, 3, 6, 7), x2 = c(7, 3, 8, 6, 2, 5, NA),
  //                   x3 = c(1.5, 2, 0.5, 3, 2.5, 1, 4), g = c("A", "A", "B", "B", "C", "C", "C"))
  //   M <- as.matrix(aggregate(x[, 1:3], list(x$g), mean, na.rm = TRUE)[, 2:4])
  void Registros() {
    Columna(1, "x1", tdReal, {"2", "4", "5", "1", "3", "6", "7"});
    Columna(2, "x2", tdReal, {"7", "3", "8", "6", "2", "5", ""});
    Columna(3, "x3", tdReal, {"1.5", "2", "0.5", "3", "2.5", "1", "4"});
    Columna(4, "g", tdCategoria, {"A", "A", "B", "B", "C", "C", "C"});
  }
  // Eight records of u, v in two lots p (4 records each, so 4 items per lot).
  void DosLotes() {
    Columna(1, "u", tdReal, {"1", "4", "2", "8", "3", "3", "9", "0"});
    Columna(2, "v", tdReal, {"5", "1", "7", "2", "6", "2", "4", "1"});
    Columna(3, "lote", tdCategoria, {"L1", "L1", "L1", "L1", "L2", "L2", "L2", "L2"});
    s.roles = {{TCajaDeRol::Y, {"u", "v"}}};
  }
  // The lower triangle of a result table, row by row (diagonal included).
  static std::vector<double> Triangulo(const FilasDeTabla& t) {
    std::vector<double> v;
    for (std::size_t i = 1; i < t.size(); ++i)
      for (std::size_t j = 1; j <= i; ++j) v.push_back(Numero(t[i][j]));
    return v;
  }

  TDistancia distancias;
  TOpcionesDistancias opciones;
  TCorridaDeDistancias corrida;
};

// Each case: the load, the measure and R's three values below the diagonal, in the order
// (2, 1), (3, 1), (3, 2).
TEST_F(CorridaDeDistancias, ValoresComoR) {
  const struct {
    const char* caso;
    bool columnas;
    bool estandarizar;
    TMiDistancia medida;
    const char* subtitulo;
    Textos nombres;
    std::vector<double> r;  // R's d[lower.tri(d)], which runs (2,1), (3,1), (3,2)
  } casos[] = {
      // as.vector(dist(scale(M)))
      {"dist(scale(M))",
       false,
       true,
       Medida(TTipoDistancia::Euclidean),
       "Euclidea",
       {"A", "B", "C"},
       {1.1389895949029989, 2.5941722629250612, 3.1580014206730462}},
      // as.vector(vegan::vegdist(M, "bray"))
      {"vegdist(M, bray)",
       false,
       false,
       Medida(TTipoDistancia::BrayCurtis),
       "Bray-Curtis",
       {"A", "B", "C"},
       {0.093023255813953487, 0.217391304347826081, 0.285198555956678701}},
      // d <- 1 - cor(t(M)); d[lower.tri(d)]
      {"1 - cor(t(M))",
       false,
       false,
       Medida(TTipoDistancia::Dpearson1, 1),
       "Correlación de Pearson (1-S)",
       {"A", "B", "C"},
       {0.012968194487589901, 0.778902424086383327, 0.938321753798987079}},
      // as.vector(dist(t(scale(x[1:6, 1:3])))): record 7, lacking x2, is left out
      {"dist(t(scale(x)))",
       true,
       true,
       Medida(TTipoDistancia::Euclidean),
       "Euclidea",
       {"x1", "x2", "x3"},
       {3.1985520319172660, 4.2088342464732102, 3.9124042889619206}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Registros();
    s.roles = {{TCajaDeRol::Y, {"x1", "x2", "x3"}}};
    if (!c.columnas) s.roles.push_back({TCajaDeRol::X, {"g"}});
    opciones.columnas = c.columnas;
    opciones.estandarizar = c.estandarizar;
    opciones.medidas = {c.medida};
    ASSERT_TRUE(Correr());
    const FilasDeTabla t = Tabla();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], (Textos{"C", "C" + c.nombres[0], "C" + c.nombres[1], "C" + c.nombres[2]}));
    for (std::size_t i = 1; i <= 3; ++i) {
      EXPECT_EQ(t[i][0], "C" + c.nombres[i - 1]);
      for (std::size_t j = i + 1; j <= 3; ++j) EXPECT_EQ(t[i][j], "C");
    }
    const std::vector<double> v = Triangulo(t);
    const std::vector<double> esperado{0, c.r[0], 0, c.r[1], c.r[2], 0};
    ASSERT_EQ(v.size(), esperado.size());
    for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(v[k], esperado[k], 1e-12) << k;
    const auto& lineas = op.Resultado->Lineas();
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), c.subtitulo), lineas.end());
  }
}

// Two measures on 4 items saved as full matrices: one table of 8 rows, "Distancia" and the
// items, each measure's name on the first row of its block; no result table.
TEST_F(CorridaDeDistancias, MatricesCompletasEnUnaTabla) {
  prueba::VentanaPrincipalDeTablasNuevas principal;
  DosLotes();
  Columna(1, "u", tdReal, {"1", "4", "2", "8"});
  Columna(2, "v", tdReal, {"5", "1", "7", "2"});
  opciones.estandarizar = false;
  opciones.guardarComoTabla = true;
  opciones.medidas = {Medida(TTipoDistancia::Euclidean), Medida(TTipoDistancia::Manhattan)};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& t = principal.Tabla(0);
  ASSERT_EQ(t.LeerNroRegistros(), 8);
  ASSERT_EQ(t.LeerNroCampos(), 5);
  EXPECT_EQ((Textos{t.LeerEtiqueta(1), t.LeerEtiqueta(2), t.LeerEtiqueta(3), t.LeerEtiqueta(4),
                    t.LeerEtiqueta(5)}),
            (Textos{"Distancia", "1", "2", "3", "4"}));
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"Euclidea", "", "", "", "Manhattan", "", "", ""}));
  const double u[] = {1, 4, 2, 8}, v[] = {5, 1, 7, 2};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const double du = u[i - 1] - u[j - 1], dv = v[i - 1] - v[j - 1];
      EXPECT_NEAR(t.LeerValor(Row{i}, Col{j + 1}), std::sqrt(du * du + dv * dv), 1e-12);
      EXPECT_NEAR(t.LeerValor(Row{i + 4}, Col{j + 1}), std::abs(du) + std::abs(dv), 1e-12);
    }
}

// The pair table: 6 rows of "i", "j" and one column per measure; with partitions a second
// lot appends 6 rows, the key leads each row and the table is named.
TEST_F(CorridaDeDistancias, TablaDeParesPorLote) {
  for (const bool conLotes : {false, true}) {
    SCOPED_TRACE(conLotes ? "by lot" : "first lot only");
    // The previous case's new table went with its main window.
    lastdata = tabla.tabla.get();
    prueba::VentanaPrincipalDeTablasNuevas principal;
    DosLotes();
    if (conLotes) {
      s.roles.push_back({TCajaDeRol::By, {"lote"}});
    } else {
      Columna(1, "u", tdReal, {"1", "4", "2", "8"});
      Columna(2, "v", tdReal, {"5", "1", "7", "2"});
    }
    opciones.estandarizar = false;
    opciones.guardarComoVector = true;
    opciones.medidas = {Medida(TTipoDistancia::Euclidean), Medida(TTipoDistancia::Manhattan)};
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
    ASSERT_EQ(principal.ventanas.size(), 1u);
    TGrilla& t = principal.Tabla(0);
    const int c = conLotes ? 1 : 0;
    ASSERT_EQ(t.LeerNroRegistros(), conLotes ? 12 : 6);
    ASSERT_EQ(t.LeerNroCampos(), 4 + c);
    Textos etiquetas;
    for (int j = 1; j <= t.LeerNroCampos(); ++j) etiquetas.push_back(t.LeerEtiqueta(j));
    Textos esperadas{"i", "j", "Euclidea", "Manhattan"};
    if (conLotes) esperadas.insert(esperadas.begin(), "lote");
    EXPECT_EQ(etiquetas, esperadas);
    if (conLotes) {
      EXPECT_EQ(principal.Nombre(0), "Dist. originales y ultrametricas");
      EXPECT_EQ(principal.Columna(0, 1),
                (Textos{"L1", "L1", "L1", "L1", "L1", "L1", "L2", "L2", "L2", "L2", "L2", "L2"}));
    }
    // Row after row the pairs (i, j), j < i, with item j under "i" and item i under "j"; the
    // items are the records, named by their case numbers.
    const int bajoI[] = {1, 1, 2, 1, 2, 3}, bajoJ[] = {2, 3, 3, 4, 4, 4};
    const double u[2][4] = {{1, 4, 2, 8}, {3, 3, 9, 0}}, v[2][4] = {{5, 1, 7, 2}, {6, 2, 4, 1}};
    int fila = 0;
    for (int lote = 0; lote <= c; ++lote)
      for (int i = 2; i <= 4; ++i)
        for (int j = 1; j < i; ++j) {
          ++fila;
          const int k = (fila - 1) % 6;
          EXPECT_EQ(t.LeerCelda(Row{fila}, Col{1 + c}), std::to_string(4 * lote + bajoI[k]));
          EXPECT_EQ(t.LeerCelda(Row{fila}, Col{2 + c}), std::to_string(4 * lote + bajoJ[k]));
          const double du = u[lote][i - 1] - u[lote][j - 1], dv = v[lote][i - 1] - v[lote][j - 1];
          EXPECT_NEAR(t.LeerValor(Row{fila}, Col{3 + c}), std::sqrt(du * du + dv * dv), 1e-12);
          EXPECT_NEAR(t.LeerValor(Row{fila}, Col{4 + c}), std::abs(du) + std::abs(dv), 1e-12);
        }
  }
}

TEST_F(CorridaDeDistancias, SinRegistrosNoHayDatos) {
  TOperGen vacio;
  opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  MatricesDeDistanciasYSimilitudes(vacio, opciones, distancias, corrida);
  EXPECT_TRUE(vacio.Error);
  EXPECT_EQ(vacio.ErrorMessage, "No hay datos para el conjunto seleccionado");
}

}  // namespace distance_matrices_run_test
}  // namespace corvana
