// One node of the diversity tree: bootstrap replicates of every ticked index, by resampling
// the node's sampling units (or, for a single unit, its individuals), their summaries and
// percentile limits, the estimate on the full data, and the BCa limits from the jackknife.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"
#include "core/services/progress_window.h"
#include "stats/ecology/diversity_indices.h"
#include "stats/ecology/diversity_tree.h"

namespace corvana {

namespace {

// The collection's X refilled from sums of columns of a node's matrix: the sums and the
// flags of the species met are kept apart and handed to X in one block, so that X drops its
// cached statistics once per sample.
class RellenoDeDiversidad {
 public:
  RellenoDeDiversidad(const TMatrizDeNodo& datos, TvectorReal& X)
      : datos_(datos),
        X_(X),
        suma_(static_cast<std::size_t>(datos.especies)),
        visto_(static_cast<std::size_t>(datos.especies)),
        bloque_(static_cast<std::size_t>(datos.especies)) {
    X_.dim(datos.especies);
  }

  void Vaciar() {
    std::fill(suma_.begin(), suma_.end(), 0.0);
    std::fill(visto_.begin(), visto_.end(), static_cast<unsigned char>(0));
  }
  // Adds column c (0-based).
  void Sumar(int c) {
    const std::size_t S = suma_.size();
    const double* x = datos_.valores.data() + static_cast<std::size_t>(c) * S;
    const unsigned char* v = datos_.validos.data() + static_cast<std::size_t>(c) * S;
    for (std::size_t j = 0; j < S; ++j) {
      suma_[j] += x[j];
      visto_[j] |= v[j];
    }
  }
  // Adds one individual to species j (0-based).
  void SumarIndividuo(std::size_t j) {
    suma_[j] += 1;
    visto_[j] = 1;
  }
  // X takes the sums; a species never met is missing.
  void Volcar() {
    for (std::size_t j = 0; j < suma_.size(); ++j) bloque_[j] = visto_[j] ? suma_[j] : MissingValue;
    X_.SetValores(1, bloque_);
  }
  // X takes the sums of every column but c, from the totals of all columns: the jackknife
  // sample without a refill of R - 1 columns.
  void VolcarSin(int c, const std::vector<long double>& totales, const std::vector<int>& cuentas) {
    const std::size_t S = suma_.size();
    const double* x = datos_.valores.data() + static_cast<std::size_t>(c) * S;
    const unsigned char* v = datos_.validos.data() + static_cast<std::size_t>(c) * S;
    for (std::size_t j = 0; j < S; ++j)
      bloque_[j] = cuentas[j] - v[j] > 0 ? static_cast<double>(totales[j] - x[j]) : MissingValue;
    X_.SetValores(1, bloque_);
  }

 private:
  const TMatrizDeNodo& datos_;
  TvectorReal& X_;
  std::vector<double> suma_;
  std::vector<unsigned char> visto_;
  std::vector<double> bloque_;
};

// For a single unit resampled by individuals: the first species whose cumulative proportion
// reaches u, the last one when none does. The running maximum of the cumulative proportions
// reaches u first where they do, and it never decreases, so a binary search finds it.
class SorteoDeIndividuos {
 public:
  explicit SorteoDeIndividuos(const TMatrizDeNodo& datos) {
    const std::size_t S = static_cast<std::size_t>(datos.especies);
    for (std::size_t j = 0; j < S; ++j) total_ += datos.valores[j];
    if (total_ == 0) return;  // no proportions: no individual is drawn
    double c = 0, maximo = -HUGE_VAL;
    for (std::size_t j = 0; j < S; ++j) {
      c += datos.valores[j] / total_;
      maximo = std::max(maximo, c);
      acumuladas_.push_back(maximo);
    }
    individuos_ = std::nearbyint(total_);
  }
  bool HayProporciones() const { return !acumuladas_.empty(); }
  // The unit's total abundance to the nearest integer, halves to even.
  double Individuos() const { return individuos_; }
  std::size_t Especie(double u) const {
    const auto lugar = std::lower_bound(acumuladas_.begin(), acumuladas_.end(), u);
    return lugar == acumuladas_.end() ? acumuladas_.size() - 1
                                      : static_cast<std::size_t>(lugar - acumuladas_.begin());
  }

 private:
  double total_ = 0;
  double individuos_ = 0;
  std::vector<double> acumuladas_;
};

// The BCa limits of one index from its replicates, the full-data estimate and the
// jackknife values; both missing when they cannot be formed.
void LimitesBCa(const TvectorReal& replicas, double estimacion, const std::vector<double>& J,
                double alfa, double& inferior, double& superior) {
  inferior = superior = MissingValue;
  // The acceleration over the valid jackknife values; none without two of them.
  double media = 0;
  int validos = 0;
  for (double j : J)
    if (EsValido(j)) {
      media += j;
      ++validos;
    }
  double a = 0;
  if (validos >= 2) {
    media /= validos;
    double s2 = 0, s3 = 0;
    for (double j : J)
      if (EsValido(j)) {
        const double u = media - j;
        s2 += u * u;
        s3 += u * u * u;
      }
    if (s2 > 0) a = s3 / (6 * std::pow(s2, 1.5));
  }
  const int n = replicas.NumeroDeObservaciones();
  if (n < 1) return;
  int debajo = 0;
  replicas.ParaCadaValido([&](double x, std::int32_t) { debajo += x < estimacion ? 1 : 0; });
  // Every replicate on one side of the estimate leaves no bias correction.
  const double p0 = static_cast<double>(debajo) / n;
  if (!(p0 > 0 && p0 < 1)) return;
  const double z0 = InverseNormalDFunction(p0, 0, 1);
  const double zInferior = InverseNormalDFunction(alfa, 0, 1);
  const double zSuperior = InverseNormalDFunction(1 - alfa, 0, 1);
  if (!EsValido(z0) || !EsValido(zInferior) || !EsValido(zSuperior)) return;
  const double alfa1 = NormalDFunction(z0 - (zSuperior - z0) / (1 + a * (zSuperior - z0)), 0, 1);
  const double alfa2 = NormalDFunction(z0 + (z0 - zInferior) / (1 - a * (z0 - zInferior)), 0, 1);
  if (std::isfinite(alfa1) && EsValido(alfa1)) inferior = replicas.CuantilMuestral(alfa1);
  if (std::isfinite(alfa2) && EsValido(alfa2)) superior = replicas.CuantilMuestral(alfa2);
}

}  // namespace

void TColecciondeIndices::execute(const TNodoArbolDiversidad& nodo, const TMatrizDeNodo& datos,
                                  TStatMatrix& Estimaciones) {
  const int R = datos.columnas;
  const int B = Fciclosbootstrap;
  const double alfa = (1 - confianza) / 2;
  std::vector<int> marcados;
  for (int i = 0; i < NumeroDeIndices; ++i)
    if (Marcado(i)) marcados.push_back(i);
  Estimaciones.dim(7, NumeroDeIndices);
  TStatMatrix V;
  V.dim(std::max(B, 0), NumeroDeIndices);
  RellenoDeDiversidad relleno(datos, X);
  TBarradeProgreso* progreso = Arbol ? Arbol->bp.get() : nullptr;

  if (R >= 2 || (R == 1 && EstimacionPorBootstrapParaCasos)) {
    const SorteoDeIndividuos sorteo(datos);
    for (int b = 1; b <= B; ++b) {
      if (progreso) progreso->next();
      relleno.Vaciar();
      if (R >= 2) {
        for (int k = 0; k < R; ++k) relleno.Sumar(PlatformRandom::Entero(R));
      } else if (sorteo.HayProporciones()) {
        for (double m = 0; m < sorteo.Individuos(); ++m)
          relleno.SumarIndividuo(sorteo.Especie(PlatformRandom::Uniforme()));
      } else {
        // A unit whose total abundance is 0 has no proportions to draw from: its replicates
        // stay missing and the other nodes go on.
        continue;
      }
      relleno.Volcar();
      for (int i : marcados) V.Setvalue(b, i + 1, Indice(i).calcular());
    }
  }
  bool hayReplicas = false;
  for (int i : marcados) {
    const TvectorReal& v = V.GetCol(i + 1);
    Estimaciones.Setvalue(2, i + 1, v.Media());
    Estimaciones.GetCol(i + 1).SetFreq(2, v.NumeroDeObservaciones());
    Estimaciones.Setvalue(3, i + 1, v.Desvio());
    Estimaciones.Setvalue(4, i + 1, v.CuantilMuestral(alfa));
    Estimaciones.Setvalue(5, i + 1, v.CuantilMuestral(1 - alfa));
    hayReplicas = hayReplicas || v.NumeroDeObservaciones() > 0;
  }
  if (Arbol && Arbol->MostrarMatricesBootstrap && nodo.NumeroDeHijos() != 1 && hayReplicas)
    Arbol->EscribirMuestras(nodo, V);

  relleno.Vaciar();
  for (int k = 0; k < R; ++k) relleno.Sumar(k);
  relleno.Volcar();
  for (int i : marcados) Estimaciones.Setvalue(1, i + 1, Indice(i).calcular());

  if (R < 2 || !Arbol || !Arbol->IntervalosBootstrapBCA || marcados.empty()) return;
  // One jackknife sample per unit serves every ticked index.
  const std::size_t S = static_cast<std::size_t>(datos.especies);
  std::vector<long double> totales(S, 0.0L);
  std::vector<int> cuentas(S, 0);
  for (int k = 0; k < R; ++k)
    for (std::size_t j = 0; j < S; ++j) {
      totales[j] += datos.valores[static_cast<std::size_t>(k) * S + j];
      cuentas[j] += datos.validos[static_cast<std::size_t>(k) * S + j];
    }
  std::vector<std::vector<double>> J(marcados.size(),
                                     std::vector<double>(static_cast<std::size_t>(R)));
  for (int k = 0; k < R; ++k) {
    relleno.VolcarSin(k, totales, cuentas);
    for (std::size_t l = 0; l < marcados.size(); ++l)
      J[l][static_cast<std::size_t>(k)] = Indice(marcados[l]).calcular();
  }
  for (std::size_t l = 0; l < marcados.size(); ++l) {
    const int columna = marcados[l] + 1;
    double inferior = MissingValue, superior = MissingValue;
    LimitesBCa(V.GetCol(columna), Estimaciones.Getvalue(1, columna), J[l], alfa, inferior,
               superior);
    Estimaciones.Setvalue(6, columna, inferior);
    Estimaciones.Setvalue(7, columna, superior);
  }
}

}  // namespace corvana
