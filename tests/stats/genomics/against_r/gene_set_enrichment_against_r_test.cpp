// The Gene Ontology enrichment report through the real connector and the shipped script, on a
// synthetic annotation written here: 200 genes, each in one of 10 terms of the category BP,
// the 20 top-ranked genes forming term GO:0000001 and 40 genes retained by the inclusion
// threshold. That term's p-value is R's phyper value and the only one below 0.01; the report
// and the workspace are in the table's folder and every table is shown. Then no category
// chosen (nothing tested, no table), and a missing annotation file, whose R error names it.
// One R session for all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "stats/genomics/ui/gene_set_enrichment_dialog.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana::gene_set_enrichment_against_r_test {

namespace fs = std::filesystem;

constexpr int kGenesGO = 200;

std::string GenGO(int i) {
  char nombre[8];
  std::snprintf(nombre, sizeof nombre, "G%03d", i);
  return nombre;
}

// Gene i (1..200): the first 20 in term 1, the others in turn over terms 2..10.
int TerminoGO(int i) { return i <= 20 ? 1 : 2 + (i - 21) % 9; }

std::string AnotacionGO() {
  std::string t = "ID\tCategory\tTermID\tTermName\n";
  for (int i = 1; i <= kGenesGO; ++i) {
    char termino[16];
    std::snprintf(termino, sizeof termino, "GO:%07d", TerminoGO(i));
    t += GenGO(i) + "\tBP\t" + termino + "\tterm " + std::to_string(TerminoGO(i)) + "\n";
  }
  return t;
}

class EnriquecimientoEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    R_present = true;
    fs::create_directories(DefaultPath + "RSources");
    for (const char* script : {"progressbar.r", "SunFlowerAgilent4x4GO.r"})
      fs::copy_file(carpetas::Programa() + "RSources/" + script,
                    DefaultPath + "RSources/" + script);
    // The ordering criterion ranks the genes in table order; the first 40 are at or below
    // the inclusion threshold 0.1.
    t->GrabarEtiqueta(1, "CUST");
    t->GrabarTipoDato(1, tdCategoria);
    t->GrabarEtiqueta(2, "rank");
    for (int i = 1; i <= kGenesGO; ++i) {
      t->grabarceldadirecta(Row{i}, Col{1}, GenGO(i));
      const double valor = i <= 40 ? i / 1000.0 : 0.2 + i / 1000.0;
      t->grabarceldadirecta(Row{i}, Col{2}, std::to_string(valor));
      op().RegistrosDe.Setvalue(i, i);
    }
    t->FNombreTabla = "genes";
    t->FFileName = c.Escribir("salida/genes.cdb2", "x");
    carpeta = c.Ruta("salida");
    op().setFuenteDatos(t.tabla.get());
    Rol(op().ListaY, 2);
    Rol(op().ListaF, 1);
    d.mostrarModal = [] { return static_cast<int>(QDialog::Accepted); };
    d.lePvalue->setText(QStringLiteral("1"));
    d.leThresholdGeneInclusion->setText(QStringLiteral("0.1"));
  }
  void TearDown() override {
    RCon.reset();
    SesionDeR::TearDown();
  }
  TOperGen& op() { return *d.Metodo; }
  void Rol(ListaDeRol& lista, int j) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(j);
    lista.Add(t->LeerNombre(j), std::move(indice));
  }
  void Correr() {
    op().AlgoritmoEjecutado = false;
    op().Resultado = std::make_unique<TResultado>();
    d.MetodoAlgoritmo(op());
  }
  std::string Documento() const {
    std::string texto;
    for (const std::string& l : d.Metodo->Resultado->Lineas()) texto += l + "\n";
    return texto;
  }

  prueba::UiDePrueba ui;
  prueba::TablaDePrueba t{2, kGenesGO};
  TFSunflowerOntologyDialog d;
  std::string carpeta;
};

TEST_F(EnriquecimientoEnR, ElTerminoDeLosPrimerosEsElDeRYLoUnicoBajo001) {
  c.Escribir("salida/SunFlowerAgilent4x4GO_annotation.txt", AnotacionGO());
  d.cbMF->setChecked(false);
  d.cbCC->setChecked(false);
  d.cbSAF->setChecked(true);
  Correr();
  const std::vector<double> p = RCon->getDoubleVector("MyResults$tables$BP$rank$p.value");
  ASSERT_EQ(p.size(), 10u);
  // phyper(19, 20, 180, 40, lower.tail = FALSE)
  EXPECT_NEAR(p[0], 8.5428589536889404e-17, 1e-12 * 8.5428589536889404e-17);
  EXPECT_EQ(RCon->getStringVector("MyResults$tables$BP$rank$TermID[1]"),
            std::vector<std::string>{"GO:0000001"});
  for (std::size_t k = 1; k < p.size(); ++k) EXPECT_GE(p[k], 0.01) << k;
  const std::string texto = Documento();
  for (const std::string& esperado :
       {std::string("Report [GSEreport.pdf]"), "R work-space [" + carpeta + "/GSEreport.RData]",
        "Report and workspace saved at [" + carpeta + "]"})
    EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
  for (const char* archivo : {"GSEreport.pdf", "GSEreport.RData", "GSEreport_BP_rank.txt"})
    EXPECT_TRUE(fs::exists(carpeta + "/" + archivo)) << archivo;
  // The one table of the list, every term a row under the header.
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op().Resultado);
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(tablas[0].size(), 11u);

  // No category: nothing tested, no table, the report and workspace still written.
  fs::remove(carpeta + "/GSEreport.pdf");
  d.cbBP->setChecked(false);
  Correr();
  EXPECT_EQ(RCon->intEvaluate("length(MyResults$tables)"), 0);
  EXPECT_TRUE(prueba::TablasDe(*op().Resultado).empty());
  EXPECT_TRUE(fs::exists(carpeta + "/GSEreport.pdf"));

  // Without the annotation file the R error names it.
  fs::remove(carpeta + "/SunFlowerAgilent4x4GO_annotation.txt");
  d.cbBP->setChecked(true);
  try {
    Correr();
    ADD_FAILURE() << "no error";
  } catch (const ErrorCorvana& e) {
    EXPECT_NE(std::string(e.what()).find("SunFlowerAgilent4x4GO_annotation.txt"), std::string::npos)
        << e.what();
  }
}

}  // namespace corvana::gene_set_enrichment_against_r_test
