// The two procedures of the multiple comparisons that group the means instead of judging
// pairs: the merging of groups tested by F and the recursive splitting tested by chi-square.
#include <cmath>
#include <numbers>

#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/f_distribution.h"
#include "stats/models/mean_groups.h"
#include "stats/models/multiple_comparisons.h"

namespace corvana {

namespace {

// One item per row of M (ascending means): the mean and the size rounded.
void LlenarMedias(const Tmatriz& M, TGrupoMedias& medias) {
  medias.Dim(0);
  for (int r = 1; r <= M.GetRows(); ++r) {
    medias.SetValor(r, M.Getvalue(r, 2));
    medias.Setn(r, static_cast<int>(std::nearbyint(M.Getvalue(r, 3))));
  }
}

// Scott and Knott's division of the ordered means a..b into two groups, applied again to
// each half while the split is significant.
class DivisionDeScottKnott {
 public:
  DivisionDeScottKnott(TGrupoMedias& medias, double cme, double alfa)
      : m_(medias), cme_(cme), alfa_(alfa) {}

  void DividirGrupo(int a, int b) {
    if (a >= b) return;
    const int k = b - a + 1;
    double N = 0;
    double sumaCuadrados = 0;
    for (int i = a; i <= b; ++i) {
      N += m_.Getn(i);
      sumaCuadrados += m_.Getn(i) * m_.GetValor(i) * m_.GetValor(i);
    }
    if (N <= 0) return;
    // CalcularB0: the split point with the largest between-halves sum; a later (lower) point
    // wins only when strictly larger, so ties keep the one nearest to b.
    int corte = b - 1;
    double mejor = 0;
    for (int s = b - 1; s >= a; --s) {
      const auto [t1, n1] = SumaPonderada(a, s);
      const auto [t2, n2] = SumaPonderada(s + 1, b);
      const double B = (n1 > 0 ? t1 * t1 / n1 : 0) + (n2 > 0 ? t2 * t2 / n2 : 0);
      if (B > mejor) {
        mejor = B;
        corte = s;
      }
    }
    const double T = SumaPonderada(a, b).first;
    const double total = T * T / N;
    const double B0 = mejor - total;
    const double s02 = (sumaCuadrados - total + (N - k) * cme_) / N;
    if (s02 <= 0) return;
    const double pi = std::numbers::pi;
    const double lambda = pi * B0 / (2 * (pi - 2) * s02);
    const int nu = static_cast<int>(std::nearbyint(k / (pi - 2)));
    if (1 - ChiSquareDFunction(lambda, nu, 0) >= alfa_) return;
    ++contador_;
    for (int i = a; i <= corte; ++i) m_.SetGrupo(i, contador_);
    ++contador_;
    for (int i = corte + 1; i <= b; ++i) m_.SetGrupo(i, contador_);
    DividirGrupo(a, corte);
    DividirGrupo(corte + 1, b);
  }

 private:
  // The size-weighted sum of the means a..b and their summed size.
  std::pair<double, double> SumaPonderada(int a, int b) const {
    double t = 0;
    double n = 0;
    for (int i = a; i <= b; ++i) {
      t += m_.Getn(i) * m_.GetValor(i);
      n += m_.Getn(i);
    }
    return {t, n};
  }

  TGrupoMedias& m_;
  double cme_;
  double alfa_;
  int contador_ = 0;
};

}  // namespace

void TcomparacionesMultiples::ScottKnott(const Tmatriz& M) {
  TGrupoMedias medias;
  LlenarMedias(M, medias);
  DivisionDeScottKnott(medias, cme, alfa).DividirGrupo(1, medias.Count());
  for (int a = 1; a <= medias.Count(); ++a)
    for (int b = a + 1; b <= medias.Count(); ++b)
      if (!medias.GetHayDiferencia(a, b)) Iguales(M, a, b);
}

void TcomparacionesMultiples::BSS(const Tmatriz& M) {
  TGrupoMedias medias;
  LlenarMedias(M, medias);
  Tgrupos G(&medias);
  Tgrupos T(&medias);
  const auto significativo = [&](double cuadradoMedio, int gl) {
    if (gl < 1 || cme <= 0) return false;
    return FSnedecorDFunction(cuadradoMedio / cme, gl, gle, 0) > 1 - alfa;
  };
  double entre = T.CuadradoMedioGrupos();
  if (!significativo(entre, T.Fglg())) {
    G.ColapsarTodo();
  } else {
    T.colapsar();
    double dentro = T.CuadradoMedioSubGrupos();
    // G follows T one merge behind: each step is kept while the groups T would leave
    // still differ and the merge T just made joined means that do not.
    while (!significativo(dentro, T.Fglsg())) {
      G.colapsar();
      if (T.Count() < 2) break;
      entre = T.CuadradoMedioGrupos();
      if (!significativo(entre, T.Fglg())) break;
      T.colapsar();
      dentro = T.CuadradoMedioSubGrupos();
    }
  }
  for (int a = 1; a <= medias.Count(); ++a)
    for (int b = a + 1; b <= medias.Count(); ++b)
      if (!G.GetDiferencias(a, b)) Iguales(M, a, b);
}

}  // namespace corvana
