// A text typed into a numeric cell, on the program's road, offscreen: the column empties the
// cell as its rule says, the data window's status line says that the text is no number for
// the column, and "Deshacer" (Ctrl+Z) brings the old value back exactly.
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/grid_control.h"
#include "data/ui/grid_widget.h"
#include "data/ui/grid_widget_factory.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::typed_cell_road_widget_test {

class TypedCellRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void aTextInANumericCellIsToldAndUndoneExactly() {
    prueba::ProgramaDeCamino programa;
    InstalarControlDeGrillaQt();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QVERIFY(QTest::qWaitForWindowExposed(&ventana));
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      TGrilla* tabla = lastdata;
      QVERIFY(tabla);
      TDatos* datos = nullptr;
      for (TDatos* d : ventana.findChildren<TDatos*>())
        if (d->LaTabla() == tabla) datos = d;
      QVERIFY(datos);
      auto* grilla = dynamic_cast<ControlDeGrillaQt*>(datos->GrillaDisplay);
      QVERIFY(grilla);
      // "Rendimiento", a real column of one decimal whose first cell holds 4.5.
      QCOMPARE(tabla->LeerTipoDato(2), tdReal);
      QCOMPARE(tabla->LeerCelda(Row{1}, Col{2}), std::string("4.5"));
      const int decimales = tabla->LeerDecimales(2);
      QVERIFY(!datos->PanelAviso->isVisible());

      grilla->setFocus();
      QTest::keyClick(grilla, Qt::Key_Right);
      // The status line follows the cell: the type of the yield's column.
      QCOMPARE(datos->PanelTip->text(), QStringLiteral("  Real"));
      QTest::keyClick(grilla, Qt::Key_A);
      QTest::keyClicks(grilla->Editor(), "bc");
      QTest::keyClick(grilla->Editor(), Qt::Key_Return);
      QCOMPARE(tabla->LeerCelda(Row{1}, Col{2}), std::string());
      QVERIFY(datos->PanelAviso->isVisible());
      QCOMPARE(datos->PanelAviso->text(),
               QStringLiteral("\"abc\" no es un número para la columna \"Rendimiento\""));

      QTest::keyClick(grilla, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(tabla->LeerCelda(Row{1}, Col{2}), std::string("4.5"));
      QCOMPARE(tabla->LeerDecimales(2), decimales);
      QCOMPARE(tabla->LeerTipoDato(2), tdReal);
      // The other cells are as they were: undo took back this entry, not an older step.
      QCOMPARE(tabla->LeerCelda(Row{2}, Col{2}), std::string("5"));

      // The next cell typed that the column takes clears the notice.
      QTest::keyClick(grilla, Qt::Key_7);
      QTest::keyClick(grilla->Editor(), Qt::Key_Return);
      QVERIFY(!datos->PanelAviso->isVisible());
      tabla->SetEditada(false);
    }
    InstalarFabricaDeControlDeGrilla({});
  }
};

}  // namespace corvana::typed_cell_road_widget_test

CORVANA_WIDGET_TEST(corvana::typed_cell_road_widget_test::TypedCellRoadTest)
#include "typed_cell_road_widget_test.moc"
