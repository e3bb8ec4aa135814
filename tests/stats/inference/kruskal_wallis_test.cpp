// The Kruskal-Wallis kernel and its comparisons against R: the exact and chi-square roads,
// ties, treatments without data, records in no treatment, pairs, letter groups and contrasts.
#include "stats/inference/kruskal_wallis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/chi_square_distribution.h"
#include "stats/inference/kruskal_wallis_comparisons.h"
#include "tests/stats/inference/kruskal_wallis_reference.h"

namespace corvana {
namespace kruskal_wallis_test {

namespace ref = prueba::referencia_kruskal_wallis;

// An operator holding only the treatments: names in list order and each record's treatment
// (-1 for none).
struct Prueba {
  // Copying is off because kw keeps the addresses of this object's own y and op, and a copy would
  // still point into the original. The helpers below can still return a Prueba by value, since the
  // result is built directly in the caller's variable.
  Prueba(const Prueba&) = delete;
  Prueba& operator=(const Prueba&) = delete;
  Prueba(const std::vector<double>& valores, const std::vector<int>& tratamientos,
         const std::vector<std::string>& nombres) {
    for (const std::string& n : nombres) op.ListaTratamientos.Add(n);
    for (std::size_t i = 0; i < valores.size(); ++i) {
      // Vectors count from 1, so writing at Count() + 1 appends. Values and treatments grow
      // together, which keeps element i of both on the same record.
      y.Setvalue(y.Count() + 1, valores[i]);
      op.IndiceTrat.Setvalue(op.IndiceTrat.Count() + 1, tratamientos[i]);
    }
    // Error starts as true so that a test can tell whether execute() cleared it: it is false after
    // a computed H and still true with a single treatment.
    op.Error = true;
    kw.y = &y;
    kw.Metodo = &op;
    kw.execute();
  }
  // op and y are declared before kw, so they outlive the kernel that points at them.
  TOperGen op;
  TvectorReal y;
  TKruskalWallis kw;
};

// The mean ranks are 1.5, 3.5 and 5.5, so H = 12/(6·7)·(9/2 + 49/2 + 121/2) - 3·7 = 4.571. Only
// the 3! = 6 orders of fully separated treatments reach it among 6!/(2!·2!·2!) = 90 assignments,
// hence p = 6/90.
Prueba Chico() { return Prueba({1, 2, 3, 4, 5, 6}, {0, 0, 1, 1, 2, 2}, {"A", "B", "C"}); }

Prueba ConEmpates() {
  std::vector<double> v(std::begin(ref::YEmpates), std::end(ref::YEmpates));
  std::vector<int> g;
  // Integer division deals the 21 values in blocks of seven: 0-6 to A, 7-13 to B, 14-20 to C.
  for (int i = 0; i < 21; ++i) g.push_back(i / 7);
  return Prueba(v, g, {"A", "B", "C"});
}

TEST(KruskalWallis, FewerThanTwentyObservationsTakeTheExactRoad) {
  Prueba t = Chico();
  EXPECT_NEAR(t.kw.ek, ref::HChico, 1e-12);
  EXPECT_EQ(t.kw.c, 1);
  EXPECT_NEAR(t.kw.H, ref::HChico, 1e-12);
  EXPECT_EQ(t.kw.gl, 2);
  EXPECT_EQ(t.kw.nn, 6);
  EXPECT_TRUE(t.kw.exacta);
  EXPECT_NEAR(t.kw.p, ref::PExactaChico, 1e-12);
  EXPECT_FALSE(t.op.Error);
}

// A pair and a triple of equal values give c = 1 - (6 + 24)/(8³ - 8) = 0.940. The p is 32 of the
// 560 assignments, and those that only equal the observed H must be among the 32, so rounding in
// the comparison would show here.
TEST(KruskalWallis, TheExactRoadCountsEqualStatisticsWithTies) {
  Prueba t({1, 2, 2, 3, 3, 3, 4, 5}, {0, 0, 1, 1, 1, 2, 2, 2}, {"A", "B", "C"});
  EXPECT_TRUE(t.kw.exacta);
  EXPECT_LT(t.kw.c, 1);
  EXPECT_NEAR(t.kw.H, ref::HAtado, 1e-12);
  EXPECT_NEAR(t.kw.p, ref::PExactaAtado, 1e-12);
}

TEST(KruskalWallis, TiesCorrectHAndTwentyObservationsTakeTheChiSquareRoad) {
  Prueba t = ConEmpates();
  EXPECT_FALSE(t.kw.exacta);
  EXPECT_NEAR(t.kw.ek, ref::EkEmpates, 1e-10);
  EXPECT_NEAR(t.kw.c, ref::CEmpates, 1e-12);
  // H is ek/c: 13.4824/0.97922 = 13.7685.
  EXPECT_NEAR(t.kw.H, ref::HEmpates, 1e-10);
  EXPECT_NEAR(t.kw.p, ref::PEmpates, 1e-9);

  // Nineteen observations with few assignments are enumerated; twenty never are.
  for (const int n : {19, 20}) {
    std::vector<double> v;
    std::vector<int> g;
    for (int i = 1; i <= n; ++i) {
      v.push_back(i);
      // All but the last two records go to A, which leaves 19·18 = 342 assignments for n = 19 and
      // 380 for n = 20. The counts are close, so it is the number of observations that switches
      // the road.
      g.push_back(i == n ? 2 : i == n - 1 ? 1 : 0);
    }
    Prueba d(v, g, {"A", "B", "C"});
    EXPECT_EQ(d.kw.exacta, n == 19);
  }
}

TEST(KruskalWallis, RecordsInNoTreatmentAreNotRanked) {
  // The 3.5 lies between ranked values. If it were ranked, 4, 5 and 6 would each move up one rank
  // and H would change.
  Prueba t({1, 2, 3.5, 3, 4, 5, 6}, {0, 0, -1, 1, 1, 2, 2}, {"A", "B", "C"});
  EXPECT_NEAR(t.kw.H, ref::HChico, 1e-12);
  EXPECT_EQ(t.kw.nn, 6);
  EXPECT_NEAR(t.kw.p, ref::PExactaChico, 1e-12);
}

TEST(KruskalWallis, ATreatmentWithoutDataLeavesTheListAndTheDegreesOfFreedom) {
  Prueba t({1, 2, MissingValue, 3, 4, 5, 6}, {0, 0, 1, 2, 2, 3, 3}, {"A", "B", "C", "D"});
  EXPECT_EQ(t.op.ListaTratamientos.Count(), 3);
  EXPECT_EQ(t.op.ListaTratamientos.Strings(1), "C");
  EXPECT_EQ(t.kw.Data.GetColumns(), 3);
  EXPECT_EQ(t.kw.gl, 2);
  EXPECT_NEAR(t.kw.H, ref::HChico, 1e-12);
  // Removing B renumbers the records too: the fourth was in treatment 2 and is now in 1, still C.
  // List positions count from 0, records from 1.
  EXPECT_EQ(t.op.IndiceTrat.Getvalue(4), 1);
}

TEST(KruskalWallis, NothingIsComputedForAConstantOrASingleTreatment) {
  // With every value tied the correction c is 0, so ek/c has no value.
  Prueba constante({3, 3, 3, 3}, {0, 0, 1, 1}, {"A", "B"});
  EXPECT_EQ(constante.kw.H, MissingValue);
  EXPECT_EQ(constante.kw.p, MissingValue);
  Prueba sola({1, 2, 3}, {0, 0, 0}, {"A", "B"});
  EXPECT_EQ(sola.kw.H, MissingValue);
  EXPECT_EQ(sola.kw.p, MissingValue);
  EXPECT_TRUE(sola.op.Error);
}

TEST(KruskalWallisComparaciones, PairsAgreeWithR) {
  const Prueba chico = Chico();
  const Prueba empates = ConEmpates();
  for (const auto& [kw, pares] :
       {std::pair{&chico.kw, ref::ParesChico}, std::pair{&empates.kw, ref::ParesEmpates}}) {
    const TStatMatrix m = ComparacionesDeAPares(*kw, DiagonalInferiorKW::Estadisticos);
    for (int q = 0; q < 3; ++q) {
      const ref::Par& par = pares[q];
      // p sits above the diagonal and K below it, so the same pair is read with its indices
      // swapped. K carries no tie correction.
      EXPECT_NEAR(m.Getvalue(par.i, par.j), par.p, 1e-8);
      EXPECT_NEAR(m.Getvalue(par.j, par.i), par.K, 1e-10);
    }
    EXPECT_EQ(m.Getvalue(2, 2), MissingValue);
  }
  Prueba t = Chico();
  const TStatMatrix d = ComparacionesDeAPares(t.kw, DiagonalInferiorKW::DifMediasDeRangos);
  // The sign is the column's treatment minus the row's, here the first minus the third.
  EXPECT_DOUBLE_EQ(d.Getvalue(3, 1), 1.5 - 5.5);
  const TStatMatrix medias = ComparacionesDeAPares(t.kw, DiagonalInferiorKW::DifMedias);
  EXPECT_DOUBLE_EQ(medias.Getvalue(2, 1), 1.5 - 3.5);
  const TStatMatrix nada = ComparacionesDeAPares(t.kw, DiagonalInferiorKW::SinDatos);
  EXPECT_EQ(nada.Getvalue(2, 1), MissingValue);
}

// The letters of each row of the list table, as "A B".
std::vector<std::string> Letras(const TStatMatrix& a) {
  std::vector<std::string> filas;
  for (int i = 1; i <= a.GetRows(); ++i) {
    std::string l;
    // Letter columns start at the fifth, and a valid cell means that the row's treatment belongs
    // to that letter's group.
    for (int c = 5; c <= a.GetColumns(); ++c)
      if (EsValido(a.Getvalue(i, c)))
        l += (l.empty() ? "" : " ") + std::string(1, char('A' + c - 5));
    filas.push_back(l);
  }
  return filas;
}

TEST(KruskalWallisComparaciones, LettersGroupTheTreatmentsInAscendingMeanRank) {
  // Listed in descending order, so that the list is sorted.
  Prueba t({5, 6, 3, 4, 1, 2}, {0, 0, 1, 1, 2, 2}, {"A", "B", "C"});
  TStatMatrix a;
  // Neighbours give K = 1.14, below the 3.84 of the 5 % level, and share a letter; the extremes
  // give 4.57 and do not.
  generarpresentacionenlista(t.kw.Data, t.kw.Datay, a, MostrarEnListaKW::Medias, 0.05, t.kw.nn);
  EXPECT_EQ(Letras(a), (std::vector<std::string>{"A", "A B", "B"}));
  // Column 1 holds the treatment's position in the original list, counted from 1, so the lowest
  // mean rank shows 3.
  EXPECT_EQ(a.Getvalue(1, 1), 3);
  EXPECT_EQ(a.Getvalue(1, 2), 1.5);
  EXPECT_EQ(a.Getvalue(1, 3), 1.5);
  EXPECT_EQ(a.Getvalue(3, 4), 2);
  // At 10 % ... still A, A B, B (K = 1.14 < 2.71); at a level where every pair differs,
  // each treatment has its own letter.
  generarpresentacionenlista(t.kw.Data, t.kw.Datay, a, MostrarEnListaKW::Nada, 0.5, t.kw.nn);
  EXPECT_EQ(Letras(a), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(a.Getvalue(1, 3), MissingValue);
}

TEST(KruskalWallisComparaciones, ATreatmentWithoutObservationsIsNeverGrouped) {
  // The columns as the kernel fills them, the second one empty: its comparisons count as
  // 10^30, so it takes a letter of its own although its mean rank (missing) sorts first.
  TStatMatrix rangos, valores;
  // Columns start with no rows and grow one by one, so the second can stay empty.
  rangos.dim(0, 3);
  valores.dim(0, 3);
  for (auto [col, x] :
       std::initializer_list<std::pair<int, double>>{{1, 1}, {1, 2}, {3, 3}, {3, 4}}) {
    for (TStatMatrix* m : {&rangos, &valores}) {
      TvectorReal& c = m->GetCol(col);
      c.Setvalue(c.Count() + 1, x);
    }
  }
  TStatMatrix a;
  generarpresentacionenlista(rangos, valores, a, MostrarEnListaKW::Nada, 0.05, 4);
  ASSERT_EQ(a.GetRows(), 3);
  EXPECT_EQ(a.Getvalue(1, 1), 2);
  EXPECT_EQ(a.Getvalue(1, 4), 0);
  // The two treatments with data have mean ranks 1.5 and 3.5, so K = 4/(4·5/12) = 2.4 < 3.84 and
  // they share B.
  EXPECT_EQ(Letras(a), (std::vector<std::string>{"A", "B", "B"}));
}

TEST(KruskalWallisComparaciones, AContrastOfTwoTreatmentsIsThePairCorrectedForTies) {
  Prueba t = ConEmpates();
  const ContrastesKW c = CalcularContrastes(t.kw, {"1 -1 0", "1 1", "0 0 0"});
  EXPECT_NEAR(c.H.Getvalue(1), ref::ParesEmpates[0].K / ref::CEmpates, 1e-10);
  EXPECT_NEAR(c.p.Getvalue(1), 1 - ChiSquareDFunction(c.H.Getvalue(1), 1, 0), 1e-15);
  // The tie correction enters through the variance, 11·0.979 = 10.77, and dividing by it turns the
  // pair's K into K/c.
  EXPECT_NEAR(c.Var.Getvalue(1), (2.0 / 7) * 21 * 22 / 12 * ref::CEmpates, 1e-12);
  // Coefficients are indexed by treatment first and contrast second.
  EXPECT_EQ(c.coeficientes.Getvalue(2, 1), -1);
  // A line that does not read, and one that touches no treatment: missing.
  EXPECT_EQ(c.H.Getvalue(2), MissingValue);
  EXPECT_EQ(c.H.Getvalue(3), MissingValue);
}

TEST(KruskalWallisComparaciones, ContrastSetsAreValidatedBeforeTheRun) {
  using V = ValidacionDeContrastes;
  EXPECT_EQ(ValidarContrastes({"1 -1 0", "1 1 -2"}, 3, true), V::Valida);
  // The blank line is skipped, and the other two have product sum 1·1 = 1, not 0. The next check
  // accepts the same pair because orthogonality is not asked for.
  EXPECT_EQ(ValidarContrastes({"1 -1 0", "", "1 0 -1"}, 3, true), V::NoOrtogonales);
  EXPECT_EQ(ValidarContrastes({"1 -1 0", "1 0 -1"}, 3, false), V::Valida);
  EXPECT_EQ(ValidarContrastes({}, 3, true), V::MalEspecificado);
  EXPECT_EQ(ValidarContrastes({"  ", ""}, 3, false), V::MalEspecificado);
  EXPECT_EQ(ValidarContrastes({"1 -1"}, 3, false), V::MalEspecificado);
  // A line that cannot be read is reported as badly specified even when orthogonality is also
  // asked for.
  EXPECT_EQ(ValidarContrastes({"1 -1 0", "1 x+"}, 3, true), V::MalEspecificado);
}

}  // namespace kruskal_wallis_test
}  // namespace corvana
