// The four ways the resampling tool draws the samples of one group's values: bootstrap,
// jackknife, and random samples of a chosen size with and without replacement. Each sample
// is handed over as soon as it is drawn, numbered from 1, in one work vector that the next
// sample reuses.
#pragma once

#include <functional>
#include <vector>

namespace corvana {

class TvectorReal;

// Receives sample `numero` (from 1); the vector holds the sample's values, MissingValue for
// a value left out, and is only valid during the call.
using TRecibirMuestra = std::function<void(int numero, const TvectorReal& muestra)>;

// N samples of the group's size, each value from a row chosen uniformly with replacement
// by the run-time generator.
void obtenermuestrasbootstrap(const std::vector<double>& valores, int N,
                              const TRecibirMuestra& recibir);
// One sample per value: sample a is the group's values with value a left out.
void obtenermuestrasJackNiffe(const std::vector<double>& valores, const TRecibirMuestra& recibir);
// N samples of m values drawn like bootstrap; m below 1 gives empty samples.
void obtenerMuestrasAletoriasDeTamanioArbitrario(const std::vector<double>& valores, int N, int m,
                                                 const TRecibirMuestra& recibir);
// N samples of min(n, m) values without replacement: the values are shuffled again and again
// and cut into consecutive complete blocks of that size, one sample each. Nothing is drawn
// when that size is below 1.
void obtenerMuestrasAletoriasDeTamanioArbitrariosr(const std::vector<double>& valores, int N, int m,
                                                   const TRecibirMuestra& recibir);

}  // namespace corvana
