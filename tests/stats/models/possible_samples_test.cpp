// The enumerator of every split of a set of values into groups of given sizes: its order,
// its count and the complementary group it appends.
#include "stats/models/possible_samples.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/numeric/integer_vector.h"

namespace corvana {
namespace possible_samples_test {

using Arreglos = std::vector<std::vector<double>>;

Arreglos Enumerar(const std::vector<double>& valores, const std::vector<int>& tamanos,
                  std::int64_t* configuraciones = nullptr) {
  TvectorReal o;
  for (double v : valores) o.Setvalue(o.Count() + 1, v);
  TVectorEntero r;
  for (int t : tamanos) r.Setvalue(r.Count() + 1, t);
  TMuestrasPosibles pp;
  pp.o = &o;
  pp.r = &r;
  pp.inicializar();
  if (configuraciones) *configuraciones = pp.Getconfiguraciones();
  Arreglos a;
  bool otra = true;
  while (otra) {
    otra = pp.next();
    std::vector<double> y;
    for (int i = 1; i <= pp.y.Count(); ++i) y.push_back(pp.y.Getvalue(i));
    a.push_back(y);
  }
  return a;
}

TEST(MuestrasPosibles, TwoGroupsRunInTheirOrder) {
  std::int64_t c = 0;
  EXPECT_EQ(Enumerar({10, 20, 30, 40}, {2, 2}, &c),
            (Arreglos{{30, 40, 10, 20}, {20, 40, 10, 30}, {20, 30, 10, 40},
                      {10, 40, 20, 30}, {10, 30, 20, 40}, {10, 20, 30, 40}}));
  EXPECT_EQ(c, 6);
}

TEST(MuestrasPosibles, AComplementaryGroupIsAppendedAndNotCopied) {
  TvectorReal o;
  for (int v = 1; v <= 4; ++v) o.Setvalue(v, v);
  TVectorEntero r;
  r.Setvalue(1, 2);
  TMuestrasPosibles pp;
  pp.o = &o;
  pp.r = &r;
  pp.inicializar();
  // The caller's size vector now holds the complementary group too.
  ASSERT_EQ(r.Count(), 2);
  EXPECT_EQ(r.Getvalue(2), 2);
  EXPECT_EQ(Enumerar({1, 2, 3, 4}, {2}),
            (Arreglos{{3, 4}, {2, 4}, {2, 3}, {1, 4}, {1, 3}, {1, 2}}));
}

// Three groups: the multinomial count, every split once, and the memo's lines.
TEST(MuestrasPosibles, ThreeGroupsGiveEverySplitOnce) {
  std::int64_t c = 0;
  const Arreglos a = Enumerar({1, 2, 3, 4, 5}, {1, 2, 2}, &c);
  EXPECT_EQ(c, 30);
  ASSERT_EQ(a.size(), 30u);
  std::set<std::vector<double>> distintos(a.begin(), a.end());
  EXPECT_EQ(distintos.size(), 30u);
  // The last group changes slowest: the first arrangements keep it at elements 1 and 2.
  EXPECT_EQ(a[0], (std::vector<double>{5, 3, 4, 1, 2}));
  EXPECT_EQ(a[1], (std::vector<double>{4, 3, 5, 1, 2}));

  TvectorReal o;
  for (int v = 1; v <= 3; ++v) o.Setvalue(v, v);
  TVectorEntero r;
  r.Setvalue(1, 1);
  r.Setvalue(2, 2);
  std::vector<std::string> memo;
  TMuestrasPosibles pp;
  pp.o = &o;
  pp.r = &r;
  pp.memo = &memo;
  pp.inicializar();
  pp.next();
  pp.mostrar();
  EXPECT_EQ(memo, std::vector<std::string>{"3.000000\t|\t1.000000\t2.000000\t"});
}

// The multinomial count 10! / (3! 3! 4!), and as many arrangements.
TEST(MuestrasPosibles, MultinomialCount) {
  std::int64_t c = 0;
  const Arreglos a = Enumerar({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 3, 4}, &c);
  EXPECT_EQ(c, 4200);
  EXPECT_EQ(a.size(), 4200u);
  EXPECT_EQ(std::set<std::vector<double>>(a.begin(), a.end()).size(), 4200u);
}

TEST(MuestrasPosibles, OneGroupIsOneArrangement) {
  std::int64_t c = 0;
  EXPECT_EQ(Enumerar({7, 8, 9}, {3}, &c), (Arreglos{{7, 8, 9}}));
  EXPECT_EQ(c, 1);
}

}  // namespace possible_samples_test
}  // namespace corvana
