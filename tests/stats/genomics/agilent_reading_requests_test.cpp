// The R code of an Agilent read, as the stand-in connector receives it: every command of both
// modes in order with every option, paths and the report title as R texts; a failed reading
// step ending the run before a table opens, a package that cannot be loaded, the gene
// filter read from the dialog and the clean-up of an earlier launch's lists at its creation.
#include "stats/genomics/agilent_reading.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "data/table/column_attributes.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/agilent_files_dialog.h"
#include "tests/r/bridge_requests.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/desktop_doubles.h"

namespace corvana::agilent_reading_requests_test {

using Lineas = std::vector<std::string>;

// The R variable that holds the text of a trapped error and is NULL when the command went well.
// The fake replies and the transcript both recognise the trap's requests by this name.
const std::string kTrampa = ".my.TRconnector.String.Error.Message";
// A trapped command sets .comandoR.result as its last step, so the flag is reached only if the
// command raised no error.
const std::string kCierreDeCorrida =
    ";.comandoR.result=T},error=function(e)" + kTrampa + "<<-as.character(e))";
// The run ending above also ends with this text, so the ending alone cannot tell a load from a
// run. The start of the request has to be checked too.
const std::string kCierreDeCarga = "},error=function(e)" + kTrampa + "<<-as.character(e))";

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool Empieza(const std::string& texto, const std::string& inicio) {
  return texto.rfind(inicio, 0) == 0;
}
bool Termina(const std::string& texto, const std::string& fin) {
  // The length is compared first because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return texto.size() >= fin.size() &&
         texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

// One line per request that carries a command of the read: "run: ..." for a command run in
// R's error trap, "load: ..." for a package load, "vector name: a|b" for a text vector
// passed, and the code of any other request; the error trap's own requests and those of
// the table transfer are left out.
Lineas Transcripcion(const std::vector<prueba::PedidoRecibido>& pedidos) {
  Lineas lineas;
  for (const prueba::PedidoRecibido& p : pedidos) {
    const QJsonObject cuerpo =
        QJsonDocument::fromJson(QByteArray::fromStdString(p.cuerpo)).object();
    // A vector is recognised by the request's destination, since its name and values travel as
    // JSON fields and not as R code.
    if (p.destino.find("setStringVector") != std::string::npos) {
      std::string valores;
      for (const QJsonValue v : cuerpo.value("arrayString").toArray())
        valores += (valores.empty() ? "" : "|") + v.toString().toStdString();
      lineas.push_back("vector " + cuerpo.value("varName").toString().toStdString() + ": " +
                       valores);
      continue;
    }
    const std::string codigo = prueba::CodigoDePedido(p);
    // Tested before the run form: a load resets the trap variable inside its own tryCatch, and
    // that prefix is what sets it apart.
    if (Empieza(codigo, "tryCatch({" + kTrampa + "=NULL;") && Termina(codigo, kCierreDeCarga)) {
      // Skips "tryCatch({", which is 10 characters, then the variable name and "=NULL;", which is
      // 6. What is left up to the closing text is the bare library call.
      const std::size_t inicio = 10 + kTrampa.size() + 6;
      lineas.push_back("load: " +
                       codigo.substr(inicio, codigo.size() - inicio - kCierreDeCarga.size()));
    } else if (Empieza(codigo, "tryCatch({") && Termina(codigo, kCierreDeCorrida)) {
      // Here the command follows the 10 characters of "tryCatch({" directly, so only they and the
      // closing text are cut off.
      lineas.push_back("run: " + codigo.substr(10, codigo.size() - 10 - kCierreDeCorrida.size()));
    } else if (codigo.find(kTrampa) == std::string::npos &&
               codigo.find(".comandoR.result") == std::string::npos &&
               codigo.find("is.vector(MA.Datos)") == std::string::npos &&
               codigo.find("is.data.frame(MA.Datos)") == std::string::npos &&
               codigo.find("cn") != 0 && codigo != "length(cn)" && codigo != "rm(cn)" &&
               !codigo.empty()) {
      // Commands sent outside the trap, such as source, rm and the report's assignments, are kept
      // word for word.
      lineas.push_back(codigo);
    }
  }
  return lineas;
}

// Plays the R side of the bridge: each request gets a canned reply, and one chosen command can be
// made to fail. The tests then read the recorded requests as a transcript.
class LecturaAgilentEnElPuente : public prueba::PedidosDelPuente {
 protected:
  void SetUp() override {
    PedidosDelPuente::SetUp();
    // Saved so that TearDown can put it back. The fixed path makes the source and template lines
    // the same on every machine.
    programa_ = DefaultPath;
    DefaultPath = "/prog/";
    // The error trap reports success, except for the command named in `falla`.
    servidor.alRecibir = [this](const prueba::PedidoRecibido& p) {
      const std::string codigo = prueba::CodigoDePedido(p);
      std::string respuesta = "{}";
      if (Empieza(codigo, "tryCatch({"))
        fallando_ = !falla.empty() && codigo.find(falla) != std::string::npos;
      if (codigo == "!is.null(" + kTrampa + ")")
        respuesta = fallando_ ? R"({"result":true})" : R"({"result":false})";
      else if (codigo == ".comandoR.result")
        respuesta = R"({"result":true})";
      else if (codigo == "enc2utf8(as.character(" + kTrampa + "))" &&
               p.destino.find("getStringVector") != std::string::npos) {
        // Reading the message as a vector ends the failure, so later questions about the trap
        // report success again. The text ends in a newline, which the messages shown to the user
        // do not have.
        respuesta = R"({"result":["Error: falla a proposito\n"]})";
        fallando_ = false;
      } else if (codigo == "enc2utf8(as.character(" + kTrampa + "))")
        respuesta = R"({"result":"Error: falla a proposito\n"})";
      else if (codigo == "length(MAgenesID)")
        respuesta = R"({"result":7})";
      // One reply is set for each request as it arrives. Code with no special answer gets an empty
      // JSON object.
      servidor.Responder({{200, respuesta}});
    };
  }
  void TearDown() override {
    // DefaultPath is a global, so it is restored for the tests that run after this one.
    DefaultPath = programa_;
    PedidosDelPuente::TearDown();
  }

  // Part of the R code of the trapped command that should fail. Empty means that none fails, and
  // code sent outside the trap is not compared with it.
  std::string falla;
  prueba::VentanaPrincipalDeTablasNuevas ventana;
  prueba::EscritorioDePrueba escritorio{false};

 private:
  std::string programa_;
  // Outcome of the latest trapped command, kept between its request and the questions about it.
  bool fallando_ = false;
};

// Mode 1 with every option away from its default, a complete name list, both list files and
// a report title and a folder that hold R's quote.
TOpcionesAgilent4x UnCanal(const std::string& carpeta) {
  TOpcionesAgilent4x o;
  o.modo = 1;
  o.carpeta = carpeta;
  o.archivos = {"a1.txt", "A2.TXT"};
  // The blanks around the first name are deliberate: the run must pass "uno" to R.
  o.nombres = {" uno ", "dos"};
  o.fondo = 9;
  o.offset = 30;
  o.normalizacion = 3;
  o.resumen = 2;
  o.eliminarControles = true;
  // The quote would end the R text early if it were sent as it is. The expected command carries it
  // as x\" inside one single text.
  o.titulo = R"~(x");system("echo"))~";
  o.archivoDeNombres = carpeta + "nombres.txt";
  o.archivoDeGenes = carpeta + "genes.txt";
  return o;
}

TEST_F(LecturaAgilentEnElPuente, UnCanalEnviaLosComandosEnOrden) {
  const std::string carpeta = c.Ruta("arr\"ays/");
  // The folder name holds a quote as well, so the expected setwd, target directory and output path
  // carry the escaped form.
  const std::string carpetaR = "\"" + EscaparCadenaDeR(carpeta) + "\"";
  ASSERT_TRUE(ProcesarArchivosAgilent4x(UnCanal(carpeta)));
  // The whole sequence is compared because each step uses the variables of the one before. The
  // folder is set before the bare file names are read, the controls go after the normalisation,
  // the logarithm follows, and each large object is removed once its successor exists.
  EXPECT_EQ(
      Transcripcion(servidor.Pedidos()),
      (Lineas{
          R"(load: library("limma",character.only=TRUE))",
          R"(load: library("affy",character.only=TRUE))",
          R"(load: library("Biobase",character.only=TRUE))",
          R"(source("/prog/RSources/progressbar.r"))",
          R"(source("/prog/RSources/MA_functions.r"))",
          R"(source("/prog/RSources/MA_reports.r"))",
          "run: setwd(" + carpetaR + ")",
          "vector targets: a1.txt|A2.TXT",
          R"(run: rawimages<-sapply_pb("Reading arrays",targets,read.maimages,verbose=F,columns=list(G="gMedianSignal",Gb="gBGMedianSignal",R="gProcessedSignal",Rb="gIsPosAndSignif"),annotation=c("Row","Col","FeatureNum","ControlType","ProbeName")))",
          R"(run: RG<-sapply_pb("Background correction",rawimages,backgroundCorrect,verbose=FALSE,method="normexp",normexp.method="rma75", offset=30))",
          R"(run: RG=do.call("cbind",RG))",
          "rm(rawimages)",
          R"(run: RG$G <- normalizeBetweenArrays( RG$G, method="cyclicloess"))",
          "run: RG<-RG[RG$genes$ControlType==0,]",
          "run: RG$G <- log2(RG$G)",
          R"(run: MA <- new("MAList", list(targets=RG$targets, genes=RG$genes, weights=RG$weights, source=RG$source, M=RG$G, A=RG$Gb)))",
          "rm(RG)",
          R"(run: if (("MAgenesID" %in% ls()) && (!is.null(MAgenesID))) MA<-MA[MA$genes$ProbeName%in%MAgenesID,])",
          "run: MA.avg <- myMA.medianreps(MA)",
          "rm(MA)",
          "MA.Datos=as.data.frame(cbind(ID=MA.avg$genes$ProbeName,MA.avg$M))",
          "rm(MA.avg)",
          "vector MAnames: uno|dos",
          R"(if ("MAnames" %in% ls()) if (!is.null(MAnames)) if (length(MAnames)==length(targets)) colnames(MA.Datos)=c("ID",MAnames))",
          "run: thetargetdirectory=" + carpetaR,
          R"(templatepath="/prog/RSources/")",
          "outputpath=" + carpetaR,
          R"~(ReportTitle="x\");system(\"echo\")")~",
          "ReportAuthors=NULL",
          R"(ReportFileName="PreProcessingReport")",
          R"(bgCoreccion="normexp,normexp.method=rma75")",
          "bgCoreccionOffset=30",
          R"(withinNorm="none")",
          R"(betweenNorm="cyclicloess")",
          R"(summarization="Median")",
          R"(maIDsFileName="nombres.txt")",
          R"(geneFilterFileName="genes.txt")",
          R"(controlsRemoved="True")",
          "generarReportePreprocesamientoAgilent4x4(thetargetdirectory,templatepath,outputpath,"
          "ReportTitle,ReportAuthors,ReportFileName,bgCoreccion,bgCoreccionOffset,withinNorm,"
          "betweenNorm,summarization,maIDsFileName,geneFilterFileName,controlsRemoved)",
      }));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  // Stops the test here if no table was opened, since the lines below read entry 0.
  ASSERT_EQ(ventana.ventanas.size(), 1u);
  EXPECT_EQ(ventana.Nombre(0), "MA_Datos_summary_Median");
  EXPECT_EQ(ventana.Tabla(0).Description, DescripcionDeTablaAgilent(UnCanal(carpeta)));
}

// Covers what differs with two channels: the red columns read, the loess step within arrays, and
// the normalisation applied to MA instead of RG$G. Options left at zero show the "none" forms.
TEST_F(LecturaAgilentEnElPuente, DosCanalesEnviaLosComandosEnOrden) {
  TOpcionesAgilent4x o;
  o.modo = 2;
  o.carpeta = "/datos/";
  o.archivos = {"a1.txt", "a2.txt", "a3.txt"};
  o.nombres = {"uno", " ", "tres"};  // a blank name leaves the list short: not passed
  o.fondo = 0;
  o.offset = 0;
  o.normalizacion = 7;
  o.resumen = 0;
  o.titulo = "T";
  ASSERT_TRUE(ProcesarArchivosAgilent4x(o));
  const Lineas t = Transcripcion(servidor.Pedidos());
  // The first seven entries are three loads, three sources and setwd, already covered by the
  // one-channel test. The eleven from 7 to 17 are the reading itself.
  const Lineas lectura(t.begin() + 7, t.begin() + 18);
  EXPECT_EQ(
      lectura,
      (Lineas{
          "vector targets: a1.txt|a2.txt|a3.txt",
          R"(run: rawimages<-sapply_pb("Reading arrays",targets,read.maimages,verbose=F,columns=list(G="gMedianSignal",Gb="gBGMedianSignal",R="rMedianSignal",Rb="rBGMedianSignal"),annotation=c("Row","Col","FeatureNum","ControlType","ProbeName")))",
          R"(run: RG<-sapply_pb("Background correction",rawimages,backgroundCorrect,verbose=FALSE,method="none", offset=0))",
          R"(run: RG <- sapply_pb("Whithin normalization: method loess",RG,normalizeWithinArrays,method="loess"))",
          R"(run: MA=do.call("cbind",RG))",
          R"(run: MA<-normalizeBetweenArrays(MA, method="Tquantile"))",
          "rm(rawimages)",
          R"(run: if (("MAgenesID" %in% ls()) && (!is.null(MAgenesID))) MA<-MA[MA$genes$ProbeName%in%MAgenesID,])",
          "run: MA.avg <- MA",
          "rm(MA)",
          "MA.Datos=as.data.frame(cbind(ID=MA.avg$genes$ProbeName,MA.avg$M))",
      }));
  EXPECT_EQ(t[18], "rm(MA.avg)");
  // This line follows rm(MA.avg) directly, which shows that no MAnames vector was sent for the
  // incomplete name list.
  EXPECT_TRUE(Empieza(t[19], R"(if ("MAnames" %in% ls()))")) << t[19];
  const Lineas reporte(t.begin() + 20, t.end());
  for (const char* linea :
       {R"(bgCoreccion="none")", R"(withinNorm="loess")", R"(betweenNorm="Tquantile")",
        R"(summarization="None")", R"(maIDsFileName="none")", R"(geneFilterFileName="none")",
        R"(controlsRemoved="False")"})
    EXPECT_NE(std::find(reporte.begin(), reporte.end(), linea), reporte.end()) << linea;
  // Fourteen assignments and the call that generates the report.
  EXPECT_EQ(reporte.size(), 15u);
  EXPECT_EQ(ventana.Nombre(0), "MA_Datos_summary_None");
}

// Makes one step fail early, midway and late in the read. Each time the failing command must be
// the last one sent, with one message shown and no table opened.
TEST_F(LecturaAgilentEnElPuente, UnPasoFallidoTerminaAntesDeLaTabla) {
  const struct {
    const char* paso;
    const char* ultimo;
  } casos[] = {
      {"setwd(", "run: setwd(\"/datos/\")"},
      {"normalizeBetweenArrays", "run: MA<-normalizeBetweenArrays(MA, method=\"Aquantile\")"},
      {"MA.avg <- avereps", "run: MA.avg <- avereps(MA, ID=MA$genes$ProbeName)"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.paso);
    falla = c.paso;
    // The messages and the recorded requests pile up over the cases. The former are cleared here;
    // for the latter only those after the count in antes are looked at.
    ui.ui.mensajes.clear();
    const std::size_t antes = servidor.Pedidos().size();
    TOpcionesAgilent4x o;
    o.modo = 2;
    // In mode 2 this selects Aquantile, the method named in the second case.
    o.normalizacion = 4;
    o.carpeta = "/datos/";
    o.archivos = {"a1.txt"};
    EXPECT_FALSE(ProcesarArchivosAgilent4x(o));
    const std::vector<prueba::PedidoRecibido> pedidos(servidor.Pedidos().begin() + antes,
                                                      servidor.Pedidos().end());
    EXPECT_EQ(Transcripcion(pedidos).back(), c.ultimo);
    // Exactly one message, with the newline at the end of R's text removed.
    EXPECT_EQ(ui.ui.Textos(), Lineas{"Error: falla a proposito"});
    EXPECT_TRUE(ventana.ventanas.empty());
  }
}

TEST_F(LecturaAgilentEnElPuente, UnPaqueteQueNoCargaCancelaConSuMensaje) {
  // Matches the load of the second package, so limma has already loaded when the run stops.
  falla = "library(\"affy\"";
  TOpcionesAgilent4x o;
  o.carpeta = "/datos/";
  o.archivos = {"a1.txt"};
  EXPECT_FALSE(ProcesarArchivosAgilent4x(o));
  const Lineas textos = ui.ui.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_NE(textos[0].find("affy"), std::string::npos) << textos[0];
  EXPECT_EQ(textos[1], "La librería \"affy\" no pudo cargarse. El procedimiento se ha cancelado");
  // Nothing follows the failed load: Biobase is not requested and no script is sourced.
  EXPECT_EQ(Transcripcion(servidor.Pedidos()).back(),
            R"(load: library("affy",character.only=TRUE))");
  EXPECT_TRUE(ventana.ventanas.empty());
}

TEST_F(LecturaAgilentEnElPuente, FiltroDeGenesYListasAnteriores) {
  // A new dialog forgets the lists of an earlier launch; the filter read counts its IDs.
  const bool presente = R_present;
  // A global flag, set for the life of the dialog and put back after the inner block has destroyed
  // it.
  R_present = true;
  {
    TF_R_Agilent4xOligonucletidosTxTFilesDialog dialogo(1);
    ui.ui.archivos.push_back(c.Ruta("g\"enes.txt"));
    dialogo.FileOpenGeneIDsExecute();
    // The 7 is the canned reply to length(MAgenesID), so the caption takes its count from R and
    // not from the file.
    EXPECT_EQ(dialogo.btGeneIDs->text().toStdString(),
              "Read filtering genes IDs (Optional) (7 selected)");
    // The options keep the path as the user chose it. Escaping happens only where the path is
    // written into R code.
    EXPECT_EQ(dialogo.Opciones().archivoDeGenes, c.Ruta("g\"enes.txt"));
  }
  R_present = presente;
  EXPECT_EQ(ui.ui.pedidos.back().filtro, "Filtering genes names (*.TXT)");
  // The first request comes from creating the dialog. A MAgenesID left in the R session would
  // filter the next read, which looks it up by name. The other requests take the first column of
  // the chosen file as the IDs and drop the temporary table.
  EXPECT_EQ(
      Transcripcion(servidor.Pedidos()),
      (Lineas{
          R"(rm(list=intersect(c("MAgenesID","MAnames"),ls())))",
          "MA.GeneNamesTable=read.table(file=\"" + EscaparCadenaDeR(c.Ruta("g\"enes.txt")) + "\")",
          "MAgenesID=MA.GeneNamesTable[,1]", "rm(MA.GeneNamesTable)", "length(MAgenesID)"}));
}

}  // namespace corvana::agilent_reading_requests_test
