// The mean lists of the grouping procedures: the merge tree of TGrupoMedias and the groups of
// Tgrupos with their mean squares (checked in R: the first average-linkage merge of
// hclust(dist(c(1, 2, 4, 8))) joins 1 and 2; the between-groups mean square of means 1.5, 4,
// 8 of sizes 4, 2, 2 is 28.25).
#include <gtest/gtest.h>

#include "stats/models/mean_groups.h"

namespace corvana {
namespace mean_groups_test {

void Llenar(TGrupoMedias& g, const std::vector<double>& valores, int n) {
  for (std::size_t i = 0; i < valores.size(); ++i) {
    g.SetValor(static_cast<int>(i) + 1, valores[i]);
    g.Setn(static_cast<int>(i) + 1, n);
  }
}

TEST(GrupoDeMedias, ReadersOutsideTheListAndSorting) {
  TGrupoMedias g;
  Llenar(g, {4, 1, 8, 2}, 2);
  EXPECT_EQ(g.GetValor(0), 1e-20);
  EXPECT_EQ(g.GetValor(5), 1e-20);
  EXPECT_EQ(g.Getn(9), 0);
  EXPECT_EQ(g.GetDiferencias(1, 9), -1);
  EXPECT_FALSE(g.GetHayDiferencia(1, 9));
  EXPECT_EQ(g.GetDiferencias(1, 3), 4);
  g.DOrdenar(1, 4);
  EXPECT_EQ(g.GetValor(1), 8);
  g.Ordenar(1, 4);
  EXPECT_EQ(g.GetValor(1), 1);
  EXPECT_EQ(g.GetValor(4), 8);
  EXPECT_TRUE(g.FOrdenada);
  EXPECT_EQ(g.Minimo(), 1);
  EXPECT_EQ(g.Maximo(), 8);
  EXPECT_EQ(g.SumaCuadrados(), 85);
}

TEST(GrupoDeMedias, TheMergeTreeJoinsAtTheDifferences) {
  TGrupoMedias g;
  Llenar(g, {1, 2, 4, 8}, 1);
  g.DefinirConglomerado();
  // 1 and 2 at 1; their node (1.5) and 4 at 2.5; that node (2.75) and 8 at 5.25.
  EXPECT_EQ(g.Union(1, 2), 1);
  EXPECT_EQ(g.Union(1, 3), 2.5);
  EXPECT_EQ(g.Union(2, 4), 5.25);
}

TEST(GruposDeMedias, MergingTheClosestGroupsAndTheirMeanSquares) {
  TGrupoMedias g;
  Llenar(g, {1, 2, 4, 8}, 2);
  Tgrupos grupos(&g);
  ASSERT_EQ(grupos.Count(), 4);
  EXPECT_EQ(grupos.Strings(2), "3");
  grupos.colapsar();
  ASSERT_EQ(grupos.Count(), 3);
  EXPECT_EQ(grupos.GetLista(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(grupos.Strings(1), "3");
  EXPECT_EQ(grupos.Media(0), 1.5);
  EXPECT_EQ(grupos.n(0), 4);
  EXPECT_DOUBLE_EQ(grupos.CuadradoMedioGrupos(), 28.25);
  EXPECT_EQ(grupos.Fglg(), 2);
  EXPECT_DOUBLE_EQ(grupos.CuadradoMedioSubGrupos(), 1);
  EXPECT_EQ(grupos.Fglsg(), 1);
  EXPECT_FALSE(grupos.GetDiferencias(1, 2));
  EXPECT_TRUE(grupos.GetDiferencias(1, 3));
  Tgrupos copia(&g);
  grupos.CopiarEn(copia);
  EXPECT_EQ(copia.Count(), 3);
  grupos.ColapsarTodo();
  EXPECT_EQ(grupos.Count(), 1);
  EXPECT_FALSE(grupos.GetDiferencias(1, 4));
}

}  // namespace mean_groups_test
}  // namespace corvana
