// k-nearest-neighbour classification through the analysis frame: MASS::Pima.tr against
// class::knn.cv on the standardised variables for k = 1, 3 and 5 (one table per k with
// "Secuencial", the saved column from the last k); the tie rules on a small fixture (the
// earlier case keeps its place, a candidate at the k-th distance does not enter, the earlier
// group wins equal votes); a case without a group in the row "Desconocido"; a case with a
// missing variable dropped and its stale cell emptied; two measures, of which the last serves
// the distance table and the column; and the column's type and description.
#include "stats/multivariate/nearest_neighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/nearest_neighbours_reference.h"

namespace corvana {
namespace nearest_neighbours_test {

namespace ref = prueba::referencia_vecinos;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const Textos kPima{"npreg", "glu", "bp", "skin", "bmi", "ped", "age"};
const Textos kTipos{"No", "Yes"};
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The subtitles of the document, in order.
Textos Subtitulos(const TResultado& r) {
  Textos t;
  const Textos& l = r.Lineas();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == "<H2>") t.push_back(l[i + 1]);
  return t;
}

// The tables after the two lists of variables of the run's heading.
std::vector<Filas> TablasDeLaCorrida(const TResultado& r) {
  std::vector<Filas> t = prueba::TablasDe(r);
  EXPECT_GE(t.size(), 2u);
  t.erase(t.begin(), t.begin() + std::min<std::ptrdiff_t>(2, std::ssize(t)));
  return t;
}

// A real cell with every digit of x.
std::string Real(double x) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "R%.17g", x);
  return texto;
}

// The cross-classification table of true rows by predicted columns with its totals and
// errors as R's counts give them: header, one row per group, "Total".
Filas TablaEsperada(const Textos& grupos, const std::vector<int>& cuentas) {
  const std::size_t G = grupos.size();
  Filas t{{"C"}};
  for (const std::string& g : grupos) t[0].push_back("C" + g);
  t[0].push_back("CTotal");
  t[0].push_back("CError(%)");
  std::vector<int> columnas(G, 0);
  int total = 0, aciertos = 0;
  for (std::size_t i = 0; i < G; ++i) {
    Textos fila{"C" + grupos[i]};
    int enFila = 0;
    for (std::size_t j = 0; j < G; ++j) {
      const int x = cuentas[i * G + j];
      fila.push_back("I" + std::to_string(x));
      enFila += x;
      columnas[j] += x;
    }
    total += enFila;
    aciertos += cuentas[i * G + i];
    fila.push_back("I" + std::to_string(enFila));
    fila.push_back(Real(100.0 * (1 - cuentas[i * G + i] / double(enFila))));
    t.push_back(fila);
  }
  Textos ultima{"CTotal"};
  for (int x : columnas) ultima.push_back("I" + std::to_string(x));
  ultima.push_back("I" + std::to_string(total));
  ultima.push_back(Real(100.0 * (1 - aciertos / double(total))));
  t.push_back(ultima);
  return t;
}

// The error cells compared as numbers, the rest as texts.
void CompararTabla(const Filas& t, const Filas& esperada, const std::string& donde) {
  ASSERT_EQ(t.size(), esperada.size()) << donde;
  for (std::size_t i = 0; i < t.size(); ++i) {
    ASSERT_EQ(t[i].size(), esperada[i].size()) << donde << " row " << i;
    for (std::size_t j = 0; j < t[i].size(); ++j) {
      if (i > 0 && j + 1 == t[i].size() && esperada[i][j][0] == 'R')
        EXPECT_NEAR(Numero(t[i][j]), std::stod(esperada[i][j].substr(1)), 1e-9) << donde;
      else
        EXPECT_EQ(t[i][j], esperada[i][j]) << donde << " row " << i << " col " << j;
    }
  }
}

class CorridaKNN : public prueba::CorridaDePrueba {
 protected:
  CorridaKNN() : prueba::CorridaDePrueba(200) {
    for (int j = 7; j <= 8; ++j) tabla->AsignarColumna(j);
    op.SetXlabel("Criterios de agrupamiento");
    algoritmo = [this](TOperGen& o) {
      o.ListaTratamientos.SetSorted(false);
      KVecinosMasCercanos(o, opciones, distancias);
    };
    opciones.medidas = {Medida(TTipoDistancia::Euclidean)};
  }

  TMiDistancia Medida(TTipoDistancia tipo) const {
    return distancias
        .ListaDistancias[static_cast<std::size_t>(distancias.indecedeladistancia(tipo))];
  }

  void Pima() {
    for (std::size_t v = 0; v < kPima.size(); ++v) {
      std::vector<double> x;
      for (std::size_t i = v; i < ref::Pima.size(); i += kPima.size()) x.push_back(ref::Pima[i]);
      Columna(static_cast<int>(v) + 1, kPima[v], tdReal, Celdas(x));
    }
    Textos tipos;
    for (int t : ref::PimaTipo) tipos.push_back(kTipos[static_cast<std::size_t>(t - 1)]);
    Columna(8, "type", tdCategoria, tipos);
    s.roles = {{TCajaDeRol::Y, kPima}, {TCajaDeRol::X, {"type"}}};
  }

  std::string Celda(int fila, int columna) { return tabla->LeerCelda(Row{fila}, Col{columna}); }
  void ColumnaComoR(int columna, const std::vector<int>& prediccion) {
    for (std::size_t i = 0; i < prediccion.size(); ++i)
      EXPECT_EQ(Celda(static_cast<int>(i) + 1, columna),
                kTipos[static_cast<std::size_t>(prediccion[i] - 1)])
          << i + 1;
  }

  TOpcionesKNN opciones;
  TDistancia distancias;
};

TEST_F(CorridaKNN, MatchesClassKnnCvOnPima) {
  Pima();
  opciones.k = 5;
  opciones.acumular = true;
  ASSERT_TRUE(Correr());
  const std::vector<Filas> tablas = TablasDeLaCorrida(*op.Resultado);
  ASSERT_EQ(tablas.size(), 5u);
  CompararTabla(tablas[0], TablaEsperada(kTipos, ref::Tabla1), "k 1");
  CompararTabla(tablas[2], TablaEsperada(kTipos, ref::Tabla3), "k 3");
  CompararTabla(tablas[4], TablaEsperada(kTipos, ref::Tabla5), "k 5");
  const Textos sub = Subtitulos(*op.Resultado);
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(std::find(sub.begin(), sub.end(), "k:=" + std::to_string(k)), sub.end()) << k;
  EXPECT_NE(std::find(sub.begin(), sub.end(), "Distancia: (Euclidea)"), sub.end());
  EXPECT_NE(std::find(sub.begin(), sub.end(), "Variables estandarizadas"), sub.end());
  // The saved column takes the last k.
  ASSERT_EQ(tabla->LeerNroCampos(), 9);
  EXPECT_EQ(tabla->LeerEtiqueta(9), "Clasificación");
  ColumnaComoR(9, ref::Prediccion5);

  opciones.k = 3;
  opciones.acumular = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(TablasDeLaCorrida(*op.Resultado).size(), 1u);
  CompararTabla(TablasDeLaCorrida(*op.Resultado)[0], TablaEsperada(kTipos, ref::Tabla3), "k 3");
  ASSERT_EQ(tabla->LeerNroCampos(), 9);
  ColumnaComoR(9, ref::Prediccion3);
}

// One variable, unstandardised: A at 0, B at 1, A at -1, B at 10, no group at 11, and a B
// without its value, whose cell a former run filled.
class EmpatesKNN : public CorridaKNN {
 protected:
  void Datos() {
    Columna(1, "x", tdReal, Celdas({0, 1, -1, 10, 11, kNaN}));
    Columna(2, "g", tdCategoria, {"A", "B", "A", "B", "", "B"});
    s.roles = {{TCajaDeRol::Y, {"x"}}, {TCajaDeRol::X, {"g"}}};
    opciones.estandarizar = false;
  }
};

TEST_F(EmpatesKNN, TiesUnknownGroupsAndMissingValues) {
  Datos();
  opciones.k = 2;
  opciones.acumular = true;
  opciones.mostrarDistancias = true;
  tabla->AgregarColumna(tdCategoria);
  const int columna = tabla->LeerNroCampos();
  tabla->GrabarEtiqueta(columna, "Clasificación");
  tabla->grabarceldadirecta(Row{6}, Col{columna}, "B");
  ASSERT_TRUE(Correr());
  const std::vector<Filas> tablas = TablasDeLaCorrida(*op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  // k = 1: case 1 keeps B at distance 1, the A at the same distance does not enter.
  const Filas k1{{"C", "CA", "CB", "CTotal", "CError(%)"},
                 {"CA", "I1", "I1", "I2", "R50"},
                 {"CB", "I1", "I1", "I2", "R50"},
                 {"CDesconocido", "I0", "I1", "I1", "C"},
                 {"CTotal", "I2", "I3", "I5", "C"}};
  // k = 2: one vote each goes to A, the first group (cases 1, 3 and 4).
  const Filas k2{{"C", "CA", "CB", "CTotal", "CError(%)"},
                 {"CA", "I2", "I0", "I2", "R0"},
                 {"CB", "I2", "I0", "I2", "R100"},
                 {"CDesconocido", "I0", "I1", "I1", "C"},
                 {"CTotal", "I4", "I1", "I5", "C"}};
  for (const auto& [t, esperada] : {std::pair{tablas[0], k1}, std::pair{tablas[1], k2}}) {
    ASSERT_EQ(t.size(), esperada.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      ASSERT_EQ(t[i].size(), esperada[i].size());
      for (std::size_t j = 0; j < t[i].size(); ++j)
        if (esperada[i][j][0] == 'R')
          EXPECT_NEAR(Numero(t[i][j]), std::stod(esperada[i][j].substr(1)), 1e-12);
        else
          EXPECT_EQ(t[i][j], esperada[i][j]) << i << " " << j;
    }
  }
  // The distances between the kept cases (table rows 1 to 5), lower triangle.
  const Filas& d = tablas[2];
  ASSERT_EQ(d.size(), 6u);
  EXPECT_EQ(d[0], (Textos{"C", "C1", "C2", "C3", "C4", "C5"}));
  EXPECT_EQ(d[2][0], "C2");
  EXPECT_NEAR(Numero(d[2][1]), 1, 1e-12);
  EXPECT_NEAR(Numero(d[2][2]), 0, 1e-12);
  EXPECT_EQ(d[2][3], "C");
  EXPECT_NEAR(Numero(d[5][4]), 1, 1e-12);
  // The reused column keeps its type; the dropped case's cell is emptied.
  EXPECT_EQ(tabla->LeerNroCampos(), columna);
  EXPECT_EQ(tabla->LeerTipoDato(columna), tdCategoria);
  const Textos esperadas{"A", "A", "A", "A", "B", ""};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Celda(i, columna), esperadas[i - 1]) << i;
  const Textos sub = Subtitulos(*op.Resultado);
  EXPECT_NE(std::find(sub.begin(), sub.end(), "Variables no estandarizadas"), sub.end());
}

// Manhattan comes before Euclidean in the measure list: one table each, and Euclidean, the
// last, serves the distance table and the column, which is new, of undefined type until the
// table types it by the first name written, with the group names as they are (two
// classification variables: "A:x").
TEST_F(EmpatesKNN, TheLastOfTwoMeasuresServesTheDistancesAndTheColumn) {
  Columna(1, "u", tdReal, Celdas({0, 3, 2}));
  Columna(2, "v", tdReal, Celdas({0, 0, 2}));
  Columna(3, "g", tdCategoria, {"A", "B", "A"});
  Columna(4, "lote", tdCategoria, {"x", "x", "x"});
  s.roles = {{TCajaDeRol::Y, {"u", "v"}}, {TCajaDeRol::X, {"g", "lote"}}};
  opciones.estandarizar = false;
  opciones.medidas = {Medida(TTipoDistancia::Manhattan), Medida(TTipoDistancia::Euclidean)};
  opciones.mostrarDistancias = true;
  ASSERT_TRUE(Correr());
  const std::vector<Filas> tablas = TablasDeLaCorrida(*op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  // Manhattan: case 1's nearest is B at 3 (A at 4); Euclidean: A at sqrt(8) < 3.
  EXPECT_EQ(tablas[0][1], (Textos{"CA:x", "I0", "I2", "I2", tablas[0][1][4]}));
  EXPECT_EQ(tablas[1][1], (Textos{"CA:x", "I1", "I1", "I2", tablas[1][1][4]}));
  const Textos sub = Subtitulos(*op.Resultado);
  const auto manhattan = std::find(sub.begin(), sub.end(), "Distancia: (Manhattan)");
  EXPECT_NE(manhattan, sub.end());
  EXPECT_NE(std::find(manhattan, sub.end(), "Distancia: (Euclidea)"), sub.end());
  const Filas& d = tablas[2];
  ASSERT_EQ(d.size(), 4u);
  EXPECT_NEAR(Numero(d[3][1]), std::sqrt(8.0), 1e-12);
  EXPECT_NEAR(Numero(d[3][2]), std::sqrt(5.0), 1e-12);
  const int columna = tabla->LeerNroCampos();
  EXPECT_EQ(tabla->LeerEtiqueta(columna), "Clasificación");
  EXPECT_EQ(tabla->LeerTipoDato(columna), tdCategoria);
  const Textos esperadas{"A:x", "A:x", "B:x"};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Celda(i, columna), esperadas[i - 1]) << i;
  EXPECT_EQ(tabla->leerDescripcion(columna),
            "K-vecinos mas cercanos\r\nCasos leidos 3\r\nCasos omitidos 0\r\n\r\nVariables\r\nu"
            "\r\nv\r\n\r\nVariables de clasificación\r\ng\r\nlote");
}

// Without the distance table the neighbours come from each case's distances computed as
// they are sought: the same predictions as from the stored triangle.
TEST_F(CorridaKNN, StoredAndUnstoredDistancesGiveTheSameClasses) {
  Pima();
  opciones.k = 3;
  opciones.guardarClasificacion = false;
  for (const bool almacenar : {true, false}) {
    op.setFuenteDatos(tabla.tabla.get());
    TKNearestNeigbourg knn(op, distancias);
    knn.Medidas = opciones.medidas;
    knn.AlmacenarDistancias = almacenar;
    algoritmo = [&](TOperGen& o) {
      o.ListaTratamientos.SetSorted(false);
      o.AlgoritmoEjecutado = true;
      ASSERT_TRUE(knn.execute(3, false));
      for (int i = 1; i <= knn.indicepredicho.Count(); ++i)
        EXPECT_EQ(knn.indicepredicho.Getvalue(i) + 1, ref::Prediccion3[i - 1]) << i;
    };
    ASSERT_TRUE(Correr());
  }
}

}  // namespace nearest_neighbours_test
}  // namespace corvana
