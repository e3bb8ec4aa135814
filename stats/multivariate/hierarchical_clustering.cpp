#include "stats/multivariate/hierarchical_clustering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

std::size_t Celdas(std::int64_t n) { return static_cast<std::size_t>(n * (n + 1) / 2); }

double MayorValida(double a, double b) {
  if (!EsValido(a)) return EsValido(b) ? b : MissingValue;
  if (!EsValido(b)) return a;
  return std::max(a, b);
}

// True when m holds n objects in their own order, so its packed values are ours as they stand.
bool EnSuOrden(const TDistancia& m, int n) {
  if (m.indices.Count() != n || m.FValues.size() != Celdas(n)) return false;
  for (int i = 1; i <= n; ++i)
    if (m.indices.Getvalue(i) != i) return false;
  return true;
}

}  // namespace

THCluster::THCluster() = default;

void THCluster::execute() {
  const int n = FD != nullptr ? std::max(FD->GetRows(), 0) : 0;
  dcopia.dim(n);
  CopiarLasDadas();
  indexadas_ = -1;
  if (MetodoConglomerado == TMetodoConglomerado::MinimumSpanningTree) return;

  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::ConstruyendoConglomerados)));
  progreso.setmin(0);
  progreso.setmax(n);
  progreso.setposicion(0);
  progreso.Show();
  // The merges work in dcopia's storage, which then takes the given distances back: one
  // triangle of memory instead of two, and no pages to fault in a second time.
  Aglomerar(MetodoConglomerado, n, dcopia.FValues, FPivote,
            {NA, NB, H, P, Q, [&progreso](int k) { progreso.setposicion(k); }});
  CopiarLasDadas();
  construirgrupos();
  progreso.cerrar();
}

void THCluster::CopiarLasDadas() {
  const int n = dcopia.GetRows();
  if (n == 0) return;
  if (EnSuOrden(*FD, n)) {
    std::copy(FD->FValues.begin(), FD->FValues.end(), dcopia.FValues.begin());
    return;
  }
  for (int i = 1; i <= n; ++i) {
    auto u = static_cast<std::size_t>(dcopia.indice(i, i));
    for (int j = i; j <= n; ++j, ++u) dcopia.FValues[u] = FD->Getvalue(i, j);
  }
}

void THCluster::construirgrupos() {
  if (FNconglo <= 1) {
    P.dim(0);
    return;
  }
  const int n = Objetos();
  const int fusiones = std::min(NA.Count(), NB.Count());
  const auto valido = [n](int x) { return x >= 1 && x <= n; };
  // Walking back from the last merge until FNconglo clusters stand: the merges before the
  // first one walked are the ones that make the groups.
  std::vector<std::uint8_t> enLista(static_cast<std::size_t>(n) + 1, 0);
  int entradas = 0;
  int primera = fusiones + 1;
  for (int k = fusiones; k >= 1 && entradas < FNconglo; --k) {
    for (const int x : {NA.Getvalue(k), NB.Getvalue(k)})
      if (valido(x) && !enLista[x]) {
        enLista[x] = 1;
        ++entradas;
      }
    primera = k;
  }
  // Each object's group, known by its smallest member; walking the earlier merges backwards
  // finds the group of the surviving cluster already settled.
  std::vector<int> grupo(static_cast<std::size_t>(n) + 1);
  std::iota(grupo.begin(), grupo.end(), 0);
  for (int k = primera - 1; k >= 1; --k) {
    const int a = NA.Getvalue(k);
    const int b = NB.Getvalue(k);
    if (valido(a) && valido(b)) grupo[b] = grupo[a];
  }
  if (static_cast<int>(ordenDeTexto_.size()) != n) {
    std::vector<std::string> textos(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) textos[i] = std::to_string(i);
    ordenDeTexto_.resize(static_cast<std::size_t>(n));
    std::iota(ordenDeTexto_.begin(), ordenDeTexto_.end(), 1);
    std::sort(ordenDeTexto_.begin(), ordenDeTexto_.end(),
              [&textos](int a, int b) { return textos[a] < textos[b]; });
  }
  std::vector<int> numero(static_cast<std::size_t>(n) + 1, 0);
  std::vector<int> tamanio(static_cast<std::size_t>(n) + 1, 0);
  int grupos = 0;
  for (const int x : ordenDeTexto_)
    if (grupo[x] == x) numero[x] = ++grupos;
  for (int i = 1; i <= n; ++i) ++tamanio[grupo[i]];
  P.dim(n);
  Q.dim(n);
  for (int i = 1; i <= n; ++i) {
    P.Setvalue(i, numero[grupo[i]]);
    Q.Setvalue(i, tamanio[grupo[i]]);
  }
}

int THCluster::GetConglomeradoID(int i) const {
  return i >= 1 && i <= P.Count() ? P.Getvalue(i) : 0;
}

void THCluster::IndexarAbsorciones() const {
  const int n = Objetos();
  const int fusiones = std::min(NA.Count(), NB.Count());
  absorcion_.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= fusiones; ++k) {
    const int y = NB.Getvalue(k);
    if (y >= 1 && y <= n && absorcion_[y] == 0) absorcion_[y] = k;
  }
  indexadas_ = NB.Count();
}

int THCluster::Absorcion(int y) const {
  if (indexadas_ != NB.Count() || static_cast<int>(absorcion_.size()) != Objetos() + 1)
    IndexarAbsorciones();
  int k = absorcion_[y];
  // The merge lists are open to their users: an entry that no longer matches them is
  // indexed again.
  if (k > 0 && (k > std::min(NA.Count(), NB.Count()) || NB.Getvalue(k) != y)) {
    IndexarAbsorciones();
    k = absorcion_[y];
  }
  return k;
}

double THCluster::Union(int a, int b) const {
  const int n = Objetos();
  if (a < 1 || b < 1 || a > n || b > n) return MissingValue;
  if (a == b) return 0;
  int x = std::min(a, b);
  int y = std::max(a, b);
  int m = 0;
  for (;;) {
    const int k = Absorcion(y);
    if (k == 0) return MissingValue;
    m = std::max(m, k);
    const int superviviente = NA.Getvalue(k);
    if (superviviente == x) return MayorValida(H.Getvalue(m), H.Getvalue(k));
    // A survivor is always the smaller number; anything else is no hierarchy.
    if (superviviente < 1 || superviviente >= y) return MissingValue;
    y = superviviente;
    if (x > y) std::swap(x, y);
  }
}

bool THCluster::AlturasCrecientes() const {
  double anterior = MissingValue;
  for (int k = 1; k <= H.Count(); ++k) {
    const double h = H.Getvalue(k);
    if (!EsValido(h) || (k > 1 && h < anterior)) return false;
    anterior = h;
  }
  return true;
}

std::vector<double> THCluster::MatrizCofenetica() const {
  const int n = Objetos();
  std::vector<double> c(Celdas(n), 0.0);
  const int fusiones = std::min(NA.Count(), NB.Count());
  if (fusiones == n - 1 && H.Count() >= fusiones && AlturasCrecientes()) {
    // Heights that never decrease: every pair takes the height of the merge that joins it,
    // filled merge by merge over the member lists of the two clusters.
    std::vector<int> siguiente(static_cast<std::size_t>(n) + 1, 0);  // 0 ends a list
    std::vector<int> ultimo(static_cast<std::size_t>(n) + 1);
    std::vector<std::uint8_t> absorbido(static_cast<std::size_t>(n) + 1, 0);
    std::iota(ultimo.begin(), ultimo.end(), 0);
    bool arbol = true;
    for (int k = 1; k <= fusiones && arbol; ++k) {
      const int l = NA.Getvalue(k);
      const int h = NB.Getvalue(k);
      arbol = l >= 1 && l < h && h <= n && !absorbido[l] && !absorbido[h];
      if (!arbol) break;
      const double altura = H.Getvalue(k);
      for (int a = l; a != 0; a = siguiente[a])
        for (int b = h; b != 0; b = siguiente[b])
          c[static_cast<std::size_t>(dcopia.indice(a, b))] = altura;
      siguiente[ultimo[l]] = h;
      ultimo[l] = ultimo[h];
      absorbido[h] = 1;
    }
    if (arbol) return c;
  }
  for (int i = 1; i <= n; ++i) {
    auto u = static_cast<std::size_t>(dcopia.indice(i, i)) + 1;
    for (int j = i + 1; j <= n; ++j, ++u) c[u] = Union(i, j);
  }
  return c;
}

double THCluster::GetCorrCof() const {
  if (MetodoConglomerado == TMetodoConglomerado::MinimumSpanningTree) return MissingValue;
  const int n = Objetos();
  const std::vector<double> c = MatrizCofenetica();
  const std::vector<double>& d = dcopia.FValues;
  // Two passes over the pairs where both distances are valid: the means, then the centred
  // sums of squares and products.
  const auto recorrer = [&](auto&& f) {
    for (int i = 1; i < n; ++i) {
      auto u = static_cast<std::size_t>(dcopia.indice(i, i)) + 1;
      for (int j = i + 1; j <= n; ++j, ++u)
        if (EsValido(d[u]) && EsValido(c[u])) f(d[u], c[u]);
    }
  };
  std::int64_t pares = 0;
  long double sx = 0, sy = 0;
  recorrer([&](double x, double y) {
    ++pares;
    sx += x;
    sy += y;
  });
  if (pares <= 2) return MissingValue;
  const long double mx = sx / pares;
  const long double my = sy / pares;
  long double sxx = 0, syy = 0, sxy = 0;
  recorrer([&](double x, double y) {
    const long double a = x - mx;
    const long double b = y - my;
    sxx += a * a;
    syy += b * b;
    sxy += a * b;
  });
  const long double raiz = std::sqrt(sxx) * std::sqrt(syy);
  if (!(raiz > 0)) return MissingValue;
  return static_cast<double>(sxy / raiz);
}

std::vector<int> THCluster::OrdenDeHojas() const {
  const int n = Objetos();
  const int fusiones = std::min(NA.Count(), NB.Count());
  std::vector<int> orden;
  if (fusiones == 0) return orden;
  const auto valido = [n](int x) { return x >= 1 && x <= n; };
  // The merges of each surviving cluster, in increasing order.
  std::vector<std::vector<int>> absorbidas(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= fusiones; ++k)
    if (valido(NA.Getvalue(k))) absorbidas[NA.Getvalue(k)].push_back(k);
  std::vector<std::uint8_t> colocado(static_cast<std::size_t>(n) + 1, 0);
  const auto colocar = [&](int x) {
    if (!valido(x) || colocado[x]) return false;
    colocado[x] = 1;
    orden.push_back(x);
    return true;
  };
  // Walking merge k places its two clusters; a cluster placed just now has its own earlier
  // merges walked next. The stack holds the clusters whose merges are being walked.
  struct Marco {
    int cluster;
    int antesDe;  // only merges before this one
    std::size_t siguiente;
  };
  std::vector<Marco> pila;
  const auto caminar = [&](int k) {
    colocar(NA.Getvalue(k));
    if (colocar(NB.Getvalue(k))) pila.push_back({NB.Getvalue(k), k, 0});
    while (!pila.empty()) {
      Marco& m = pila.back();
      const std::vector<int>& lista = absorbidas[m.cluster];
      if (m.siguiente == lista.size() || lista[m.siguiente] >= m.antesDe) {
        pila.pop_back();
        continue;
      }
      const int j = lista[m.siguiente++];
      colocar(NA.Getvalue(j));
      if (colocar(NB.Getvalue(j))) pila.push_back({NB.Getvalue(j), j, 0});
    }
  };
  for (const int raiz : {NA.Getvalue(fusiones), NB.Getvalue(fusiones)})
    if (valido(raiz))
      for (const int k : absorbidas[raiz]) caminar(k);
  return orden;
}

std::string THCluster::ConglomeradoTipo() const {
  switch (MetodoConglomerado) {
    case TMetodoConglomerado::SingleLinkage:
      return std::string(TextoDe(Texto::LinkageSimple));
    case TMetodoConglomerado::CompleteLinkage:
      return std::string(TextoDe(Texto::LinkageCompleto));
    case TMetodoConglomerado::Weighted:
      return std::string(TextoDe(Texto::LinkagePromedioPonderado));
    case TMetodoConglomerado::WeightedCentroid:
      return std::string(TextoDe(Texto::LinkageCentroidePonderado));
    case TMetodoConglomerado::AverageLinkage:
      return std::string(TextoDe(Texto::LinkagePromedio));
    case TMetodoConglomerado::UnweightedCentroid:
      return std::string(TextoDe(Texto::LinkageCentroideNoPonderado));
    case TMetodoConglomerado::Ward:
      return std::string(TextoDe(Texto::LinkageWard));
    case TMetodoConglomerado::MinimumSpanningTree:
      return std::string(TextoDe(Texto::LinkageArbolDeRecorridoMinimo));
  }
  return {};
}

}  // namespace corvana
