// Stratified sampling estimators run through the analysis frame on a table: every stratum
// and the combined estimate against the survey package, the post-stratified variance by its
// textbook formula, the table's layout over variables and partitions, the sizes that follow
// the strata's names, and the run's edge cases and failures.
#include "stats/sampling/stratified_sampling_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/table/grid_column.h"
#include "tests/stats/sampling/sampling_cells.h"
#include "tests/stats/sampling/stratified_sampling_reference.h"

namespace corvana {
namespace stratified_sampling_run_test {

namespace ref = prueba::referencia_estratificado;
using prueba::ExpectCerca;
using prueba::Faltante;
using prueba::Filas;
using prueba::FilasDeLaTabla;
using prueba::Numero;
using prueba::Texto17;
using prueba::Textos;

const std::string Inespecifico = "Ha ocurrido un error inespecífico";
constexpr double z95 = 1.959963984540054;

class CorridaEstratificada : public prueba::CorridaDePrueba {
 protected:
  CorridaEstratificada() {
    op.MethodTitle = "Muestreo estratificado";
    op.OpcionesSelector = TopcionesSelector{TOpSel::Foptativas};
    op.SetYlabel("Características muestreadas");
    op.SetXlabel("Estratos");
    op.SetFLabel("Frecuencia (solo una)");
    op.Algoritmo = [this](TOperGen& o) {
      listados.push_back(IdentificarEstratos(o));
      MuestreoEstratificado(o, opciones, disposicion);
    };
  }

  void MuestraDeReferencia() {
    Textos h, y, y2;
    for (const ref::Registro& r : ref::Muestra) {
      h.emplace_back(r.estrato);
      y.push_back(Texto17(r.y));
      y2.push_back(Texto17(r.y2));
    }
    Columna(1, "h", tdCategoria, h);
    Columna(2, "y", tdReal, y);
    Columna(3, "y2", tdReal, y2);
    tabla->GrabarNroRegistros(static_cast<int>(h.size()));
    s.roles = {{TCajaDeRol::Y, {"y", "y2"}}, {TCajaDeRol::X, {"h"}}};
    opciones.tamanios.assign(std::begin(ref::Tamanios), std::end(ref::Tamanios));
  }

  // Strata in column 1, values in column 2.
  void Estratos(const Textos& h, const Textos& y, const Textos& tamanios) {
    Columna(1, "E", tdCategoria, h);
    Columna(2, "Y", tdReal, y);
    tabla->GrabarNroRegistros(static_cast<int>(h.size()));
    s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"E"}}};
    opciones.tamanios = tamanios;
  }

  void Caracteristica(TCaracteristica c, int criterio = 8, const std::string& umbral = "25") {
    opciones.estimacion.caracteristica = c;
    opciones.estimacion.criterioDeExito = criterio;
    opciones.estimacion.umbral = umbral;
  }

  TOpcionesMEstrat opciones;
  TDisposicionMEstrat disposicion;
  std::vector<std::vector<std::string>> listados;
};

const ref::Estimacion& DeR(const std::string& variable, const std::string& estrato, int c,
                           bool post) {
  for (const ref::Estimacion& e : ref::Esperadas)
    if (variable == e.variable && estrato == e.estrato && c == e.caracteristica && post == e.post)
      return e;
  throw std::runtime_error("no R row for " + variable + " " + estrato);
}

// The cells from the stratum's on: the stratum, the variable, N, n and the five results.
void ExpectFila(const Textos& fila, const ref::Estimacion& e, const std::string& que) {
  ASSERT_EQ(fila.size(), 10u) << que;
  EXPECT_EQ(fila[0], "C" + std::string(e.estrato)) << que;
  EXPECT_EQ(fila[1], "C" + std::string(e.variable)) << que;
  EXPECT_EQ(fila[2], "I" + std::to_string(static_cast<int>(e.Ncelda))) << que;
  EXPECT_EQ(fila[3], "I" + std::to_string(e.n)) << que;
  const double r[] = {e.estimador, e.ee, e.li, e.ls, e.cv, e.vr};
  for (std::size_t k = 0; k < 6; ++k)
    ExpectCerca(fila[4 + k], r[k], que + " cell " + std::to_string(4 + k));
}

// Per variable the strata in order of first appearance (each equal to svyby) and the
// combined row (svymean or svytotal); with "Post estratificado" the same estimates and the
// textbook variance, under that subtitle. y2 has missing values in every stratum. The
// stratum "este" has a negative mean: its coefficient of variation is positive.
TEST_F(CorridaEstratificada, StrataAndCombinedAgainstSurvey) {
  MuestraDeReferencia();
  const char* encabezados[] = {"CMedia", "CTotal", "CProp. éxitos", "CTotal éxitos"};
  for (bool post : {false, true})
    for (int c = 0; c < 4; ++c) {
      opciones.postestratificado = post;
      Caracteristica(static_cast<TCaracteristica>(c));
      ASSERT_TRUE(Correr()) << c;
      EXPECT_EQ(listados.back(), (std::vector<std::string>{"sur", "norte", "este"}));
      const auto& lineas = op.Resultado->Lineas();
      EXPECT_EQ(std::ranges::count(lineas, "Post estratificado"), post ? 1 : 0);
      ASSERT_EQ(lineas.back(), "</TBL>");
      const Filas filas = FilasDeLaTabla(*op.Resultado);
      ASSERT_EQ(filas.size(), 1u + 4 + 1 + 4) << c;
      EXPECT_EQ(filas[0], (Textos{"CEstratos", "CVariable", "CN", "Cn", encabezados[c], "CE.E.",
                                  "CLI(95)", "CLS(95)", "CCV", "CVR"}));
      EXPECT_EQ(filas[5], Textos{"<EMPTR>"});
      std::size_t f = 1;
      for (const char* variable : {"y", "y2"}) {
        for (const char* estrato : {"sur", "norte", "este", "Todos"}) {
          const std::string que = std::string(variable) + " " + estrato + " " +
                                  std::to_string(c) + (post ? " post" : "");
          const bool combinada = estrato == std::string("Todos");
          ExpectFila(filas[f++], DeR(variable, estrato, c, post && combinada), que);
        }
        ++f;
      }
    }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Small strata whose numbers follow from the estimators' formulas by hand.
TEST_F(CorridaEstratificada, EdgeCasesByFormula) {
  struct Caso {
    const char* que;
    Textos h, y, tamanios;
    TCaracteristica c;
    bool post;
    Textos N;          // the N cells, strata then "Todos"
    double estimador;  // combined
    double ee;         // combined; NaN: missing
  };
  const double NA = std::nan("");
  // Sizes 100 and 300: variances 4 and 9 from 10 and 30 values (A: ±3 twice and six 0;
  // B: ±8, ±7, ±4, ±1, ±0.5, ±0.5 and eighteen 0).
  Textos h, y;
  for (const char* v : {"3", "-3", "3", "-3", "0", "0", "0", "0", "0", "0"}) {
    h.emplace_back("A");
    y.emplace_back(v);
  }
  for (const char* v : {"8", "-8", "7", "-7", "4", "-4", "1", "-1", "0.5", "-0.5", "0.5", "-0.5"}) {
    h.emplace_back("B");
    y.emplace_back(v);
  }
  while (h.size() < 40) {
    h.emplace_back("B");
    y.emplace_back("0");
  }
  const double estratificada = 0.0625 * 4 / 10 * 0.9 + 0.5625 * 9 / 30 * 0.9;  // 0.174375
  // The textbook post-stratified variance: (N - n)/(N n) sum W s2 + sum (1 - W) s2 / n²,
  // 0.17765625 (the count-based first term would give 0.18202).
  const double postestratificada =
      360.0 / 16000 * (0.25 * 4 + 0.75 * 9) + (0.75 * 4 + 0.25 * 9) / 1600;
  // A shift of B's values by 20 and A's by 10 gives the means 10 and 20.
  Textos y1020;
  for (std::size_t i = 0; i < y.size(); ++i)
    y1020.push_back(Texto17(std::stod(y[i]) + (h[i] == "A" ? 10 : 20)));
  const std::vector<Caso> casos{
      {"means 10 and 20", h, y1020, {"100", "300"}, TCaracteristica::Media, false,
       {"I100", "I300", "I400"}, 17.5, std::sqrt(estratificada)},
      {"post-stratified", h, y1020, {"100", "300"}, TCaracteristica::Media, true,
       {"I100", "I300", "I400"}, 17.5, std::sqrt(postestratificada)},
      {"post-stratified total", h, y1020, {"100", "300"}, TCaracteristica::Total, true,
       {"I100", "I300", "I400"}, 7000, 400 * std::sqrt(postestratificada)},
      // 50000² in reals: 2.5e9 is beyond an int.
      {"size 50000", {"A", "A", "A"}, {"1", "2", "3"}, {"50000"}, TCaracteristica::Total, false,
       {"I50000", "I50000"}, 100000, std::sqrt(2.5e9 / 3 * (1 - 3.0 / 50000))},
      // A stratum of size 0 has no weight to give: the combined results are missing.
      {"size 0", {"A", "A", "B", "B"}, {"1", "2", "3", "5"}, {"0", "10"}, TCaracteristica::Total,
       false, {"I0", "I10", "I10"}, 40, NA},
      // A sample above its stratum's size: a negative correction, no standard error.
      {"sample above size", {"A", "A", "A", "B", "B"}, {"1", "2", "3", "3", "5"}, {"2", "10"},
       TCaracteristica::Media, false, {"I2", "I10", "I12"}, (2 * 2 + 10 * 4) / 12.0, NA},
      // A proportion from a single value: 0/0.
      {"proportion of one value", {"A", "B", "B"}, {"30", "10", "30"}, {"10", "10"},
       TCaracteristica::ProporcionDeExitos, false, {"I10", "I10", "I20"}, 0.75, NA},
  };
  for (const Caso& c : casos) {
    Estratos(c.h, c.y, c.tamanios);
    Caracteristica(c.c);
    opciones.postestratificado = c.post;
    ASSERT_TRUE(Correr()) << c.que;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 1 + c.N.size()) << c.que;
    for (std::size_t k = 0; k < c.N.size(); ++k) EXPECT_EQ(filas[1 + k][2], c.N[k]) << c.que;
    const Textos& todos = filas.back();
    EXPECT_EQ(todos[0], "CTodos") << c.que;
    ExpectCerca(todos[4], c.estimador, c.que);
    ExpectCerca(todos[5], c.ee, c.que);
    if (std::isnan(c.ee)) {
      for (std::size_t k = 6; k < 10; ++k) EXPECT_EQ(todos[k], Faltante) << c.que;
    } else {
      ExpectCerca(todos[6], c.estimador - z95 * c.ee, c.que);
      ExpectCerca(todos[8], 100 * c.ee / std::fabs(c.estimador), c.que);
    }
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The threshold of a mean or median item is that of each stratum's own column.
TEST_F(CorridaEstratificada, DichotomizingPerStratum) {
  Estratos({"A", "A", "A", "B", "B", "B", "B"}, {"1", "2", "3", "10", "20", "20", "40"},
           {"30", "40"});
  struct Caso {
    int criterio;
    double a, b;
  };
  // A: mean and median 2; B: mean 22.5, median 20 (tied).
  for (const Caso& c : std::vector<Caso>{{0, 1.0 / 3, 1.0 / 4}, {3, 2.0 / 3, 3.0 / 4},
                                          {5, 2.0 / 3, 3.0 / 4}, {6, 1.0 / 3, 1.0 / 4}}) {
    Caracteristica(TCaracteristica::ProporcionDeExitos, c.criterio, "");
    ASSERT_TRUE(Correr()) << c.criterio;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 4u);
    ExpectCerca(filas[1][4], c.a, "A " + std::to_string(c.criterio));
    ExpectCerca(filas[2][4], c.b, "B " + std::to_string(c.criterio));
    ExpectCerca(filas[3][4], (30 * c.a + 40 * c.b) / 70, "Todos " + std::to_string(c.criterio));
  }
}

// One stratum keeps the "Estratos" heading, so the header and the rows align; two
// variables with several strata get an empty row between them, one stratum does not; the
// frequencies count truncated.
TEST_F(CorridaEstratificada, LayoutOfTheTable) {
  Columna(1, "E", tdCategoria, {"u", "u", "u"});
  Columna(2, "Y", tdReal, {"2", "4", "9"});
  Columna(3, "Z", tdReal, {"1", "1", "4"});
  Columna(4, "F", tdReal, {"1", "2.9", "-1"});
  tabla->GrabarNroRegistros(3);
  s.roles = {{TCajaDeRol::Y, {"Y", "Z"}}, {TCajaDeRol::X, {"E"}}, {TCajaDeRol::F, {"F"}}};
  opciones.tamanios = {"10"};
  opciones.estimacion.errorEstandar = false;
  opciones.estimacion.intervalo = false;
  opciones.estimacion.coeficienteDeVariacion = false;
  opciones.estimacion.varianzaRelativa = false;
  ASSERT_TRUE(Correr());
  // Y: 2, 4, 4 (9 counts 0); Z: 1, 1, 1.
  EXPECT_EQ(FilasDeLaTabla(*op.Resultado),
            (Filas{{"CEstratos", "CVariable", "CN", "Cn", "CMedia"},
                   {"Cu", "CY", "I10", "I3", "R3.33333333333333"},
                   {"CTodos", "CY", "I10", "I3", "R3.33333333333333"},
                   {"Cu", "CZ", "I10", "I3", "R1"},
                   {"CTodos", "CZ", "I10", "I3", "R1"}}));
}

// With a by-variable the sizes typed at the first call follow the strata's names: the
// second partition lists its strata in another order and each still gets its own size;
// one table holds both partitions, an empty row between them.
TEST_F(CorridaEstratificada, SizesFollowTheStrataAcrossPartitions) {
  Columna(1, "B", tdCategoria, {"p", "p", "p", "p", "q", "q", "q", "q"});
  Columna(2, "E", tdCategoria, {"a", "a", "b", "b", "b", "b", "a", "a"});
  Columna(3, "Y", tdReal, {"1", "3", "10", "20", "30", "50", "5", "7"});
  tabla->GrabarNroRegistros(8);
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"E"}}, {TCajaDeRol::By, {"B"}}};
  opciones.tamanios = {"100", "300"};
  opciones.estimacion.errorEstandar = false;
  opciones.estimacion.intervalo = false;
  opciones.estimacion.coeficienteDeVariacion = false;
  opciones.estimacion.varianzaRelativa = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(listados, (std::vector<std::vector<std::string>>{{"a", "b"}, {"b", "a"}}));
  EXPECT_FALSE(op.Resultado->TablaAbierta());
  EXPECT_EQ(FilasDeLaTabla(*op.Resultado),
            (Filas{{"CB", "CEstratos", "CVariable", "CN", "Cn", "CMedia"},
                   {"Cp", "Ca", "CY", "I100", "I2", "R2"},
                   {"Cp", "Cb", "CY", "I300", "I2", "R15"},
                   {"Cp", "CTodos", "CY", "I400", "I4", "R11.75"},
                   {"<EMPTR>"},
                   {"Cq", "Cb", "CY", "I300", "I2", "R40"},
                   {"Cq", "Ca", "CY", "I100", "I2", "R6"},
                   {"Cq", "CTodos", "CY", "I400", "I4", "R31.5"}}));
}

// The run's failures: each ends it with its message and no result is delivered.
TEST_F(CorridaEstratificada, FailuresOfARun) {
  struct Caso {
    const char* que;
    Textos b, h, y, tamanios;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      // A later partition's stratum that the first did not list.
      {"stratum without size", {"p", "p", "q", "q"}, {"a", "b", "a", "c"}, {"1", "2", "3", "4"},
       {"10", "10"}, "El estrato c no tiene tamaño poblacional"},
      {"size not whole", {}, {"a", "a", "b"}, {"1", "2", "3"}, {"10", "10.5"}, Inespecifico},
      {"size no number", {}, {"a", "a", "b"}, {"1", "2", "3"}, {"10", "diez"}, Inespecifico},
      {"fewer sizes than strata", {}, {"a", "a", "b"}, {"1", "2", "3"}, {"10"}, Inespecifico},
      // b has no value of Y: its size has no column to pair with.
      {"stratum without observations", {}, {"a", "a", "b"}, {"1", "2", ""}, {"10", "10"},
       Inespecifico},
  };
  for (const Caso& c : casos) {
    ui.ui.mensajes.clear();
    Estratos(c.h, c.y, c.tamanios);
    if (!c.b.empty()) {
      Columna(3, "B", tdCategoria, c.b);
      s.roles.push_back({TCajaDeRol::By, {"B"}});
    }
    EXPECT_FALSE(Correr()) << c.que;
    EXPECT_EQ(ui.ui.Textos(), Textos{c.mensaje}) << c.que;
    EXPECT_TRUE(ventana.entregados.empty()) << c.que;
  }

  // A typed threshold that is no number; "Cancelar" ends the run silently.
  ui.ui.mensajes.clear();
  Estratos({"a", "b"}, {"1", "2"}, {"10", "10"});
  Caracteristica(TCaracteristica::ProporcionDeExitos, 8, "dos");
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{Inespecifico});
  op.Algoritmo = [](TOperGen& o) { o.Estado = 1; };
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().size(), 1u);
}

}  // namespace stratified_sampling_run_test
}  // namespace corvana
