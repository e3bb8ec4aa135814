// Ridge regression on the stand-in connector: how the dialog's fields are read, the exact
// R commands of a run (the script path as one R literal, one regressor kept a data frame),
// the grid sent or not, and the fitted values written to the records the script names,
// overwriting or adding the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "stats/ecology/ridge_regression_run.h"
#include "tests/r/fake_connector.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace ridge_regression_test {

using prueba::Textos;

TEST(CamposDeRidge, FractionOutsideZeroOneOrNoNumberIsRefusedAndCommaIsRepaired) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  struct Caso {
    const char* texto;
    std::optional<double> fraccion;
  };
  for (const Caso& c :
       {Caso{"0", std::nullopt}, Caso{"1", std::nullopt}, Caso{"-1", std::nullopt},
        Caso{"texto", std::nullopt}, Caso{"", std::nullopt}, Caso{"0,25", 0.25}, Caso{"0.4", 0.4}})
    EXPECT_EQ(FraccionDeValidacionRidge(c.texto), c.fraccion) << c.texto;
  EXPECT_EQ(NumeroDeCampoRidge(""), std::nullopt);
  EXPECT_EQ(NumeroDeCampoRidge("2,5"), 2.5);
}

// The run on a table of 5 records, responses "Peso" and "Alto", regressor "Dosis" (record 3
// without it), the stand-in connector answering the queries of the run: 4 fitted rows, the
// records 1, 2, 4 and 5, the fitted values of the first and then the second response, the
// penalty and the R-square.
class RidgeEnConectorFalso : public prueba::CorridaDePrueba {
 protected:
  RidgeEnConectorFalso() {
    port_ = port;
    guardados_ = {RUTATEMPORAL, DefaultPath};
    port = std::to_string(servidor.Puerto()) + "/SBD7";
    RUTATEMPORAL = c.Ruta("temporal/");
    std::filesystem::create_directories(RUTATEMPORAL);
    DefaultPath = "/opt/Cor\"vana/";
    RCon = std::make_unique<TRConnector>();
    Columna(1, "Peso", tdReal, {"1", "2", "3", "4", "5"});
    Columna(2, "Alto", tdReal, {"2", "1", "4", "3", "6"});
    Columna(3, "Dosis", tdReal, {"0.5", "1", "", "2", "3"});
    op.SetZlabel("Regresoras");
    s.roles = {{TCajaDeRol::Y, {"Peso", "Alto"}}, {TCajaDeRol::Z, {"Dosis"}}};
    algoritmo = [this](TOperGen& o) { RegresionRidge(o, opciones); };
    servidor.alRecibir = [this](const prueba::PedidoRecibido& p) {
      const auto es = [&p](const char* recurso) {
        return p.destino.find(recurso) != std::string::npos;
      };
      if (es("evalExpresionForIntResult")) servidor.Responder({{200, R"({"result":4})"}});
      if (es("getIntVector")) servidor.Responder({{200, R"({"result":[1,2,4,5]})"}});
      if (es("getDoubleVector"))
        servidor.Responder({{200, ++respuesta_ == 1 ? R"({"result":[1.5,2.25,3,4.125]})"
                                                    : R"({"result":[10,20,30,40]})"}});
      if (es("evalExpresionForDoubleResult"))
        servidor.Responder({{200, prueba::CodigoDePedido(p).find("lambda_that") != std::string::npos
                                      ? R"({"result":0.123456})"
                                      : R"({"result":0.56789})"}});
    };
  }
  ~RidgeEnConectorFalso() override {
    RCon.reset();
    port = port_;
    RUTATEMPORAL = guardados_[0];
    DefaultPath = guardados_[1];
  }
  // The commands from the regressors' data frame on.
  Textos DesdeX() const {
    const Textos todos = servidor.Codigos();
    const auto x = std::ranges::find(todos, "X=RidgeData[,xnames,drop=FALSE]");
    return {x, todos.end()};
  }
  // The cells of column j, record by record.
  Textos Celdas(int j) {
    Textos celdas;
    for (int i = 1; i <= 5; ++i) celdas.push_back(tabla->LeerCelda(Row{i}, Col{j}));
    return celdas;
  }
  std::vector<int> ColumnasDePredichos() {
    std::vector<int> columnas;
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      if (tabla->LeerEtiqueta(j).starts_with("RR_YHat")) columnas.push_back(j);
    return columnas;
  }

  prueba::CarpetasDePrueba c;
  prueba::ConectorFalso servidor;
  TOpcionesRidge opciones;

 private:
  std::string port_;
  std::vector<std::string> guardados_;
  int respuesta_ = 0;
};

TEST_F(RidgeEnConectorFalso, SendsTheCommandsInOrderAndOverwritesTheFittedColumn) {
  opciones = {.repeticiones = 7,
              .lambdaMinimo = 0,
              .lambdaMaximo = 2,
              .fraccionDeValidacion = 0.25,
              .graficar = true,
              .guardarPredichos = true,
              .sobrescribir = true};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;

  // The names go as string vectors before anything else, the script path as one literal.
  const std::vector<prueba::PedidoRecibido>& pedidos = servidor.Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  EXPECT_NE(pedidos[0].destino.find("setStringVector"), std::string::npos);
  EXPECT_NE(pedidos[0].cuerpo.find("\"xnames\""), std::string::npos);
  EXPECT_NE(pedidos[0].cuerpo.find("\"Dosis\""), std::string::npos);
  EXPECT_NE(pedidos[1].cuerpo.find("\"ynames\""), std::string::npos);
  EXPECT_NE(pedidos[1].cuerpo.find("[\"Peso\",\"Alto\"]"), std::string::npos);
  EXPECT_EQ(prueba::CodigoDePedido(pedidos[2]),
            "source(\"/opt/Cor\\\"vana/RSources/RidgeRegression.r\")");

  const std::string llamada =
      "resultado=CV_RidgeRegression(Y[ccXY],X[ccXY,,drop=FALSE],7,intercept=TRUE,"
      "lambda=seq(0,2,0.02),fracciondevalidacion=0.25)";
  Textos porRespuesta;
  for (int j = 1; j <= 2; ++j) {
    const Textos una = {
        "Y=RidgeData[,ynames[" + std::to_string(j) + "]]",
        "completecasesY=complete.cases(Y)",
        "ccXY=completecasesX&completecasesY",
        llamada,
        "coeficientes=as.data.frame(cbind(names(resultado$RSCoeff),resultado$RSCoeff))",
        "colnames(coeficientes)=c(\"Coeficientes\",\"Estimación\")",
        "coeficientes[,2]=as.numeric(as.character(coeficientes[,2]))",
        "nrow(resultado$YHat)",
        "cc=as.numeric(rownames(resultado$YHat))",
        "cc",
        "myvector=as.numeric(c(resultado$YHat[,1]))",
        "myvector[is.na(myvector)]=-2^100",
        "myvector",
        "rm(myvector)",
        "resultado$lambda_that_maximizes_average_cv_rsquare",
        "resultado$average_maximum_cv_rsquare[which.max(resultado$average_maximum_cv_rsquare[,"
        "1]),]",
        "plot(resultado$lambda,resultado$average_maximum_cv_rsquare[,1],ylab=\"Aerage cross "
        "validated R-square\",xlab=\"Lambda\",type=\"l\")"};
    porRespuesta.insert(porRespuesta.end(), una.begin(), una.end());
  }
  Textos esperado = {"X=RidgeData[,xnames,drop=FALSE]", "completecasesX=complete.cases(X)"};
  esperado.insert(esperado.end(), porRespuesta.begin(), porRespuesta.end());
  EXPECT_EQ(DesdeX(), esperado);
  // The table went to R between the script and the regressors.
  const Textos todos = servidor.Codigos();
  EXPECT_TRUE(std::ranges::any_of(todos, [](const std::string& codigo) {
    return codigo.find("RidgeData") != std::string::npos &&
           codigo.find("read") != std::string::npos;
  }));

  // The second response's values replace the first's in the one column; record 3 stays empty.
  ASSERT_EQ(ColumnasDePredichos().size(), 1u);
  const int j = ColumnasDePredichos().front();
  EXPECT_EQ(Celdas(j), (Textos{"10", "20", "", "30", "40"}));
  EXPECT_EQ(tabla->LeerDecimales(j), 4);

  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_EQ(std::ranges::count(lineas, "Coeficiente de penalización = 0.1235"), 2);
  EXPECT_EQ(std::ranges::count(lineas, "R-cuadrado por validación cruzada = 0.568"), 2);
}

TEST_F(RidgeEnConectorFalso, WithoutOverwriteEachResponseAddsAColumnAndNoGridWithoutRange) {
  struct Caso {
    double a, b;
  };
  // Empty fields (0 and 0) and a minimum not below the maximum send no grid.
  for (const Caso& caso : {Caso{0, 0}, Caso{3, 1}}) {
    opciones = {.lambdaMinimo = caso.a,
                .lambdaMaximo = caso.b,
                .graficar = false,
                .guardarPredichos = caso.a == 0,
                .sobrescribir = false};
    op.AlgoritmoEjecutado = false;
    const std::size_t antes = servidor.Codigos().size();
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    const Textos todos = servidor.Codigos();
    const Textos codigos(todos.begin() + static_cast<std::ptrdiff_t>(antes), todos.end());
    EXPECT_EQ(std::ranges::count(codigos,
                                 "resultado=CV_RidgeRegression(Y[ccXY],X[ccXY,,drop=FALSE],5,"
                                 "intercept=TRUE,lambda=NULL,fracciondevalidacion=0.3)"),
              2)
        << caso.a << " " << caso.b;
    EXPECT_EQ(std::ranges::count_if(
                  codigos, [](const std::string& codigo) { return codigo.starts_with("plot("); }),
              0);
  }
  const std::vector<int> columnas = ColumnasDePredichos();
  ASSERT_EQ(columnas.size(), 2u);
  EXPECT_EQ(Celdas(columnas[0]), (Textos{"1.5", "2.25", "", "3", "4.125"}));
  EXPECT_EQ(Celdas(columnas[1]), (Textos{"10", "20", "", "30", "40"}));
}

}  // namespace ridge_regression_test
}  // namespace corvana
