// Agilent reads through the real connector, limma and the shipped R scripts, on three small
// feature-extraction files written here (40 probes in duplicate and two control spots per
// array): every cell of the new table against the same limma steps run directly in R
// (avereps for "Mean", tapply's median for "Median"), both modes, controls kept or removed;
// the table's names and labels, the report file, and the gene filter and sample names of one
// launch only. The read is run four times in one R session.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/column_attributes.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "stats/genomics/agilent_reading.h"
#include "stats/genomics/ui/agilent_files_dialog.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/genomics/against_r/stand_in_package.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace agilent_reading_against_r_test {

namespace fs = std::filesystem;
using Textos = std::vector<std::string>;

std::string Juntos(const Textos& textos) {
  std::string t;
  for (const std::string& x : textos) t += x + "\n";
  return t;
}

std::string Unir(const Textos& campos) {
  std::string linea;
  for (const std::string& c : campos) linea += (linea.empty() ? "" : "\t") + c;
  return linea + "\n";
}

// One array's feature-extraction text: a parameter block, then the feature table. Probe k
// (P01..P40) is at features k + 1 and k + 41; features 81 and 82 are a positive and a
// negative control. The signals vary with the probe, the array and the replicate.
std::string ArchivoDeArreglo(int a) {
  std::string t =
      "TYPE\ttext\ttext\nFEPARAMS\tProtocol_Name\tScan_ScannerName\nDATA\tsynthetic\tnone\n*\n"
      "TYPE\tinteger\tinteger\tinteger\tinteger\ttext\tfloat\tfloat\tfloat\tboolean\tfloat\t"
      "float\n" +
      Unir({"FEATURES", "FeatureNum", "Row", "Col", "ControlType", "ProbeName", "gProcessedSignal",
            "gMedianSignal", "gBGMedianSignal", "gIsPosAndSignif", "rMedianSignal",
            "rBGMedianSignal"});
  for (int f = 0; f < 82; ++f) {
    const bool control = f >= 80;
    const int k = control ? f : f % 40;
    const int rep = control ? 0 : f / 40;
    const std::string nombre = !control ? (k < 9 ? "P0" : "P") + std::to_string(k + 1)
                                        : (f == 80 ? "(+)E1A" : "(-)3xSLv1");
    const int g = 200 + 50 * ((7 * k + 11 * a + 3 * rep) % 31) + 5 * k;
    const int gb = 30 + (k + a) % 7;
    const int r = 300 + 40 * ((5 * k + 13 * a + rep) % 29);
    const int rb = 25 + (2 * k + a) % 5;
    t +=
        Unir({"DATA", std::to_string(f + 1), std::to_string(f / 10 + 1), std::to_string(f % 10 + 1),
              control ? (f == 80 ? "1" : "-1") : "0", nombre, std::to_string(g - gb),
              std::to_string(g), std::to_string(gb), "1", std::to_string(r), std::to_string(rb)});
  }
  return t;
}

// The same steps run directly with limma on all files at once, summarised into ref.s (probes
// in rows, in the order of their first appearance, as the read orders them).
std::string Referencia(const TOpcionesAgilent4x& o) {
  std::string r =
      "local({RG<-read.maimages(targets,verbose=FALSE,columns=list(" +
      std::string(o.modo == 2 ? "G=\"gMedianSignal\",Gb=\"gBGMedianSignal\",R=\"rMedianSignal\","
                                "Rb=\"rBGMedianSignal\""
                              : "G=\"gMedianSignal\",Gb=\"gBGMedianSignal\",R=\"gProcessedSignal\","
                                "Rb=\"gIsPosAndSignif\"") +
      "),annotation=c(\"Row\",\"Col\",\"FeatureNum\",\"ControlType\",\"ProbeName\"));"
      "RG<-backgroundCorrect(RG,method=\"normexp\",normexp.method=\"saddle\",offset=16,"
      "verbose=FALSE);";
  if (o.modo == 2)
    r += "X<-normalizeBetweenArrays(normalizeWithinArrays(RG,method=\"loess\"),"
         "method=\"Aquantile\");";
  else
    r += "RG$G<-normalizeBetweenArrays(RG$G,method=\"quantile\");X<-RG;";
  if (o.eliminarControles) r += "X<-X[X$genes$ControlType==0,];";
  r += "if (exists(\"MAgenesID\")) X<-X[X$genes$ProbeName%in%MAgenesID,];";
  r += o.modo == 2 ? "x<-X$M;" : "x<-log2(X$G);";
  r += "id<-X$genes$ProbeName;";
  r += o.resumen == 2 ? "s<-apply(x,2,function(v) tapply(v,factor(id,levels=unique(id)),median));"
                      : "s<-avereps(x,ID=id);";
  return r + "ref.s<<-s})";
}

class LecturaAgilentEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    R_present = true;
    prueba::PaqueteDeReemplazo(*RCon, "affy");
    fs::create_directories(DefaultPath + "RSources");
    for (const char* script : {"progressbar.r", "MA_functions.r", "MA_reports.r"})
      fs::copy_file(carpetas::Programa() + "RSources/" + script,
                    DefaultPath + "RSources/" + script);
    carpeta = c.Ruta("arreglos/");
    for (int a = 0; a < 3; ++a)
      c.Escribir("arreglos/arr" + std::to_string(a + 1) + ".txt", ArchivoDeArreglo(a));
  }
  void TearDown() override {
    RCon.reset();
    SesionDeR::TearDown();
  }

  TOpcionesAgilent4x Opciones(int modo, int resumen, bool controles) const {
    TOpcionesAgilent4x o;
    o.modo = modo;
    o.normalizacion = NormalizacionPorDefecto(modo);
    o.resumen = resumen;
    o.eliminarControles = controles;
    o.carpeta = carpeta;
    o.archivos = {"arr1.txt", "arr2.txt", "arr3.txt"};
    o.titulo = "Lectura";
    return o;
  }

  // The table against ref.s, cell by cell.
  void CompararConReferencia(const TGrilla& t, const TOpcionesAgilent4x& o) {
    RCon->ENR(Referencia(o));
    const std::vector<double> ref = RCon->getDoubleVector("as.vector(ref.s)");
    const Textos ids = RCon->getStringVector("rownames(ref.s)");
    ASSERT_EQ(t.LeerNroRegistros(), static_cast<int>(ids.size()));
    ASSERT_EQ(t.LeerNroCampos(), 4);
    EXPECT_EQ(t.LeerEtiqueta(1), "ID");
    for (int i = 1; i <= t.LeerNroRegistros(); ++i) {
      EXPECT_EQ(t.LeerCelda(Row{i}, Col{1}), ids[static_cast<std::size_t>(i - 1)]);
      for (int j = 2; j <= 4; ++j) {
        const double esperado = ref[static_cast<std::size_t>((j - 2) * ids.size() + i - 1)];
        EXPECT_NEAR(t.LeerValor(Row{i}, Col{j}), esperado, 1e-12 * std::fabs(esperado))
            << i << "," << j;
      }
    }
    for (int j = 2; j <= 4; ++j) {
      EXPECT_EQ(t.LeerTipoDato(j), tdReal);
      EXPECT_EQ(t.leerDescripcion(j), "FileName=arr" + std::to_string(j - 1) + ".txt");
      EXPECT_EQ(t.LeerColumnas(j)->Atributos->grupos, Textos{"MEG"});
    }
    EXPECT_EQ(t.Description, DescripcionDeTablaAgilent(o));
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDeTablasNuevas ventana;
  std::string carpeta;
};

TEST_F(LecturaAgilentEnR, LasTablasSonLasDeLimmaYLasListasValenUnaVez) {
  // With a decimal comma, so that the values R hands over as texts in its own notation are
  // seen to arrive as numbers.
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  c.Escribir("arreglos/genes.txt", "P03\nP01\nP07\n");
  // Each case is a new launch (a new dialog), except the first. The second reads a gene
  // filter and a complete name list; the third, launched after it, is neither filtered nor
  // relabelled.
  const struct {
    int modo, resumen;
    bool controles, nuevoDialogo, filtroYNombres;
    int filas;
    const char* etiqueta;
  } casos[] = {{1, 1, false, false, false, 42, "arr1"},
               {1, 2, true, true, true, 3, "uno"},
               {2, 1, true, true, false, 40, "arr1"},
               {2, 2, false, false, false, 42, "arr1"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.modo) + " " + std::to_string(caso.resumen));
    std::optional<TF_R_Agilent4xOligonucletidosTxTFilesDialog> dialogo;
    if (caso.nuevoDialogo) dialogo.emplace(caso.modo);
    TOpcionesAgilent4x o = Opciones(caso.modo, caso.resumen, caso.controles);
    if (caso.filtroYNombres) {
      EXPECT_EQ(LeerFiltroDeGenes(carpeta + "genes.txt"), 3);
      o.nombres = {"uno", " dos", "tres "};
    }
    ASSERT_TRUE(ProcesarArchivosAgilent4x(o)) << Juntos(ui.ui.Textos());
    const std::size_t k = ventana.ventanas.size() - 1;
    const TGrilla& t = ventana.Tabla(k);
    EXPECT_EQ(ventana.Nombre(k), NombreDeTablaAgilent(o));
    EXPECT_EQ(t.LeerNroRegistros(), caso.filas);
    CompararConReferencia(t, o);
    EXPECT_EQ(t.LeerEtiqueta(2), caso.etiqueta);
    if (caso.filtroYNombres)
      EXPECT_EQ((Textos{t.LeerEtiqueta(3), t.LeerEtiqueta(4)}), (Textos{"dos", "tres"}));
  }
  EXPECT_TRUE(ui.ui.mensajes.empty()) << Juntos(ui.ui.Textos());
  EXPECT_TRUE(fs::exists(carpeta + "PreProcessingReport.pdf"));
  EXPECT_EQ(RCon->intEvaluate("length(intersect(c('rawimages','MA','MA.avg'),ls()))"), 0);
}

}  // namespace agilent_reading_against_r_test
}  // namespace corvana
