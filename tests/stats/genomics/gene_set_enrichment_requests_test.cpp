// The Gene Ontology enrichment report's R code, as the stand-in connector receives it: the
// whole transcript after the table transfer, folders and caption as R texts, the inclusion
// criteria sent only with one per ordering criterion, the thresholds as read from the fields
// (either decimal separator, fallbacks for unreadable text, never the typed text) and stored
// in the preferences, the output folder from the table's file or from the folder browser
// (no folder: no run), and the frame named after the partition key.
#include "stats/genomics/gene_set_enrichment.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/gene_set_enrichment_dialog.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/bridge_requests.h"
#include "tests/support/regional_settings.h"

namespace corvana::gene_set_enrichment_requests_test {

using Lineas = std::vector<std::string>;

const std::string kTrampaGO = ".my.TRconnector.String.Error.Message";
const std::string kAperturaGO = "tryCatch({";
const std::string kCierreGO =
    ";.comandoR.result=T},error=function(e)" + kTrampaGO + "<<-as.character(e))";

// The requests from custID on: a text vector as "vector name: a|b", a command run in R's
// error trap as "run: ...", the trap's own requests left out.
Lineas DesdeCustID(const std::vector<prueba::PedidoRecibido>& pedidos) {
  Lineas lineas;
  for (const prueba::PedidoRecibido& p : pedidos) {
    std::string linea = prueba::CodigoDePedido(p);
    if (linea.rfind(kAperturaGO, 0) == 0 && linea.size() > kCierreGO.size() &&
        linea.compare(linea.size() - kCierreGO.size(), kCierreGO.size(), kCierreGO) == 0)
      linea = "run: " + linea.substr(kAperturaGO.size(),
                                     linea.size() - kAperturaGO.size() - kCierreGO.size());
    else if (linea.find(kTrampaGO) != std::string::npos ||
             linea.find(".comandoR.result") != std::string::npos)
      continue;
    if (p.destino.find("setStringVector") != std::string::npos) {
      const QJsonObject cuerpo =
          QJsonDocument::fromJson(QByteArray::fromStdString(p.cuerpo)).object();
      std::string valores;
      for (const QJsonValue v : cuerpo.value("arrayString").toArray())
        valores += (valores.empty() ? "" : "|") + v.toString().toStdString();
      linea = "vector " + cuerpo.value("varName").toString().toStdString() + ": " + valores;
    }
    if (lineas.empty() && linea.rfind("custID=", 0) != 0) continue;
    lineas.push_back(linea);
  }
  return lineas;
}

// Whether a request read the transfer file into the frame.
bool TablaEnviadaComo(const Lineas& codigos, const std::string& marco) {
  return std::any_of(codigos.begin(), codigos.end(),
                     [&](const std::string& c) { return c.rfind(marco + "=read.table(", 0) == 0; });
}

// "CUST" (categories), two ordering criteria "t 1", "t2" and two inclusion criteria "p1",
// "p2"; the dialog's operator on it, with the roles set as the selector sets them.
class EnriquecimientoEnElPuente : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    programa_ = DefaultPath;
    preferencias_ = preferencias;
    DefaultPath = "/prog/";
    const char* etiquetas[] = {"t 1", "CUST", "t2", "p1", "p2"};
    for (int j = 1; j <= 5; ++j) {
      t->GrabarEtiqueta(j, etiquetas[j - 1]);
      for (int i = 1; i <= 3; ++i) t->grabarceldadirecta(Row{i}, Col{j}, j == 2 ? "G" : "0.5");
    }
    t->GrabarTipoDato(2, tdCategoria);
    t->FNombreTabla = R"(genes "x")";
    servidor.alRecibir = [this](const prueba::PedidoRecibido& p) {
      const std::string codigo = prueba::CodigoDePedido(p);
      std::string respuesta = "{}";
      if (codigo == "enc2utf8(as.character(MyResults$reportname))")
        respuesta = R"({"result":["GSEreport"]})";
      if (codigo == "enc2utf8(as.character(MyResults$outputfilename))")
        respuesta = R"({"result":["/res/GSEreport.RData"]})";
      if (codigo.rfind("length(", 0) == 0) respuesta = R"({"result":0})";
      if (codigo == "!is.null(" + kTrampaGO + ")") respuesta = R"({"result":false})";
      if (codigo == ".comandoR.result") respuesta = R"({"result":true})";
      servidor.Responder({{200, respuesta}});
    };
    d = std::make_unique<TFSunflowerOntologyDialog>();
    op().setFuenteDatos(t.tabla.get());
    Rol(op().ListaY, 1);
    Rol(op().ListaY, 3);
    Rol(op().ListaF, 2);
    op().RegistrosDe.Setvalue(1, 1);
    op().RegistrosDe.Setvalue(2, 2);
    op().RegistrosDe.Setvalue(3, 3);
    d->elegirCarpeta = [this](const std::string& titulo) {
      titulos.push_back(titulo);
      return carpetaElegida;
    };
    d->mostrarModal = [this] {
      ++mostrado;
      return static_cast<int>(resultadoModal);
    };
  }
  void TearDown() override {
    d.reset();
    DefaultPath = programa_;
    preferencias = preferencias_;
    PedidosDelPuente::TearDown();
  }
  TOperGen& op() { return *d->Metodo; }
  // The requests after the first `antes`.
  std::vector<prueba::PedidoRecibido> Desde(std::size_t antes) const {
    const auto& p = servidor.Pedidos();
    return {p.begin() + static_cast<long>(antes), p.end()};
  }
  void Rol(ListaDeRol& lista, int j) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(j);
    lista.Add(t->LeerNombre(j), std::move(indice));
  }
  // One run of the first partition.
  void Correr() {
    op().AlgoritmoEjecutado = false;
    op().Estado = 0;
    d->MetodoAlgoritmo(op());
  }

  prueba::TablaDePrueba t{5, 3};
  std::unique_ptr<TFSunflowerOntologyDialog> d;
  std::string carpetaElegida = "/res/a\"b";
  QDialog::DialogCode resultadoModal = QDialog::Accepted;
  Lineas titulos;
  int mostrado = 0;

 private:
  std::string programa_;
  std::vector<std::string> preferencias_;
};

TEST_F(EnriquecimientoEnElPuente, TranscripcionDeUnaTablaSinGuardarYSinCovariables) {
  d->cbCC->setChecked(false);
  d->cbSAF->setChecked(true);
  Correr();
  // The unsaved table asked for the folder before the dialog was shown.
  EXPECT_EQ(titulos, Lineas{"Seleccionar directorio para resultados"});
  EXPECT_EQ(mostrado, 1);
  EXPECT_TRUE(TablaEnviadaComo(Codigos(), "R.data00"));
  EXPECT_EQ(DesdeCustID(servidor.Pedidos()),
            (Lineas{
                R"(custID="CUST")",
                "custIndex=which(colnames(R.data00)==custID)",
                "R.data00=R.data00[,c(custIndex,setdiff(seq(ncol(R.data00)),custIndex))]",
                R"(source("/prog/RSources/progressbar.r"))",
                R"(source("/prog/RSources/SunFlowerAgilent4x4GO.r"))",
                "BPGo=TRUE",
                "CCGo=FALSE",
                "MFGo=TRUE",
                "SaveAnnotationFiles=TRUE",
                R"(templatepath="/prog/RSources")",
                R"(outputpath="/res/a\"b")",
                "pvaluethreshold=0.01",
                R"(ReportFileName="GSEreport")",
                R"(ReportTitle="Gene Set Enrichment Analysis for Sunflower")",
                R"(OrderingCriteriaFileName="genes \"x\"")",
                "myInclusionCriteriaThreshold=0.1",
                "myInclusionCriteriaDataFrame=NULL",
                "myCovariatesDataFrame=R.data00",
                "run: MyResults=GetDiferenciallyExpressedOntologies(myCovariatesDataFrame,"
                "myInclusionCriteriaDataFrame,myInclusionCriteriaThreshold,templatepath,"
                "outputpath,pvaluethreshold,BPGo,CCGo,MFGo,SaveAnnotationFiles,ReportFileName,"
                "ReportTitle,OrderingCriteriaFileName)",
                "enc2utf8(as.character(MyResults$reportname))",
                "enc2utf8(as.character(MyResults$outputfilename))",
                "length(MyResults$tables)",
                "length(MyResults$tables)",
                "length(names(MyResults$tables))",
            }));
  std::string documento;
  for (const std::string& linea : op().Resultado->Lineas()) documento += linea + "\n";
  for (const char* texto : {"Report [GSEreport.pdf]", "R work-space [/res/GSEreport.RData]",
                            "Report and workspace saved at [/res/a\"b]"})
    EXPECT_NE(documento.find(texto), std::string::npos) << texto;
}

TEST_F(EnriquecimientoEnElPuente, CriteriosDeInclusionSoloUnoPorCriterioDeOrden) {
  // Covariates of another count stay out of the ranked frame but are not inclusion criteria.
  const Lineas conCovariables{
      "vector myInclusionCriteriaDataFrameLables: p1|p2",
      "myCovariatesDataFrame=R.data00[,setdiff(colnames(R.data00),"
      "myInclusionCriteriaDataFrameLables)]",
      "myInclusionCriteriaDataFrame=R.data00[,myInclusionCriteriaDataFrameLables]"};
  const Lineas otraCantidad{"vector myInclusionCriteriaDataFrameLables: p1",
                            "myCovariatesDataFrame=R.data00[,setdiff(colnames(R.data00),"
                            "myInclusionCriteriaDataFrameLables)]",
                            "myInclusionCriteriaDataFrame=NULL"};
  const struct {
    std::vector<int> covariables;
    Lineas esperado;
  } casos[] = {{{4, 5}, conCovariables}, {{4}, otraCantidad}};
  for (const auto& caso : casos) {
    op().ListaZ.EliminarTramo(0, op().ListaZ.Count());
    for (int j : caso.covariables) Rol(op().ListaZ, j);
    const std::size_t antes = servidor.Pedidos().size();
    Correr();
    const Lineas tr = DesdeCustID(Desde(antes));
    ASSERT_GE(tr.size(), 16 + caso.esperado.size());
    EXPECT_EQ(Lineas(tr.begin() + 16, tr.begin() + 16 + static_cast<long>(caso.esperado.size())),
              caso.esperado);
  }
}

TEST_F(EnriquecimientoEnElPuente, UmbralesLeidosEnviadosYGuardados) {
  const struct {
    char separador;
    const char* pvalor;
    const char* umbral;
    const char* pvalorMostrado;
    const char* umbralMostrado;
    const char* pvalorR;
    const char* umbralR;
  } casos[] = {
      {'.', "0,05", "0.100", "0.05", "0.1", "0.05", "0.1"},
      {',', "0,05", "0.2", "0.05", "0.2", "0.05", "0.2"},
      {'.', "5", "1", "5", "1", "5", "1"},
      {'.', "2,5", "3,0", "2.5", "3.0", "2.5", "3"},
      // Unreadable text: the fallbacks, never the text.
      {'.', "0.05); q(", "x", "0.05", "1", "0.05", "1"},
  };
  for (const auto& caso : casos) {
    prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal(caso.separador));
    d->lePvalue->setText(QString::fromUtf8(caso.pvalor));
    d->leThresholdGeneInclusion->setText(QString::fromUtf8(caso.umbral));
    const std::size_t antes = servidor.Pedidos().size();
    Correr();
    const Lineas tr = DesdeCustID(Desde(antes));
    ASSERT_GT(tr.size(), 15u) << caso.pvalor;
    EXPECT_EQ(tr[11], std::string("pvaluethreshold=") + caso.pvalorR) << caso.pvalor;
    EXPECT_EQ(tr[15], std::string("myInclusionCriteriaThreshold=") + caso.umbralR) << caso.umbral;
    EXPECT_EQ(d->lePvalue->text().toStdString(), caso.pvalorMostrado);
    EXPECT_EQ(d->leThresholdGeneInclusion->text().toStdString(), caso.umbralMostrado);
    EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_GSEA_pvaluetoenter").Rotulo,
              caso.pvalorMostrado);
    EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_GSEA_thresholdtoretainagene").Rotulo,
              caso.umbralMostrado);
  }
  // Read when a dialog is created.
  ActualizarPreferencias("prf_GSEA_pvaluetoenter", std::string("0.001"));
  ActualizarPreferencias("prf_GSEA_thresholdtoretainagene", std::string(""));
  TFSunflowerOntologyDialog nuevo;
  EXPECT_EQ(nuevo.lePvalue->text().toStdString(), "0.001");
  EXPECT_EQ(nuevo.leThresholdGeneInclusion->text().toStdString(), "0.10");
}

TEST_F(EnriquecimientoEnElPuente, CarpetaDeSalida) {
  // A table read from a file: its folder, without asking.
  t->FFileName = c.Escribir("datos/genes.cdb2", "x");
  Correr();
  EXPECT_TRUE(titulos.empty());
  EXPECT_EQ(d->leOutputDirectory->text().toStdString(), c.Ruta("datos"));
  const Lineas conArchivo = DesdeCustID(servidor.Pedidos());
  ASSERT_GT(conArchivo.size(), 10u);
  EXPECT_EQ(conArchivo[10], "outputpath=\"" + c.Ruta("datos") + "\"");

  // Double-clicking any of the three fields browses; a chosen folder replaces the field, a
  // cancelled browse keeps it.
  for (QLineEdit* campo : {d->leOutputDirectory, d->lePvalue, d->leThresholdGeneInclusion}) {
    carpetaElegida = "/otra";
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(campo, &doble);
    EXPECT_EQ(d->leOutputDirectory->text().toStdString(), "/otra");
    d->leOutputDirectory->setText(QStringLiteral("/antes"));
    carpetaElegida.clear();
    QApplication::sendEvent(campo, &doble);
    EXPECT_EQ(d->leOutputDirectory->text().toStdString(), "/antes");
  }
  EXPECT_EQ(titulos.size(), 6u);

  // An unsaved table and no folder: no dialog, nothing sent, the run ends.
  t->FFileName.clear();
  titulos.clear();
  mostrado = 0;
  const std::size_t antes = servidor.Pedidos().size();
  Correr();
  EXPECT_EQ(titulos.size(), 1u);
  EXPECT_EQ(mostrado, 0);
  EXPECT_EQ(op().Estado, 1);
  // Cancelled: nothing sent either.
  carpetaElegida = "/res";
  resultadoModal = QDialog::Rejected;
  Correr();
  EXPECT_EQ(op().Estado, 1);
  EXPECT_EQ(servidor.Pedidos().size(), antes);
}

TEST_F(EnriquecimientoEnElPuente, ConParticionElMarcoLlevaLaClave) {
  Correr();
  const std::size_t antes = servidor.Pedidos().size();
  op().ListaB.Add(t->LeerNombre(2), nullptr);
  op().GrabarClaveActiva("lote 1");
  // A later partition: the options are not shown again, the frame is sent under its name.
  d->MetodoAlgoritmo(op());
  EXPECT_EQ(mostrado, 1);
  const Lineas codigos = Codigos();
  EXPECT_TRUE(TablaEnviadaComo(Lineas(codigos.begin() + static_cast<long>(antes), codigos.end()),
                               "R.datalote.1"));
  const Lineas t2 = DesdeCustID(Desde(antes));
  ASSERT_GT(t2.size(), 2u);
  EXPECT_EQ(t2[1], "custIndex=which(colnames(R.datalote.1)==custID)");
  EXPECT_EQ(d->misdatos, "R.datalote.1");
}

}  // namespace corvana::gene_set_enrichment_requests_test
