// The road of "Transformar..." through the program, offscreen: a new table, "Datos" >
// "Transformar...", the data-tool selector taking the column, the transformations dialog
// choosing "Estandarizar", and the new column right after its source.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "analysis/ui/variable_selector_dialog.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/transform_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::transformations_road_widget_test {

// One menu trigger runs two modal dialogs in turn, and the test works them through watchers
// prepared beforehand. The selector watcher moves column A into the variable role, and the dialog
// watcher picks a transformation. Control comes back from the trigger only after both have closed,
// so the run counts and the table can be checked straight away. The main window lives in an inner
// block, and the globals the road leaves set are cleared after it is gone.
void Clic(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

class TransformationsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void standardisingAColumnFromTheDatosMenu() {
    prueba::ProgramaDeCamino programa;
    RegistrarGestionDeDatos();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // B is never selected; it marks the insertion point. It starts as column 2 and must be
      // column 3 once the new column lands beside A.
      TGrilla* tabla = prueba::TablaNuevaConColumnas(
          ventana, {{"A", {"1", "2", "3", "6"}}, {"B", {"7", "7", "7", "7"}}});
      QVERIFY(tabla);

      // Must exist before the trigger below, which does not return while a dialog is open.
      prueba::AlMostrarse<SelectorQt> selector([](SelectorQt& s) {
        auto* lista = s.findChild<QListWidget*>("ListaVar");
        QVERIFY(lista);
        const QList<QListWidgetItem*> a = lista->findItems("A", Qt::MatchExactly);
        QCOMPARE(a.size(), qsizetype{1});
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(a[0]).center());
        Clic(s.findChild<QPushButton*>("BtnPasarY"));
        Clic(s.findChild<QPushButton*>("BtnOk"));
      });
      prueba::AlMostrarse<TFTransformdialog> dialogo([](TFTransformdialog& d) {
        QCOMPARE(d.windowTitle(), QString("Transformaciones"));
        QVERIFY(!d.cbIntercalar->isVisible());
        d.RadioGroup1->findChildren<QRadioButton*>()[0]->click();  // "Estandarizar"
        Clic(d.findChild<QPushButton*>("OKBtn"));
      });
      QAction* transformar = prueba::ItemDeDatos(ventana, QStringLiteral("Transformar..."));
      QVERIFY(transformar && transformar->isEnabled());
      QCOMPARE(transformar->shortcut(), QKeySequence("Ctrl+T"));
      transformar->trigger();
      QCOMPARE(selector.corridas, 1);
      QCOMPARE(dialogo.corridas, 1);

      QCOMPARE(tabla->LeerEtiqueta(2), std::string("EST_A"));
      QCOMPARE(tabla->LeerEtiqueta(3), std::string("B"));
      // x <- c(1, 2, 3, 6); (x - mean(x)) / sd(x) in R:
      const double deR[] = {-0.92582009977255142, -0.46291004988627571, 0, 1.38873014965882713};
      for (int i = 1; i <= 4; ++i) {
        const double celda = tabla->LeerValor(Row{i}, Col{2});
        // The mean is 3 and the squared deviations sum to 14, so sd = sqrt(14/3) = 2.1602 and the
        // first cell is -2/2.1602 = -0.9258. The absolute 1e-15 is needed for the third cell,
        // whose expected 0 makes the relative tolerance 0.
        QVERIFY2(std::fabs(celda - deR[i - 1]) <= 1e-12 * std::fabs(deR[i - 1]) + 1e-15,
                 qPrintable(QString::number(i) + ": " + QString::number(celda, 'g', 17)));
      }
      QVERIFY(programa.ui.ui.Textos().empty());
      tabla->SetEditada(false);
    }
    // Reset only after the window's block has ended, so no later code in the process meets this
    // test's hook or table pointer.
    RegistroDeGestion().DialogoDeHerramienta = nullptr;
    lastdata = nullptr;
  }
};

}  // namespace corvana::transformations_road_widget_test

CORVANA_WIDGET_TEST(corvana::transformations_road_widget_test::TransformationsRoadTest)
#include "transformations_road_widget_test.moc"
