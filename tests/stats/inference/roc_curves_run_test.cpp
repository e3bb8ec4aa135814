// The sensitivity-specificity run through the analysis frame on the headless chart model:
// the coding of the response into successes, the graphs of the curves with their points,
// error bars, colours and axes, the ROC graph with its area table and subtitle, the loop of
// the options dialog over the responses, partitions and the records left out.
#include "stats/inference/roc_curves_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "tests/stats/inference/roc_curves_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace roc_curves_run_test {

namespace ref = prueba::referencia_roc;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// The options dialog as a script: the answers in order (accepted beyond the last), the
// responses it was shown for and the choices it hands over.
struct PreguntaDePrueba final : TPreguntaDeSensibilidad {
  bool Mostrar(TOperGen&, int jj) override {
    mostradas.push_back(jj);
    const std::size_t k = mostradas.size() - 1;
    return k >= respuestas.size() || respuestas[k];
  }
  TOpcionesSensibilidad Opciones() const override { return opciones; }

  std::vector<bool> respuestas;
  std::vector<int> mostradas;
  TOpcionesSensibilidad opciones;
};

Textos Celdas(std::span<const double> x) {
  return prueba::Celdas(std::vector<double>(x.begin(), x.end()));
}

struct Punto {
  double x, y, arriba, abajo;
};

std::vector<Punto> PuntosDe(const TSerie& serie) {
  std::vector<Punto> puntos;
  for (int i = 0; i < serie.Count(); ++i) {
    const TItemGrafico& p = *serie.Item(i);
    puntos.push_back({p.getxx(), p.GetYY(), p.FErrorUp, p.FErrorDown});
  }
  return puntos;
}

class CorridaDeSensibilidad : public prueba::CorridaDePrueba {
 protected:
  CorridaDeSensibilidad() {
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias};
    op.SetYlabel("Respuesta");
    op.SetZlabel("Variables de diagnóstico");
    algoritmo = [this](TOperGen& o) { CurvasDeSensibilidadEspecificidad(o, pregunta, &graficos); };
  }
  // The small case: response R (real, 0/1), diagnostic D.
  void Diez() {
    Columna(1, "R", tdReal, Celdas(ref::DiezRespuesta));
    Columna(2, "D", tdReal, Celdas(ref::DiezDiagnostico));
    s.roles = {{TCajaDeRol::Y, {"R"}}, {TCajaDeRol::Z, {"D"}}};
  }
  Textos Subtitulos() const {
    Textos t;
    const Textos& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") t.push_back(l[i + 1] == "</H2>" ? "" : l[i + 1]);
    return t;
  }
  const TGrafico& Grafico(int i) const { return *graficos.GetGrafico(i); }

  PreguntaDePrueba pregunta;
  TGraficos graficos;
};

// The default choices (sensitivity and specificity) on the small case: R's values at the
// cut-offs 2, 3, 4 and 5, each point with its error bar 100 sqrt(v (1 - v) / m), the
// series' looks, the axes, and no table.
TEST_F(CorridaDeSensibilidad, SensitivityAndSpecificityAgainstTheCutOff) {
  Diez();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(pregunta.mostradas, (std::vector<int>{1}));
  EXPECT_TRUE(op.GraphicMethod);
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = Grafico(0);
  ASSERT_EQ(g.Count(), 2);
  struct Curva {
    const char* etiqueta;
    int paleta;
    std::span<const double> valores;
    int denominador;
  };
  const Curva curvas[] = {{"Sensibilidad", 1, ref::DiezSensibilidad, 5},
                          {"Especificidad", 0, ref::DiezEspecificidad, 5}};
  for (int s = 0; s < 2; ++s) {
    const Curva& c = curvas[s];
    SCOPED_TRACE(c.etiqueta);
    const TSerie& serie = *g.getSerie(s);
    EXPECT_EQ(serie.getetiqueta(), c.etiqueta);
    EXPECT_EQ(serie.FTipo, stScatterPlot);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(c.paleta));
    EXPECT_EQ(serie.FConnector.Pen.Color, serie.Fbrush.Color);
    EXPECT_TRUE(serie.FConnector.FVisible);
    EXPECT_EQ(serie.FSize, 0);
    const std::vector<Punto> puntos = PuntosDe(serie);
    ASSERT_EQ(puntos.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      const double v = c.valores[k];
      EXPECT_EQ(puntos[k].x, ref::DiezCortes[k]);
      EXPECT_NEAR(puntos[k].y, 100 * v, 1e-9);
      EXPECT_NEAR(puntos[k].arriba, 100 * std::sqrt(v * (1 - v) / c.denominador), 1e-9);
      EXPECT_EQ(puntos[k].abajo, puntos[k].arriba);
    }
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "D");
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Porcentaje");
  EXPECT_EQ(marco.PrimerEjeY().FMin, 0);
  EXPECT_EQ(marco.PrimerEjeY().FMax, 100);
  EXPECT_EQ(marco.FShiftLeft, 0);
  EXPECT_EQ(g.Titulo->FText, "");
}

// The predictive values join in the order sensitivity, specificity, positive, negative,
// with their own denominators: the records at or above (positive) and below the cut-off.
TEST_F(CorridaDeSensibilidad, PredictiveValuesFollowInTheirOrder) {
  Diez();
  pregunta.opciones.cbVPPositivo = pregunta.opciones.cbVPNegativo = true;
  ASSERT_TRUE(Correr());
  const TGrafico& g = Grafico(0);
  ASSERT_EQ(g.Count(), 4);
  const std::span<const double> vpp = ref::DiezVPPositivo, vpn = ref::DiezVPNegativo;
  const int positivos[] = {9, 6, 3, 2};
  struct Curva {
    const char* etiqueta;
    int paleta;
    std::span<const double> valores;
    bool positivo;
  };
  const Curva curvas[] = {{"Valor predictivo positivo", 3, vpp, true},
                          {"Valor predictivo negativo", 4, vpn, false}};
  for (int s = 0; s < 2; ++s) {
    const Curva& c = curvas[s];
    SCOPED_TRACE(c.etiqueta);
    const TSerie& serie = *g.getSerie(2 + s);
    EXPECT_EQ(serie.getetiqueta(), c.etiqueta);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(c.paleta));
    const std::vector<Punto> puntos = PuntosDe(serie);
    ASSERT_EQ(puntos.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      const double v = c.valores[k];
      const int m = c.positivo ? positivos[k] : 10 - positivos[k];
      EXPECT_NEAR(puntos[k].y, 100 * v, 1e-9);
      EXPECT_NEAR(puntos[k].arriba, 100 * std::sqrt(v * (1 - v) / m), 1e-9);
    }
  }
}

// "Curvas ROC": the points (100 (1 - specificity), 100 sensitivity) without error bars,
// both axes 0 to 100 with no decimals, the titles, the graph's title and subtitle, and the
// table of areas against R, one row and one graph per diagnostic variable.
TEST_F(CorridaDeSensibilidad, RocCurvesWithTheirAreaTable) {
  Diez();
  Columna(3, "Perfecta", tdReal, {"1", "2", "3", "4", "6", "7", "8", "9", "5", "10"});
  s.roles = {{TCajaDeRol::Y, {"R"}}, {TCajaDeRol::Z, {"D", "Perfecta"}}};
  pregunta.opciones = {.cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const TGrafico& g = Grafico(0);
  ASSERT_EQ(g.Count(), 1);
  const TSerie& roc = *g.getSerie(0);
  EXPECT_EQ(roc.getetiqueta(), "Curvas ROC");
  EXPECT_EQ(roc.Fbrush.Color, TSerie::getpaleta(2));
  const std::vector<Punto> puntos = PuntosDe(roc);
  ASSERT_EQ(puntos.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(puntos[k].x, 100 * (1 - ref::DiezEspecificidad[k]), 1e-9);
    EXPECT_NEAR(puntos[k].y, 100 * ref::DiezSensibilidad[k], 1e-9);
    EXPECT_EQ(puntos[k].arriba, 0);
  }
  const TCoordenadas& marco = *g.coordenadas;
  for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()),
                          static_cast<const TEje*>(&marco.PrimerEjeY())}) {
    EXPECT_EQ(eje->FMin, 0);
    EXPECT_EQ(eje->FMax, 100);
    EXPECT_EQ(eje->LaEscala->GetDecimales(), 0);
  }
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "1-Especificidad(%)");
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Sensibilidad(%)");
  EXPECT_EQ(g.Titulo->FText, "Variable:R");
  EXPECT_EQ(g.SubTitulo->FText, "Area = 0.840 ± 0.135 - p-valor = 0.0058");
  EXPECT_EQ(Grafico(1).SubTitulo->FText, "Area = 1.000 ± 0.000 - p-valor < 0.0001");

  EXPECT_EQ(op.Resultado->GetDecimals(), 4);
  const Textos subtitulos = Subtitulos();
  ASSERT_GE(subtitulos.size(), 4u);
  EXPECT_EQ((Textos{subtitulos.end() - 4, subtitulos.end()}),
            (Textos{"", "Curvas ROC", "Variable:R", ""}));
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0], (Textos{"CVariables de diagnóstico", "CArea", "CE.E.", "Cp-valor"}));
  EXPECT_EQ(f[1][0], "CD");
  EXPECT_NEAR(Numero(f[1][1]), ref::DiezArea, 1e-12);
  EXPECT_NEAR(Numero(f[1][2]), ref::DiezErrorEstandar, 1e-12);
  EXPECT_NEAR(Numero(f[1][3]), ref::DiezP, 2e-7);
  EXPECT_EQ(f[2], (Textos{"CPerfecta", "R1", "R0", "P0"}));
}

// A response of one kind only has no area to test: A = 0, and E.E. and p missing rather
// than a p of 0; the subtitle shows them missing.
TEST_F(CorridaDeSensibilidad, AResponseOfOneKindHasNoTest) {
  Columna(1, "R", tdReal, {"1", "1", "1", "1"});
  Columna(2, "D", tdReal, {"1", "2", "3", "4"});
  s.roles = {{TCajaDeRol::Y, {"R"}}, {TCajaDeRol::Z, {"D"}}};
  pregunta.opciones = {.cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[1][1], "R0");
  EXPECT_TRUE(std::isnan(Numero(f[1][2])));
  EXPECT_TRUE(std::isnan(Numero(f[1][3])));
  EXPECT_EQ(Grafico(0).SubTitulo->FText, "Area = 0.000 ± sd - p-valor = sd");
}

// Fewer than three distinct diagnostic values leave no cut-off: the graph has its series
// without points and no left shift; with no curve checked it has no series. A record with a missing
// value in either column is left out of the measures.
TEST_F(CorridaDeSensibilidad, NoCutOffsAndMissingRecords) {
  Columna(1, "R", tdReal, {"0", "1", "0", "1", "", "1"});
  Columna(2, "D", tdReal, {"1", "2", "1", "2", "7", ""});
  s.roles = {{TCajaDeRol::Y, {"R"}}, {TCajaDeRol::Z, {"D"}}};
  ASSERT_TRUE(Correr());
  const TGrafico& g = Grafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->Count(), 0);
  EXPECT_EQ(g.getSerie(1)->Count(), 0);
  EXPECT_EQ(g.coordenadas->FShiftLeft, 0);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Porcentaje");

  // With no curve checked the graph still comes, empty.
  pregunta.opciones = {.cbSensibilidad = false, .cbEspecificidad = false};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(Grafico(1).Count(), 0);
  EXPECT_EQ(Grafico(1).coordenadas->FShiftLeft, 0);

  // The small case with two records that miss one value each gives R's area unchanged.
  Textos r = Celdas(ref::DiezRespuesta), d = Celdas(ref::DiezDiagnostico);
  r.insert(r.begin() + 3, "");
  d.insert(d.begin() + 3, "0");
  r.push_back("1");
  d.push_back("");
  Columna(1, "R", tdReal, r);
  Columna(2, "D", tdReal, d);
  pregunta.opciones = {.cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  ASSERT_TRUE(Correr());
  EXPECT_NEAR(Numero(Tabla()[1][1]), ref::DiezArea, 1e-12);
}

// Until a response's dialog is accepted it comes back for the next response, and a
// cancelled response writes nothing; once accepted it is not shown again, not for later
// responses nor for later partitions.
TEST_F(CorridaDeSensibilidad, TheDialogLoopsOverTheResponsesUntilAccepted) {
  Columna(1, "R1", tdReal, Celdas(ref::DiezRespuesta));
  Columna(2, "R2", tdReal, Celdas(ref::DiezRespuesta));
  Columna(3, "R3", tdReal, Celdas(ref::DiezRespuesta));
  Columna(4, "D", tdReal, Celdas(ref::DiezDiagnostico));
  Columna(5, "G", tdCategoria, {"a", "a", "a", "a", "a", "b", "b", "b", "b", "b"});
  s.roles = {{TCajaDeRol::Y, {"R1", "R2", "R3"}}, {TCajaDeRol::Z, {"D"}}, {TCajaDeRol::By, {"G"}}};
  pregunta.respuestas = {false};
  pregunta.opciones = {.cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(pregunta.mostradas, (std::vector<int>{1, 2}));
  // R2 and R3 in the first partition, all three in the second.
  ASSERT_EQ(graficos.Count(), 5);
  EXPECT_EQ(Grafico(0).Titulo->FText, "G = a, Variable:R2");
  EXPECT_EQ(Grafico(1).Titulo->FText, "G = a, Variable:R3");
  EXPECT_EQ(Grafico(2).Titulo->FText, "G = b, Variable:R1");
  EXPECT_EQ(prueba::TablasDe(*op.Resultado).size(), 5u);
  const Textos subtitulos = Subtitulos();
  EXPECT_EQ(std::count(subtitulos.begin(), subtitulos.end(), "G = a, Variable:R1"), 0);
  EXPECT_EQ(std::count(subtitulos.begin(), subtitulos.end(), "G = b, Variable:R1"), 1);
  EXPECT_EQ(op.ListaX.Count(), 0);

  // Without the ROC curve a partition's graph is titled after its key alone.
  pregunta = {};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 11);
  EXPECT_EQ(Grafico(5).Titulo->FText, "G = a");
  EXPECT_EQ(Grafico(10).Titulo->FText, "G = b");
}

TEST_F(CorridaDeSensibilidad, EveryResponseCancelledEndsTheRunWithNothing) {
  Diez();
  pregunta.respuestas = {false};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// A categorical response: its categories are the partition's, sorted; the chosen one is the
// success by its name, also where the partition lacks a category that the column's own list
// puts before it.
TEST_F(CorridaDeSensibilidad, TheChosenCategoryIsTheSuccess) {
  Columna(1, "R", tdCategoria,
          {"sano", "sano", "sano", "sano", "enfermo", "enfermo", "enfermo", "enfermo", "sano",
           "enfermo", "dudoso"});
  Columna(2, "D", tdReal, Celdas(ref::DiezDiagnostico));
  Columna(3, "G", tdCategoria, {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "b"});
  s.roles = {{TCajaDeRol::Y, {"R"}}, {TCajaDeRol::Z, {"D"}}, {TCajaDeRol::By, {"G"}}};
  pregunta.opciones = {
      .categoria = "enfermo", .cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  std::vector<std::string> categorias;
  algoritmo = [&](TOperGen& o) {
    if (categorias.empty()) categorias = CategoriasDeRespuesta(o, 1);
    CurvasDeSensibilidadEspecificidad(o, pregunta, &graficos);
  };
  ASSERT_TRUE(Correr());
  EXPECT_EQ(categorias, (std::vector<std::string>{"enfermo", "sano"}));
  EXPECT_NEAR(Numero(prueba::TablasDe(*op.Resultado).front()[1][1]), ref::DiezArea, 1e-12);
}

// The coding of a response into 1 (success) and 0, one case per road: the criteria against
// the mean, the median and the typed threshold (0 when it is not a number, either decimal
// separator), a category by its name, and an undefined-type response unchanged.
TEST_F(CorridaDeSensibilidad, SuccessCoding) {
  struct Caso {
    const char* nombre;
    TTipoDato tipo;
    Textos celdas;
    int criterio;
    std::string umbral;
    std::string categoria;
    std::vector<double> exitos;
  };
  const Caso casos[] = {
      // A 0/1 response with "mayores que ..." and the default 0.
      {"0/1 mayores que 0", tdReal, {"0", "1", "1", "0"}, 8, "0", "", {0, 1, 1, 0}},
      // Mean 2.5.
      {"> media", tdReal, {"1", "2", "3", "4"}, 0, "", "", {0, 0, 1, 1}},
      // Mean 2, which 2 equals.
      {">= media", tdEntero, {"0", "2", "4", "2"}, 1, "", "", {0, 1, 1, 1}},
      {"< media", tdEntero, {"0", "2", "4", "2"}, 2, "", "", {1, 0, 0, 0}},
      {"<= media", tdEntero, {"0", "2", "4", "2"}, 3, "", "", {1, 1, 0, 1}},
      // Median 3 (of 1, 3, 3, 10, 0 ordered 0 1 3 3 10); the mean 3.4 would differ.
      {"> mediana", tdReal, {"1", "3", "3", "10", "0"}, 4, "", "", {0, 0, 0, 1, 0}},
      {">= mediana", tdReal, {"1", "3", "3", "10", "0"}, 5, "", "", {0, 1, 1, 1, 0}},
      {"< mediana", tdReal, {"1", "3", "3", "10", "0"}, 6, "", "", {1, 0, 0, 0, 1}},
      {"<= mediana", tdReal, {"1", "3", "3", "10", "0"}, 7, "", "", {1, 1, 1, 0, 1}},
      {">= 2.5", tdReal, {"1", "2.5", "3"}, 9, "2.5", "", {0, 1, 1}},
      {"< 2.5", tdReal, {"1", "2.5", "3"}, 10, "2.5", "", {1, 0, 0}},
      {"<= 2.5", tdReal, {"1", "2.5", "3"}, 11, "2.5", "", {1, 1, 0}},
      {"= 2.5", tdReal, {"1", "2.5", "3"}, 12, "2.5", "", {0, 1, 0}},
      {"<> 2.5", tdReal, {"1", "2.5", "3"}, 13, "2.5", "", {1, 0, 1}},
      {"texto que no es numero", tdReal, {"-1", "0", "1"}, 8, "abc", "", {0, 0, 1}},
      {"fecha", tdfecha, {"01/01/2020", "01/06/2020", "01/12/2020"}, 0, "", "", {0, 0, 1}},
      {"categoria", tdCategoria, {"si", "no", "tal vez", "si"}, 8, "0", "si", {1, 0, 0, 1}},
      {"categoria ausente", tdCategoria, {"si", "no"}, 8, "0", "otra", {0, 0}},
      {"indefinida", tdIndefinido, {"1", "0", "2", "1"}, 0, "", "", {1, 0, 2, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Columna(1, "R", c.tipo, c.celdas);
    std::vector<double> y;
    for (int i = 1; i <= static_cast<int>(c.celdas.size()); ++i)
      y.push_back(tabla->LeerValor(Row(i), Col(1)));
    const TOpcionesSensibilidad o{
        .criterio = c.criterio, .umbral = c.umbral, .categoria = c.categoria};
    CodificarExitos(tabla.tabla.get(), 1, o, y);
    EXPECT_EQ(y, c.exitos);
  }

  // In a comma locale the threshold reads with either separator.
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  Columna(1, "R", tdReal, {"1", "2,5", "3"});
  for (const char* umbral : {"2,5", "2.5"}) {
    SCOPED_TRACE(umbral);
    std::vector<double> y{1, 2.5, 3};
    CodificarExitos(tabla.tabla.get(), 1, {.criterio = 9, .umbral = umbral}, y);
    EXPECT_EQ(y, (std::vector<double>{0, 1, 1}));
  }
}

}  // namespace roc_curves_run_test
}  // namespace corvana
