// The class table and bars of a histogram: counts and densities against R's hist() and the
// class rule written in R (histogram_table_reference.R), values on the limits and beyond
// them, frequencies against their expanded twin, the automatic number of classes, the items
// and ticks of each kind, the axes of a histogram on a graph, and the degenerate data
// (one value, a constant column, no observations).
#include "charts/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/histogram_table_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace histogram_table_test {

namespace ref = referencia_histograma;

// Builds one histogram at a time from plain vectors. A test sets kind and limits on it, calls
// execute, and reads the class table F, whose first and last rows are the two classes outside the
// limits.
class TablaDeClases : public ::testing::Test {
 protected:
  // The window gets a canvas of fixed size, 400 by 300. The canvas is declared before the window
  // double and so is destroyed after it.
  TablaDeClases() { ventana.lienzo = &lienzo; }

  // A histogram of the values (with their frequencies) with k classes, computed, not yet on
  // the graph.
  THistograma& Histograma(const std::vector<double>& y, int k, const std::vector<double>& f = {}) {
    // The previous histogram is destroyed here, so a reference from an earlier call dangles
    // afterwards. A test that compares two histograms has to copy what it needs from the first.
    serie = std::make_unique<THistograma>(&grafico);
    serie->SetTipo(sthistograma);
    for (std::size_t i = 0; i < y.size(); ++i) {
      serie->Y.Setvalue(static_cast<int>(i) + 1, y[i]);
      if (!f.empty()) serie->Y.SetFreq(static_cast<int>(i) + 1, static_cast<std::int32_t>(f[i]));
    }
    // On entry to execute nclass is the number of classes asked for, and afterwards it includes
    // the two outer ones: 9 becomes 11.
    serie->nclass = k;
    return *serie;
  }
  // Column j of rows 2 .. nclass - 1.
  static std::vector<double> Columna(const THistograma& h, int j) {
    std::vector<double> c;
    for (int i = 2; i < h.nclass; ++i) c.push_back(h.F.Getvalue(i, j));
    return c;
  }

  prueba::UiDePrueba ui;
  LienzoSinVentana lienzo{QSize(400, 300)};
  prueba::VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
  std::unique_ptr<THistograma> serie;
};

// The reference data hold 1000 values, for which the automatic rule gives 9 classes, as log2(1001)
// is about 9.97. Absolute counts are compared exactly, since they are whole numbers, and densities
// with a relative tolerance.
TEST_F(TablaDeClases, CountsDensitiesAndRunningSumsAgreeWithHist) {
  THistograma& h = Histograma(ref::kDatos, 9);
  ASSERT_TRUE(h.execute());
  ASSERT_EQ(h.nclass, 11);
  EXPECT_EQ(Columna(h, hcFrecuenciaAbsoluta), ref::kConteosAutomaticos);
  const std::vector<double> densidad = Columna(h, hcDensidad);
  double acumulada = 0;
  for (std::size_t i = 0; i < densidad.size(); ++i) {
    EXPECT_NEAR(densidad[i], ref::kDensidadesAutomaticas[i],
                1e-12 * ref::kDensidadesAutomaticas[i]);
    // Columna leaves out row 1, so its element 0 is row 2 of the table.
    const int fila = static_cast<int>(i) + 2;
    acumulada += ref::kConteosAutomaticos[i];
    EXPECT_DOUBLE_EQ(h.F.Getvalue(fila, hcFrecuenciaRelativa), ref::kConteosAutomaticos[i] / 1000);
    EXPECT_DOUBLE_EQ(h.F.Getvalue(fila, hcAbsolutaAcumulada), acumulada);
    EXPECT_NEAR(h.F.Getvalue(fila, hcRelativaAcumulada), acumulada / 1000, 1e-12);
  }
  // The classes below the lower and from the upper limit stay empty.
  for (int fila : {1, h.nclass})
    for (int j : {hcFrecuenciaAbsoluta, hcFrecuenciaRelativa, hcDensidad})
      EXPECT_EQ(h.F.Getvalue(fila, j), 0) << fila << "," << j;
  // The last class is empty, but its running sum still carries the total of the classes before it.
  EXPECT_DOUBLE_EQ(h.F.Getvalue(h.nclass, hcRelativaAcumulada), 1);
}

TEST_F(TablaDeClases, ValuesOnLimitsAndBeyondThemFollowTheClassRule) {
  struct Caso {
    double inferior, superior;
    int clases;
    const std::vector<double>* esperado;
  };
  // Both cases fix the limits by hand. 0 to 20 in 10 classes has width 2, and 8 to 12 in 4 classes
  // has width 1 and leaves the data beyond those limits out of the inner rows.
  for (const Caso& c :
       {Caso{0, 20, 10, &ref::kConteosPares}, Caso{8, 12, 4, &ref::kConteosRecortados}}) {
    THistograma& h = Histograma(ref::kDatos, c.clases);
    h.FLimiteInferior = c.inferior;
    h.FLimiteSuperior = c.superior;
    h.execute();
    EXPECT_EQ(Columna(h, hcFrecuenciaAbsoluta), *c.esperado) << c.inferior << ".." << c.superior;
  }
}

// A value with frequency 3 must count as the same value entered three times, and a frequency of 0
// as a value that is absent. The whole tables are compared, not just the counts.
TEST_F(TablaDeClases, AFrequencyVariableCountsLikeItsExpandedTwin) {
  std::vector<double> expandidos;
  for (std::size_t i = 0; i < ref::kDatos.size(); ++i)
    for (int r = 0; r < ref::kFrecuencias[i]; ++r) expandidos.push_back(ref::kDatos[i]);
  THistograma& ponderado = Histograma(ref::kDatos, 10, ref::kFrecuencias);
  ponderado.FLimiteInferior = 0;
  ponderado.FLimiteSuperior = 20;
  ponderado.execute();
  EXPECT_EQ(Columna(ponderado, hcFrecuenciaAbsoluta), ref::kConteosParesPonderados);
  // The copy is needed because the next call of Histograma destroys the series behind ponderado.
  TStatMatrix tabla = ponderado.F;

  THistograma& gemelo = Histograma(expandidos, 10);
  gemelo.FLimiteInferior = 0;
  gemelo.FLimiteSuperior = 20;
  gemelo.execute();
  // Twelve rows are the 10 classes asked plus the two outer ones.
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= hcColumnas; ++j) EXPECT_EQ(gemelo.F.Getvalue(i, j), tabla.Getvalue(i, j));
}

// The width is (10 - 0) / 5 = 2. With the outer classes there are 7 rows, from -2 .. 0 with mark
// -1 up to 10 .. 12 with mark 11. A value on a limit belongs to the class below it, so 2 is not
// counted in 2 .. 4 and the 10s stay inside.
TEST_F(TablaDeClases, LimitsZeroToTenInFiveClasses) {
  THistograma& h = Histograma({2, 10, 10, MissingValue}, 5);
  h.FLimiteInferior = 0;
  h.FLimiteSuperior = 10;
  h.execute();
  EXPECT_EQ(h.d, 2);
  ASSERT_EQ(h.F.GetRows(), 7);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(h.F.Getvalue(i, hcLimiteInferior), -2 + 2 * (i - 1));
    EXPECT_EQ(h.F.Getvalue(i, hcLimiteSuperior), 2 * (i - 1));
    EXPECT_EQ(h.F.Getvalue(i, hcMarcaDeClase), -1 + 2 * (i - 1));
  }
  // 2 in the class 0 .. 2, both 10s in 8 .. 10; the missing value counts nowhere.
  EXPECT_EQ(Columna(h, hcFrecuenciaAbsoluta), (std::vector<double>{1, 0, 0, 0, 2}));
}

TEST(ClasesAutomaticas, IntegerPartOfLog2OfNPlusOneAtMost25) {
  // The pairs sit on both sides of the steps: 6 gives log2(7), about 2.8, so 2, while 7 gives
  // exactly 3. 16382 and 16383 do the same around 14. 33554431 is 2^25 - 1 and reaches 25 exactly,
  // and 100000000 would give 26 without the cap.
  const std::pair<long long, int> casos[] = {{0, 0},      {1, 1},          {6, 2},
                                             {7, 3},      {10000, 13},     {16382, 13},
                                             {16383, 14}, {100000000, 25}, {33554431, 25}};
  for (auto [n, k] : casos) EXPECT_EQ(ClasesAutomaticas(n), k) << n;
}

TEST_F(TablaDeClases, ItemsAndTicksByKindAndClassMarks) {
  struct Caso {
    int tipo, clases;
    bool marcas;
    int items, ticks;
    bool dobleLinea;
  };
  // Count kinds and the density have a bar for each row, 9 + 2 = 11, and the cumulative kinds one
  // fewer, 15 + 2 - 1 = 16. Ticks number one per row with class marks and one more without them,
  // until the 21 classes, where they drop to 5 and 6.
  const Caso casos[] = {
      {htAbsoluta, 9, true, 11, 11, false},           {htRelativa, 9, true, 11, 11, false},
      {htDensidad, 9, false, 11, 12, false},          {htAbsolutaAcumulada, 15, true, 16, 17, true},
      {htRelativaAcumulada, 15, false, 16, 18, true}, {htAbsoluta, 21, true, 23, 5, false},
      {htAbsoluta, 21, false, 23, 6, false},
  };
  for (const Caso& c : casos) {
    THistograma& h = Histograma(ref::kDatos, c.clases);
    h.HistogramaTipo = c.tipo;
    h.MarcasDeClase = c.marcas;
    h.execute();
    SCOPED_TRACE(testing::Message() << "kind " << c.tipo << ", " << c.clases << " classes");
    ASSERT_EQ(h.Count(), c.items);
    const TEje& ejeX = *h.GetEjex();
    EXPECT_EQ(ejeX.FTicks, c.ticks);
    EXPECT_EQ(ejeX.LaEscala->fdobleline, c.dobleLinea);
    const bool acumulada = c.tipo == htAbsolutaAcumulada || c.tipo == htRelativaAcumulada;
    // The kind is used as an offset into the table's columns, so the kind constants and the height
    // columns must keep the same order. Inserting a kind in between would make the bars read the
    // wrong column.
    const int altura = c.tipo + hcFrecuenciaAbsoluta;
    // Plain counts and relative frequencies are placed at the class mark. The density and the
    // running sums are placed at the upper limit.
    const int x = c.tipo == htAbsoluta || c.tipo == htRelativa ? hcMarcaDeClase : hcLimiteSuperior;
    for (int i = 0; i < h.Count(); ++i) {
      const TItemGrafico& barra = *h.Item(i);
      EXPECT_EQ(barra.xl, h.F.Getvalue(i + 1, hcLimiteInferior));
      EXPECT_EQ(barra.xr, h.F.Getvalue(i + 1, hcLimiteSuperior));
      EXPECT_EQ(barra.getxx(), h.F.Getvalue(i + 1, x));
      EXPECT_EQ(barra.GetYY(), h.F.Getvalue(i + 1, altura));
    }
    // With class marks the X range runs from the first to the last mark, else over the
    // outer classes.
    const double margen = c.marcas ? h.d / 2 : h.d;
    EXPECT_DOUBLE_EQ(h.FXMIN, h.GetLimiteInferior() - margen);
    EXPECT_DOUBLE_EQ(h.FXMAX, h.GetLimiteSuperior() + margen);
    EXPECT_EQ(h.FYMIN, 0);
    // Just the cumulative kinds leave out the last row as a bar.
    EXPECT_EQ(acumulada, h.Count() == h.nclass - 1);
  }
}

TEST_F(TablaDeClases, OnAGraphTheAxesTitleAndToolsWindowFollowTheTable) {
  THistograma& h = Histograma(ref::kDatos, 9);
  h.HistogramaTipo = htRelativaAcumulada;
  h.execute();
  // AddSerie takes the series over and leaves serie empty, so the raw pointer is the way to reach
  // it afterwards. The graph owns the object from then on.
  THistograma* enElGrafico = serie.get();
  grafico.AddSerie(std::move(serie));
  // The first execute left nclass at 11. The number asked must be set again before each run, or
  // the outer classes would be taken as asked for.
  enElGrafico->nclass = 9;
  enElGrafico->execute();
  const TEjeY& ejeY = grafico.coordenadas->PrimerEjeY();
  const TEjeX& ejeX = *grafico.coordenadas->EjeX;
  EXPECT_EQ(ejeY.FMin, 0);
  // The series' maximum with its margin, but at most 1 for relative kinds.
  EXPECT_EQ(ejeY.FMax, 1);
  EXPECT_DOUBLE_EQ(ejeX.FMin, enElGrafico->FXMIN);
  EXPECT_DOUBLE_EQ(ejeX.FMax, enElGrafico->FXMAX);
  EXPECT_EQ(ejeY.etiqueta->FText, "frec. rel. acumulada");
  // The window receives the limits of the Y axis first and then those of the X axis.
  EXPECT_EQ(ventana.limitesDeEjes, (std::vector<double>{0, 1, ejeX.FMin, ejeX.FMax}));

  // Changing the kind on the same series must replace the Y title and lift the cap of 1, so that
  // the axis rises above the tallest count.
  enElGrafico->HistogramaTipo = htAbsoluta;
  enElGrafico->nclass = 9;
  enElGrafico->execute();
  EXPECT_EQ(ejeY.etiqueta->FText, "frecuencia absoluta");
  EXPECT_GT(ejeY.FMax,
            *std::max_element(ref::kConteosAutomaticos.begin(), ref::kConteosAutomaticos.end()));
}

TEST_F(TablaDeClases, DegenerateDataGetOneClassOfWidthOneAndNoDivisionByZero) {
  struct Caso {
    std::vector<double> y, f;
    int clases;
    double inferior, d, conteo, densidad;
  };
  // For three equal values the rule asks for log2(4) = 2 classes, so d = 1 / 2 = 0.5. All three 7s
  // lie on the limit between 6.5 .. 7 and 7 .. 7.5 and go to the lower class, row 2, with density
  // 3 / (3 * 0.5) = 2. With zero frequencies the limits still come from the values, 1 and 3,
  // giving one class of width 2.
  const Caso casos[] = {
      // One value: one class, 4.5 .. 5.5.
      {{5}, {}, ClasesAutomaticas(1), 4.5, 1, 1, 1},
      // A constant column: two classes over 6.5 .. 7.5.
      {{7, 7, 7}, {}, ClasesAutomaticas(3), 6.5, 0.5, 3, 2},
      // Frequencies all 0: no observations, no classes asked, still one class and no 0/0.
      {{1, 3}, {0, 0}, ClasesAutomaticas(0), 1, 2, 0, 0},
  };
  for (const Caso& c : casos) {
    THistograma& h = Histograma(c.y, c.clases, c.f);
    h.execute();
    SCOPED_TRACE(testing::Message() << c.y.size() << " values");
    EXPECT_EQ(h.GetLimiteInferior(), c.inferior);
    EXPECT_EQ(h.d, c.d);
    EXPECT_EQ(h.F.Getvalue(2, hcLimiteInferior), c.inferior);
    EXPECT_EQ(h.F.Getvalue(2, hcFrecuenciaAbsoluta), c.conteo);
    EXPECT_EQ(h.F.Getvalue(2, hcDensidad), c.densidad);
    for (int i = 1; i <= h.nclass; ++i)
      for (int j = 1; j <= hcColumnas; ++j) EXPECT_TRUE(std::isfinite(h.F.Getvalue(i, j)));
    EXPECT_LT(h.FXMIN, h.FXMAX);
  }
}

}  // namespace histogram_table_test
}  // namespace corvana
