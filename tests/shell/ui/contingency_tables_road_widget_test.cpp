// Contingency tables from the main menu, offscreen: open a CDB2 table, choose "Tablas de
// contingencia", give the real selector two classification variables, a stratum and a
// frequency, move them to "Filas" and "Columnas", tick a display and read the tables and the
// statistics in the output window; then a second run shows the same dialog with its choices.
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "stats/inference/ui/contingency_tables_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::contingency_tables_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

class ContingencyTablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputWindowAndBack() {
    prueba::ProgramaDeCamino programa;
    const QString titulo("Tablas de contingencia");
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    // Sexo by Fuma in two zones weighted by n: Norte F si 10, F no 20, M si 30, M no 40;
    // Sur 15, 10, 5, 20.
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/contingencia.cdb2");
    QVERIFY(lastdata != nullptr);

    Guion guion;
    guion.Agregar([&titulo](QWidget& selector) {
      QCOMPARE(selector.windowTitle(), titulo);
      auto* variables = Hijo<QListWidget>(selector, "ListaVar");
      Elegir(*variables, {"Sexo", "Fuma"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
      Elegir(*variables, {"Zona"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
      Elegir(*variables, {"n"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarFrec"), Qt::LeftButton);
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
    });
    QPointer<QWidget> dialogo;
    guion.Agregar([&](QWidget& opciones) {
      QCOMPARE(opciones.windowTitle(), titulo);
      QVERIFY(qobject_cast<TFTablasDialog*>(&opciones));
      dialogo = &opciones;
      auto* fuente = Hijo<QListWidget>(opciones, "ListBox1");
      QCOMPARE(fuente->count(), 2);
      Elegir(*fuente, {"Sexo"});
      QTest::mouseClick(Hijo<QToolButton>(opciones, "UpDown1"), Qt::LeftButton);
      Elegir(*fuente, {"Fuma"});
      QTest::mouseClick(Hijo<QToolButton>(opciones, "UpDown2"), Qt::LeftButton);
      Hijo<QCheckBox>(opciones, "cbFrecuenciasEsperadas")->setChecked(true);
      QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
    });
    guion.Empezar();
    QAction* item = ventana.findChild<QAction*>("ItemTablasDeContingencia");
    QVERIFY(item);
    QCOMPARE(item->text(), titulo);
    item->trigger();
    QTRY_VERIFY(guion.Terminado());
    QVERIFY(programa.ui.ui.mensajes.empty());

    auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
    QVERIFY(documento);
    QCOMPARE(documento->TabSet->count(), 1);
    const QString texto = documento->memo1->toPlainText();
    QStringList lineas;
    for (const QString& l : texto.split('\n')) lineas << l.simplified();
    // The marginal F: no 30, si 25; M: no 60, si 35. chisq.test(correct = FALSE) gives
    // 1.0766 (p = 0.2995); the tables with the margins 55, 95 and 90 whose proportions lie at
    // least as far apart as 30/55 - 60/95 have, by dhyper, the probability 0.3873;
    // mantelhaen.test(correct = FALSE) 1.1040 (p = 0.2934) with the common odds ratio 1.4286
    // (0.7281, 2.8029) for si against no.
    const QStringList esperadas = {
        "Frecuencias: n",
        "Criterio de Estratificación: Zona",
        "Tabla Marginal",
        "En columnas:Fuma",
        "Sexo no si Total",
        "F 30 25 55",
        "M 60 35 95",
        "Total 90 60 150",
        "Frecuencias esperadas bajo independencia",
        "F 33.00 22.00 55.00",
        "Estadísticos para la tabla marginal",
        "Estadístico Valor gl p",
        "Chi Cuadrado Pearson 1.08 1 0.2995",
        "Irwin-Fisher bilateral -0.09 0.3873",
        "Estadísticos corregidos por efecto de estrato",
        "Prueba de Cochran-Mantel-Haenszel",
        "1.10 1 0.2934",
        "MH Odds Ratio(2/1) 1.43 0.73 2.80",
    };
    for (const QString& l : esperadas) QVERIFY2(lineas.contains(l), qPrintable(l + "\n" + texto));

    // Again: the same dialog, its lists and boxes as they were; "Cancelar" writes nothing.
    Guion otra;
    otra.Agregar([](QWidget& selector) {
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
    });
    otra.Agregar([&dialogo](QWidget& opciones) {
      QCOMPARE(&opciones, dialogo.data());
      QCOMPARE(Hijo<QListWidget>(opciones, "ListBoxFilas")->item(0)->text(), QString("Sexo"));
      QCOMPARE(Hijo<QListWidget>(opciones, "ListBoxColumnas")->item(0)->text(), QString("Fuma"));
      QVERIFY(Hijo<QCheckBox>(opciones, "cbFrecuenciasEsperadas")->isChecked());
      QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
    });
    otra.Empezar();
    item->trigger();
    QTRY_VERIFY(otra.Terminado());
    QVERIFY(programa.ui.ui.mensajes.empty());
    QCOMPARE(documento->TabSet->count(), 1);
  }
};

}  // namespace corvana::contingency_tables_road_widget_test

CORVANA_WIDGET_TEST(corvana::contingency_tables_road_widget_test::ContingencyTablesRoadTest)
#include "contingency_tables_road_widget_test.moc"
