// Species accumulation: the number of trajectories typed, species compared by their text,
// the exact replay of the generator's draws against R, the median against the expected
// richness, and the run's graph: labels, colours, span, limits and partitions.
#include "stats/ecology/species_accumulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/smoothed_series.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace species_accumulation_test {

using prueba::Textos;

// Follows a column of species codes from the records to the drawn curves, one stage at a time.
// EspeciesDeLosRegistros turns records into species numbers, TrayectoriasDeAcumulacion draws
// records and counts the species met so far, and ResumenDeTrayectorias reduces those counts to a
// median and two limits per sample size. The plain tests call these functions directly, while the
// Acumulacion fixture runs CurvasDeAcumulacionDeEspecies through a test operator and inspects the
// series and axes left in graficos. The draws come from the shared PlatformRandom, so the tests
// that compare numbers fix its seed just before drawing.
TEST(Trayectorias, TypedCountIsWholeAtLeastTenAndTextGivesHundred) {
  const struct {
    const char* texto;
    // "5" is raised to the minimum of 10, while "texto" and the empty string both fall back to 100
    // without an error.
    int T;
  } casos[] = {{"300", 300}, {"5", 10}, {"texto", 100}, {"", 100}, {"25", 25}};
  for (const auto& c : casos) EXPECT_EQ(TrayectoriasPedidas(c.texto), c.T) << c.texto;
  // A number with a fraction is an error, unlike plain text: it is neither rounded nor replaced by
  // 100.
  EXPECT_ANY_THROW(TrayectoriasPedidas("12.5"));
}

TEST(Trayectorias, SpeciesByTextAndMissingIsNone) {
  TvectorReal v;
  v.dim(5);
  for (int i = 1; i <= 5; ++i)
    v.Setvalue(i, std::vector<double>{1, 1.0, 2, MissingValue, 2}[i - 1]);
  int distintas = 0;
  const std::vector<int> e = EspeciesDeLosRegistros(v, distintas);
  // The missing record is not counted as a species, so 1, 1.0, 2, missing, 2 gives two.
  EXPECT_EQ(distintas, 2);
  // Species are numbered from 0 in order of first appearance, and -1 marks a record without
  // identifier, so -1 must not be used as an index.
  EXPECT_EQ(e, (std::vector<int>{0, 0, 1, -1, 1}));
}

// tests/stats/ecology/species_accumulation_replay.R replays the generator from seed 12345
// over these eight records (one without identifier) and prints S and apply(S, 2, median).
TEST(Trayectorias, ExactReplayOfTheGeneratorsDrawsMatchesR) {
  TvectorReal v;
  const std::vector<double> codigos = {0, 1, 0, 2, 1, MissingValue, 3, 0};  // a b a c b NA d a
  v.dim(8);
  for (int i = 1; i <= 8; ++i) v.Setvalue(i, codigos[static_cast<std::size_t>(i - 1)]);
  int distintas = 0;
  const std::vector<int> especies = EspeciesDeLosRegistros(v, distintas);
  // The seed has to be set right before the trajectories are drawn: a draw in between would shift
  // the sequence and break the match with the table below.
  PlatformRandom::FijarSemilla(12345);
  const int T = 5;
  const std::vector<int> S = TrayectoriasDeAcumulacion(especies, distintas, T);
  // Rows are trajectories and columns are sample sizes 1 to 8. The first row ends at 3 although
  // the records hold four species, which shows that records are drawn with replacement. A count
  // stays level when the draw repeats a species or hits the record without identifier.
  const int r[5][8] = {{1, 2, 2, 3, 3, 3, 3, 3},
                       {1, 1, 1, 1, 2, 3, 3, 4},
                       {1, 1, 1, 2, 3, 3, 3, 4},
                       {1, 1, 2, 3, 3, 3, 4, 4},
                       {1, 2, 3, 3, 3, 3, 3, 3}};
  for (int k = 0; k < T; ++k)
    for (int L = 0; L < 8; ++L)
      EXPECT_EQ(S[static_cast<std::size_t>(L * T + k)], r[k][L]) << "k " << k << " L " << L;
  const TCurvasDeAcumulacion c = ResumenDeTrayectorias(S, T, 8, 95);
  // With five trajectories the median is the third sorted count. At the fourth sample size the
  // counts 3, 1, 2, 3, 3 give 3, and at the last one 3, 4, 4, 4, 3 give 4.
  EXPECT_EQ(c.mediana, (std::vector<double>{1, 1, 2, 3, 3, 3, 3, 4}));
}

// R: ab <- c(10,5,3,2); n <- sum(ab); sapply(1:n, function(L) sum(1-(1-ab/n)^L))
TEST(Trayectorias, MedianLiesWithinOneOfTheExpectedRichness) {
  // Expected richness when drawing with replacement. For L = 2 the chances of missing each species
  // add up to 0.25 + 0.5625 + 0.7225 + 0.81 = 2.345, and 4 - 2.345 = 1.655.
  const double esperada[] = {1.000000, 1.655000, 2.110000, 2.442988, 2.697250, 2.897806, 3.059830,
                             3.193023, 3.303925, 3.397157, 3.476123, 3.543408, 3.601029, 3.650583,
                             3.693361, 3.730409, 3.762590, 3.790617, 3.815085, 3.836492};
  TvectorReal v;
  v.dim(20);
  const int abundancias[] = {10, 5, 3, 2};
  int i = 1;
  // The abundances add up to 20, so i runs from 1 to 20 and fills the vector exactly. Changing
  // them means changing dim(20) and the loops below too.
  for (int s = 0; s < 4; ++s)
    for (int a = 0; a < abundancias[s]; ++a) v.Setvalue(i++, s);
  int distintas = 0;
  const std::vector<int> especies = EspeciesDeLosRegistros(v, distintas);
  PlatformRandom::FijarSemilla(20261218);
  const int T = 1000;
  const TCurvasDeAcumulacion c =
      ResumenDeTrayectorias(TrayectoriasDeAcumulacion(especies, distintas, T), T, 20, 95);
  for (int L = 0; L < 20; ++L) {
    // The tolerance is a whole species because the median of integer counts moves in steps, while
    // the expected richness grows smoothly.
    EXPECT_NEAR(c.mediana[static_cast<std::size_t>(L)], esperada[L], 1.0) << "L " << L + 1;
    EXPECT_LE(c.inferior[static_cast<std::size_t>(L)], c.superior[static_cast<std::size_t>(L)]);
  }
}

TEST(Trayectorias, SpanAndAxisLimits) {
  const struct {
    int n;
    // The limit is the next multiple of 4 strictly above n, so 7 gives 8 but 8 gives 12. The spans
    // agree with 50 / n rounded to five decimals and held at 0.5 for small n: 50 / 300 gives
    // 0.16667.
    double fraccion, limite;
  } casos[] = {{100, 0.5, 104}, {200, 0.25, 204}, {300, 0.16667, 304}, {7, 0.5, 8}, {8, 0.5, 12}};
  for (const auto& c : casos) {
    EXPECT_DOUBLE_EQ(FraccionDeSuavizado(c.n), c.fraccion) << c.n;
    EXPECT_DOUBLE_EQ(LimiteDeEje(c.n), c.limite) << c.n;
  }
}

// Fixture with 24 records and four columns that a test picks by name through s.roles before
// calling Correr.
class Acumulacion : public prueba::CorridaDePrueba {
 protected:
  Acumulacion() {
    // Capturing this makes the run read opciones and indice when it executes, so a test can change
    // them between two calls to Correr.
    algoritmo = [this](TOperGen& o) {
      o.AlgoritmoEjecutado = true;
      CurvasDeAcumulacionDeEspecies(o, opciones, graficos, indice);
    };
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
    Textos especie, unica, vacia, zona;
    // Species a to d get five records and e gets four. Zona splits the records into two halves of
    // 12, which fixes the axis limit of each partition.
    for (int i = 0; i < 24; ++i) {
      especie.push_back(std::string(1, static_cast<char>('a' + i % 5)));
      unica.push_back("x");
      vacia.push_back("");
      zona.push_back(i < 12 ? "N" : "S");
    }
    Columna(1, "Especie", tdCategoria, especie);
    Columna(2, "Unica", tdCategoria, unica);
    Columna(3, "Vacia", tdReal, vacia);
    Columna(4, "Zona", tdCategoria, zona);
    opciones.trayectorias = "20";
  }
  // Lists the labels in series order, so comparing them also checks the order of drawing.
  static Textos Etiquetas(const TGrafico& g) {
    Textos e;
    for (int k = 0; k < g.Count(); ++k) e.push_back(g.getSerie(k)->getetiqueta());
    return e;
  }
  TGraficos graficos;
  TOpcionesAcumulacion opciones;
  // Passed to the run together with graficos. A test that runs twice puts it back to -1 first.
  int indice = -1;
};

TEST_F(Acumulacion, ThreeCurvesPerColumnOneColourEachDottedBands) {
  s.roles = {{TCajaDeRol::Y, {"Especie", "Unica", "Vacia"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  // The column without any identifier draws nothing.
  EXPECT_EQ(Etiquetas(g), (Textos{"Especie", "Especie(2.5)", "Especie(97.5)", "Unica", "Unica(2.5)",
                                  "Unica(97.5)"}));
  // The static_cast is unchecked and relies on these series being TSerieSuavizada.
  for (int k = 0; k < 6; ++k) {
    const auto& serie = static_cast<const TSerieSuavizada&>(*g.getSerie(k));
    EXPECT_EQ(serie.FTipoSuavizado, stRegLocPonderada);
    EXPECT_DOUBLE_EQ(serie.FPR1, 0.5);
    // The three curves of a column share one colour, and the palette entry follows the column's
    // first series: 1 for series 0 to 2, 4 for series 3 to 5.
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(k < 3 ? 1 : 4)) << k;
    // The first curve of each three is the median, drawn solid; the two limits are dotted.
    EXPECT_EQ(serie.FConnector.Pen.Style, k % 3 == 0 ? psSolid : psDot) << k;
    EXPECT_EQ(serie.Count(), 24);
  }
  // A single species: three flat curves at 1.
  for (int k = 3; k < 6; ++k)
    for (int L = 1; L <= 24; ++L)
      EXPECT_NEAR(static_cast<const TSerieSuavizada&>(*g.getSerie(k)).datos.Getvalue(L, 3), 1,
                  1e-9);
  const TCoordenadas& marco = *g.coordenadas;
  // 28 is the next multiple of 4 above the 24 records.
  EXPECT_DOUBLE_EQ(marco.EjeX->FMax, 28);
  EXPECT_DOUBLE_EQ(marco.EjeX->FMin, 0);
  EXPECT_DOUBLE_EQ(marco.PrimerEjeY().FMax, 8);  // at most 5 species
}

TEST_F(Acumulacion, LabelsTakeTheLocalesDecimalComma) {
  // The settings object must be alive while Correr builds the labels, so it is declared before the
  // run.
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  s.roles = {{TCajaDeRol::Y, {"Especie"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Etiquetas(*graficos.GetGrafico(0)),
            (Textos{"Especie", "Especie(2,5)", "Especie(97,5)"}));
}

TEST_F(Acumulacion, PartitionsOwnGraphsOrShareTheFirst) {
  s.roles = {{TCajaDeRol::Y, {"Especie"}}, {TCajaDeRol::By, {"Zona"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(graficos.GetGrafico(0)->Titulo->FText, "Zona = N");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "Zona = S");
  // Each zone has 12 records, and the limit lies strictly above them, at 16.
  EXPECT_DOUBLE_EQ(graficos.GetGrafico(1)->coordenadas->EjeX->FMax, 16);

  opciones.particionesEnElMismoGrafico = true;
  indice = -1;
  ASSERT_TRUE(Correr());
  // graficos is not emptied between runs: the two graphs of the first run stay, and the shared one
  // is added at position 2.
  ASSERT_EQ(graficos.Count(), 3);
  EXPECT_EQ(Etiquetas(*graficos.GetGrafico(2)),
            (Textos{"Especie-N", "Especie(2.5)-N", "Especie(97.5)-N", "Especie-S", "Especie(2.5)-S",
                    "Especie(97.5)-S"}));
}

}  // namespace species_accumulation_test
}  // namespace corvana
