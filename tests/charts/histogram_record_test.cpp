// The histogram's record in the graph file: its 23 lines after the inherited series record,
// read back field by field through the series factory, without recomputing the class table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/histogram.h"
#include "charts/series_factory.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace histogram_record_test {

// Counts line ends, so a last line without one would not be counted.
int Lineas(const std::string& texto) {
  return static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
}

TEST(RegistroDeHistograma, TheOwnRecordRoundTripsAndReadingRecomputesNothing) {
  prueba::UiDePrueba ui;
  prueba::VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
  THistograma h(&grafico);
  h.SetTipo(sthistograma);
  for (int i = 1; i <= 6; ++i) {
    h.Y.Setvalue(i, 1.5 * i);
    // The frequencies run 1, 2, 0, 1, 2, 0, so values with a frequency of zero have to survive the
    // file too.
    h.Y.SetFreq(i, i % 3);
  }
  h.nclass = 3;
  h.HistogramaTipo = htRelativaAcumulada;
  h.poligono = true;
  h.cuerpovisible = true;
  h.MarcasDeClase = false;
  h.Fseparadores = false;
  h.FLimiteInferior = 0.5;
  h.FAjuste = ajPareto;
  h.execute();
  // Each parameter has its own value, so two fields saved or read in the wrong order would show.
  // All are exact binary fractions with few digits, which text keeps without loss, so they can be
  // compared with ==.
  h.Weibulla = 1.25, h.Weibullb = 2.5, h.GumbelA = 3.75, h.GumbelB = 4.5;
  h.ParetoX0 = 0.125, h.ParetoTheta = 6.5, h.BetaA = 7.25, h.BetaB = 8.5;
  h.GammaR = 9.75, h.GammaL = 10.5;
  h.estimacionmaximoverosimil = true;
  // A cell no computation gives: reading must keep it.
  h.F.Setvalue(2, hcFrecuenciaAbsoluta, 999);

  TEscritorGrafico soloSerie;
  // The qualified call writes the inherited part alone, which must then be the exact beginning of
  // the full record.
  h.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  h.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  ASSERT_EQ(texto.substr(0, soloSerie.Contenido().size()), soloSerie.Contenido());
  // Y (count and 3 lines a value), F (column count, then each column as a vector), 21 more.
  const int filas = h.F.GetRows();
  // The six values of Y take 1 + 3 * 6 = 19 lines, and each column of F takes 1 + 3 * filas in the
  // same way.
  EXPECT_EQ(Lineas(texto) - Lineas(soloSerie.Contenido()),
            (1 + 3 * h.Y.Count()) + (1 + hcColumnas * (1 + 3 * filas)) + 21);

  std::unique_ptr<TSerie> leida = CrearSerieGrafica(sthistograma, &grafico);
  TLectorGrafico lector(texto);
  leida->cargar(lector);
  // Nothing may be left over: a field saved but not read would leave the reader short of the end.
  EXPECT_TRUE(lector.AlFinal());
  auto* l = dynamic_cast<THistograma*>(leida.get());
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->Y.Count(), 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(l->Y.Getvalue(i), 1.5 * i);
    EXPECT_EQ(l->Y.GetFreq(i), i % 3);
  }
  ASSERT_EQ(l->F.GetRows(), filas);
  // The file keeps 15 significant digits.
  const auto cerca = [](double a, double b) { return std::abs(a - b) <= 1e-14 * std::abs(b); };
  // Rounding to 15 digits shifts a value by at most 5e-15 of its size, within the 1e-14 allowed.
  // Where the saved cell is 0 the match has to be exact.
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= hcColumnas; ++j)
      EXPECT_PRED2(cerca, l->F.Getvalue(i, j), h.F.Getvalue(i, j)) << i << "," << j;
  EXPECT_EQ(l->F.Getvalue(2, hcFrecuenciaAbsoluta), 999);
  EXPECT_EQ(l->Count(), h.Count());
  EXPECT_EQ(l->Item(1)->GetYY(), h.Item(1)->GetYY());
  // The class count expected is 5, not the 3 set before execute().
  EXPECT_EQ(
      std::make_tuple(l->poligono, l->cuerpovisible, l->MarcasDeClase, l->HistogramaTipo, l->nclass,
                      l->estimacionmaximoverosimil, l->Fseparadores, l->FAjuste),
      std::make_tuple(true, true, false, int(htRelativaAcumulada), 5, true, false, int(ajPareto)));
  EXPECT_EQ((std::vector<double>{l->Weibulla, l->Weibullb, l->GumbelA, l->GumbelB, l->ParetoX0,
                                 l->ParetoTheta, l->BetaA, l->BetaB, l->GammaR, l->GammaL,
                                 l->FLimiteInferior}),
            (std::vector<double>{1.25, 2.5, 3.75, 4.5, 0.125, 6.5, 7.25, 8.5, 9.75, 10.5, 0.5}));
  // An automatic limit stays automatic.
  EXPECT_FALSE(EsValido(l->FLimiteSuperior));
  // The field itself holds no valid value, so the limit in use comes from the getter and has to
  // agree on both sides.
  EXPECT_EQ(l->GetLimiteSuperior(), h.GetLimiteSuperior());
  EXPECT_PRED2(cerca, l->d, h.d);
}

}  // namespace histogram_record_test
}  // namespace corvana
