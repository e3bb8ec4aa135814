// The indicator coding of generalized-linear-model terms: which columns each term line
// generates and their names, the design against R's model.matrix under both reference
// choices, the model check's two messages, and the Wald hypothesis matrices of a factor and
// a covariate term.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "stats/models/incidence_matrix.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/generalized_linear_model_reference.h"

namespace corvana {
namespace incidence_matrix_test {

namespace ref = prueba::referencia_mlg;
using prueba::Celdas;
using prueba::Textos;

class Incidencia : public prueba::CorridaDePrueba {
 protected:
  Incidencia() : CorridaDePrueba(60) {
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas};
  }

  // Factor A (a1..a3), factor B (b1, b2), covariate z and a column w left out of the roles.
  void Tabla() {
    Columna(1, "A", tdCategoria, {"a1", "a2", "a3", "a1", "a2", "a3", "a3", "a1"});
    Columna(2, "B", tdCategoria, {"b1", "b2", "b1", "b2", "b1", "b2", "b1", "b1"});
    Columna(3, "z", tdReal, Celdas({0.5, 1.5, 2, 3.25, 4, 5.5, 6, 7}));
    Columna(4, "w", tdReal, Celdas({1, 2, 3, 4, 5, 6, 7, 8}));
    Columna(5, "y", tdReal, Celdas({0, 1, 0, 1, 1, 0, 1, 0}));
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}, {TCajaDeRol::Z, {"z"}}};
  }

  struct Disenio {
    TStatMatrix s, X;
    std::vector<std::string> nombres;
    TListaDeTerminos terminos;
    TvectorReal w;
  };

  // Builds the design of the lines inside a run; `ver` looks at it.
  void Generar(const std::vector<std::string>& lineas, bool constante, bool parametrizacionR,
               const std::function<void(Disenio&)>& ver) {
    algoritmo = [&](TOperGen& o) {
      Disenio d;
      d.w.dim(o.RegistrosDe.Count());
      d.w.LlenarConstante(1);
      GenerarLaMatrizDeIncidencia(o, lineas, d.s, d.X, d.nombres, d.terminos, d.w, constante,
                                  parametrizacionR);
      ver(d);
    };
    ASSERT_TRUE(Correr());
  }
};

TEST_F(Incidencia, TermLinesGiveTheirColumnsAndNames) {
  struct Caso {
    std::vector<std::string> lineas;
    bool constante;
    bool parametrizacionR;
    Textos nombres;
    std::vector<int> columnasPorTermino;
  };
  const std::vector<Caso> casos = {
      {{"z"}, true, false, {"Constante", "z"}, {1}},
      // Without a constant the first factor keeps every level, the next drops its last.
      {{"A", "B"}, false, false, {"A_a1", "A_a2", "A_a3", "B_b1"}, {3, 1}},
      {{"A", "B"}, true, false, {"Constante", "A_a1", "A_a2", "B_b1"}, {2, 1}},
      {{"A", "B"}, true, true, {"Constante", "A_a2", "A_a3", "B_b2"}, {2, 1}},
      {{"A", "B", "A*B"},
       true,
       false,
       {"Constante", "A_a1", "A_a2", "B_b1", "A_a1:B_b1", "A_a2:B_b1"},
       {2, 1, 2}},
      // Listed before its main effects, A*B keeps all the levels of A.
      {{"A*B", "A", "B"},
       true,
       false,
       {"Constante", "A_a1:B_b1", "A_a2:B_b1", "A_a3:B_b1", "A_a1", "A_a2", "B_b1"},
       {3, 2, 1}},
      // Nesting: A keeps its levels, B drops one, a (b - 1) columns.
      {{"A", "A>B"},
       true,
       false,
       {"Constante", "A_a1", "A_a2", "A_a1:B_b1", "A_a2:B_b1", "A_a3:B_b1"},
       {2, 3}},
      {{"A*z"}, true, false, {"Constante", "A_a1:z", "A_a2:z", "A_a3:z"}, {3}},
  };
  Tabla();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lineas.front() + " ... (" + std::to_string(c.lineas.size()) + " lines)");
    Generar(c.lineas, c.constante, c.parametrizacionR, [&](Disenio& d) {
      EXPECT_EQ(d.nombres, c.nombres);
      EXPECT_EQ(d.X.GetColumns(), static_cast<int>(c.nombres.size()));
      EXPECT_EQ(d.X.GetRows(), 8);
      ASSERT_EQ(d.terminos.Count(), static_cast<int>(c.lineas.size()));
      int siguiente = c.constante ? 2 : 1;
      for (int t = 0; t < d.terminos.Count(); ++t) {
        const TTermino& termino = d.terminos.GetEfecto(t);
        const int m = c.columnasPorTermino[static_cast<std::size_t>(t)];
        EXPECT_EQ(termino.gl, m);
        ASSERT_EQ(termino.IndicesDeLasColumnasDeX.Count(), m);
        for (int k = 1; k <= m; ++k)
          EXPECT_EQ(termino.IndicesDeLasColumnasDeX.Getvalue(k), siguiente++);
      }
    });
  }
}

TEST_F(Incidencia, ColumnsHoldIndicatorsProductsAndCovariateValues) {
  Tabla();
  Generar({"A", "A*z"}, true, false, [](Disenio& d) {
    // Row 2: a2, z = 1.5; row 3: a3 (the reference), z = 2.
    EXPECT_EQ(d.X.Getvalue(2, 1), 1);
    EXPECT_EQ(d.X.Getvalue(2, 2), 0);
    EXPECT_EQ(d.X.Getvalue(2, 3), 1);
    EXPECT_EQ(d.X.Getvalue(3, 2), 0);
    EXPECT_EQ(d.X.Getvalue(3, 3), 0);
    // z is no term of its own, so A keeps all its levels in A*z: columns 4 to 6.
    EXPECT_EQ(d.X.GetColumns(), 6);
    EXPECT_EQ(d.X.Getvalue(2, 5), 1.5);
    EXPECT_EQ(d.X.Getvalue(3, 5), 0);
    EXPECT_EQ(d.X.Getvalue(3, 6), 2);
    EXPECT_EQ(d.X.Getvalue(4, 4), 3.25);
    // The count of cases with weight in s.
    EXPECT_EQ(d.s.GetRows(), 1);
    EXPECT_EQ(d.s.Getvalue(1, 1), 8);
  });
}

TEST_F(Incidencia, MissingCovariateTakesTheCaseOut) {
  Columna(1, "A", tdCategoria, {"a1", "a2", "a1", "a2"});
  Columna(2, "z", tdReal, {"1", "", "3", "4"});
  Columna(3, "y", tdReal, Celdas({0, 1, 0, 1}));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A"}}, {TCajaDeRol::Z, {"z"}}};
  Generar({"A", "z"}, true, false, [](Disenio& d) {
    EXPECT_EQ(d.w.Getvalue(1), 1);
    EXPECT_EQ(d.w.Getvalue(2), 0);
    EXPECT_EQ(d.w.Getvalue(3), 1);
  });
}

// warpbreaks: wool * tension as R's model.matrix codes it with contr.SAS and with
// contr.treatment (the R parametrization); with one wool column the interaction columns come
// in the same order in both programs.
TEST_F(Incidencia, DesignEqualsModelMatrixUnderBothParametrizations) {
  Columna(1, "wool", tdCategoria, ref::WbWool);
  Columna(2, "tension", tdCategoria, ref::WbTension);
  Columna(3, "breaks", tdReal, Celdas(ref::WbBreaks));
  s.roles = {{TCajaDeRol::Y, {"breaks"}}, {TCajaDeRol::X, {"wool", "tension"}}};
  for (const bool r : {false, true}) {
    SCOPED_TRACE(r ? "contr.treatment" : "contr.SAS");
    const std::vector<double>& esperado = r ? ref::WbDisenioR : ref::WbDisenio;
    const Textos& columnasR = r ? ref::WbColumnasR : ref::WbColumnas;
    Generar({"wool", "tension", "wool*tension"}, true, r, [&](Disenio& d) {
      const int n = static_cast<int>(ref::WbBreaks.size());
      ASSERT_EQ(d.X.GetColumns(), static_cast<int>(columnasR.size()));
      ASSERT_EQ(d.X.GetRows(), n);
      for (int j = 1; j <= d.X.GetColumns(); ++j)
        for (int i = 1; i <= n; ++i)
          ASSERT_EQ(d.X.Getvalue(i, j), esperado[static_cast<std::size_t>((j - 1) * n + i - 1)])
              << d.nombres[static_cast<std::size_t>(j - 1)] << " row " << i;
      EXPECT_EQ(d.nombres[1], r ? "wool_B" : "wool_A");
      EXPECT_EQ(d.nombres[5], r ? "wool_B:tension_M" : "wool_A:tension_L");
    });
  }
}

TEST_F(Incidencia, ModelCheck) {
  struct Caso {
    std::vector<std::string> lineas;
    bool constante;
    bool valido;
    Textos mensajes;
    std::vector<std::string> quedan;
  };
  const std::vector<Caso> casos = {
      {{}, false, false, {"El modelo está mal especificado"}, {}},
      {{"  ", ""}, false, false, {"El modelo está mal especificado"}, {}},
      {{}, true, true, {}, {}},
      {{" A ", "", "B*z"}, false, true, {}, {"A", "B*z"}},
      // w is a column of the table in neither role list.
      {{"A", "A*w"}, true, false, {"Algún componente de (A*w) es incorrecto"}, {"A", "A*w"}},
      // A label that names no column is skipped.
      {{"A", "nada"}, true, true, {}, {"A", "nada"}},
  };
  Tabla();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.lineas.size()) + " lines, constant " +
                 std::to_string(c.constante));
    ui.ui.mensajes.clear();
    std::vector<std::string> lineas = c.lineas;
    bool valido = !c.valido;
    algoritmo = [&](TOperGen& o) {
      valido = ChequearConsistenciaDelModelo(o, lineas, c.constante);
    };
    ASSERT_TRUE(Correr());
    EXPECT_EQ(valido, c.valido);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
    EXPECT_EQ(lineas, c.quedan);
  }
}

TEST_F(Incidencia, ProgressWindowIsCaptioned) {
  Tabla();
  ui.ui.progreso.clear();
  Generar({"A", "B"}, true, false, [](Disenio&) {});
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(),
                      "FijarTitulo(Generando matriz de diseño)"),
            ui.ui.progreso.end());
}

// A covariate term's hypothesis selects its coefficient; a factor's spans exactly its own
// columns (the contrasts of its first cell against the others).
TEST_F(Incidencia, HypothesisMatrices) {
  Tabla();
  Generar({"A", "z"}, true, false, [](Disenio& d) {
    TTermino& z = d.terminos.GetEfecto(1);
    z.GenerarLaMatrizDeHipotesis(true);
    ASSERT_EQ(z.MatrizDeHipotesis.GetRows(), 4);
    ASSERT_EQ(z.MatrizDeHipotesis.GetColumns(), 1);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(z.MatrizDeHipotesis.Getvalue(j, 1), j == 4 ? 1 : 0);

    TTermino& a = d.terminos.GetEfecto(0);
    a.GenerarLaMatrizDeHipotesis(true);
    const TStatMatrix& h = a.MatrizDeHipotesis;
    ASSERT_EQ(h.GetRows(), 4);
    ASSERT_EQ(h.GetColumns(), 2);
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(h.Getvalue(1, k), 0);
      EXPECT_EQ(h.Getvalue(4, k), 0);
    }
    const double det = h.Getvalue(2, 1) * h.Getvalue(3, 2) - h.Getvalue(2, 2) * h.Getvalue(3, 1);
    EXPECT_NE(det, 0);
  });
}

}  // namespace incidence_matrix_test
}  // namespace corvana
