// A data window taken out of the main window's area and put back, on the program's road,
// offscreen: the table, its selection and its edited mark stay, the main window keeps the
// window among its children, the command's hint tells the way back, and closing the
// free-standing window still asks to save the edited table.
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_independence_road_widget_test {

class DataWindowIndependenceRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowStandsAloneAndComesBackWithItsTable() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      TGrilla* tabla = lastdata;
      QVERIFY(tabla != nullptr);
      QPointer<TDatos> datos;
      for (TDatos* d : ventana.findChildren<TDatos*>())
        if (d->LaTabla() == tabla) datos = d;
      QVERIFY(datos);
      auto* marco = qobject_cast<QMdiSubWindow*>(datos->parentWidget());
      QVERIFY(marco);
      const QString titulo = marco->windowTitle();
      const std::size_t hijas = ventana.Hijas().size();
      tabla->Setselection({1, 2, 2, 3});
      tabla->SetEditada(true);
      QAction* accion = datos->Accion("ActionUnChild");
      QCOMPARE(accion->toolTip(), QStringLiteral("Como ventana independiente"));

      // Out of the area: a window of its own, the frame hidden and still listed.
      accion->trigger();
      QVERIFY(datos->isWindow());
      QVERIFY(datos->isVisible());
      QVERIFY(!marco->isVisible());
      QCOMPARE(datos->windowTitle(), titulo);
      QCOMPARE(marco->windowTitle(), titulo);
      QCOMPARE(ventana.Hijas().size(), hijas);
      QCOMPARE(datos->LaTabla(), tabla);
      QCOMPARE(tabla->getSelection(), (TGridRect{1, 2, 2, 3}));
      QVERIFY(tabla->FEditada);
      QCOMPARE(accion->toolTip(), QStringLiteral("Como ventana secundaria de la aplicación"));

      // And back into its frame, the active one of the area.
      accion->trigger();
      QCOMPARE(datos->parentWidget(), marco);
      QVERIFY(!datos->isWindow());
      QVERIFY(marco->isVisible());
      QCOMPARE(marco->widget(), datos.data());
      QCOMPARE(marco->mdiArea()->activeSubWindow(), marco);
      QCOMPARE(ventana.Hijas().size(), hijas);
      QCOMPARE(tabla->getSelection(), (TGridRect{1, 2, 2, 3}));
      QVERIFY(tabla->FEditada);
      QCOMPARE(accion->toolTip(), QStringLiteral("Como ventana independiente"));

      // Closing the free-standing window asks to save: Cancel keeps it, No releases it.
      accion->trigger();
      programa.ui.ui.respuestas = {Respuesta::Cancelar};
      datos->close();
      QCOMPARE(programa.ui.ui.preguntas.size(), std::size_t{1});
      QVERIFY(datos);
      QVERIFY(datos->isVisible());
      QCOMPARE(ventana.Hijas().size(), hijas);
      programa.ui.ui.respuestas = {Respuesta::No};
      datos->close();
      QCOMPARE(programa.ui.ui.preguntas.size(), std::size_t{2});
      QTRY_VERIFY(!datos);
      QCOMPARE(ventana.Hijas().size(), hijas - 1);
    }
  }
};

}  // namespace corvana::data_window_independence_road_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_independence_road_widget_test::DataWindowIndependenceRoadTest)
#include "data_window_independence_road_widget_test.moc"
