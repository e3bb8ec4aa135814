// The roads of the one-sample goodness-of-fit items, offscreen: open a CDB2 table, choose
// "Prueba de bondad de ajuste (Kolmogorov)", assign the variable, choose "Gama" with 0.5 and 2
// in the dialog, and read the row; choose "Prueba de Normalidad (Shapiro-Wilks modificado)"
// and go from the selector straight to the table.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::goodness_of_fit_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
using prueba::TextoDeSalida;

namespace {

QStringList Lineas(const QString& texto) {
  QStringList lineas;
  for (const QString& l : texto.split('\n')) lineas << l.simplified();
  return lineas;
}

void Seleccionar(QWidget& selector, const QString& titulo) {
  QCOMPARE(selector.windowTitle(), titulo);
  Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Rendimiento"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

}  // namespace

class GoodnessOfFitRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void bothItemsFromTheMenuReachTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
    QVERIFY(lastdata != nullptr);

    // Rendimiento: 4.5 5 5.5 6 3 3.5 4 4.5 6 6.5 7 8.5. D and p are R's
    // ks.test(x, "pgamma", shape = 2, rate = 0.5, exact = FALSE) as the window rounds them.
    const QString kolmogorov = "Prueba de bondad de ajuste (Kolmogorov)";
    Guion guion;
    guion.Agregar([&](QWidget& selector) { Seleccionar(selector, kolmogorov); });
    guion.Agregar([&](QWidget& dialogo) {
      QCOMPARE(dialogo.windowTitle(), kolmogorov);
      for (QRadioButton* b : dialogo.findChildren<QRadioButton*>())
        if (b->text() == "Gama") b->click();
      Hijo<QLineEdit>(dialogo, "Edit1")->setText("0.5");
      Hijo<QLineEdit>(dialogo, "Edit2")->setText("2");
      QTest::mouseClick(Hijo<QPushButton>(dialogo, "OKBtn"), Qt::LeftButton);
    });
    guion.Empezar();
    QAction* item = ventana.findChild<QAction*>("ItemPruebaDeBondadDeAjusteKolmogorov");
    QVERIFY(item);
    item->trigger();
    QTRY_VERIFY(guion.Terminado());
    QVERIFY(programa.ui.ui.mensajes.empty());
    QStringList lineas = Lineas(TextoDeSalida(ventana, 0));
    QVERIFY2(lineas.contains("Variable Ajuste lambda r n Estadistico D p-valor"),
             qPrintable(lineas.join('\n')));
    bool fila = false;
    for (const QString& l : lineas)
      fila = fila || (l.startsWith("Rendimiento Gama(0.5,2) ") && l.endsWith(" 12 0.44 0.0183"));
    QVERIFY2(fila, qPrintable(lineas.join('\n')));

    // No dialog between the selector and the table. n, mean and sd are R's.
    Guion otra;
    otra.Agregar([](QWidget& selector) { Seleccionar(selector, "Shapiro-Wilks (modificado)"); });
    otra.Empezar();
    item = ventana.findChild<QAction*>("ItemPruebaDeNormalidadShapiroWilksModificado");
    QVERIFY(item);
    item->trigger();
    QTRY_VERIFY(otra.Terminado());
    QVERIFY(programa.ui.ui.mensajes.empty());
    lineas = Lineas(TextoDeSalida(ventana, 1));
    QVERIFY2(lineas.contains("Variable n Media D.E. W* p(Unilateral D)"),
             qPrintable(lineas.join('\n')));
    fila = false;
    for (const QString& l : lineas) fila = fila || l.startsWith("Rendimiento 12 5.33 1.57 ");
    QVERIFY2(fila, qPrintable(lineas.join('\n')));
  }
};

}  // namespace corvana::goodness_of_fit_road_widget_test

CORVANA_WIDGET_TEST(corvana::goodness_of_fit_road_widget_test::GoodnessOfFitRoadTest)
#include "goodness_of_fit_road_widget_test.moc"
