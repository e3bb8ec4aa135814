// Cluster sampling estimators run through the analysis frame on a table: the total, the mean
// per cluster and the proportion against the survey package when the mean sizes agree and
// against the ratio form otherwise, the textbook example, the table's layout over variables
// and partitions, and the run's edge cases and failures.
#include "stats/sampling/cluster_sampling_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/table/grid_column.h"
#include "tests/stats/sampling/cluster_sampling_reference.h"
#include "tests/stats/sampling/sampling_cells.h"

namespace corvana {
namespace cluster_sampling_run_test {

namespace ref = prueba::referencia_muestreo_conglomerados;
using prueba::ExpectCerca;
using prueba::Faltante;
using prueba::Filas;
using prueba::FilasDeLaTabla;
using prueba::Texto17;
using prueba::Textos;

const std::string Inespecifico = "Ha ocurrido un error inespecífico";

class CorridaPorConglomerados : public prueba::CorridaDePrueba {
 protected:
  CorridaPorConglomerados() {
    op.MethodTitle = "Muestreo por conglomerados";
    op.OpcionesSelector = TopcionesSelector{TOpSel::Foptativas};
    op.SetYlabel("Características muestreadas");
    op.SetXlabel("Conglomerados");
    op.SetFLabel("Frecuencia (solo una)");
    op.Algoritmo = [this](TOperGen& o) { MuestreoPorConglomerados(o, opciones); };
  }

  void Muestra(const ref::Registro* desde, const ref::Registro* hasta) {
    Textos cl, y, y2;
    for (const ref::Registro* r = desde; r != hasta; ++r) {
      cl.emplace_back(r->conglomerado);
      y.push_back(Texto17(r->y));
      y2.push_back(Texto17(r->y2));
    }
    Columna(1, "cl", tdCategoria, cl);
    Columna(2, "y", tdReal, y);
    Columna(3, "y2", tdReal, y2);
    tabla->GrabarNroRegistros(static_cast<int>(cl.size()));
  }

  // Clusters in column 1, values in column 2.
  void Conglomerados(const Textos& cl, const Textos& y, const std::string& M,
                     const std::string& tamanioPromedio) {
    Columna(1, "C", tdCategoria, cl);
    Columna(2, "Y", tdReal, y);
    tabla->GrabarNroRegistros(static_cast<int>(cl.size()));
    s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"C"}}};
    opciones.conglomerados = M;
    opciones.tamanioPromedio = tamanioPromedio;
  }

  void Caracteristica(TCaracteristica c, int criterio = 8, const std::string& umbral = "9") {
    opciones.estimacion.caracteristica = c;
    opciones.estimacion.criterioDeExito = criterio;
    opciones.estimacion.umbral = umbral;
  }

  TOpcionesMCong opciones;
};

const ref::Estimacion& DeR(const std::string& muestra, const std::string& variable,
                           double tamanioPromedio, int c) {
  for (const ref::Estimacion& e : ref::Esperadas)
    if (muestra == e.muestra && variable == e.variable && tamanioPromedio == e.tamanioPromedio &&
        c == e.caracteristica)
      return e;
  throw std::runtime_error("no R row for " + muestra + " " + variable);
}

// The cells of a variable's row: the variable, N, Ñ, n, ñ and the five results.
void ExpectFila(const Textos& fila, const ref::Estimacion& e, const std::string& que) {
  ASSERT_EQ(fila.size(), 11u) << que;
  EXPECT_EQ(fila[0], "C" + std::string(e.variable)) << que;
  EXPECT_EQ(fila[1], "I" + std::to_string(static_cast<int>(e.N))) << que;
  ExpectCerca(fila[2], e.tamanioPromedio, que + " Ñ");
  EXPECT_EQ(fila[3], "I" + std::to_string(static_cast<int>(e.nn))) << que;
  ExpectCerca(fila[4], e.mbar, que + " ñ");
  const double r[] = {e.estimador, e.ee, e.li, e.ls, e.cv, e.vr};
  for (std::size_t k = 0; k < 6; ++k)
    ExpectCerca(fila[5 + k], r[k], que + " cell " + std::to_string(5 + k));
}

// With a mean size of 5, y's sample mean size, the total is svytotal's, the mean per cluster
// and the proportion follow from it; y2 has no value in one cluster, which leaves that
// cluster out (7 clusters, m̄ = 33 / 7), and a mean size of 6 makes y's ratio form differ.
TEST_F(CorridaPorConglomerados, AgainstSurveyAndTheRatioForm) {
  Muestra(std::begin(ref::Muestra), std::end(ref::Muestra));
  s.roles = {{TCajaDeRol::Y, {"y", "y2"}}, {TCajaDeRol::X, {"cl"}}};
  opciones.conglomerados = std::to_string(ref::M);
  const char* encabezados[] = {"CMedia", "CTotal", "CProp. éxitos", "CTotal éxitos"};
  for (const std::string tamanio : {"5", "6"})
    for (int c = 0; c < 4; ++c) {
      opciones.tamanioPromedio = tamanio;
      Caracteristica(static_cast<TCaracteristica>(c));
      ASSERT_TRUE(Correr()) << c;
      ASSERT_EQ(op.Resultado->Lineas().back(), "</TBL>");
      const Filas filas = FilasDeLaTabla(*op.Resultado);
      ASSERT_EQ(filas.size(), 4u);
      EXPECT_EQ(filas[0], (Textos{"CVariable", "CN", "CÑ", "Cn", "Cñ", encabezados[c], "CE.E.",
                                  "CLI(95)", "CLS(95)", "CCV", "CVR"}));
      const std::string que = tamanio + " " + std::to_string(c);
      ExpectFila(filas[1], DeR("muestra", "y", std::stod(tamanio), c), "y " + que);
      EXPECT_EQ(filas[2], Textos{"<EMPTR>"});
      if (tamanio == "5") ExpectFila(filas[3], DeR("muestra", "y2", 5, c), "y2 " + que);
    }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Clusters of 4, 5 and 6 values with totals 8, 10 and 12, M = 30, Ñ = 5: Ŷ = 300 with
// V(Ŷ) = 1080 (svytotal's standard error 32.863), the mean per cluster 10 with variance 1.2.
TEST_F(CorridaPorConglomerados, TheTextbookExample) {
  Muestra(std::begin(ref::Ejemplo), std::end(ref::Ejemplo));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"cl"}}};
  opciones.conglomerados = "30";
  opciones.tamanioPromedio = "5";
  for (int c : {0, 1}) {
    Caracteristica(static_cast<TCaracteristica>(c));
    ASSERT_TRUE(Correr());
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u);
    ExpectFila(filas[1], DeR("ejemplo", "y", 5, c), "example " + std::to_string(c));
  }
  ExpectCerca(FilasDeLaTabla(*op.Resultado)[1][6], std::sqrt(1080), "V = 1080");
}

// Small samples whose numbers follow from the formulas by hand; what cannot be computed is
// the missing code.
TEST_F(CorridaPorConglomerados, EdgeCasesByFormula) {
  struct Caso {
    const char* que;
    Textos cl, y;
    std::string M, tamanio;
    TCaracteristica c;
    Textos tamanios;   // N, Ñ, n, ñ
    double estimador;  // NaN: missing
    double ee;         // NaN: missing
  };
  const double NA = std::nan("");
  const std::vector<Caso> casos{
      // Totals -3 and -9 of 3 values each: Ŷ = 10 · 3 · (-12) / 6 = -60 (N = 30, nn = 6),
      // s²_t = 18, V = 100 · 18 / 2 · 24 / 30 = 720; the coefficient positive.
      {"negative estimate", {"a", "a", "a", "b", "b", "b"}, {"-1", "-1", "-1", "-3", "-3", "-3"},
       "10", "3", TCaracteristica::Total, {"I30", "R3", "I6", "R3"}, -60, std::sqrt(720.0)},
      // One cluster: no variance between clusters.
      {"one cluster", {"a", "a"}, {"1", "3"}, "10", "2", TCaracteristica::Total,
       {"I20", "R2", "I2", "R2"}, 40, NA},
      // 6 observations from a population of 2 · 1.5 = 3: a negative correction.
      {"sample above population", {"a", "a", "a", "b", "b", "b"}, {"1", "2", "3", "4", "5", "6"},
       "2", "1.5", TCaracteristica::Total, {"I3", "R1.5", "I6", "R3"}, 10.5, NA},
      // Ñ with the other decimal separator, repaired. Totals 2 and 6: Ŷ = 10 · 8 / 5 = 16,
      // the mean per cluster 16 / 4 with variance 16 · 8 / 2 · 5 / 10 / 16 = 2.
      {"mean size 2,5", {"a", "a", "b", "b", "b"}, {"1", "1", "2", "2", "2"}, "4", "2,5",
       TCaracteristica::Media, {"I10", "R2.5", "I5", "R2.5"}, 4, std::sqrt(2.0)},
      // No value at all: no cluster, every result missing.
      {"no values", {"a", "b"}, {"", ""}, "4", "2", TCaracteristica::Media,
       {"I8", "R2", "I", Faltante}, NA, NA},
  };
  for (const Caso& c : casos) {
    Conglomerados(c.cl, c.y, c.M, c.tamanio);
    Caracteristica(c.c);
    ASSERT_TRUE(Correr()) << c.que;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u) << c.que;
    const Textos& f = filas[1];
    ASSERT_EQ(f.size(), 11u) << c.que;
    EXPECT_EQ(Textos(f.begin() + 1, f.begin() + 5), c.tamanios) << c.que;
    ExpectCerca(f[5], c.estimador, c.que);
    ExpectCerca(f[6], c.ee, c.que);
    if (!std::isnan(c.ee)) {
      ExpectCerca(f[9], 100 * c.ee / std::fabs(c.estimador), c.que);
      ExpectCerca(f[10], c.ee * c.ee / (c.estimador * c.estimador), c.que);
    } else {
      for (std::size_t k = 7; k < 11; ++k) EXPECT_EQ(f[k], Faltante) << c.que << " " << k;
    }
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// A mean or median threshold is that of each cluster's own column: A {1, 2, 3} and
// B {10, 20, 20, 40} with M = 10 and Ñ = 3.5 (so N = 35 and nn = 7).
TEST_F(CorridaPorConglomerados, DichotomizingPerCluster) {
  Conglomerados({"A", "A", "A", "B", "B", "B", "B"}, {"1", "2", "3", "10", "20", "20", "40"},
                "10", "3.5");
  struct Caso {
    int criterio;
    double exitos;  // the sum of the cluster totals of successes
  };
  // Above each mean: 1 of A, 1 of B (above the whole sample's 13.7 it would be 0 and 3);
  // at least each median: 2 of A, 3 of B.
  for (const Caso& c : std::vector<Caso>{{0, 2}, {5, 5}, {2, 1 + 3}}) {
    Caracteristica(TCaracteristica::ProporcionDeExitos, c.criterio, "");
    ASSERT_TRUE(Correr()) << c.criterio;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u);
    ExpectCerca(filas[1][5], 35 * c.exitos / 7 / 35, "item " + std::to_string(c.criterio));
  }
}

// With a by-variable one table holds every partition, without a separating row, and
// closes after the last.
TEST_F(CorridaPorConglomerados, PartitionsInOneTable) {
  Columna(1, "B", tdCategoria, {"p", "p", "p", "p", "q", "q", "q", "q"});
  Columna(2, "C", tdCategoria, {"a", "a", "b", "b", "a", "a", "b", "b"});
  Columna(3, "Y", tdReal, {"1", "3", "5", "7", "2", "2", "4", "4"});
  tabla->GrabarNroRegistros(8);
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"C"}}, {TCajaDeRol::By, {"B"}}};
  opciones.conglomerados = "10";
  opciones.tamanioPromedio = "2";
  opciones.estimacion.errorEstandar = false;
  opciones.estimacion.intervalo = false;
  opciones.estimacion.coeficienteDeVariacion = false;
  opciones.estimacion.varianzaRelativa = false;
  opciones.estimacion.caracteristica = TCaracteristica::Total;
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(op.Resultado->TablaAbierta());
  EXPECT_EQ(FilasDeLaTabla(*op.Resultado),
            (Filas{{"CB", "CVariable", "CN", "CÑ", "Cn", "Cñ", "CTotal"},
                   {"Cp", "CY", "I20", "R2", "I4", "R2", "R80"},
                   {"Cq", "CY", "I20", "R2", "I4", "R2", "R60"}}));
}

// The run's failures: each ends it with the general message and no result is delivered;
// "Cancelar" ends it silently.
TEST_F(CorridaPorConglomerados, FailuresOfARun) {
  struct Caso {
    const char* que;
    std::string M, tamanio, umbral;
  };
  const std::vector<Caso> casos{{"M not whole", "30.5", "5", "9"},
                                {"M empty", "", "5", "9"},
                                {"mean size no number", "30", "cinco", "9"},
                                {"threshold no number", "30", "5", "nueve"}};
  for (const Caso& c : casos) {
    ui.ui.mensajes.clear();
    Conglomerados({"a", "a", "b"}, {"1", "2", "3"}, c.M, c.tamanio);
    Caracteristica(TCaracteristica::ProporcionDeExitos, 8, c.umbral);
    EXPECT_FALSE(Correr()) << c.que;
    EXPECT_EQ(ui.ui.Textos(), Textos{Inespecifico}) << c.que;
    EXPECT_TRUE(ventana.entregados.empty()) << c.que;
  }
  op.Algoritmo = [](TOperGen& o) { o.Estado = 1; };
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().size(), 1u);
}

}  // namespace cluster_sampling_run_test
}  // namespace corvana
