// The tests for related samples from the main menu, offscreen: open a CDB2 table, choose
// "Prueba del signo", "Wilcoxon" or "Friedman", assign the variables in the real selector, set
// an option, accept, and read the table in the output window; "Cancelar" ends the next run
// silently.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::related_samples_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

struct Camino {
  const char* item;
  QString titulo;
  const char* tabla;
  QStringList variables;
  const char* casilla;  // clicked in the options dialog
  QStringList lineas;   // lines of the output window, blanks simplified
};

}  // namespace

class RelatedSamplesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachTestFromTheMenuReachesTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    // variedades: Rendimiento 4.5 5 5.5 6 3 3.5 4 4.5 6 6.5 7 8.5; Altura 100 110 120 130 90
    // 95 (missing) 105 120 125 130 135: eleven pairs, every difference negative.
    // muestreo: Peso 1..8, Largo 2 4 4 6 1 3 5 9, Frec 1 2 1 1 1 1 2 1: eight blocks.
    const Camino caminos[] = {
        // "N(0)" ticked on; p = binom.test(0, 11)$p.value.
        {"ItemPruebaDelSigno",
         "Prueba del  signo",
         "variedades.cdb2",
         {"Rendimiento", "Altura"},
         "cbncero",
         {"Obs(1) Obs(2) N N(+) N(-) N(0) p(2 colas)", "Rendimiento Altura 11 0 11 0 0.0010"}},
        // "p" ticked off: SR 0, E = 11 * 12 / 4, Var = 11 * 12 * 23 / 24, Z = -33 / sqrt(126.5).
        {"ItemWilcoxon",
         "Prueba de Wilcoxon (muestras apareadas)",
         "variedades.cdb2",
         {"Rendimiento", "Altura"},
         "cbp",
         {"P-valor estimado por muestreo de todas las permutaciones posibles (n = 5000)",
          "Obs(1) Obs(2) N Suma(R+) E(R+) Var(R+) Z",
          "Rendimiento Altura 11 0.00 33.00 126.50 -2.93"}},
        // "Pruebas a posteriori" left on, the level ticked off the list: friedman.test's
        // statistic 9.172414 gives T2 = 9.40 and p = 1 - pf(T2, 2, 14) = 0.0026; the cutoff is
        // qt(0.975, 14) times its root, 5.703.
        {"ItemFriedman",
         "Prueba de Friedman",
         "muestreo.cdb2",
         {"Peso", "Largo", "Frec"},
         nullptr,
         {"Peso Largo Frec T² p", "2.25 2.56 1.19 9.40 0.0026",
          "Minima diferencia significativa entre suma de rangos = 5.703",
          "Tratamiento Suma(Ranks) Media(Ranks) n", "Frec 9.50 1.19 8 A", "Peso 18.00 2.25 8 B",
          "Largo 20.50 2.56 8 B",
          "Medias con una letra común no son significativamente diferentes (p > 0.050)"}},
    };
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      int documentos = 0;
      for (const Camino& c : caminos) {
        ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/" + c.tabla);
        QVERIFY(lastdata != nullptr);
        Guion guion;
        guion.Agregar([&c](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), c.titulo);
          Elegir(*Hijo<QListWidget>(selector, "ListaVar"), c.variables);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        guion.Agregar([&c](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), c.titulo);
          if (c.casilla) Hijo<QCheckBox>(opciones, c.casilla)->click();
          QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        });
        guion.Empezar();
        QAction* item = ventana.findChild<QAction*>(c.item);
        QVERIFY2(item, c.item);
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QVERIFY2(programa.ui.ui.mensajes.empty(), c.item);

        auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
        QVERIFY(documento);
        QCOMPARE(documento->TabSet->count(), ++documentos);
        const QString texto = documento->memo1->toPlainText();
        QVERIFY2(texto.contains(c.titulo), qPrintable(texto));
        QStringList lineas;
        for (const QString& l : texto.split('\n')) lineas << l.simplified();
        for (const QString& l : c.lineas)
          QVERIFY2(lineas.contains(l), qPrintable(l + "\n" + texto));

        // Again, cancelled in the options dialog: no message and no new document.
        Guion otra;
        otra.Agregar([](QWidget& selector) {
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        otra.Agregar([](QWidget& opciones) {
          QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
        });
        otra.Empezar();
        item->trigger();
        QTRY_VERIFY(otra.Terminado());
        QVERIFY(programa.ui.ui.mensajes.empty());
        QCOMPARE(documento->TabSet->count(), documentos);
      }
    }
  }
};

}  // namespace corvana::related_samples_road_widget_test

CORVANA_WIDGET_TEST(corvana::related_samples_road_widget_test::RelatedSamplesRoadTest)
#include "related_samples_road_widget_test.moc"
