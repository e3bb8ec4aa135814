// The road of table printing through the program: with a data window active, File >
// "Imprimir" reaches the table's print dialog, and "selection" prints only the selected rows
// into a job titled with the table name.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>

#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "data/ui/table_printer.h"
#include "data/window/table_printing.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace table_printing_road_test {

// Each test gets the data window registered and its own scratch folders and recording interface.
// The destructor undoes the global changes, so that later tests in the same process don't see
// them.
class ImpresionDesdeElMenu : public ::testing::Test {
 protected:
  // The registry is copied in the initializer, which runs before the body changes it.
  ImpresionDesdeElMenu() : anterior_(RegistroDeVentanas()) { RegistrarVentanaDeDatos(); }
  ~ImpresionDesdeElMenu() override {
    // The installed callback captures locals of the test by reference, and they are gone by now,
    // so it must not stay installed.
    InstalarImpresionDeTabla({});
    RegistroDeVentanas() = anterior_;
    // The main window was local to the test body, so its table no longer exists here.
    lastdata = nullptr;
  }
  RegistroDeLaVentanaPrincipal anterior_;
  prueba::CarpetasDePrueba carpetas_;
  prueba::UiDePrueba ui_;
};

TEST_F(ImpresionDesdeElMenu, ImprimirDelMenuArchivoImprimeLaSeleccionDeLaTablaActiva) {
  const std::string archivo = carpetas_.Ruta("seleccion.pdf");
  int dialogos = 0;
  // Takes the place of the print dialog: it chooses a PDF file and the selection range, and
  // returns true as an accepted dialog would.
  InstalarImpresionDeTablaQt([&](QPrinter& impresora) {
    ++dialogos;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(archivo));
    impresora.setPrintRange(QPrinter::Selection);
    return true;
  });

  TCorvaMainForm principal;
  principal.AbrirTabla(std::nullopt);
  ASSERT_NE(principal.Datos, nullptr);
  TGrilla& t = *principal.Datos->LaTabla();
  // Adds only the rows that are lacking, so the table ends with six whatever number a new one
  // starts with.
  t.AgregarFilas(6 - t.LeerNroRegistros());
  for (int i = 1; i <= 6; ++i) {
    t.GrabarCelda(Row{i}, Col{1}, "valor" + std::to_string(i));
    t.GrabarCelda(Row{i}, Col{2}, "otro" + std::to_string(i));
  }
  // First column, first row, last column, last row: column 1, rows 2 to 3, hence valor2 and valor3
  // below.
  t.Setselection({1, 2, 1, 3});

  QAction* imprimir = principal.findChild<QAction*>(QStringLiteral("ItemImprimir"));
  ASSERT_NE(imprimir, nullptr);
  imprimir->trigger();

  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(ui_.ui.mensajes.empty());
  ASSERT_EQ(prueba::PaginasDePdf(archivo), 1);
  EXPECT_EQ(prueba::TituloDePdf(archivo), "Nueva tabla");
  const std::string texto = prueba::TextoDePaginaDePdf(archivo, 1);
  for (const char* dentro : {"Nueva tabla", "Caso", "Columna1", "valor2", "valor3"})
    EXPECT_NE(texto.find(dentro), std::string::npos) << dentro << " in\n" << texto;
  for (const char* fuera : {"valor1", "valor4", "valor6", "Columna2", "otro2"})
    EXPECT_EQ(texto.find(fuera), std::string::npos) << fuera << " in\n" << texto;
}

}  // namespace table_printing_road_test
}  // namespace corvana
