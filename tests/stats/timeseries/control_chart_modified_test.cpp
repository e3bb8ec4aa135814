// The CUSUM and run-sum charts through the engine, headless: on the morley subgroups
// against R (control_chart_reference.R), their series, lines, axis and tables; the run-sum
// bands, scores, sums and texts as a table of cases; subgroups without observations; known
// parameters ignored.
#include "stats/timeseries/control_chart_modified.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/series.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "tests/stats/timeseries/control_chart_fixture.h"
#include "tests/stats/timeseries/control_chart_reference.h"

namespace corvana::control_chart_modified_test {

namespace ref = prueba::referencia_diagramas_de_control;
using prueba::Celdas;
using prueba::Cortes;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class DiagramaModificado : public prueba::CorridaDeControl {
 protected:
  DiagramaModificado() {
    opciones.muObjetivo = "850";
    opciones.delta = "1";
    opciones.kCusum = "1";
  }
  void Morley() {
    Textos nombres;
    for (int j = 1; j <= 5; ++j) {
      std::vector<double> columna;
      for (int i = 0; i < 20; ++i) columna.push_back(ref::kMorley[5 * i + j - 1]);
      nombres.push_back("m" + std::to_string(j));
      Columna(j, nombres.back(), tdReal, Celdas(columna));
    }
    s.roles = {{TCajaDeRol::Y, nombres}};
  }
  // The position of the cut line with that text; -1 when none.
  int Corte(const std::string& texto) const {
    const TPuntosDeCorte& cortes = *EjeY().PuntosDeCorte;
    for (int i = 0; i < cortes.Count(); ++i)
      if (cortes.Strings(i) == texto) return i;
    return -1;
  }
  bool Subtitulo(const std::string& t) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    return std::find(l.begin(), l.end(), t) != l.end();
  }
};

TEST_F(DiagramaModificado, CusumOnTheMorleyMeansAgainstR) {
  Morley();
  ASSERT_TRUE(Correr(dc_cusum));
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = Grafico();
  EXPECT_EQ(g.Titulo->FText, "Diagrama de Control CUSUM");
  ASSERT_EQ(g.Count(), 3);
  const char* nombres[] = {"Sm", "Sm_MascaraSup", "Sm_MascaraInf"};
  const double* valores[] = {ref::kCusumS, ref::kCusumMas, ref::kCusumMenos};
  for (int s = 0; s < 3; ++s) {
    const TSerie& serie = *g.getSerie(s);
    EXPECT_EQ(serie.getetiqueta(), nombres[s]);
    EXPECT_EQ(serie.FDefaultSize, s == 0 ? 5 : 1);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(0));
    EXPECT_EQ(serie.FTipo, stDotPlot);
    EXPECT_TRUE(serie.FConnector.FVisible);
    ASSERT_EQ(serie.Count(), 20);
    for (int i = 0; i < 20; ++i) {
      EXPECT_NEAR(serie.Item(i)->FDatos.Getvalue(1), valores[s][i], 1e-9) << s << " " << i;
      EXPECT_EQ(serie.Item(i)->getxx(), i);
    }
  }
  EXPECT_TRUE(Cortes(EjeY()).empty());
  // Every plotted sum is at or above 0: the axis starts at 0 and ends a fifteenth of the
  // range above the highest sum.
  EXPECT_EQ(EjeY().FMin, 0);
  EXPECT_GE(EjeY().FMax, 326 + 326.0 / 15);

  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 2u);  // no limits table
  EXPECT_TRUE(Subtitulo("Datos y estadísticos del diagrama de control:Sm"));
  const Filas& e = t[0];
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0], (Textos{"CEstadístico", "CValor"}));
  EXPECT_EQ(e[1], (Textos{"CNro. muestras:", "I20"}));
  const char* rotulos[] = {
      "CMedia general:", "CDesvío medias:", "CMu objetivo:", "CDelta cusum:", "CK cusum"};
  const double esperados[] = {852.4, ref::kCusumB, 850, 1, 1};  // b = sd(xb) = 49.2367
  for (std::size_t f = 0; f < 5; ++f) {
    EXPECT_EQ(e[f + 2][0], rotulos[f]);
    EXPECT_NEAR(Numero(e[f + 2][1]), esperados[f], 1e-10) << f;
  }
  const Filas& d = t[1];
  ASSERT_EQ(d.size(), 21u);
  EXPECT_EQ(d[0],
            (Textos{"CMuestra", "CNro.Obs.", "CMedia:", "CCUSUM", "CMáscaraSup", "CMáscaraInf"}));
  EXPECT_EQ(d[1][0], "I1");
  EXPECT_EQ(d[1][1], "I5");
  EXPECT_EQ(Numero(d[1][2]), 898);
  EXPECT_EQ(Numero(d[1][3]), 48);
  EXPECT_NEAR(Numero(d[2][4]), 28.7633, 5e-5);
  EXPECT_NEAR(Numero(d[8][5]), 4.7633, 5e-5);
}

// Means all at the target: sums 0. Negative sums keep the axis below 0. A subgroup without
// observations is not plotted and carries the three sums over. Known parameters are ignored.
TEST_F(DiagramaModificado, CusumEdgeCases) {
  Columna(1, "y", tdReal, {"5", "5", "5"});
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  opciones.muObjetivo = "5";
  opciones.parametrosConocidos = true;
  opciones.primeraFila = {"9", "8", "7"};
  ASSERT_TRUE(Correr(dc_cusum));
  for (int s = 0; s < 3; ++s)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Grafico().getSerie(s)->Item(i)->FDatos.Getvalue(1), 0);
  EXPECT_TRUE(Cortes(EjeY()).empty());

  // R: x <- 1:3; b <- sd(x); cumsum(x - 10); C- = 8, 15, 21 about 10 - b
  Columna(1, "y", tdReal, {"1", "2", "3"});
  opciones.muObjetivo = "10";
  ASSERT_TRUE(Correr(dc_cusum));
  EXPECT_EQ(Grafico().getSerie(0)->Item(2)->FDatos.Getvalue(1), -24);
  EXPECT_EQ(Grafico().getSerie(2)->Item(2)->FDatos.Getvalue(1), 21);
  EXPECT_LE(EjeY().FMin, -24 - 45.0 / 15);
  EXPECT_GE(EjeY().FMax, 21 + 45.0 / 15);

  Columna(1, "y", tdReal, {"1", "", "3"});
  opciones.muObjetivo = "0";
  ASSERT_TRUE(Correr(dc_cusum));
  for (int s = 0; s < 3; ++s) EXPECT_EQ(Grafico().getSerie(s)->Count(), 2) << s;
  EXPECT_EQ(Grafico().getSerie(0)->Item(1)->FDatos.Getvalue(1), 4);
  const Filas d = Tablas()[1];
  EXPECT_EQ(d[2][1], "I0");
  for (int c = 2; c <= 5; ++c) EXPECT_TRUE(std::isnan(Numero(d[2][c]))) << c;
  EXPECT_EQ(Numero(d[3][3]), 4);
}

// The run sums on the morley means: the score and sum sequences, the dashed blue lines at the
// inner whole sigmas beside the engine's grey limits, the band table and the data table.
TEST_F(DiagramaModificado, RunSumsOnTheMorleyMeansAgainstR) {
  Morley();
  op.Resultado->MaximoTamamoStrings = 60;  // room for the whole sequences
  ASSERT_TRUE(Correr(dc_sucor));
  EXPECT_EQ(Grafico().Titulo->FText, "Diagrama de Control de suma de corridas");
  EXPECT_EQ(Serie().getetiqueta(), "X-barra");
  EXPECT_EQ(Serie().Count(), 20);
  // R: mean(xb) + (-4:4) * sd(xb)
  const TPuntosDeCorte& cortes = *EjeY().PuntosDeCorte;
  ASSERT_EQ(cortes.Count(), 6);
  for (int w : {-3, -2, -1, 1, 2, 3}) {
    const double valor = ref::kCorridasLineas[w + 4];
    const std::string texto = RtlFormat::EscribirFijo(valor, 4, '.');
    const int i = Corte(texto);
    ASSERT_GE(i, 0) << texto;
    const TPen& pluma = *cortes.Objeto(i);
    const bool limite = w == -3 || w == 3;
    EXPECT_EQ(pluma.Color, limite ? 0x808080u : 0xFF0000u) << texto;
    EXPECT_EQ(pluma.Style, limite ? psSolid : psDash) << texto;
    EXPECT_EQ(pluma.Width, 1);
  }
  EXPECT_GE(Corte("1000.1101"), 0);

  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_TRUE(Subtitulo("Datos y estadísticos del diagrama de control:X-barra"));
  EXPECT_EQ(t[0].size(), 4u);
  EXPECT_EQ(t[0][1], (Textos{"CNro. muestras:", "I20"}));
  EXPECT_NEAR(Numero(t[0][3][1]), ref::kCusumB, 1e-10);
  // The bands from the lowest, k = 3.
  const Filas& b = t[1];
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[0], (Textos{"CLímite", "C", "C", "C", "C", "C", "CPuntuación"}));
  EXPECT_EQ(b[1][0], "C-4*S(X_barra):");
  EXPECT_EQ((Textos{b[1][1], b[1][2], b[1][3], b[1][5], b[1][6]}),
            (Textos{"C", "C", "C<", "C", "C-4"}));
  EXPECT_NEAR(Numero(b[1][4]), ref::kCorridasLineas[0], 1e-9);
  const char* puntuaciones[] = {"C-3", "C-2", "C-1", "C-0", "C+0", "C+1", "C+2", "C+3"};
  for (int w = -3; w <= 4; ++w) {
    const Textos& f = b[static_cast<std::size_t>(w + 5)];
    EXPECT_EQ(f[0], "C" + std::to_string(w) + "*S(X_barra):");
    EXPECT_EQ((Textos{f[1], f[3], f[5], f[6]}), (Textos{"C[", "C,", "C)", puntuaciones[w + 3]}));
    EXPECT_NEAR(Numero(f[2]), ref::kCorridasLineas[w + 3], 1e-9) << w;
    EXPECT_NEAR(Numero(f[4]), ref::kCorridasLineas[w + 4], 1e-9) << w;
  }
  EXPECT_EQ(b[10][0], "C5*S(X_barra):");
  EXPECT_EQ((Textos{b[10][1], b[10][3], b[10][4], b[10][5], b[10][6]}),
            (Textos{"C>", "C", "C", "C", "C+4"}));
  EXPECT_NEAR(Numero(b[10][2]), ref::kCorridasLineas[8], 1e-9);
  const Filas& sec = t[2];
  EXPECT_EQ(sec[0], (Textos{"C", "CSecuencia"}));
  EXPECT_EQ(sec[1],
            (Textos{"CPuntuación=", "CPuntuación=+0+1+0+1+1+0-0-1-0-0+0-0-0-1+0-0-0-0-0+0"}));
  EXPECT_EQ(sec[2], (Textos{"CS:", "CS=+0+1+1+2+3+3-0-1-1-1+0-0-0-1+0-0-0-0-0+0"}));
  const Filas& d = t[3];
  EXPECT_EQ(d[0], (Textos{"CMuestra", "CMedia:", "CPuntuación", "CS"}));
  EXPECT_EQ(d[6], (Textos{"I6", d[6][1], "C0", "C3"}));
  EXPECT_EQ(Numero(d[6][1]), 854);
  EXPECT_EQ((Textos{d[7][2], d[7][3]}), (Textos{"C-0", "C-0"}));
  EXPECT_EQ((Textos{d[8][2], d[8][3]}), (Textos{"C-1", "C-1"}));
  const std::vector<double> l = TablaDeLimites();
  EXPECT_NEAR(l[0], ref::kCorridasLineas[7], 1e-9);  // 1000.110
  EXPECT_NEAR(l[1], ref::kXBarra, 1e-12);
  EXPECT_NEAR(l[2], ref::kCorridasLineas[1], 1e-9);  // 704.6899, not cut at 0
}

// k = 3, mu = 0, sigma = 1: each band includes its lower bound and excludes its upper one.
TEST(PuntuacionesDeSumaDeCorridas, BandsScoresSumsAndTexts) {
  struct Caso {
    double media, puntuacion;
    const char *texto, *entero;
  };
  const Caso casos[] = {
      {0, 0.01, "+0", "0"},         {0.999, 0.01, "+0", "0"},    {1, 1.01, "+1", "1"},
      {2, 2.01, "+2", "2"},         {2.999, 2.01, "+2", "2"},    {3, 3.01, "+3", "3"},
      {3.999, 3.01, "+3", "3"},     {4, 4.01, "+4", "4"},        {40, 4.01, "+4", "4"},
      {-1e-9, -0.01, "-0", "-0"},   {-1, -0.01, "-0", "-0"},     {-1.001, -1.01, "-1", "-1"},
      {-4, -3.01, "-3", "-3"},      {-4.001, -4.01, "-4", "-4"}, {-400, -4.01, "-4", "-4"},
      {MissingValue, 0, "+0", "0"},
  };
  for (const Caso& c : casos) {
    const double p = PuntuacionDeCorrida(c.media, 0, 1, 3);
    EXPECT_DOUBLE_EQ(p, c.puntuacion) << c.media;
    EXPECT_EQ(TextoDeCorrida(p), c.texto) << c.media;
    EXPECT_EQ(EnteroDeCorrida(p), c.entero) << c.media;
  }
  // Three means in [mu + sigma, mu + 2 sigma): 1.01, 2.02, 3.03, printed 1, 2, 3.
  double s = PuntuacionDeCorrida(1.5, 0, 1, 3);
  for (const char* esperado : {"+2", "+3"}) {
    s = SumaDeCorrida(s, PuntuacionDeCorrida(1.5, 0, 1, 3));
    EXPECT_EQ(TextoDeCorrida(s), esperado);
  }
  EXPECT_DOUBLE_EQ(s, 3.03);
  // A mean just below mu breaks the positive run; a score of 0 restarts the sum at 0.
  EXPECT_DOUBLE_EQ(SumaDeCorrida(s, -0.01), -0.01);
  EXPECT_EQ(SumaDeCorrida(s, 0), 0);
  EXPECT_DOUBLE_EQ(SumaDeCorrida(0, 1.01), 1.01);
  EXPECT_DOUBLE_EQ(SumaDeCorrida(-2.02, -1.01), -3.03);
  // Without spread only the two bands beside the centre remain.
  EXPECT_DOUBLE_EQ(PuntuacionDeCorrida(5, 5, 0, 3), 0.01);
}

// A subgroup without valid observations scores 0 ("+0" and "0") and restarts the sum.
TEST_F(DiagramaModificado, RunSumsOfAnEmptySubgroup) {
  Columna(1, "y", tdReal, {"5", "6", "", "6", "1"});
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  opciones.parametrosConocidos = true;
  opciones.primeraFila = {"9", "8", "7"};
  ASSERT_TRUE(Correr(dc_sucor));
  EXPECT_EQ(Serie().Count(), 4);
  const std::vector<Filas> t = Tablas();
  // R: x <- c(5, 6, 6, 1); (x - mean(x)) / sd(x) is 0.21, 0.63, 0.63, -1.47.
  EXPECT_EQ(t[2][1][1], "CPuntuación=+0+0+0+0-1");
  EXPECT_EQ(t[2][2][1], "CS=+0+0+0+0-1");
  EXPECT_EQ((Textos{t[3][3][2], t[3][3][3]}), (Textos{"C0", "C0"}));
  EXPECT_NEAR(TablaDeLimites()[1], 4.5, 1e-15);  // known parameters ignored
}

}  // namespace corvana::control_chart_modified_test
