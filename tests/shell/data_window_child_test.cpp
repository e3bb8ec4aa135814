// The main window opening real data windows through the registered adapter.
#include <gtest/gtest.h>

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace data_window_child_test {

// Registers the real data window for each test and puts the previous registry back afterwards,
// since the registry is shared by the process.
class VentanaDeDatosRegistrada : public ::testing::Test {
 protected:
  // The copy is made in the initializer list, before the body registers the data window; taken
  // later, it would hold the new registration and restore nothing.
  VentanaDeDatosRegistrada() : anterior_(RegistroDeVentanas()) { RegistrarVentanaDeDatos(); }
  ~VentanaDeDatosRegistrada() override {
    RegistroDeVentanas() = anterior_;
    // The main window is a local of the test body and is already destroyed here, so a lastdata
    // still set would point at a table that no longer exists.
    lastdata = nullptr;
  }
  RegistroDeLaVentanaPrincipal anterior_;
  prueba::UiDePrueba ui_;
};

TEST_F(VentanaDeDatosRegistrada, UnaTablaNuevaSeAbreActivaYEditada) {
  TCorvaMainForm principal;
  // With nullopt instead of a path, the main window opens a new table: two columns, one row.
  principal.AbrirTabla(std::nullopt);
  ASSERT_NE(principal.Datos, nullptr);
  TGrilla* tabla = principal.Datos->LaTabla();
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(principal.Datos->Tag(), TagVentanaDeDatos);
  EXPECT_EQ(tabla->LeerNroCampos(), 2);
  EXPECT_EQ(tabla->LeerNroRegistros(), 1);
  // A new table already counts as edited, which is why closing it below asks.
  EXPECT_TRUE(tabla->FEditada);
  EXPECT_EQ(lastdata, tabla);
  EXPECT_EQ(principal.TablasAbiertas(), (std::vector<std::string>{"Nueva tabla"}));
  EXPECT_EQ(principal.windowTitle(), QStringLiteral("Corvana - Nueva tabla"));
  ASSERT_EQ(principal.AreaMDI()->subWindowList().size(), 1);
  EXPECT_EQ(principal.AreaMDI()->subWindowList()[0]->windowTitle(), QStringLiteral("Nueva tabla"));
  // Closing the edited table asks; No lets it go.
  ui_.ui.respuestas.push_back(Respuesta::No);
  EXPECT_TRUE(principal.Datos->ConsultarCierre());
  // The close must also clear the shared pointer and the list of open tables, while the main
  // window itself lives on.
  EXPECT_EQ(lastdata, nullptr);
  EXPECT_TRUE(principal.TablasAbiertas().empty());
}

TEST_F(VentanaDeDatosRegistrada, UnArchivoQueNoSeLeeNoDejaVentana) {
  TCorvaMainForm principal;
  principal.AbrirTabla(std::string("/no/existe/a.sav"));
  // The failed window must not remain among the children; the message is the only trace of the
  // attempt.
  EXPECT_TRUE(principal.Hijas().empty());
  EXPECT_EQ(ui_.ui.Textos(),
            (std::vector<std::string>{"La tabla \"/no/existe/a.sav\" no pudo abrirse"}));
  EXPECT_TRUE(principal.TablasAbiertas().empty());
}

// A damaged table file: the user is told which file and which line, and the table that was
// open stays open, active, whole and in the window caption.
TEST_F(VentanaDeDatosRegistrada, UnArchivoDanadoDiceLaLineaYDejaLaTablaAbiertaComoEstaba) {
  prueba::CarpetasDePrueba carpeta;
  std::string texto =
      prueba::CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
  // Written before the text is altered below, so this copy stays readable.
  const std::string buena = carpeta.Escribir("buena.cdb2", texto);
  // The first row flag of the block: the line after "{block data}".
  const std::size_t bloque = texto.find("{block data}");
  ASSERT_NE(bloque, std::string::npos);
  std::size_t lineaDelBloque = 1;
  for (std::size_t i = 0; i < bloque; ++i) lineaDelBloque += texto[i] == '\n';
  // The offset just after the newline that ends the "{block data}" line, which is where the first
  // row flag begins.
  const std::size_t bandera = texto.find('\n', bloque) + 1;
  // Replaces the flag only up to the first CR or LF, so the line ending stays and the line numbers
  // do not shift.
  texto.replace(bandera, texto.find_first_of("\r\n", bandera) - bandera, "x");
  const std::string danada = carpeta.Escribir("danada.cdb2", texto);

  TCorvaMainForm principal;
  principal.AbrirTabla(buena);
  ASSERT_EQ(principal.Hijas().size(), 1u);
  // The window, table, row count, a cell and the caption are noted before the failed opening, to
  // be compared with the state after it.
  VentanaDeDatos* abierta = principal.Datos;
  TGrilla* tabla = abierta->LaTabla();
  const int filas = tabla->LeerNroRegistros();
  const std::string celda(tabla->LeerColumnas(1)->Strings(1));
  const QString titulo = principal.windowTitle();
  // Drops whatever the first opening said, so the check below sees only the message about the
  // damaged file.
  ui_.ui.mensajes.clear();

  principal.AbrirTabla(danada);
  EXPECT_EQ(ui_.ui.Textos(),
            (std::vector<std::string>{"La tabla \"" + danada + "\" no pudo abrirse\nlínea " +
                                      std::to_string(lineaDelBloque + 1) +
                                      ": 'x' is not a valid integer value"}));
  ASSERT_EQ(principal.Hijas().size(), 1u);
  // Comparing pointers shows that it is the same window as before, not one closed and opened
  // again.
  EXPECT_EQ(principal.Datos, abierta);
  EXPECT_EQ(lastdata, tabla);
  EXPECT_EQ(tabla->LeerNroRegistros(), filas);
  EXPECT_EQ(tabla->LeerColumnas(1)->Strings(1), celda);
  EXPECT_FALSE(tabla->FEditada);
  EXPECT_EQ(principal.TablasAbiertas(), (std::vector<std::string>{buena}));
  EXPECT_EQ(principal.windowTitle(), titulo);
}

}  // namespace data_window_child_test
}  // namespace corvana
