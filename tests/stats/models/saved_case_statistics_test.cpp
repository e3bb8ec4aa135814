// The case statistics written back to the table: which cells each writer fills, the rows
// the cases came from, reused and appended columns, the interval columns' names and level,
// the colours of the studentized residuals, and cells outside the partition.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/number_conversion.h"
#include "stats/models/linear_model.h"
#include "stats/models/studentized_colour.h"
#include "tests/analysis/operator_table.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/regression_diagnostics_reference.h"

namespace corvana {
namespace saved_case_statistics_test {

namespace ref = prueba::referencia_diagnosticos;

// Eight table rows; the partition holds rows 2 to 6, and its case 3 (row 4) has no
// response, so it is in the model with weight 0.
class Guardar : public ::testing::Test {
 protected:
  Guardar() {
    for (int fila = 2; fila <= 6; ++fila) t.op.RegistrosDe.Setvalue(fila - 1, fila);
    prueba::Llenar(m, {{1, 2, 3, 4, 6}}, {1.3, 2.1, MissingValue, 4.6, 5.2}, true, {1, 1, 0, 1, 1});
    EXPECT_TRUE(m.EstimarMC());
  }
  TGrilla& Tabla() { return *t.tabla; }
  int Columnas() { return Tabla().LeerNroCampos(); }
  std::string Celda(int fila, int j) { return Tabla().LeerCelda(Row{fila}, Col{j}); }
  static std::string Texto(double x) { return RtlFormat::EscribirGeneral(x, '.'); }

  prueba::OperadorConTabla t{2, 8};
  TLinearRegressionModel m{&t.op};
};

struct Escritor {
  const char* etiqueta;
  std::function<void(TLinearRegressionModel&, const std::string&)> grabar;
  std::function<double(TLinearRegressionModel&, int)> valor;  // MissingValue: left empty
};

TEST_F(Guardar, EachWriterFillsItsCells) {
  const auto conPeso = [](auto f) {
    return [f](TLinearRegressionModel& m, int i) {
      return m.FW.Getvalue(i) > 0 ? f(m, i) : MissingValue;
    };
  };
  const std::vector<Escritor> escritores = {
      {"RDUO y", [](auto& m, auto& e) { m.GrabarResiduos(e, true); },
       conPeso([](auto& m, int i) { return m.GetResidual(i); })},
      {"ABS y", [](auto& m, auto& e) { m.GrabarAbsResiduos(e, true); },
       conPeso([](auto& m, int i) { return std::fabs(m.GetResidual(i)); })},
      {"RE y", [](auto& m, auto& e) { m.GrabarREstudentizados(e, true); },
       conPeso([](auto& m, int i) { return m.Getrs(i); })},
      {"RES y", [](auto& m, auto& e) { m.GrabarREXS(e, true); },
       conPeso([](auto& m, int i) { return m.Getrexs(i); })},
      {"COOK y", [](auto& m, auto& e) { m.GrabarDCook(e, true); },
       conPeso([](auto& m, int i) { return m.GetCook(i); })},
      {"LEVE y", [](auto& m, auto& e) { m.GrabarLeverage(e, true); },
       [](auto& m, int i) { return m.GetLeverage(i); }},
      {"PRED y", [](auto& m, auto& e) { m.GrabarPredicho(e, true); },
       [](auto& m, int i) { return m.GetYPredicho(i) + m.Ycentro; }},
      {"RJack y", [](auto& m, auto& e) { m.GrabarResiduosJackniffe(e, true); },
       conPeso([](auto& m, int i) { return m.GetResidual(i) / (1 - m.GetLeverage(i)); })},
  };
  for (const Escritor& e : escritores) {
    const int antes = Columnas();
    e.grabar(m, e.etiqueta);
    ASSERT_EQ(Columnas(), antes + 1) << e.etiqueta;
    const int j = Columnas();
    EXPECT_EQ(Tabla().LeerEtiqueta(j), e.etiqueta);
    EXPECT_EQ(Tabla().LeerTipoDato(j), tdReal);
    for (int i = 1; i <= 5; ++i) {
      const double v = e.valor(m, i);
      EXPECT_EQ(Celda(i + 1, j), EsValido(v) ? Texto(v) : "") << e.etiqueta << " case " << i;
    }
    // The row without response: predicted value and leverage, no residual.
    const bool deRespuesta =
        std::string(e.etiqueta) == "PRED y" || std::string(e.etiqueta) == "LEVE y";
    EXPECT_EQ(Celda(4, j).empty(), !deRespuesta) << e.etiqueta;
  }
}

// With "overwrite" the column of that label is reused and cells of rows outside the
// partition stay as they were; without it a second column is appended under a unique label.
TEST_F(Guardar, OverwriteReusesTheColumnAndLeavesOtherRows) {
  m.GrabarPredicho("PRED y", true);
  const int j = Columnas();
  Tabla().grabarceldadirecta(Row{1}, Col{j}, "99");
  Tabla().grabarceldadirecta(Row{7}, Col{j}, "98");
  m.GrabarPredicho("pred Y", true);  // labels are the same whatever the letter case
  EXPECT_EQ(Columnas(), j);
  EXPECT_EQ(Celda(1, j), "99");
  EXPECT_EQ(Celda(7, j), "98");
  EXPECT_EQ(Celda(8, j), "");
  EXPECT_EQ(Celda(2, j), Texto(m.GetYPredicho(1) + m.Ycentro));

  m.GrabarPredicho("PRED y", false);
  EXPECT_EQ(Columnas(), j + 1);
  EXPECT_EQ(Tabla().LeerEtiqueta(j + 1), "PRED y1");
  EXPECT_EQ(Celda(1, j + 1), "");
}

// A label longer than the table allows is cut, and the cut label is what a later overwrite
// finds.
TEST_F(Guardar, LongLabelsAreCutToTheTablesMaximum) {
  const std::string largo(50, 'r');
  m.GrabarResiduos(largo, true);
  const int j = Columnas();
  EXPECT_EQ(Tabla().LeerEtiqueta(j), std::string(Tabla().LongMaxNombreDeColumnas, 'r'));
  m.GrabarResiduos(largo, true);
  EXPECT_EQ(Columnas(), j);
}

TEST(ColorDeEstudentizados, ByAbsoluteValue) {
  const struct {
    double r;
    TColor color;
  } casos[] = {{0, 0xFFFFFF},    {2.49, 0xFFFFFF}, {-2.49, 0xFFFFFF}, {2.5, 0x00FFFF},
               {2.99, 0x00FFFF}, {-2.7, 0x00FFFF}, {3.0, 0x0000FF},   {-3.2, 0x0000FF}};
  for (const auto& c : casos) EXPECT_EQ(ColorDeResiduoEstudentizado(c.r), c.color) << c.r;
}

TEST_F(Guardar, StudentizedCellsAreColoured) {
  m.GrabarREXS("RES y", true);
  const int j = Columnas();
  for (int i : {1, 2, 4, 5}) {
    ASSERT_TRUE(EsValido(m.Getrexs(i)));
    EXPECT_EQ(Tabla().getcolor(i + 1, j), ColorDeResiduoEstudentizado(m.Getrexs(i))) << i;
  }
}

// "ICON(LI) y" ... at level 95, the 0.975 quantile with the error degrees of freedom; on the
// weighted fit the upper limit at x = 7 is R's 7.510032.
TEST_F(Guardar, IntervalColumns) {
  m.GrabarIntervaloDeConfianza("y", true, 95);
  m.GrabarIntervaloDePrediccion("y", true, 95);
  const int j = Columnas() - 3;
  EXPECT_EQ(Tabla().LeerEtiqueta(j), "ICON(LI) y");
  EXPECT_EQ(Tabla().LeerEtiqueta(j + 1), "ICON(LS) y");
  EXPECT_EQ(Tabla().LeerEtiqueta(j + 2), "IPRE(LI) y");
  EXPECT_EQ(Tabla().LeerEtiqueta(j + 3), "IPRE(LS) y");
  const double q = InverseTStudentDFunction(0.975, m.GetGLSCE());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Celda(i + 1, j), Texto(m.GetICDown(i, q) + m.Ycentro)) << i;
    EXPECT_EQ(Celda(i + 1, j + 3), Texto(m.GetIPUp(i, q) + m.Ycentro)) << i;
  }

  prueba::Llenar(m, {ref::XPonderado}, ref::YPonderado, true, ref::Pesos);
  m.FMinimosCuadradosPonderados = true;
  ASSERT_TRUE(m.EstimarMC());
  t.op.RegistrosDe.dim(0);
  for (int i = 1; i <= 8; ++i) t.op.RegistrosDe.Setvalue(i, i);
  m.GrabarIntervaloDeConfianza("y", false, 95);
  const double superior = RtlFormat::TextoAReal(Celda(7, Columnas()), '.').value_or(0);
  EXPECT_NEAR(superior, ref::PonderadoICSuperior[6], 1e-5);
  EXPECT_EQ(Tabla().LeerEtiqueta(Columnas()), "ICON(LS) y1");
}

}  // namespace saved_case_statistics_test
}  // namespace corvana
