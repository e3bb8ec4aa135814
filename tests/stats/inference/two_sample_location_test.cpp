// The kernels of the two-sample Kolmogorov-Smirnov, van der Waerden, Bell-Doksum and median
// tests against R: statistics, p-values and brackets, ties, roads, and their failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "stats/inference/kolmogorov_smirnov_two_samples.h"
#include "stats/inference/median_test.h"
#include "stats/inference/normal_scores.h"
#include "tests/stats/inference/two_sample_location_reference.h"

namespace corvana {
namespace two_sample_location_test {

namespace ref = prueba::referencia_posicion;
using Valores = std::vector<double>;

// A pair vector in record order: sample 2's records first, then sample 1's, so the kernels
// cannot rely on the order they get.
TvectorReal Par(const Valores& x, const Valores& y) {
  TvectorReal par;
  for (const auto& [valores, caso] : {std::pair{&y, 1}, std::pair{&x, 0}})
    for (double v : *valores) {
      const int k = par.Count() + 1;
      par.Setvalue(k, v);
      par.SetCaso(k, caso);
    }
  return par;
}

Valores Escala(const std::vector<int>& cuentas) {
  Valores v;
  for (std::size_t k = 0; k < cuentas.size(); ++k) v.insert(v.end(), cuentas[k], k + 1.0);
  return v;
}

// The same records in another order: reversed.
Valores AlReves(Valores v) { return {v.rbegin(), v.rend()}; }

const std::string kPocas = "No hay suficientes observaciones en alguna muestra (n(i)<2)";
const std::string kConstante = "La variable se comporta como una constante";

Valores Secuencia(int desde, int hasta, double mas = 0) {
  Valores v;
  for (int i = desde; i <= hasta; ++i) v.push_back(i + mas);
  return v;
}

struct ResultadoKS {
  TDescriptivosDeDosMuestras d;
  double ks = 0, c = 0;
  bool error = false;
  std::string mensaje;
};
ResultadoKS KS(const Valores& x, const Valores& y) {
  ResultadoKS r;
  TvectorReal par = Par(x, y);
  KolmogorovSmirnov(par, r.d, r.ks, r.c, r.error, r.mensaje);
  return r;
}

// D equals R's ks.test on tie-free and tied samples; with ties it is taken between runs of
// equal values, so the record order does not change it.
TEST(KolmogorovSmirnovDosMuestras, DistanceAgainstR) {
  const Valores e1 = Escala({5, 10, 20, 10, 5}), e2 = Escala({8, 12, 15, 10, 5});
  const struct {
    Valores x, y;
    double D;
  } casos[] = {
      {{1, 2, 3}, {4, 5, 6}, ref::KS123y456},
      {Secuencia(1, 50), Secuencia(1, 50, 16.5), ref::KS50y50},
      {e1, e2, ref::KSEscala},
      {AlReves(e1), e2, ref::KSEscala},
      {e1, AlReves(e2), ref::KSEscala},
      {{1, 2, 2, 3, 5, 7}, {2, 3, 3, 4, 6, 8, 9}, ref::KSMezcla},
      {{1, 2, 3}, {3, 2, 1}, 0},
  };
  for (const auto& caso : casos) {
    const ResultadoKS r = KS(caso.x, caso.y);
    EXPECT_FALSE(r.error);
    EXPECT_NEAR(r.ks, caso.D, 1e-12) << caso.x.size() << " " << caso.y.size();
  }
  const ResultadoKS r = KS({1, 2, 3}, {4, 5, 6});
  EXPECT_NEAR(r.c, 0.816497, 1e-6);
  EXPECT_EQ(IntervaloDeP(r.ks, r.c), "<0.10");
  EXPECT_EQ(r.d.nn1, 3);
  EXPECT_EQ(r.d.nn2, 3);
  EXPECT_DOUBLE_EQ(r.d.m2, 5);
  // 50 against 50: c = 0.2, and D = 0.34 is above 1.63 c.
  const ResultadoKS cincuenta = KS(Secuencia(1, 50), Secuencia(1, 50, 16.5));
  EXPECT_NEAR(cincuenta.c, 0.2, 1e-15);
  EXPECT_EQ(IntervaloDeP(cincuenta.ks, cincuenta.c), "<0.01");
  const ResultadoKS escala = KS(e1, e2);
  EXPECT_EQ(IntervaloDeP(escala.ks, escala.c), ">0.20");
}

TEST(KolmogorovSmirnovDosMuestras, BracketOfTheCriticalValues) {
  const struct {
    double ks, c;
    const char* celda;
  } casos[] = {{0.35, 0.2, "<0.01"}, {0.31, 0.2, "<0.02"},   {0.28, 0.2, "<0.05"},
               {0.25, 0.2, "<0.10"}, {0.22, 0.2, "<0.20"},   {0.21, 0.2, ">0.20"},
               {0, 0.2, ">0.20"},    {1, MissingValue, "sd"}};
  for (const auto& caso : casos) EXPECT_EQ(IntervaloDeP(caso.ks, caso.c), caso.celda) << caso.ks;
}

// A sample below 2 or a constant variable: the kernel's message, c missing ("sd"), the
// descriptive statistics computed; missing values take part in nothing.
TEST(KolmogorovSmirnovDosMuestras, Failures) {
  const struct {
    Valores x, y;
    std::string mensaje;
  } casos[] = {{{1}, {2, 3}, kPocas},
               {{1, MissingValue}, {2, 3, 4}, kPocas},
               {{}, {2, 3}, kPocas},
               {{5, 5}, {5, 5, 5}, kConstante}};
  for (const auto& caso : casos) {
    const ResultadoKS r = KS(caso.x, caso.y);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.mensaje, caso.mensaje);
    EXPECT_EQ(IntervaloDeP(r.ks, r.c), "sd");
    EXPECT_EQ(r.d.nn2, static_cast<int>(caso.y.size()));
  }
  EXPECT_DOUBLE_EQ(KS({1}, {2, 3}).d.m1, 1);
  EXPECT_DOUBLE_EQ(KS({5, 5}, {5, 5, 5}).ks, 0);
}

// A frequency counts as that many records, in the distance and in the descriptive columns.
TEST(KolmogorovSmirnovDosMuestras, FrequenciesCountAsRecords) {
  TvectorReal conFrecuencias = Par({1, 2, 4}, {2, 3, 5, 6});
  conFrecuencias.SetFreq(5, 3);  // sample 1's value 1
  ResultadoKS a, b;
  KolmogorovSmirnov(conFrecuencias, a.d, a.ks, a.c, a.error, a.mensaje);
  b = KS({1, 1, 1, 2, 4}, {2, 3, 5, 6});
  EXPECT_FALSE(a.error);
  EXPECT_EQ(a.d.nn1, 5);
  EXPECT_DOUBLE_EQ(a.ks, b.ks);
  EXPECT_DOUBLE_EQ(a.c, b.c);
  EXPECT_DOUBLE_EQ(a.d.m1, b.d.m1);
  EXPECT_DOUBLE_EQ(a.d.ds1, b.d.ds1);
  EXPECT_DOUBLE_EQ(a.d.med1, b.d.med1);
}

struct ResultadoVW {
  TvectorReal y;
  TDescriptivosDeDosMuestras d;
  double Zs1 = 0, Zs2 = 0, T = 0, p = 0;
  bool error = false;
  std::string mensaje;
};
ResultadoVW VW(const Valores& x, const Valores& y) {
  ResultadoVW r;
  r.y = Par(x, y);
  VanDerWaerden(r.y, r.d, r.Zs1, r.Zs2, r.T, r.p, r.error, r.mensaje);
  return r;
}

// {1, 2} against {3, 4}: the scores, their sums and squares, and T and p of coin's
// asymptotic normal_test; the smaller sample's sum is standardised (R gives the first
// group's); tied values share their scores, as coin's scalar test on those scores.
TEST(VanDerWaerden, AgainstR) {
  const ResultadoVW r = VW({1, 2}, {3, 4});
  ASSERT_FALSE(r.error);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(r.y.Getvalue(k), ref::VWPuntuaciones12y34[k - 1], 1e-7);
  EXPECT_NEAR(r.Zs1, -1.094968, 1e-6);
  EXPECT_NEAR(r.Zs2, 1.094968, 1e-6);
  EXPECT_NEAR(r.y.SumaDeCuadrados(), 1.545022, 1e-6);
  EXPECT_NEAR(r.T, ref::VWT12y34, 1e-6);
  EXPECT_NEAR(r.p, ref::VWP12y34, 1e-6);
  EXPECT_EQ(r.d.nn1, 2);
  EXPECT_DOUBLE_EQ(r.d.med2, 3.5);

  const Valores e1 = Escala({5, 10, 20, 10, 5}), e2 = Escala({8, 12, 15, 10, 5});
  const struct {
    Valores x, y;
    double T, p;
  } casos[] = {
      {{3.1, 4.7, 5.2, 6.8, 7.3}, {5.5, 7.9, 9.9}, -ref::VWT5y3, ref::VWP5y3},
      {e1, e2, ref::VWTEscala, ref::VWPEscala},
      {AlReves(e1), e2, ref::VWTEscala, ref::VWPEscala},
      {e1, AlReves(e2), ref::VWTEscala, ref::VWPEscala},
  };
  for (const auto& caso : casos) {
    const ResultadoVW v = VW(caso.x, caso.y);
    EXPECT_NEAR(v.T, caso.T, 1e-6) << caso.x.size();
    EXPECT_NEAR(v.p, caso.p, 1e-6) << caso.x.size();
  }
}

// Three tied values at positions 2-4 of 5 share the mean of those positions' quantiles, a
// frequency counting as that many positions; the scores still sum to 0.
TEST(VanDerWaerden, TiedValuesShareTheirScores) {
  TvectorReal y;
  for (double v : {1.0, 2.0, 2.0, 2.0, 3.0}) y.Setvalue(y.Count() + 1, v);
  PuntuacionesDeVanDerWaerden(y);
  EXPECT_NEAR(y.Getvalue(1), -0.967421566101701, 1e-7);  // qnorm(1/6)
  for (int k = 2; k <= 4; ++k) EXPECT_NEAR(y.Getvalue(k), 0, 1e-12);
  EXPECT_NEAR(y.suma(), 0, 1e-12);

  TvectorReal f;
  for (const auto& [v, fr] : {std::pair{1.0, 1}, std::pair{2.0, 3}, std::pair{3.0, 1}}) {
    f.Setvalue(f.Count() + 1, v);
    f.SetFreq(f.Count(), fr);
  }
  PuntuacionesDeVanDerWaerden(f);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(f.Getvalue(k), y.Getvalue(2 * k - 1), 1e-12);
}

TEST(VanDerWaerden, Failures) {
  const struct {
    Valores x, y;
    std::string mensaje;
  } casos[] = {{{1}, {2, 3}, kPocas}, {{1, 2, 3}, {}, kPocas}, {{4, 4}, {4, 4}, kConstante}};
  for (const auto& caso : casos) {
    const ResultadoVW r = VW(caso.x, caso.y);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.mensaje, caso.mensaje);
    for (double x : {r.Zs1, r.Zs2, r.T, r.p}) EXPECT_FALSE(EsValido(x));
    EXPECT_EQ(r.d.nn1, static_cast<int>(caso.x.size()));
  }
}

struct ResultadoBD {
  TvectorReal y;
  TBeelDoksum k;
};
void BD(ResultadoBD& r, const Valores& x, const Valores& y) {
  r.y = Par(x, y);
  r.k.y = &r.y;
  r.k.execute();
}

// Seeded, the scores are the program-wide generator's draws through the normal quantile,
// sorted and given by rank (R's re-implementation of the generator), and T and p those of
// R's pooled t test on them.
TEST(BellDoksum, ScoresFromTheProgramsGeneratorAgainstR) {
  PlatformRandom::FijarSemilla(ref::BDSemilla);
  ResultadoBD r;
  BD(r, {3.1, 4.7, 5.2, 6.8, 7.3}, {5.5, 7.9, 9.9, 10.1});
  ASSERT_FALSE(r.k.error) << r.k.errorMessage;
  ASSERT_EQ(r.y.Count(), 9);
  // The quantile function carries about 7 digits.
  for (int k = 1; k <= 9; ++k) EXPECT_NEAR(r.y.Getvalue(k), ref::BDPuntuaciones[k - 1], 1e-6);
  // Sorted 3.1 4.7 5.2 5.5 6.8 7.3 7.9 9.9 10.1: the case numbers travel with the values.
  const int casos[] = {0, 0, 0, 1, 0, 0, 1, 1, 1};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(r.y.GetCaso(k), casos[k - 1]) << k;
  EXPECT_NEAR(r.k.Zs1, ref::BDZs1, 1e-6);
  EXPECT_NEAR(r.k.Zs2, ref::BDZs2, 1e-6);
  EXPECT_NEAR(r.k.T, ref::BDT, 1e-6);
  EXPECT_NEAR(r.k.p, ref::BDP, 1e-6);
  EXPECT_EQ(r.k.d.nn1, 5);
  EXPECT_DOUBLE_EQ(r.k.d.med1, 5.2);

  // Not reseeded, the same data get other scores.
  ResultadoBD otra;
  BD(otra, {3.1, 4.7, 5.2, 6.8, 7.3}, {5.5, 7.9, 9.9, 10.1});
  EXPECT_NE(otra.k.T, r.k.T);
  EXPECT_NE(otra.k.p, r.k.p);
}

// The scores' range is tested, not the observations': a constant variable does not fail.
TEST(BellDoksum, ConstantVariableAndFailures) {
  ResultadoBD r;
  BD(r, {5, 5, 5}, {5, 5});
  EXPECT_FALSE(r.k.error);
  EXPECT_TRUE(EsValido(r.k.T));
  EXPECT_TRUE(r.k.p >= 0 && r.k.p <= 1);

  BD(r, {5, MissingValue}, {5, 6});
  EXPECT_TRUE(r.k.error);
  EXPECT_EQ(r.k.errorMessage, kPocas);
  EXPECT_FALSE(EsValido(r.k.T));
  EXPECT_FALSE(EsValido(r.k.p));
  EXPECT_EQ(r.k.d.nn1, 1);
  EXPECT_EQ(r.y.Count(), 3);
}

struct ResultadoMediana {
  TDescriptivosDeDosMuestras d;
  double mediana = 0, p1 = 0, p2 = 0, p = 0;
  bool error = false;
  std::string mensaje;
};
ResultadoMediana Med(const Valores& x, const Valores& y) {
  ResultadoMediana r;
  Median(Par(x, y), r.d, r.mediana, r.p1, r.p2, r.p, r.error, r.mensaje);
  return r;
}

// The common median, the proportions strictly above it (values equal to it are not above)
// and the p of the exact road (fisher.test, or the difference enumeration on unequal sizes)
// up to 100 observations in a sample, of the unpooled normal road beyond.
TEST(PruebaDeLaMediana, AgainstR) {
  const Valores grande1 = Secuencia(1, 101), grande2 = Secuencia(1, 101, 30);
  const Valores grande2de100(grande2.begin(), grande2.end() - 1);
  const struct {
    Valores x, y;
    double mediana, p1, p2, p, tolerancia;
  } casos[] = {
      {{1, 2, 3, 4}, {5, 6, 7, 8}, 4.5, 0, 1, ref::Mediana1234y5678, 1e-12},
      {{1, 2, 3, 3}, {3, 3, 4, 5}, 3, 0, 0.5, ref::MedianaEmpatada, 1e-12},
      {grande1, grande2, ref::Mediana101y101[0], ref::Mediana101y101[1] / 101,
       ref::Mediana101y101[2] / 101, ref::Mediana101y101[3], 1e-7},
      {grande1, grande2de100, ref::Mediana101y100[0], ref::Mediana101y100[1] / 101,
       ref::Mediana101y100[2] / 100, ref::Mediana101y100[3], 1e-10},
  };
  for (const auto& caso : casos) {
    const ResultadoMediana r = Med(caso.x, caso.y);
    EXPECT_FALSE(r.error);
    EXPECT_DOUBLE_EQ(r.mediana, caso.mediana);
    EXPECT_NEAR(r.p1, caso.p1, 1e-12);
    EXPECT_NEAR(r.p2, caso.p2, 1e-12);
    EXPECT_NEAR(r.p, caso.p, caso.tolerancia) << caso.y.size();
  }
}

// Normal road with the proportions' variance 0: p = 1 when they are equal, 0 when not.
TEST(PruebaDeLaMediana, ZeroVarianceOnTheNormalRoad) {
  Valores unosYDoses(50, 1.0);
  unosYDoses.insert(unosYDoses.end(), 51, 2.0);
  const ResultadoMediana iguales = Med(unosYDoses, unosYDoses);
  EXPECT_DOUBLE_EQ(iguales.mediana, 2);
  EXPECT_EQ(iguales.p1, 0);
  EXPECT_EQ(iguales.p2, 0);
  EXPECT_EQ(iguales.p, 1);
  const ResultadoMediana opuestas = Med(Valores(101, 1.0), Valores(101, 2.0));
  EXPECT_EQ(opuestas.p1, 0);
  EXPECT_EQ(opuestas.p2, 1);
  EXPECT_EQ(opuestas.p, 0);
}

TEST(PruebaDeLaMediana, Failures) {
  const struct {
    Valores x, y;
    std::string mensaje;
  } casos[] = {{{1}, {2, 3}, kPocas},
               {{1, 2}, {MissingValue, 3}, kPocas},
               {{7, 7}, {7}, kPocas},
               {{7, 7}, {7, 7}, kConstante}};
  for (const auto& caso : casos) {
    const ResultadoMediana r = Med(caso.x, caso.y);
    EXPECT_TRUE(r.error);
    EXPECT_EQ(r.mensaje, caso.mensaje);
    for (double x : {r.p1, r.p2, r.p}) EXPECT_FALSE(EsValido(x));
  }
  EXPECT_DOUBLE_EQ(Med({1}, {2, 3}).mediana, 2);
}

}  // namespace two_sample_location_test
}  // namespace corvana
