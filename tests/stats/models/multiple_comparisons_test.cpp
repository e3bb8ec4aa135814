// Multiple comparisons of means: the decisions of every procedure as one table of cases
// (R's pairwise.t.test and TukeyHSD on PlantGrowth, InsectSprays and the unequal chickwts,
// hand-worked fixtures for the grouping procedures), the critical values against R, and the
// table rules (which row and column is read, equality at the critical difference, the
// thresholds read from no file) on small tables written by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "stats/models/critical_value_tables.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"
#include "stats/models/multiple_comparisons.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace multiple_comparisons_test {

constexpr double M = MissingValue;

// The cells above the diagonal, column by column: (1,2), (1,3), (2,3), (1,4), ...
using Triangulo = std::vector<int>;

class Comparaciones : public ::testing::Test {
 protected:
  Comparaciones() { DefaultPath = carpetas::Programa(); }
  ~Comparaciones() override { DefaultPath = guardado_; }

  Triangulo Comparar(int metodo, const std::vector<double>& medias, const std::vector<double>& n,
                     double cme, int gle, double alfa = 0.05, double pvalor = 1) {
    modelo.FMedias.dim(0);
    modelo.FN.dim(0);
    for (std::size_t i = 0; i < medias.size(); ++i) {
      modelo.FMedias.Setvalue(static_cast<int>(i) + 1, medias[i]);
      modelo.FN.Setvalue(static_cast<int>(i) + 1, n[i]);
    }
    grupo.indice = metodo;
    c.cme = cme;
    c.gle = gle;
    c.alfa = alfa;
    c.pvalor = pvalor;
    c.execute();
    Triangulo t;
    for (int j = 2; j <= c.GetRows(); ++j)
      for (int i = 1; i < j; ++i) t.push_back(static_cast<int>(c.Getvalue(i, j)));
    return t;
  }

  // A folder of table files for DefaultPath.
  void TablasDePrueba(const std::vector<std::pair<std::string, std::string>>& archivos) {
    for (const auto& [nombre, texto] : archivos) carpeta.Escribir("recursos/" + nombre, texto);
    DefaultPath = carpeta.Raiz();
  }

  // The method selector as the dialog's radio group presents it.
  prueba::GrupoDeMetodos grupo{std::vector<std::string>{"viejo"}};
  TLinearRegressionModel modelo{nullptr};
  TcomparacionesMultiples c{&grupo, &modelo};
  prueba::CarpetasDePrueba carpeta;

 private:
  std::string guardado_ = DefaultPath;
};

TEST_F(Comparaciones, TheMethodGroupGetsTheElevenMethods) {
  EXPECT_EQ(grupo.items, (std::vector<std::string>{"Ninguna", "LSD Fisher", "DGC", "Jollife",
                                                   "Bonferroni", "Tukey", "Duncan", "SNK", "BSS",
                                                   "Scott & Knott", "Scheffé"}));
  EXPECT_EQ(c.alfa, 0.05);
  EXPECT_EQ(c.pvalor, 1.0);
}

// Means and sizes of R's data sets, cme and gle of lm(y ~ group).
const std::vector<double> kPlantas{5.032, 4.661, 5.526};
const std::vector<double> kPlantasN(3, 10);
constexpr double kPlantasCme = 0.388595925925926;
const std::vector<double> kInsectos{14.5, 15.3333333333333, 2.08333333333333, 4.91666666666667,
                                    3.5,  16.6666666666667};
const std::vector<double> kInsectosN(6, 12);
constexpr double kInsectosCme = 15.3813131313132;
const std::vector<double> kPollos{323.583333333333, 160.2,           218.75, 276.909090909091,
                                  246.428571428571, 328.916666666667};
const std::vector<double> kPollosN{12, 10, 12, 11, 14, 12};
constexpr double kPollosCme = 3008.55416916417;

struct Caso {
  const char* nombre;
  int metodo;
  std::vector<double> medias, n;
  double cme;
  int gle;
  double alfa, pvalor;
  Triangulo esperado;
};

TEST_F(Comparaciones, DecisionsOfEveryMethod) {
  const Triangulo insectos{0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1};
  const std::vector<Caso> casos{
      // pairwise.t.test(pool.sd = TRUE, p.adjust.method = "none" / "bonferroni"), TukeyHSD.
      {"PlantGrowth LSD", mcLSDFisher, kPlantas, kPlantasN, kPlantasCme, 27, 0.05, 1, {0, 0, 1}},
      {"PlantGrowth Bonferroni",
       mcBonferroni,
       kPlantas,
       kPlantasN,
       kPlantasCme,
       27,
       0.05,
       1,
       {0, 0, 1}},
      {"PlantGrowth Tukey", mcTukey, kPlantas, kPlantasN, kPlantasCme, 27, 0.05, 1, {0, 0, 1}},
      {"InsectSprays LSD", mcLSDFisher, kInsectos, kInsectosN, kInsectosCme, 66, 0.05, 1, insectos},
      {"InsectSprays Bonferroni", mcBonferroni, kInsectos, kInsectosN, kInsectosCme, 66, 0.05, 1,
       insectos},
      {"InsectSprays Tukey", mcTukey, kInsectos, kInsectosN, kInsectosCme, 66, 0.05, 1, insectos},
      // Unequal sizes: each pair its own least significant difference.
      {"chickwts LSD",
       mcLSDFisher,
       kPollos,
       kPollosN,
       kPollosCme,
       65,
       0.05,
       1,
       {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1}},
      {"chickwts Bonferroni",
       mcBonferroni,
       kPollos,
       kPollosN,
       kPollosCme,
       65,
       0.05,
       1,
       {1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1}},
      // A missing mean differs from all; the others keep their decisions.
      {"missing mean",
       mcLSDFisher,
       {5.032, M, 4.661, 5.526},
       {10, 0, 10, 10},
       kPlantasCme,
       27,
       0.05,
       1,
       {1, 0, 1, 0, 1, 1}},
      {"one valid mean", mcTukey, {5.0, M}, {4, 4}, 1, 6, 0.05, 1, {1}},
      {"Ninguna", mcNinguna, kPlantas, kPlantasN, kPlantasCme, 27, 0.05, 1, {1, 1, 1}},
      {"Jollife", mcJollife, {0, 0.1, 10}, {5, 5, 5}, 1, 12, 0.05, 1, {0, 1, 1}},
      {"DGC", mcDGC, {10.1, 0, 10, 0.1}, {5, 5, 5, 5}, 1, 16, 0.05, 1, {1, 0, 1, 1, 0, 1}},
      // Hand-worked: 0 and 0.2, then 10 and 10.3 merge; the last merge is refused.
      {"BSS two groups",
       mcBSS,
       {0, 0.2, 10, 10.3},
       {5, 5, 5, 5},
       1,
       16,
       0.05,
       1,
       {0, 1, 1, 1, 1, 0}},
      {"BSS no difference", mcBSS, {0, 0.1, 0.2}, {2, 2, 2}, 1, 3, 0.05, 1, {0, 0, 0}},
      // Groups 1 1 2 and 1 1 2 2 2 by the procedure's formulas in R (reference script); 0, 5,
      // 10 has two equal-best split points and takes the one nearer the end.
      {"Scott & Knott tie", mcScottKnott, {10, 0, 5}, {10, 10, 10}, 40, 27, 0.05, 1, {1, 1, 0}},
      {"Scott & Knott",
       mcScottKnott,
       {10, 11, 30, 31, 32},
       {4, 4, 4, 4, 4},
       2,
       15,
       0.05,
       1,
       {0, 1, 1, 1, 1, 0, 1, 1, 0, 0}},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(Comparar(k.metodo, k.medias, k.n, k.cme, k.gle, k.alfa, k.pvalor), k.esperado)
        << k.nombre;
}

void Cerca(double x, double r, double relativa) { EXPECT_NEAR(x, r, relativa * std::fabs(r)); }

// qt(0.975, 27) sqrt(2 cme / 10) and the others from the reference script.
TEST_F(Comparaciones, LeastSignificantDifferencesAgainstR) {
  Comparar(mcLSDFisher, kPlantas, kPlantasN, kPlantasCme, 27);
  Cerca(c.minimadiferenciasignificativa, 0.572012611559963, 1e-6);
  Comparar(mcScheffe, kPlantas, kPlantasN, kPlantasCme, 27);
  Cerca(c.minimadiferenciasignificativa, 0.722053065913856, 1e-6);
  Comparar(mcScheffe, kInsectos, kInsectosN, kInsectosCme, 66);
  Cerca(c.minimadiferenciasignificativa, 5.49277348227064, 1e-6);
  // The harmonic mean of the sizes, 11.711..., for the unequal design.
  Comparar(mcLSDFisher, kPollos, kPollosN, kPollosCme, 65);
  Cerca(c.minimadiferenciasignificativa, 45.2693737710543, 1e-6);
  // Tukey from the shipped table: qtukey(0.95, k, gle) sqrt(cme / n).
  Comparar(mcTukey, kPlantas, kPlantasN, kPlantasCme, 27);
  Cerca(c.minimadiferenciasignificativa, 0.691216051410458, 5e-4);
  Comparar(mcTukey, kInsectos, kInsectosN, kInsectosCme, 66);
  Cerca(c.minimadiferenciasignificativa, 4.6994085139559, 5e-4);
}

TEST_F(Comparaciones, FewerThanTwoMeansComputeNoCriticalValue) {
  TablasDePrueba({});  // no table: reading one would fail
  c.minimadiferenciasignificativa = 0;
  EXPECT_EQ(Comparar(mcTukey, {3.0, M, M}, {4, 4, 4}, 1, 6), (Triangulo{1, 1, 1}));
  EXPECT_EQ(Comparar(mcDGC, {3.0}, {4}, 1, 6), Triangulo{});
  EXPECT_EQ(c.minimadiferenciasignificativa, 0);
  EXPECT_EQ(c.Dms(), 0);
}

// A studentized range table whose data line r holds r, r/12 (two means) and r/6 (three);
// line 12 gives 1 and 2. `lineas` data lines.
std::string TablaDeRangos(int lineas) {
  std::string t = "gl\t2\t3\n";
  char campo[64];
  for (int r = 1; r <= lineas; ++r) {
    std::snprintf(campo, sizeof campo, "%d\t%.6g\t%.6g\n", r, r / 12.0, r / 6.0);
    t += campo;
  }
  return t;
}

TEST_F(Comparaciones, TableMethodsAtTheCriticalDifference) {
  TablasDePrueba({{"QTukey05.txt", TablaDeRangos(125)}, {"Duncan05.txt", TablaDeRangos(125)}});
  // cme / n = 1: the critical differences are the table's values, 1 for two means and 2
  // for three; the outer pair differs by exactly 2, the neighbours by exactly 1.
  const std::vector<double> medias{0, 1, 2};
  const std::vector<double> n(3, 4);
  EXPECT_EQ(Comparar(mcTukey, medias, n, 4, 12), (Triangulo{0, 1, 0}));
  EXPECT_EQ(Comparar(mcSNK, medias, n, 4, 12), (Triangulo{1, 1, 1}));
  EXPECT_EQ(Comparar(mcDuncan, medias, n, 4, 12), (Triangulo{0, 0, 0}));
}

TEST_F(Comparaciones, TheTableRowAndColumnRead) {
  TablasDePrueba({{"QTukey05.txt", TablaDeRangos(125)}, {"QTukey01.txt", TablaDeRangos(30)}});
  const std::vector<double> tres{0, 1, 2};
  const std::vector<double> n(5, 4);
  struct Lectura {
    double alfa;
    int gle;
    std::vector<double> medias;
    double mds;
  } lecturas[] = {
      {0.05, 12, tres, 2},             // line 12, three means
      {0.05, 150, tres, 20.1667},      // above 120: line 121
      {0.05, 0, tres, 20.8333},        // 0: the last line, 125
      {0.01, 60, tres, 5},             // the file ends first: its last line, 30
      {0.05, 12, {0, 1, 2, 3, 4}, 2},  // five means on a row of two values: the last one
  };
  for (const Lectura& l : lecturas) {
    Comparar(mcTukey, l.medias, n, 4, l.gle, l.alfa);
    EXPECT_DOUBLE_EQ(c.minimadiferenciasignificativa, l.mds) << "gle " << l.gle;
  }
}

TEST_F(Comparaciones, TableMethodsRefuseOtherLevelsAndMissingFiles) {
  TablasDePrueba({{"QTukey05.txt", "gl\t2\t3\n1\t1\t2\n"}, {"Duncan05.txt", "gl\t2\n1\t1\tx\n"}});
  EXPECT_THROW(Comparar(mcTukey, {0, 1, 2}, {4, 4, 4}, 4, 12, 0.07), ErrorCorvana);
  EXPECT_THROW(Comparar(mcDGC, {0, 1, 2}, {4, 4, 4}, 4, 12, 0.07), ErrorCorvana);
  EXPECT_THROW(Comparar(mcSNK, {0, 1, 2}, {4, 4, 4}, 4, 12, 0.10), ErrorCorvana);  // no file
  EXPECT_THROW(Comparar(mcDuncan, {0, 1, 2}, {4, 4, 4}, 4, 12), ErrorDeConversion);
  TablasDePrueba({{"QTukey05.txt", "gl\t2\t3\n"}});
  EXPECT_THROW(Comparar(mcTukey, {0, 1, 2}, {4, 4, 4}, 4, 12), ErrorCorvana);  // no data line
}

TEST_F(Comparaciones, DgcWithTwoMeansReadsNoFile) {
  TablasDePrueba({});
  // sqrt(2 qf(0.95, 1, 8)) sqrt(2 / 5), from R.
  Comparar(mcDGC, {0, 1}, {5, 5}, 2, 8);
  Cerca(c.Dms(), 2.06255280108485, 1e-6);
}

TEST_F(Comparaciones, DgcWithASignificantTermSeparatesTheRootClusters) {
  // A threshold far above every height: nothing differs until the term's F test is
  // significant, which lowers it to the root's height (5) and splits {0, 1} from {5, 6}.
  std::string tabla = "n\t3\t4\n";
  for (int n = 2; n <= 100; ++n) tabla += std::to_string(n) + "\t100\t100\n";
  TablasDePrueba({{"DGC05.txt", tabla}});
  const std::vector<double> medias{5, 0, 6, 1};
  const std::vector<double> n(4, 5);
  EXPECT_EQ(Comparar(mcDGC, medias, n, 1, 16, 0.05, 0.2), (Triangulo{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Comparar(mcDGC, medias, n, 1, 16, 0.05, 0.05), (Triangulo{1, 0, 1, 1, 0, 1}));
  EXPECT_DOUBLE_EQ(c.Dms(), 5);
}

TEST_F(Comparaciones, TheClusteringThresholdReader) {
  TablasDePrueba({{"a.txt", "n\t3\t4\n2\t3.5\t4.5\n3\t3.25\t4.25\n"}, {"b.txt", "n\t3\n2\t9\n"}});
  // Two means: t(0.975; 2 (5 - 1)) = qt(0.975, 8) whatever the file.
  for (const char* archivo : {"a.txt", "b.txt"})
    Cerca(buscarpercentildeQ(RutaDeTabla(archivo), 5, 2), 2.30600413520417, 1e-6);
  EXPECT_EQ(buscarpercentildeQ(RutaDeTabla("a.txt"), 3, 4), 4.25);  // line 2, four means
  EXPECT_EQ(buscarpercentildeQ(RutaDeTabla("a.txt"), 2, 3), 3.5);
  EXPECT_EQ(buscarpercentildeQ(RutaDeTabla("a.txt"), 50, 9), 4.25);  // last line and value
  EXPECT_EQ(buscarpercentildeQ(RutaDeTabla("b.txt"), 2, 4), 9);
}

TEST_F(Comparaciones, QuantileRowsWithEitherSeparatorAndStrayTabs) {
  TablasDePrueba({{"t.txt", "cabecera\r\n\t1\t2,5\t\t3.75\t\r\n"}});
  TvectorReal v;
  LeerVectorDeCuantiles(RutaDeTabla("t.txt"), v, 1);
  ASSERT_EQ(v.Count(), 3);
  EXPECT_EQ(v.Getvalue(2), 2.5);
  EXPECT_EQ(v.Getvalue(3), 3.75);
}

// Two factors, A with levels a1 a2 and B with b1 b2 b3: cells in the order of the category
// lists, B fastest.
class DecodificadorDeCeldas : public prueba::CorridaDePrueba {};

TEST_F(DecodificadorDeCeldas, CellNumbersToLevelLabels) {
  Columna(1, "A", tdCategoria, {"a2", "a1", "a1", "a2", "a1", "a2"});
  Columna(2, "B", tdCategoria, {"b1", "b3", "b2", "b1", "b1", "b2"});
  Columna(3, "y", tdReal, {"1", "2", "3", "4", "5", "6"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  std::vector<std::vector<std::string>> celdas;
  algoritmo = [&](TOperGen& o) {
    TLinearRegressionModel m(&o);
    TEfectos campos;
    m.IdentificarCampos("A*B", campos);
    for (int i = 1; i <= 6; ++i) {
      std::vector<std::string> lista;
      F(i, campos, o, lista);
      celdas.push_back(lista);
    }
  };
  ASSERT_TRUE(Correr());
  using L = std::vector<std::string>;
  EXPECT_EQ(
      celdas,
      (std::vector<L>{
          {"a1", "b1"}, {"a1", "b2"}, {"a1", "b3"}, {"a2", "b1"}, {"a2", "b2"}, {"a2", "b3"}}));
}

}  // namespace multiple_comparisons_test
}  // namespace corvana
