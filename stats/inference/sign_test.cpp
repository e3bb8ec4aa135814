/*
 * Counts the signs of paired differences, turns the counts into a two-sided P and supplies both as
 * table cells. PruebaDelSigno hands a TSigno to CompararMuestrasApareadas, which works through the
 * TPruebaApareada interface. Calcular or PocosPares fills the fields of the current pair, and
 * Celdas reads them afterwards. SignTest holds the arithmetic and keeps no state of its own.
 */
#include "stats/inference/sign_test.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"
#include "stats/inference/paired_samples.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// From this many non-zero differences on, the normal approximation replaces the binomial.
constexpr int kCaminoNormal = 100;

class TSigno final : public TPruebaApareada {
 public:
  explicit TSigno(const TOpcionesPruebaDelSigno& o) : o_(o) {}

  bool LeeLasMuestras() const override { return false; }
  // Resets the counts, Z and P so that nothing from an earlier pair shows in this row; the mean
  // and deviation are still taken from the differences.
  void PocosPares(const TParesValidos& pares) override {
    nplus_ = nminus_ = ncero_ = 0;
    Z_ = P_ = MissingValue;
    Diferencias(pares);
  }
  bool Calcular(const TParesValidos& pares) override {
    SignTest(pares.dif, nplus_, nminus_, ncero_, Z_, P_);
    Diferencias(pares);
    return true;
  }
  std::vector<std::string> Encabezados() const override {
    // The order here must match that of Celdas, or the values land under the wrong headings.
    return EncabezadosMarcados({{o_.n, Texto::ApareadaN},
                                {o_.nplus, Texto::SignoNMas},
                                {o_.nminus, Texto::SignoNMenos},
                                {o_.ncero, Texto::SignoNCero},
                                {o_.mdif, Texto::ApareadaMediaDif},
                                {o_.dedif, Texto::ApareadaDEDif},
                                {o_.Z, Texto::ApareadaZ},
                                {o_.p, Texto::PDosColas}});
  }
  void Celdas(TResultado& r) const override {
    if (o_.n) r.AddInt(nplus_ + nminus_ + ncero_);
    if (o_.nplus) r.AddInt(nplus_);
    if (o_.nminus) r.AddInt(nminus_);
    if (o_.ncero) r.AddInt(ncero_);
    if (o_.mdif) r.AddFloat(media_);
    if (o_.dedif) r.AddFloat(de_);
    // Each pair shows its own Z only on the normal road, so pairs on different roads keep
    // the table aligned.
    if (o_.Z) r.AddFloat(nplus_ + nminus_ >= kCaminoNormal ? Z_ : MissingValue);
    if (o_.p) r.AddPvalue(P_);
  }

 private:
  void Diferencias(const TParesValidos& pares) {
    media_ = pares.dif.Media();
    de_ = pares.dif.Desvio();
  }

  // Held by reference, so the options must outlive this object.
  const TOpcionesPruebaDelSigno& o_;
  int nplus_ = 0, nminus_ = 0, ncero_ = 0;
  double Z_ = MissingValue, P_ = MissingValue, media_ = MissingValue, de_ = MissingValue;
};

}  // namespace

void SignTest(const TvectorReal& dif, int& nplus, int& nminus, int& ncero, double& Z, double& P) {
  nplus = nminus = ncero = 0;
  for (int i = 1; i <= dif.Count(); ++i) {
    const double d = dif.Getvalue(i);
    if (!EsValido(d)) continue;
    const int f = dif.GetFreq(i);
    if (d > 0)
      nplus += f;
    else if (d < 0)
      nminus += f;
    else
      ncero += f;
  }
  const int n = nplus + nminus;
  if (n == 0) {
    // Every difference is zero: nothing speaks against the null hypothesis.
    Z = MissingValue;
    P = 1;
    return;
  }
  // The smaller count makes Z zero or negative, so the lower tail is the one wanted. With 60 plus
  // and 40 minus, s = 40 and Z = (40 - 50) / 5 = -2.
  const int s = std::min(nplus, nminus);
  Z = (s - n / 2.0) / std::sqrt(n / 4.0);
  const double cola = n >= kCaminoNormal ? NormalDFunction(Z, 0, 1) : BinomialDFunction(s, n, 0.5);
  // Doubling can pass 1 because the binomial tail includes s itself: 5 against 5 gives 2 * 0.623 =
  // 1.246, cut to 1.
  P = std::min(2 * cola, 1.0);
}

void PruebaDelSigno(TOperGen& op, const TOpcionesPruebaDelSigno& o) {
  TSigno prueba(o);
  CompararMuestrasApareadas(op, prueba);
}

}  // namespace corvana
