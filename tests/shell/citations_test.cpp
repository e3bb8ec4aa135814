// The citations of the program and its manual, and the export of the shipped citation
// files: the save request, the copy unchanged, a missing source that writes and says
// nothing, and a destination that cannot be written.
#include "shell/citations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/platform/folders.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace citations_test {

// Sends the global DefaultPath to a scratch folder for each test, so the export looks for the
// shipped files there, while the recording interface supplies the answers to the save request and
// keeps what was asked and said.
class Citas : public ::testing::Test {
 protected:
  void SetUp() override {
    defaultPath_ = DefaultPath;
    // The closing slash is needed, because paths are built by plain concatenation, as in
    // DefaultPath + "recursos/".
    DefaultPath = c.Ruta("programa/");
    std::filesystem::create_directories(DefaultPath);
  }
  // DefaultPath is shared by the whole process; without this, later tests would look in this
  // test's scratch folder.
  void TearDown() override { DefaultPath = defaultPath_; }
  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;

 private:
  std::string defaultPath_;
};

TEST_F(Citas, TheProgramsCitationNamesItsVersionAndTheMessageTellsHowToPaste) {
  const std::string cita = CitaDelPrograma();
  EXPECT_NE(cita.find("2020"), std::string::npos);
  // A "%s" left in the text would mean that a value was never put into the format.
  EXPECT_EQ(cita.find("%s"), std::string::npos);
  EXPECT_FALSE(CitaDelManual().empty());
  EXPECT_EQ(MensajeDeCitaCopiada("Cita."),
            "Cita.\r\r\rLa cita ha sido copiada al portapapeles. Ud. puede pegarla en cualquier "
            "editor de texto apretando simultáneamente las teclas [Ctr]+v, o haciendo clic en el "
            "botón derecho del ratón y elegiendo \"Pegar.\"");
}

TEST_F(Citas, ExportCopiesTheShippedFileUnchangedUnderTheChosenName) {
  struct Caso {
    FormatoDeCita formato;
    const char* origen;
    const char* propuesto;
  };
  // The BibTeX source and the proposed name differ in one letter's case ("BibTeX" against
  // "BibTex"), so the two names cannot be derived from each other.
  const Caso casos[] = {{FormatoDeCita::BibTex, "Corvana BibTeX.enw", "Corvana BibTex.enw"},
                        {FormatoDeCita::RIS, "Corvana RIS.enw", "Corvana RIS.enw"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.origen);
    // The recorder lives through both cases; without clearing it the second case would count two
    // requests.
    ui.ui.pedidos.clear();
    // The mix of CRLF, bare LF, a non-ASCII letter and closing blank lines makes any line-ending
    // conversion, re-encoding or trimming visible. The file name inside makes each content
    // different, so copying the other format's file would fail too.
    const std::string contenido = std::string("TY  - COMP\r\nTI  - Ñandú ") + k.origen + "\n\n";
    c.Escribir(std::string("programa/recursos/") + k.origen, contenido);
    EXPECT_EQ(OrigenDeCita(k.formato), DefaultPath + "recursos/" + k.origen);
    const std::string destino = c.Ruta(std::string("salida/") + k.propuesto);
    std::filesystem::create_directories(c.Ruta("salida"));
    // Queued before the call, since the export takes its destination from this answer.
    ui.ui.archivos = {destino};
    ExportarCita(k.formato);
    ASSERT_EQ(ui.ui.pedidos.size(), 1u);
    const PedidoDeArchivo& p = ui.ui.pedidos[0];
    EXPECT_TRUE(p.guardar);
    EXPECT_EQ(p.extensionPorDefecto, ".enw");
    EXPECT_EQ(p.filtro, "*.enw (*.enw)");
    EXPECT_EQ(p.nombrePropuesto, k.propuesto);
    EXPECT_EQ(prueba::CarpetasDePrueba::Leer(destino), contenido);
    EXPECT_TRUE(ui.ui.Textos().empty());
  }
}

TEST_F(Citas, AMissingSourceOrACancelWritesNothingAndSaysNothing) {
  const std::string destino = c.Ruta("Corvana RIS.enw");
  // One answer for each export below, in order: a real path for the first, and a cancel (nullopt)
  // for the second.
  ui.ui.archivos = {destino, std::nullopt};
  ExportarCita(FormatoDeCita::RIS);  // no shipped file
  c.Escribir("programa/recursos/Corvana RIS.enw", "ER  - \n");
  ExportarCita(FormatoDeCita::RIS);  // cancelled
  // Both exports asked for a name, so a missing source does not suppress the save request; it only
  // leaves the destination unwritten.
  EXPECT_EQ(ui.ui.pedidos.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(destino));
  EXPECT_TRUE(ui.ui.Textos().empty());
}

TEST_F(Citas, ADestinationThatCannotBeWrittenIsReported) {
  c.Escribir("programa/recursos/Corvana BibTeX.enw", "@Manual{x}\n");
  // The folder "no/existe/" is never created, so the file cannot be created, although the source
  // is there.
  const std::string destino = c.Ruta("no/existe/Corvana BibTex.enw");
  ui.ui.archivos = {destino};
  ExportarCita(FormatoDeCita::BibTex);
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "No se puede crear el archivo " + destino);
  EXPECT_FALSE(std::filesystem::exists(destino));
}

// Uses no fixture, because it must look into the real program folder and not a scratch one.
TEST(CitasInstaladas, TheProgramFolderShipsTheCitationFilesAndTheHelpDocuments) {
  const std::string programa = carpetas::Programa();
  for (const char* archivo : {"recursos/Corvana BibTeX.enw", "recursos/Corvana RIS.enw",
                              "Ayuda/GRILLA.html", "Ayuda/Instalar_R_esp.html"})
    EXPECT_TRUE(std::filesystem::is_regular_file(programa + archivo)) << archivo;
}

}  // namespace citations_test
}  // namespace corvana
