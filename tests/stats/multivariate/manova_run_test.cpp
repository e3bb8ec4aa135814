// The multivariate analysis-of-variance run through the analysis frame, against R
// (manova_run_reference.R): the four criteria of iris by species and of the unbalanced
// two-way survey design, an error term and an unknown error name, the checks of the fit,
// a full factorial with an empty cell, contrasts and linear combinations with their listings,
// the column combinations A, the hypotheses' matrices shown once, the comparisons of mean
// vectors with their level, partitions, and a cancelled form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "stats/multivariate/hotelling_comparisons.h"
#include "stats/multivariate/manova_criteria.h"
#include "stats/multivariate/manova_form_rules.h"
#include "stats/multivariate/manova_run.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/result_reading.h"
#include "tests/stats/multivariate/manova_run_reference.h"
#include "tests/stats/multivariate/multivariate_linear_model_reference.h"

namespace corvana {
namespace manova_run_test {

namespace ref = prueba::referencia_manova;
namespace datos = prueba::referencia_modelo_multivariado;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// The titles of the four tables, in the order the run writes them.
const char* const kTitulos[] = {"Cuadro de Análisis de la Varianza (Wilks)",
                                "Cuadro de Análisis de la Varianza (Pillai)",
                                "Cuadro de Análisis de la Varianza (Lawley-Hotelling)",
                                "Cuadro de Análisis de la Varianza (Roy)"};
const char* const kSufijos[] = {"(Wilks)", "(Pillai)", "(Lawley-Hotelling)", "(Roy)"};

void Cerca(const std::string& celda, double r, const std::string& que, double tolerancia = 1e-10) {
  EXPECT_NEAR(Numero(celda), r, tolerancia * std::max(1.0, std::fabs(r))) << que << " " << celda;
}

// A row against R's test k of `pruebas` (statistic, F, df1, df2, p): the statistic and F
// within 1e-10 relative, the df rounded half to even, p at the rounded df.
void ComoR(const Textos& fila, const std::vector<double>& pruebas, int k, const std::string& que) {
  ASSERT_GE(fila.size(), 7u) << que;
  const auto base = static_cast<std::size_t>(5 * k);
  const double estadistico = pruebas[base], f = pruebas[base + 1];
  EXPECT_NEAR(Numero(fila[1]), estadistico, 1e-10 * std::fabs(estadistico)) << que;
  EXPECT_NEAR(Numero(fila[2]), f, 1e-10 * std::fabs(f)) << que;
  EXPECT_EQ(fila[3], "I" + std::to_string(static_cast<int>(std::nearbyint(pruebas[base + 2]))))
      << que;
  EXPECT_EQ(fila[4], "I" + std::to_string(static_cast<int>(std::nearbyint(pruebas[base + 3]))))
      << que;
  EXPECT_NEAR(Numero(fila[5]), pruebas[base + 4], 1e-9 + 1e-6 * pruebas[base + 4]) << que;
}

class CorridaManova : public prueba::CorridaDePrueba {
 protected:
  CorridaManova() : CorridaDePrueba(240) { manova.ConfigurarOperador(op); }

  // iris: Especie (1) and the four measurements (2 to 5), all of them responses.
  void Iris() {
    Columna(1, "Especie", tdCategoria, datos::IrisEspecie);
    Columna(2, "SL", tdReal, prueba::Celdas(datos::IrisSL));
    Columna(3, "SW", tdReal, prueba::Celdas(datos::IrisSW));
    Columna(4, "PL", tdReal, prueba::Celdas(datos::IrisPL));
    Columna(5, "PW", tdReal, prueba::Celdas(datos::IrisPW));
    s.roles = {{TCajaDeRol::Y, {"SL", "SW", "PL", "PW"}}, {TCajaDeRol::X, {"Especie"}}};
    manova.opciones.Modelo = {"Especie"};
  }
  // MASS::survey: Sexo (1), Ejercicio (2), Altura (3), Mano (4), with missing values.
  void Encuesta(const std::vector<std::string>& modelo) {
    Columna(1, "Sexo", tdCategoria, datos::EncSexo);
    Columna(2, "Ejercicio", tdCategoria, datos::EncEjercicio);
    Columna(3, "Altura", tdReal, prueba::Celdas(datos::EncAltura));
    Columna(4, "Mano", tdReal, prueba::Celdas(datos::EncMano));
    s.roles = {{TCajaDeRol::Y, {"Altura", "Mano"}}, {TCajaDeRol::X, {"Sexo", "Ejercicio"}}};
    manova.opciones.Modelo = modelo;
  }
  // A balanced 2 × 2 design, three records a cell, two responses.
  void DosPorDos() {
    Textos a, b;
    std::vector<double> y1, y2;
    for (int i = 0; i < 12; ++i) {
      a.push_back(i < 6 ? "a1" : "a2");
      b.push_back((i / 3) % 2 == 0 ? "b1" : "b2");
      y1.push_back(10 + (i * 7) % 5 + 0.3 * (i % 3) + (i >= 9 ? 2 : 0));
      y2.push_back(4 + (i * 5) % 7 * 0.5 + (i % 2));
    }
    Columna(1, "A", tdCategoria, a);
    Columna(2, "B", tdCategoria, b);
    Columna(3, "y1", tdReal, prueba::Celdas(y1));
    Columna(4, "y2", tdReal, prueba::Celdas(y2));
    s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"A", "B"}}};
    manova.opciones.Modelo = {"A", "B", "A*B"};
  }
  // The coefficient lines read as the form reads them, for the term's level combinations.
  void Coeficientes(const Textos& lineas, bool combinacion = false) {
    manova.opciones.Coeficientes = lineas;
    manova.opciones.CombinacionLineal = combinacion;
    const int v = static_cast<int>(manova.Tratamientos.size());
    EXPECT_TRUE(ChequearCoeficientesManova(lineas, v, !combinacion, false, manova.MH).empty());
  }

  Filas TablaTras(const std::string& titulo) const {
    return prueba::TablaTrasTitulo(*op.Resultado, titulo);
  }
  std::vector<Filas> TablasTras(const std::string& titulo) const {
    return prueba::TablasTrasTitulo(*op.Resultado, titulo);
  }
  Textos Bloques(const std::string& abre) const { return prueba::BloquesDe(*op.Resultado, abre); }
  static Textos Fila(const Filas& t, const std::string& fuente) {
    for (const Textos& f : t)
      if (!f.empty() && f[0] == "C" + fuente) return f;
    ADD_FAILURE() << "no row " << fuente;
    return Textos(7, "C");
  }
  // The position of the first line that is exactly this text.
  std::size_t Linea(const std::string& texto) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    return static_cast<std::size_t>(std::find(l.begin(), l.end(), texto) - l.begin());
  }

  TManova manova;
};

// The four tables of iris by species, in order, with their header and R's values; only the
// residual as error leaves the last header cell and every label blank.
TEST_F(CorridaManova, IrisByTheFourCriteriaAsR) {
  Iris();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  std::size_t anterior = 0;
  for (int k = 0; k < 4; ++k) {
    const std::size_t aqui = Linea(kTitulos[k]);
    EXPECT_GT(aqui, anterior) << kTitulos[k];
    anterior = aqui;
    const Filas t = TablaTras(kTitulos[k]);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (Textos{"CF.V.", "CEstadístico", "CF", "Cgl(num)", "Cgl(den)", "Cp", "C"}));
    EXPECT_EQ(t[1], (Textos{"<EMPTR>"}));
    const Textos f = Fila(t, "Especie");
    ComoR(f, ref::IrisPruebas, k, kTitulos[k]);
    EXPECT_EQ(f[6], "C");
  }
  // The result ends with an empty title.
  const std::vector<std::string>& l = op.Resultado->Lineas();
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ((Textos{l.end() - 3, l.end()}), (Textos{"<H1>", "", "</H1>"}));
}

// Each term of the unbalanced two-way design as R's criteria on car's type III SSP; the
// records with a missing level or response are left out.
TEST_F(CorridaManova, UnbalancedTwoWayTermsAsTypeThree) {
  Encuesta({"Sexo", "Ejercicio", "Sexo*Ejercicio"});
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(manova.Modelo->GetN(), datos::EncN);
  for (int k = 0; k < 4; ++k) {
    const Filas t = TablaTras(kTitulos[k]);
    ComoR(Fila(t, "Sexo"), ref::EncSexoPruebas, k, "Sexo");
    ComoR(Fila(t, "Ejercicio"), ref::EncEjercicioPruebas, k, "Ejercicio");
    ComoR(Fila(t, "Sexo*Ejercicio"), ref::EncInteraccionPruebas, k, "Sexo*Ejercicio");
  }
}

// "A\B" tests A against B's matrix and degrees of freedom, labelled "(B)", and the term is
// named without the blank before its backslash; an error name that is no term falls back to
// the residual with an empty label while the header reads "Error".
TEST_F(CorridaManova, ErrorTermsAndAnUnknownErrorName) {
  Encuesta({"Sexo \\ Sexo*Ejercicio", "Ejercicio\\ Nada ", "Sexo*Ejercicio"});
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  for (int k = 0; k < 4; ++k) {
    const Filas t = TablaTras(kTitulos[k]);
    EXPECT_EQ(t[0].back(), "CError");
    const Textos sexo = Fila(t, "Sexo");
    ComoR(sexo, ref::EncSexoContraInteraccionPruebas, k, "Sexo");
    EXPECT_EQ(sexo[6], "C(Sexo*Ejercicio)");
    const Textos ejercicio = Fila(t, "Ejercicio");
    ComoR(ejercicio, ref::EncEjercicioPruebas, k, "Ejercicio");
    EXPECT_EQ(ejercicio[6], "C");
  }
}

// A record with a missing covariate is left out of the fit.
TEST_F(CorridaManova, AMissingCovariateLeavesTheRecordOut) {
  Iris();
  std::vector<double> pw = datos::IrisPW;
  pw[10] = std::nan("");
  Columna(5, "PW", tdReal, prueba::Celdas(pw));
  s.roles = {
      {TCajaDeRol::Y, {"SL", "SW", "PL"}}, {TCajaDeRol::X, {"Especie"}}, {TCajaDeRol::Z, {"PW"}}};
  manova.opciones.Modelo = {"Especie", "PW"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(manova.Modelo->GetN(), 149);
  EXPECT_EQ(Fila(TablaTras(kTitulos[0]), "PW")[3], "I3");
}

// The checks of the fit stop the run with their message in an error box and no table.
TEST_F(CorridaManova, ChecksOfTheFitStopTheRun) {
  struct Caso {
    const char* que;
    Textos grupo, y1, y2, z;
    const char* mensaje;
  };
  const std::string sinEstimar =
      "El modelo no pudo estimarse o esta desbalanceado en celdas. Verifique su consistencia";
  const std::string pocas =
      "(el número de observaciones - el número de tratamientos) es menor o igual que el número "
      "de variables (elimine algunas variables o reduzca el número de columnas de la matriz A o "
      "elimine algnos de los términos del modelo";
  const std::string singular =
      "La matriz de covarianzas común es singular. Considere posible multicolinearidad o el "
      "haber incluido entre las variables una constantes.";
  const Caso casos[] = {
      // A covariate that is 0 in every record: a design column without records.
      {"column without records",
       {"g1", "g1", "g1", "g2", "g2", "g2"},
       {"1", "2", "4", "3", "5", "8"},
       {"2", "1", "3", "6", "2", "5"},
       {"0", "0", "0", "0", "0", "0"},
       sinEstimar.c_str()},
      // n - p = 1 is not above the two columns of A.
      {"too few records", {"g1", "g1", "g2"}, {"1", "2", "4"}, {"2", "1", "3"}, {}, pocas.c_str()},
      // A saturated model leaves n - p at 0 as well.
      {"saturated", {"g1", "g2", "g3"}, {"1", "2", "4"}, {"2", "1", "3"}, {}, pocas.c_str()},
      {"constant response",
       {"g1", "g1", "g1", "g2", "g2", "g2"},
       {"1", "2", "4", "3", "5", "8"},
       {"7", "7", "7", "7", "7", "7"},
       {},
       singular.c_str()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Columna(1, "G", tdCategoria, c.grupo);
    Columna(2, "y1", tdReal, c.y1);
    Columna(3, "y2", tdReal, c.y2);
    s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"G"}}};
    manova.opciones.Modelo = {"G"};
    if (!c.z.empty()) {
      Columna(4, "Z", tdReal, c.z);
      s.roles.push_back({TCajaDeRol::Z, {"Z"}});
      manova.opciones.Modelo.push_back("Z");
    }
    ui.ui.mensajes.clear();
    EXPECT_FALSE(Correr());
    EXPECT_EQ(op.ErrorMessage, c.mensaje);
    EXPECT_EQ(ui.ui.Textos(), (Textos{c.mensaje}));
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  }
}

// A full factorial with an empty cell: the unbalanced subtitles after each title and the
// term rows without statistics.
TEST_F(CorridaManova, FullFactorialWithAnEmptyCell) {
  Textos a, b;
  std::vector<double> y1, y2;
  for (int i = 0; i < 15; ++i) {
    a.push_back(i < 9 ? "a1" : "a2");
    b.push_back(i < 9 ? "b" + std::to_string(1 + i / 3) : "b" + std::to_string(1 + (i - 9) / 3));
    y1.push_back(3 + (i * 7) % 5);
    y2.push_back(1 + (i * 3) % 4);
  }
  Columna(1, "A", tdCategoria, a);
  Columna(2, "B", tdCategoria, b);
  Columna(3, "y1", tdReal, prueba::Celdas(y1));
  Columna(4, "y2", tdReal, prueba::Celdas(y2));
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"A", "B"}}};
  manova.opciones.Modelo = {"A", "B", "A*B"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos h2 = Bloques("<H2>");
  EXPECT_EQ(std::count(h2.begin(), h2.end(), "Datos desbalanceados en celdas."), 4);
  EXPECT_EQ(std::count(h2.begin(), h2.end(), "Para otra descomposición de la SC"), 4);
  EXPECT_EQ(std::count(h2.begin(), h2.end(), "especifique los contrastes apropiados.. !!"), 4);
  for (const char* titulo : kTitulos)
    for (const char* termino : {"A", "B", "A*B"}) {
      const Textos f = Fila(TablaTras(titulo), termino);
      EXPECT_TRUE(std::isnan(Numero(f[1])) && std::isnan(Numero(f[2]))) << titulo << termino;
      EXPECT_EQ(f[3], "I0");
      EXPECT_EQ(f[4], "I0");
    }
}

// Contrasts of the species means: their rows by label or number, then "Total", which spans
// the species term's hypothesis and so gives its row; the listing of the coefficients.
TEST_F(CorridaManova, ContrastsOfATermAndTheirListing) {
  Iris();
  manova.opciones.Termino = "Especie";
  manova.Tratamientos = {"setosa", "versicolor", "virginica"};
  Coeficientes({"setosa vs resto: 2 -1 -1", "0 1 -1"});
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  for (int k = 0; k < 4; ++k) {
    const Filas t =
        TablaTras(std::string("Cuadro de análisis de la varianza para contrastes") + kSufijos[k]);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0][0], "CEspecie");
    EXPECT_EQ(t[1][0], "Csetosa vs resto");
    EXPECT_EQ(t[2][0], "CContraste2");
    EXPECT_EQ(t[1][3], "I4");
    ComoR(Fila(t, "Total"), ref::IrisPruebas, k, "Total");
  }
  const Filas c = TablaTras("Coeficientes de los contrastes");
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], (Textos{"CEspecie", "CC'(1)", "CC'(2)"}));
  EXPECT_EQ(c[1], (Textos{"Csetosa", "R2", "R0"}));
  EXPECT_EQ(c[3], (Textos{"Cvirginica", "R-1", "R-1"}));
  EXPECT_TRUE(TablasTras("Matriz A").empty());
}

// In a balanced design the contrast of the four cells that is the interaction gives the
// interaction's row; linear combinations are headed "Fila k de C" and listed as C'.
TEST_F(CorridaManova, ALinearCombinationThatIsTheInteraction) {
  DosPorDos();
  manova.opciones.Termino = "A*B";
  manova.Tratamientos = {"a1,b1", "a1,b2", "a2,b1", "a2,b2"};
  Coeficientes({"1 -1 -1 1"}, true);
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  for (int k = 0; k < 4; ++k) {
    const Filas t = TablaTras(std::string("Cuadro de análisis de la varianza para combinaciones "
                                          "lineales") +
                              kSufijos[k]);
    const Textos interaccion = Fila(TablaTras(kTitulos[k]), "A*B");
    const Textos fila = Fila(t, "Fila 1 de C");
    for (std::size_t j = 1; j <= 5; ++j)
      Cerca(fila[j], Numero(interaccion[j]), kSufijos[k] + std::to_string(j), 1e-9);
  }
  const Filas c = TablaTras("Coeficientes de la matriz C'");
  EXPECT_EQ(c[0], (Textos{"CA*B", "CC'(1)"}));
  EXPECT_EQ(c[2], (Textos{"Ca1,b2", "R-1"}));
}

// The column combinations A enter every hypothesis (as linearHypothesis with P = A) and are
// listed with their subtitle.
TEST_F(CorridaManova, ColumnCombinationsEnterEveryHypothesis) {
  Iris();
  manova.opciones.Combinaciones = {"1 -1 0 0", "0 0 1 -1", "1 1 1 1"};
  ASSERT_TRUE(LeerMatrizA(manova.opciones.Combinaciones, 4, manova.Modelo->A).empty());
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  for (int k = 0; k < 4; ++k)
    ComoR(Fila(TablaTras(kTitulos[k]), "Especie"), ref::IrisConAPruebas, k, kTitulos[k]);
  const Filas a = TablaTras("Matriz A");
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0], (Textos{"CVariable", "CCol(1)", "CCol(2)", "CCol(3)"}));
  EXPECT_EQ(a[2], (Textos{"CSW", "R-1", "R0", "R1"}));
  const Textos h2 = Bloques("<H2>");
  EXPECT_NE(std::find(h2.begin(), h2.end(),
                      "Define combinaciones lineales de las columnas de la matriz de parámetros B"),
            h2.end());
}

// The hypotheses' matrices appear once, before the Wilks table, and the box is cleared.
TEST_F(CorridaManova, HypothesisMatricesOnceBeforeWilks) {
  Iris();
  manova.opciones.MostrarMatricesSC = true;
  int avisos = 0;
  manova.AlMostrarMatrices = [&] { ++avisos; };
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const std::string titulo = "Matrices de sumas de cuadrados y productos cruzados";
  const Textos h1 = Bloques("<H1>");
  EXPECT_EQ(std::count(h1.begin(), h1.end(), titulo), 1);
  EXPECT_LT(Linea(titulo), Linea(kTitulos[0]));
  const Filas m = TablaTras(titulo);
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0], (Textos{"C", "CSL", "CSW", "CPL", "CPW"}));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      Cerca(m[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)],
            datos::IrisSSPEspecie[static_cast<std::size_t>(4 * j + i)], "SSP", 1e-9);
  EXPECT_FALSE(manova.opciones.MostrarMatricesSC);
  EXPECT_EQ(avisos, 1);
}

// The comparisons: all comparable terms or the chosen one, the list or the matrix, at 0.05,
// 0.01 or the level typed with "Otro" (0.1 when it is no number in the locale's format).
TEST_F(CorridaManova, ComparisonsOfMeanVectorsAndTheirLevel) {
  struct Caso {
    const char* que;
    int metodo;
    bool matricial;
    int nivel;
    bool otro;
    const char* texto;
    const char* medias;
    Textos titulos;
  };
  const Caso casos[] = {
      {"all terms, list",
       mhHotelling,
       false,
       0,
       false,
       "",
       "",
       {"Prueba Hotelling Alfa=0.05", "Prueba Hotelling Alfa=0.05"}},
      {"one term, 0.01",
       mhHotellingBonferroni,
       false,
       1,
       false,
       "",
       "Ejercicio",
       {"Prueba de Hotelling con nivel corregido por Bonferroni Alfa=0.01"}},
      {"other level", mhHotelling, false, 0, true, "0.2", "Sexo", {"Prueba Hotelling Alfa=0.20"}},
      {"other level, other separator",
       mhHotelling,
       false,
       0,
       true,
       "0,2",
       "Sexo",
       {"Prueba Hotelling Alfa=0.10"}},
      {"matrix",
       mhHotelling,
       true,
       0,
       false,
       "",
       "Sexo",
       {"Matriz de D² ", "Comparación de: Sexo. Nivel de significación=0.05"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Encuesta({"Sexo", "Ejercicio"});
    manova.opciones.Metodo = c.metodo;
    manova.opciones.Matricial = c.matricial;
    manova.opciones.Nivel = c.nivel;
    manova.opciones.Otro = c.otro;
    manova.opciones.TextoOtro = c.texto;
    manova.opciones.MediasAComparar = c.medias;
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    Textos h1 = Bloques("<H1>");
    Textos comparaciones;
    for (const std::string& t : h1)
      if (t.rfind("Prueba", 0) == 0 || t.rfind("Matriz de D", 0) == 0 ||
          t.rfind("Comparación", 0) == 0)
        comparaciones.push_back(t);
    EXPECT_EQ(comparaciones, c.titulos);
  }
  // With all terms, one list per term in model order.
  Encuesta({"Sexo", "Ejercicio"});
  manova.opciones.Metodo = mhHotelling;
  manova.opciones.Matricial = false;
  manova.opciones.Otro = false;
  manova.opciones.MediasAComparar = "Todas las medias";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const std::vector<Filas> listas = TablasTras("Prueba Hotelling Alfa=0.05");
  ASSERT_EQ(listas.size(), 2u);
  EXPECT_EQ(listas[0][0][0], "CSexo");
  EXPECT_EQ(listas[1][0][0], "CEjercicio");
}

TEST(ManovaLevel, TheLevelOfTheOptions) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TManova m;
  struct Caso {
    int nivel;
    bool otro;
    const char* texto;
    double alfa;
  } casos[] = {{0, false, "0.3", 0.05},
               {1, false, "", 0.01},
               {-1, true, "0.07", 0.07},
               {-1, true, "0,07", 0.1},
               {-1, true, "x", 0.1}};
  for (const Caso& c : casos) {
    m.opciones.Nivel = c.nivel;
    m.opciones.Otro = c.otro;
    m.opciones.TextoOtro = c.texto;
    EXPECT_DOUBLE_EQ(m.Alfa(), c.alfa) << c.texto;
  }
}

// With partitions the form is asked once and each partition's tables get its heading; a
// model line that yields no incidence vector adds nothing.
TEST_F(CorridaManova, PartitionsShareOneFormAndGetTheirHeadings) {
  Iris();
  Textos lote;
  for (int i = 0; i < 150; ++i) lote.push_back(i % 2 == 0 ? "L1" : "L2");
  Columna(6, "Lote", tdCategoria, lote);
  s.roles.push_back({TCajaDeRol::By, {"Lote"}});
  manova.opciones.Modelo = {"Especie", "Nada"};
  int mostrado = 0;
  manova.MostrarDialogo = [&](TOperGen&) { return ++mostrado > 0; };
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(TablasTras(kTitulos[0]).size(), 2u);
  const Textos h2 = Bloques("<H2>");
  EXPECT_EQ(std::count_if(h2.begin(), h2.end(),
                          [](const std::string& t) { return t.find("L1") != std::string::npos; }),
            4);
  EXPECT_EQ(std::count_if(h2.begin(), h2.end(),
                          [](const std::string& t) { return t.find("L2") != std::string::npos; }),
            4);
  for (const Filas& t : TablasTras(kTitulos[0])) EXPECT_EQ(t.size(), 3u);
}

// "Cancelar" ends the run silently, without tables.
TEST_F(CorridaManova, CancelEndsSilently) {
  Iris();
  manova.MostrarDialogo = [](TOperGen&) { return false; };
  EXPECT_FALSE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
}

}  // namespace manova_run_test
}  // namespace corvana
