// The reading of an R package's data set as the stand-in connector sees it: the name split,
// the requests in their order, the names that never reach R, and the decimal separator of
// the numbers that come back.
#include "r/r_data_set.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <algorithm>

#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/table_formats.h"
#include "data/window/window_table.h"
#include "tests/r/bridge_requests.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace r_data_set_requests_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::RespuestaGuionada;

// The connector's replies in order: "" for a command without result, else the JSON result.
std::vector<RespuestaGuionada> Resultados(std::initializer_list<const char*> resultados) {
  std::vector<RespuestaGuionada> respuestas;
  for (const std::string r : resultados)
    respuestas.push_back(r.empty() ? RespuestaGuionada{}
                                   : RespuestaGuionada{200, "{\"result\":" + r + "}"});
  return respuestas;
}

TEST(PartirNombreDeRDataSet, DataSetAndPackage) {
  const struct {
    const char* archivo;
    const char* datos;
    const char* paquete;
  } casos[] = {
      {"iris.R&datasets", "iris", "datasets"},
      {"state\x01x77.R&datasets", "state.x77", "datasets"},
      {" iris .R&  datasets ", "iris", "datasets"},
      {"iris.R&datasets&otro", "iris", "datasets"},
      {".iris.R&datasets", "iris", "datasets"},
      {"iris.R&", "iris", ""},
      {"iris", "iris", ""},
  };
  for (const auto& c : casos) {
    const NombreDeRDataSet n = PartirNombreDeRDataSet(c.archivo);
    EXPECT_EQ(n.datos, c.datos) << c.archivo;
    EXPECT_EQ(n.paquete, c.paquete) << c.archivo;
  }
}

// A data window's table over a grid without a window, read through the registered reader.
class RDataSetRequests : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    lector_ = FormatosRegistrados().LeerRDataSet;
    RegistrarLectorDeRDataSet();
  }
  void TearDown() override {
    FormatosRegistrados().LeerRDataSet = lector_;
    PedidosDelPuente::TearDown();
  }
  int Abrir(const std::string& nombre) {
    ventana.SetFileName(nombre);
    return ventana.AbrirTabla(ventana.GetFileName());
  }
  // The resource of every request with its R code.
  std::vector<std::string> Pedidos() const {
    std::vector<std::string> pedidos;
    const std::vector<std::string> codigos = Codigos();
    for (std::size_t k = 0; k < codigos.size(); ++k) {
      const std::string& destino = servidor.Pedidos()[k].destino;
      pedidos.push_back(destino.substr(destino.rfind('/') + 1) + ": " + codigos[k]);
    }
    return pedidos;
  }
  std::string Columna(int j) const {
    const TGrilla& t = ventana.Tabla();
    std::string s;
    for (int i = 1; i <= t.LeerNroRegistros(); ++i)
      s += std::string(t.LeerColumnas(j)->Strings(i)) + "|";
    return s;
  }

  GrillaSinVentana grilla;
  TablaDeVentana ventana{grilla};

 private:
  FormatosDeTabla::Lector lector_;
};

TEST_F(RDataSetRequests, AskForNamesAndColumnsByPositionInTheirOrder) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  servidor.Responder(
      Resultados({"", "", "", "2", "3", R"(["Sepal.Length","Species"])", "", "1", "",
                  R"(["5.1",null,"4.7"])", "", "2", "", R"(["setosa","setosa","virginica"])", ""}));
  ASSERT_EQ(Abrir("iris.R&datasets"), 1);
  const std::vector<std::string> esperado{
      "evaluateNoResult: data(list = \"iris\", package = \"datasets\")",
      "evaluateNoResult: iris<-as.data.frame(iris)",
      "evaluateNoResult: cn=colnames(iris)",
      "evalExpresionForIntResult: length(cn)",
      "evalExpresionForIntResult: dim(iris)[1]",
      "getStringVector: enc2utf8(as.character(cn))",
      "evaluateNoResult: rm(cn)",
      "evalExpresionForIntResult: if (is.numeric(iris[[1]])) 1L else if (is.factor(iris[[1]]) "
      "|| is.character(iris[[1]])) 2L else 0L",
      "evaluateNoResult: VC=as.character(iris[[1]])",
      "getStringVector: enc2utf8(as.character(VC))",
      "evaluateNoResult: rm(VC)",
      "evalExpresionForIntResult: if (is.numeric(iris[[2]])) 1L else if (is.factor(iris[[2]]) "
      "|| is.character(iris[[2]])) 2L else 0L",
      "evaluateNoResult: VC=as.character(iris[[2]])",
      "getStringVector: enc2utf8(as.character(VC))",
      "evaluateNoResult: rm(VC)",
  };
  EXPECT_EQ(Pedidos(), esperado);

  const TGrilla& t = ventana.Tabla();
  ASSERT_EQ(t.LeerNroCampos(), 2);
  ASSERT_EQ(t.LeerNroRegistros(), 3);
  EXPECT_EQ(t.LeerEtiqueta(1), "Sepal.Length");
  EXPECT_EQ(t.LeerEtiqueta(2), "Species");
  EXPECT_EQ(t.LeerTipoDato(1), tdReal);
  EXPECT_EQ(t.LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(Columna(1), "5.1||4.7|");  // R's NA arrives as an empty text
  EXPECT_EQ(Columna(2), "setosa|setosa|virginica|");

  // The data set's name makes it a new table, which asks for a name when saved.
  EXPECT_EQ(ventana.GetFileName(), "iris");
  EXPECT_EQ(ventana.Caption(), "iris");
  EXPECT_EQ(ventana.FTipoTabla, NewTable);
  EXPECT_TRUE(t.FEditada);
  EXPECT_FALSE(ventana.GuardarTabla());
  EXPECT_EQ(ui.ui.pedidos.size(), 1u);

  // One step a column under the caption with the size.
  const std::vector<std::string>& p = ui.ui.progreso;
  const auto titulo = std::find(p.begin(), p.end(), "FijarTitulo(Abriendo tabla : iris (3 x 2))");
  ASSERT_NE(titulo, p.end());
  std::vector<std::string> despues;
  const auto fin = std::find(titulo, p.end(), "Ocultar()");
  ASSERT_NE(fin, p.end());
  std::copy_if(titulo + 1, fin + 1, std::back_inserter(despues), [](const std::string& s) {
    return s.starts_with("FijarPosicion(1") || s == "Mostrar()" || s == "Ocultar()";
  });
  EXPECT_EQ(despues, (std::vector<std::string>{"Mostrar()", "FijarPosicion(1,1)",
                                               "FijarPosicion(1,2)", "Ocultar()"}));
  EXPECT_NE(std::find(p.begin(), titulo, "FijarRango(1,0,2)"), titulo);
}

TEST_F(RDataSetRequests, OneColumnAsksForTheFirstNameAsAText) {
  servidor.Responder(
      Resultados({"", "", "", "1", "2", R"("precip")", "", "1", "", R"(["67","54.7"])", ""}));
  ASSERT_EQ(Abrir("precip.R&datasets"), 1);
  const std::vector<std::string> pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 11u);
  EXPECT_EQ(pedidos[5], "evalExpresionForStringResult: enc2utf8(as.character(cn[1]))");
  ASSERT_EQ(ventana.Tabla().LeerNroCampos(), 1);
  EXPECT_EQ(ventana.Tabla().LeerEtiqueta(1), "precip");
  EXPECT_EQ(Columna(1), "67|54.7|");
}

// A numeric column's value written with either separator is stored in the program's form; a
// text that is a number neither way is stored as it came.
TEST_F(RDataSetRequests, NumbersTakeTheProgramsDecimalSeparator) {
  for (const char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    servidor.Responder(
        Resultados({"", "", "", "2", "3", R"(["a","b"])", "", "1", "", R"(["3,5","3.5","1"])", "",
                    "1", "", R"(["2","3,5;","x"])", ""}));
    GrillaSinVentana otraGrilla;
    TablaDeVentana otra(otraGrilla);
    otra.SetFileName("d.R&datasets");
    ASSERT_EQ(otra.AbrirTabla(otra.GetFileName()), 1) << separador;
    const std::string numero = separador == '.' ? "3.5" : "3,5";
    const TGrilla& t = otra.Tabla();
    EXPECT_EQ(t.LeerColumnas(1)->Strings(1), numero) << separador;
    EXPECT_EQ(t.LeerColumnas(1)->Strings(2), numero) << separador;
    EXPECT_EQ(t.LeerTipoDato(1), tdReal) << separador;
    EXPECT_EQ(t.LeerColumnas(2)->Strings(2), "3,5;") << separador;
    EXPECT_EQ(t.LeerColumnas(2)->Strings(3), "x") << separador;
  }
}

// A factor's or character column's texts are categories as R wrote them, whatever they look
// like ("3,5", "10/05/20", "1"); a numeric column's Inf, -Inf and NaN are empty cells of a
// numeric column; any other class (dates, logicals) is typed from its texts as before.
TEST_F(RDataSetRequests, TextsStayTextsAndNonFiniteNumbersStayNumeric) {
  for (const char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    servidor.Responder(
        Resultados({"", "", "", "3", "4", R"(["texto","x","fecha"])", "", "2", "",
                    R"(["3,5","10/05/20","1","3.5"])", "", "1", "", R"(["Inf","2","-Inf","NaN"])",
                    "", "0", "", R"(["15/03/2024",null,"15/03/2024","16/03/2024"])", ""}));
    GrillaSinVentana otraGrilla;
    TablaDeVentana otra(otraGrilla);
    otra.SetFileName("d.R&datasets");
    ASSERT_EQ(otra.AbrirTabla(otra.GetFileName()), 1) << separador;
    const TGrilla& t = otra.Tabla();
    EXPECT_EQ(t.LeerTipoDato(1), tdCategoria) << separador;
    const char* textos[] = {"3,5", "10/05/20", "1", "3.5"};
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(t.LeerColumnas(1)->Strings(i), textos[i - 1]) << separador << " " << i;
    EXPECT_EQ(t.LeerTipoDato(2), tdReal) << separador;
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(t.LeerColumnas(2)->Strings(i), i == 2 ? "2" : "") << separador << " " << i;
    EXPECT_EQ(t.LeerTipoDato(3), tdfecha) << separador;
  }
}

// Names from a file name that are not plain R names never reach R; neither does anything
// without a connector, which fails the same way.
TEST_F(RDataSetRequests, NamesThatAreNoRNamesFailWithoutARequest) {
  for (const char* nombre :
       {"x);system(\"id\");(y.R&datasets", "iris.R&datasets\");system(\"id", "iris.R&",
        "2x.R&datasets", "iris.R&data sets", "if.R&datasets", "/datos/iris.R&datasets"}) {
    GrillaSinVentana otraGrilla;
    TablaDeVentana otra(otraGrilla);
    otra.SetFileName(nombre);
    EXPECT_EQ(otra.AbrirTabla(otra.GetFileName()), 3) << nombre;
  }
  EXPECT_TRUE(servidor.Pedidos().empty());

  RCon.reset();
  EXPECT_EQ(Abrir("iris.R&datasets"), 3);
  EXPECT_TRUE(servidor.Pedidos().empty());
}

}  // namespace r_data_set_requests_test
}  // namespace corvana
