#include "stats/multivariate/agglomeration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/missing_value.h"

namespace corvana {

namespace {

// Inside the search a missing distance is held as +infinity: it then ranks beyond every
// distance by plain comparison, which keeps the scans of the rows tight.
constexpr double kAusente = std::numeric_limits<double>::infinity();

bool Presente(double x) { return x != kAusente; }

// The Lance-Williams rule on distances held the search's way.
double Actualizar(TMetodoConglomerado metodo, double e, double f, double d, double nl, double nh,
                  double ni) {
  switch (metodo) {
    case TMetodoConglomerado::SingleLinkage:
      return std::min(e, f);  // a missing one is +infinity: the other one wins
    case TMetodoConglomerado::CompleteLinkage:
      if (!Presente(e)) return f;
      if (!Presente(f)) return e;
      return std::max(e, f);
    default:
      break;
  }
  if (!Presente(e) || !Presente(f)) return kAusente;
  switch (metodo) {
    case TMetodoConglomerado::Weighted:
      return (e + f) / 2;
    case TMetodoConglomerado::AverageLinkage:
      return (nl * e + nh * f) / (nl + nh);
    default:
      break;
  }
  if (!Presente(d)) return kAusente;
  switch (metodo) {
    case TMetodoConglomerado::WeightedCentroid:
      return (e + f) / 2 - d / 4;
    case TMetodoConglomerado::UnweightedCentroid:
      return (nl * e + nh * f) / (nl + nh) - nl * nh * d / ((nl + nh) * (nl + nh));
    case TMetodoConglomerado::Ward:
      return ((nl + ni) * e + (nh + ni) * f - ni * d) / (ni + nl + nh);
    default:
      return kAusente;
  }
}

// The merge search. Every row i that is not the pivot keeps a candidate: its nearest later
// neighbour j > i (the largest such j among equals) with that distance as its key. A key is
// exact unless the row is marked stale; a stale key is still a lower bound of the row's
// distances. The queue orders rows by key, the larger row first among equal keys, so its
// top, once exact, is the pair the full scan would choose.
class Aglomerador {
 public:
  Aglomerador(TMetodoConglomerado metodo, int n, std::vector<double>& w, int pivote,
              DestinoDeFusiones& destino)
      : metodo_(metodo),
        n_(n),
        w_(w),
        pivote_(pivote >= 1 && pivote <= n ? pivote : 0),
        destino_(destino) {
    inicio_.resize(static_cast<std::size_t>(n) + 2);
    for (std::int64_t i = 1; i <= n; ++i) inicio_[i] = (i - 1) * (2 * std::int64_t{n} - i + 2) / 2;
    for (double& x : w_)
      if (!EsValido(x) || std::isnan(x)) x = kAusente;
    siguiente_.resize(static_cast<std::size_t>(n) + 2);
    anterior_.resize(static_cast<std::size_t>(n) + 2);
    for (int i = 0; i <= n; ++i) siguiente_[i] = i + 1;
    for (int i = 1; i <= n + 1; ++i) anterior_[i] = i - 1;
    tamanio_.assign(static_cast<std::size_t>(n) + 1, 1.0);
    candidato_.assign(static_cast<std::size_t>(n) + 1, 0);
    clave_.assign(static_cast<std::size_t>(n) + 1, kAusente);
    vencida_.assign(static_cast<std::size_t>(n) + 1, 0);
    posicion_.assign(static_cast<std::size_t>(n) + 1, -1);
  }

  void Ejecutar() {
    destino_.P.dim(n_);
    destino_.Q.dim(n_);
    destino_.Q.SetTo(1);
    destino_.NA.dim(n_ - 1);
    destino_.NB.dim(n_ - 1);
    destino_.H.dim(n_ - 1);
    for (int i = 1; i <= n_; ++i)
      if (i != pivote_) Reexplorar(i);
    // The pivot's last merge height, as the search compares it.
    double alturaPivote = 1e30;
    if (pivote_ != 0 && n_ > 1) alturaPivote = FusionDelPivote();
    while (fusiones_ < n_ - 1) {
      const int i = Mejor();
      if (pivote_ != 0 && (i == 0 || clave_[i] > alturaPivote)) {
        alturaPivote = FusionDelPivote();
        continue;
      }
      Fusionar(i, candidato_[i]);
    }
  }

 private:
  double& W(int i, int j) { return w_[static_cast<std::size_t>(inicio_[i] + (j - i))]; }
  double& Par(int i, int j) { return i < j ? W(i, j) : W(j, i); }

  // The row's exact candidate, found over the later active rows other than the pivot.
  void Reexplorar(int i) {
    int mejor = 0;
    double clave = kAusente;
    const double* fila = &W(i, i);
    for (int j = siguiente_[i]; j <= n_; j = siguiente_[j]) {
      const double x = fila[j - i];
      if (x <= clave && j != pivote_) {
        clave = x;
        mejor = j;
      }
    }
    candidato_[i] = mejor;
    clave_[i] = clave;
    vencida_[i] = 0;
    if (mejor == 0)
      Quitar(i);
    else
      Colocar(i);
  }

  // The row of the closest pair, 0 when no pair of rows other than the pivot remains.
  int Mejor() {
    while (!cola_.empty()) {
      const int i = cola_.front();
      if (!vencida_[i]) return i;
      Reexplorar(i);
    }
    return 0;
  }

  // The pivot joins its nearest cluster (a later one winning ties) and stays the pivot under
  // the smaller number of the two. Returns the height as the search compares it.
  double FusionDelPivote() {
    int mejor = 0;
    double clave = kAusente;
    for (int i = siguiente_[0]; i <= n_; i = siguiente_[i]) {
      if (i == pivote_) continue;
      const double x = Par(pivote_, i);
      if (mejor == 0 || x <= clave) {
        clave = x;
        mejor = i;
      }
    }
    const int otro = mejor;
    const int l = std::min(pivote_, otro);
    const int h = std::max(pivote_, otro);
    // The other cluster leaves the rows that take part in the search.
    Quitar(otro);
    pivote_ = l;
    Fusionar(l, h, otro);
    return clave;
  }

  // Merge of l < h. saliente is the cluster that leaves the search besides h (the one that
  // joined the pivot), 0 for a merge of two clusters other than the pivot.
  void Fusionar(int l, int h, int saliente = 0) {
    const int k = ++fusiones_;
    const double d = W(l, h);
    destino_.NA.Setvalue(k, l);
    destino_.NB.Setvalue(k, h);
    destino_.H.Setvalue(k, Presente(d) ? d : MissingValue);
    destino_.P.Setvalue(h, 1);
    // h leaves the active list before the update, which then visits every other cluster.
    siguiente_[anterior_[h]] = siguiente_[h];
    anterior_[siguiente_[h]] = anterior_[h];
    const double nl = tamanio_[l];
    const double nh = tamanio_[h];
    const bool entrePares = saliente == 0;
    for (int x = siguiente_[0]; x <= n_; x = siguiente_[x]) {
      if (x == l) continue;
      double& dl = Par(l, x);
      const double nuevo = Actualizar(metodo_, dl, Par(h, x), d, nl, nh, tamanio_[x]);
      dl = nuevo;
      if (x == pivote_) continue;
      if (entrePares) {
        if (x < l) {
          if (nuevo < clave_[x]) {
            // Below the bound of every other distance of the row: exact at once.
            candidato_[x] = l;
            clave_[x] = nuevo;
            vencida_[x] = 0;
            Colocar(x);
          } else if (nuevo == clave_[x] || candidato_[x] == l || candidato_[x] == h) {
            vencida_[x] = 1;
          }
        } else if (x < h && candidato_[x] == h) {
          vencida_[x] = 1;
        }
      } else if (x < saliente && candidato_[x] == saliente) {
        vencida_[x] = 1;
      }
    }
    tamanio_[l] = nl + nh;
    destino_.Q.Setvalue(l,
                        static_cast<std::int32_t>(destino_.Q.Getvalue(l) + destino_.Q.Getvalue(h)));
    if (destino_.avance) destino_.avance(k);
    if (entrePares) {
      Quitar(h);
      Reexplorar(l);
    }
  }

  // --- The indexed binary heap of rows ----------------------------------------------------
  bool Antes(int a, int b) const {
    return clave_[a] < clave_[b] || (clave_[a] == clave_[b] && a > b);
  }
  void Poner(std::size_t p, int i) {
    cola_[p] = i;
    posicion_[i] = static_cast<std::ptrdiff_t>(p);
  }
  void Subir(std::ptrdiff_t p) {
    const int i = cola_[static_cast<std::size_t>(p)];
    while (p > 0) {
      const std::ptrdiff_t padre = (p - 1) / 2;
      const int q = cola_[static_cast<std::size_t>(padre)];
      if (!Antes(i, q)) break;
      Poner(static_cast<std::size_t>(p), q);
      p = padre;
    }
    Poner(static_cast<std::size_t>(p), i);
  }
  void Bajar(std::ptrdiff_t p) {
    const auto n = static_cast<std::ptrdiff_t>(cola_.size());
    const int i = cola_[static_cast<std::size_t>(p)];
    for (;;) {
      std::ptrdiff_t c = 2 * p + 1;
      if (c >= n) break;
      if (c + 1 < n &&
          Antes(cola_[static_cast<std::size_t>(c + 1)], cola_[static_cast<std::size_t>(c)]))
        ++c;
      const int q = cola_[static_cast<std::size_t>(c)];
      if (!Antes(q, i)) break;
      Poner(static_cast<std::size_t>(p), q);
      p = c;
    }
    Poner(static_cast<std::size_t>(p), i);
  }
  // Inserts row i or moves it after a change of its key.
  void Colocar(int i) {
    if (posicion_[i] < 0) {
      cola_.push_back(i);
      posicion_[i] = static_cast<std::ptrdiff_t>(cola_.size()) - 1;
    }
    Subir(posicion_[i]);
    Bajar(posicion_[i]);
  }
  void Quitar(int i) {
    const std::ptrdiff_t p = posicion_[i];
    if (p < 0) return;
    posicion_[i] = -1;
    const int ultimo = cola_.back();
    cola_.pop_back();
    if (ultimo == i) return;
    Poner(static_cast<std::size_t>(p), ultimo);
    Subir(p);
    Bajar(posicion_[ultimo]);
  }

  TMetodoConglomerado metodo_;
  int n_;
  std::vector<double>& w_;
  int pivote_;
  DestinoDeFusiones& destino_;
  int fusiones_ = 0;
  std::vector<std::int64_t> inicio_;  // position of (i, i) in the triangle
  // The active clusters as a linked list, 0 and n + 1 its ends.
  std::vector<int> siguiente_, anterior_;
  std::vector<double> tamanio_;
  std::vector<int> candidato_;
  std::vector<double> clave_;
  std::vector<std::uint8_t> vencida_;
  std::vector<std::ptrdiff_t> posicion_;  // place in cola_, -1 outside
  std::vector<int> cola_;
};

}  // namespace

void Aglomerar(TMetodoConglomerado metodo, int n, std::vector<double>& triangulo, int pivote,
               DestinoDeFusiones destino) {
  n = std::max(n, 0);
  if (triangulo.size() < static_cast<std::size_t>(std::int64_t{n} * (n + 1) / 2))
    triangulo.resize(static_cast<std::size_t>(std::int64_t{n} * (n + 1) / 2), MissingValue);
  Aglomerador(metodo, n, triangulo, pivote, destino).Ejecutar();
}

}  // namespace corvana
