// The category editor's tree without widgets: where each editing step leaves the nodes, what
// the old names map to afterwards, and the names that adding proposes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datamgmt/category_tree.h"

namespace corvana {
namespace category_tree_test {

using V = std::vector<std::string>;

// The tree as text: categories separated by "|", merged names after ">" ("a>b,c|d").
std::string Forma(const ArbolDeCategorias& a) {
  // Names are printed as they stand and in tree order, so one string comparison checks the order,
  // the names and the merging together.
  std::string r;
  for (const NodoDeCategoria& c : a.Categorias()) {
    if (!r.empty()) r += "|";
    r += c.Texto;
    for (std::size_t h = 0; h < c.Hijos.size(); ++h) r += (h == 0 ? ">" : ",") + c.Hijos[h].Texto;
  }
  return r;
}

TEST(ArbolDeCategoriasTest, EachStepMovesTheNodesAsTheEditorAsks) {
  // Positions are zero-based pairs of category and merged name, with -1 as the second number for
  // the category itself. The step returns where the moved node ends up.
  struct Caso {
    const char* que;
    std::function<PosicionDeNodo(ArbolDeCategorias&)> paso;
    std::string forma;
    PosicionDeNodo despues;
  };
  const std::vector<Caso> casos = {
      {"up",
       [](ArbolDeCategorias& a) {
         return a.Subir({1, -1});
       },
       "b|a|c|d",
       {0, -1}},
      {"up at the top",
       [](ArbolDeCategorias& a) {
         return a.Subir({0, -1});
       },
       "a|b|c|d",
       {0, -1}},
      {"down",
       [](ArbolDeCategorias& a) {
         return a.Bajar({1, -1});
       },
       "a|c|b|d",
       {2, -1}},
      {"down at the bottom",
       [](ArbolDeCategorias& a) {
         return a.Bajar({3, -1});
       },
       "a|b|c|d",
       {3, -1}},
      {"merge into the next",
       [](ArbolDeCategorias& a) {
         // Taking b out shifts c from index 1+1 to 1, so b is then the first name under category
         // 1.
         return a.NivelInferior({1, -1});
       },
       "a|c>b|d",
       {1, 0}},
      {"the last merges nowhere",
       [](ArbolDeCategorias& a) {
         return a.NivelInferior({3, -1});
       },
       "a|b|c|d",
       {3, -1}},
      {"drop on a category, its children follow",
       [](ArbolDeCategorias& a) {
         a.Soltar({1, -1}, {0, -1});  // a>b
         // After the first drop, index 2 is d. Once a leaves the top level d moves to index 1, and
         // a goes under it ahead of its own b, at {1, 0}.
         return a.Soltar({0, -1}, {2, -1});
       },
       "c|d>a,b",
       {1, 0}},
      {"drop on a child joins its category",
       [](ArbolDeCategorias& a) {
         a.Soltar({1, -1}, {0, -1});  // a>b|c|d
         return a.Soltar({2, -1}, {0, 0});
       },
       "a>b,d|c",
       {0, 1}},
      {"drop on itself or inside itself",
       [](ArbolDeCategorias& a) {
         a.Soltar({1, -1}, {0, -1});  // a>b|c|d
         // Neither this drop nor the next may change the tree, since a node cannot hang from its
         // own branch.
         a.Soltar({0, -1}, {0, 0});
         return a.Soltar({0, -1}, {0, -1});
       },
       "a>b|c|d",
       {0, -1}},
      {"a child up one level, after its category",
       [](ArbolDeCategorias& a) {
         a.Soltar({2, -1}, {0, -1});  // a>c|b|d
         return a.NivelSuperior({0, 0});
       },
       "a|c|b|d",
       {1, -1}},
      {"a category does not go up",
       [](ArbolDeCategorias& a) {
         return a.NivelSuperior({0, -1});
       },
       "a|b|c|d",
       {0, -1}},
      {"sorting without regard to case, children travel",
       [](ArbolDeCategorias& a) {
         a.Renombrar({0, -1}, "Zeta");
         a.Soltar({3, -1}, {0, -1});  // Zeta>d|b|c
         a.Renombrar({2, -1}, "B2");
         // The position passed in is that of d, and the returned one follows it to its parent's
         // new place. Comparing bytes would give B2, Zeta, b instead.
         return a.Ordenar({0, 0});
       },
       "b|B2|Zeta>d",
       {2, 0}},
  };
  for (const Caso& c : casos) {
    // Each case starts from a fresh tree, so the indices in a step count from a, b, c, d.
    ArbolDeCategorias a;
    a.CargarNombres({"a", "b", "c", "d"});
    const PosicionDeNodo p = c.paso(a);
    EXPECT_EQ(Forma(a), c.forma) << c.que;
    EXPECT_EQ(p, c.despues) << c.que;
  }
}

TEST(ArbolDeCategoriasTest, OldNamesMapToTheirCategoryAfterTheEdit) {
  ArbolDeCategorias a;
  // The answer for a name the tree does not know, as "zz" below.
  a.FValorFaltante = "ND";
  a.CargarNombres({"a", "b", "c", "d", "e"});
  a.Renombrar({0, -1}, "x");   // a -> x
  a.Renombrar({2, -1}, "");    // c -> empty
  a.Soltar({1, -1}, {3, -1});  // b merged into d: x|c|d>b|e
  a.Renombrar({2, 0}, "bb");   // the merged name renamed: still maps to d
  a.Renombrar({3, -1}, "a");   // e takes the name a had
  a.Ordenar({});
  EXPECT_EQ(a.NombresNuevos(), (V{"", "a", "d", "x"}));
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"a", "x"}, {"b", "d"}, {"c", ""}, {"d", "d"}, {"e", "a"}, {"zz", "ND"}, {"bb", "d"}};
  // Loaded names take precedence over current ones: "a" gives "x" although e is now called "a".
  // "bb" was never loaded, yet it is found as a current name and leads to its category d.
  for (const auto& [viejo, nuevo] : casos) EXPECT_EQ(a.NuevoNombre(viejo), nuevo) << viejo;
  // Unlike the new names, the lines include merged names, each after its category, hence "bb"
  // following "d".
  EXPECT_EQ(a.Lineas(), (V{"", "a", "d", "bb", "x"}));
}

TEST(ArbolDeCategoriasTest, RepeatedNamesAndProposedNames) {
  ArbolDeCategorias a;
  EXPECT_EQ(a.NuevaColumna(), "Categoría1");
  a.CargarNombres({"Categoría1", "Categoría3", "b"});
  // The lowest free number is proposed, filling the gap between 1 and 3.
  EXPECT_EQ(a.NuevaColumna(), "Categoría2");
  EXPECT_EQ(a.Agregar(), (PosicionDeNodo{3, -1}));
  // Adding took "Categoría2", so 1 to 3 are now in use.
  EXPECT_EQ(a.NuevaColumna(), "Categoría4");
  EXPECT_FALSE(a.NombreRepetido({2, -1}));
  // Renaming accepts a name already in use; both holders then report the repetition.
  a.Renombrar({2, -1}, "Categoría3");
  EXPECT_TRUE(a.NombreRepetido({2, -1}));
  EXPECT_TRUE(a.NombreRepetido({1, -1}));
  EXPECT_FALSE(a.NombreRepetido({0, -1}));
}

}  // namespace category_tree_test
}  // namespace corvana
