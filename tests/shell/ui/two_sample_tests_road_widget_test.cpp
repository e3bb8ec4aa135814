// The roads of the two-group tests, offscreen: open a CDB2 table, choose "Prueba t" or
// "Prueba F para igualdad de varianzas", assign a variable and a classification in the
// selector, omit a group by the list's pop-up item, and read the table in the output window.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "stats/inference/ui/independent_t_test_dialog.h"
#include "stats/inference/ui/variance_f_test_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::two_sample_tests_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
using prueba::TextoDeSalida;

namespace {

// The selector step: Rendimiento as the variable, Variedad as the classification.
void Roles(QWidget& selector) {
  auto* variables = Hijo<QListWidget>(selector, "ListaVar");
  Elegir(*variables, {"Rendimiento"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  Elegir(*variables, {"Variedad"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

// Selects C in the active list and omits it by the pop-up's "Omitir".
void OmitirC(QWidget& dialogo) {
  auto* grupos = Hijo<QListWidget>(dialogo, "lbGrupos");
  QCOMPARE(grupos->count(), 3);
  Elegir(*grupos, {"C"});
  QAction* omitir = Hijo<QMenu>(dialogo, "PopupMenu1")->actions().first();
  QCOMPARE(omitir->text(), QString("Omitir"));
  omitir->trigger();
  QCOMPARE(grupos->count(), 2);
  QCOMPARE(Hijo<QListWidget>(dialogo, "lbOmitidos")->item(0)->text(), QString("C"));
}

}  // namespace

class TwoSampleTestsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void bothTestsReachTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);

      // The t test: C omitted, "p" unticked.
      Guion guion;
      guion.Agregar(Roles);
      QPointer<QWidget> dialogo;
      guion.Agregar([&dialogo](QWidget& opciones) {
        QVERIFY(qobject_cast<TTestTMuestrasIndependientesDialog*>(&opciones));
        dialogo = &opciones;
        OmitirC(opciones);
        Hijo<QCheckBox>(opciones, "cbp")->click();
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      QAction* pruebaT = ventana.findChild<QAction*>("ItemPruebaT");
      QVERIFY(pruebaT);
      pruebaT->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      QString texto = TextoDeSalida(ventana, 0);
      QVERIFY2(texto.contains("Prueba T para muestras Independientes"), qPrintable(texto));
      QVERIFY2(texto.contains("{A}") && texto.contains("{B}") && !texto.contains("{C}"),
               qPrintable(texto));
      QVERIFY2(texto.contains("pHomVar") && !texto.contains("p-valor"), qPrintable(texto));

      // Again: the same kept dialog, its choices and lists as they were.
      Guion otra;
      otra.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      otra.Agregar([&dialogo](QWidget& opciones) {
        QCOMPARE(&opciones, dialogo.data());
        QVERIFY(!Hijo<QCheckBox>(opciones, "cbp")->isChecked());
        QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      pruebaT->trigger();
      QTRY_VERIFY(otra.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      // The F test.
      Guion f;
      f.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      f.Agregar([](QWidget& opciones) {
        QVERIFY(qobject_cast<TFComparacionDosVarianzasDialog*>(&opciones));
        OmitirC(opciones);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      f.Empezar();
      QAction* pruebaF = ventana.findChild<QAction*>("ItemPruebaFParaIgualdadDeVarianzas");
      QVERIFY(pruebaF);
      pruebaF->trigger();
      QTRY_VERIFY(f.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      texto = TextoDeSalida(ventana, 1);
      QVERIFY2(texto.contains("Prueba F para igualdad de varianzas"), qPrintable(texto));
      QVERIFY2(texto.contains("Grupo(1)") && texto.contains("{A}") && !texto.contains("{C}"),
               qPrintable(texto));
    }
  }
};

}  // namespace corvana::two_sample_tests_road_widget_test

CORVANA_WIDGET_TEST(corvana::two_sample_tests_road_widget_test::TwoSampleTestsRoadTest)
#include "two_sample_tests_road_widget_test.moc"
