// The appearance chooser: its items are the platform's styles in their order, the stored
// name is selected ignoring letter case (the first style when the platform lacks it), OK
// stores the chosen style and says it takes effect after a restart, Cancel stores nothing,
// and a restart applies the stored style.
#include "shell/ui/appearance_dialog.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include "core/resource_strings.h"
#include "core/services/preferences.h"
#include "core/services/startup.h"
#include "core/ui/radio_group.h"
#include "shell/ui/appearance.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace appearance_dialog_test {

const std::string kAviso = "Los cambios tendrán efecto una vez que reinicie la aplicación";

// The application style and the preferences belong to the whole process, so the fixture saves the
// style, puts it back afterwards and empties the preferences on both sides of a test.
class SelectorDeApariencias : public ::testing::Test {
 protected:
  void SetUp() override {
    estilo_ = QApplication::style()->name();
    preferencias.clear();
  }
  void TearDown() override {
    QApplication::setStyle(estilo_);
    preferencias.clear();
  }
  // Reads the list in memory, not the file, so it shows what the dialog stored even before
  // anything is written to disk.
  static std::string Guardado() {
    return BuscarEnListaparametros(preferencias, "prf_AppearanceName").Rotulo;
  }
  prueba::UiDePrueba ui;

 private:
  QString estilo_;
};

TEST_F(SelectorDeApariencias, ListsThePlatformsStylesAndSelectsTheStoredOne) {
  const QStringList estilos = QStyleFactory::keys();
  ASSERT_GE(estilos.size(), 2);
  struct Caso {
    QString guardado;  // empty: no preference
    int elegido;
  };
  // With two or more styles, index 1 can only come from a match, the second time from an
  // upper-case name. An unknown name and a missing preference both fall back to 0.
  const Caso casos[] = {{estilos[1], 1},
                        {estilos[1].toUpper(), 1},
                        {QStringLiteral("Carbon Plus"), 0},
                        {QString(), 0}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.guardado.toStdString());
    // Without this the name stored by the previous case would still be there in the last one,
    // which stores none.
    preferencias.clear();
    if (!k.guardado.isEmpty())
      ActualizarPreferencias("prf_AppearanceName", k.guardado.toStdString());
    TFSelectorDeAparienciasDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose appearance"));
    QStringList items;
    for (QRadioButton* b : d.RadioGroup1->findChildren<QRadioButton*>()) items << b->text();
    EXPECT_EQ(items, estilos);
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), k.elegido);
    // The label shows the stored name as it was written, even in upper case or when no such style
    // exists.
    EXPECT_EQ(d.AparienciaActual->text(), k.guardado);
  }
}

TEST_F(SelectorDeApariencias, OkStoresTheChosenStyleAndCancelStoresNothing) {
  const QStringList estilos = QStyleFactory::keys();
  ASSERT_GE(estilos.size(), 2);
  ActualizarPreferencias("prf_AppearanceName", estilos[0].toStdString());
  {
    // Set up before CambiarApariencia(), which blocks while the dialog is open. The block ends
    // this helper before the next one is made.
    prueba::AlMostrarse<TFSelectorDeAparienciasDialog> cancelar(
        [](TFSelectorDeAparienciasDialog& d) {
          d.RadioGroup1->SetItemIndex(1);
          d.CancelBtn->click();
        });
    CambiarApariencia();
    // Proves that the dialog appeared; otherwise the unchanged preference below would say nothing
    // about Cancel.
    EXPECT_EQ(cancelar.corridas, 1);
  }
  EXPECT_EQ(Guardado(), estilos[0].toStdString());
  EXPECT_TRUE(ui.ui.Textos().empty());

  prueba::AlMostrarse<TFSelectorDeAparienciasDialog> aceptar([](TFSelectorDeAparienciasDialog& d) {
    d.RadioGroup1->SetItemIndex(1);
    d.OKBtn->click();
  });
  CambiarApariencia();
  EXPECT_EQ(aceptar.corridas, 1);
  EXPECT_EQ(Guardado(), estilos[1].toStdString());
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{kAviso});
}

TEST_F(SelectorDeApariencias, TheStoredStyleIsAppliedAtTheNextStart) {
  const QStringList estilos = QStyleFactory::keys();
  // indexOf gives -1 when the style is absent, which the check below turns into a failure.
  const int fusion = static_cast<int>(estilos.indexOf(QStringLiteral("Fusion")));
  ASSERT_GE(fusion, 0);
  // Created before the start-up calls so that the test works in scratch folders.
  prueba::CarpetasDePrueba c;
  InicializarModulo();
  InicializarAplicacion("Corvana");
  // Starts from another style; were Fusion already active, the final check would pass without any
  // change.
  QApplication::setStyle(QStringLiteral("Windows"));
  prueba::AlMostrarse<TFSelectorDeAparienciasDialog> aceptar(
      [fusion](TFSelectorDeAparienciasDialog& d) {
        d.RadioGroup1->SetItemIndex(fusion);
        d.accept();
      });
  CambiarApariencia();
  // The list in memory is emptied next, so the choice can only come back from this file.
  ASSERT_TRUE(GrabarPreferencias());
  EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windows"));  // not yet

  // The restart: the preferences come from their file and the style is applied.
  preferencias.clear();
  PasosDeArranque pasos;
  pasos.aplicarEstilo = [](const std::string& e) { AplicarEstiloVisual(e); };
  // Takes the place of the main window's loop and returns at once; its 0 is the result that
  // ArrancarPrograma passes on.
  pasos.ejecutarVentanaPrincipal = [](const std::string&) { return 0; };
  EXPECT_EQ(ArrancarPrograma({}, pasos), 0);
  EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
  EliminarCarpetaTemporal();
}

}  // namespace appearance_dialog_test
}  // namespace corvana
