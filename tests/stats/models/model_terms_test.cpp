// Model terms and the classification design: what each kind of term designs to, the cells
// over every classification variable, the rows left out, the error term of a line, the
// interaction generator and the stored sums of squares.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/headless_list_box.h"
#include "stats/models/interaction_terms.h"
#include "stats/models/linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace model_terms_test {

using prueba::Textos;

class Terminos : public prueba::CorridaDePrueba {
 protected:
  void Disenar(const std::vector<std::string>& lineas,
               const std::function<void(TLinearRegressionModel&)>& ver) {
    algoritmo = [&](TOperGen& o) {
      TLinearRegressionModel m(&o);
      m.ModeloTipo = TmodeloTipo::Clasificacion;
      m.CalcularMatrizdeDisenio(lineas);
      m.SeleccionarVariableY(1);
      ver(m);
    };
    ASSERT_TRUE(Correr());
  }
  // A with 2 levels, B with 3, every combination present; Z a covariate of mean 3.
  void Tabla() {
    Columna(1, "A", tdCategoria, {"a1", "a1", "a1", "a2", "a2", "a2", "a1"});
    Columna(2, "B", tdCategoria, {"b1", "b2", "b3", "b1", "b2", "b3", "b1"});
    Columna(3, "Z", tdReal, {"1", "2", "3", "4", "5", "6", "0"});
    Columna(4, "y", tdReal, {"1", "2", "3", "4", "5", "6", "7"});
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}, {TCajaDeRol::Z, {"Z"}}};
  }
};

// term text -> design columns (Niveles) and cells (Parametros); unknown names are left out.
TEST_F(Terminos, WhatEachTermDesignsTo) {
  Tabla();
  Disenar({"A>B", "A*B", "Z", "Z*A", "A*Z", "Nadie", "A\\B "}, [](TLinearRegressionModel& m) {
    struct Caso {
      const char* termino;
      int niveles, parametros;
    };
    const Caso casos[] = {{"A>B", 4, 6}, {"A*B", 2, 6}, {"Z", 1, 1},
                          {"Z*A", 1, 2}, {"A*Z", 0, 2}, {"A", 1, 2}};
    ASSERT_EQ(m.FEfectos.Count(), 6);
    for (int t = 0; t < 6; ++t) {
      EXPECT_EQ(m.FEfectos.Strings(t), casos[t].termino);
      EXPECT_EQ(m.FEfectos.getniveles(t), casos[t].niveles) << casos[t].termino;
      EXPECT_EQ(m.FEfectos.getParametros(t), casos[t].parametros) << casos[t].termino;
    }
    EXPECT_EQ(m.FEfectos.getterminodeerror(5), "B");
    EXPECT_EQ(m.FEfectos.getTipo(2), tdReal);
    // 1 + 4 + 2 + 1 + 1 + 0 + 1 columns.
    EXPECT_EQ(m.FMInversa.GetColumns(), 10);
    EXPECT_EQ(m.FMInversa.GetRows(), 6);
    // Z*A holds the mean of Z times the codes of A: cells of a1 come first.
    const double media = 3;
    EXPECT_DOUBLE_EQ(m.FMInversa.Getvalue(1, 9), media);
    EXPECT_DOUBLE_EQ(m.FMInversa.Getvalue(6, 9), -media);
    // The covariate term holds each row's own value.
    EXPECT_EQ(m.FX.Getvalue(2, 8), 2);
    EXPECT_EQ(m.GetNumeroDeCovariables(), 1);
  });
}

// The cells run over every classification variable, the first slowest.
TEST_F(Terminos, CellsOverEveryClassificationVariable) {
  Tabla();
  Disenar({"A"}, [](TLinearRegressionModel& m) {
    EXPECT_EQ(m.FXCero.GetRows(), 6);
    EXPECT_FALSE(m.desbalanceadoenX);
    // Row 4 (a2, b1) lies in cell 4: A's code there is -1.
    EXPECT_EQ(m.FX.Getvalue(4, 2), -1);
    EXPECT_EQ(m.FX.Getvalue(7, 2), 1);
  });
}

TEST_F(Terminos, AnEmptyCombinationLeavesTheDesignUnbalanced) {
  Columna(1, "A", tdCategoria, {"a1", "a1", "a2", "a2"});
  Columna(2, "B", tdCategoria, {"b1", "b2", "b1", "b1"});
  Columna(4, "y", tdReal, {"1", "2", "3", "4"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  Disenar({"A"}, [](TLinearRegressionModel& m) {
    EXPECT_TRUE(m.desbalanceadoenX);
    EXPECT_EQ(m.FXCero.GetRows(), 3);
  });
}

// A missing classification value or a missing covariate makes the row unusable.
TEST_F(Terminos, UnusableRows) {
  Columna(1, "A", tdCategoria, {"a1", "", "a2", "a2", "a1"});
  Columna(3, "Z", tdReal, {"1", "2", "", "4", "5"});
  Columna(4, "y", tdReal, {"1", "2", "3", "4", "5"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A"}}, {TCajaDeRol::Z, {"Z"}}};
  Disenar({"A", "Z"}, [](TLinearRegressionModel& m) {
    EXPECT_EQ(m.GetN(), 3);
    EXPECT_EQ(m.FW.Getvalue(2), 0);
    EXPECT_EQ(m.FW.Getvalue(3), 0);
    EXPECT_EQ(m.FW.Getvalue(4), 1);
  });
}

TEST(GeneradorDeInteracciones, EveryInteractionOfTheChosenFactors) {
  struct Caso {
    std::vector<std::string> factores;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {{{"A", "B", "C"}, {"A*B", "A*C", "B*C", "A*B*C"}},
                        {{"A", "B"}, {"A*B"}},
                        {{"A"}, {}},
                        {{"A", "B", "C", "D"},
                         {"A*B", "A*C", "A*D", "B*C", "B*D", "C*D", "A*B*C", "A*B*D", "A*C*D",
                          "B*C*D", "A*B*C*D"}}};
  for (const Caso& c : casos) {
    std::vector<std::string> L1;
    TGeneradorTerminosDeInteraccion g(nullptr, '*');
    g.ListBoxItems = c.factores;
    g.L1 = &L1;
    g.Inicializar();
    g.ExecuteAndAutoDestroy();
    EXPECT_EQ(L1, c.esperado);
  }
}

TEST(GeneradorDeInteracciones, TheSelectedItemsOrAllWhenNoneIs) {
  CajaSinVentana caja;
  for (const char* f : {"A", "B", "C"}) caja.Agregar(f, {});
  std::vector<std::string> L1;
  TGeneradorTerminosDeInteraccion todos(nullptr, ':');
  todos.ListBox = &caja;
  todos.L1 = &L1;
  todos.Inicializar();
  todos.ExecuteAndAutoDestroy();
  EXPECT_EQ(L1, (std::vector<std::string>{"A:B", "A:C", "B:C", "A:B:C"}));
  caja.SetSelected(1, true);
  caja.SetSelected(2, true);
  L1.clear();
  TGeneradorTerminosDeInteraccion elegidos(nullptr, '*');
  elegidos.ListBox = &caja;
  elegidos.L1 = &L1;
  elegidos.Inicializar();
  elegidos.ExecuteAndAutoDestroy();
  EXPECT_EQ(L1, (std::vector<std::string>{"B*C"}));
}

TEST(Efectos, StoredSumsOfSquaresAndCopies) {
  TEfectos e;
  e.addObject("A", std::make_unique<TEfecto>());
  e.setsumadecuadrados(0, -1e-9);
  EXPECT_EQ(e.gesumadecuadrados(0), 0);
  e.setsumadecuadrados(0, MissingValue);
  EXPECT_EQ(e.gesumadecuadrados(0), MissingValue);
  e.setsumadecuadrados(0, 2.5);
  e.setpvalue(0, 0.03);
  e.setterminodeerror(0, "B");
  EXPECT_FALSE(EsValido(TEfecto().cuadradomedio));
  TEfectos copia(e);
  EXPECT_EQ(copia.gesumadecuadrados(0), 2.5);
  EXPECT_EQ(copia.getterminodeerror(0), "B");
  EXPECT_FALSE(EsValido(copia.getpvalue(0)));  // Assign copies every field but the p-value
}

}  // namespace model_terms_test
}  // namespace corvana
