// New rows on the program's road, offscreen: a table opens in the main window, "Datos" >
// "Acciones sobre las filas" > "Nueva fila" asks for the count, the user types 3 and the table
// has three rows more.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/number_dialog.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::new_rows_road_widget_test {

namespace {

// The visible item of the menu with that caption.
QAction* Item(const QMenu& menu, const QString& titulo) {
  for (QAction* a : menu.actions())
    if (a->isVisible() && (a->menu() ? a->menu()->title() : a->text()) == titulo) return a;
  return nullptr;
}

}  // namespace

class NewRowsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void threeNewRowsFromTheDatosMenu() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      const int filas = lastdata->LeerNroRegistros();

      QMenu* datos = nullptr;
      for (QAction* a : ventana.menuBar()->actions())
        if (a->isVisible() && a->menu() && a->menu()->title() == QStringLiteral("Datos"))
          datos = a->menu();
      QVERIFY(datos);
      emit datos->aboutToShow();
      QAction* filasMenu = Item(*datos, QStringLiteral("Acciones sobre las filas"));
      QVERIFY(filasMenu && filasMenu->menu());
      emit filasMenu->menu()->aboutToShow();
      QAction* nueva = Item(*filasMenu->menu(), QStringLiteral("Nueva fila"));
      QVERIFY(nueva);
      QVERIFY(nueva->isEnabled());

      prueba::Guion guion;
      guion.Agregar([](QWidget& dialogo) {
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Nuevas filas"));
        QTest::keyClicks(prueba::Hijo<QLineEdit>(dialogo, "EdNumeroNuevasFilas"), "3");
        QTest::mouseClick(prueba::Hijo<QPushButton>(dialogo, "BitBtn1"), Qt::LeftButton);
      });
      guion.Empezar();
      nueva->trigger();
      QTRY_VERIFY(guion.Terminado());
      QCOMPARE(lastdata->LeerNroRegistros(), filas + 3);
      QVERIFY(programa.ui.ui.mensajes.empty());
    }
  }
};

}  // namespace corvana::new_rows_road_widget_test

CORVANA_WIDGET_TEST(corvana::new_rows_road_widget_test::NewRowsRoadTest)
#include "new_rows_road_widget_test.moc"
