// The road of an array list through the program: "Leer archivos .GAL" asks for the file,
// opens a new data window and fills its table with the list's spots.
#include <gtest/gtest.h>

#include <QtGui/QAction>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace array_list_road_test {

class ListaDeMicromatrizDesdeElMenu : public ::testing::Test {
 protected:
  ListaDeMicromatrizDesdeElMenu() : anterior_(RegistroDeVentanas()) { RegistrarVentanaDeDatos(); }
  ~ListaDeMicromatrizDesdeElMenu() override {
    RegistroDeVentanas() = anterior_;
    lastdata = nullptr;
  }
  RegistroDeLaVentanaPrincipal anterior_;
  prueba::CarpetasDePrueba carpetas_;
  prueba::UiDePrueba ui_;
};

TEST_F(ListaDeMicromatrizDesdeElMenu, ElComandoGalAbreUnaVentanaConLaLista) {
  ui_.ui.archivos = {carpetas::Programa() + "tests/fixtures/muestra.gal"};
  TCorvaMainForm principal;
  QAction* gal = principal.findChild<QAction*>(QStringLiteral("ItemLeerArchivosGAL"));
  ASSERT_NE(gal, nullptr);
  gal->trigger();

  ASSERT_EQ(ui_.ui.pedidos.size(), 1u);
  ASSERT_NE(principal.Datos, nullptr);
  const TGrilla& t = *principal.Datos->LaTabla();
  EXPECT_EQ(t.LeerNroRegistros(), 12);  // the spots of the sample list
  EXPECT_EQ(t.LeerEtiqueta(1), "Block");
  EXPECT_EQ(t.LeerEtiqueta(2), "SR");
  EXPECT_EQ(t.LeerEtiqueta(3), "SC");
  EXPECT_EQ(t.LeerColumnas(4)->Strings(12), "gen12");
  EXPECT_TRUE(ui_.ui.mensajes.empty());
}

}  // namespace array_list_road_test
}  // namespace corvana
