// The power spectrum through the analysis frame, headless: the table and graph of lh against
// R's spec.pgram (time_series_reference.R), the rows of even and odd lengths, the peak of a
// sinusoid, missing and constant values, and series of fewer than two valid values.
#include "stats/timeseries/power_spectrum_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/time_series_reference.h"

namespace corvana::power_spectrum_test {

namespace ref = prueba::referencia_series;
using prueba::Numero;
using prueba::Textos;

// Runs the power spectrum of one series and checks its table, its graph and its warnings. Serie
// fills column 1 and the roles, Correr runs the analysis, and Avisos and Elementos read the result
// document, whose first table is the general information and whose second is the spectrum. For n
// valid values the spectrum has trunc(n / 2) + 1 rows, from frequency 0 to 0.5. The graph
// collection is kept between the runs of a test, so it is cleared before a run whose graphs are
// counted.
class CorridaDelEspectro : public prueba::CorridaDePrueba {
 protected:
  CorridaDelEspectro() {
    algoritmo = [this](TOperGen& o) {
      EspectroDePotencia(o, EncabezadosDeEspectroDePotencia(), graficos);
    };
  }
  void Serie(const Textos& celdas) {
    Columna(1, "lh", tdReal, celdas);
    s.roles = {{TCajaDeRol::Y, {"lh"}}};
  }
  std::vector<std::string> Avisos() const {
    std::vector<std::string> avisos;
    const auto& lineas = op.Resultado->Lineas();
    // The text of a warning is the line after its "<W1>" mark; stopping one line early keeps that
    // read in range, also for an empty document.
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<W1>") avisos.push_back(lineas[i + 1]);
    return avisos;
  }
  // The spectrum column of the run's second table.
  std::vector<double> Elementos() const {
    std::vector<double> e;
    // at(1) throws when the run wrote no spectrum table, so this may be called only after a run
    // with at least two valid values. Row 0 is the header and is skipped.
    const prueba::FilasDeTabla filas = prueba::TablasDe(*op.Resultado).at(1);
    for (std::size_t i = 1; i < filas.size(); ++i) e.push_back(Numero(filas[i][1]));
    return e;
  }
  TGraficos graficos;
};

Textos CeldasDeLh() {
  return prueba::Celdas(std::vector<double>(std::begin(ref::kLh), std::end(ref::kLh)));
}

TEST_F(CorridaDelEspectro, TableAndGraphOfLhMatchR) {
  Serie(CeldasDeLh());
  Textos nombres;
  for (int i = 1; i <= 48; ++i) nombres.push_back("p" + std::to_string(i));
  Columna(2, "nombre", tdCategoria, nombres);
  s.roles = {{TCajaDeRol::Y, {"lh"}}, {TCajaDeRol::Rotulo, {"nombre"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Avisos().empty());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  const prueba::FilasDeTabla& general = tablas[0];
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(general[0], (Textos{"CSerie", "CObs.#", "CMedia", "CVarianza", "CD.E."}));
  EXPECT_EQ(general[1][0], "Clh");
  EXPECT_EQ(general[1][1], "I48");
  for (int j = 0; j < 3; ++j)
    EXPECT_NEAR(Numero(general[1][static_cast<std::size_t>(2 + j)]), ref::kMediaVarianzaDesvio[j],
                1e-12);

  // The tolerance is scaled by the largest ordinate, so small ordinates are judged by their error
  // against the peak and not against their own size.
  const double mayor = *std::max_element(std::begin(ref::kEspectro), std::end(ref::kEspectro));
  const prueba::FilasDeTabla& filas = tablas[1];
  ASSERT_EQ(filas.size(), 26u);
  EXPECT_EQ(filas[0], (Textos{"CEspectro de potencia", "CCoef"}));
  for (int i = 0; i <= 24; ++i) {
    const Textos& fila = filas[static_cast<std::size_t>(1 + i)];
    // The reference array begins at frequency 1/48, hence the index i - 1. The row for frequency 0
    // is expected to be 0, as in a periodogram of values whose mean has been removed.
    const double esperado = i == 0 ? 0 : ref::kEspectro[i - 1];
    // 0.5 * i / 24 is i / 48: row 12 stands for 0.25 and row 24 for 0.5.
    EXPECT_NEAR(Numero(fila[0]), 0.5 * i / 24, 1e-15) << i;
    EXPECT_NEAR(Numero(fila[1]), esperado, 1e-12 * mayor) << i;
  }

  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "Espectro de potencia");
  EXPECT_FALSE(g.Titulo->GetVisible());
  ASSERT_EQ(g.Count(), 1);
  const TSerie& puntos = *g.getSerie(0);
  EXPECT_EQ(puntos.FTipo, stScatterPlot);
  EXPECT_EQ(puntos.getetiqueta(), "Espectro de potencia");
  EXPECT_EQ(puntos.Fbrush.Color, TSerie::getpaleta(2));
  EXPECT_EQ(puntos.FDefaultSize, 5);
  EXPECT_TRUE(puntos.FConnector.FVisible);
  ASSERT_EQ(puntos.Count(), 25);
  for (int i = 0; i <= 24; ++i) {
    const TItemGrafico& p = *puntos.Item(i);
    EXPECT_NE(dynamic_cast<const TScatterplotItem*>(&p), nullptr);
    EXPECT_NEAR(p.getxx(), 0.5 * i / 24, 1e-15);
    EXPECT_NEAR(p.FDatos.Getvalue(1), i == 0 ? 0 : ref::kEspectro[i - 1], 1e-12 * mayor);
    // A point stands for a frequency but takes its case number and label from record i + 1, so
    // frequency 0 carries "p1" and the last point "p25".
    EXPECT_EQ(p.FCasos.Getvalue(1), i + 1);
    EXPECT_EQ(p.Rotulo(), "p" + std::to_string(i + 1));
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "Espectro de potencia");
  EXPECT_EQ(marco.EjeX->FPosicion, centrado);
  EXPECT_EQ(marco.EjeX->FMin, 0);
  EXPECT_EQ(marco.PrimerEjeY().FMin, 0);
  EXPECT_EQ(marco.FShiftLeft, 2 * puntos.Item(0)->GetSize());
  // The equality above would also hold with both sides zero; this makes sure that there is a real
  // margin.
  EXPECT_GT(marco.FShiftLeft, 0);
  // The flag stays false although a graph was made, so it cannot be used to tell whether the run
  // produced one.
  EXPECT_FALSE(op.GraphicMethod);
}

TEST_F(CorridaDelEspectro, LengthsPeaksMissingAndConstantValues) {
  Textos sinusoide, veinte, veintiuno, conFaltantes, constante;
  // The cosine has period 4, which is frequency 0.25; the small term of period 3 adds a second
  // component that must not move the peak.
  for (int t = 1; t <= 40; ++t)
    sinusoide.push_back(std::to_string(std::cos(std::numbers::pi * t / 2) + 0.1 * (t % 3)));
  for (int t = 1; t <= 21; ++t) veintiuno.push_back(std::to_string(std::sin(0.9 * t) + t % 5));
  // Dropping the last of the 21 values leaves both series with the same first twenty, so their
  // spectra can be compared element by element.
  veinte.assign(veintiuno.begin(), veintiuno.end() - 1);
  // The twenty values with empty cells among them.
  conFaltantes = veinte;
  // The positions ascend, so later insertions do not move earlier ones: the 23 cells end with gaps
  // at 0, 7 and 15 and the twenty values in their order.
  for (int i : {0, 7, 15}) conFaltantes.insert(conFaltantes.begin() + i, "");
  constante.assign(12, "0.1");

  Serie(veinte);
  ASSERT_TRUE(Correr());
  // Kept before the next run replaces the document, as the cases below are compared with it.
  const std::vector<double> deVeinte = Elementos();
  ASSERT_EQ(deVeinte.size(), 11u);
  const prueba::FilasDeTabla filas = prueba::TablasDe(*op.Resultado)[1];
  EXPECT_NEAR(Numero(filas[2][0]), 0.05, 1e-15);
  EXPECT_NEAR(Numero(filas[11][0]), 0.5, 1e-15);

  struct Caso {
    const char* nombre;
    const Textos& celdas;
    int validos;
    int filas;
  };
  // The rows follow trunc(validos / 2) + 1: 40 gives 21, 21 and 20 both give 11, and 12 gives 7.
  const Caso casos[] = {{"sinusoid", sinusoide, 40, 21},
                        {"21 values", veintiuno, 21, 11},
                        {"missing values", conFaltantes, 20, 11},
                        {"constant", constante, 12, 7}};
  for (const Caso& c : casos) {
    // The run on the twenty values has already left a graph, which would upset the count and be
    // the one found at index 0.
    graficos.limpiar();
    Serie(c.celdas);
    ASSERT_TRUE(Correr()) << c.nombre;
    EXPECT_TRUE(Avisos().empty()) << c.nombre;
    EXPECT_EQ(prueba::TablasDe(*op.Resultado)[0][1][1], "I" + std::to_string(c.validos))
        << c.nombre;
    const std::vector<double> e = Elementos();
    ASSERT_EQ(e.size(), static_cast<std::size_t>(c.filas)) << c.nombre;
    EXPECT_EQ(graficos.Count(), 1) << c.nombre;
    EXPECT_EQ(graficos.GetGrafico(0)->getSerie(0)->Count(), c.filas) << c.nombre;
    const std::string nombre = c.nombre;
    if (nombre == "sinusoid") {
      // Frequency 0.25 is row 10 of 0..20.
      EXPECT_EQ(std::max_element(e.begin(), e.end()) - e.begin(), 10);
    } else if (nombre == "constant") {
      // The mean of twelve 0.1 can be off by rounding, about 1e-17, and its square is far below
      // 1e-28, so the limit accepts rounding and nothing larger.
      for (double v : e) EXPECT_NEAR(v, 0, 1e-28);
    } else {
      // The last of 21 values takes no part; missing values close up.
      for (std::size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(e[i], deVeinte[i], 1e-13) << c.nombre;
    }
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(CorridaDelEspectro, FewerThanTwoValidValuesGetTheWarningOnly) {
  for (const Textos& celdas : {Textos{"", "2.5", ""}, Textos{"", ""}}) {
    Serie(celdas);
    ASSERT_TRUE(Correr());
    const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(tablas.size(), 1u);
    // The count here is of valid values, not records: three cells with one number give 1, two
    // empty cells give 0. The general table is written in both cases, before the warning.
    EXPECT_EQ(tablas[0][1][1], celdas.size() == 3 ? "I1" : "I0");
    EXPECT_EQ(Avisos(), (Textos{"Se necesitan al menos dos datos válidos para el espectro"}));
    EXPECT_EQ(graficos.Count(), 0);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace corvana::power_spectrum_test
