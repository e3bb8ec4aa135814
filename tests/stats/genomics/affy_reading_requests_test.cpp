// The R code of a CEL read, as the stand-in connector receives it: the warning without an
// internet connection, the package checks, the folder and file names as R texts, the option
// assignments and the table filled cell by cell from the read-backs; a failed package check,
// a failed justRMA and a failed sent command each ending the read with their own message.
#include "stats/genomics/affy_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/services/r_string_literal.h"
#include "data/table/grilla.h"
#include "tests/stats/genomics/array_r_transcript.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/desktop_doubles.h"

namespace corvana::affy_reading_requests_test {

using array_r_transcript::Lineas;

// Fixture that lets LeerArchivosCEL run without an R process: the replies are looked up by the R
// expression sent, so each key below has to match the text the read builds. The gene count, the
// names and both value columns must agree on two genes.
class LecturaCELEnElPuente : public array_r_transcript::ConectorDeArreglos {
 protected:
  void SetUp() override {
    ConectorDeArreglos::SetUp();
    respuestas["length(gn)"] = R"({"result":2})";
    respuestas["enc2utf8(as.character(gn))"] = R"({"result":["p1","p2"]})";
    respuestas["c(MEG@assayData$exprs[,1])"] = R"({"result":[7.25,0.1]})";
    // Values whose text form is easily lost: a conversion with fixed decimals would turn 1e-20
    // into 0, and the table test compares cells as texts.
    respuestas["c(MEG@assayData$exprs[,2])"] = R"({"result":[1e-20,-3]})";
  }
  prueba::VentanaPrincipalDeTablasNuevas ventana;
  // Starts offline, which brings up the connection warning the first test expects; the failure
  // test switches it online.
  prueba::EscritorioDePrueba escritorio{false};
};

// The cut is at the first dot, not the last, so names that differ only after it share a label. A
// name without a dot gives an empty label, just as one that begins with a dot does.
TEST(EtiquetaDeArchivoCEL, TextoAntesDelPrimerPunto) {
  EXPECT_EQ(EtiquetaDeArchivoCEL("a.b.CEL"), "a");
  EXPECT_EQ(EtiquetaDeArchivoCEL("muestra1.CEL"), "muestra1");
  EXPECT_EQ(EtiquetaDeArchivoCEL("nodot"), "");
  EXPECT_EQ(EtiquetaDeArchivoCEL(".CEL"), "");
}

TEST_F(LecturaCELEnElPuente, EnviaLosComandosYLlenaLaTabla) {
  // The quote in the folder name would end the R text early if setwd received it unescaped.
  const std::string carpeta = c.Ruta("c\"els/");
  TOpcionesAffy o;
  o.carpeta = carpeta;
  // The second name keeps its bare quote in the transcript because the names travel as a vector,
  // not pasted into R code.
  o.archivos = {"a.b.CEL", "x\"y.CEL"};
  // Set apart from the mask option, which goes out as TRUE, so that swapping the two flags would
  // show.
  o.atipicosANA = false;
  ASSERT_TRUE(LeerArchivosCEL(o));
  const Lineas t = array_r_transcript::Transcripcion(servidor.Pedidos());
  // Comparing the whole list fixes the order too: the flags exist before justRMA uses them and are
  // removed after it, and gn is removed only once its names are read.
  EXPECT_EQ(
      t, (Lineas{
             R"(load: library("affy",character.only=TRUE))",
             R"(load: library("AnnotationDbi",character.only=TRUE))",
             R"(source("/prog/RSources/MA_functions.r"))",
             "run: setwd(\"" + EscaparCadenaDeR(carpeta) + "\")",
             "vector myCelFiles: a.b.CEL|x\"y.CEL",
             "cbMASKS2NA=TRUE",
             "cbOUTLIERS2NA=FALSE",
             "run: MA.cdfDeArchivo(myCelFiles)",
             "run: MEG<-justRMA(filenames=myCelFiles,rm.mask=cbMASKS2NA,rm.outliers=cbOUTLIERS2NA)",
             "run: gn<-featureNames(MEG)",
             "length(gn)",
             "run: rm(cbMASKS2NA,cbOUTLIERS2NA)",
             "enc2utf8(as.character(gn))",
             "rm(gn)",
             "c(MEG@assayData$exprs[,1])",
             "c(MEG@assayData$exprs[,2])",
         }));
  EXPECT_EQ(ui.ui.Textos(),
            (Lineas{"Se puede requerir una conexión a Internet para descargar librerias de "
                    "\"anotaciones\"(CDFs).\nCorvana no pudo detectar la existencia de una "
                    "conexion.\nSi las \"anotaciones\" no fueron cargadas anteriormente el "
                    "procedimiento fallará",
                    "El proceso puede tomar varios minutos"}));
  ASSERT_EQ(ventana.ventanas.size(), 1u);
  TGrilla& tabla = ventana.Tabla(0);
  EXPECT_EQ(ventana.Nombre(0), "cels");
  EXPECT_EQ(tabla.LeerNroRegistros(), 2);
  // One column for the gene names plus one per file, so column k of the expression matrix lands in
  // table column k + 1.
  ASSERT_EQ(tabla.LeerNroCampos(), 3);
  EXPECT_EQ(tabla.LeerEtiqueta(1), "GeneNames");
  EXPECT_EQ(tabla.LeerEtiqueta(2), "a");
  EXPECT_EQ(tabla.LeerEtiqueta(3), "x\"y");
  EXPECT_EQ(ventana.Columna(0, 1), (Lineas{"p1", "p2"}));
  EXPECT_EQ(ventana.Columna(0, 2), (Lineas{"7.25", "0.1"}));
  EXPECT_EQ(ventana.Columna(0, 3), (Lineas{"1e-20", "-3"}));
  const auto titulo = std::find_if(ui.ui.progreso.begin(), ui.ui.progreso.end(), [](auto& l) {
    return l.find("Importando archivos .cel....") != std::string::npos;
  });
  EXPECT_NE(titulo, ui.ui.progreso.end());
}

TEST_F(LecturaCELEnElPuente, UnFalloTerminaLaLecturaConSuMensaje) {
  const struct {
    const char* falla;
    const char* ultimo;
    const char* mensaje;
  } casos[] = {
      {R"(library("AnnotationDbi")", R"(load: library("AnnotationDbi",character.only=TRUE))",
       "La librería \"affy\" no pudo cargarse. El procedimiento se ha cancelado"},
      {"MEG<-justRMA",
       "run: MEG<-justRMA(filenames=myCelFiles,rm.mask=cbMASKS2NA,rm.outliers=cbOUTLIERS2NA)",
       "Error: falla a proposito"},
      {"cbMASKS2NA=", "cbMASKS2NA=TRUE", "Error (cbMASKS2NA=TRUE)"}};
  // Online, so the connection warning plays no part in these cases.
  escritorio.enLinea = true;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.falla);
    falla = caso.falla;
    ui.ui.mensajes.clear();
    // The server keeps the requests of earlier cases; without this offset, a command sent by a
    // previous case could satisfy the search below.
    const std::size_t antes = servidor.Pedidos().size();
    TOpcionesAffy o;
    o.carpeta = "/cels/";
    o.archivos = {"a.CEL"};
    EXPECT_FALSE(LeerArchivosCEL(o));
    const std::vector<prueba::PedidoRecibido> pedidos(servidor.Pedidos().begin() + antes,
                                                      servidor.Pedidos().end());
    const Lineas t = array_r_transcript::Transcripcion(pedidos);
    EXPECT_NE(std::find(t.begin(), t.end(), caso.ultimo), t.end());
    // This command directly follows justRMA in a full read, so its absence shows that even the
    // latest of the three failures stopped the read.
    EXPECT_EQ(std::find(t.begin(), t.end(), "run: gn<-featureNames(MEG)"), t.end());
    ASSERT_FALSE(ui.ui.mensajes.empty());
    EXPECT_EQ(ui.ui.mensajes.back().texto, caso.mensaje);
    EXPECT_TRUE(ventana.ventanas.empty());
  }
}

}  // namespace corvana::affy_reading_requests_test
