#include "stats/multivariate/cluster_reference_samples.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"

namespace corvana {

TMuestrasDeReferencia::TMuestrasDeReferencia(const TDistancia& D) {
  const TStatMatrix* datos = D.data;
  const int n = D.GetRows();
  if (datos == nullptr || n == 0 || datos->GetRows() != n || D.indices.Count() != n ||
      datos->GetColumns() == 0)
    return;
  filas_ = n;
  p_ = datos->GetColumns();
  const auto p = static_cast<std::size_t>(p_);
  // D's logical order may differ from the data's (a pivot moved to the front); its stored
  // order is the data's.
  filaDe_.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) filaDe_[i] = D.indices.Getvalue(i);

  TStatMatrix centrada;
  datos->CopiarEn(centrada);
  for (int c = 1; c <= p_; ++c) {
    TvectorReal& columna = centrada.GetCol(c);
    columna.centrar(columna.Media());
  }
  centrada.ResetearFlags();
  const Tmatriz& V = centrada.GetAutovecXprima();
  V_.resize(p * p);
  for (int j = 1; j <= p_; ++j)
    for (int c = 1; c <= p_; ++c) V_[(j - 1) * p + (c - 1)] = V.Getvalue(j, c);

  // The ranges of the scores, the centred data times V.
  minimos_.assign(p, 1e300);
  maximos_.assign(p, -1e300);
  std::vector<double> fila(p);
  for (int r = 1; r <= n; ++r) {
    for (int j = 1; j <= p_; ++j) fila[j - 1] = centrada.Getvalue(r, j);
    for (std::size_t c = 0; c < p; ++c) {
      double s = 0;
      for (std::size_t j = 0; j < p; ++j) s += fila[j] * V_[j * p + c];
      minimos_[c] = std::min(minimos_[c], s);
      maximos_[c] = std::max(maximos_[c], s);
    }
  }

  medida_.Tipo = D.Tipo;
  medida_.MITransformacion = D.MITransformacion;
  D.invPooled.CopiarEn(medida_.invPooled);
  medida_.ejecutarsilenciosamente = true;
  muestra_.dim(p_, n);
  azar_.resize(static_cast<std::size_t>(n) * p);
  disponible_ = true;
}

double TMuestrasDeReferencia::WDeUnaMuestra(const TMembresia& M, const FuenteUniforme& uniforme) {
  const auto n = static_cast<std::size_t>(filas_);
  const auto p = static_cast<std::size_t>(p_);
  // Every score column refilled in turn with uniform values over its range.
  for (std::size_t c = 0; c < p; ++c) {
    const double a = minimos_[c];
    const double b = maximos_[c];
    for (std::size_t r = 0; r < n; ++r)
      azar_[c * n + r] = a + (uniforme ? uniforme() : PlatformRandom::Uniforme()) * (b - a);
  }
  // Rotated back: data row r is column r of the sample, scores times V transposed.
  for (std::size_t r = 0; r < n; ++r) {
    const std::span<double> punto = muestra_.Valores(static_cast<int>(r) + 1);
    for (std::size_t j = 0; j < p; ++j) {
      double s = 0;
      for (std::size_t c = 0; c < p; ++c) s += azar_[c * n + r] * V_[j * p + c];
      punto[j] = s;
    }
  }
  std::vector<int> columnas(p);
  std::iota(columnas.begin(), columnas.end(), 1);
  medida_.PrepararEntreColumnas(muestra_, columnas);
  // Pair by pair with the kind's own kernel: the same numbers as a silent matrix of the
  // sample, without holding its n(n + 1)/2 entries.
  long double W = 0;
  for (const std::vector<int>& grupo : M) {
    if (grupo.empty()) continue;
    long double pares = 0;
    for (std::size_t a = 0; a < grupo.size(); ++a)
      for (std::size_t b = a + 1; b < grupo.size(); ++b)
        pares +=
            medida_.calculardistancia(medida_.Tipo, filaDe_[grupo[a]], filaDe_[grupo[b]]).value;
    W += pares / static_cast<long double>(grupo.size());
  }
  return static_cast<double>(W);
}

}  // namespace corvana
