/*
 * Ranks the pooled observations of two samples and turns the rank sums into W, U and a two-sided
 * p. The entry point first rebuilds the pooled vector with sample 1 in front, because the private
 * step that computes W and U tells the samples apart by position alone. That step runs once on the
 * observed ranks and, on the exact road, again for each rearrangement of them, overwriting W and U
 * each time. The observed pair is therefore set aside before the enumeration and restored after
 * it.
 */
#include "stats/inference/mann_whitney.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/numeric/integer_vector.h"
#include "core/numeric/normal_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "stats/models/possible_samples.h"
#include "texts/inference.h"

namespace corvana {

namespace {
constexpr int LimiteDeObservacionesMW = 20;
constexpr std::int64_t LimiteDeConfiguracionesMW = 100000;
}  // namespace

// The two U values add up to n1 * n2, so the smaller one measures the separation whichever sample
// is lower. With sizes 2 and 3 and sample 1 holding ranks 1 and 2, s1 = 3 and s2 = 12, which gives
// u1 = 6, u2 = 0, U = 0 and W = 3.
void TMannWhitney::doit(const TvectorReal& R) {
  long double s1 = 0, s2 = 0;
  for (int i = 1; i <= R.Count(); ++i) (i <= nn1 ? s1 : s2) += R.Getvalue(i);
  const double n1 = nn1;
  const double n2 = nn2;
  const double u1 = n1 * (n1 + 1) / 2 + n1 * n2 - static_cast<double>(s1);
  const double u2 = n2 * (n2 + 1) / 2 + n1 * n2 - static_cast<double>(s2);
  FU = std::min(u1, u2);
  W = static_cast<double>(nn2 >= nn1 ? s1 : s2);
}

bool TMannWhitney::execute() {
  // Cleared first so that a failed run on a reused object cannot show the results of the previous
  // one.
  mr1 = mr2 = W = FU = FP = MissingValue;
  FErrorMessage.clear();
  y.DropMissing();
  TvectorReal muestra1, muestra2;
  for (int i = 1; i <= y.Count(); ++i) {
    const std::intptr_t c = y.GetCaso(i);
    if (c != 0 && c != 1) continue;
    TvectorReal& m = c == 0 ? muestra1 : muestra2;
    const int k = m.Count() + 1;
    m.Setvalue(k, y.Getvalue(i));
    m.SetFreq(k, y.GetFreq(i));
    m.SetCaso(k, c);
  }
  // The pooled vector in group order: sample 1's elements first, each sample in its order.
  y.dim(0);
  for (const TvectorReal* m : {&muestra1, &muestra2})
    for (int i = 1; i <= m->Count(); ++i) {
      const int k = y.Count() + 1;
      y.Setvalue(k, m->Getvalue(i));
      y.SetFreq(k, m->GetFreq(i));
      y.SetCaso(k, m->GetCaso(i));
    }

  m1 = muestra1.Media();
  m2 = muestra2.Media();
  ds1 = muestra1.Desvio();
  ds2 = muestra2.Desvio();
  med1 = muestra1.Mediana();
  med2 = muestra2.Mediana();
  nn1 = muestra1.NumeroDeObservaciones();
  nn2 = muestra2.NumeroDeObservaciones();
  const double N = static_cast<double>(nn1) + nn2;
  if (nn1 < 2 || nn2 < 2) {
    FErrorMessage = Formatear(Texto::NoHaySuficientesObservacionesEnAlgunaMuestra, 2);
    return false;
  }
  // With all values tied, the tie correction below would be 0 and Z would become 0/0, so constants
  // stop here.
  if (y.rango() == 0) {
    FErrorMessage = TextoDe(Texto::LaVariableSeComportaComoUnaConstante);
    return false;
  }

  TvectorReal R;
  TVectorEntero ties;
  y.rank(R, ties);
  long double s1 = 0, s2 = 0;
  for (int i = 1; i <= R.Count(); ++i) (y.GetCaso(i) == 0 ? s1 : s2) += R.Getvalue(i);
  mr1 = static_cast<double>(s1 / nn1);
  mr2 = static_cast<double>(s2 / nn2);

  doit(R);
  const double Wobservado = W;
  const double Uobservado = FU;
  TMuestrasPosibles pp;
  TVectorEntero tamanos;
  tamanos.Setvalue(1, nn1);
  tamanos.Setvalue(2, nn2);
  pp.o = &R;
  pp.r = &tamanos;
  pp.inicializar();
  const std::int64_t C = pp.Getconfiguraciones();

  // The flag is overwritten by the road taken: a caller that reuses the object after the normal
  // branch must set it again to ask for the exact p.
  if (nn1 + nn2 < LimiteDeObservacionesMW && exacta && C < LimiteDeConfiguracionesMW) {
    TBarradeProgreso progreso;
    progreso.setCaption(Formatear(Texto::CalculandoProbabilidadesExactas,
                                  RtlFormat::EscribirGeneral(static_cast<double>(C), currentdecimalseparator)));
    progreso.setmin(1);
    progreso.setmax(static_cast<int>(C));
    progreso.setfm(5);
    progreso.Show();
    std::int64_t Lo = 0, Hi = 0;
    bool otra = true;
    while (otra) {
      progreso.next();
      // The result only tells whether another arrangement follows; the current one is still
      // counted, so the last is not lost.
      otra = pp.next();
      doit(pp.y);
      if (W <= Wobservado) ++Lo;
      if (W >= Wobservado) ++Hi;
    }
    const double pL = static_cast<double>(Lo) / static_cast<double>(C);
    const double pH = static_cast<double>(Hi) / static_cast<double>(C);
    // An arrangement equal to the observed W counts in both tails, so both shares can exceed one
    // half, and the 0.5 keeps p at 1 or below. If 1 of 10 arrangements has W <= 3 and all 10 have
    // W >= 3, p = 2 * 0.1 = 0.2.
    FP = 2 * std::min({pL, pH, 0.5});
    exacta = true;
    W = Wobservado;
    FU = Uobservado;
    progreso.Hide();
  } else {
    double c = 1;
    if (ties.Count() > 0) {
      double suma = 0;
      for (int i = 1; i <= ties.Count(); ++i) {
        const double t = ties.Getvalue(i);
        suma += t * t * t - t;
      }
      // Ties shrink the variance of U: a single group of 3 tied values among 10 gives c = 1 - 24 /
      // 990, about 0.976.
      c = 1 - suma / (N * N * N - N);
    }
    const double n1 = nn1;
    const double n2 = nn2;
    const double sd = std::sqrt(n1 * n2 / 12 * (n1 + n2 + 1) * c);
    const double Z = (FU - n1 * n2 / 2) / sd;
    FP = 2 * (1 - NormalDFunction(std::fabs(Z), 0, 1));
    exacta = false;
  }
  return true;
}

}  // namespace corvana
