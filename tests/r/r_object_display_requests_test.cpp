// The R code of showing a data frame, as the stand-in connector receives it: columns are
// classified once and addressed by position, and every cell comes in one request, whatever
// the number of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "r/r_object_display.h"
#include "tests/r/bridge_requests.h"

namespace corvana {
namespace r_object_display_requests_test {

using prueba::RespuestaGuionada;
using Lineas = std::vector<std::string>;

const RespuestaGuionada kNada{200, "{}"};
RespuestaGuionada Resultado(const std::string& json) { return {200, R"({"result":)" + json + "}"}; }

class ObjectDisplayRequests : public prueba::PedidosDelPuente {};

// The cells of the copy, column after column, as the display asks R for them.
const std::string kCeldas =
    "enc2utf8(as.character(unlist(lapply(MiSymboloOriginal,function(x){x<-as.character(x);"
    "length(x)<-NROW(MiSymboloOriginal);x[is.na(x)]<-\"NA\";x}),use.names=FALSE)))";

TEST_F(ObjectDisplayRequests, TheOperatorsFormClassifiesOnceAndReadsEveryCellInOneRequest) {
  servidor.Responder({
      Resultado(R"("TRUE")"),  // !is.null
      kNada,                   // the copy
      Resultado("true"),       // is.data.frame
      Resultado("true"),       // nrow > 0
      Resultado("false"),      // is.table
      kNada,                   // cn
      Resultado("2"),          // length(cn)
      Resultado(R"(["p-valor","f"])"),
      kNada,               // rm(cn)
      Resultado("2"),      // rows
      Resultado("true"),   // column 1 numeric
      Resultado("false"),  // column 2 not
      kNada,               // column 2 as text
      Resultado(R"(["0.01","NA","x","y"])"),
  });
  TOperGen operador;
  const int antes = operador.Resultado->Count();
  MostrarGuardarUnDataFrame("", "d", operador, false, false);
  EXPECT_EQ(Codigos(), (Lineas{
                           "enc2utf8(as.character(!is.null(d)))",
                           "MiSymboloOriginal<-d",
                           "is.data.frame(MiSymboloOriginal)",
                           "nrow(MiSymboloOriginal)>0",
                           "is.table(MiSymboloOriginal)",
                           "cn<-colnames(MiSymboloOriginal)",
                           "length(cn)",
                           "enc2utf8(as.character(cn))",
                           "rm(cn)",
                           "dim(MiSymboloOriginal)[1]",
                           "is.numeric(MiSymboloOriginal[[1]])",
                           "is.numeric(MiSymboloOriginal[[2]])",
                           "MiSymboloOriginal[[2]]<-as.character(MiSymboloOriginal[[2]])",
                           kCeldas,
                           "rm(MiSymboloOriginal)",
                       }));
  const Lineas& l = operador.Resultado->Lineas();
  EXPECT_EQ(Lineas(l.begin() + antes, l.end()),
            (Lineas{"<H2>", "", "</H2>", "<H2>", "", "</H2>", "<TBL>", "Cp-valor", "Cf", "<P>",
                    "P0.01", "Cx", "<P>", "C", "Cy", "</TBL>"}));
}

TEST_F(ObjectDisplayRequests, TheDocumentFormAsksAboutEachColumnOnceNotAboutEachCell) {
  servidor.Responder({
      Resultado("false"),  // is.null
      kNada,               // the copy
      Resultado("true"),   // is.data.frame
      Resultado("true"),   // nrow > 0
      kNada,               // cn
      Resultado("2"), Resultado(R"(["a","b"])"), kNada, Resultado("3"), Resultado("true"),
      Resultado("false"),                    // column 1 numeric, not integer
      Resultado("true"), Resultado("true"),  // column 2 numeric and integer
  });
  TResultado documento;
  mostrarUnDataFrame("", "d", documento, false, false);
  const Lineas codigos = Codigos();
  EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "is.numeric(MiSymboloOriginal[[1]])"), 1);
  EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "is.integer(MiSymboloOriginal[[2]])"), 1);
  EXPECT_EQ(std::count_if(codigos.begin(), codigos.end(),
                          [](const std::string& c) { return c.find("is.") == 0; }),
            6);
  // The three rows' cells in one request, then the clean-up.
  EXPECT_EQ(codigos.size(), 13u + 1 + 1);
  EXPECT_EQ(codigos[13], kCeldas);
  EXPECT_EQ(codigos.back(), "rm(MiSymboloOriginal)");
  // Nothing in the code refers to a column by its name.
  for (const std::string& c : codigos) EXPECT_EQ(c.find('$'), std::string::npos) << c;
}

TEST_F(ObjectDisplayRequests, AboveThreeHundredRowsTheOperatorsFormShowsProgress) {
  for (const int filas : {300, 301}) {
    servidor.Responder({Resultado(R"("TRUE")"), kNada, Resultado("true"), Resultado("true"),
                        Resultado("false"), kNada, Resultado("1"), Resultado(R"(["v"])"), kNada,
                        Resultado(std::to_string(filas)), Resultado("true"),
                        Resultado(R"("FALSE")")});
    TOperGen operador;
    ui.ui.progreso.clear();
    const std::size_t antes = servidor.Pedidos().size();
    MostrarGuardarUnDataFrame("Grande", "g", operador, false, false);
    // As many requests for 301 rows as for 300: the cells come in one.
    EXPECT_EQ(servidor.Pedidos().size() - antes, 12u + 1 + 1);
    const Lineas& l = operador.Resultado->Lineas();
    EXPECT_EQ(std::count(l.begin(), l.end(), "<P>"), filas);
    const Lineas& p = ui.ui.progreso;
    if (filas == 300) {
      EXPECT_TRUE(p.empty());
    } else {
      EXPECT_EQ(std::count(p.begin(), p.end(), "FijarTitulo(Grande)"), 1);
      EXPECT_NE(std::find(p.begin(), p.end(), "FijarRango(1,0,301)"), p.end());
      EXPECT_EQ(std::count(p.begin(), p.end(), "Ocultar()"), 1);
    }
  }
}

}  // namespace r_object_display_requests_test
}  // namespace corvana
