/*
 * Drives TRConnector against a scripted local server and checks both directions: the method,
 * target and body the client sends, and the value or ErrorCorvana a reply turns into. The fixture
 * points the global port at that server for one test and then restores it. Replies queued with
 * Responder are used up in order, one per request, so a test's calls must follow its script.
 * Bodies are compared as text, so member order and number format matter too. The last test uses a
 * closed port to get no reply.
 */
#include <gtest/gtest.h>

#include <QtNetwork/QTcpServer>
#include <cmath>
#include <limits>

#include "core/errors.h"
#include "core/missing_value.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "tests/r/fake_connector.h"

namespace corvana {
namespace r_connector_requests_test {

using prueba::ConectorFalso;
using prueba::PedidoRecibido;
using prueba::RespuestaGuionada;

const std::string kToken = "trOvelKindaXu";

bool TieneEncabezado(const PedidoRecibido& p, const std::string& linea) {
  for (const std::string& e : p.encabezados)
    if (e == linea) return true;
  return false;
}

// A client of the stand-in connector, on the subdomain SBD42.
class RequestsToTheConnector : public ::testing::Test {
 protected:
  // The client member already exists when this runs, so the tests rely on it reading port at each
  // request and not at construction.
  void SetUp() override {
    anterior_ = port;
    // The subdomain travels inside port: with 5000 it becomes "5000/SBD42", and the request
    // targets then start with /SBD42/.
    port = std::to_string(servidor.Puerto()) + "/SBD42";
  }
  void TearDown() override { port = anterior_; }
  // The only request the stand-in received.
  const PedidoRecibido& Unico() const {
    EXPECT_EQ(servidor.Pedidos().size(), 1u);
    return servidor.Pedidos().back();
  }
  ConectorFalso servidor;
  TRConnector cliente;
  std::string anterior_;
};

TEST_F(RequestsToTheConnector, VectorSettersPostTheirRecordsWithMembersInProtocolOrder) {
  struct Caso {
    std::function<void()> enviar;
    std::string recurso;
    std::string cuerpo;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Caso casos[] = {
      {[&] {
         cliente.setIntVector("v", {1, 2, 3});
       },
       "setIntVector", R"({"token":"trOvelKindaXu","arrayInt":[1,2,3],"varName":"v"})"},
      {[&] {
         cliente.setBooleanVector("b", {true, false});
       },
       "setBooleanVector",
       R"({"token":"trOvelKindaXu","arrayBoolean":[true,false],"varName":"b"})"},
      // Shortest exact decimals; missing values and NaN travel as null, +Inf as "Inf".
      {[&] {
         // -inf goes out as null although +inf has a text of its own, and 1e300 gains a plus sign
         // in its exponent.
         cliente.setDoubleVector("d", {0.1, MissingValue, NAN, inf, -inf, 1e300, -2.5});
       },
       "setDoubleVector",
       R"({"token":"trOvelKindaXu","arrayDouble":[0.1,null,null,"Inf",null,1e+300,-2.5],"varName":"d"})"},
      {[&] {
         cliente.setStringVector("s", {"ñandú", "a\"b\\c\nd\x01"});
       },
       "setStringVector",
       "{\"token\":\"trOvelKindaXu\",\"arrayString\":[\"ñandú\",\"a\\\"b\\\\c\\nd\\u0001\"],"
       "\"varName\":\"s\"}"},
      {[&] { cliente.setIntVector("vacio", {}); }, "setIntVector",
       R"({"token":"trOvelKindaXu","arrayInt":[],"varName":"vacio"})"},
  };
  for (const Caso& caso : casos) {
    caso.enviar();
    // The server keeps the requests of earlier cases, so the last one belongs to the call just
    // made.
    const PedidoRecibido& p = servidor.Pedidos().back();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.destino, "/SBD42/" + caso.recurso);
    EXPECT_EQ(p.cuerpo, caso.cuerpo);
    EXPECT_TRUE(TieneEncabezado(p, "Content-Type: application/json")) << caso.recurso;
    EXPECT_TRUE(TieneEncabezado(p, "Accept: application/json")) << caso.recurso;
  }
}

// Text results are asked for through enc2utf8(as.character(...)), which also turns factors and
// numbers into text; the other calls send the expression unchanged.
TEST_F(RequestsToTheConnector, EvaluationsPostTheExpressionAndWrapTextResultsInUtf8) {
  struct Caso {
    std::function<void()> enviar;
    std::string recurso;
    std::string expresion;
  };
  const Caso casos[] = {
      {[&] { cliente.ENR("a <- 1; b <- 2"); }, "evaluateNoResult", "a <- 1; b <- 2"},
      {[&] { cliente.booleanEvaluate("x > 1"); }, "evalExpresionForBoolResult", "x > 1"},
      {[&] { cliente.intEvaluate("length(x)"); }, "evalExpresionForIntResult", "length(x)"},
      {[&] { cliente.doubleEvaluate("mean(x)"); }, "evalExpresionForDoubleResult", "mean(x)"},
      {[&] { cliente.stringEvaluate("x"); }, "evalExpresionForStringResult",
       "enc2utf8(as.character(x))"},
      {[&] { cliente.getBooleanVector("x"); }, "getBooleanVector", "x"},
      {[&] { cliente.getIntVector("x"); }, "getIntVector", "x"},
      {[&] { cliente.getDoubleVector("x"); }, "getDoubleVector", "x"},
      {[&] { cliente.getStringVector("levels(f)"); }, "getStringVector",
       "enc2utf8(as.character(levels(f)))"},
  };
  for (const Caso& caso : casos) {
    caso.enviar();
    const PedidoRecibido& p = servidor.Pedidos().back();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.destino, "/SBD42/" + caso.recurso);
    // The expression is pasted in without JSON escaping, so a new case with a quote or backslash
    // would need its escaped form here.
    EXPECT_EQ(p.cuerpo, R"({"token":"trOvelKindaXu","expresion":")" + caso.expresion + "\"}");
  }
}

// Each value is percent-encoded before the parameters are joined, so the & and = inside "a
// b&c=d+ñ" become %26 and %3D and can't split the query; ñ gives its two UTF-8 bytes, %C3%B1.
TEST_F(RequestsToTheConnector, GetsAppendTheTokenAfterTheirOwnEncodedParameters) {
  cliente.setStringVar("v", "a b&c=d+ñ");
  cliente.setWorkingDirectory("/tmp/con blancos");
  cliente.setSource("/tmp/s.R");
  cliente.getWorkingDirectory();
  const std::string destinos[] = {
      "/SBD42/setStringVar?varName=v&value=a%20b%26c%3Dd%2B%C3%B1&token=trOvelKindaXu",
      "/SBD42/setWorkingDirectory?directory=%2Ftmp%2Fcon%20blancos&token=trOvelKindaXu",
      "/SBD42/setSource?fileName=%2Ftmp%2Fs.R&token=trOvelKindaXu",
      "/SBD42/getWorkingDirectory?token=trOvelKindaXu",
  };
  ASSERT_EQ(servidor.Pedidos().size(), std::size(destinos));
  for (std::size_t i = 0; i < std::size(destinos); ++i) {
    EXPECT_EQ(servidor.Pedidos()[i].metodo, "GET");
    EXPECT_EQ(servidor.Pedidos()[i].destino, destinos[i]);
    EXPECT_TRUE(TieneEncabezado(servidor.Pedidos()[i], "Accept: application/json"));
  }
}

TEST_F(RequestsToTheConnector, GetStringVarAssignsFetchesAndRemovesATemporaryVariable) {
  // Three requests need three replies: the empty ones answer the assignment and the removal, and
  // the middle one carries the text.
  servidor.Responder({{}, {200, R"({"result":"hola"})"}, {}});
  EXPECT_EQ(cliente.getStringVar("z"), "hola");
  const auto& p = servidor.Pedidos();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].destino, "/SBD42/evaluateNoResult");
  // The delimiter j is needed because the text itself contains )", which would end a plain raw
  // string.
  EXPECT_EQ(p[0].cuerpo, R"({"token":"trOvelKindaXu","expresion":")"
                         R"j(my.utf8.converted.var.wopk.name=enc2utf8(as.character(z))"})j");
  EXPECT_EQ(
      p[1].destino,
      "/SBD42/getStringVarByName?varName=my.utf8.converted.var.wopk.name&token=trOvelKindaXu");
  EXPECT_EQ(p[2].cuerpo,
            R"j({"token":"trOvelKindaXu","expresion":"rm(my.utf8.converted.var.wopk.name)"})j");
}

TEST_F(RequestsToTheConnector, RepliesGiveTheirResultOrTheDefaultsOfAMissingOne) {
  // A further member is ignored; no result gives false, 0, "" or an empty array.
  servidor.Responder({{200, R"({"result":true,"x":1})"},
                      {200, "{}"},
                      {200, "{}"},
                      {200, "{}"},
                      {200, "{}"},
                      {200, "{}"},
                      {200, R"({"result":-7})"},
                      {200, R"({"result":0.30000000000000004})"},
                      {200, R"({"result":"ñu"})"}});
  // Nine calls for nine replies: the first gets true, the next five get {} and must give their
  // defaults, and the last three get real values.
  EXPECT_TRUE(cliente.booleanEvaluate("e"));
  EXPECT_FALSE(cliente.booleanEvaluate("e"));
  EXPECT_EQ(cliente.intEvaluate("e"), 0);
  EXPECT_EQ(cliente.doubleEvaluate("e"), 0.0);
  EXPECT_EQ(cliente.stringEvaluate("e"), "");
  EXPECT_TRUE(cliente.getDoubleVector("e").empty());
  EXPECT_EQ(cliente.intEvaluate("e"), -7);
  // Needs all 17 significant digits; a reader that rounded to 15 would give 0.3.
  EXPECT_EQ(cliente.doubleEvaluate("e"), 0.30000000000000004);
  EXPECT_EQ(cliente.stringEvaluate("e"), "ñu");

  // R's NA (null) and infinities, element by element.
  servidor.Responder({{200, R"({"result":[1.5,null,"Inf","-Inf"]})"},
                      {200, R"({"result":[3,null]})"},
                      {200, R"({"result":[true,null,false]})"},
                      {200, R"({"result":["a",null]})"},
                      {200, R"({"result":null})"},
                      {200, R"({"result":[7]})"}});
  const auto d = cliente.getDoubleVector("e");
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0], 1.5);
  EXPECT_FALSE(EsValido(d[1]));
  EXPECT_EQ(d[2], std::numeric_limits<double>::infinity());
  EXPECT_EQ(d[3], -std::numeric_limits<double>::infinity());
  // In these three vectors null turns into 0, false or "", so a missing element looks the same as
  // a real one.
  EXPECT_EQ(cliente.getIntVector("e"), (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ(cliente.getBooleanVector("e"), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(cliente.getStringVector("e"), (std::vector<std::string>{"a", ""}));
  // A null result differs from an absent one: it gives MissingValue here, where {} gave 0.0 above.
  // The equality also shows that MissingValue is not a NaN.
  EXPECT_EQ(cliente.doubleEvaluate("e"), MissingValue);
  EXPECT_EQ(cliente.getIntVector("e"), (std::vector<std::int32_t>{7}));
}

TEST_F(RequestsToTheConnector, ABodyThatIsNoJsonObjectRaises) {
  // Both come with status 200, so it is the body that raises: the first is not JSON, the second is
  // valid JSON but an array.
  servidor.Responder({{200, "no es json"}, {200, "[true]"}});
  EXPECT_THROW(cliente.booleanEvaluate("e"), ErrorCorvana);
  EXPECT_THROW(cliente.booleanEvaluate("e"), ErrorCorvana);
}

TEST_F(RequestsToTheConnector, ServerErrorsRaiseTheHeaderLinesAndOtherStatusesAreReplies) {
  servidor.Responder({{500, R"({"error":"boom"})"}, {503, "{}"}, {404, R"({"result":true})"}});
  try {
    cliente.booleanEvaluate("stop('x')");
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    const std::string texto = e.what();
    // The headers are listed as name=value, and the server's error text from the body stays out.
    EXPECT_NE(texto.find("Content-Type=application/json"), std::string::npos) << texto;
    EXPECT_NE(texto.find("X-Prueba=si"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("boom"), std::string::npos) << texto;
  }
  // ENR reports its code instead of the headers.
  try {
    // Takes the 503 reply. The message is built from the expression sent, not from anything in the
    // reply.
    cliente.ENR("stop('x')");
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "Error (stop('x'))");
  }
  // Takes the 404, whose body is read like that of a 200.
  EXPECT_TRUE(cliente.booleanEvaluate("e"));
}

TEST(RequestsWithoutAConnector, NoAnswerRaisesAnEmptyTextAndEnrItsCode) {
  QTcpServer cerrado;  // a port that was free and is closed again: nobody answers there
  ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost, 0));
  const std::string anterior = port;
  // The number has to be read before close(), after which serverPort() returns 0.
  port = std::to_string(cerrado.serverPort()) + "/SBD1";
  cerrado.close();
  TRConnector cliente;
  try {
    cliente.getDoubleVector("x");
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "");
  }
  try {
    cliente.ENR("1");
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "Error (1)");
  }
  EXPECT_THROW(cliente.setDoubleVector("x", {1}), ErrorCorvana);
  port.clear();  // no address at all
  EXPECT_THROW(cliente.getWorkingDirectory(), ErrorCorvana);
  // Restored by hand, as this test has no fixture; a fatal check after the change of port would
  // skip this line.
  port = anterior;
}

}  // namespace r_connector_requests_test
}  // namespace corvana
