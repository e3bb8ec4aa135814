// The data window as the main window's child: the Edit menu's cut, copy and paste reach the
// window's table, and the registered hand-over writes a pending copy to the clipboard.
#include "shell/ui/data_window_child.h"

#include <gtest/gtest.h>

#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "shell/child_windows.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace data_window_child_test {

class HijaDeDatosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = RegistroDeVentanas();
    RegistrarVentanaDeDatos();
  }
  void TearDown() override {
    GrillaCopiadaAlClipboard = nullptr;
    RegistroDeVentanas() = anterior_;
  }
  prueba::UiDePrueba ui_;
  prueba::PortapapelesDePrueba portapapeles_;
  RegistroDeLaVentanaPrincipal anterior_;
};

TEST_F(HijaDeDatosTest, CortarCopiarYPegarActuanSobreLaTablaDeLaVentana) {
  auto hija = RegistroDeVentanas().crearVentanaDeDatos();
  TGrilla& t = *hija->LaTabla();
  for (int j = 1; j <= 2; ++j) t.AsignarColumna(j);  // the columns a new table gets
  t.AgregarFilas(2 - t.LeerNroRegistros());
  t.GrabarCelda(Row{1}, Col{1}, "a");
  t.GrabarCelda(Row{2}, Col{1}, "b");

  t.Setselection({1, 1, 1, 2});
  hija->Copiar();
  EXPECT_EQ(GrillaCopiadaAlClipboard, &t);
  RegistroDeVentanas().copytoclipboarbuffer(t);
  EXPECT_EQ(portapapeles_.texto, "a\r\nb\r\n");

  t.Setselection({1, 1, 1, 1});
  hija->Cortar();
  EXPECT_EQ(t.FSeleccionParaCortar, (TGridRect{1, 1, 1, 1}));
  t.Setselection({2, 2, 2, 2});
  hija->Pegar();
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{2}), "a");
  EXPECT_EQ(t.LeerCelda(Row{1}, Col{1}), "");
}

}  // namespace data_window_child_test
}  // namespace corvana
