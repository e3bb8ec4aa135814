// The road of the active cases through the program, offscreen: a table file opens, a row is
// deactivated, "Datos" > "Crear nueva tabla con los casos activos" gives a second data
// window "Nueva tabla" with the active rows, and "Datos" > "Borrar casos desactivados"
// replaces the first window in place, under its file name, leaving the file as it was.
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/window/table_types.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::case_extraction_road_widget_test {

namespace {

// Finds a data window by the identity of its table, at any depth below the main window, and gives
// nullptr when no window holds it.
TDatos* VentanaDe(const QWidget& principal, const TGrilla* tabla) {
  for (QWidget* w : principal.findChildren<QWidget*>())
    if (auto* d = dynamic_cast<TDatos*>(w); d && d->LaTabla() == tabla) return d;
  return nullptr;
}

}  // namespace

class CaseExtractionRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void extractingAndDeletingTheInactiveRowsFromTheDatosMenu() {
    prueba::ProgramaDeCamino programa;
    // The test works on a copy, so the shared fixture is never at risk. QFile::copy fails if the
    // target already exists.
    const std::string archivo = programa.carpetas.Ruta("variedades.cdb2");
    QVERIFY(
        QFile::copy(QString::fromStdString(carpetas::Programa() + "tests/fixtures/variedades.cdb2"),
                    QString::fromStdString(archivo)));
    // Contents before the program opens the file, compared at the end to show that deleting the
    // rows did not write to it.
    const std::string bytes = prueba::CarpetasDePrueba::Leer(archivo);
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(archivo);
      TGrilla* tabla = lastdata;
      QVERIFY(tabla);
      TDatos* datos = VentanaDe(ventana, tabla);
      QVERIFY(datos);
      auto* marco = qobject_cast<QMdiSubWindow*>(datos->parentWidget());
      QVERIFY(marco);
      // A recognisable position and size, which the replacing window must show again after the
      // deletion.
      marco->setGeometry(30, 20, 900, 520);
      const int filas = tabla->LeerNroRegistros();
      // The rectangle gives column before row at both corners, so this is the single cell in
      // column 1, row 3, and one case is deactivated.
      tabla->Setselection({1, 3, 1, 3});
      QAction* desactivar =
          prueba::ItemDeDatos(ventana, QStringLiteral("Desactivar casos seleccionados"));
      QVERIFY(desactivar && desactivar->isEnabled());
      desactivar->trigger();
      QCOMPARE(tabla->Fcasosdesactivados, 1);

      QAction* extraer =
          prueba::ItemDeDatos(ventana, QStringLiteral("Crear nueva tabla con los casos activos"));
      QVERIFY(extraer && extraer->isEnabled());
      extraer->trigger();
      auto* area = ventana.findChild<QMdiArea*>();
      QCOMPARE(area->subWindowList().size(), qsizetype{2});
      // lastdata now points to the extracted table, which is how its window is told from the first
      // one.
      TDatos* extraida = VentanaDe(ventana, lastdata);
      QVERIFY(extraida && extraida != datos);
      QCOMPARE(extraida->GetFileName(), std::string("Nueva tabla"));
      QCOMPARE(extraida->windowTitle(), QStringLiteral("Nueva tabla"));
      QCOMPARE(extraida->LaTabla()->LeerNroRegistros(), filas - 1);
      // With row 3 left out, the rows after it move up by one: row 3 of the new table is row 4 of
      // the original.
      QCOMPARE(extraida->LaTabla()->LeerCelda(Row{3}, Col{1}), tabla->LeerCelda(Row{4}, Col{1}));

      // Back to the file's window, whose inactive row goes.
      area->setActiveSubWindow(marco);
      datos->FormActivate();
      QAction* borrar = prueba::ItemDeDatos(ventana, QStringLiteral("Borrar casos desactivados"));
      QVERIFY(borrar && borrar->isEnabled());
      borrar->trigger();
      // The old window may leave the area only once events are processed, hence the wait. The two
      // windows are now the extracted one and the replacement; datos, marco and tabla may be gone
      // and are not used again.
      QTRY_COMPARE(area->subWindowList().size(), qsizetype{2});
      TDatos* reemplazo = VentanaDe(ventana, lastdata);
      QVERIFY(reemplazo && reemplazo != extraida);
      QCOMPARE(reemplazo->GetFileName(), archivo);
      QCOMPARE(reemplazo->FTipoTabla(), CDB2Table);
      QCOMPARE(reemplazo->LaTabla()->LeerNroRegistros(), filas - 1);
      QCOMPARE(reemplazo->parentWidget()->geometry(), QRect(30, 20, 900, 520));
      // The table counts as edited because its rows changed only in memory, and no question was
      // put to the user.
      QVERIFY(reemplazo->LaTabla()->FEditada);
      QVERIFY(programa.ui.ui.preguntas.empty());
      QCOMPARE(prueba::CarpetasDePrueba::Leer(archivo), bytes);
      // Clears the edited marks, so the main window closes at the end of the block with no pending
      // changes in either table.
      for (TGrilla* t : {reemplazo->LaTabla(), extraida->LaTabla()}) t->SetEditada(false);
    }
    // The tables went with the window, so the global pointer is reset rather than left dangling
    // for whatever runs next.
    lastdata = nullptr;
  }
};

}  // namespace corvana::case_extraction_road_widget_test

CORVANA_WIDGET_TEST(corvana::case_extraction_road_widget_test::CaseExtractionRoadTest)
#include "case_extraction_road_widget_test.moc"
