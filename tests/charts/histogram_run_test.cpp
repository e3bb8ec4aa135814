// The histogram run through the analysis frame on a table: frequencies taken by their
// integer part, a variable without valid values skipped while the others go on, manual
// classes at most 25, and the decimals of both scales.
#include "charts/histogram_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/plot_frame.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/charts/graph_window_double.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "texts/charts.h"

namespace corvana {
namespace histogram_run_test {

// Runs the analysis operator over a small table of four columns and six rows and reads the
// histograms from the global graph collection. The collection is a fresh one for each test, so
// graph 0 is the first one made by the test's own run.
class CorridaDeHistogramas : public ::testing::Test {
 protected:
  // The global collection is moved into anterior before the body installs a new one. The other way
  // round, the destructor would have nothing to put back.
  CorridaDeHistogramas() : anterior(std::move(Graficos)) {
    Graficos = std::make_unique<TGraficos>();
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Histograma";
    op.SetYlabel("Variables");
    op.SetFLabel("Frecuencias");
    // The lambda holds this and reads opciones when the operator runs, so a test may change the
    // options between two calls of Correr.
    op.Algoritmo = [this](TOperGen& o) { HistogramasDeLaParticion(o, opciones); };
    Columna(1, "x", tdReal, {"1.25", "2.5", "3.75", "5", "6.25", "7.5"}, 2);
    Columna(2, "vacia", tdReal, {"", "", "", "", "", ""}, 1);
    Columna(3, "n", tdReal, {"2.9", "1", "0", "3", "1.5", "1"}, 1);
    Columna(4, "m", tdEntero, {"100", "200", "300", "150", "250", "120"}, 0);
  }
  // The globals are reset while the table and the window doubles still exist, since members are
  // destroyed after this body. Moving anterior back destroys the test's graphs, and lastdata must
  // not outlive the table it points to.
  ~CorridaDeHistogramas() override {
    lastdata = nullptr;
    Graficos = std::move(anterior);
    G = nullptr;
  }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo,
               const std::vector<std::string>& valores, int decimales) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
    tabla->GrabarDecimales(j, decimales);
  }
  // The roles are replaced on each call, so nothing is left from an earlier run. The F role is
  // added when f names a variable, and without it the run has no frequency variable.
  bool Correr(const std::vector<std::string>& y, const std::vector<std::string>& f = {}) {
    s.roles = {{TCajaDeRol::Y, y}};
    if (!f.empty()) s.roles.push_back({TCajaDeRol::F, f});
    return op.Ejecutar();
  }
  const THistograma& Serie(int g) {
    return dynamic_cast<const THistograma&>(*Graficos->GetGrafico(g)->getSerie(0));
  }

  std::unique_ptr<TGraficos> anterior;
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::VentanaDeGraficosDePrueba graficos;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{4, 6};
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesHistograma opciones;
};

TEST_F(CorridaDeHistogramas, FrequenciesByTheirIntegerPartAndAnEmptyVariableSkipped) {
  ASSERT_TRUE(Correr({"vacia", "x"}, {"n"}));
  ASSERT_EQ(Graficos->Count(), 1);
  const THistograma& h = Serie(0);
  EXPECT_EQ(h.getetiqueta(), "Histograma-x");
  // Column n truncated: 2.9 gives 2 and 1.5 gives 1, while the 0 stays as a frequency. The sum is
  // 8, and rounding would have given 3 and 2 instead.
  const std::vector<int> esperadas = {2, 1, 0, 3, 1, 1};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(h.Y.GetFreq(i), esperadas[i - 1]) << i;
  // 8 observations: 3 classes.
  EXPECT_EQ(h.nclass, 5);
  const TGrafico& g = *Graficos->GetGrafico(0);
  EXPECT_EQ(g.coordenadas->EjeX->LaEscala->GetDecimales(), 2);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().LaEscala->GetDecimales(), 2);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "x");
  // Without partitions the title keeps its default text.
  EXPECT_EQ(g.Titulo->FText, TextoDe(Texto::TituloPorOmision));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(CorridaDeHistogramas, ManualClassesAtMost25AndScaleDecimalsByKindAndFit) {
  struct Caso {
    int tipo, ajuste, clases, nclass, decimalesY;
  };
  // The final nclass is the number asked plus the two outer classes: 3 gives 5, 4 gives 6, and 40
  // is cut to 25 and gives 27. Plain counts show no decimals on the Y scale, but a density or a
  // fitted normal curve needs 2.
  const Caso casos[] = {{htAbsoluta, ajNinguno, 40, 27, 0},
                        {htAbsolutaAcumulada, ajNinguno, 3, 5, 0},
                        {htAbsoluta, ajNormal, 4, 6, 2},
                        {htDensidad, ajNinguno, 25, 27, 2}};
  for (const Caso& c : casos) {
    // Without emptying the collection, Serie(0) would still return the histogram of the first
    // case.
    Graficos->limpiar();
    opciones = {.tipo = c.tipo, .automatico = false, .clases = c.clases, .ajuste = c.ajuste};
    // Large counts, so that the graph collection keeps the decimals of the scales.
    ASSERT_TRUE(Correr({"x"}, {"m"}));
    const THistograma& h = Serie(0);
    EXPECT_EQ(h.nclass, c.nclass) << c.clases;
    EXPECT_EQ(h.HistogramaTipo, c.tipo);
    EXPECT_EQ(h.FAjuste, c.ajuste);
    const TEjeY& ejeY = Graficos->GetGrafico(0)->coordenadas->PrimerEjeY();
    EXPECT_EQ(ejeY.LaEscala->GetDecimales(), c.decimalesY) << c.tipo << "," << c.ajuste;
    EXPECT_EQ(ejeY.etiqueta->FText, TituloDeFrecuencia(c.tipo));
  }
}

}  // namespace histogram_run_test
}  // namespace corvana
