/*
 * Replaces the observations of two samples by normal scores given in rank order, then compares the
 * samples on those scores. One test derives the scores from the ranks and refers its statistic to
 * the normal distribution; the other draws them at random and uses Student's t. Both sort the pair
 * vector and overwrite its values, so the descriptive statistics are taken before the scores go
 * in. The two classes at the end store the results of a pair and write them as headings and cells
 * in matching order.
 */
#include "stats/inference/normal_scores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "core/platform/platform_random.h"
#include "texts/inference.h"

namespace corvana {

void PuntuacionesDeVanDerWaerden(TvectorReal& y) {
  const double N = y.NumeroDeObservaciones();
  const int n = y.Count();
  long double k = 0;
  for (int i = 1; i <= n;) {
    int j = i;
    long double suma = 0, posiciones = 0;
    // The whole run is measured before any of it is overwritten, since the comparison needs the
    // original value at i. For 3, 5, 5, 8 the positions give the quantiles of 0.2, 0.4, 0.6 and
    // 0.8, so both fives get the mean of -0.253 and 0.253, which is 0.
    for (; j <= n && y.Getvalue(j) == y.Getvalue(i); ++j)
      for (std::int32_t f = 0; f < y.GetFreq(j); ++f) {
        ++posiciones;
        suma += InverseNormalDFunction(static_cast<double>((k + posiciones) / (N + 1)), 0, 1);
      }
    // Advances by frequencies, not elements, so that k stays in the same unit as N.
    k += posiciones;
    const double puntuacion = static_cast<double>(suma / posiciones);
    for (; i < j; ++i) y.Setvalue(i, puntuacion);
  }
}

void VanDerWaerden(TvectorReal& y, TDescriptivosDeDosMuestras& d, double& Zs1, double& Zs2,
                   double& T, double& p, bool& error, std::string& errorMessage) {
  Zs1 = Zs2 = T = p = MissingValue;
  y.DropMissing();
  // The scoring step finds ties only among neighbours and takes positions from the order, so it
  // needs the sorted vector.
  y.ordenar(1, y.Count());
  d = SepararMuestras(y).d;
  error = !MuestrasComparables(d, y, errorMessage);
  if (error) return;
  PuntuacionesDeVanDerWaerden(y);
  long double s1 = 0, s2 = 0, ss = 0;
  for (int i = 1; i <= y.Count(); ++i) {
    const long double fz = static_cast<long double>(y.GetFreq(i)) * y.Getvalue(i);
    (y.GetCaso(i) == 0 ? s1 : s2) += fz;
    ss += fz * y.Getvalue(i);
  }
  Zs1 = static_cast<double>(s1);
  Zs2 = static_cast<double>(s2);
  const double N = static_cast<double>(d.nn1) + d.nn2;
  const double S = d.nn1 <= d.nn2 ? Zs1 : Zs2;
  // Because the scores sum to 0, taking the other sample would only flip the sign of T, not change
  // p. For 1, 2 against 3, 4 the sum of sample 1 is -1.095 and that of the squares 1.545, so T is
  // about -1.53 and p about 0.13.
  T = S / std::sqrt(static_cast<double>(ss) * d.nn1 * d.nn2 / (N - 1) / N);
  p = 2 * (1 - NormalDFunction(std::fabs(T), 0, 1));
}

void TBeelDoksum::execute() {
  Zs1 = Zs2 = T = p = MissingValue;
  error = false;
  errorMessage.clear();
  y->DropMissing();
  d = SepararMuestras(*y).d;
  const int n = y->Count();
  std::vector<double> z(static_cast<std::size_t>(n));
  // One draw per element, made before the size check, so even a refused pair advances the shared
  // generator; moving the check up would change the scores of later pairs.
  for (double& x : z) x = InverseNormalDFunction(PlatformRandom::Uniforme(), 0, 1);
  std::sort(z.begin(), z.end());
  y->ordenar(1, n);
  // Equal observations get different scores here, in the order the sort left them, unlike the
  // averaged scores above.
  for (int k = 1; k <= n; ++k) y->Setvalue(k, z[static_cast<std::size_t>(k - 1)]);

  // A second split, now of the scores: the sums, means and variances of the test come from s,
  // while d keeps the description of the original data.
  const TDosMuestras s = SepararMuestras(*y);
  if (d.nn1 < 2 || d.nn2 < 2) {
    error = true;
    errorMessage = Formatear(Texto::NoHaySuficientesObservacionesEnAlgunaMuestra, 2);
    return;
  }
  if (s.muestra1.rango() == 0 || s.muestra2.rango() == 0) {
    error = true;
    errorMessage = TextoDe(Texto::BDConstanteEnAlgunaMuestra);
    return;
  }
  Zs1 = s.muestra1.suma();
  Zs2 = s.muestra2.suma();
  const double n1 = d.nn1;
  const double n2 = d.nn2;
  const double v1 = s.muestra1.Varianza();
  const double v2 = s.muestra2.Varianza();
  // This is the pooled variance times 1/n1 + 1/n2, in one fraction. With two samples of 5, both
  // variances 1 and a mean difference of 1.5, the root is of 0.4 and T is about 2.37 on 8 degrees
  // of freedom.
  T = (s.d.m1 - s.d.m2) /
      std::sqrt((n1 + n2) * ((n1 - 1) * v1 + (n2 - 1) * v2) / (n1 + n2 - 2) / (n1 * n2));
  p = 2 * (1 - tStudentDFunction(std::fabs(T), d.nn1 + d.nn2 - 2));
}

void TPruebaVanDerWaerden::SinDosPoblaciones() {
  d_ = {};
  Zs1_ = Zs2_ = T_ = p_ = MissingValue;
}

void TPruebaVanDerWaerden::Calcular(TOperGen& op, TvectorReal& par) {
  bool error = false;
  std::string mensaje;
  VanDerWaerden(par, d_, Zs1_, Zs2_, T_, p_, error, mensaje);
  op.Error = error;
  if (error) op.ErrorMessage = mensaje;
}

std::vector<std::string> TPruebaVanDerWaerden::Encabezados() const {
  const TOpcionesVanDerWaerden& o = opciones_;
  std::vector<std::string> h;
  EncabezadosDescriptivos(o.descriptivas, h);
  if (o.cbzs1) h.emplace_back(TextoDe(Texto::SumaZScore1));
  if (o.cbzs2) h.emplace_back(TextoDe(Texto::SumaZScore2));
  if (o.cbZ) h.emplace_back(TextoDe(Texto::VWEncabezadoZ));
  if (o.cbp) h.emplace_back(TextoDe(Texto::PDosColas));
  return h;
}

void TPruebaVanDerWaerden::Celdas(TResultado& r) const {
  const TOpcionesVanDerWaerden& o = opciones_;
  CeldasDescriptivas(o.descriptivas, d_, r);
  if (o.cbzs1) r.AddFloat(Zs1_);
  if (o.cbzs2) r.AddFloat(Zs2_);
  if (o.cbZ) r.AddFloat(T_);
  if (o.cbp) r.AddPvalue(p_);
}

void TPruebaBellDoksum::SinDosPoblaciones() {
  kernel_.d = {};
  kernel_.Zs1 = kernel_.Zs2 = kernel_.T = kernel_.p = MissingValue;
}

void TPruebaBellDoksum::Calcular(TOperGen& op, TvectorReal& par) {
  kernel_.y = &par;
  kernel_.execute();
  // The kernel is a member and outlives the caller's vector, so the borrowed pointer is dropped at
  // once.
  kernel_.y = nullptr;
  op.Error = kernel_.error;
  if (kernel_.error) op.ErrorMessage = kernel_.errorMessage;
}

std::vector<std::string> TPruebaBellDoksum::Encabezados() const {
  const TOpcionesBellDoksum& o = opciones_;
  std::vector<std::string> h;
  EncabezadosDescriptivos(o.descriptivas, h);
  if (o.cbzs1) h.emplace_back(TextoDe(Texto::SumaZScore1));
  if (o.cbzs2) h.emplace_back(TextoDe(Texto::SumaZScore2));
  // Added without a check box, as its cell is; making one of them optional without the other would
  // shift the p column.
  h.emplace_back(TextoDe(Texto::BDEncabezadoT));
  if (o.cbp) h.emplace_back(TextoDe(Texto::PDosColas));
  return h;
}

void TPruebaBellDoksum::Celdas(TResultado& r) const {
  const TOpcionesBellDoksum& o = opciones_;
  const TBeelDoksum& k = kernel_;
  CeldasDescriptivas(o.descriptivas, k.d, r);
  if (o.cbzs1) r.AddFloat(k.Zs1);
  if (o.cbzs2) r.AddFloat(k.Zs2);
  r.AddFloat(k.T);
  if (o.cbp) r.AddPvalue(k.p);
}

}  // namespace corvana
