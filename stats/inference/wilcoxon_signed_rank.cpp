/*
 * Computes the Wilcoxon signed-rank test for paired samples and reports it.
 * PruebaDeWilcoxonApareada hands an adapter object to the paired-samples framework, which supplies
 * the valid pairs and asks for results, headings and cells. The adapter calls Wilcoxon, which
 * takes the rank sum and tie correction from WilcoxonCore and derives the mean, variance and Z.
 * The p-value then comes from resampling for small samples and from the normal distribution for
 * larger ones.
 */
#include "stats/inference/wilcoxon_signed_rank.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/sampler.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"
#include "stats/inference/paired_samples.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// Up to this many pairs the p-value is estimated by resampling.
constexpr int kParesPorMuestreo = 40;
// A fixed seed makes the resampled p-value repeatable for the same data.
constexpr std::uint32_t kSemillaWilcoxon = 3141592;

// The resampled p-value: B draws of 2n values from the pooled columns, each paired draw k
// with draw k + n.
double PorMuestreo(const TStatMatrix& pares, int n, double SR, double ESR, int B) {
  TvectorReal pool;
  pool.dim(2 * n);
  for (int i = 1; i <= n; ++i) {
    pool.Setvalue(i, pares.Getvalue(i, 1));
    pool.Setvalue(n + i, pares.Getvalue(i, 2));
  }
  TSampler muestra;
  muestra.Y = &pool;
  muestra.tamanomuestral = 2 * n;
  std::vector<double> sumas(static_cast<std::size_t>(B));
  TvectorReal d;
  for (double& s : sumas) {
    muestra.execute();
    // WilcoxonCore replaces d by its absolute values, so the differences are rebuilt for each
    // draw.
    d.dim(n);
    for (int k = 1; k <= n; ++k) d.Setvalue(k, muestra.Getvalue(k) - muestra.Getvalue(k + n));
    double C = 0;
    WilcoxonCore(d, s, C);
  }
  std::sort(sumas.begin(), sumas.end());
  // i: the first position whose sum reaches SR; j: the last one not above it (1-based).
  const auto desde = std::lower_bound(sumas.begin(), sumas.end(), SR);
  const auto hasta = std::upper_bound(sumas.begin(), sumas.end(), SR);
  // For sorted sums 1, 3, 3, 3, 9 and SR = 3, i = 2 and j = 4, so the middle position m is 3. An
  // SR above every sum gives i = j = B, and one below every sum gives i = j = 1.
  const double i = desde == sumas.end() ? B : static_cast<double>(desde - sumas.begin()) + 1;
  const double j = hasta == sumas.begin() ? 1 : static_cast<double>(hasta - sumas.begin());
  const double m = (i + j) / 2;
  // Takes the tail on the side where SR lies. With m = 3 and B = 5 either branch gives 0.4,
  // doubled to 0.8; the cap keeps the doubled tail from passing 1.
  const double P = SR > ESR ? 1 - m / B : (m - 1) / B;
  return std::min(2 * P, 1.0);
}

class TWilcoxonApareada final : public TPruebaApareada {
 public:
  explicit TWilcoxonApareada(const TOpcionesWilcoxonApareada& o) : o_(o) {}

  // Used when there are too few pairs to test: the statistics are missing apart from a zero sum,
  // but n and the mean and deviation of the differences are still reported.
  void PocosPares(const TParesValidos& pares) override {
    n_ = pares.Count();
    SR_ = 0;
    ESR_ = VSR_ = Z_ = P_ = MissingValue;
    permutationtest_ = false;
    Diferencias(pares);
  }
  bool Calcular(const TParesValidos& pares) override {
    // Wilcoxon takes a matrix it may change, so the const pairs are copied. The vectors count from
    // 0 and the matrix from 1.
    TStatMatrix m;
    m.dim(pares.Count(), 2);
    for (int i = 1; i <= pares.Count(); ++i) {
      const auto u = static_cast<std::size_t>(i - 1);
      m.Setvalue(i, 1, pares.primera[u]);
      m.Setvalue(i, 2, pares.segunda[u]);
    }
    Wilcoxon(m, n_, SR_, ESR_, VSR_, Z_, P_, permutationtest_, kCiclosWilcoxon);
    Diferencias(pares);
    return true;
  }
  void Subtitulos(TResultado& r) override {
    // Depends on the flag set by Calcular or PocosPares, so one of them must have run before.
    r.SubTitle(permutationtest_ ? Formatear(Texto::WilcoxonPorMuestreo, kCiclosWilcoxon)
                                : std::string(TextoDe(Texto::WilcoxonAproximacionNormal)));
    r.SubTitle("");
  }
  std::vector<std::string> Encabezados() const override {
    return EncabezadosMarcados({{o_.n, Texto::ApareadaN},
                                {o_.SR, Texto::WilcoxonSR},
                                {o_.ESR, Texto::WilcoxonESR},
                                {o_.VSR, Texto::WilcoxonVSR},
                                {o_.mdif, Texto::ApareadaMediaDif},
                                {o_.dedif, Texto::ApareadaDEDif},
                                {o_.Z, Texto::ApareadaZ},
                                {o_.p, Texto::PDosColas}});
  }
  // The order must match Encabezados, which filters its headings by the same options.
  void Celdas(TResultado& r) const override {
    if (o_.n) r.AddInt(n_);
    if (o_.SR) r.AddFloat(SR_);
    if (o_.ESR) r.AddFloat(ESR_);
    if (o_.VSR) r.AddFloat(VSR_);
    if (o_.mdif) r.AddFloat(media_);
    if (o_.dedif) r.AddFloat(de_);
    if (o_.Z) r.AddFloat(Z_);
    if (o_.p) r.AddPvalue(P_);
  }

 private:
  void Diferencias(const TParesValidos& pares) {
    media_ = pares.dif.Media();
    de_ = pares.dif.Desvio();
  }

  // A reference, not a copy: the options must outlive this object.
  const TOpcionesWilcoxonApareada& o_;
  int n_ = 0;
  double SR_ = 0, ESR_ = MissingValue, VSR_ = MissingValue, Z_ = MissingValue, P_ = MissingValue;
  double media_ = MissingValue, de_ = MissingValue;
  bool permutationtest_ = false;
};

}  // namespace

// Sums the ranks of the positive differences, ranking by absolute size. Differences 3, -1, 2
// become 3, 1, 2 with ranks 3, 1, 2, so SR = 3 + 2 = 5. The caller's d is left holding absolute
// values.
void WilcoxonCore(TvectorReal& d, double& SR, double& C) {
  const int n = d.Count();
  std::vector<double> peso(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const double x = d.Getvalue(i);
    if (!EsValido(x)) continue;
    // The sign is recorded before fabs erases it. Zero and negative differences keep weight 0, so
    // they take part in the ranking but add nothing to SR.
    if (x > 0) peso[static_cast<std::size_t>(i - 1)] = d.GetFreq(i);
    d.Setvalue(i, std::fabs(x));
  }
  TvectorReal rangos;
  TVectorEntero ties;
  d.rank(rangos, ties);
  long double suma = 0;
  for (int i = 1; i <= n; ++i) {
    const double w = peso[static_cast<std::size_t>(i - 1)];
    if (w != 0) suma += static_cast<long double>(w) * rangos.Getvalue(i);
  }
  SR = static_cast<double>(suma);
  long double c = 0;
  for (int g = 1; g <= ties.Count(); ++g) {
    const long double t = ties.Getvalue(g);
    // Tie correction for the variance: a group of 3 equal values adds 2 * 3 * 4 / 48 = 0.5, and a
    // group of one adds nothing.
    c += (t - 1) * t * (t + 1) / 48;
  }
  C = static_cast<double>(c);
}

void Wilcoxon(TStatMatrix& pares, int& n, double& SR, double& ESR, double& VSR, double& Z,
              double& P, bool& permutationtest, int boosttrapcicles) {
  // Seeding on every call keeps the result independent of the tests run before it.
  PlatformRandom::FijarSemilla(kSemillaWilcoxon);
  pares.DropMissing();
  n = pares.GetRows();
  TvectorReal d;
  d.dim(n);
  for (int i = 1; i <= n; ++i) d.Setvalue(i, pares.Getvalue(i, 1) - pares.Getvalue(i, 2));
  double C = 0;
  WilcoxonCore(d, SR, C);
  const double nn = n;
  // For n = 10 the expected sum is 27.5 and the variance is 96.25 before the tie correction C is
  // taken off.
  ESR = nn * (nn + 1) / 4;
  VSR = nn * (nn + 1) * (2 * nn + 1) / 24 - C;
  Z = (SR - ESR) / std::sqrt(VSR);
  // Z is computed in both cases, but 40 pairs still take the resampled p and 41 the normal one.
  permutationtest = n <= kParesPorMuestreo;
  if (!permutationtest)
    P = 2 * (1 - NormalDFunction(std::fabs(Z), 0, 1));
  else
    P = PorMuestreo(pares, n, SR, ESR, boosttrapcicles);
}

void PruebaDeWilcoxonApareada(TOperGen& op, const TOpcionesWilcoxonApareada& o) {
  TWilcoxonApareada prueba(o);
  CompararMuestrasApareadas(op, prueba);
}

}  // namespace corvana
