// The main window creating the real output window through the registered adapter, handing
// it results, loading a results file given to it and closing it with its last result.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include "analysis/result_document.h"
#include "analysis/ui/output_window.h"
#include "shell/child_windows.h"
#include "shell/ui/main_window.h"
#include "shell/ui/output_window_child.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace output_window_child_test {

// Registers the output window for each test and puts the shared registry back afterwards, so that
// no registration leaks into other tests of the same process.
class VentanaDeResultadosRegistrada : public ::testing::Test {
 protected:
  // The copy is taken in the initializer list, before the body changes the registry; taken any
  // later, it would already hold the registration it is meant to undo.
  VentanaDeResultadosRegistrada() : anterior_(RegistroDeVentanas()) {
    RegistrarVentanaDeResultados();
  }
  // The test body's locals, its main window among them, are destroyed before this runs, so they
  // see the registration for their whole life.
  ~VentanaDeResultadosRegistrada() override { RegistroDeVentanas() = anterior_; }
  RegistroDeLaVentanaPrincipal anterior_;
  prueba::UiDePrueba ui_;
};

// Only the title is set, so a title found later in the window's text can only have come from here.
std::unique_ptr<TResultado> Resultado(const std::string& titulo) {
  auto r = std::make_unique<TResultado>();
  r->Title(titulo);
  return r;
}

TEST_F(VentanaDeResultadosRegistrada, ResultsGoToOneOutputWindowWhichClosesWithTheLast) {
  TCorvaMainForm principal;
  std::unique_ptr<TResultado> r = Resultado("Medidas resumen");
  // The pointer is taken by reference and comes back null: the main window now holds the result,
  // and `r` is free to carry the next one.
  principal.AgregarResultado(r, "MR");
  EXPECT_EQ(r, nullptr);
  r = Resultado("Frecuencias");
  principal.AgregarResultado(r, "TF");
  VentanaDeResultadosHija* salida = principal.VentanaDeSalida();
  ASSERT_NE(salida, nullptr);
  EXPECT_EQ(salida->Tag(), TagVentanaDeResultados);
  auto* ventana = qobject_cast<TOutPutForm*>(salida->Widget());
  ASSERT_NE(ventana, nullptr);
  // One subwindow with two tabs shows that the second result joined the window opened for the
  // first.
  EXPECT_EQ(principal.AreaMDI()->subWindowList().size(), 1);
  EXPECT_EQ(ventana->TabSet->count(), 2);
  EXPECT_EQ(salida->MenusPropios(), std::vector<QMenu*>{ventana->MenuResultados});
  EXPECT_TRUE(ventana->memo1->toPlainText().contains("Frecuencias"));

  // Emptying the window closes it. From here on `salida` and `ventana` may dangle, so the checks
  // ask `principal` again.
  ventana->Borrar(Borrado::Todos);
  QCoreApplication::processEvents();  // the closed window is released after its close event
  EXPECT_EQ(principal.VentanaDeSalida(), nullptr);
  EXPECT_TRUE(principal.AreaMDI()->subWindowList().empty());
}

TEST_F(VentanaDeResultadosRegistrada, AResultsFileGivenToTheMainWindowOpensInTheOutputWindow) {
  prueba::CarpetasDePrueba c;
  // The second line, "Cargado", must become the tab's title, and "Hola" must reach the text.
  const std::string archivo = c.Escribir(
      "r.CXRES", "1\r\nCargado\r\nn\r\n3\r\n2\r\n25\r\n0\r\n0\r\n<H1>\r\nHola\r\n</H1>\r\n");
  TCorvaMainForm principal;
  principal.abrirtablapordobleclic(archivo);
  VentanaDeResultadosHija* salida = principal.VentanaDeSalida();
  ASSERT_NE(salida, nullptr);
  auto* ventana = qobject_cast<TOutPutForm*>(salida->Widget());
  EXPECT_EQ(ventana->TabSet->tabText(0), QStringLiteral("Cargado"));
  EXPECT_TRUE(ventana->memo1->toPlainText().contains("Hola"));
  EXPECT_TRUE(ui_.ui.Textos().empty());
}

}  // namespace output_window_child_test
}  // namespace corvana
