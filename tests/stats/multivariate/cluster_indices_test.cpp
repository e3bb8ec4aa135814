// The number-of-clusters indices against an R transcription of their definitions over
// cutree() of Ward's hierarchy of scaled USArrests on squared Euclidean distances (where the
// pseudo-F is Calinski and Harabasz's), the reference samples fed the draws R used, and the
// rules of their edges: W = 0, one group, data that must stay as they were, memberships that
// follow a reordered matrix.
#include "stats/multivariate/cluster_indices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/platform_random.h"
#include "stats/multivariate/hierarchical_clustering.h"
#include "tests/stats/multivariate/cluster_indices_reference.h"
#include "tests/stats/multivariate/hierarchical_clustering_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace cluster_indices_test {

namespace ref = prueba::referencia_indices;
namespace datos = prueba::referencia_conglomerados;

// A distance matrix of one kind between the rows of v (row-major).
struct Distancias {
  TStatMatrix x;
  TDistancia d;
  Distancias(const std::vector<double>& v, int filas, int cols,
             TTipoDistancia tipo = TTipoDistancia::SquaredEuclidean) {
    x.dim(filas, cols);
    for (int i = 1; i <= filas; ++i)
      for (int j = 1; j <= cols; ++j)
        x.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * cols + j - 1)]);
    d.data = &x;
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.execute();
  }
};

// Ward's hierarchy of scaled USArrests on squared Euclidean distances.
struct Arrestos {
  Arrestos() : m(datos::Arrestos, datos::ArrestosFilas, datos::ArrestosColumnas) {
    h.FD = &m.d;
    h.MetodoConglomerado = TMetodoConglomerado::Ward;
    h.execute();
  }
  TVectorEntero Corte(int k) {
    h.FNconglo = k;
    h.construirgrupos();
    TVectorEntero g;
    g.dim(m.d.GetRows());
    for (int i = 1; i <= g.Count(); ++i) g.Setvalue(i, std::max(h.GetConglomeradoID(i), 1));
    return g;
  }
  prueba::UiDePrueba ui;
  Distancias m;
  THCluster h;
};

// The draws R made, one after the other.
FuenteUniforme DeR() {
  return [k = std::size_t{0}]() mutable { return ref::Uniformes.at(k++); };
}

void Relativo(double obtenido, double esperado, const std::string& que, double tol = 1e-12) {
  if (std::isnan(esperado)) {
    EXPECT_FALSE(EsValido(obtenido)) << que;
    return;
  }
  EXPECT_NEAR(obtenido, esperado, tol * std::max(1.0, std::abs(esperado))) << que;
}

void ComoR(const TvectorReal& v, const std::vector<double>& r, const std::string& que) {
  ASSERT_EQ(v.Count(), static_cast<int>(r.size())) << que;
  for (int k = 1; k <= v.Count(); ++k)
    Relativo(v.Getvalue(k), r[static_cast<std::size_t>(k - 1)], que + " at " + std::to_string(k));
}

TEST(IndicesDeConglomerados, WithinSumsOfEveryCut) {
  Arrestos a;
  for (int k = 1; k <= ref::MaxK; ++k)
    Relativo(WithinClusterSS(a.m.d, MatrizDeMembresia(a.Corte(k))), ref::W[k - 1],
             "W at " + std::to_string(k));
}

// The positions of the table of operations, the last one missing, and the progress caption
// of every k; the hierarchy is left cut at the last k computed.
TEST(IndicesDeConglomerados, CutAtEveryKAsTheTranscription) {
  struct Caso {
    const char* nombre;
    void (THCluster::*calcular)(TvectorReal&, int);
    const std::vector<double>& esperado;
    std::vector<std::string> titulos;
    int ultimoCorte;
  };
  const auto titulos = [](const std::string& base, std::vector<std::pair<int, int>> numeros) {
    std::vector<std::string> t;
    for (const auto& [a, b] : numeros)
      t.push_back("FijarTitulo(" + base + " (" + std::to_string(a) + "/" + std::to_string(b) +
                  "))");
    return t;
  };
  const std::vector<Caso> casos = {
      {"pseudo-F", &THCluster::CalcularCalinskiHarabasz, ref::PseudoF,
       titulos("Calculando estadístico de Calinski & Harabas",
               {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}),
       8},
      {"Hartigan", &THCluster::CalcularHartigan, ref::Hartigan,
       titulos("Calculando estadístico de Hartigan",
               {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}}),
       1},
      {"silhouette", &THCluster::CalcularSiluetas, ref::Silueta,
       titulos("Calculando estadístico Silhouette",
               {{6, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}}),
       8},
  };
  Arrestos a;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    a.ui.ui.progreso.clear();
    TvectorReal v;
    (a.h.*c.calcular)(v, ref::MaxK);
    ComoR(v, c.esperado, c.nombre);
    std::vector<std::string> vistos;
    for (const std::string& linea : a.ui.ui.progreso)
      if (linea.rfind("FijarTitulo(", 0) == 0) vistos.push_back(linea);
    EXPECT_EQ(vistos, c.titulos);
    EXPECT_EQ(a.h.FNconglo, c.ultimoCorte);
  }
}

TEST(IndicesDeConglomerados, ReferenceSamplesFromRsDrawsGiveRsGapAndCCC) {
  Arrestos a;
  for (const auto& [k, esperado] : {std::pair{1, ref::GapK1}, std::pair{3, ref::GapK3}}) {
    const TGap g = gapTibshirani2001(a.m.d, a.Corte(k), ref::B, DeR());
    EXPECT_EQ(g.K, k);
    Relativo(g.gap, esperado[0], "gap at " + std::to_string(k));
    Relativo(g.s, esperado[1], "s at " + std::to_string(k));
  }
  Relativo(CCCSarle1983(a.m.d, a.Corte(3), ref::B, DeR()), ref::CCCK3, "CCC at 3");
}

// Without a source of draws the program-wide generator serves them: the same numbers as
// feeding it in by hand, and THCluster's operations draw on from one k to the next.
TEST(IndicesDeConglomerados, TheProgramWideGeneratorDrawsOtherwise) {
  Arrestos a;
  const FuenteUniforme aMano = [] { return PlatformRandom::Uniforme(); };
  PlatformRandom::FijarSemilla(157);
  std::vector<TGap> directos;
  std::vector<double> cccDirectos;
  for (int k = 1; k <= 3; ++k) directos.push_back(gapTibshirani2001(a.m.d, a.Corte(k), 3, aMano));
  for (int k = 2; k <= 3; ++k) cccDirectos.push_back(CCCSarle1983(a.m.d, a.Corte(k), 3, aMano));

  PlatformRandom::FijarSemilla(157);
  TvectorReal gaps, sd, ccc;
  a.h.CalcularGap(gaps, sd, 3, 2);
  a.h.CalcularCCC(ccc, 3, 3);
  ASSERT_EQ(gaps.Count(), 3);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(gaps.Getvalue(k), directos[k - 1].gap) << k;
    EXPECT_EQ(sd.Getvalue(k), directos[k - 1].s) << k;
  }
  ASSERT_EQ(ccc.Count(), 3);
  EXPECT_EQ(ccc.Getvalue(1), cccDirectos[0]);
  EXPECT_EQ(ccc.Getvalue(2), cccDirectos[1]);
  EXPECT_FALSE(EsValido(ccc.Getvalue(3)));
  EXPECT_EQ(a.h.FNconglo, 3);
  EXPECT_NE(std::ranges::find(a.ui.ui.progreso, "FijarTitulo(Calculando estadísticos Gap (3/3))"),
            a.ui.ui.progreso.end());
  EXPECT_NE(
      std::ranges::find(a.ui.ui.progreso, "FijarTitulo(Calculando estadístico CCC de Sarle (2/3))"),
      a.ui.ui.progreso.end());
}

// The gap and the CCC work on a centred copy: the data the dialog measures next stay as they
// were.
TEST(IndicesDeConglomerados, TheDataStayAsTheyWere) {
  Arrestos a;
  TStatMatrix antes;
  a.m.x.CopiarEn(antes);
  gapTibshirani2001(a.m.d, a.Corte(2), 2);
  CCCSarle1983(a.m.d, a.Corte(2), 2);
  for (int i = 1; i <= antes.GetRows(); ++i)
    for (int j = 1; j <= antes.GetColumns(); ++j)
      ASSERT_EQ(a.m.x.Getvalue(i, j), antes.Getvalue(i, j)) << i << "," << j;
}

// A pivot moved to the front reorders the matrix, not the data: the samples follow the
// objects to their data rows.
TEST(IndicesDeConglomerados, ReorderedMatrixKeepsTheSamplesOfItsObjects) {
  Arrestos a;
  const TVectorEntero g = a.Corte(3);
  const TGap recto = gapTibshirani2001(a.m.d, g, ref::B, DeR());
  Distancias movida(datos::Arrestos, datos::ArrestosFilas, datos::ArrestosColumnas);
  movida.d.ReacomodarFilayColuna(5, 1);
  TVectorEntero h;
  h.dim(g.Count());
  h.Setvalue(1, g.Getvalue(5));
  for (int i = 2; i <= 5; ++i) h.Setvalue(i, g.Getvalue(i - 1));
  for (int i = 6; i <= g.Count(); ++i) h.Setvalue(i, g.Getvalue(i));
  const TGap movido = gapTibshirani2001(movida.d, h, ref::B, DeR());
  Relativo(movido.gap, recto.gap, "gap", 1e-13);
  Relativo(movido.s, recto.s, "s", 1e-13);
}

// Without data that hold its objects (none, or an object deleted since) a matrix has no
// reference samples: missing values, and no read past the data.
TEST(IndicesDeConglomerados, NoReferenceWithoutTheObjectsData) {
  Arrestos a;
  Distancias menos(datos::Arrestos, datos::ArrestosFilas, datos::ArrestosColumnas);
  menos.d.DeleteColumn(7);
  menos.d.DeleteRow(7);
  TVectorEntero g;
  g.dim(menos.d.GetRows());
  for (int i = 1; i <= g.Count(); ++i) g.Setvalue(i, i % 3 + 1);
  Distancias sinDatos(datos::Arrestos, datos::ArrestosFilas, datos::ArrestosColumnas);
  sinDatos.d.data = nullptr;
  const TVectorEntero corte = a.Corte(3);
  for (const auto& [d, m] :
       {std::pair<TDistancia*, const TVectorEntero*>{&menos.d, &g}, {&sinDatos.d, &corte}}) {
    EXPECT_FALSE(EsValido(gapTibshirani2001(*d, *m, 2).gap));
    EXPECT_FALSE(EsValido(CCCSarle1983(*d, *m, 2)));
  }
}

// Two pairs of identical objects: W = 0 at two groups, so no pseudo-F, no Hartigan at k = 1
// and no gap; every object is at distance 0 from its group and 1 wide.
TEST(IndicesDeConglomerados, ZeroWithinSum) {
  Distancias m({0, 0, 0, 0, 3, 4, 3, 4}, 4, 2);
  TVectorEntero uno, dos;
  uno.dim(4);
  uno.SetTo(1);
  dos.dim(4);
  for (int i = 1; i <= 4; ++i) dos.Setvalue(i, i <= 2 ? 1 : 2);
  EXPECT_EQ(WithinClusterSS(m.d, MatrizDeMembresia(dos)), 0);
  EXPECT_FALSE(EsValido(PseudoFCalinskiHarabasz1974(m.d, dos)));
  EXPECT_FALSE(EsValido(Hartigan1975(m.d, uno, dos)));
  EXPECT_FALSE(EsValido(gapTibshirani2001(m.d, dos, 3).gap));
  EXPECT_FALSE(EsValido(CCCSarle1983(m.d, dos, 3)));
  EXPECT_EQ(SilhouetteKaufmanRousseeuw1990(m.d, dos), 1);
  // One group: no pseudo-F and no silhouette.
  EXPECT_FALSE(EsValido(PseudoFCalinskiHarabasz1974(m.d, uno)));
  EXPECT_FALSE(EsValido(SilhouetteKaufmanRousseeuw1990(m.d, uno)));
}

TEST(IndicesDeConglomerados, KmaxOneGivesTheGapAtOneAndTwo) {
  Arrestos a;
  TvectorReal gaps, sd;
  a.h.CalcularGap(gaps, sd, 3, 1);
  ASSERT_EQ(gaps.Count(), 2);
  EXPECT_TRUE(EsValido(gaps.Getvalue(1)) && EsValido(gaps.Getvalue(2)));
  EXPECT_TRUE(EsValido(sd.Getvalue(1)) && EsValido(sd.Getvalue(2)));
}

TEST(IndicesDeConglomerados, MembershipMatrixListsEachGroupInObjectOrder) {
  TVectorEntero g;
  for (const int v : {2, 1, 2, 3, 1}) g.Setvalue(g.Count() + 1, v);
  EXPECT_EQ(MatrizDeMembresia(g), (TMembresia{{2, 5}, {1, 3}, {4}}));
}

}  // namespace cluster_indices_test
}  // namespace corvana
