// Data sets of R's own packages read through the real connector into a data window's table,
// checked against R's values of the same data set.
#include "r/r_data_set.h"

#include <gtest/gtest.h>

#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/table_formats.h"
#include "data/window/window_table.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace r_data_set_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

// Runs the reader against a real R: each test starts its own connector, opens data sets into a
// table and asks the same R session for expected values, so the table is compared with R itself.
class RDataSet : public prueba::SesionDeR {
 protected:
  // The previous reader is saved before the registration replaces it, and the connector is
  // installed before ActivarR is called.
  void SetUp() override {
    SesionDeR::SetUp();
    lector_ = FormatosRegistrados().LeerRDataSet;
    RegistrarLectorDeRDataSet();
    InstalarConector(prueba::PuertoLibre());
    // A fatal failure here skips the test body, which needs a running session behind R(), but
    // TearDown still runs.
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void TearDown() override {
    RCon.reset();
    FormatosRegistrados().LeerRDataSet = lector_;
    SesionDeR::TearDown();
  }
  // The data set read into a fresh window's table: the result and the table.
  int Abrir(const std::string& nombre) {
    // A new table for each call lets a test open several data sets; what T() returned earlier is
    // gone after the next Abrir.
    ventana = std::make_unique<TablaDeVentana>(grilla);
    ventana->SetFileName(nombre);
    return ventana->AbrirTabla(ventana->GetFileName());
  }
  const TGrilla& T() const { return ventana->Tabla(); }
  TRConnector& R() { return *RCon; }

  prueba::UiDePrueba ui;
  GrillaSinVentana grilla;
  // Null until Abrir, so T() must not be called before it; declared after grilla, so the table is
  // destroyed first.
  std::unique_ptr<TablaDeVentana> ventana;

 private:
  FormatosDeTabla::Lector lector_;
};

TEST_F(RDataSet, IrisGivesFourRealColumnsAndTheSpeciesAsCategories) {
  // The point is needed because the cells are compared with the texts of as.character, which use
  // it.
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  ASSERT_EQ(Abrir("iris.R&datasets"), 1);
  ASSERT_EQ(T().LeerNroRegistros(), 150);
  ASSERT_EQ(T().LeerNroCampos(), 5);
  const std::vector<std::string> etiquetas = R().getStringVector("names(iris)");
  ASSERT_EQ(etiquetas.size(), 5u);
  for (int j = 1; j <= 5; ++j) {
    // Columns and rows count from 1 in the table, while the vectors of R's answers are indexed
    // from 0.
    EXPECT_EQ(T().LeerEtiqueta(j), etiquetas[static_cast<std::size_t>(j - 1)]);
    const std::vector<std::string> valores =
        R().getStringVector("as.character(iris[[" + std::to_string(j) + "]])");
    ASSERT_EQ(valores.size(), 150u);
    for (int i = 1; i <= 150; ++i)
      ASSERT_EQ(T().LeerColumnas(j)->Strings(i), valores[static_cast<std::size_t>(i - 1)])
          << i << "," << j;
  }
  EXPECT_EQ(T().LeerEtiqueta(1), "Sepal.Length");
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(T().LeerTipoDato(j), tdReal) << j;
  EXPECT_EQ(T().LeerTipoDato(5), tdCategoria);
  EXPECT_EQ(T().LeerCategorias(5).Count(), R().intEvaluate("nlevels(iris$Species)"));
  // The data set stays in the workspace under its name, as a data frame; the helpers go.
  EXPECT_TRUE(R().booleanEvaluate("is.data.frame(get('iris', envir = globalenv()))"));
  EXPECT_FALSE(R().booleanEvaluate("exists('cn') || exists('VC')"));
}

TEST_F(RDataSet, UnderADecimalCommaTheNumbersTakeTheComma) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  ASSERT_EQ(Abrir("iris.R&datasets"), 1);
  EXPECT_EQ(T().LeerColumnas(1)->Strings(1), "5,1");  // R: iris[1, 1] is 5.1
  EXPECT_EQ(T().LeerTipoDato(1), tdReal);
}

TEST_F(RDataSet, OneColumnMissingValuesAndADotInTheName) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  ASSERT_EQ(Abrir("precip.R&datasets"), 1);
  ASSERT_EQ(T().LeerNroCampos(), 1);
  EXPECT_EQ(T().LeerEtiqueta(1), "precip");
  // Asks for the package's own vector: the workspace copy is by now a one-column data frame, whose
  // length would be 1.
  EXPECT_EQ(T().LeerNroRegistros(), R().intEvaluate("length(datasets::precip)"));
  EXPECT_EQ(T().LeerNroRegistros(), 70);

  ASSERT_EQ(Abrir("airquality.R&datasets"), 1);
  EXPECT_EQ(T().LeerEtiqueta(1), "Ozone");
  EXPECT_EQ(T().LeerTipoDato(1), tdReal);
  int vacias = 0;
  for (int i = 1; i <= T().LeerNroRegistros(); ++i)
    if (T().LeerColumnas(1)->Strings(i).empty()) ++vacias;
  EXPECT_EQ(vacias, R().intEvaluate("sum(is.na(airquality$Ozone))"));
  EXPECT_EQ(vacias, 37);

  // The character \x01 becomes the dot of state.x77 when the name is split. The set is a matrix,
  // read as a data frame.
  ASSERT_EQ(Abrir("state\x01x77.R&datasets"), 1);
  EXPECT_EQ(ventana->GetFileName(), "state.x77");
  EXPECT_EQ(T().LeerNroRegistros(), 50);
  ASSERT_EQ(T().LeerNroCampos(), 8);
  EXPECT_EQ(T().LeerEtiqueta(4), "Life Exp");
}

TEST_F(RDataSet, APackageOrDataSetRCannotLoadFails) {
  for (const char* nombre : {"iris.R&noHayTalPaquete", "noHayTalConjunto.R&datasets"}) {
    // iris does exist in datasets, so the first case fails because of its package alone. The
    // result for a failure is 3, and the window keeps the name it was given, which a successful
    // read replaces.
    EXPECT_EQ(Abrir(nombre), 3) << nombre;
    EXPECT_EQ(ventana->GetFileName(), nombre);
  }
  EXPECT_FALSE(R().booleanEvaluate("exists('noHayTalConjunto')"));
}

}  // namespace r_data_set_test
}  // namespace corvana
