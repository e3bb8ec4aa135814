/*
 * Checks that a notice keeps appearing until its box is checked, and stays away after the
 * preferences are saved and read again. A function set in place of the dialog's execution answers
 * it and records each text seen. That function and the preferences folder are shared state, so the
 * test sets them first and clears or puts them back at the end.
 */
#include "shell/ui/notice_dialog.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace notice_dialog_test {

TEST(Aviso, ShownUntilTheBoxIsCheckedThenNeverAgainEvenAfterARestart) {
  prueba::CarpetasDePrueba carpetas;
  const std::string ruta = RutaMisPreferencias;
  RutaMisPreferencias = carpetas.Raiz();
  preferencias.clear();
  leerpreferencias();
  std::vector<std::string> vistos;
  bool marcar = false;
  TFPreferenciasDialog::ejecutar = [&](TFPreferenciasDialog& d) {
    vistos.push_back(Utf8DesdeQ(d.Label1->text()));
    EXPECT_EQ(Utf8DesdeQ(d.windowTitle()), "Preferencias");
    EXPECT_EQ(Utf8DesdeQ(d.CheckBox1->text()), "No mostrar este dialogo nuevamente");
    d.CheckBox1->setChecked(marcar);
    return int(QDialog::Accepted);
  };
  const std::string texto = "La dimensión debe coincidir";
  MostrarAvisoConCasilla(ClaveAvisoCorrelacionProvista, texto);
  // The second call still shows the notice and takes the checked box; the third is silent, hence
  // two texts.
  marcar = true;
  MostrarAvisoConCasilla(ClaveAvisoCorrelacionProvista, texto);
  MostrarAvisoConCasilla(ClaveAvisoCorrelacionProvista, texto);
  EXPECT_EQ(vistos.size(), 2u);
  EXPECT_EQ(vistos.front(), texto);

  ASSERT_TRUE(GrabarPreferencias());
  leerpreferencias();
  MostrarAvisoConCasilla(ClaveAvisoCorrelacionProvista, texto);
  EXPECT_EQ(vistos.size(), 2u);
  TFPreferenciasDialog::ejecutar = nullptr;
  preferencias.clear();
  RutaMisPreferencias = ruta;
}

}  // namespace notice_dialog_test
}  // namespace corvana
