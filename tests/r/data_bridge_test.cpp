// Tables, columns, vectors and matrices through the real connector and R: what R holds after
// a transfer into R, and what the program holds after one back.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "r/data_from_r.h"
#include "r/data_to_r.h"
#include "r/interaction_columns.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/integer_vector_literal.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace data_bridge_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

using prueba::Vector;

std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// No transfer file stays in the working folder: it holds R's own temporary folder alone, which
// the connector's R keeps there.
bool SoloElTemporalDeR(const std::string& carpeta) {
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    if (!e.is_directory() || e.path().filename().string().rfind("Rtmp", 0) != 0) return false;
  return true;
}

class DataBridge : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void TearDown() override {
    RCon.reset();
    lastdata = nullptr;
    SesionDeR::TearDown();
  }
  TRConnector& R() { return *RCon; }
  std::string Texto(const std::string& expresion) { return R().stringEvaluate(expresion); }
  prueba::UiDePrueba ui;
};

TEST_F(DataBridge, ATableArrivesAsADataFrameUnderEitherSeparatorAndComesBack) {
  for (const char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    const std::string decimal = separador == '.' ? "1.5" : "1,5";
    TablaDePrueba t(3, 3);
    t->FNombreTabla = "ensayo";
    const char* etiquetas[] = {"Peso seco", "Sitio", "Fecha"};
    const TTipoDato tipos[] = {tdReal, tdCategoria, tdfecha};
    const std::string celdas[3][3] = {{decimal, "Río", "1"}, {"9", "x", "9"}, {"", "", "36526"}};
    for (int j = 1; j <= 3; ++j) {
      t->GrabarEtiqueta(j, etiquetas[j - 1]);
      t->GrabarTipoDato(j, tipos[j - 1]);
      for (int i = 1; i <= 3; ++i) t->grabarceldadirecta(Row{i}, Col{j}, celdas[i - 1][j - 1]);
    }
    t->SetFilaSeleccionada(2, false);
    pasarcontenidodeunagrillaaR(*t, nullptr, nullptr, nullptr, "d");

    EXPECT_EQ(Texto("paste(names(d), sapply(d, function(x) class(x)[1]), collapse=' ')"),
              "Peso.seco numeric Sitio factor Fecha Date");
    EXPECT_EQ(R().intEvaluate("nrow(d)"), 2);
    EXPECT_EQ(R().doubleEvaluate("d[1,1]"), 1.5);
    EXPECT_TRUE(R().booleanEvaluate("is.na(d[2,1]) && is.na(d[2,2])"));
    EXPECT_EQ(Texto("as.character(d[1,2])"), "Río");
    // Day 1 is 31 December 1899, day 36526 is 1 January 2000.
    EXPECT_EQ(Texto("paste(format(d$Fecha, '%d-%m-%Y'), collapse=' ')"), "31-12-1899 01-01-2000");
    EXPECT_FALSE(R().booleanEvaluate("exists('misclases')"));
    EXPECT_TRUE(SoloElTemporalDeR(RUTATEMPORAL)) << separador;

    TablaDePrueba nueva;
    AgregarTablaRAUnaTablaCorvana("d", *nueva, nullptr, nullptr, 0, false);
    ASSERT_EQ(nueva->LeerNroCampos(), 3);
    EXPECT_EQ(nueva->LeerEtiqueta(1), "Peso.seco");
    EXPECT_EQ(nueva->LeerTipoDato(1), tdReal);
    EXPECT_EQ(nueva->LeerTipoDato(2), tdCategoria);
    EXPECT_EQ(Celda(*nueva, 1, 1), decimal);
    EXPECT_EQ(Celda(*nueva, 2, 1), "");  // R's NA
    EXPECT_EQ(Celda(*nueva, 1, 2), "Río");
    EXPECT_EQ(Celda(*nueva, 2, 2), "");
    EXPECT_FALSE(R().booleanEvaluate("exists('colclass')"));
    EXPECT_TRUE(SoloElTemporalDeR(RUTATEMPORAL));
  }
}

TEST_F(DataBridge, InteractionColumnsOfFactorsOrOfNumbersOnly) {
  R().ENR("d <- data.frame(A=factor(c('a','b')), B=factor(c('x','y')), x=c(2,3), z=c(4,5))");
  struct Caso {
    std::string termino, nombre;
    int columnas;  // of d afterwards
  };
  const Caso casos[] = {
      {"A", "", 4},   {"A:B", "A_B", 5}, {"x * z", "x_z", 6},
      {"A*x", "", 6}, {"A:B", "A_B", 6},  // the second call finds the column
  };
  for (const Caso& caso : casos) {
    std::string nombre = "sin tocar";
    CrearVariableCombinada(caso.termino, "d", nombre);
    EXPECT_EQ(nombre, caso.nombre) << caso.termino;
    EXPECT_EQ(R().intEvaluate("ncol(d)"), caso.columnas) << caso.termino;
  }
  EXPECT_EQ(Texto("paste(d$A_B, collapse=' ')"), "a_x b_y");
  // R: with(data.frame(x=c(2,3), z=c(4,5)), x*z) gives 8 15.
  EXPECT_EQ(Texto("paste(d$x_z, collapse=' ')"), "8 15");
  EXPECT_FALSE(R().booleanEvaluate("exists('clnames')"));

  // A quote in a term stays inside its literal or its backtick name; R then only reports
  // that there is no such column, and the data frame is detached again.
  std::string nombre;
  EXPECT_THROW(CrearVariableCombinada("A:B\")+q(\"no", "d", nombre), ErrorCorvana);
  EXPECT_FALSE(R().booleanEvaluate("'d' %in% search()"));
  EXPECT_EQ(R().intEvaluate("ncol(d)"), 6);
}

TEST_F(DataBridge, ObjectsComeBackIntoNewAndExistingTables) {
  R().ENR("altura <- data.frame(altura=c(1.5, 2)); pesos <- c(3.5, NA, 4)");
  R().ENR("f <- factor(c('10', '20', '10')); Caso <- 1");
  {  // a one-column data frame into the freshly opened active table and its window
    GrillaSinVentana grilla;
    TablaDeVentana ventana(grilla);
    std::vector<std::string> captions;
    ventana.alCambiarCaption = [&](const std::string& c) { captions.push_back(c); };
    for (int j = 1; j <= 2; ++j) ventana.Tabla().AsignarColumna(j);  // as a new table has
    lastdata = &ventana.Tabla();
    GenerarTablaCorvana("altura", "Alturas", nullptr);
    const TGrilla& t = ventana.Tabla();
    ASSERT_EQ(t.LeerNroCampos(), 1);
    EXPECT_EQ(t.LeerEtiqueta(1), "altura");
    EXPECT_EQ(t.LeerTipoDato(1), tdReal);
    EXPECT_EQ(Celda(t, 2, 1), "2");
    EXPECT_EQ(captions, (std::vector<std::string>{"altura", "Alturas"}));
    EXPECT_EQ(t.Fextensionpordefecto, ".CDB2");
    lastdata = nullptr;
  }
  {  // a numeric vector: one real column labelled with the R name, NA left empty
    TablaDePrueba t;
    AgregarTablaRAUnaTablaCorvana("pesos", *t, nullptr, nullptr, 0, false);
    ASSERT_EQ(t->LeerNroCampos(), 1);
    EXPECT_EQ(t->LeerEtiqueta(1), "pesos");
    EXPECT_EQ(t->LeerTipoDato(1), tdReal);
    EXPECT_EQ(t->LeerNroRegistros(), 3);
    EXPECT_EQ(Celda(*t, 1, 1) + "|" + Celda(*t, 2, 1) + "|" + Celda(*t, 3, 1), "3.5||4");
  }
  {  // a factor whose levels look like numbers still gives categories, in the active rows
    TablaDePrueba t(1, 5);
    t->GrabarNroCampos(1);
    t->SetFilaSeleccionada(2, false);
    t->SetFilaSeleccionada(3, false);
    AgregarTablaRAUnaTablaCorvana("f", *t, nullptr, nullptr, 1, false);
    EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);
    std::string columna;
    for (int i = 1; i <= 5; ++i) columna += Celda(*t, i, 2) + "|";
    EXPECT_EQ(columna, "10|||20|10|");
  }
  {  // with a rows list, the k-th value of every column lands in the k-th listed row
    R().ENR("m <- data.frame(v=c(1, 2), g=factor(c('p', 'q')))");
    TablaDePrueba t(2, 3);
    const TVectorEntero filas = Vector({3, 1});
    AgregarTablaRAUnaTablaCorvana("m", *t, &filas, nullptr, 0, false);
    EXPECT_EQ(Celda(*t, 3, 1) + Celda(*t, 3, 2) + Celda(*t, 1, 1) + Celda(*t, 1, 2), "1p2q");
    EXPECT_EQ(Celda(*t, 2, 1), "");
  }
  {  // after the last column, in a group made unique, with colour and descriptions
    R().ENR("res <- data.frame(a=c(0.5), b=c(0.01))");
    TablaDePrueba t(1, 1);
    t->GrabarNroCampos(1);
    t->LeerColumnas(1)->Atributos->grupos = {"Prueba"};
    std::string grupo = "Prueba";
    const std::vector<std::string> etiquetas{"Media", "p-valor"};
    const std::vector<std::string> descripciones{"la media", "el p"};
    AgregarTablaRAUnaTablaCorvana("res", *t, nullptr, &etiquetas, 0, grupo, 0x00FF00,
                                  &descripciones, false);
    EXPECT_EQ(grupo, "Prueba 1");
    ASSERT_EQ(t->LeerNroCampos(), 3);
    EXPECT_EQ(t->LeerEtiqueta(3), "p-valor");
    EXPECT_EQ(t->LeerDecimales(3), 6);
    EXPECT_EQ(t->leerDescripcion(2), "la media");
    EXPECT_EQ(t->LeerColumnas(3)->Atributos->grupos, std::vector<std::string>{"Prueba 1"});
    EXPECT_EQ(t->LeerColumnas(2)->Atributos->color, 0x00FF00u);
  }
  {  // by name into the active table: a known label is overwritten, "Caso" gets a column
    R().ENR("n <- data.frame(peso=c(7, 8), Caso=c(100, 200))");
    TablaDePrueba t(1, 2);
    t->GrabarNroCampos(1);
    t->GrabarEtiqueta(1, "Peso");
    lastdata = t.tabla.get();
    AgregarAUnaTablaCorvana("n", nullptr);
    ASSERT_EQ(t->LeerNroCampos(), 2);
    EXPECT_EQ(Celda(*t, 2, 1), "8");
    EXPECT_EQ(t->LeerEtiqueta(2), "Caso");
    EXPECT_EQ(Celda(*t, 1, 2), "100");
    EXPECT_EQ(t->LeerCelda(Row{1}, Col{0}), "1");
  }
}

TEST_F(DataBridge, AnalysisColumnsVectorsAndMatrices) {
  TablaDePrueba t(1, 4);
  t->GrabarNroCampos(1);
  TOperGen operador;
  operador.setFuenteDatos(t.tabla.get());
  operador.RegistrosDe = Vector({1, 3, 4});
  t->grabarceldadirecta(Row{3}, Col{1}, "5");
  AgregarSobreescribirColumnaEnTablaActiva(operador, "c(1.5, NA, 2)", "Pred", false, 3,
                                           Vector({1, 2, 3}), "predichos");
  ASSERT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(Celda(*t, 1, 2) + "|" + Celda(*t, 3, 2) + "|" + Celda(*t, 4, 2), "1.5||2");
  EXPECT_EQ(t->LeerDecimales(2), 3);
  EXPECT_EQ(t->leerDescripcion(2), "predichos");
  AgregarSobreescribirColumnaEnTablaActiva(operador, "c(7, 8)", "Pred", true, 1, Vector({3, 1}));
  ASSERT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(Celda(*t, 1, 2) + "|" + Celda(*t, 3, 2) + "|" + Celda(*t, 4, 2), "8||7");
  AgregarSobreescribirColumnaEnTablaActiva(operador, "1", "Caso", true, 0, Vector({1}));
  EXPECT_EQ(t->LeerNroCampos(), 3);  // never the case numbers
  EXPECT_FALSE(R().booleanEvaluate("exists('myvector')"));

  TvectorReal v;
  pasarVectorRaCorvana(v, "c(1, NA, 1/3)");
  ASSERT_EQ(v.Count(), 3);
  EXPECT_EQ(v.Getvalue(1), 1.0);
  EXPECT_EQ(v.Getvalue(2), MissingValue);
  EXPECT_DOUBLE_EQ(v.Getvalue(3), 1.0 / 3.0);

  Tmatriz m;
  m.dim(2, 3);
  const double valores[2][3] = {{1.5, -2, 1e-7}, {MissingValue, 4, 1234567.25}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) m.Setvalue(i, j, valores[i - 1][j - 1]);
  pasarMatrizCorvanaAR(m, "mm");
  EXPECT_EQ(Texto("paste(names(mm), collapse=' ')"), "V1 V2 V3");
  EXPECT_TRUE(R().booleanEvaluate("is.na(mm[2,1])"));
  EXPECT_TRUE(SoloElTemporalDeR(RUTATEMPORAL));
  Tmatriz vuelta;
  pasarMatrizRaCorvana(vuelta, "mm");
  ASSERT_EQ(vuelta.GetRows(), 2);
  ASSERT_EQ(vuelta.GetColumns(), 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(vuelta.Getvalue(i, j), valores[i - 1][j - 1]);
  EXPECT_FALSE(R().booleanEvaluate("exists('.miVector')"));
}

// An empty text or one holding a tab or a line break would break the unquoted file's line
// into the wrong fields: every value stays in its own column, the text with blanks.
TEST_F(DataBridge, EmptyTextsAndLineBreaksKeepEveryValueInItsColumn) {
  R().ENR(
      "d <- data.frame(a = c('', 'x', 'y'), b = 1:3, c = c('p', '', 'q\tr'),"
      " e = factor(c('s\nt', 'u', '')), f = c(1.5, 2.5, NA))");
  TablaDePrueba t;
  AgregarTablaRAUnaTablaCorvana("d", *t, nullptr, nullptr, 0, false);
  ASSERT_EQ(t->LeerNroCampos(), 5);
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  std::string filas;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 5; ++j) filas += Celda(*t, i, j) + "|";
    filas += "\n";
  }
  EXPECT_EQ(filas, "|1|p|s t|1.5|\nx|2||u|2.5|\ny|3|q r|||\n");
  // The classes come from the object itself.
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
  EXPECT_EQ(t->LeerTipoDato(4), tdCategoria);
  EXPECT_TRUE(R().booleanEvaluate("identical(d$a, c('', 'x', 'y'))"));
  EXPECT_TRUE(SoloElTemporalDeR(RUTATEMPORAL));
}

}  // namespace data_bridge_test
}  // namespace corvana
