// The smoothing runs through the analysis frame on the headless chart model: every method's
// saved column against R's values and under its name, the reuse and the making of columns,
// the rows written and those left alone, the graphs with and without partitions, the
// subtitles, the case order without an ordering variable and a second parameter that is no
// number.
#include "stats/models/smoothing_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/smoothed_series.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/smoothing_run_reference.h"

namespace corvana {
namespace smoothing_run_test {

namespace ref = prueba::referencia_suavizados;
using prueba::Textos;

constexpr int kCasos = 40;

class Suavizados : public prueba::CorridaDePrueba {
 protected:
  Suavizados() {
    // As the dialog does once accepted: the first call marks the algorithm as run.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) {
        o.Estado = 0;
        o.AlgoritmoEjecutado = true;
      }
      SuavizadosYAjustes(o, opciones, corrida, &graficos, columnasNuevas);
    };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas};
    Columna(1, "Dias", tdReal, ref::Dias);
    Columna(2, "Rendimiento", tdReal, ref::Rendimiento);
    Columna(3, "Peso", tdReal, ref::Peso);
    Textos lotes(kCasos, "a");
    for (int i = 20; i < kCasos; ++i) lotes[static_cast<std::size_t>(i)] = "b";
    Columna(4, "Lote", tdCategoria, lotes);
    tabla->GrabarDecimales(1, 0);
    tabla->GrabarDecimales(2, 2);
    tabla->GrabarDecimales(3, 1);
    Roles({"Rendimiento"}, true);
  }
  void Roles(const Textos& respuestas, bool conOrdenadora, bool porLote = false,
             bool rotulos = false) {
    s.roles = {{TCajaDeRol::Y, respuestas}};
    if (conOrdenadora) s.roles.push_back({TCajaDeRol::Z, {"Dias"}});
    if (porLote) s.roles.push_back({TCajaDeRol::By, {"Lote"}});
    if (rotulos) s.roles.push_back({TCajaDeRol::Rotulo, {"Lote"}});
  }
  // A new request: the dialog, and so the run's graphs, are made for each one.
  bool CorrerDeNuevo() {
    corrida = {};
    op.GraphicMethod = false;
    return Correr();
  }
  // The values of the column so labelled, one per table row; NaN for an empty cell.
  std::vector<double> Valores(const std::string& etiqueta) {
    const int j = tabla->IndiceDe(etiqueta, 2);
    EXPECT_GE(j, 1) << etiqueta;
    std::vector<double> v;
    for (int i = 1; i <= kCasos; ++i) {
      const std::string celda = j >= 1 ? tabla->LeerCelda(Row(i), Col(j)) : std::string();
      v.push_back(celda.empty() ? std::nan("")
                                : RtlFormat::TextoAReal(celda, '.').value_or(-12345));
    }
    return v;
  }
  static void IgualesAR(const std::vector<double>& obtenidos, const std::vector<double>& r,
                        double tolerancia) {
    ASSERT_EQ(obtenidos.size(), r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (std::isnan(r[i])) {
        EXPECT_TRUE(std::isnan(obtenidos[i])) << "row " << i + 1 << ": " << obtenidos[i];
      } else {
        EXPECT_NEAR(obtenidos[i], r[i], tolerancia * std::max(1.0, std::fabs(r[i])))
            << "row " << i + 1;
      }
    }
  }
  std::vector<std::string> Subtitulos() const {
    std::vector<std::string> t;
    const auto& lineas = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<H2>" && !lineas[i + 1].empty()) t.push_back(lineas[i + 1]);
    return t;
  }
  static Textos Etiquetas(const TGrafico& g) {
    Textos e;
    for (int k = 0; k < g.Count(); ++k) e.push_back(g.getSerie(k)->getetiqueta());
    return e;
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  bool columnasNuevas = false;
  TOpcionesSuavizado opciones;
};

TEST_F(Suavizados, EachMethodSavesRsValuesUnderItsNamedColumn) {
  struct Caso {
    int metodo;
    int periodo;
    double parametro;
    const char* gama;
    const char* respuesta;
    const char* nombre;
    const std::vector<double>& esperado;
    double tolerancia;
  };
  // The moving windows smooth Peso (no missing value, equally spaced days); the others
  // Rendimiento, whose row 17 has no value. A period of 1 or 2 is raised to 3; the name
  // shows the period asked for when it is larger, even where the window then grows to 5.
  const Caso casos[] = {
      {stMediaMovil, 1, 0.25, "0.25", "Peso", "MdiaMov_3_Peso*Dias", ref::MediaCentrada3, 1e-12},
      {stMediaMovil, 4, 0.25, "0.25", "Peso", "MdiaMov_4_Peso*Dias", ref::MediaCentrada4, 1e-12},
      {stMedianaMovil, 2, 0.25, "0.25", "Peso", "ManaMov_3_Peso*Dias", ref::MedianaCentrada3,
       1e-12},
      {stMediaMovilNoCentrada, 4, 0.25, "0.25", "Peso", "MdiaMovnNC_4_Peso*Dias",
       ref::MediaTrasera4, 1e-12},
      {stExponencial, 3, ref::Alfa, "0.25", "Rendimiento", "Exp_0.3_Rendimiento*Dias", ref::Simple,
       1e-12},
      {stDobleExponencial, 3, ref::Alfa, "0.6", "Rendimiento", "Dexp_0.3__Rendimiento*Dias",
       ref::Doble, 1e-12},
      {stHolt, 3, ref::Alfa, "0,6", "Rendimiento", "Holt_0.3_0.6_Rendimiento*Dias", ref::HoltNivel,
       1e-12},
      // R's local regression gives no weight beyond 0.999 of the largest distance and full
      // weight within 0.001 of it: differences of the order of 1e-8.
      {stRegLocPonderada, 3, ref::FraccionLowess, "0.25", "Rendimiento",
       "LOWESS_0.3_Rendimiento*Dias", ref::Lowess, 1e-6},
      {stPolinomio, 2, 0.25, "0.25", "Rendimiento", "Poli_2_Rendimiento*Dias", ref::Polinomio2,
       1e-10},
  };
  opciones.generarGrafico = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    opciones.metodo = c.metodo;
    opciones.periodo = c.periodo;
    opciones.parametro = c.parametro;
    opciones.gama = c.gama;
    Roles({c.respuesta}, true);
    const int antes = tabla->LeerNroCampos();
    ASSERT_TRUE(CorrerDeNuevo());
    // A new real column with the response's decimals.
    ASSERT_EQ(tabla->LeerNroCampos(), antes + 1);
    EXPECT_EQ(tabla->LeerEtiqueta(antes + 1), c.nombre);
    EXPECT_EQ(tabla->LeerTipoDato(antes + 1), tdReal);
    EXPECT_EQ(tabla->LeerDecimales(antes + 1), std::string(c.respuesta) == "Peso" ? 1 : 2);
    IgualesAR(Valores(c.nombre), c.esperado, c.tolerancia);
    EXPECT_EQ(Subtitulos(), (Textos{"valores esperados para " + std::string(c.respuesta) +
                                    " dado Dias de la grilla de datos"}));
  }
  EXPECT_TRUE(graficos.Count() == 0);
}

TEST_F(Suavizados, OverwriteReusesTheColumnAndOtherwiseAddsAUniqueOne) {
  opciones.metodo = stPolinomio;
  opciones.periodo = 2;
  opciones.generarGrafico = false;
  // A column of that name already holds other values on every row.
  tabla->GrabarEtiqueta(5, "Poli_2_Rendimiento*Dias");
  for (int i = 1; i <= kCasos; ++i) tabla->grabarceldadirecta(Row(i), Col(5), "999");
  // Rows 31 to 40 are outside the run.
  for (int i = 31; i <= kCasos; ++i) tabla->SetFilaSeleccionada(i, false);
  const int antes = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), antes);
  const std::vector<double> v = Valores("Poli_2_Rendimiento*Dias");
  // Row 17, without a response, is emptied; the rows outside keep their cells.
  EXPECT_TRUE(std::isnan(v[16]));
  for (int i = 0; i < 30; ++i) {
    if (i != 16) {
      EXPECT_NE(v[static_cast<std::size_t>(i)], 999) << i + 1;
    }
  }
  for (int i = 30; i < kCasos; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 999) << i + 1;

  // Without overwriting: a new column, its label made unique, which the selector lists.
  opciones.sobreescribir = false;
  ASSERT_TRUE(CorrerDeNuevo());
  ASSERT_EQ(tabla->LeerNroCampos(), antes + 1);
  const std::string nueva = tabla->LeerEtiqueta(antes + 1);
  EXPECT_NE(nueva, "Poli_2_Rendimiento*Dias");
  EXPECT_EQ(nueva.rfind("Poli_2_Rendimiento*Dias", 0), 0u) << nueva;
  bool listada = false;
  for (int i = 0; i < s.ListaVar.count(); ++i) listada = listada || s.ListaVar.Texto(i) == nueva;
  EXPECT_TRUE(listada);
}

TEST_F(Suavizados, TheNameIsCutToTheLongestColumnName) {
  opciones.metodo = stMediaMovil;
  opciones.generarGrafico = false;
  tabla->GrabarEtiqueta(3, "PesoFrescoDeLosFrutosCosechados");
  Roles({"PesoFrescoDeLosFrutosCosechados"}, true);
  ASSERT_TRUE(Correr());
  const std::string completo = "MdiaMov_3_PesoFrescoDeLosFrutosCosechados*Dias";
  const int maximo = tabla->LongMaxNombreDeColumnas;
  ASSERT_LT(maximo, static_cast<int>(completo.size()));
  EXPECT_EQ(tabla->LeerEtiqueta(tabla->LeerNroCampos()),
            completo.substr(0, static_cast<std::size_t>(maximo)));
  // Running again finds the cut name and rewrites the same column.
  const int columnas = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

TEST_F(Suavizados, TwoResponsesGiveTwoColumnsTwoSubtitlesAndOneGraph) {
  Roles({"Rendimiento", "Peso"}, true, false, true);
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  EXPECT_EQ(Subtitulos(),
            (Textos{"valores esperados para Rendimiento dado Dias de la grilla de datos",
                    "valores esperados para Peso dado Dias de la grilla de datos"}));
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "LOWESS");
  ASSERT_EQ(Etiquetas(g),
            (Textos{"Rendimiento", "Rendimiento_Predichos", "Peso", "Peso_Predichos"}));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(g.getSerie(k)->FTipo, k % 2 == 0 ? stScatterPlot : stSmootedScatterPlot) << k;
    EXPECT_EQ(g.getSerie(k)->Fbrush.Color, TSerie::getpaleta(k + 1)) << k;
  }
  // The original points in the days' order, each with its table row; row 17 has none.
  const TSerie& original = *g.getSerie(0);
  ASSERT_EQ(original.Count(), kCasos - 1);
  EXPECT_EQ(original.Item(0)->getxx(), 2);
  EXPECT_EQ(static_cast<int>(original.Item(0)->FCasos.Getvalue(1)), 15);
  EXPECT_DOUBLE_EQ(original.Item(0)->GetYY(), 12.18);
  // Every point keeps its case's label, also in the series drawn after a column was added.
  for (int k : {0, 2}) {
    const TSerie& serie = *g.getSerie(k);
    for (int i = 0; i < serie.Count(); ++i) {
      const int fila = static_cast<int>(serie.Item(i)->FCasos.Getvalue(1));
      EXPECT_EQ(serie.Item(i)->GetRotulo(), fila <= 20 ? "a" : "b") << k << ", row " << fila;
    }
  }
  // The smoothed line holds the saved values, and the method and its parameters.
  const auto& suavizada = static_cast<const TSerieSuavizada&>(*g.getSerie(1));
  EXPECT_EQ(suavizada.GetTipoSuavizado(), stRegLocPonderada);
  EXPECT_EQ(suavizada.FPE1, 3);
  EXPECT_EQ(suavizada.FPR1, 0.25);
  EXPECT_TRUE(suavizada.Fsuavizada);
  ASSERT_EQ(suavizada.Count(), kCasos - 1);
  const std::vector<double> guardados = Valores("LOWESS_0.25_Rendimiento*Dias");
  for (int i = 0; i < suavizada.Count(); ++i) {
    const TItemGrafico& p = *suavizada.Item(i);
    const int fila = static_cast<int>(p.FCasos.Getvalue(1));
    // The cell holds 15 significant digits.
    EXPECT_NEAR(p.GetYY(), guardados[static_cast<std::size_t>(fila - 1)], 1e-12 * p.GetYY())
        << fila;
  }
  EXPECT_FALSE(std::isnan(Valores("LOWESS_0.25_Peso*Dias")[16]));
  // The axes: the days' label and decimals, the last response's on Y.
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Dias");
  EXPECT_EQ(g.coordenadas->EjeX->LaEscala->GetDecimales(), 0);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Peso");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().LaEscala->GetDecimales(), 1);
}

TEST_F(Suavizados, WithoutTheGraphOrTheOriginalSeries) {
  // No graph: the column is still written.
  opciones.generarGrafico = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);
  EXPECT_FALSE(std::isnan(Valores("LOWESS_0.25_Rendimiento*Dias")[0]));

  // Without the original series: the smoothed line alone, the title untouched.
  opciones.generarGrafico = true;
  opciones.incluirSerieOriginal = false;
  ASSERT_TRUE(CorrerDeNuevo());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(Etiquetas(g), (Textos{"Rendimiento_Predichos"}));
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);
}

TEST_F(Suavizados, PartitionsInTheSameGraphOrEachInItsOwn) {
  opciones.metodo = stPolinomio;
  opciones.periodo = 1;
  Roles({"Rendimiento"}, true, true);
  // Each partition is fitted on its own rows, into the one column.
  opciones.particionesEnElMismoGrafico = true;
  ASSERT_TRUE(Correr());
  IgualesAR(Valores("Poli_1_Rendimiento*Dias"), ref::Polinomio1PorLote, 1e-10);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& uno = *graficos.GetGrafico(0);
  EXPECT_EQ(uno.Titulo->FText, "Poli");
  EXPECT_EQ(Etiquetas(uno), (Textos{"Rendimiento-a", "Rendimientoa_Predichos", "Rendimiento-b",
                                    "Rendimientob_Predichos"}));
  EXPECT_EQ(
      Subtitulos(),
      (Textos{"Lote = a valores esperados para Rendimiento dado Dias de la grilla de datos",
              "Lote = b valores esperados para Rendimiento dado Dias de la grilla de datos"}));

  opciones.particionesEnElMismoGrafico = false;
  ASSERT_TRUE(CorrerDeNuevo());
  ASSERT_EQ(graficos.Count(), 3);
  for (int k = 1; k <= 2; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k);
    const std::string clave = k == 1 ? "a" : "b";
    EXPECT_EQ(g.Titulo->FText, "Lote = " + clave);
    EXPECT_EQ(Etiquetas(g), (Textos{"Rendimiento", "Rendimiento" + clave + "_Predichos"}));
  }
}

TEST_F(Suavizados, WithoutAnOrderingVariableTheCaseOrderIsUsed) {
  opciones.metodo = stPolinomio;
  opciones.periodo = 1;
  Roles({"Rendimiento"}, false);
  ASSERT_TRUE(Correr());
  IgualesAR(Valores("Poli_1_Rendimiento*Caso"), ref::Polinomio1PorCaso, 1e-10);
  ASSERT_EQ(graficos.Count(), 1);
  EXPECT_EQ(graficos.GetGrafico(0)->coordenadas->EjeX->etiqueta->FText, "Caso");
  EXPECT_EQ(Subtitulos(),
            (Textos{"valores esperados para Rendimiento dado Caso de la grilla de datos"}));
}

TEST_F(Suavizados, ASecondParameterThatIsNoNumberFailsOnlyTheMethodsThatReadIt) {
  opciones.generarGrafico = false;
  opciones.gama = "alto";
  const int antes = tabla->LeerNroCampos();
  for (int metodo : {stDobleExponencial, stHolt}) {
    opciones.metodo = metodo;
    EXPECT_FALSE(CorrerDeNuevo()) << metodo;
    EXPECT_EQ(tabla->LeerNroCampos(), antes) << metodo;
  }
  EXPECT_FALSE(ui.ui.mensajes.empty());
  // The simple smoothing has no second parameter.
  opciones.metodo = stExponencial;
  EXPECT_TRUE(CorrerDeNuevo());
  EXPECT_EQ(tabla->LeerNroCampos(), antes + 1);
}

TEST(ParametrosDeSuavizado, TheFirstParameterAndTheProposedSpan) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  const std::pair<const char*, double> fracciones[] = {
      {"0.3", 0.3}, {"0,3", 0.3},   {" 0.75 ", 0.75}, {"0.99999", 0.99999}, {"1", 0.25},
      {"0", 0.25},  {"-0.2", 0.25}, {"1.5", 0.25},    {"abc", 0.25},        {"", 0.25}};
  for (const auto& [texto, esperado] : fracciones)
    EXPECT_DOUBLE_EQ(FraccionValidada(texto), esperado) << texto;
  const std::pair<int, const char*> propuestas[] = {
      {200, "0.25000"}, {100, "0.50000"}, {40, "0.50000"}, {1000, "0.05000"}, {300, "0.16667"}};
  for (const auto& [casos, esperado] : propuestas)
    EXPECT_EQ(FraccionPropuesta(casos), esperado) << casos;
}

}  // namespace smoothing_run_test
}  // namespace corvana
