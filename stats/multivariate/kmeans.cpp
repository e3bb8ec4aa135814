#include "stats/multivariate/kmeans.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "core/errors.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

namespace {

// The criteria of a start begin above any partition's total.
constexpr double kPeorTotal = 1e128;
// The search for the cheapest group starts here, as the transfer rules state it.
constexpr double kSinCandidato = 1e30;

double SumaDe(const std::vector<double>& e) {
  long double s = 0;
  for (const double x : e) s += x;
  return static_cast<double>(s);
}

}  // namespace

int TKMeans::Objetos() const {
  const int n = T != nullptr ? T->GetRows() : 0;
  if (N < 1 || N > n)
    throw ErrorCorvana("K-means: " + std::to_string(N) + " groups for " + std::to_string(n) +
                       " objects");
  return n;
}

int TKMeans::GetConglomeradoID(int i) const { return i >= 1 && i <= P.Count() ? P.Getvalue(i) : 0; }

std::vector<int> TKMeans::Semillas(int n) const {
  TvectorReal azar;
  azar.dim(n);
  azar.LlenarUniforme(1, n);
  std::vector<std::pair<double, int>> sorteo(n);
  for (int i = 1; i <= n; ++i) sorteo[i - 1] = {azar.Getvalue(i), i};
  // Only the N smallest draws are needed; equal draws go by object number.
  std::partial_sort(sorteo.begin(), sorteo.begin() + N, sorteo.end());
  std::vector<int> semillas(N);
  for (int g = 0; g < N; ++g) semillas[g] = sorteo[g].second;
  return semillas;
}

void TKMeans::Publicar(const std::vector<int>& grupo, const std::vector<double>& e,
                       const std::vector<int>& q) {
  const int n = static_cast<int>(grupo.size());
  P.dim(n);
  for (int i = 1; i <= n; ++i) P.Setvalue(i, grupo[i - 1] + 1);
  E.dim(N);
  Q.dim(N);
  for (int g = 1; g <= N; ++g) {
    E.Setvalue(g, e[g - 1]);
    Q.Setvalue(g, q[g - 1]);
  }
  D = SumaDe(e);
}

void TKMeans::execute() {
  const int n = Objetos();
  P.dim(n);
  if (Modo == 0) LeerDistancias(n);
  double mejor = kPeorTotal;
  TVectorEntero mejorP, mejorQ;
  TvectorReal mejorE, mejorSilueta, mejorSp;
  for (int k = 0; k < std::max(configuracionesiniciales, 1); ++k) {
    if (Modo == 1)
      CalcularConglomeradosSinMatrizDeDistancias();
    else
      CalcularConglomeradosConMatrizDeDistancias();
    if (D < mejor) {
      mejor = D;
      P.CopiarEn(mejorP);
      Q.CopiarEn(mejorQ);
      E.CopiarEn(mejorE);
      if (Modo == 0) {
        Silueta.CopiarEn(mejorSilueta);
        Sp.CopiarEn(mejorSp);
      }
    }
  }
  // The first start's total is below the starting one, so a partition was kept.
  mejorP.CopiarEn(P);
  mejorQ.CopiarEn(Q);
  mejorE.CopiarEn(E);
  if (Modo == 0) {
    mejorSilueta.CopiarEn(Silueta);
    mejorSp.CopiarEn(Sp);
  }
  long double total = 0;
  for (int g = 1; g <= E.Count(); ++g) total += E.Getvalue(g);
  D = static_cast<double>(total);
  std::vector<double>().swap(distancias_);
}

// --- Data matrix -----------------------------------------------------------------------------

void TKMeans::CalcularConglomeradosSinMatrizDeDistancias() {
  const int n = Objetos();
  const int p = T->GetColumns();
  const auto up = static_cast<std::size_t>(p);
  // The objects row by row: the visits read an object's p values together.
  std::vector<double> x(static_cast<std::size_t>(n) * up);
  for (int c = 1; c <= p; ++c) {
    const std::span<const double> columna = T->Valores(c);
    for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i) * up + (c - 1)] = columna[i];
  }
  const auto fila = [&](int i) { return x.data() + static_cast<std::size_t>(i) * up; };
  const auto cuadrado = [p](const double* a, const double* b) {
    double s = 0;
    for (int c = 0; c < p; ++c) {
      const double d = a[c] - b[c];
      s += d * d;
    }
    return s;
  };

  // Each object to its nearest seed, the first seed winning ties. A seed stays in its own
  // group: coinciding seeds of duplicate objects would otherwise leave a group empty.
  const std::vector<int> semillas = Semillas(n);
  std::vector<int> grupo(n, -1);
  for (int g = 0; g < N; ++g) grupo[semillas[g] - 1] = g;
  for (int i = 0; i < n; ++i) {
    if (grupo[i] >= 0) continue;
    double menor = kPeorTotal;
    for (int g = 0; g < N; ++g) {
      const double d = cuadrado(fila(i), fila(semillas[g] - 1));
      if (d < menor) {
        menor = d;
        grupo[i] = g;
      }
    }
  }
  std::vector<double> e(N, 0.0);
  std::vector<int> q(N, 0);
  if (n == N) {
    std::fill(q.begin(), q.end(), 1);
    Publicar(grupo, e, q);
    return;
  }

  // Centroids and criteria; every group holds its seed.
  std::vector<double> centro(static_cast<std::size_t>(N) * up, 0.0);
  const auto c = [&](int g) { return centro.data() + static_cast<std::size_t>(g) * up; };
  for (int i = 0; i < n; ++i) {
    const int g = grupo[i];
    ++q[g];
    for (int k = 0; k < p; ++k) c(g)[k] += fila(i)[k];
  }
  for (int g = 0; g < N; ++g)
    for (int k = 0; k < p; ++k) c(g)[k] /= q[g];
  for (int i = 0; i < n; ++i) {
    const int g = grupo[i];
    e[g] += cuadrado(fila(i), c(g));
  }

  // Transfers: visiting the objects in turn, one moves when joining the cheapest other group
  // costs less than leaving its own saves; n visits in a row without a move end the loop.
  // Objects alone in their group are passed over, so no group is ever emptied.
  std::vector<double> d2(N);
  for (int sinMover = 0, i = 0; sinMover < n; i = i + 1 < n ? i + 1 : 0) {
    const int l = grupo[i];
    const int nl = q[l];
    if (nl < 2) continue;
    const double* xi = fila(i);
    for (int g = 0; g < N; ++g) d2[g] = cuadrado(c(g), xi);
    const double R = nl / (nl - 1.0) * d2[l];
    double A = kSinCandidato;
    int j = -1;
    for (int g = 0; g < N; ++g) {
      if (g == l) continue;
      const int ng = q[g];
      const double a = ng / (ng + 1.0) * d2[g];
      if (a <= A) {  // the last group wins ties
        A = a;
        j = g;
      }
    }
    if (j < 0 || A >= R) {
      ++sinMover;
      continue;
    }
    const int nj = q[j];
    e[l] -= R;
    e[j] += A;
    for (int k = 0; k < p; ++k) {
      c(l)[k] = (c(l)[k] * nl - xi[k]) / (nl - 1);
      c(j)[k] = (c(j)[k] * nj + xi[k]) / (nj + 1);
    }
    --q[l];
    ++q[j];
    grupo[i] = j;
    sinMover = 0;
  }
  Publicar(grupo, e, q);
}

// --- Distance matrix -------------------------------------------------------------------------

void TKMeans::LeerDistancias(int n) {
  const auto un = static_cast<std::size_t>(n);
  distancias_.assign(un * un, 0.0);
  const auto* d = dynamic_cast<const TDistancia*>(T);
  for (int i = 1; i <= n; ++i) {
    double* fila = distancias_.data() + static_cast<std::size_t>(i - 1) * un;
    for (int j = i; j <= n; ++j) {
      const double v = d != nullptr ? d->Getvalue(i, j) : T->Getvalue(i, j);
      fila[j - 1] = v;
      distancias_[static_cast<std::size_t>(j - 1) * un + (i - 1)] = v;
    }
  }
}

void TKMeans::CalcularConglomeradosConMatrizDeDistancias() {
  const int n = Objetos();
  const auto un = static_cast<std::size_t>(n);
  if (distancias_.size() != un * un) LeerDistancias(n);
  const auto fila = [&](int i) { return distancias_.data() + static_cast<std::size_t>(i) * un; };

  // Each object to its nearest seed, the first seed winning ties; a seed stays in its own
  // group (see the data-matrix start).
  const std::vector<int> semillas = Semillas(n);
  std::vector<int> grupo(un, -1);
  for (int g = 0; g < N; ++g) grupo[semillas[g] - 1] = g;
  for (int i = 0; i < n; ++i) {
    if (grupo[i] >= 0) continue;
    double menor = kPeorTotal;
    for (int g = 0; g < N; ++g) {
      const double d = fila(semillas[g] - 1)[i];
      if (d < menor) {
        menor = d;
        grupo[i] = g;
      }
    }
  }

  // Sizes and criteria: the pair sums of each group over its size.
  std::vector<int> q(N, 0);
  std::vector<long double> pares(N, 0);
  for (int i = 0; i < n; ++i) {
    const int g = grupo[i];
    ++q[g];
    const double* di = fila(i);
    for (int j = i + 1; j < n; ++j)
      if (grupo[j] == g) pares[g] += di[j];
  }
  std::vector<double> e(N, 0.0);
  for (int g = 0; g < N; ++g)
    if (q[g] > 1) e[g] = static_cast<double>(pares[g] / q[g]);

  // Transfers, visited and counted as on the data matrix; the first group wins ties. With
  // every object alone no visit counts, so the loop is not entered, as on the data matrix.
  std::vector<double> suma(N, 0.0);
  for (int sinMover = n == N ? n : 0, i = 0; sinMover < n; i = i + 1 < n ? i + 1 : 0) {
    const int l = grupo[i];
    const int nl = q[l];
    if (nl < 2) continue;
    std::fill(suma.begin(), suma.end(), 0.0);
    const double* di = fila(i);
    for (int y = 0; y < n; ++y)
      if (y != i) suma[grupo[y]] += di[y];
    const double el = e[l];
    const double sinX = (el * nl - suma[l]) / (nl - 1);
    const double R = el - sinX;
    double A = kSinCandidato;
    double conX = 0;
    int j = -1;
    for (int g = 0; g < N; ++g) {
      if (g == l) continue;
      const int ng = q[g];
      const double eg = e[g];
      const double nuevo = (suma[g] + eg * ng) / (ng + 1);
      if (nuevo - eg < A) {
        A = nuevo - eg;
        conX = nuevo;
        j = g;
      }
    }
    if (j < 0 || !(A < R)) {
      ++sinMover;
      continue;
    }
    e[l] = sinX;
    e[j] = conX;
    --q[l];
    ++q[j];
    grupo[i] = j;
    sinMover = 0;
  }
  C.dim(N);
  for (int g = 1; g <= N; ++g) C.Setvalue(g, suma[g - 1]);
  Publicar(grupo, e, q);
  // The members of the last group, in object order, as the criteria list them.
  S.dim(0);
  for (int i = 1; i <= n; ++i)
    if (P.Getvalue(i) == N) S.Setvalue(S.Count() + 1, i);
  CalcularSiluetas();
}

void TKMeans::CalcularSiluetas() {
  const int n = P.Count();
  const auto un = static_cast<std::size_t>(n);
  if (distancias_.size() != un * un) LeerDistancias(n);
  std::vector<int> grupo(un);
  std::vector<int> q(N, 0);
  for (int i = 0; i < n; ++i) {
    grupo[i] = P.Getvalue(i + 1) - 1;
    ++q[grupo[i]];
  }
  Silueta.dim(n);
  std::vector<long double> ancho(N, 0);
  std::vector<double> suma(N);
  for (int i = 0; i < n; ++i) {
    std::fill(suma.begin(), suma.end(), 0.0);
    const double* di = distancias_.data() + static_cast<std::size_t>(i) * un;
    for (int y = 0; y < n; ++y)
      if (y != i) suma[grupo[y]] += di[y];
    const int l = grupo[i];
    // The mean distance to the other members of each group; 0 for a group without them.
    const auto media = [&](int g) {
      const int otros = q[g] - (g == l ? 1 : 0);
      return otros > 0 ? suma[g] / otros : 0.0;
    };
    const double a = media(l);
    double b = 0;
    bool hayOtro = false;
    for (int g = 0; g < N; ++g) {
      if (g == l) continue;
      const double m = media(g);
      if (!hayOtro || m < b) b = m;
      hayOtro = true;
    }
    // Without another group there is nothing to compare with: width 0.
    const double mayor = std::max(a, b);
    const double s = hayOtro && mayor > 0 ? (b - a) / mayor : 0.0;
    Silueta.Setvalue(i + 1, s);
    ancho[l] += s;
  }
  Sp.dim(N);
  for (int g = 0; g < N; ++g) {
    const int ng = q[g];
    Sp.Setvalue(g + 1, ng >= 2 ? static_cast<double>(ancho[g] / ng) : 0.0);
  }
}

}  // namespace corvana
