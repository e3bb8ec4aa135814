/*
 * Opens the import wizard through the registered hook, cancelling it once and accepting it once.
 * The answer is queued before the modal call, and the accept callback inspects the wizard while
 * ImporTexto() still returns it.
 */
#include "shell/ui/result_import_link.h"

#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QSpinBox>

#include "analysis/result_export.h"
#include "data/ui/text_import_dialog.h"
#include "data/window/table_formats.h"

namespace corvana {
namespace result_import_link_test {

// Answers the next modal dialog with OK or Cancel once it is showing.
void ResponderAlDialogo(bool aceptar) {
  // A zero timer fires only when an event loop runs, here the one of the modal dialog, so this
  // must be called before the dialog is opened.
  QTimer::singleShot(0, [aceptar] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    aceptar ? dialogo->accept() : dialogo->reject();
  });
}

TEST(ImportacionDeResultados, ElAsistenteMuestraLasLineasYConstruyeLaTablaAlAceptar) {
  RegistrarImportacionDeResultados();
  const std::vector<std::string> lineas{"Variable  n  Media", "peso     10  3.5"};
  VistaPreviaDeTexto* durante = nullptr;
  std::vector<std::string> vistas;
  int abiertas = 0;
  const auto alAceptar = [&] {
    ++abiertas;
    durante = ImporTexto();
    if (auto* asistente = dynamic_cast<TImporTexto*>(durante)) {
      // The lines are copied because the wizard is gone later; durante is then only compared with
      // null.
      vistas = asistente->FTexto();
      EXPECT_TRUE(asistente->CBSeparadores->isChecked());
      EXPECT_TRUE(asistente->CBEspacio->isChecked());
      EXPECT_EQ(asistente->SpinEdit1->maximum(), 2);
    }
  };

  ResponderAlDialogo(false);
  AsistenteDeImportacion()(lineas, alAceptar);
  EXPECT_EQ(abiertas, 0);

  ResponderAlDialogo(true);
  AsistenteDeImportacion()(lineas, alAceptar);
  EXPECT_EQ(abiertas, 1);
  EXPECT_NE(durante, nullptr);
  EXPECT_EQ(vistas, lineas);
  EXPECT_EQ(ImporTexto(), nullptr);  // the wizard is gone afterwards
  // Replaces the hook with an empty one so later tests don't inherit it.
  InstalarAsistenteDeImportacionDeResultado({});
}

}  // namespace result_import_link_test
}  // namespace corvana
