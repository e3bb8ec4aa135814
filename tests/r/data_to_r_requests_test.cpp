// The R code of the transfers into R, as the stand-in connector receives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "analysis/analysis_operator.h"
#include "core/numeric/integer_vector.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/data_to_r.h"
#include "core/services/r_number_literals.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/bridge_requests.h"
#include "tests/support/integer_vector_literal.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace data_to_r_requests_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

using prueba::Vector;

// "Peso" (real), "Sitio" (categories), "Fecha" (dates) and a hidden "Oculta"; row 2
// inactive.
class TableToR : public prueba::PedidosDelPuente {
 protected:
  TableToR() : t(4, 3) {
    t->FNombreTabla = "ensayo 1";
    const char* etiquetas[] = {"Peso", "Sitio", "Fecha", "Oculta"};
    const TTipoDato tipos[] = {tdReal, tdCategoria, tdfecha, tdReal};
    for (int j = 1; j <= 4; ++j) {
      t->GrabarEtiqueta(j, etiquetas[j - 1]);
      t->GrabarTipoDato(j, tipos[j - 1]);
      for (int i = 1; i <= 3; ++i) t->grabarceldadirecta(Row{i}, Col{j}, "1");
    }
    t->SetVisible(4, false);
    t->SetFilaSeleccionada(2, false);
  }
  prueba::TablaDePrueba t;
};

TEST_F(TableToR, ClassesTheReadCommandUnderACommaDatesAndFactorFlags) {
  ConfiguracionRegionalDePrueba coma(ConSeparadorDecimal(','));
  const TVectorEntero columnas = Vector({1, 4, 2, 3});
  const TVectorEntero factores = Vector({1, 1, 0, 0});
  pasarcontenidodeunagrillaaR(*t, nullptr, &columnas, &factores, "mis datos");
  const std::string archivo = RUTATEMPORAL + "ensayo.1";
  const std::vector<std::string> esperado{
      "misclases=c()",
      "misclases=c(misclases,\"numeric\")",
      "misclases=c(misclases,\"factor\")",
      "misclases=c(misclases,\"numeric\")",
      "mis.datos=read.table(\"" + archivo +
          "\",header = TRUE,dec=\",\",sep=\"\\t\",quote=\"\",colClasses=misclases,"
          "comment.char = \"\",nrows=2,fileEncoding=\"UTF-8\")",
      "mis.datos[,3]=as.Date(mis.datos[,3],origin=\"30-12-1899\",format=\"%d-%m-%Y\")",
      "rm(misclases)",
      // Flagged (the hidden column's flag is not used) and categorical columns; the place
      // is the place in the data frame.
      "mis.datos[,1]=as.factor(mis.datos[,1])",
      "mis.datos[,2]=as.factor(mis.datos[,2])",
  };
  EXPECT_EQ(Codigos(), esperado);
  EXPECT_FALSE(std::filesystem::exists(archivo));
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

TEST_F(TableToR, ASelectionWithoutVisibleColumnsSendsNothing) {
  const TVectorEntero oculta = Vector({4});
  pasarcontenidodeunagrillaaR(*t, nullptr, &oculta, nullptr, "d");
  const TVectorEntero ninguna;
  pasarcontenidodeunagrillaaR(*t, nullptr, &ninguna, nullptr, "d");
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_TRUE(std::filesystem::is_empty(RUTATEMPORAL));
}

TEST(NumberLiterals, PointInRWhateverTheProgramsSeparator) {
  struct Caso {
    char separador;
    std::string texto, literal;
  };
  const Caso casos[] = {
      {'.', "1.5", "1.5"}, {'.', "1,5", "1.5"}, {'.', "abc", "NA"}, {'.', "-2E-7", "-2E-7"},
      {',', "1,5", "1.5"}, {',', "1.5", "1.5"}, {',', "", "NA"},    {',', "1e3", "1000"},
  };
  for (const Caso& caso : casos) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(caso.separador));
    EXPECT_EQ(numtoRStr(caso.texto), caso.literal) << caso.separador << " " << caso.texto;
    EXPECT_EQ(numtoRStr(1.5), "1.5") << caso.separador;
  }
  EXPECT_EQ(numtoRStr(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(numtoRStr(0.0 / 0.0), "NaN");
  EXPECT_EQ(numtoRStr(-1.0 / 0.0), "-Inf");
}

// An analysis of "mi ensayo" with Rinde as Y, Trat as X and Nombre as labels; the active
// partition holds rows 1 and 3 and its key is the last one.
class RolesToR : public prueba::PedidosDelPuente {
 protected:
  void Preparar(int filas) {
    t = std::make_unique<prueba::TablaDePrueba>(4, filas);
    TGrilla& tabla = **t;
    tabla.FNombreTabla = "mi ensayo";
    const char* etiquetas[] = {"Rinde", "Trat", "Dosis", "Nombre"};
    for (int j = 1; j <= 4; ++j) tabla.GrabarEtiqueta(j, etiquetas[j - 1]);
    operador.setFuenteDatos(&tabla);
    // As the selector fills them: the column's name with its index (Nombre by name only).
    const auto agregar = [&](ListaDeRol& lista, int j, bool conIndice) {
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      lista.Add(tabla.LeerNombre(j), conIndice ? std::move(indice) : nullptr);
    };
    agregar(operador.ListaY, 1, true);
    agregar(operador.ListaX, 2, true);
    agregar(operador.ListaL, 4, false);
    operador.RegistrosDe = Vector({1, 3});
    operador.Claves = {"a", "b\"); q(\""};
    operador.GrabarClaveActiva(operador.Claves.back());
    DefaultPath = c.Ruta("pro\"grama/");
  }
  void TearDown() override {
    DefaultPath = programa_;
    prueba::PedidosDelPuente::TearDown();
  }
  bool ProgresoMostrado() const {
    const std::string titulo = "FijarTitulo(Transfiriendo datos ( mi ensayo ) a R ...)";
    return std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(), titulo) != ui.ui.progreso.end();
  }
  std::string programa_ = DefaultPath;
  std::unique_ptr<prueba::TablaDePrueba> t;
  TOperGen operador;
};

TEST_F(RolesToR, RoleFramesPartitionAndFoldersInTheirOrder) {
  Preparar(3);
  PasarDatosYXZWP(operador);
  const std::vector<std::string> codigos = Codigos();
  const std::vector<std::string> inicio{
      "MyY<-c()", "MyX<-c()", "MyZ<-c()", "MyF<-c()", "MyW<-c()", "MyS<-c()", "MyColor<-c()",
      "MyLabels<-c()",
      // The key is a text of the data file: it stays one R literal.
      "MyPartition<-\"b\\\"); q(\\\"\"", "is.LastPartition<-TRUE"};
  ASSERT_GT(codigos.size(), inicio.size() + 4);
  EXPECT_EQ(std::vector<std::string>(codigos.begin(), codigos.begin() + 10), inicio);
  std::vector<std::string> lecturas;
  for (const std::string& codigo : codigos)
    if (codigo.find("=read.table(") != std::string::npos ||
        codigo.find("=as.factor(") != std::string::npos)
      lecturas.push_back(codigo.substr(0, codigo.find('=')) +
                         (codigo.find("nrows=2,") != std::string::npos ? " 2 rows" : ""));
  EXPECT_EQ(lecturas, (std::vector<std::string>{"MyY 2 rows", "MyX 2 rows", "MyX[,1]",
                                                "MyLabels 2 rows", "MyLabels[,1]"}));
  const std::string programa = c.Ruta("pro\\\"grama/");
  EXPECT_EQ(std::vector<std::string>(codigos.end() - 4, codigos.end()),
            (std::vector<std::string>{
                "myRSourcesDirectory=\"" + programa + "RSources/\"",
                "myTemporaryDirectory=\"" + RUTATEMPORAL + "\"",
                "myResourcesDirectory=\"" + programa + "recursos/\"",
                "myErrorReportFileName=\"" + programa + "recursos/reporterror.pdf\""}));
  EXPECT_FALSE(ProgresoMostrado());
}

TEST_F(RolesToR, ProgressOnlyAboveThreeThousandRowsAndTheCombinedFrames) {
  Preparar(3001);
  PasarDatosYXZWP(operador);
  EXPECT_TRUE(ProgresoMostrado());

  servidor.Responder({});
  const std::size_t antes = servidor.Pedidos().size();
  PasarTablaDeDatosA_R(operador, "datos");
  std::vector<std::string> codigos = Codigos();
  codigos.erase(codigos.begin(), codigos.begin() + static_cast<std::ptrdiff_t>(antes));
  // Y and X in table order, X flagged as a factor; the labels are not part of it.
  EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "misclases=c(misclases,\"numeric\")"), 2);
  EXPECT_EQ(codigos.back(), "datos[,2]=as.factor(datos[,2])");
}

}  // namespace data_to_r_requests_test
}  // namespace corvana
