/*
 * Supplies the paired t test to the run shared by the tests for paired observations.
 * PruebaTApareada wraps the options in a TTApareada and hands it to CompararMuestrasApareadas. For
 * each testable pair the object takes the counts and means first, then t, its p-value and the
 * limits from TestTApareado. The results stay in the object's fields until Celdas writes them, and
 * the next pair overwrites them, so a row has to be written before another pair is computed.
 */
#include "stats/inference/paired_t_test.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "stats/inference/one_sample_t_test.h"
#include "stats/inference/paired_samples.h"
#include "texts/inference.h"

namespace corvana {

namespace {

class TTApareada final : public TPruebaApareada {
 public:
  explicit TTApareada(const TOpcionesPruebaTApareada& o) : o_(o) {}

  bool LeeLasMuestras() const override { return false; }
  void PocosPares(const TParesValidos& pares) override { SinPrueba(pares); }
  bool Calcular(const TParesValidos& pares) override {
    // Clears the previous pair's t, p-value and limits, so a pair refused on the next line cannot
    // show them.
    SinPrueba(pares);
    // Differences that are all equal, such as 2, 2, 2, have range 0 and leave no standard error to
    // divide by.
    if (!(pares.dif.rango() > 0)) return false;
    TestTApareado(pares.dif, n_, m_, ds_, li_, ls_, o_.nivel, t_, P_, o_.prueba);
    return true;
  }
  std::vector<std::string> Encabezados() const override {
    std::vector<std::string> h;
    if (o_.n) h.emplace_back(TextoDe(Texto::ApareadaN));
    if (o_.mdif) h.emplace_back(TextoDe(Texto::ApareadaMediaDif));
    if (o_.medias) {
      h.push_back(std::string(TextoDe(Texto::ApareadaMedia)) + "(1)");
      h.push_back(std::string(TextoDe(Texto::ApareadaMedia)) + "(2)");
    }
    if (o_.dedif) h.emplace_back(TextoDe(Texto::ApareadaDEDif));
    if (o_.intervalo) {
      const std::string nivel = std::to_string(o_.nivel) + "%";
      h.push_back(Formatear(Texto::PruebaTLI, nivel));
      h.push_back(Formatear(Texto::PruebaTLS, nivel));
    }
    if (o_.t) h.emplace_back(TextoDe(Texto::ApareadaT));
    if (o_.p) h.emplace_back(TextoDe(RotuloDeP(o_.prueba, Texto::CompBilateral)));
    return h;
  }
  // Tests the same options in the same order as Encabezados; a column added to one must be added
  // to the other or the cells shift under the wrong headings.
  void Celdas(TResultado& r) const override {
    if (o_.n) r.AddInt(n_);
    if (o_.mdif) r.AddFloat(m_);
    if (o_.medias) {
      r.AddFloat(media1_);
      r.AddFloat(media2_);
    }
    if (o_.dedif) r.AddFloat(ds_);
    // Both limits are written even when a one-sided test leaves one missing, as the headings
    // always announce two.
    if (o_.intervalo) {
      r.AddFloat(li_);
      r.AddFloat(ls_);
    }
    if (o_.t) r.AddFloat(t_);
    if (o_.p) r.AddPvalue(P_);
  }

 private:
  // What a pair shows without a test: its counts, the differences' mean and deviation.
  void SinPrueba(const TParesValidos& pares) {
    n_ = pares.Count();
    m_ = pares.dif.Media();
    ds_ = pares.dif.Desvio();
    li_ = ls_ = t_ = P_ = MissingValue;
    media1_ = pares.media1;
    media2_ = pares.media2;
  }

  // A reference, so the caller's options must outlive this object.
  const TOpcionesPruebaTApareada& o_;
  int n_ = 0;
  double m_ = MissingValue, ds_ = MissingValue, li_ = MissingValue, ls_ = MissingValue;
  double t_ = MissingValue, P_ = MissingValue, media1_ = MissingValue, media2_ = MissingValue;
};

}  // namespace

void TestTApareado(const TvectorReal& dif, int& n, double& m, double& ds, double& li, double& ls,
                   double conf, double& t, double& P, THipotesis tipo) {
  n = dif.NumeroDeObservaciones();
  m = dif.Media();
  ds = dif.Desvio();
  li = MissingValue;
  ls = MissingValue;
  t = MissingValue;
  P = MissingValue;
  if (!EsValido(ds) || ds <= 0) return;
  // With n = 16, m = 1.5 and ds = 2, se is 0.5 and t is 3 on 15 degrees of freedom.
  const double se = ds / std::sqrt(n);
  t = m / se;
  P = PValorDeT(t, n - 1, tipo);
  const double c = conf / 100;
  switch (tipo) {
    case THipotesis::Bilateral:
      // At 95 percent the two tails share the remaining 0.05, so the limits are taken at 0.025 and
      // 0.975.
      li = LimiteT(m, (1 - c) / 2, n - 1, se);
      ls = LimiteT(m, 1 - (1 - c) / 2, n - 1, se);
      break;
    case THipotesis::UnilateralDerecha:
      // One-sided: the whole 0.05 goes to one tail, and the other limit stays missing.
      li = LimiteT(m, 1 - c, n - 1, se);
      break;
    case THipotesis::UnilateralIzquierda:
      ls = LimiteT(m, c, n - 1, se);
      break;
  }
}

void PruebaTApareada(TOperGen& op, const TOpcionesPruebaTApareada& o) {
  TTApareada prueba(o);
  CompararMuestrasApareadas(op, prueba);
}

}  // namespace corvana
