// The number-of-clusters charts of the cluster chart over Ward's hierarchy of scaled
// USArrests on squared Euclidean distances: their series and titles, points against the R
// transcription, cut lines, axes, the gap's red point, and the horizontal maxima.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/drawing_surface.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "core/color.h"
#include "core/platform/platform_random.h"
#include "stats/multivariate/cluster_chart.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/multivariate/cluster_indices_reference.h"
#include "tests/stats/multivariate/hierarchical_clustering_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace cluster_index_charts_test {

namespace ref = prueba::referencia_indices;
namespace datos = prueba::referencia_conglomerados;

// Ward's hierarchy on squared Euclidean distances of the rows of v (row-major), scaled
// USArrests unless told otherwise.
struct Indices {
  explicit Indices(int kmax, const std::vector<double>& v = datos::Arrestos,
                   int filas = datos::ArrestosFilas, int cols = datos::ArrestosColumnas) {
    Graficos = std::make_unique<TGraficos>();
    x.dim(filas, cols);
    for (int i = 1; i <= filas; ++i)
      for (int j = 1; j <= cols; ++j)
        x.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * cols + j - 1)]);
    d.data = &x;
    d.Tipo = TTipoDistancia::SquaredEuclidean;
    d.ejecutarsilenciosamente = true;
    d.execute();
    op.RegistrosDe.dim(filas);
    op.RegistrosDe.llenarconsecuencia(1);
    c.Metodo = &op;
    c.ELCluster.FD = &d;
    c.ELCluster.MetodoConglomerado = TMetodoConglomerado::Ward;
    c.ELCluster.execute();
    c.Kmax = kmax;
    c.GapB = 4;
  }
  ~Indices() { Graficos.reset(); }
  TGrafico& Ultimo() { return *Graficos->GetGrafico(Graficos->Count() - 1); }

  prueba::UiDePrueba ui;
  prueba::VentanaDeGraficosDePrueba ventana;
  TStatMatrix x;
  TDistancia d;
  TOperGen op;
  THClusterChart c;
};

struct Punto {
  double x, y;
};

void Comun(TGrafico& g, const std::string& serie, const std::string& titulo, double maximo) {
  ASSERT_EQ(g.Count(), 1);
  const TSerie& s = *g.getSerie(0);
  EXPECT_EQ(s.getetiqueta(), serie);
  EXPECT_EQ(g.Titulo->FText, titulo);
  EXPECT_EQ(s.FTipo, stDotPlot);
  EXPECT_EQ(s.FSimbolo, circulo);
  EXPECT_TRUE(s.FConnector.FVisible);
  EXPECT_EQ(s.FIdentificador.Tipo, idX);
  EXPECT_EQ(s.Fbrush.Color, TSerie::getpaleta(1));
  ASSERT_GT(s.Count(), 0);
  EXPECT_EQ(g.coordenadas->FShiftLeft, s.GetItem(0)->GetSize());
  const TEjeX& x = *g.coordenadas->EjeX;
  EXPECT_EQ(x.etiqueta->FText, "Número de conglomerados");
  EXPECT_EQ(x.LaEscala->FEscalaTipo, tdEntero);
  EXPECT_EQ(x.LaEscala->GetDecimales(), 0);
  EXPECT_EQ(x.FMin, 1);
  EXPECT_EQ(x.FMax, maximo);
  const TEje& y = g.coordenadas->PrimerEjeY();
  EXPECT_EQ(y.LaEscala->FEscalaTipo, tdReal);
  EXPECT_EQ(y.LaEscala->GetDecimales(), 2);
}

std::vector<Punto> Puntos(const TGrafico& g) {
  std::vector<Punto> p;
  const TSerie& s = *g.getSerie(0);
  for (int i = 0; i < s.Count(); ++i)
    p.push_back({s.GetItem(i)->getxx(), s.GetItem(i)->FDatos.Getvalue(1)});
  return p;
}

void Cortes(const TGrafico& g, const std::vector<std::string>& esperados) {
  const TEje& y = *g.getSerie(0)->FEjeY;
  ASSERT_EQ(y.PuntosDeCorte->Count(), static_cast<int>(esperados.size()));
  for (int i = 0; i < y.PuntosDeCorte->Count(); ++i) {
    EXPECT_EQ(std::string(y.PuntosDeCorte->Strings(i)), esperados[static_cast<std::size_t>(i)]);
    EXPECT_EQ(y.PuntosDeCorte->Objeto(i)->Color, TColor(0xDDDDDD));
    EXPECT_EQ(y.PuntosDeCorte->Objeto(i)->Width, 1);
  }
}

// The points at k of the R transcription's positions (the last one missing); the silhouette
// and the CCC end at Kmax, so their axes reach Kmax instead of the table's Kmax - 1, which
// would leave the last point outside.
TEST(GraficosDeIndices, PseudoFHartiganAndSilhouette) {
  struct Caso {
    const char* nombre;
    void (THClusterChart::*mostrar)();
    std::string serie, titulo;
    int desde, hasta;
    const std::vector<double>& valores;
    int desplazamiento;  // position of the value of k: k + desplazamiento
    std::vector<std::string> cortes;
    double maximo;
  };
  const int K = ref::MaxK;
  const std::vector<Caso> casos = {
      {"pseudo-F",
       &THClusterChart::ShowCalinskiHarabasz,
       "Pseudo F index",
       "Calinski & Harabasz 1974",
       2,
       K + 1,
       ref::PseudoF,
       -1,
       {},
       K},
      {"Hartigan",
       &THClusterChart::ShowHartigan,
       "H statistic",
       "Hartigan 1975",
       1,
       K - 1,
       ref::Hartigan,
       0,
       {"10"},
       K - 1},
      {"silhouette",
       &THClusterChart::ShowSilhouette,
       "Silhouette statistic",
       "Kaufman & Rousseeuw 1990",
       2,
       K,
       ref::Silueta,
       -1,
       {},
       K},
  };
  Indices f(K);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    f.op.GraphicMethod = false;
    const int antes = Graficos->Count();
    (f.c.*c.mostrar)();
    ASSERT_EQ(Graficos->Count(), antes + 1);
    EXPECT_TRUE(f.op.GraphicMethod);
    TGrafico& g = f.Ultimo();
    Comun(g, c.serie, c.titulo, c.maximo);
    Cortes(g, c.cortes);
    const std::vector<Punto> p = Puntos(g);
    ASSERT_EQ(static_cast<int>(p.size()), c.hasta - c.desde + 1);
    for (int k = c.desde; k <= c.hasta; ++k) {
      const Punto& q = p[static_cast<std::size_t>(k - c.desde)];
      EXPECT_EQ(q.x, k);
      const double r = c.valores[static_cast<std::size_t>(k + c.desplazamiento - 1)];
      if (std::isnan(r))
        EXPECT_FALSE(EsValido(q.y)) << k;
      else
        EXPECT_NEAR(q.y, r, 1e-12 * std::abs(r)) << k;
    }
  }
}

// gap(k) - (gap(k + 1) - s(k + 1)) for k = 1..Kmax with a cut line at 0; the first positive
// point red, the later ones in the series' colour. The CCC: k = 2..Kmax + 1, a line at 2.
TEST(GraficosDeIndices, GapAndCubicClusteringCriterion) {
  const int K = 18;
  // Sixteen groups of five points on a 4 x 4 grid: past k = 16 a cut takes little off the
  // within-groups sum, so the gap stops rising.
  std::vector<double> v;
  for (int i = 1; i <= 80; ++i) {
    const int grupo = (i - 1) % 16;
    const double centro[2] = {10.0 * (grupo % 4), 10.0 * (grupo / 4)};
    for (int j = 1; j <= 2; ++j)
      v.push_back(centro[j - 1] + static_cast<double>((i * 7919 + j * 104729) % 1009) / 1009 - 0.5);
  }
  Indices f(K, v, 80, 2);
  PlatformRandom::FijarSemilla(2024);
  TvectorReal gaps, sd;
  f.c.ELCluster.CalcularGap(gaps, sd, f.c.GapB, K);
  PlatformRandom::FijarSemilla(2024);
  f.c.showgaps();
  TGrafico& g = f.Ultimo();
  Comun(g, "GAP statistic", "Tibshirani et al. 2001", K);
  Cortes(g, {"0"});
  const std::vector<Punto> p = Puntos(g);
  ASSERT_EQ(static_cast<int>(p.size()), K);
  bool primero = true;
  const TSerie& s = *g.getSerie(0);
  for (int k = 1; k <= K; ++k) {
    const double v = gaps.Getvalue(k) - (gaps.Getvalue(k + 1) - sd.Getvalue(k + 1));
    EXPECT_EQ(p[static_cast<std::size_t>(k - 1)].x, k);
    EXPECT_EQ(p[static_cast<std::size_t>(k - 1)].y, v);
    const bool rojo = primero && v > 0;
    if (rojo) primero = false;
    const TItemGrafico& item = *s.GetItem(k - 1);
    EXPECT_EQ(item.usomibrush, rojo) << k;
    EXPECT_EQ(item.GetBrush().Color, rojo ? clRed : s.Fbrush.Color) << k;
  }
  EXPECT_FALSE(primero) << "the fixture should have a positive gap point";
  int positivos = 0;
  for (const Punto& q : p) positivos += q.y > 0;
  EXPECT_GE(positivos, 2) << "and a later one in the series' colour";

  f.c.ShowCCC();
  TGrafico& ccc = f.Ultimo();
  Comun(ccc, "CCC index", "Sarle 1983", K);
  Cortes(ccc, {"2"});
  const std::vector<Punto> q = Puntos(ccc);
  ASSERT_EQ(static_cast<int>(q.size()), K);
  EXPECT_EQ(q.front().x, 2);
  EXPECT_EQ(q.back().x, K + 1);
  EXPECT_FALSE(EsValido(q.back().y));
  EXPECT_EQ(Graficos->Count(), 2);
}

// Kmax = 1: the gap at k = 1 and 2, one point; the chart draws.
TEST(GraficosDeIndices, KmaxOneIsOnePoint) {
  Indices f(1);
  f.c.showgaps();
  TGrafico& g = f.Ultimo();
  ASSERT_EQ(g.getSerie(0)->Count(), 1);
  EXPECT_TRUE(EsValido(g.getSerie(0)->GetItem(0)->FDatos.Getvalue(1)));
  LienzoSinVentana lienzo(QSize(400, 300));
  g.ElLienzo = &lienzo;
  g.Setundoactivo(false);
  g.Show();
  EXPECT_EQ(lienzo.Imagen().size(), QSize(400, 300));
}

}  // namespace cluster_index_charts_test
}  // namespace corvana
