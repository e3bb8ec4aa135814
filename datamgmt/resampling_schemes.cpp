/*
 * Draws the samples of one group and hands each to the callback. Bootstrap is the with-replacement
 * draw at the group's own size; the jackknife blanks one position at a time; sampling without
 * replacement reorders a copy of the values by random keys and cuts it into blocks. A callback
 * that needs a sample later must copy it.
 */
#include "datamgmt/resampling_schemes.h"

#include <algorithm>
#include <span>

#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"

namespace corvana {

namespace {

// m draws with replacement from the values into the work vector, sized to m.
void SortearConReposicion(const std::vector<double>& valores, int m, TvectorReal& trabajo,
                          std::vector<double>& sorteados) {
  const auto n = static_cast<std::int32_t>(valores.size());
  sorteados.resize(static_cast<std::size_t>(m));
  // The drawn integer is used directly as a zero-based index; the caller has already returned for
  // an empty group, so n is above 0 here.
  for (double& x : sorteados) x = valores[static_cast<std::size_t>(PlatformRandom::Entero(n))];
  trabajo.dim(m);
  if (m > 0) trabajo.SetValores(1, sorteados);
}

}  // namespace

void obtenermuestrasbootstrap(const std::vector<double>& valores, int N,
                              const TRecibirMuestra& recibir) {
  obtenerMuestrasAletoriasDeTamanioArbitrario(valores, N, static_cast<int>(valores.size()),
                                              recibir);
}

void obtenermuestrasJackNiffe(const std::vector<double>& valores, const TRecibirMuestra& recibir) {
  const int n = static_cast<int>(valores.size());
  TvectorReal trabajo;
  trabajo.dim(n);
  if (n > 0) trabajo.SetValores(1, valores);
  for (int a = 1; a <= n; ++a) {
    trabajo.Setvalue(a, MissingValue);
    recibir(a, trabajo);
    // The value goes back before the next turn, so each sample lacks exactly one position.
    trabajo.Setvalue(a, valores[static_cast<std::size_t>(a - 1)]);
  }
}

void obtenerMuestrasAletoriasDeTamanioArbitrario(const std::vector<double>& valores, int N, int m,
                                                 const TRecibirMuestra& recibir) {
  // An empty group has no row to draw from.
  if (valores.empty()) return;
  const int tamanio = std::max(m, 0);
  TvectorReal trabajo;
  std::vector<double> sorteados;
  for (int a = 1; a <= N; ++a) {
    SortearConReposicion(valores, tamanio, trabajo, sorteados);
    recibir(a, trabajo);
  }
}

void obtenerMuestrasAletoriasDeTamanioArbitrariosr(const std::vector<double>& valores, int N, int m,
                                                   const TRecibirMuestra& recibir) {
  const int n = static_cast<int>(valores.size());
  // With n = 10 and m = 4 a shuffle gives blocks at 1 and 5 and leaves two values over; N = 3
  // therefore takes a second shuffle.
  const int tamanio = std::min(n, m);
  // Without a value per sample no shuffle would ever complete a block.
  if (tamanio < 1) return;
  TvectorReal barajados, claves, trabajo;
  barajados.dim(n);
  barajados.SetValores(1, valores);
  claves.dim(n);
  trabajo.dim(tamanio);
  std::vector<double> bloque(static_cast<std::size_t>(tamanio));
  int a = 0;
  while (a < N) {
    claves.LlenarUniforme(0, 1);
    // Sorting the fresh random keys carries the values along, which is what shuffles them.
    claves.OrdenarArrastrando(barajados, 1, n);
    for (int inicio = 1; inicio + tamanio - 1 <= n && a < N; inicio += tamanio) {
      for (int k = 0; k < tamanio; ++k)
        bloque[static_cast<std::size_t>(k)] = barajados.Getvalue(inicio + k);
      trabajo.SetValores(1, bloque);
      recibir(++a, trabajo);
    }
  }
}

}  // namespace corvana
