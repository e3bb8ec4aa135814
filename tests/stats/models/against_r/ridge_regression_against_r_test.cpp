// Ridge regression through the real connector and the shipped support script: the
// coefficients equal MASS::lm.ridge at the penalty the run chose (two regressors) and the
// closed form of the same model (one regressor, where lm.ridge refuses), the fitted values go
// to the records used, the coefficient tables open, the R-square curve is drawn into a PNG in
// the temporary folder when there is no display, and an R error stops the run at its command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/platform/folders.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "stats/ecology/ridge_regression_run.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "texts/shared.h"

namespace corvana {
namespace ridge_regression_against_r_test {

// 12 records: x2 missing in record 4, y1 in record 9, y2 in record 6; y3 empty throughout.
const std::vector<std::string> kX1 = {"1", "2", "3", "4",  "5",  "6",
                                      "7", "8", "9", "10", "11", "12"};
const std::vector<std::string> kX2 = {"3.1", "0.4", "2.2", "",    "4.9", "1.3",
                                      "3.7", "2.8", "0.9", "4.1", "1.8", "2.5"};
const std::vector<std::string> kY1 = {"-0.79", "1.54", "1.22", "2.4",  "-0.11", "4.63",
                                      "2.17",  "4.28", "",     "4.81", "6.78",  "7.2"};
const std::vector<std::string> kY2 = {"1.5", "1.8",  "0.5",  "0.9",  "0.8",  "",
                                      "0.4", "-0.8", "-0.5", "-1.3", "-0.7", "-2.1"};

class RidgeEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (display) display_ = display;
    unsetenv("DISPLAY");
    std::filesystem::create_directories(DefaultPath + "RSources");
    for (const char* script : {"RidgeRegression.r", "graphics_window.r"})
      std::filesystem::copy_file(carpetas::Programa() + "RSources/" + script,
                                 DefaultPath + "RSources/" + script);
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    const std::vector<std::string> vacia(12, "");
    const std::vector<std::string> etiquetas = {"y1", "y2", "x1", "x2", "y3"};
    int j = 0;
    for (const auto* columna : {&kY1, &kY2, &kX1, &kX2, &vacia}) {
      ++j;
      tabla->GrabarEtiqueta(j, etiquetas[static_cast<std::size_t>(j - 1)]);
      prueba::LlenarColumna(*tabla, j, tdReal, *columna);
    }
    tabla->GrabarNroRegistros(12);
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Prueba";
    op.OpcionesSelector = TopcionesSelector{};
    op.SetYlabel("Variables");
    op.SetZlabel("Regresoras");
    op.Algoritmo = [this](TOperGen& o) { RegresionRidge(o, opciones); };
  }
  void TearDown() override {
    if (display_) setenv("DISPLAY", display_->c_str(), 1);
    lastdata = nullptr;
    RCon.reset();
    SesionDeR::TearDown();
  }
  bool Correr(std::vector<std::string> ys, std::vector<std::string> xs) {
    s.roles = {{TCajaDeRol::Y, std::move(ys)}, {TCajaDeRol::Z, std::move(xs)}};
    // A coefficient table opened by an earlier run became the active one.
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(lastdata);
    return op.Ejecutar();
  }
  double Celda(int i, int j) {
    return RtlFormat::TextoAReal(tabla->LeerCelda(Row{i}, Col{j}), '.').value_or(std::nan(""));
  }
  bool Linea(const std::string& texto) const {
    for (const std::string& l : op.Resultado->Lineas())
      if (l == texto) return true;
    return false;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::VentanaPrincipalDeTablasNuevas tablasNuevas;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{6, 20};
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesRidge opciones;

 private:
  std::optional<std::string> display_;
};

TEST_F(RidgeEnR, MatchesLmRidgeAndTheClosedFormAndWritesTheFittedRecords) {
  // Two regressors, one response, the script's own grid; R's generator seeded first.
  RCon->ENR("set.seed(20261218)");
  opciones = {.repeticiones = 4,
              .graficar = true,
              .guardarPredichos = true,
              .sobrescribir = true,
              .guardarCoeficientes = true};
  ASSERT_TRUE(Correr({"y1"}, {"x1", "x2"})) << op.ErrorMessage;
  const double lambda = RCon->doubleEvaluate("resultado$lambda_that_maximizes_average_cv_rsquare");
  const std::vector<double> coeficientes = RCon->getDoubleVector("unname(resultado$RSCoeff)");
  const std::vector<double> mass = RCon->getDoubleVector(
      "unname(coef(MASS::lm.ridge(Y[ccXY]~as.matrix(X[ccXY,]),lambda=resultado$lambda_that_"
      "maximizes_average_cv_rsquare)))");
  ASSERT_EQ(coeficientes.size(), 3u);
  ASSERT_EQ(mass.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(coeficientes[k], mass[k], 1e-8) << k;
  EXPECT_EQ(RCon->getStringVector("names(resultado$RSCoeff)"),
            (std::vector<std::string>{"(Intercept)", "x1", "x2"}));
  EXPECT_EQ(RCon->intEvaluate("length(resultado$lambda)"), 100);

  EXPECT_TRUE(Linea("Coeficiente de penalización = " + RtlFormat::EscribirFijo(lambda, 4, '.')));
  const double r2 = RCon->doubleEvaluate("max(resultado$average_maximum_cv_rsquare[,1])");
  EXPECT_TRUE(Linea("R-cuadrado por validación cruzada = " + RtlFormat::EscribirFijo(r2, 3, '.')));

  // The fitted values in the records used; records 4 (no x2) and 9 (no y1) left empty.
  const int yhat = tabla->IndiceDe("RR_YHat", 2);
  ASSERT_GE(yhat, 1);
  EXPECT_EQ(tabla->LeerDecimales(yhat), 4);
  for (int i = 1; i <= 12; ++i) {
    if (i == 4 || i == 9) {
      EXPECT_EQ(tabla->LeerCelda(Row{i}, Col{yhat}), "") << i;
      continue;
    }
    EXPECT_NEAR(Celda(i, yhat), mass[0] + mass[1] * Celda(i, 3) + mass[2] * Celda(i, 4), 1e-8) << i;
  }

  // The coefficients in a new table, estimates with 6 decimals.
  ASSERT_EQ(tablasNuevas.ventanas.size(), 1u);
  TGrilla& tc = tablasNuevas.Tabla(0);
  EXPECT_EQ(tc.LeerEtiqueta(1), "Coeficientes");
  EXPECT_EQ(tc.LeerEtiqueta(2), "Estimación");
  EXPECT_EQ(tc.LeerDecimales(2), 6);
  EXPECT_EQ(tc.FNombreTabla, "Coeficientes");
  ASSERT_EQ(tc.LeerNroRegistros(), 3);
  EXPECT_EQ(tc.LeerCelda(Row{2}, Col{1}), "x1");
  for (int i = 1; i <= 3; ++i)
    EXPECT_NEAR(RtlFormat::TextoAReal(tc.LeerCelda(Row{i}, Col{2}), '.').value_or(0),
                mass[static_cast<std::size_t>(i - 1)], 1e-8);

  // Without a display the curve went to a PNG file of the temporary folder.
  RCon->ENR("dev.off()");
  EXPECT_TRUE(std::filesystem::exists(RUTATEMPORAL + "Rplot001.png"));

  // One regressor (the data frame kept whole), two responses, a grid from 0.5 to 20: the
  // closed form b = Sxy / (Sxx (1 + lambda/n)) for the second response at its penalty, whose
  // fitted values replace the first's in the one column.
  RCon->ENR("set.seed(3)");
  opciones = {.repeticiones = 3,
              .lambdaMinimo = 0.5,
              .lambdaMaximo = 20,
              .graficar = false,
              .guardarPredichos = true,
              .sobrescribir = true};
  ASSERT_TRUE(Correr({"y1", "y2"}, {"x1"})) << op.ErrorMessage;
  EXPECT_EQ(RCon->intEvaluate("length(resultado$lambda)"), 101);
  const double l2 = RCon->doubleEvaluate("resultado$lambda_that_maximizes_average_cv_rsquare");
  double n = 0, mx = 0, my = 0;
  for (int i = 1; i <= 12; ++i)
    if (i != 6) {
      ++n;
      mx += Celda(i, 3);
      my += Celda(i, 2);
    }
  mx /= n;
  my /= n;
  double sxy = 0, sxx = 0;
  for (int i = 1; i <= 12; ++i)
    if (i != 6) {
      sxy += (Celda(i, 3) - mx) * (Celda(i, 2) - my);
      sxx += (Celda(i, 3) - mx) * (Celda(i, 3) - mx);
    }
  const double b = sxy / (sxx * (1 + l2 / n));
  const std::vector<double> c2 = RCon->getDoubleVector("unname(resultado$RSCoeff)");
  ASSERT_EQ(c2.size(), 2u);
  EXPECT_NEAR(c2[0], my - b * mx, 1e-8);
  EXPECT_NEAR(c2[1], b, 1e-8);
  EXPECT_EQ(tabla->IndiceDe("RR_YHat", 2), yhat);
  for (int i = 1; i <= 12; ++i) {
    if (i == 6) {
      EXPECT_EQ(tabla->LeerCelda(Row{i}, Col{yhat}), "") << i;
      continue;
    }
    EXPECT_NEAR(Celda(i, yhat), my + b * (Celda(i, 3) - mx), 1e-8) << i;
  }

  // A response without values: R's error stops the run at the script's call, and the frame
  // reports its generic error.
  RCon->ENR("rm(coeficientes)");
  EXPECT_FALSE(Correr({"y3"}, {"x1"}));
  EXPECT_EQ(op.ErrorMessage, TextoDe(Texto::ErrorInespecifico));
  EXPECT_FALSE(RCon->booleanEvaluate("exists(\"coeficientes\")"));
}

TEST_F(RidgeEnR, TheScriptReturnsWhatTheProgramReads) {
  // Rows 3 and 7 of a data frame, the default grid, a closed form with no intercept.
  RCon->ENR("source(" + LiteralDeR(WinPathToRPath(DefaultPath) + "RSources/RidgeRegression.r") +
            ")");
  RCon->ENR(
      "set.seed(1);d=data.frame(a=c(1,4,2,8,5,7,3,6),b=c(2,1,5,3,8,4,7,6));"
      "d$y=1+d$a-0.5*d$b+c(.3,-.2,.1,.4,-.5,.2,-.1,0);d=d[-c(3,7),]");
  RCon->ENR(
      "r=CV_RidgeRegression(d$y,d[,c('a','b')],3,intercept=TRUE,lambda=NULL,"
      "fracciondevalidacion=0.3)");
  EXPECT_EQ(RCon->getStringVector("names(r)"),
            (std::vector<std::string>{"RSCoeff", "YHat", "lambda", "average_maximum_cv_rsquare",
                                      "lambda_that_maximizes_average_cv_rsquare"}));
  EXPECT_EQ(RCon->getStringVector("names(r$RSCoeff)"),
            (std::vector<std::string>{"(Intercept)", "a", "b"}));
  EXPECT_EQ(RCon->getStringVector("rownames(r$YHat)"),
            (std::vector<std::string>{"1", "2", "4", "5", "6", "8"}));
  EXPECT_EQ(RCon->intEvaluate("ncol(r$YHat)"), 1);
  EXPECT_TRUE(RCon->booleanEvaluate("isTRUE(all.equal(r$lambda,10^seq(-3,3,length.out=100)))"));
  EXPECT_EQ(RCon->intEvaluate("ncol(r$average_maximum_cv_rsquare)"), 1);
  EXPECT_EQ(RCon->intEvaluate("nrow(r$average_maximum_cv_rsquare)"), 100);
  EXPECT_TRUE(
      RCon->booleanEvaluate("identical(r$lambda_that_maximizes_average_cv_rsquare,"
                            "r$lambda[which.max(r$average_maximum_cv_rsquare[,1])])"));
  EXPECT_TRUE(RCon->booleanEvaluate(
      "isTRUE(all.equal(unname(r$RSCoeff),unname(coef(MASS::lm.ridge(y~a+b,d,"
      "lambda=r$lambda_that_maximizes_average_cv_rsquare))),tolerance=1e-10))"));
  // Without an intercept the column is scaled but not centred: b = Sxy / (Sxx + lambda s^2),
  // s^2 = Sxx / n of the raw column.
  EXPECT_TRUE(RCon->booleanEvaluate(
      "{x=d$a;s=sqrt(sum(x^2)/length(x));"
      "isTRUE(all.equal(unname(RidgeRegression_fit(d$y,as.matrix(d['a']),2,FALSE)),"
      "c(0,sum(x*d$y)/(sum(x^2)+2*s^2)),tolerance=1e-12))}"));
}

}  // namespace ridge_regression_against_r_test
}  // namespace corvana
