// The two-group comparisons run through the analysis frame on a table: how treatments are
// paired and named, the lists of active and omitted groups, the lists kept over partitions,
// both layouts of the t test, the F test's row, and the failures that end a run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/date_helpers.h"
#include "data/table/grid_column.h"
#include "stats/inference/independent_t_test.h"
#include "stats/inference/variance_f_test.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/inference/comparison_controls_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace two_population_comparison_test {

using Textos = std::vector<std::string>;
constexpr const char* kFalta = "R-1.26765060022823E30";
constexpr const char* kFaltaP = "P-1.26765060022823E30";

class CorridaDeDosGrupos : public ::testing::Test {
 protected:
  CorridaDeDosGrupos() {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Prueba T para muestras Independientes";
    op.OpcionesSelector = TopcionesSelector{};
    op.SetYlabel("Variables");
    op.SetXlabel("Criterios de clasificación");
    // As the dialogs' compute method: the comparison first, the dialog on a run's first
    // call, then the test.
    op.Algoritmo = [this](TOperGen& o) {
      std::unique_ptr<TComparacionDeDosPoblaciones> c;
      if (pruebaF)
        c = std::make_unique<TPruebaFParaComparacionDe2Varianzas>(controles, o);
      else
        c = std::make_unique<TPruebaTComparacionMediasMuestrasIndependientes>(controles, o,
                                                                              opciones);
      if (!o.AlgoritmoEjecutado) {
        ++dialogos;
        if (alMostrar) alMostrar(*c);
        o.Estado = cancelar ? 1 : 0;
      }
      c->execute();
    };
  }
  ~CorridaDeDosGrupos() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
    tabla->GrabarNroRegistros(static_cast<int>(valores.size()));
  }
  bool Correr() { return op.Ejecutar(); }
  std::vector<prueba::FilasDeTabla> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  Textos Items(const CajaDeLista& l) const { return l.Items(); }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{4, 12};
  prueba::SelectorQueElige s;
  prueba::ControlesDePrueba controles;
  TOperGen op;
  TOpcionesPruebaT opciones;
  bool pruebaF = false;
  bool cancelar = false;
  int dialogos = 0;
  std::function<void(TComparacionDeDosPoblaciones&)> alMostrar;
};

// Groups are the compacted treatment names in braces, in list order: every pair a < b, or
// the selection against the rest.
TEST_F(CorridaDeDosGrupos, PairsTreatmentsInListOrder) {
  Columna(1, "Clase", tdCategoria, {"A", "B", "C", "A", "B", "C", "D", "D"});
  Columna(2, "Y", tdReal, {"1", "4", "9", "2", "6", "12", "20", "21"});
  Columna(3, "Z", tdReal, {"5", "1", "3", "6", "2", "5", "1", "3"});
  s.roles = {{TCajaDeRol::Y, {"Y", "Z"}}, {TCajaDeRol::X, {"Clase"}}};
  alMostrar = [this](TComparacionDeDosPoblaciones&) {
    EXPECT_EQ(Items(controles.grupos), (Textos{"A", "B", "C", "D"}));
    EXPECT_EQ(controles.grupos.SelCount(), 1);
    EXPECT_TRUE(controles.grupos.Selected(0));
  };
  ASSERT_TRUE(Correr());
  auto t = Tablas();
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(t[0].size(), 1u + 2 * 6);
  const std::vector<std::pair<std::string, std::string>> pares{
      {"C{A}", "C{B}"}, {"C{A}", "C{C}"}, {"C{A}", "C{D}"},
      {"C{B}", "C{C}"}, {"C{B}", "C{D}"}, {"C{C}", "C{D}"}};
  // Each group's mean of each variable: a group met again, or in the next variable, is
  // loaded with that variable's values.
  const std::vector<std::vector<std::string>> medias{{"R1.5", "R5", "R10.5", "R20.5"},
                                                     {"R5.5", "R1.5", "R4", "R2"}};
  const std::vector<std::pair<int, int>> posiciones{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  for (std::size_t k = 0; k < 12; ++k) {
    const Textos& fila = t[0][k + 1];
    EXPECT_EQ(fila[1], k < 6 ? "CY" : "CZ") << k;
    EXPECT_EQ(std::pair(fila[2], fila[3]), pares[k % 6]) << k;
    const auto [a, b] = posiciones[k % 6];
    const auto& m = medias[k / 6];
    EXPECT_EQ(std::pair(fila[6], fila[7]),
              std::pair(m[static_cast<std::size_t>(a)], m[static_cast<std::size_t>(b)]))
        << k;
  }

  // A and C selected: one comparison of {A,C} against {B,D}, its values pooled in order.
  alMostrar = [this](TComparacionDeDosPoblaciones& c) {
    controles.Elegir({0, 2});
    c.ListaGruposOnClik();
    EXPECT_EQ(controles.comparaciones, TComparaciones::SeleccionVsRestantes);
  };
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}};
  ASSERT_TRUE(Correr());
  t = Tablas();
  ASSERT_EQ(t[0].size(), 2u);
  EXPECT_EQ(t[0][1][2], "C{A,C}");
  EXPECT_EQ(t[0][1][3], "C{B,D}");
  EXPECT_EQ(t[0][1][4], "I4");  // 1, 9, 2, 12
  EXPECT_EQ(t[0][1][6], "R6");
}

TEST_F(CorridaDeDosGrupos, TwoClassificationsNameTheirGroupsWithColons) {
  Columna(1, "A", tdCategoria, {"x", "x", "y", "y"});
  Columna(2, "B", tdEntero, {"1", "1", "2", "2"});
  Columna(3, "Y", tdReal, {"1", "2", "5", "7"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"A", "B"}}};
  ASSERT_TRUE(Correr());
  const auto t = Tablas();
  EXPECT_EQ(t[0][1][0], "CA*B");
  EXPECT_EQ(t[0][1][2], "C{x:1}");
  EXPECT_EQ(t[0][1][3], "C{y:2}");
}

TEST_F(CorridaDeDosGrupos, ListActions) {
  Columna(1, "Clase", tdCategoria, {"A", "B", "C", "D"});
  Columna(2, "Y", tdReal, {"1", "2", "3", "4"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}};
  cancelar = true;
  alMostrar = [this](TComparacionDeDosPoblaciones& c) {
    EXPECT_EQ(controles.rotulos.hipotesis, "prueba");
    EXPECT_EQ(controles.rotulos.hipotesisItems,
              (Textos{"Bilateral", "Unilateral derecha", "Unilateral Izquierda"}));
    EXPECT_EQ(controles.rotulos.comparaciones, "Comparaciones");
    EXPECT_EQ(controles.rotulos.comparacionesItems,
              (Textos{"Todos contra todos", "Selección vs restantes"}));
    EXPECT_EQ(controles.rotulos.omitir, "Omitir");
    EXPECT_EQ(controles.rotulos.restituir, "Restituir");
    EXPECT_EQ(controles.grupos.Hint(), "DblClick para desactivar");
    EXPECT_EQ(controles.omitidos.Hint(), "DblClick para activar");
    EXPECT_TRUE(controles.grupos.ShowHint() && controles.omitidos.ShowHint());

    // Three of four selected: only two move, from the last; the pairing goes back to 0,
    // which clears the selection.
    controles.comparaciones = TComparaciones::SeleccionVsRestantes;
    controles.Elegir({0, 1, 3});
    c.listagruposOnDblClick();
    EXPECT_EQ(Items(controles.grupos), (Textos{"A", "C"}));
    EXPECT_EQ(Items(controles.omitidos), (Textos{"D", "B"}));
    EXPECT_EQ(controles.comparaciones, TComparaciones::TodosContraTodos);
    EXPECT_EQ(controles.grupos.SelCount(), 0);

    // With two active, omitting is refused and changes nothing.
    controles.Elegir({0});
    c.listagruposOnDblClick();
    EXPECT_EQ(ui.ui.Textos(), Textos{"Acción inválida, deben especificarse al menos dos grupos"});
    EXPECT_EQ(Items(controles.grupos), (Textos{"A", "C"}));

    // "Restituir" appends at the end of the active list.
    controles.omitidos.SetSelected(1, true);
    c.ListaOmitidosOnDblClick();
    EXPECT_EQ(Items(controles.grupos), (Textos{"A", "C", "B"}));
    EXPECT_EQ(Items(controles.omitidos), (Textos{"D"}));

    // The pairing's click: 1 keeps the selection, 0 clears it.
    controles.Elegir({1});
    controles.comparaciones = TComparaciones::SeleccionVsRestantes;
    c.ComparacionesOnClick();
    EXPECT_EQ(controles.grupos.SelCount(), 1);
    controles.comparaciones = TComparaciones::TodosContraTodos;
    c.ComparacionesOnClick();
    EXPECT_EQ(controles.grupos.SelCount(), 0);
  };
  // Cancel ends the run silently.
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().size(), 1u);
  EXPECT_TRUE(Tablas().empty());
}

// The same treatments in a later partition show no dialog and keep the lists; a new one
// rebuilds them, shows the dialog and starts a new table.
TEST_F(CorridaDeDosGrupos, ListsKeptOverPartitions) {
  Columna(1, "Sitio", tdCategoria, {"1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"});
  Columna(2, "Clase", tdCategoria, {"A", "A", "B", "B", "A", "A", "B", "B", "A", "A", "E", "E"});
  Columna(3, "Y", tdReal, {"1", "2", "5", "7", "2", "4", "6", "9", "1", "3", "8", "8.5"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}, {TCajaDeRol::By, {"Sitio"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(dialogos, 2);
  const auto t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0][0][0], "CSitio");
  ASSERT_EQ(t[0].size(), 3u);
  EXPECT_EQ(t[0][1][0], "C1");
  EXPECT_EQ(t[0][2][0], "C2");
  ASSERT_EQ(t[1].size(), 2u);
  EXPECT_EQ(t[1][1][0], "C3");
  EXPECT_EQ(t[1][1][4], "C{E}");
  EXPECT_EQ(Items(controles.grupos), (Textos{"A", "E"}));
  // The horizontal table is left open for whatever the document writes next.
  EXPECT_TRUE(op.Resultado->TablaAbierta());
}

TEST_F(CorridaDeDosGrupos, HorizontalHeaderAndCells) {
  Columna(1, "Clase", tdCategoria, {"A", "A", "A", "B", "B", "B"});
  Columna(2, "Peso", tdReal, {"1", "2", "4", "6", "7", "9"});
  s.roles = {{TCajaDeRol::Y, {"Peso"}}, {TCajaDeRol::X, {"Clase"}}};
  opciones.varianzas = true;
  opciones.gl = true;
  opciones.nivel = 90;
  controles.hipotesis = THipotesis::UnilateralDerecha;
  ASSERT_TRUE(Correr());
  auto t = Tablas();
  EXPECT_EQ(t[0][0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "Cn(1)", "Cn(2)",
                             "CMedia(1)", "CMedia(2)", "CMedia(1)-Media(2)", "CLI(90)", "CLS(90)",
                             "CVar(1)", "CVar(2)", "CpHomVar", "CT", "Cgl", "Cp-valor",
                             "Cprueba"}));
  const Textos& f = t[0][1];
  EXPECT_EQ(Textos(f.begin(), f.begin() + 8),
            (Textos{"CClase", "CPeso", "C{A}", "C{B}", "I3", "I3", "R2.33333333333333",
                    "R7.33333333333333"}));
  EXPECT_EQ(f[10], kFalta);  // no upper limit on the right side
  EXPECT_EQ(f[15], "I4");
  EXPECT_EQ(f.back(), "CUnilatDer");

  controles.hipotesis = THipotesis::UnilateralIzquierda;
  opciones = TOpcionesPruebaT{};
  opciones.intervalo = false;
  opciones.homocedasticidad = false;
  ASSERT_TRUE(Correr());
  t = Tablas();
  EXPECT_EQ(t[0][0], (Textos{"CClasific", "CVariable", "CGrupo 1", "CGrupo 2", "Cn(1)", "Cn(2)",
                             "CMedia(1)", "CMedia(2)", "CMedia(1)-Media(2)", "CT", "Cp-valor",
                             "Cprueba"}));
  EXPECT_EQ(t[0][1].back(), "CUnilatIzq");
  controles.hipotesis = THipotesis::Bilateral;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas()[0][1].back(), "CBilateral");
}

// The vertical layout: per comparison a title with the partition, subtitles, the groups'
// names, the values; the dialog is shown again for every partition.
TEST_F(CorridaDeDosGrupos, VerticalLayoutOverTwoPartitions) {
  Columna(1, "Sitio", tdCategoria, {"1", "1", "1", "1", "2", "2", "2", "2"});
  Columna(2, "Clase", tdCategoria, {"A", "A", "B", "C", "A", "A", "B", "C"});
  Columna(3, "Y", tdReal, {"1", "2", "5", "7", "2", "4", "6", "9"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}, {TCajaDeRol::By, {"Sitio"}}};
  opciones.presentacion = TPresentacionPruebaT::Vertical;
  alMostrar = [this](TComparacionDeDosPoblaciones& c) {
    controles.Elegir({1, 2});
    c.ListaGruposOnClik();
  };
  ASSERT_TRUE(Correr());
  EXPECT_EQ(dialogos, 2);
  const auto t = Tablas();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (prueba::FilasDeTabla{
                      {"C", "CGrupo 1", "CGrupo 2"},
                      {"C", "CB", "CA"},
                      {"C", "CC", "C"},
                      {"Cn", "I2", "I2"},
                      {"CMedia", "R6", "R1.5"},
                      {"C", "C", "C"},
                      {"CMedia(1)-Media(2)", "R4.5", "C"},
                      {"CLI(95)", t[0][7][1], "C"},
                      {"CLS(95)", t[0][8][1], "C"},
                      {"CpHomVar", t[0][9][1], "C"},
                      {"CT", t[0][10][1], "C"},
                      {"Cp-valor", t[0][11][1], "C"},
                  }));
  const Textos& l = op.Resultado->Lineas();
  EXPECT_NE(std::ranges::find(l, "Sitio = 2"), l.end());
  EXPECT_NE(std::ranges::find(l, "Variable:Y - Clasific:Clase - prueba:Bilateral"), l.end());
  EXPECT_FALSE(op.Resultado->TablaAbierta());
}

// A failed check writes no row; when it is the partition's last comparison its reason ends
// the run and nothing is handed over.
TEST_F(CorridaDeDosGrupos, FailuresEndTheRunWithTheirReason) {
  Columna(1, "Clase", tdCategoria, {"A", "A", "B", "B", "C", "C", "D"});
  Columna(2, "Y", tdReal, {"1", "2", "3", "3", "", "", "10"});
  Columna(3, "Z", tdReal, {"4", "4", "4", "4", "7", "7", "7"});
  // All against all: C has no data and is last compared with D.
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{"El grupo {C} no contiene datos"});

  s.roles = {{TCajaDeRol::Y, {"Z"}}, {TCajaDeRol::X, {"Clase"}}};
  alMostrar = [this](TComparacionDeDosPoblaciones& c) {
    controles.Elegir({0, 1});
    c.ListaGruposOnClik();
  };
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "La variable Z, es constante en ambas muestras: {A,B} y {C,D}");

  // One treatment only: there is nothing to compare.
  Columna(1, "Clase", tdCategoria, {"A", "A", "A", "A", "A", "A", "A"});
  alMostrar = nullptr;
  for (bool f : {false, true}) {
    pruebaF = f;
    EXPECT_FALSE(Correr());
    EXPECT_EQ(ui.ui.Textos().back(),
              "La variable de clasificación debe identificar al menos dos grupos para la "
              "comparación");
  }
  EXPECT_TRUE(ventana.entregados.empty());
}

// A group of one value: the t test takes the pooled road without a homogeneity p; the F
// test writes the row with F and p missing.
TEST_F(CorridaDeDosGrupos, AOneValueGroup) {
  Columna(1, "Clase", tdCategoria, {"A", "A", "A", "D"});
  Columna(2, "Y", tdReal, {"1", "2", "4", "10"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}};
  opciones.nivelHomocedasticidad = 50;
  ASSERT_TRUE(Correr());
  auto t = Tablas();
  ASSERT_EQ(t[0].size(), 2u);
  EXPECT_EQ(t[0][1][5], "I1");
  EXPECT_EQ(t[0][0][11], "CpHomVar");
  EXPECT_EQ(t[0][1][11], kFaltaP);

  pruebaF = true;
  controles.hipotesis = THipotesis::UnilateralIzquierda;
  ASSERT_TRUE(Correr());
  t = Tablas();
  EXPECT_EQ(t[0], (prueba::FilasDeTabla{
                      {"CVariable", "CGrupo(1)", "CGrupo(2)", "Cn(1)", "Cn(2)", "CVar(1)",
                       "CVar(2)", "CF", "Cp", "Cprueba"},
                      {"CY", "C{A}", "C{D}", "I3", "I1", "R2.33333333333333", "R0", kFalta,
                       kFaltaP, "CUnilatIzq"},
                  }));
}

}  // namespace two_population_comparison_test
}  // namespace corvana
