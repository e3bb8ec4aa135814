// The CEL read and the cDNA intensity correction through the real connector, in one R
// session. CEL: three text (version 3) CEL files of a 4 x 4 chip "TestChip" written here,
// whose chip description is put in R's global environment as makecdfenv would build it
// (neither makecdfenv nor affxparser is installed here, so the CDF-file step itself is not
// run); every cell of the table "cels" against exprs(justRMA(...)) run directly in R, with an
// unchecked file left out. cDNA: A, M and M less the LOWESS fit against log2 and lowess run
// directly in R on the same channels, a spot with equal channels and one with g*r = 1 keeping
// their corrected values, and spots with a channel of 0 or below left empty.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "stats/genomics/affy_reading.h"
#include "stats/genomics/intensity_correction.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/genomics/against_r/stand_in_package.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"

namespace corvana::cel_and_intensity_against_r_test {

namespace fs = std::filesystem;

// A text CEL file of a 4 x 4 chip: cell k (x = k % 4, y = k / 4) has intensity valores[k].
std::string ArchivoCEL(const std::vector<double>& valores) {
  std::string t =
      "[CEL]\nVersion=3\n\n[HEADER]\nCols=4\nRows=4\nTotalX=4\nTotalY=4\nOffsetX=0\nOffsetY=0\n"
      "GridCornerUL=0 0\nGridCornerUR=4 0\nGridCornerLR=4 4\nGridCornerLL=0 4\n"
      "Axis-invertX=0\nAxisInvertY=0\nswapXY=0\n"
      "DatHeader=[0..65534]  x:CLS=4 RWS=4 XIN=1  YIN=1  VE=30        2.0 01/01/26 00:00:00"
      "    \x14  TestChip.1sq  \x14  6\n"
      "Algorithm=Percentile\nAlgorithmParameters=Percentile:75;CellMargin:2\n\n"
      "[INTENSITY]\nNumberCells=16\nCellHeader=X\tY\tMEAN\tSTDV\tNPIXELS\n";
  for (int k = 0; k < 16; ++k)
    t += std::to_string(k % 4) + "\t" + std::to_string(k / 4) + "\t" +
         std::to_string(valores[static_cast<std::size_t>(k)]) + "\t1.0\t16\n";
  return t +
         "\n[MASKS]\nNumberCells=0\nCellHeader=X\tY\n\n[OUTLIERS]\nNumberCells=0\n"
         "CellHeader=X\tY\n\n[MODIFIED]\nNumberCells=0\nCellHeader=X\tY\tORIGMEAN\n";
}

class ArreglosEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    // The graphics stand-ins are loaded as the connector starts.
    fs::create_directories(DefaultPath + "RSources");
    for (const char* script : {"MA_functions.r", "graphics_window.r"})
      fs::copy_file(carpetas::Programa() + "RSources/" + script,
                    DefaultPath + "RSources/" + script);
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    R_present = true;
    prueba::PaqueteDeReemplazo(*RCon, "AnnotationDbi");
  }
  void TearDown() override {
    RCon.reset();
    SesionDeR::TearDown();
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDeTablasNuevas ventana;
  prueba::EscritorioDePrueba escritorio{true};
};

TEST_F(ArreglosEnR, LaTablaCELEsLaDeJustRMAYLaCorreccionLaDeLowess) {
  // --- CEL files; "b.x.CEL" is listed but unchecked, so it is not among the options.
  for (int a = 0; a < 4; ++a) {
    std::vector<double> valores;
    for (int k = 0; k < 16; ++k) valores.push_back(100 + ((37 * (k + 1) + 11 * a) % 53) * 20);
    c.Escribir(std::string("cel/") + (a == 3 ? "b.x.CEL" : "s" + std::to_string(a) + ".a.CEL"),
               ArchivoCEL(valores));
  }
  // Probe sets of three perfect-match / mismatch pairs (cell k + 1 in affy's numbering).
  RCon->ENR(
      "local({e<-new.env();assign(\"ps1\",cbind(pm=c(1,3,9),mm=c(2,4,10)),envir=e);"
      "assign(\"ps2\",cbind(pm=c(5,7,13),mm=c(6,8,14)),envir=e);"
      "assign(\"TestChip\",e,envir=globalenv())})");
  TOpcionesAffy o;
  o.carpeta = c.Ruta("cel/");
  o.archivos = {"s0.a.CEL", "s1.a.CEL", "s2.a.CEL"};
  ASSERT_TRUE(LeerArchivosCEL(o)) << ::testing::PrintToString(ui.ui.Textos());
  RCon->ENR(
      "ref.cel<-tryCatch(Biobase::exprs(affy::justRMA(filenames=myCelFiles)),error=function(e) "
      "conditionMessage(e))");
  ASSERT_TRUE(RCon->booleanEvaluate("is.matrix(ref.cel)"))
      << RCon->getStringVector("as.character(ref.cel)")[0];
  const std::vector<double> ref = RCon->getDoubleVector("as.vector(ref.cel)");
  const std::vector<std::string> ids = RCon->getStringVector("rownames(ref.cel)");
  ASSERT_EQ(ventana.ventanas.size(), 1u);
  const TGrilla& t = ventana.Tabla(0);
  EXPECT_EQ(ventana.Nombre(0), "cels");
  ASSERT_EQ(t.LeerNroRegistros(), 2);
  ASSERT_EQ(t.LeerNroCampos(), 4);
  EXPECT_EQ(t.LeerEtiqueta(1), "GeneNames");
  for (int j = 2; j <= 4; ++j) EXPECT_EQ(t.LeerEtiqueta(j), "s" + std::to_string(j - 2));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(t.LeerCelda(Row{i}, Col{1}), ids[static_cast<std::size_t>(i - 1)]);
    for (int j = 2; j <= 4; ++j) {
      const double esperado = ref[static_cast<std::size_t>((j - 2) * 2 + i - 1)];
      EXPECT_NEAR(t.LeerValor(Row{i}, Col{j}), esperado, 1e-12 * std::fabs(esperado));
    }
  }

  // Without the chip's description and without a CDF file beside the CEL files the helper
  // builds nothing (and justRMA would report what it misses).
  RCon->ENR("rm(TestChip)");
  EXPECT_FALSE(RCon->booleanEvaluate("MA.cdfDeArchivo(myCelFiles)"));

  // --- cDNA: rows 3 and 4 have equal channels and g*r = 1; rows 5 and 6 a channel of 0 or
  // below. Integer intensities, as scanners give them.
  const std::vector<double> rojo = {120, 800, 55, 0.5, 0, 300, 410, 95, 2300, 61, 700, 150};
  const std::vector<double> verde = {100, 950, 55, 2, 40, -1, 380, 140, 2100, 70, 520, 170};
  TGrilla& datos = ventana.Tabla(0);
  datos.AgregarFilas(static_cast<int>(rojo.size()) - datos.LeerNroRegistros());
  const TColumnasMA columnas = UbicarColumnasMA(datos, true);
  const TValoresMA v = CalcularValoresMA(rojo, verde);
  const std::vector<double> sy = DibujarAjusteLowess(v, 0.5, 0);
  std::vector<int> registros;
  for (int i = 1; i <= static_cast<int>(rojo.size()); ++i) registros.push_back(i);
  EscribirCorreccionMA(datos, columnas, registros, v, sy);

  RCon->setDoubleVector("ref.r", rojo);
  RCon->setDoubleVector("ref.g", verde);
  RCon->ENR(
      "local({ok<-ref.r>0&ref.g>0;m<-log2(ref.g/ref.r);a<-log2(ref.g*ref.r);"
      "f<-lowess(a[ok],m[ok],f=0.5);y<-numeric(sum(ok));y[order(a[ok])]<-f$y;"
      "e<-rep(NA,length(ok));e[ok]<-m[ok]-y;ref.ma<<-cbind(a,m,e);ref.ma[!ok,]<<-NA})");
  const std::vector<double> ma = RCon->getDoubleVector("as.vector(ref.ma)");
  EXPECT_EQ(datos.LeerEtiqueta(columnas.a), "A");
  EXPECT_EQ(datos.LeerEtiqueta(columnas.m), "M");
  EXPECT_EQ(datos.LeerEtiqueta(columnas.correccion), "EGcMA");
  EXPECT_EQ(datos.leerDescripcion(columnas.correccion),
            "Expresiones génicas corregida por intensidad utilizando el algoritmo MA");
  const std::size_t n = rojo.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Row fila{static_cast<int>(i) + 1};
    const int cols[] = {columnas.a, columnas.m, columnas.correccion};
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(k));
      const double esperado = ma[k * n + i];
      if (i == 4 || i == 5) {
        EXPECT_EQ(datos.LeerCelda(fila, Col{cols[k]}), "");
      } else {
        EXPECT_NEAR(datos.LeerValor(fila, Col{cols[k]}), esperado,
                    1e-12 * (1 + std::fabs(esperado)));
      }
    }
  }
}

}  // namespace corvana::cel_and_intensity_against_r_test
