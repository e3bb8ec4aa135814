// The merge search against the plain search that scans every remaining pair at every merge:
// the same merges and heights, bit for bit, on continuous, tie-heavy, missing and pivoted
// distances under every linkage.
#include "stats/multivariate/agglomeration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/missing_value.h"

namespace corvana {
namespace agglomeration_test {

using M = TMetodoConglomerado;

constexpr M kLinkages[] = {
    M::SingleLinkage,  M::CompleteLinkage,    M::Weighted, M::WeightedCentroid,
    M::AverageLinkage, M::UnweightedCentroid, M::Ward};

struct Arbol {
  std::vector<int> a, b;
  std::vector<double> h;
};

// The update rules as the hierarchy's definition states them, on the missing-value code.
double Regla(M m, double e, double f, double d, double nl, double nh, double ni) {
  const bool ve = EsValido(e), vf = EsValido(f), vd = EsValido(d);
  switch (m) {
    case M::SingleLinkage:
      return !ve ? f : !vf ? e : std::min(e, f);
    case M::CompleteLinkage:
      return !ve ? f : !vf ? e : std::max(e, f);
    case M::Weighted:
      return ve && vf ? (e + f) / 2 : MissingValue;
    case M::AverageLinkage:
      return ve && vf ? (nl * e + nh * f) / (nl + nh) : MissingValue;
    case M::WeightedCentroid:
      return ve && vf && vd ? (e + f) / 2 - d / 4 : MissingValue;
    case M::UnweightedCentroid:
      return ve && vf && vd ? (nl * e + nh * f) / (nl + nh) - nl * nh * d / ((nl + nh) * (nl + nh))
                            : MissingValue;
    case M::Ward:
      return ve && vf && vd ? ((nl + ni) * e + (nh + ni) * f - ni * d) / (ni + nl + nh)
                            : MissingValue;
    default:
      return MissingValue;
  }
}

// The full scan: the closest pair of clusters other than the pivot, a later pair (larger i,
// then larger j) winning ties, a missing distance ranking beyond every distance; the pivot
// joins its nearest cluster first and again whenever the closest pair lies above its last
// merge height.
Arbol Escanear(M m, int n, std::vector<std::vector<double>> D, int pivote) {
  const auto clave = [](double x) {
    return EsValido(x) ? x : std::numeric_limits<double>::infinity();
  };
  std::vector<int> absorbido(n + 1, 0);
  std::vector<double> q(n + 1, 1);
  int p = pivote >= 1 && pivote <= n ? pivote : 0;
  Arbol t;
  const auto fusionar = [&](int l, int h) {
    const double d = D[l][h];
    t.a.push_back(l);
    t.b.push_back(h);
    t.h.push_back(EsValido(d) ? d : MissingValue);
    absorbido[h] = 1;
    for (int i = 1; i <= n; ++i) {
      if (absorbido[i] || i == l) continue;
      const double x = Regla(m, D[l][i], D[h][i], d, q[l], q[h], q[i]);
      D[l][i] = D[i][l] = x;
    }
    q[l] += q[h];
  };
  double alturaPivote = 1e30;
  const auto pivotar = [&] {
    int mejor = 0;
    double v = 0;
    for (int i = 1; i <= n; ++i)
      if (!absorbido[i] && i != p && (mejor == 0 || clave(D[p][i]) <= v)) {
        mejor = i;
        v = clave(D[p][i]);
      }
    const int l = std::min(p, mejor);
    fusionar(l, std::max(p, mejor));
    alturaPivote = v;
    p = l;
  };
  if (p != 0 && n > 1) pivotar();
  while (static_cast<int>(t.a.size()) < n - 1) {
    int bi = 0, bj = 0;
    double v = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        if (!absorbido[i] && !absorbido[j] && i != p && j != p &&
            (bi == 0 || clave(D[i][j]) <= v)) {
          bi = i;
          bj = j;
          v = clave(D[i][j]);
        }
    if (p != 0 && (bi == 0 || v > alturaPivote)) {
      pivotar();
      continue;
    }
    fusionar(bi, bj);
  }
  return t;
}

Arbol Buscar(M m, int n, const std::vector<std::vector<double>>& D, int pivote) {
  std::vector<double> tri;
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) tri.push_back(D[i][j]);
  TVectorEntero NA, NB, P, Q;
  TvectorReal H;
  Aglomerar(m, n, tri, pivote, {NA, NB, H, P, Q, nullptr});
  Arbol t;
  for (int k = 1; k <= NA.Count(); ++k) {
    t.a.push_back(NA.Getvalue(k));
    t.b.push_back(NB.Getvalue(k));
    t.h.push_back(H.Getvalue(k));
  }
  return t;
}

bool MismosBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

enum class Clase { Continua, Empates, Ausentes };

std::vector<std::vector<double>> Distancias(int n, Clase c, std::mt19937_64& azar) {
  std::uniform_real_distribution<double> u(0, 10);
  std::uniform_int_distribution<int> entero(0, 4);
  std::bernoulli_distribution falta(0.2);
  std::vector<std::vector<double>> D(n + 1, std::vector<double>(n + 1, 0.0));
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      double x = c == Clase::Empates ? entero(azar) : u(azar);
      if (c == Clase::Ausentes && falta(azar)) x = MissingValue;
      D[i][j] = D[j][i] = x;
    }
  return D;
}

TEST(Aglomeracion, ElMismoArbolQueLaBusquedaCompleta) {
  std::mt19937_64 azar(134);
  std::uniform_int_distribution<int> tamanio(1, 28);
  int casos = 0;
  for (int vuelta = 0; vuelta < 150; ++vuelta)
    for (const Clase c : {Clase::Continua, Clase::Empates, Clase::Ausentes}) {
      const int n = tamanio(azar);
      const auto D = Distancias(n, c, azar);
      // No pivot, the pivot the dialog sets, any object, and numbers that mean none.
      const int pivotes[] = {0, 1, std::uniform_int_distribution<int>(1, n)(azar), n + 1, -1};
      for (const M m : kLinkages)
        for (const int pivote : pivotes) {
          const Arbol e = Escanear(m, n, D, pivote);
          const Arbol o = Buscar(m, n, D, pivote);
          const std::string caso =
              "n=" + std::to_string(n) + " clase=" + std::to_string(static_cast<int>(c)) +
              " linkage=" + std::to_string(static_cast<int>(m)) +
              " pivote=" + std::to_string(pivote) + " vuelta=" + std::to_string(vuelta);
          ASSERT_EQ(o.a, e.a) << caso;
          ASSERT_EQ(o.b, e.b) << caso;
          ASSERT_EQ(o.h.size(), e.h.size()) << caso;
          for (std::size_t k = 0; k < e.h.size(); ++k)
            ASSERT_TRUE(MismosBits(o.h[k], e.h[k]))
                << caso << " merge " << k + 1 << ": " << o.h[k] << " vs " << e.h[k];
          ++casos;
        }
    }
  EXPECT_EQ(casos, 150 * 3 * 7 * 5);
}

// Sizes and absorption marks as they stand after the merges.
TEST(Aglomeracion, TamaniosYAbsorbidos) {
  std::vector<double> tri = {0, 1, 5, 9, 0, 4, 8, 0, 2, 0};  // 4 objects
  TVectorEntero NA, NB, P, Q;
  TvectorReal H;
  std::vector<int> avances;
  Aglomerar(M::AverageLinkage, 4, tri, 0, {NA, NB, H, P, Q, [&](int k) { avances.push_back(k); }});
  ASSERT_EQ(NA.Count(), 3);
  EXPECT_EQ(avances, (std::vector<int>{1, 2, 3}));
  std::vector<int> p, q;
  for (int i = 1; i <= 4; ++i) {
    p.push_back(P.Getvalue(i));
    q.push_back(Q.Getvalue(i));
  }
  EXPECT_EQ(p, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(q.front(), 4);
}

}  // namespace agglomeration_test
}  // namespace corvana
