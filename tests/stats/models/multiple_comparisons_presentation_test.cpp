// The presentation of multiple comparisons on cells whose means, sizes and differences the
// test sets: the letter columns as one table of cases, blank letters for "Ninguna", the
// descending list, the titles by method, and the matrix form in cell order with the row of
// a term without factors one cell longer than its header.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"
#include "stats/models/multiple_comparisons.h"
#include "tests/analysis/result_tables.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/stats/models/result_reading.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace multiple_comparisons_presentation_test {

using Textos = std::vector<std::string>;

class Presentacion : public ::testing::Test {
 protected:
  Presentacion() {
    op.Resultado = std::make_unique<TResultado>();
    c.NombreDelEfecto = "Trat";
    c.cme = 2.5;
    c.gle = 12;
    c.alfa = 0.05;
    c.minimadiferenciasignificativa = 1.234567;
    grupo.indice = mcTukey;
  }
  // k cells of these means, sizes 3, a variance of 0.25 each, treatments T1..Tk; the pairs
  // (i, j), 1-based cells, that differ.
  void Celdas(const std::vector<double>& medias,
              const std::vector<std::pair<int, int>>& distintas) {
    const int k = static_cast<int>(medias.size());
    modelo.FMedias.dim(k);
    modelo.FN.dim(k);
    modelo.FVarianzas.dim(k);
    c.Tratamiento.clear();
    for (int i = 1; i <= k; ++i) {
      modelo.FMedias.Setvalue(i, medias[static_cast<std::size_t>(i - 1)]);
      modelo.FN.Setvalue(i, 3);
      modelo.FVarianzas.Setvalue(i, 0.25);
      c.Tratamiento.push_back("T" + std::to_string(i) + " ");
    }
    c.dim(k, k);
    c.SetToZero();
    for (const auto& [i, j] : distintas) c.Setvalue(std::min(i, j), std::max(i, j), 1);
  }
  prueba::FilasDeTabla Lista() {
    op.Resultado->Clear();
    c.generarpresentacionenlista(campos);
    return prueba::FilasDeLaTabla(*op.Resultado);
  }
  // The concatenated letter cells of each row (after cell label, mean, n and E.E.).
  static Textos Letras(const prueba::FilasDeTabla& t) {
    Textos letras;
    for (std::size_t f = 1; f < t.size(); ++f) {
      std::string s;
      for (std::size_t j = 4; j < t[f].size(); ++j)
        if (t[f][j] != "C") s += t[f][j].substr(1);
      letras.push_back(s);
    }
    return letras;
  }
  Textos Bloques(const std::string& abre) const { return prueba::BloquesDe(*op.Resultado, abre); }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TOperGen op;
  TLinearRegressionModel modelo{&op};
  prueba::GrupoDeMetodos grupo;
  TcomparacionesMultiples c{&grupo, &modelo};
  TEfectos campos;  // none: the treatment labels
};

TEST_F(Presentacion, LetterColumns) {
  struct Caso {
    const char* que;
    std::vector<double> medias;
    std::vector<std::pair<int, int>> distintas;
    Textos letras;  // per row, ascending means
  };
  const std::vector<Caso> casos = {
      {"all different",
       {1, 2, 3, 4},
       {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
       {"A", "B", "C", "D"}},
      {"none different", {1, 2, 3}, {}, {"A", "A", "A"}},
      {"only the extremes differ", {1, 2, 3}, {{1, 3}}, {"A", "AB", "B"}},
      // Row 2 reaches row 3, which A already covers: no column opens for it.
      {"an end already covered", {1, 2, 3, 4}, {{1, 4}, {2, 4}}, {"A", "A", "AB", "B"}},
      {"cells listed out of mean order", {3, 1, 2}, {{1, 2}}, {"A", "AB", "B"}},
      {"one cell", {5}, {}, {"A"}},
  };
  for (const Caso& k : casos) {
    Celdas(k.medias, k.distintas);
    const prueba::FilasDeTabla t = Lista();
    EXPECT_EQ(Letras(t), k.letras) << k.que;
  }
}

TEST_F(Presentacion, ListLayoutTitleAndFootnote) {
  Celdas({3, 1, 2}, {{1, 2}});
  const prueba::FilasDeTabla t = Lista();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (Textos{"CTrat", "CMedias", "Cn", "CE.E.", "C", "C"}));
  // Ascending: cell 2 (mean 1), cell 3, cell 1; the compacted treatment labels.
  EXPECT_EQ(t[1], (Textos{"CT2", "R1", "I3", "R0.5", "CA", "C"}));
  EXPECT_EQ(t[3][0], "CT1");
  EXPECT_EQ(Bloques("<H1>"), (Textos{"Test:Tukey Alfa=0.05 DMS=1.23457"}));
  EXPECT_EQ(Bloques("<H2>"), (Textos{"Error: 2.5000 gl: 12"}));
  EXPECT_EQ(Bloques("<FN>"),
            (Textos{"Medias con una letra común no son significativamente diferentes (p > 0.05)"}));

  c.ordendescendente = true;
  const prueba::FilasDeTabla d = Lista();
  EXPECT_EQ(d[1][0], "CT1");
  EXPECT_EQ(d[3][0], "CT2");
  EXPECT_EQ(Letras(d), (Textos{"A", "AB", "B"}));

  // "Ninguna": every pair differs, the columns are there but blank, and no footnote.
  grupo.indice = mcNinguna;
  Celdas({1, 2}, {{1, 2}});
  const prueba::FilasDeTabla n = Lista();
  EXPECT_EQ(n[0].size(), 6u);
  EXPECT_EQ(Letras(n), (Textos{"", ""}));
  EXPECT_TRUE(Bloques("<FN>").empty());
  EXPECT_EQ(Bloques("<H1>"), (Textos{"Medias ajustadas,error estándar y número de observaciones"}));
}

TEST_F(Presentacion, TitlesByMethod) {
  c.alfa = 0.1;
  c.minimadiferenciasignificativa = 0.5;
  const std::vector<std::pair<int, std::string>> casos = {
      {mcLSDFisher, "Test:LSD Fisher Alfa=0.10 DMS=0.50000"},
      {mcScheffe, "Test:Scheffé Alfa=0.10 DMS=0.50000"},
      {mcBonferroni, "Test:Bonferroni Alfa=0.10 DMS=0.50000"},
      {mcDGC, "Test:DGC Alfa=0.10 PCALT=0.0000"},
      {mcDuncan, "Test:Duncan Alfa=0.10"},
      {mcScottKnott, "Test:Scott & Knott Alfa=0.10"},
      {mcNinguna, "Medias ajustadas,error estándar y número de observaciones"},
  };
  for (const auto& [metodo, titulo] : casos) {
    grupo.indice = metodo;
    std::string t;
    c.generartitulo(&grupo, t);
    EXPECT_EQ(t, titulo);
  }
}

// The matrix form keeps cell order even when the list would be descending; without factors
// each row of the first table carries the cell number before its label, one cell more than
// the header, as the result document lays such rows out.
TEST_F(Presentacion, MatrixInCellOrder) {
  Celdas({3, 1, 2}, {{1, 2}});
  c.Visualizacion = TVisualizacion::tvMatriz;
  c.ordendescendente = true;
  c.show();
  const std::vector<prueba::FilasDeTabla> t = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0][0], (Textos{"CTrat", "CMedia", "CE.E.", "Cn"}));
  EXPECT_EQ(t[0][1], (Textos{"I1", "CT1", "R3", "R0.5", "I3"}));
  EXPECT_EQ(t[0][2][1], "CT2");
  EXPECT_EQ(t[1][0], (Textos{"C", "I1", "I2", "I3"}));
  ASSERT_EQ(t[1].size(), 4u);
  EXPECT_EQ(t[1][1][2], "C*");
  EXPECT_EQ(t[1][1][3], "C");
  EXPECT_EQ(t[1][1][1], "C");
  EXPECT_EQ(t[1][2][1][0], 'R');  // below the diagonal: an empty real cell
  EXPECT_EQ(Bloques("<H1>"),
            (Textos{"Medias ajustadas,error estándar y número de observaciones",
                    "Matriz de diferencias entre medias", "Test:Tukey Alfa=0.05 DMS=1.23457"}));
  EXPECT_EQ(Bloques("<FN>"),
            (Textos{"Los * indican diferencias significativas para el nivel elegido"}));
}

}  // namespace multiple_comparisons_presentation_test
}  // namespace corvana
