// Hierarchical clustering against R (hclust merges and heights, cutree, cophenetic and the
// cophenetic correlation) on scaled USArrests and a 200 x 5 random set, and the rules R does
// not share: later pairs winning ties, the pivot, the larger-height rule of inversions,
// missing distances, the leaf order and the edge cases.
#include "stats/multivariate/hierarchical_clustering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/stats/multivariate/hierarchical_clustering_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace hierarchical_clustering_test {

namespace ref = prueba::referencia_conglomerados;
using M = TMetodoConglomerado;

// A distance matrix of the given kind between the rows of v (row-major).
struct Distancias {
  TStatMatrix datos;
  TDistancia d;
  Distancias(const std::vector<double>& v, int filas, int cols, TTipoDistancia tipo) {
    datos.dim(filas, cols);
    for (int i = 1; i <= filas; ++i)
      for (int j = 1; j <= cols; ++j)
        datos.Setvalue(i, j, v[static_cast<std::size_t>((i - 1) * cols + j - 1)]);
    d.data = &datos;
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.execute();
  }
};

// A matrix of n objects from its entries above the diagonal, row by row: (1,2), (1,3), ...
void Llenar(TDistancia& d, int n, const std::vector<double>& arriba) {
  d.dim(n);
  std::size_t k = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) d.Setvalue(i, j, arriba.at(k++));
}

// Objects on a line: the distance is the difference.
void EnUnaRecta(TDistancia& d, const std::vector<double>& x) {
  const int n = static_cast<int>(x.size());
  d.dim(n);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      d.Setvalue(
          i, j,
          EsValido(x[i - 1]) && EsValido(x[j - 1]) ? std::abs(x[i - 1] - x[j - 1]) : MissingValue);
}

struct Fusion {
  int a, b;
  double h;
  bool operator==(const Fusion&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Fusion& f) {
  return os << "(" << f.a << "," << f.b << "," << f.h << ")";
}

std::vector<Fusion> Fusiones(const THCluster& c) {
  std::vector<Fusion> f;
  for (int k = 1; k <= c.NA.Count(); ++k)
    f.push_back({c.NA.Getvalue(k), c.NB.Getvalue(k), c.H.Getvalue(k)});
  return f;
}

void Agrupar(THCluster& c, TDistancia& d, M metodo, int pivote = 0, int grupos = 1) {
  c.FD = &d;
  c.MetodoConglomerado = metodo;
  c.SetPivote(pivote);
  c.FNconglo = grupos;
  c.execute();
}

// R's dist-vector position of the pair i < j of n objects.
std::size_t EnR(int n, int i, int j) {
  return static_cast<std::size_t>(n * (i - 1) - i * (i - 1) / 2 + j - i - 1);
}

struct ComoEnR {
  const char* nombre;
  M metodo;
  bool cuadrado;
  const std::vector<int>& na;
  const std::vector<int>& nb;
  const std::vector<double>& h;
  double cor;
};

#define CASO(conj, tipo, met, metodo, cuad)                                             \
  ComoEnR {                                                                             \
#conj #tipo #met, metodo, cuad, ref::conj##tipo##met##NA, ref::conj##tipo##met##NB, \
        ref::conj##tipo##met##H, ref::conj##tipo##met##Cor                              \
  }
#define LINKAGES(conj, tipo, cuad)                             \
  CASO(conj, tipo, Single, M::SingleLinkage, cuad),            \
      CASO(conj, tipo, Complete, M::CompleteLinkage, cuad),    \
      CASO(conj, tipo, Average, M::AverageLinkage, cuad),      \
      CASO(conj, tipo, Mcquitty, M::Weighted, cuad),           \
      CASO(conj, tipo, Median, M::WeightedCentroid, cuad),     \
      CASO(conj, tipo, Centroid, M::UnweightedCentroid, cuad), \
      CASO(conj, tipo, WardD, M::Ward, cuad)

const std::vector<ComoEnR>& CasosArrestos() {
  static const std::vector<ComoEnR> c = {LINKAGES(Arrestos, Euclidea, false),
                                         LINKAGES(Arrestos, Cuadrado, true)};
  return c;
}
const std::vector<ComoEnR>& CasosAzar() {
  static const std::vector<ComoEnR> c = {LINKAGES(Azar, Euclidea, false),
                                         LINKAGES(Azar, Cuadrado, true)};
  return c;
}

bool Monotono(M m) { return m != M::WeightedCentroid && m != M::UnweightedCentroid; }

void RelativoA(double esperado, double obtenido, double tolerancia, const std::string& donde) {
  EXPECT_LE(std::abs(obtenido - esperado), tolerancia * std::abs(esperado))
      << donde << ": " << obtenido << " vs " << esperado;
}

void ComoHclust(const std::vector<ComoEnR>& casos, const std::vector<double>& v, int filas,
                int cols) {
  Distancias e(v, filas, cols, TTipoDistancia::Euclidean);
  Distancias c(v, filas, cols, TTipoDistancia::SquaredEuclidean);
  int inversiones = 0;
  for (const ComoEnR& r : casos) {
    THCluster h;
    Agrupar(h, r.cuadrado ? c.d : e.d, r.metodo);
    ASSERT_EQ(h.NA.Count(), filas - 1) << r.nombre;
    for (int k = 1; k < filas; ++k) {
      ASSERT_EQ(h.NA.Getvalue(k), r.na[k - 1]) << r.nombre << " merge " << k;
      ASSERT_EQ(h.NB.Getvalue(k), r.nb[k - 1]) << r.nombre << " merge " << k;
      RelativoA(r.h[k - 1], h.H.Getvalue(k), 1e-12, std::string(r.nombre) + " height");
      if (k > 1 && h.H.Getvalue(k) < h.H.Getvalue(k - 1)) ++inversiones;
    }
    if (Monotono(r.metodo)) RelativoA(r.cor, h.GetCorrCof(), 1e-12, r.nombre);
  }
  // The centroid linkages met inversions, which the comparison above then covered.
  EXPECT_GT(inversiones, 0);
}

TEST(HClusterComoR, LasSieteLinkagesEnArrestos) {
  ComoHclust(CasosArrestos(), ref::Arrestos, ref::ArrestosFilas, ref::ArrestosColumnas);
}

TEST(HClusterComoR, LasSieteLinkagesEnDoscientosObjetos) {
  ComoHclust(CasosAzar(), ref::Azar, ref::AzarFilas, ref::AzarColumnas);
}

// Ward on squared distances is R's ward.D2 on plain ones with the heights squared; Ward on
// plain distances is not.
TEST(HClusterComoR, WardSobreCuadradosEsWardD2) {
  struct Conjunto {
    const std::vector<double>& v;
    int filas, cols;
    const std::vector<int>& na;
    const std::vector<int>& nb;
    const std::vector<double>& h;
  };
  for (const Conjunto& s :
       {Conjunto{ref::Arrestos, ref::ArrestosFilas, ref::ArrestosColumnas, ref::ArrestosWardD2NA,
                 ref::ArrestosWardD2NB, ref::ArrestosWardD2H},
        Conjunto{ref::Azar, ref::AzarFilas, ref::AzarColumnas, ref::AzarWardD2NA, ref::AzarWardD2NB,
                 ref::AzarWardD2H}}) {
    Distancias c(s.v, s.filas, s.cols, TTipoDistancia::SquaredEuclidean);
    Distancias e(s.v, s.filas, s.cols, TTipoDistancia::Euclidean);
    THCluster h, plano;
    Agrupar(h, c.d, M::Ward);
    Agrupar(plano, e.d, M::Ward);
    double apartadas = 0;
    for (int k = 1; k < s.filas; ++k) {
      EXPECT_EQ(h.NA.Getvalue(k), s.na[k - 1]);
      EXPECT_EQ(h.NB.Getvalue(k), s.nb[k - 1]);
      RelativoA(s.h[k - 1] * s.h[k - 1], h.H.Getvalue(k), 1e-12, "ward.D2 squared");
      apartadas = std::max(apartadas, std::abs(plano.H.Getvalue(k) - s.h[k - 1]));
    }
    EXPECT_GT(apartadas, 1.0);
  }
}

// cutree's partition for every k, inversions included, numbered in the text order of the
// groups' smallest members.
TEST(HClusterComoR, CortesComoCutree) {
  namespace r = ref;
  const std::vector<const std::vector<int>*> cortes = {
      &r::ArrestosEuclideaSingleCortes,   &r::ArrestosEuclideaCompleteCortes,
      &r::ArrestosEuclideaAverageCortes,  &r::ArrestosEuclideaMcquittyCortes,
      &r::ArrestosEuclideaMedianCortes,   &r::ArrestosEuclideaCentroidCortes,
      &r::ArrestosEuclideaWardDCortes,    &r::ArrestosCuadradoSingleCortes,
      &r::ArrestosCuadradoCompleteCortes, &r::ArrestosCuadradoAverageCortes,
      &r::ArrestosCuadradoMcquittyCortes, &r::ArrestosCuadradoMedianCortes,
      &r::ArrestosCuadradoCentroidCortes, &r::ArrestosCuadradoWardDCortes};
  const int n = ref::ArrestosFilas;
  Distancias e(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::Euclidean);
  Distancias c(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::SquaredEuclidean);
  for (std::size_t caso = 0; caso < cortes.size(); ++caso) {
    const ComoEnR& r = CasosArrestos()[caso];
    THCluster h;
    Agrupar(h, r.cuadrado ? c.d : e.d, r.metodo);
    for (int k = 2; k < n; ++k) {
      h.FNconglo = k;
      h.construirgrupos();
      ASSERT_EQ(h.P.Count(), n);
      std::map<int, int> nuestroAR, rANuestro;
      std::map<int, int> menor, tamanio;
      for (int i = 1; i <= n; ++i) {
        const int g = h.GetConglomeradoID(i);
        const int gr = (*cortes[caso])[static_cast<std::size_t>((k - 2) * n + i - 1)];
        ASSERT_EQ(nuestroAR.emplace(g, gr).first->second, gr) << r.nombre << " k=" << k;
        ASSERT_EQ(rANuestro.emplace(gr, g).first->second, g) << r.nombre << " k=" << k;
        if (!menor.count(g)) menor[g] = i;
        ++tamanio[g];
      }
      ASSERT_EQ(static_cast<int>(nuestroAR.size()), k);
      std::vector<std::string> textos;
      for (const auto& [g, m] : menor) textos.push_back(std::to_string(m));
      std::sort(textos.begin(), textos.end());
      for (int i = 1; i <= n; ++i) {
        const int g = h.GetConglomeradoID(i);
        EXPECT_EQ(textos[static_cast<std::size_t>(g - 1)], std::to_string(menor[g]));
        EXPECT_EQ(h.Q.Getvalue(i), tamanio[g]);
      }
    }
  }
}

TEST(HClusterComoR, UnionEsCophenetic) {
  namespace r = ref;
  const int n = ref::ArrestosFilas;
  Distancias e(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::Euclidean);
  Distancias c(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::SquaredEuclidean);
  struct Caso {
    M metodo;
    bool cuadrado;
    const std::vector<double>& cof;
  };
  for (const Caso& s : {Caso{M::SingleLinkage, false, r::ArrestosEuclideaSingleCofeneticas},
                        Caso{M::CompleteLinkage, false, r::ArrestosEuclideaCompleteCofeneticas},
                        Caso{M::AverageLinkage, false, r::ArrestosEuclideaAverageCofeneticas},
                        Caso{M::Weighted, false, r::ArrestosEuclideaMcquittyCofeneticas},
                        Caso{M::Ward, false, r::ArrestosEuclideaWardDCofeneticas},
                        Caso{M::SingleLinkage, true, r::ArrestosCuadradoSingleCofeneticas},
                        Caso{M::CompleteLinkage, true, r::ArrestosCuadradoCompleteCofeneticas},
                        Caso{M::AverageLinkage, true, r::ArrestosCuadradoAverageCofeneticas},
                        Caso{M::Weighted, true, r::ArrestosCuadradoMcquittyCofeneticas},
                        Caso{M::Ward, true, r::ArrestosCuadradoWardDCofeneticas}}) {
    THCluster h;
    Agrupar(h, s.cuadrado ? c.d : e.d, s.metodo);
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) {
        RelativoA(s.cof[EnR(n, i, j)], h.Union(i, j), 1e-12, "Union");
        EXPECT_EQ(h.Union(j, i), h.Union(i, j));
      }
    EXPECT_EQ(h.Union(7, 7), 0);
  }
}

// With centroid inversions a pair takes the larger of the two heights met last, so a few
// pairs sit above R's cophenetic distance and the correlation moves with them.
TEST(HClusterComoR, InversionesDelCentroide) {
  const int n = ref::ArrestosFilas;
  Distancias c(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::SquaredEuclidean);
  THCluster h;
  Agrupar(h, c.d, M::UnweightedCentroid);
  int distintas = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const double r = ref::ArrestosCuadradoCentroidCofeneticas[EnR(n, i, j)];
      if (std::abs(h.Union(i, j) - r) > 1e-12 * r) {
        ++distintas;
        EXPECT_GT(h.Union(i, j), r);
      }
    }
  EXPECT_EQ(distintas, 13);
  EXPECT_NEAR(h.GetCorrCof(), 0.635205, 5e-7);
  EXPECT_NEAR(ref::ArrestosCuadradoCentroidCor, 0.635184, 5e-7);
}

TEST(HCluster, LaReglaDeLaAlturaMayorAMano) {
  // Squared distances d12 = 1, d13 = d23 = 1.1: (1, 2) at 1, then (1, 3) at 0.85.
  TDistancia d;
  Llenar(d, 3, {1, 1.1, 1.1});
  THCluster h;
  Agrupar(h, d, M::UnweightedCentroid);
  EXPECT_EQ(Fusiones(h), (std::vector<Fusion>{{1, 2, 1}, {1, 3, (1.1 + 1.1) / 2 - 0.25}}));
  EXPECT_DOUBLE_EQ(h.Union(1, 2), 1);
  EXPECT_DOUBLE_EQ(h.Union(1, 3), 0.85);
  EXPECT_DOUBLE_EQ(h.Union(2, 3), 1);  // R's cophenetic: 0.85
  EXPECT_NEAR(h.GetCorrCof(), ref::CorInversionesAMano, 1e-14);
  const std::vector<double> c = h.MatrizCofenetica();
  EXPECT_EQ(c, (std::vector<double>{0, 1, h.Union(1, 3), 0, 1, 0}));
}

// The cophenetic matrix, filled merge by merge where heights never decrease, agrees with
// Union pair by pair; with a pivot heights may decrease and Union takes the larger.
TEST(HCluster, MatrizCofeneticaIgualAUnion) {
  const int n = ref::AzarFilas;
  Distancias c(ref::Azar, n, ref::AzarColumnas, TTipoDistancia::SquaredEuclidean);
  for (const M m : {M::SingleLinkage, M::CompleteLinkage, M::AverageLinkage, M::Weighted, M::Ward,
                    M::UnweightedCentroid})
    for (const int pivote : {0, 1}) {
      THCluster h;
      Agrupar(h, c.d, m, pivote);
      const std::vector<double> cof = h.MatrizCofenetica();
      std::size_t u = 0;
      for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j, ++u) ASSERT_EQ(cof[u], h.Union(i, j)) << i << "," << j;
      if (m == M::Ward && pivote == 0) {
        for (int k = 2; k < n; ++k) EXPECT_GE(h.H.Getvalue(k), h.H.Getvalue(k - 1));
      }
    }
}

TEST(HCluster, EmpatesLosGanaElParPosterior) {
  TDistancia d;
  EnUnaRecta(d, {0, 1, 2, 4});
  THCluster h;
  Agrupar(h, d, M::SingleLinkage);
  EXPECT_EQ(Fusiones(h), (std::vector<Fusion>{{2, 3, 1}, {1, 2, 1}, {1, 4, 2}}));
}

TEST(HCluster, Pivote) {
  struct Caso {
    std::vector<double> x;
    int pivote;
    std::vector<Fusion> esperado;
  };
  for (const Caso& c :
       {Caso{{0, 10, 11, 30}, 1, {{1, 2, 10}, {1, 3, 1}, {1, 4, 19}}},
        Caso{{0, 10, 11, 30}, 0, {{2, 3, 1}, {1, 2, 10}, {1, 4, 19}}},
        // Above n counts as none.
        Caso{{0, 10, 11, 30}, 5, {{2, 3, 1}, {1, 2, 10}, {1, 4, 19}}},
        Caso{{0, 10, 11, 12.5, 40}, 1, {{1, 2, 10}, {3, 4, 1.5}, {1, 3, 1}, {1, 5, 27.5}}}}) {
    TDistancia d;
    EnUnaRecta(d, c.x);
    THCluster h;
    Agrupar(h, d, M::SingleLinkage, c.pivote);
    EXPECT_EQ(Fusiones(h), c.esperado) << "pivot " << c.pivote;
  }
  // Heights may then decrease, and Union takes the larger.
  TDistancia d;
  EnUnaRecta(d, {0, 10, 11, 30});
  THCluster h;
  Agrupar(h, d, M::AverageLinkage, 1);
  ASSERT_LT(h.H.Getvalue(2), h.H.Getvalue(1));
  EXPECT_EQ(h.Union(2, 3), h.H.Getvalue(1));
}

// The grouping of means with a missing mean: the valid ones join at their own differences
// and the missing one last, at a missing height.
TEST(HCluster, DistanciasAusentes) {
  TDistancia d;
  EnUnaRecta(d, {MissingValue, 10, 11, 20, 21});
  THCluster h;
  Agrupar(h, d, M::AverageLinkage);
  EXPECT_EQ(Fusiones(h),
            (std::vector<Fusion>{{4, 5, 1}, {2, 3, 1}, {2, 4, 10}, {1, 2, MissingValue}}));
  EXPECT_EQ(h.Union(2, 3), 1);
  EXPECT_EQ(h.Union(2, 4), 10);
  EXPECT_EQ(h.Union(1, 3), MissingValue);
  EXPECT_EQ(h.rootnodedistance(), MissingValue);
  // Pairs with a missing distance are left out of the correlation.
  EXPECT_TRUE(EsValido(h.GetCorrCof()));
  // The rules keep the other distance only for single and complete linkage.
  for (const M m : {M::SingleLinkage, M::CompleteLinkage}) {
    TDistancia e;
    Llenar(e, 3, {1, MissingValue, 4});
    THCluster s;
    Agrupar(s, e, m);
    EXPECT_EQ(Fusiones(s), (std::vector<Fusion>{{1, 2, 1}, {1, 3, 4}}));
  }
  TDistancia e;
  Llenar(e, 3, {1, MissingValue, 4});
  THCluster s;
  Agrupar(s, e, M::Ward);
  EXPECT_EQ(Fusiones(s), (std::vector<Fusion>{{1, 2, 1}, {1, 3, MissingValue}}));
}

TEST(HCluster, Cortes) {
  // Objects 1..12 on a line, far apart in pairs from 1 and 2 on, so that 11 groups are
  // the singletons but one.
  TDistancia d;
  EnUnaRecta(d, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1000.5});
  THCluster h;
  Agrupar(h, d, M::SingleLinkage, 0, 11);
  std::vector<int> p;
  for (int i = 1; i <= 12; ++i) p.push_back(h.GetConglomeradoID(i));
  // Text order of smallest members: 1, 10, 11, 2, 3, ..., 9.
  EXPECT_EQ(p, (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 3}));
  EXPECT_EQ(h.Q.Getvalue(12), 2);
  EXPECT_EQ(h.GetConglomeradoID(0), 0);
  EXPECT_EQ(h.GetConglomeradoID(13), 0);
  // More groups than objects: every object alone.
  h.FNconglo = 40;
  h.construirgrupos();
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(h.Q.Getvalue(i), 1);
  EXPECT_EQ(h.GetConglomeradoID(10), 2);
  // One group: P empty, Q the cluster sizes of the agglomeration.
  THCluster uno;
  Agrupar(uno, d, M::SingleLinkage, 0, 1);
  EXPECT_EQ(uno.P.Count(), 0);
  EXPECT_EQ(uno.GetConglomeradoID(1), 0);
  EXPECT_EQ(uno.Q.Getvalue(1), 12);
  // Groups with smallest members 1, 2 and 10 are numbered 1, 3 and 2.
  TDistancia t;
  EnUnaRecta(t, {0, 50, 50, 50, 50, 50, 50, 50, 50, 100, 100});
  THCluster tres;
  Agrupar(tres, t, M::CompleteLinkage, 0, 3);
  EXPECT_EQ(tres.GetConglomeradoID(1), 1);
  EXPECT_EQ(tres.GetConglomeradoID(2), 3);
  EXPECT_EQ(tres.GetConglomeradoID(11), 2);
}

// The run of a cluster in the leaf order: its number, then the runs of the clusters it
// absorbed, in the order it absorbed them.
void RevisarOrden(const THCluster& h, int n) {
  const std::vector<int> orden = h.OrdenDeHojas();
  ASSERT_EQ(static_cast<int>(orden.size()), n);
  std::vector<int> lugar(n + 1, -1), tamanio(n + 1, 1);
  for (int p = 0; p < n; ++p) lugar[orden[p]] = p;
  for (int k = 1; k < n; ++k) tamanio[h.NA.Getvalue(k)] += tamanio[h.NB.Getvalue(k)];
  std::vector<int> siguiente(n + 1);
  for (int i = 1; i <= n; ++i) siguiente[i] = lugar[i] + 1;
  for (int k = 1; k < n; ++k) {
    const int a = h.NA.Getvalue(k), b = h.NB.Getvalue(k);
    ASSERT_EQ(lugar[b], siguiente[a]) << "merge " << k;
    siguiente[a] = lugar[b] + tamanio[b];
  }
  EXPECT_EQ(orden.front(), 1);
}

TEST(HCluster, OrdenDeLasHojas) {
  TDistancia d;
  EnUnaRecta(d, {0, 10, 11, 30, 31, 4});
  THCluster h;
  Agrupar(h, d, M::CompleteLinkage);
  // Merges (4,5), (2,3), (1,6), (1,2), (1,4).
  EXPECT_EQ(h.OrdenDeHojas(), (std::vector<int>{1, 6, 2, 3, 4, 5}));
  std::mt19937_64 azar(7);
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    const int n = 2 + vuelta;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (double& v : x) v = std::uniform_int_distribution<int>(0, 20)(azar);
    TDistancia e;
    EnUnaRecta(e, x);
    THCluster t;
    Agrupar(t, e, static_cast<M>(vuelta % 7), vuelta % 3 == 0 ? 1 : 0);
    RevisarOrden(t, n);
  }
}

TEST(HCluster, CasosDeBorde) {
  prueba::UiDePrueba ui;
  // One object: no merge, the root height missing, the object alone in its group.
  TDistancia uno;
  uno.dim(1);
  THCluster h1;
  Agrupar(h1, uno, M::AverageLinkage, 1, 2);
  EXPECT_EQ(h1.NA.Count(), 0);
  EXPECT_EQ(h1.H.Count(), 0);
  EXPECT_EQ(h1.rootnodedistance(), MissingValue);
  EXPECT_EQ(h1.GetConglomeradoID(1), 1);
  EXPECT_EQ(h1.Union(1, 1), 0);
  EXPECT_EQ(h1.GetCorrCof(), MissingValue);
  // Two objects: one merge.
  TDistancia dos;
  Llenar(dos, 2, {3.5});
  THCluster h2;
  Agrupar(h2, dos, M::Ward);
  EXPECT_EQ(Fusiones(h2), (std::vector<Fusion>{{1, 2, 3.5}}));
  EXPECT_EQ(h2.Union(0, 1), MissingValue);
  EXPECT_EQ(h2.Union(1, 3), MissingValue);
  EXPECT_EQ(h2.BP.Count(), 0);
  EXPECT_EQ(h2.BP.Getvalue(1), MissingValue);
  EXPECT_EQ(h2.ConglomeradoTipo(), "Ward");
  // The progress window of the run.
  const auto& registro = ui.ui.progreso;
  EXPECT_NE(
      std::find(registro.begin(), registro.end(), "FijarTitulo(Construyendo conglomerados....)"),
      registro.end());
}

// The given distances survive the run, so the same matrix clusters again to the same tree.
TEST(HCluster, LasDistanciasDadasQuedan) {
  const int n = ref::ArrestosFilas;
  Distancias e(ref::Arrestos, n, ref::ArrestosColumnas, TTipoDistancia::Euclidean);
  const std::vector<double> dadas = e.d.FValues;
  for (const M m : {M::AverageLinkage, M::Ward, M::MinimumSpanningTree}) {
    THCluster h;
    Agrupar(h, e.d, m);
    EXPECT_EQ(e.d.FValues, dadas);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) ASSERT_EQ(h.dcopia.Getvalue(i, j), e.d.Getvalue(i, j));
    const std::vector<Fusion> primera = Fusiones(h);
    h.execute();
    EXPECT_EQ(Fusiones(h), primera);
    if (m == M::MinimumSpanningTree) {
      EXPECT_EQ(h.NA.Count(), 0);
      EXPECT_EQ(h.GetCorrCof(), MissingValue);
    }
  }
  // A reordered matrix is copied in its logical order.
  e.d.ReacomodarFilayColuna(5, 1);
  THCluster h;
  Agrupar(h, e.d, M::AverageLinkage);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) ASSERT_EQ(h.dcopia.Getvalue(i, j), e.d.Getvalue(i, j));
}

}  // namespace hierarchical_clustering_test
}  // namespace corvana
