// The all-subsets search: its report, the ranked lists against an R brute force over combn
// for each criterion (model_selection_reference.R), the order in which the splits are
// evaluated, the models that cannot be estimated, and criteria that cannot be computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "stats/models/linear_model.h"
#include "tests/analysis/operator_table.h"
#include "tests/analysis/result_tables.h"
#include "tests/stats/models/model_selection_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace all_subsets_test {

namespace ref = prueba::referencia_seleccion;
using Nombres = std::vector<std::string>;
using prueba::FilasDeTabla;

class TodosLosModelos : public ::testing::Test {
 protected:
  TodosLosModelos() { op.Resultado = std::make_unique<TResultado>(); }

  // Runs the search and returns the document's tables.
  std::vector<FilasDeTabla> Buscar(const Nombres& nombres, int maximo, int criterio) {
    m.TodosLosModelosPosibles(nombres, maximo, criterio);
    return prueba::TablasDe(*op.Resultado);
  }
  // The lines between an opening and a closing tag, in order.
  std::vector<std::string> Bloques(const std::string& abre) const {
    std::vector<std::string> textos;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == abre) textos.push_back(l[i + 1]);
    return textos;
  }

  prueba::UiDePrueba ui;
  TOperGen op;
  TLinearRegressionModel m{&op};
};

double Numero(const std::string& celda) { return std::stod(celda.substr(1)); }

// The ranked models of the report's last table: names (padded with blank cells to the
// number of regressors) and criterion values.
void CompararConR(const FilasDeTabla& tabla, int m, const std::vector<Nombres>& esperados,
                  const std::vector<double>& valores, const std::string& encabezado) {
  ASSERT_EQ(tabla.size(), esperados.size() + 1);
  Nombres cabecera{"CNum.Reg.", "C" + encabezado};
  for (int k = 1; k <= m; ++k) cabecera.push_back("C" + std::to_string(k));
  EXPECT_EQ(tabla[0], cabecera);
  for (std::size_t f = 0; f < esperados.size(); ++f) {
    const Nombres& fila = tabla[f + 1];
    ASSERT_EQ(fila.size(), static_cast<std::size_t>(m) + 2);
    EXPECT_EQ(fila[0], "I" + std::to_string(esperados[f].size()));
    EXPECT_NEAR(Numero(fila[1]), valores[f], 1e-9 * std::fabs(valores[f])) << encabezado << f;
    Nombres celdas;
    for (const std::string& n : esperados[f]) celdas.push_back("C" + n);
    while (celdas.size() < static_cast<std::size_t>(m)) celdas.push_back("C");
    EXPECT_EQ(Nombres(fila.begin() + 2, fila.end()), celdas) << encabezado << " row " << f;
  }
}

TEST_F(TodosLosModelos, RankedListsEqualAnRBruteForce) {
  const struct {
    const std::vector<std::vector<std::string>>& mejores;
    const std::vector<double>& valores;
    const char* encabezado;
  } criterios[] = {{ref::Mtcars_Mejores0, ref::Mtcars_Valores0, "CMError"},
                   {ref::Mtcars_Mejores1, ref::Mtcars_Valores1, "R² Aj"},
                   {ref::Mtcars_Mejores2, ref::Mtcars_Valores2, "ECMP"},
                   {ref::Mtcars_Mejores3, ref::Mtcars_Valores3, "AIC"},
                   {ref::Mtcars_Mejores4, ref::Mtcars_Valores4, "BIC"}};
  for (int c = 0; c < 5; ++c) {
    op.Resultado->Clear();
    const Nombres nombres = prueba::Cargar(m, prueba::Mtcars());
    const std::vector<FilasDeTabla> tablas = Buscar(nombres, 10, c);
    ASSERT_EQ(tablas.size(), 3u);
    CompararConR(tablas[2], 10, criterios[c].mejores, criterios[c].valores,
                 criterios[c].encabezado);
    EXPECT_EQ(Bloques("<H1>").back(),
              "Mejores 10 modelos, seleccionados del conjunto de todos los modelos posibles");
    EXPECT_TRUE(Bloques("<W1>").empty());
  }
}

// Weighted least squares: the deleted residuals of lm(weights =) with its hatvalues.
TEST_F(TodosLosModelos, WeightedDeletedResiduals) {
  const Nombres nombres = prueba::Cargar(m, prueba::Mtcars(), ref::Mtcars_Pesos);
  m.FMinimosCuadradosPonderados = true;
  const std::vector<FilasDeTabla> tablas = Buscar(nombres, 10, 2);
  ASSERT_EQ(tablas.size(), 3u);
  CompararConR(tablas[2], 10, ref::MtcarsPonderado_Mejores2, ref::MtcarsPonderado_Valores2, "ECMP");
}

// The header: the response and N, then the regressors evaluated; with a weight variable its
// subtitle first.
TEST(TodosLosModelosEncabezado, ResponseNAndRegressors) {
  prueba::OperadorConTabla t{2, 2};
  t.Columna(1, "mpg", tdReal, {"1"});
  t.Columna(2, "peso", tdReal, {"1"});
  t.Rol(t.op.ListaY, 1);
  t.Rol(t.op.ListaW, 2);
  t.op.Resultado = std::make_unique<TResultado>();
  TLinearRegressionModel m(&t.op);
  const Nombres nombres = prueba::Cargar(m, prueba::Swiss());
  m.TodosLosModelosPosibles(nombres, 3, 0);
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(*t.op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  EXPECT_EQ(tablas[0], (FilasDeTabla{{"CVariable", "CN"}, {"Cmpg", "I47"}}));
  FilasDeTabla regresoras{{"C", "CRegresoras"}};
  for (const std::string& n : ref::Swiss_Regresoras) regresoras.push_back({"C", "C" + n});
  EXPECT_EQ(tablas[1], regresoras);
  const std::vector<std::string>& l = t.op.Resultado->Lineas();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "<H2>");
  EXPECT_EQ(l[1], "Regresión por mínimos cuadrados ponderados. Variable de pesos: peso");
  EXPECT_NE(std::find(l.begin(), l.end(), "Regresoras evaluadas"), l.end());
  EXPECT_EQ(tablas[2].size(), 4u);
}

// Four regressors that each depend on the constant: no model but the constant alone can be
// estimated, so the failures list every subset in the order of evaluation: the full model,
// the (3, 1) splits with both groups, the (2, 2) splits with the first group only.
TEST_F(TodosLosModelos, EverySubsetOnceInTheOrderOfTheSplits) {
  prueba::Llenar(m,
                 {{2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}, {1, 1, 1, 1, 1, 1}, {5, 5, 5, 5, 5, 5}},
                 {1, 4, 2, 6, 3, 5}, true);
  const std::vector<FilasDeTabla> tablas = Buscar({"const", "a", "b", "c", "d"}, 10, 0);
  EXPECT_EQ(Bloques("<W1>"), Nombres{"Modelos que no pudieron estimarse:15"});
  const Nombres subtitulos = Bloques("<H2>");
  const Nombres esperados{"a+b+c+d", "b+c+d", "a",   "a+c+d", "b",   "a+b+d", "c",  "a+b+c",
                          "d",       "c+d",   "b+d", "b+c",   "a+d", "a+c",   "a+b"};
  ASSERT_GE(subtitulos.size(), esperados.size());
  EXPECT_EQ(Nombres(subtitulos.end() - 15, subtitulos.end()), esperados);
  EXPECT_EQ(Bloques("<H1>")[1],
            "Mejores 0 modelos, seleccionados del conjunto de todos los modelos posibles");
  EXPECT_EQ(tablas.back().size(), 1u);  // the header alone

  // One caption per subset size, with the number of splits.
  Nombres captions;
  for (const std::string& l : ui.ui.progreso)
    if (l.starts_with("FijarTitulo(Evaluando")) captions.push_back(l);
  EXPECT_EQ(captions, (Nombres{"FijarTitulo(Evaluando 4 modelos con 3 y 1 regresoras)",
                               "FijarTitulo(Evaluando 6 modelos con 2 y 2 regresoras)"}));
  // The model is left on the last subset evaluated, a+b.
  EXPECT_EQ(m.GetP(), 3);
}

// More than 99 failures are only counted.
TEST_F(TodosLosModelos, ALongListOfFailuresIsNotShown) {
  std::vector<std::vector<double>> x;
  Nombres nombres{"const"};
  for (int j = 1; j <= 7; ++j) {
    x.push_back(std::vector<double>(10, j));
    nombres.push_back("x" + std::to_string(j));
  }
  prueba::Llenar(m, x, {1, 4, 2, 6, 3, 5, 8, 7, 9, 2}, true);
  Buscar(nombres, 10, 0);
  EXPECT_EQ(Bloques("<W1>"), Nombres{"Modelos que no pudieron estimarse:127"});
  EXPECT_EQ(Bloques("<W2>"),
            Nombres{"La lista de modelos no estimados es muy larga. No se muestra"});
}

// One regressor: the full model, the constant alone (an empty name), the full model again,
// which the list keeps once.
TEST_F(TodosLosModelos, OneRegressor) {
  prueba::Llenar(m, {{1, 2, 3, 4, 5, 6}}, {1.2, 1.9, 3.4, 3.8, 5.6, 5.9}, true);
  const std::vector<FilasDeTabla> tablas = Buscar({"const", "x"}, 10, 0);
  ASSERT_EQ(tablas.size(), 3u);
  ASSERT_EQ(tablas[2].size(), 3u);
  EXPECT_EQ(tablas[2][1][0], "I1");
  EXPECT_EQ(tablas[2][1][2], "Cx");
  EXPECT_EQ(tablas[2][2][0], "I0");
  EXPECT_EQ(tablas[2][2][2], "C");
  EXPECT_EQ(Bloques("<H1>").back(),
            "Mejores 2 modelos, seleccionados del conjunto de todos los modelos posibles");

  // With a regressor that depends on the constant the full model fails twice.
  op.Resultado->Clear();
  prueba::Llenar(m, {{2, 2, 2, 2, 2, 2}}, {1.2, 1.9, 3.4, 3.8, 5.6, 5.9}, true);
  Buscar({"const", "x"}, 10, 0);
  EXPECT_EQ(Bloques("<W1>"), Nombres{"Modelos que no pudieron estimarse:2"});
  const Nombres subtitulos = Bloques("<H2>");
  EXPECT_EQ(Nombres(subtitulos.end() - 2, subtitulos.end()), (Nombres{"x", "x"}));
}

// A criterion that cannot be computed is not ranked: BIC of a perfect fit, and the deleted
// residuals of a model without error degrees of freedom.
TEST_F(TodosLosModelos, MissingCriteriaAreNotRanked) {
  prueba::Llenar(m, {{1, 2, 3, 4, 5}, {0.3, -1.2, 0.8, 2.1, -0.4}}, {3, 5, 7, 9, 11}, true);
  std::vector<FilasDeTabla> tablas = Buscar({"const", "x", "z"}, 10, 4);
  ASSERT_EQ(tablas.size(), 3u);
  ASSERT_EQ(tablas[2].size(), 2u);
  EXPECT_EQ(tablas[2][1][2], "Cz");

  op.Resultado->Clear();
  prueba::Llenar(m, {{1, 2, 4}, {3, 1, 2}}, {5, 7, 2}, true);
  tablas = Buscar({"const", "x", "z"}, 10, 2);
  ASSERT_EQ(tablas[2].size(), 3u);  // x and z; x+z has no error degrees of freedom
  for (std::size_t f = 1; f < tablas[2].size(); ++f) EXPECT_EQ(tablas[2][f][0], "I1");
}

// With a full list, an offer replaces the worst entry only when strictly better: the list
// holds the best models whatever the order of the offers.
TEST_F(TodosLosModelos, AShortListKeepsTheBest) {
  const Nombres nombres = prueba::Cargar(m, prueba::Mtcars());
  const std::vector<FilasDeTabla> tablas = Buscar(nombres, 3, 1);
  std::vector<Nombres> tres(ref::Mtcars_Mejores1.begin(), ref::Mtcars_Mejores1.begin() + 3);
  CompararConR(tablas[2], 10, tres,
               std::vector<double>(ref::Mtcars_Valores1.begin(), ref::Mtcars_Valores1.begin() + 3),
               "R² Aj");
}

}  // namespace all_subsets_test
}  // namespace corvana
