// K-means against R (kmeans' best partition of iris, cluster::silhouette of it) and the rules R
// does not share: the seeds drawn from the program-wide generator, transfers only on a strict
// gain with ties to the last group on the data and to the first on distances, a seed that
// stays in its own group when objects coincide, and a singleton's width of 1.
#include "stats/multivariate/kmeans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/platform/platform_random.h"
#include "stats/multivariate/distance_matrix.h"
#include "tests/stats/multivariate/kmeans_reference.h"

namespace corvana {
namespace kmeans_test {

namespace ref = prueba::referencia_kmeans;

TStatMatrix Matriz(const std::vector<double>& v, int filas, int cols) {
  TStatMatrix m;
  m.dim(filas, cols);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= cols; ++j)
      m.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * cols + j - 1)]);
  return m;
}

// A data matrix and its distances of one kind.
struct Datos {
  TStatMatrix x;
  TDistancia d;
  Datos(const std::vector<double>& v, int filas, int cols,
        TTipoDistancia tipo = TTipoDistancia::SquaredEuclidean)
      : x(Matriz(v, filas, cols)) {
    d.data = &x;
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.execute();
  }
};

Datos& Iris(TTipoDistancia tipo) {
  static Datos cuadrado(ref::Iris, ref::IrisFilas, ref::IrisColumnas);
  static Datos euclideo(ref::Iris, ref::IrisFilas, ref::IrisColumnas, TTipoDistancia::Euclidean);
  return tipo == TTipoDistancia::Euclidean ? euclideo : cuadrado;
}

void Correr(TKMeans& k, TStatMatrix& t, int modo, int grupos, int inicios, std::uint32_t semilla) {
  PlatformRandom::FijarSemilla(semilla);
  k.T = &t;
  k.Modo = modo;
  k.N = grupos;
  k.configuracionesiniciales = inicios;
  k.execute();
}

std::vector<double> Ordenados(const TvectorReal& v) {
  std::vector<double> r;
  for (int i = 1; i <= v.Count(); ++i) r.push_back(v.Getvalue(i));
  std::sort(r.begin(), r.end());
  return r;
}
std::vector<int> Ordenados(const TVectorEntero& v) {
  std::vector<int> r(v.Elementos().begin(), v.Elementos().end());
  std::sort(r.begin(), r.end());
  return r;
}
std::vector<int> Grupos(const TKMeans& k) {
  return {k.P.Elementos().begin(), k.P.Elementos().end()};
}

void Relativo(double obtenido, double esperado, double tolerancia, const std::string& que) {
  EXPECT_NEAR(obtenido, esperado, tolerancia * std::max(1.0, std::abs(esperado))) << que;
}

// The program-wide generator's seed after which the first draws, sorted, put `semillas` at the
// head in that order: the seeds of groups 1, 2, ... of the next start on n objects.
std::uint32_t SemillaQueElige(int n, const std::vector<int>& semillas) {
  for (std::uint32_t s = 1;; ++s) {
    PlatformRandom::FijarSemilla(s);
    std::vector<std::pair<double, int>> sorteo;
    for (int i = 1; i <= n; ++i) sorteo.emplace_back(1 + PlatformRandom::Uniforme() * (n - 1), i);
    std::sort(sorteo.begin(), sorteo.end());
    bool igual = true;
    for (std::size_t g = 0; g < semillas.size(); ++g)
      igual = igual && sorteo[g].second == semillas[g];
    if (igual) return s;
  }
}

// kmeans(iris[, 1:4], 3, nstart = 100): 78.85144 on the data matrix, and on squared Euclidean
// distances the same total, since a pair sum over the size is then the sum of squares.
TEST(KMeans, TheBestOfTwentyStartsIsRsBestPartition) {
  for (const int modo : {1, 0}) {
    SCOPED_TRACE(modo);
    TKMeans k;
    Datos& iris = Iris(TTipoDistancia::SquaredEuclidean);
    Correr(k, modo == 1 ? iris.x : static_cast<TStatMatrix&>(iris.d), modo, 3, 20, 157);
    Relativo(k.D, ref::IrisTotal, 1e-10, "D");
    const std::vector<double> e = Ordenados(k.E);
    ASSERT_EQ(e.size(), 3u);
    for (std::size_t g = 0; g < 3; ++g) Relativo(e[g], ref::IrisWithinss[g], 1e-10, "E");
    EXPECT_EQ(Ordenados(k.Q), ref::IrisTamanios);
    ASSERT_EQ(k.P.Count(), ref::IrisFilas);
    // The same partition as R's, whatever the numbering of the groups.
    std::map<int, int> nuestroDeR;
    for (int i = 1; i <= ref::IrisFilas; ++i) {
      const auto [it, nuevo] = nuestroDeR.emplace(ref::IrisGrupos[i - 1], k.GetConglomeradoID(i));
      EXPECT_EQ(it->second, k.GetConglomeradoID(i)) << "object " << i;
    }
  }
}

TEST(KMeans, MoreStartsNeverGiveALargerTotal) {
  for (const int modo : {1, 0}) {
    Datos& iris = Iris(TTipoDistancia::Euclidean);
    TStatMatrix& t = modo == 1 ? iris.x : static_cast<TStatMatrix&>(iris.d);
    for (std::uint32_t semilla = 1; semilla <= 25; ++semilla) {
      TKMeans uno, cinco;
      Correr(uno, t, modo, 4, 1, semilla);
      Correr(cinco, t, modo, 4, 5, semilla);
      EXPECT_LE(cinco.D, uno.D) << "mode " << modo << ", seed " << semilla;
    }
  }
}

// Every object alone: the criteria are 0, and the numbering shows the seeds, the objects of
// the sorted uniform draws between 1 and n.
TEST(KMeans, AsManyGroupsAsObjectsGivesTheSeedsAlone) {
  for (const int modo : {1, 0}) {
    Datos datos({0, 0, 1, 5, 2, 2, 7, 1, 3, 3, 9, 9}, 6, 2);
    TKMeans k;
    Correr(k, modo == 1 ? datos.x : static_cast<TStatMatrix&>(datos.d), modo, 6, 1, 4242);
    PlatformRandom::FijarSemilla(4242);
    std::vector<std::pair<double, int>> sorteo;
    for (int i = 1; i <= 6; ++i) sorteo.emplace_back(1 + PlatformRandom::Uniforme() * 5, i);
    std::sort(sorteo.begin(), sorteo.end());
    std::vector<int> esperado(6);
    for (int g = 1; g <= 6; ++g) esperado[static_cast<std::size_t>(sorteo[g - 1].second - 1)] = g;
    EXPECT_EQ(Grupos(k), esperado) << "mode " << modo;
    EXPECT_EQ(k.D, 0);
    EXPECT_EQ(Ordenados(k.E), std::vector<double>(6, 0.0));
    EXPECT_EQ(Ordenados(k.Q), std::vector<int>(6, 1));
  }
}

// Object 1 at (0, 0) starts with the far object 4 and is as cheap to move into group 2 as
// into group 3: on the data the last group takes it, on distances the first.
TEST(KMeans, TiesGoToTheLastGroupOnDataAndToTheFirstOnDistances) {
  Datos datos({0, 0, 4, 0, 0, 4, -10, -10}, 4, 2);
  const std::uint32_t semilla = SemillaQueElige(4, {1, 2, 3});
  for (const auto& [modo, grupo] : {std::pair{1, 3}, std::pair{0, 2}}) {
    TKMeans k;
    Correr(k, modo == 1 ? datos.x : static_cast<TStatMatrix&>(datos.d), modo, 3, 1, semilla);
    EXPECT_EQ(k.GetConglomeradoID(1), grupo) << "mode " << modo;
    EXPECT_EQ(k.GetConglomeradoID(4), 1) << "mode " << modo;
  }
}

// Two coinciding objects drawn as the two seeds: each stays in its own group, so no group is
// empty and the start ends at the true optimum {1, 2}, {3} instead of an empty group with a
// total of 0 that would beat every real start.
TEST(KMeans, CoincidingSeedsKeepTheirGroups) {
  Datos datos({0, 0, 0, 0, 5, 5}, 3, 2);
  const std::uint32_t semilla = SemillaQueElige(3, {1, 2});
  for (const int modo : {1, 0}) {
    TKMeans k;
    Correr(k, modo == 1 ? datos.x : static_cast<TStatMatrix&>(datos.d), modo, 2, 1, semilla);
    EXPECT_EQ(Grupos(k), (std::vector<int>{2, 2, 1})) << "mode " << modo;
    EXPECT_EQ(k.Q.Getvalue(1), 1);
    EXPECT_EQ(k.Q.Getvalue(2), 2);
    EXPECT_EQ(k.D, 0);
  }
}

// On Euclidean distances the criterion is the pair sum over the size, and the silhouettes are
// cluster::silhouette's, but for an object alone in its group: 1 where cluster puts 0, and its
// group's mean 0.
TEST(KMeans, SilhouettesAsClusterGivesThemButForSingletons) {
  struct Caso {
    const char* nombre;
    const std::vector<int>& grupos;
    const std::vector<double>& anchos;
    const std::vector<double>& porGrupo;
  };
  for (const Caso& c :
       {Caso{"R's partition", ref::IrisGrupos, ref::IrisSiluetas, ref::IrisSiluetasPorGrupo},
        Caso{"object 1 alone", ref::IrisGruposConSolitario, ref::IrisSiluetasConSolitario,
             ref::IrisSiluetasPorGrupoConSolitario}}) {
    SCOPED_TRACE(c.nombre);
    TKMeans k;
    k.T = &Iris(TTipoDistancia::Euclidean).d;
    k.N = *std::max_element(c.grupos.begin(), c.grupos.end());
    k.P.dim(ref::IrisFilas);
    for (int i = 1; i <= ref::IrisFilas; ++i) k.P.Setvalue(i, c.grupos[i - 1]);
    k.CalcularSiluetas();
    for (int i = 1; i <= ref::IrisFilas; ++i) {
      const bool solo = std::count(c.grupos.begin(), c.grupos.end(), c.grupos[i - 1]) == 1;
      Relativo(k.Silueta.Getvalue(i), solo ? 1.0 : c.anchos[i - 1], 1e-12, "object width");
    }
    for (int g = 1; g <= k.N; ++g) Relativo(k.Sp.Getvalue(g), c.porGrupo[g - 1], 1e-12, "group");
  }
}

TEST(KMeans, EuclideanCriterionIsThePairSumOverTheSize) {
  TKMeans k;
  Correr(k, Iris(TTipoDistancia::Euclidean).d, 0, 3, 20, 157);
  std::map<int, int> nuestroDeR;
  for (int i = 1; i <= ref::IrisFilas; ++i)
    nuestroDeR[ref::IrisGrupos[i - 1]] = k.GetConglomeradoID(i);
  for (int g = 1; g <= 3; ++g)
    Relativo(k.E.Getvalue(nuestroDeR[g]), ref::IrisCriterioEuclideo[g - 1], 1e-12, "E");
}

TEST(KMeans, GroupOutsideTheObjectsIsZero) {
  Datos datos({0, 1, 5, 6}, 4, 1);
  TKMeans k;
  Correr(k, datos.x, 1, 2, 1, 1);
  EXPECT_EQ(k.GetConglomeradoID(0), 0);
  EXPECT_EQ(k.GetConglomeradoID(5), 0);
  EXPECT_EQ(k.GetConglomeradoID(1), k.GetConglomeradoID(2));
  EXPECT_NE(k.GetConglomeradoID(2), k.GetConglomeradoID(3));
}

// A number of groups outside 1..n reads no seed past the draws: the run fails.
TEST(KMeans, GroupCountOutsideTheObjectsFails) {
  Datos datos({0, 1, 5}, 3, 1);
  for (const int grupos : {0, -1, 4}) {
    TKMeans k;
    k.T = &datos.x;
    k.Modo = 1;
    k.N = grupos;
    EXPECT_THROW(k.execute(), ErrorCorvana) << grupos;
  }
  TKMeans sinMatriz;
  sinMatriz.N = 1;
  EXPECT_THROW(sinMatriz.execute(), ErrorCorvana);
}

// A distance matrix held as a plain matrix gives what the distance matrix gives.
TEST(KMeans, PlainSquareMatrixOfDistances) {
  Datos& iris = Iris(TTipoDistancia::Euclidean);
  TStatMatrix plano;
  iris.d.CopiarEn(plano);
  TKMeans a, b;
  Correr(a, iris.d, 0, 3, 3, 99);
  Correr(b, plano, 0, 3, 3, 99);
  EXPECT_EQ(Grupos(a), Grupos(b));
  EXPECT_EQ(a.D, b.D);
}

}  // namespace kmeans_test
}  // namespace corvana
