// Simple random sampling estimators run through the analysis frame on a table: the whole
// sample against the survey package, subdomains against the estimator's formulas, the
// dichotomizing of the response, the table's layout over variables and partitions, and
// the run's edge cases and failures.
#include "stats/sampling/simple_random_sampling_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "data/table/grid_column.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/stats/sampling/sampling_cells.h"
#include "tests/stats/sampling/simple_random_sampling_reference.h"

namespace corvana {
namespace simple_random_sampling_run_test {

namespace ref = prueba::referencia_mas;
using prueba::ExpectCerca;
using prueba::Faltante;
using prueba::FilasDeLaTabla;
using prueba::Filas;
using prueba::Numero;
using prueba::Texto17;
using prueba::Textos;

const std::string MasGrande =
    "El tamaño muestral es mayor que el tamaño poblacional. El programa asume población infinita";

class CorridaMAS : public prueba::CorridaDePrueba {
 protected:
  CorridaMAS() {
    op.MethodTitle = "Muestreo aleatorio simple";
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
    op.SetYlabel("Caracteristicas muestreadas");
    op.SetXlabel("Subdominio (opcional)");
    op.SetFLabel("Frecuencia (solo una)");
    op.Algoritmo = [this](TOperGen& o) { MuestreoAleatorioSimple(o, opciones, disposicion); };
  }

  // The sample of the R reference: the subdomain and three variables.
  void MuestraDeReferencia() {
    Textos d, y, y2, y3;
    for (const ref::Registro& r : ref::Muestra) {
      d.emplace_back(r.dominio);
      y.push_back(Texto17(r.y));
      y2.push_back(Texto17(r.y2));
      y3.push_back(Texto17(r.y3));
    }
    Columna(1, "dom", tdCategoria, d);
    Columna(2, "y", tdReal, y);
    Columna(3, "y2", tdReal, y2);
    Columna(4, "y3", tdReal, y3);
    tabla->GrabarNroRegistros(static_cast<int>(d.size()));
  }

  // One sample in column 1 (with frequencies in column 2 when given).
  void Valores(const Textos& y, const Textos& f = {}) {
    Columna(1, "Y", tdReal, y);
    s.roles = {{TCajaDeRol::Y, {"Y"}}};
    if (!f.empty()) {
      Columna(2, "F", tdReal, f);
      s.roles.push_back({TCajaDeRol::F, {"F"}});
    }
    tabla->GrabarNroRegistros(static_cast<int>(y.size()));
  }

  void Caracteristica(TCaracteristica c, int criterio = 8, const std::string& umbral = "3") {
    opciones.estimacion.caracteristica = c;
    opciones.estimacion.criterioDeExito = criterio;
    opciones.estimacion.umbral = umbral;
  }

  TOpcionesMAS opciones;
  TDisposicionMAS disposicion;
};

// The R rows of a variable and subdomain for one characteristic, population and level.
const ref::Estimacion& DeR(const std::string& variable, const std::string& subdominio, int c,
                           bool infinito, int nivel) {
  for (const ref::Estimacion& e : ref::Esperadas)
    if (variable == e.variable && subdominio == e.subdominio && c == e.caracteristica &&
        infinito == e.infinito && nivel == e.confianza)
      return e;
  throw std::runtime_error("no R row for " + variable + " " + subdominio);
}

// Every cell after the subdomain's: the variable, N, n and the five results.
void ExpectFila(const Textos& fila, std::size_t desde, const ref::Estimacion& e,
                const std::string& que) {
  ASSERT_EQ(fila.size(), desde + 9) << que;
  EXPECT_EQ(fila[desde], "C" + std::string(e.variable)) << que;
  if (std::isnan(e.Ncelda))
    EXPECT_EQ(fila[desde + 1], "CInf") << que;
  else
    EXPECT_EQ(fila[desde + 1], "I" + std::to_string(static_cast<int>(e.Ncelda))) << que;
  EXPECT_EQ(fila[desde + 2], "I" + std::to_string(e.n)) << que;
  const double r[] = {e.estimador, e.ee, e.li, e.ls, e.cv, e.vr};
  // R's NaN (a ratio over an estimate of 0) is the missing code here.
  for (std::size_t k = 0; k < 6; ++k) {
    if (std::isnan(r[k]))
      EXPECT_EQ(fila[desde + 3 + k], Faltante) << que;
    else
      ExpectCerca(fila[desde + 3 + k], r[k], que);
  }
}

// With the population size: per variable the whole sample ("Todos", equal to svymean and
// svytotal) and then its subdomains. y2 has no value in C, so C leaves the list for y2 and
// for y3, which follows it; the subdomains' correction is the sample's fraction n_T / N.
TEST_F(CorridaMAS, WholeSampleAgainstSurveyAndSubdomainsByFormula) {
  MuestraDeReferencia();
  s.roles = {{TCajaDeRol::Y, {"y", "y2", "y3"}}, {TCajaDeRol::X, {"dom"}}};
  opciones.tamanioPoblacional = "60";
  const char* encabezados[] = {"CMedia", "CTotal", "CProp. éxitos", "CTotal éxitos"};
  for (int c = 0; c < 4; ++c) {
    Caracteristica(static_cast<TCaracteristica>(c));
    ASSERT_TRUE(Correr()) << c;
    ASSERT_EQ(op.Resultado->Lineas()[op.Resultado->Count() - 1], "</TBL>");
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 1u + 4 + 1 + 3 + 1 + 3) << c;
    EXPECT_EQ(filas[0], (Textos{"CSubdominio", "CVariable", "CN", "Cn", encabezados[c], "CE.E.",
                                "CLI(95)", "CLS(95)", "CCV", "CVR"}));
    const std::vector<std::pair<std::string, Textos>> bloques{
        {"y", {"Todos", "A", "B", "C"}}, {"y2", {"Todos", "A", "B"}}, {"y3", {"Todos", "A", "B"}}};
    std::size_t f = 1;
    for (const auto& [variable, subdominios] : bloques) {
      for (const std::string& sub : subdominios) {
        const std::string que = variable + " " + sub + " " + std::to_string(c);
        EXPECT_EQ(filas[f][0], "C" + sub) << que;
        ExpectFila(filas[f], 1, DeR(variable, sub, c, false, 95), que);
        ++f;
      }
      if (f < filas.size()) {
        EXPECT_EQ(filas[f++], Textos{"<EMPTR>"});
      }
    }
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Without a population size ("Infinito") the mean and the proportion are svydesign's
// without fpc, at 95 and at 90 percent (z = 1.6449, headings LI(90) and LS(90)); every N
// cell reads "Inf", and a total, chosen before the size was cleared, is missing.
TEST_F(CorridaMAS, InfinitePopulationAndOtherLevels) {
  MuestraDeReferencia();
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  for (const std::string& poblacion : {std::string("Infinito"), std::string("60")})
    for (int nivel : {95, 90})
      for (int c : {0, 2}) {
        opciones.tamanioPoblacional = poblacion;
        opciones.estimacion.confianza = nivel;
        Caracteristica(static_cast<TCaracteristica>(c));
        ASSERT_TRUE(Correr());
        const Filas filas = FilasDeLaTabla(*op.Resultado);
        ASSERT_EQ(filas.size(), 2u);
        const std::string n = std::to_string(nivel);
        EXPECT_EQ(filas[0][5], "CLI(" + n + ")");
        EXPECT_EQ(filas[0][6], "CLS(" + n + ")");
        ExpectFila(filas[1], 0, DeR("y", "Todos", c, poblacion == "Infinito", nivel),
                   poblacion + " " + n + " " + std::to_string(c));
      }

  opciones.tamanioPoblacional = "Infinito";
  opciones.estimacion.confianza = 95;
  for (TCaracteristica c : {TCaracteristica::Total, TCaracteristica::TotalDeExitos}) {
    Caracteristica(c);
    ASSERT_TRUE(Correr());
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1], (Textos{"Cy", "CInf", "I40", Faltante, Faltante, Faltante, Faltante,
                                Faltante, Faltante}));
  }
}

// The heading of each checked box, in order; an unchecked box leaves its column out of the
// header and of every row.
TEST_F(CorridaMAS, HeaderFollowsTheBoxes) {
  Valores({"1", "2", "3", "4"});
  struct Caso {
    bool ee, ic, cv, vr;
    Textos encabezado;
  };
  const std::vector<Caso> casos{
      {false, false, false, false, {"CVariable", "CN", "Cn", "CMedia"}},
      {false, true, false, true, {"CVariable", "CN", "Cn", "CMedia", "CLI(95)", "CLS(95)", "CVR"}},
      {true, false, true, false, {"CVariable", "CN", "Cn", "CMedia", "CE.E.", "CCV"}},
  };
  for (const Caso& c : casos) {
    opciones.estimacion.errorEstandar = c.ee;
    opciones.estimacion.intervalo = c.ic;
    opciones.estimacion.coeficienteDeVariacion = c.cv;
    opciones.estimacion.varianzaRelativa = c.vr;
    ASSERT_TRUE(Correr());
    const auto& lineas = op.Resultado->Lineas();
    const auto subtitulo = std::ranges::find(lineas, "Estimaciones para muestreo aleatorio simple");
    ASSERT_NE(subtitulo, lineas.end());
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], c.encabezado);
    EXPECT_EQ(filas[1].size(), c.encabezado.size());
  }
}

// The edge cases of one sample, each with the numbers its formula gives; CV and VR follow
// from the standard error over the signed estimate, and are missing for an estimate of 0.
TEST_F(CorridaMAS, EdgeCasesOfOneSample) {
  struct Caso {
    const char* que;
    Textos y, f;
    TCaracteristica c;
    std::string poblacion;
    std::string n;
    double estimador, ee;  // NaN: missing
  };
  const double NA = std::nan("");
  const double media = 19.0 / 3;
  const std::vector<Caso> casos{
      // 2.9 counts 2 and -1 counts 0: the values 5, 5, 9.
      {"frequencies", {"5", "7", "9"}, {"2.9", "-1", "1"}, TCaracteristica::Media, "Infinito",
       "I3", media,
       std::sqrt((2 * (5 - media) * (5 - media) + (9 - media) * (9 - media)) / 2 / 3)},
      {"4 of 10", {"1", "1", "1", "1", "0", "0", "0", "0", "0", "0"}, {},
       TCaracteristica::ProporcionDeExitos, "100", "I10", 0.4,
       std::sqrt(0.4 * 0.6 / 9 * (1 - 10.0 / 100))},
      {"negative mean", {"-1", "-2", "-3"}, {}, TCaracteristica::Media, "Infinito", "I3", -2,
       std::sqrt(1.0 / 3)},
      {"estimate 0", {"-1", "0", "1"}, {}, TCaracteristica::Media, "Infinito", "I3", 0,
       std::sqrt(1.0 / 3)},
      // One value: its proportion's variance is 0/0, written as the missing code.
      {"one value", {"5"}, {}, TCaracteristica::ProporcionDeExitos, "10", "I1", 1, NA},
      {"one value total", {"5"}, {}, TCaracteristica::TotalDeExitos, "10", "I1", 10, NA},
  };
  for (const Caso& c : casos) {
    Valores(c.y, c.f);
    Caracteristica(c.c, 8, "0.5");
    opciones.tamanioPoblacional = c.poblacion;
    ASSERT_TRUE(Correr()) << c.que;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 2u) << c.que;
    const Textos& r = filas[1];
    ASSERT_EQ(r.size(), 9u) << c.que;
    EXPECT_EQ(r[2], c.n) << c.que;
    ExpectCerca(r[3], c.estimador, c.que);
    const bool razon = !std::isnan(c.ee) && c.estimador != 0;
    const double cv = 100 * c.ee / c.estimador;
    const double esperadas[] = {c.ee, c.ee, c.ee, razon ? cv : NA, razon ? cv * cv / 1e4 : NA};
    for (std::size_t k = 0; k < 5; ++k) {
      if (std::isnan(esperadas[k]))
        EXPECT_EQ(r[4 + k], Faltante) << c.que << " cell " << 4 + k;
      else if (k == 0 || k >= 3)
        ExpectCerca(r[4 + k], esperadas[k], c.que);
    }
    if (!std::isnan(c.ee)) {
      ExpectCerca(r[5], c.estimador - 1.959963984540054 * c.ee, c.que);
      ExpectCerca(r[6], c.estimador + 1.959963984540054 * c.ee, c.que);
    }
    if (razon) {
      EXPECT_EQ(std::signbit(Numero(r[7])), std::signbit(c.estimador)) << c.que;
    }
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// A sample larger than the population: the box once per variable (not per subdomain), and
// every column of that variable without correction; the N cells keep the size typed.
TEST_F(CorridaMAS, SampleLargerThanThePopulation) {
  Textos d, y, y2;
  for (int i = 1; i <= 120; ++i) {
    d.push_back(i <= 110 ? "a" : "b");
    y.push_back(std::to_string(i % 7));
    y2.push_back(std::to_string(i % 5));
  }
  tabla->GrabarNroRegistros(120);
  Columna(1, "d", tdCategoria, d);
  Columna(2, "y", tdReal, y);
  Columna(3, "y2", tdReal, y2);
  s.roles = {{TCajaDeRol::Y, {"y", "y2"}}, {TCajaDeRol::X, {"d"}}};
  opciones.tamanioPoblacional = "100";
  ASSERT_TRUE(Correr());
  EXPECT_EQ(ui.ui.Textos(), (Textos{MasGrande, MasGrande}));
  const Filas filas = FilasDeLaTabla(*op.Resultado);
  ASSERT_EQ(filas.size(), 1u + 3 + 1 + 3);
  TvectorReal todos, a;
  for (int i = 1; i <= 120; ++i) {
    todos.Setvalue(i, i % 7);
    if (i <= 110) a.Setvalue(i, i % 7);
  }
  EXPECT_EQ(filas[1][2], "I100");
  ExpectCerca(filas[1][5], todos.ErrorEstandar(), "whole sample without correction");
  EXPECT_EQ(filas[2][2], "I91");  // Trunc(110 · 100 / 120)
  ExpectCerca(filas[2][5], a.ErrorEstandar(), "subdomain without correction");
}

// A classification whose values are all equal gives one row per variable, without the
// subdomain column, with the whole sample's numbers; so does no classification.
TEST_F(CorridaMAS, OneSubdomainIsTheWholeSample) {
  Columna(1, "Y", tdReal, {"3", "5", "10", "2"});
  Columna(2, "Z", tdReal, {"1", "1", "2", "2"});
  Columna(3, "K", tdCategoria, {"k", "k", "k", "k"});
  tabla->GrabarNroRegistros(4);
  opciones.tamanioPoblacional = "20";
  Filas sin;
  for (bool conClase : {false, true}) {
    s.roles = {{TCajaDeRol::Y, {"Y", "Z"}}};
    if (conClase) s.roles.push_back({TCajaDeRol::X, {"K"}});
    ASSERT_TRUE(Correr());
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 3u) << conClase;
    EXPECT_EQ(filas[0][0], "CVariable");
    EXPECT_EQ(filas[1][0], "CY");
    EXPECT_EQ(filas[1][1], "I20");
    EXPECT_EQ(filas[2][0], "CZ");
    if (conClase)
      EXPECT_EQ(filas, sin);
    else
      sin = filas;
  }
  ExpectCerca(sin[1][3], 5, "mean");
  ExpectCerca(sin[1][4], std::sqrt(12.6666666666666667 / 4 * (1 - 4.0 / 20)), "standard error");
}

// The threshold of a mean or median item is that of each column: the whole sample and every
// subdomain at its own; a median with ties; a typed threshold with the other decimal
// separator repaired.
TEST_F(CorridaMAS, DichotomizingPerColumn) {
  Columna(1, "d", tdCategoria, {"A", "A", "A", "B", "B", "B", "B"});
  Columna(2, "y", tdReal, {"1", "2", "3", "10", "20", "20", "40"});
  tabla->GrabarNroRegistros(7);
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"d"}}};
  struct Caso {
    int criterio;
    std::string umbral;
    double todos, a, b;
  };
  // The whole sample: mean 96/7 = 13.71, median 10; A: mean and median 2; B: mean 22.5,
  // median 20 (tied).
  const std::vector<Caso> casos{
      {0, "", 3.0 / 7, 1.0 / 3, 1.0 / 4},  {1, "", 3.0 / 7, 2.0 / 3, 1.0 / 4},
      {2, "", 4.0 / 7, 1.0 / 3, 3.0 / 4},  {3, "", 4.0 / 7, 2.0 / 3, 3.0 / 4},
      {4, "", 3.0 / 7, 1.0 / 3, 1.0 / 4},  {5, "", 4.0 / 7, 2.0 / 3, 3.0 / 4},
      {6, "", 3.0 / 7, 1.0 / 3, 1.0 / 4},  {7, "", 4.0 / 7, 2.0 / 3, 3.0 / 4},
      {8, "2,5", 5.0 / 7, 1.0 / 3, 1},     {9, "20", 3.0 / 7, 0, 3.0 / 4},
      {10, "20", 4.0 / 7, 1, 1.0 / 4},     {11, "3", 3.0 / 7, 1, 0},
  };
  for (const Caso& c : casos) {
    Caracteristica(TCaracteristica::ProporcionDeExitos, c.criterio, c.umbral);
    ASSERT_TRUE(Correr()) << c.criterio;
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 4u);
    const std::string que = "item " + std::to_string(c.criterio);
    ExpectCerca(filas[1][4], c.todos, que + " Todos");
    ExpectCerca(filas[2][4], c.a, que + " A");
    ExpectCerca(filas[3][4], c.b, que + " B");
  }
}

// Missing values are no observations: they stay missing when the response is dichotomized.
TEST(DicotomizarMAS, MissingValuesStayMissing) {
  TvectorReal v;
  v.Setvalue(1, 4);
  v.Setvalue(2, MissingValue);
  v.Setvalue(3, 1);
  Dicotomizar(v, 9, "2");
  EXPECT_EQ(v.Getvalue(1), 1);
  EXPECT_EQ(v.Getvalue(2), MissingValue);
  EXPECT_EQ(v.Getvalue(3), 0);
  EXPECT_EQ(v.NumeroDeObservaciones(), 2);
}

// Two partitions in one table, the partition in the leading cell and an empty row between
// them; a last key without records is skipped and the table still ends after the last
// partition written.
TEST_F(CorridaMAS, PartitionsInOneTable) {
  Columna(1, "B1", tdCategoria, {"A", "A", "A", "B", "B"});
  Columna(2, "B2", tdCategoria, {"u", "u", "u", "u", "u"});
  Columna(3, "Y", tdReal, {"1", "2", "3", "10", "20"});
  Columna(4, "B3", tdCategoria, {"u", "v", "u", "u", "u"});
  tabla->GrabarNroRegistros(5);
  opciones.estimacion.errorEstandar = false;
  opciones.estimacion.intervalo = false;
  opciones.estimacion.coeficienteDeVariacion = false;
  opciones.estimacion.varianzaRelativa = false;
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"B1", "B3"}}};
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(op.Resultado->TablaAbierta());
  const Filas filas = FilasDeLaTabla(*op.Resultado);
  EXPECT_EQ(filas, (Filas{{"CB1", "CB3", "CVariable", "CN", "Cn", "CMedia"},
                          {"CA", "Cu", "CY", "CInf", "I2", "R2"},
                          {"<EMPTR>"},
                          {"CA", "Cv", "CY", "CInf", "I1", "R2"},
                          {"<EMPTR>"},
                          {"CB", "Cu", "CY", "CInf", "I2", "R15"}}));
}

// A typed threshold that is no number ends the run with the general message and no result;
// the form's "Cancelar" ends it silently.
TEST_F(CorridaMAS, FailuresOfARun) {
  Valores({"1", "2", "3"});
  Caracteristica(TCaracteristica::ProporcionDeExitos, 8, "dos");
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{"Ha ocurrido un error inespecífico"});
  EXPECT_TRUE(ventana.entregados.empty());

  op.Algoritmo = [](TOperGen& o) { o.Estado = 1; };
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().size(), 1u);
}

}  // namespace simple_random_sampling_run_test
}  // namespace corvana
