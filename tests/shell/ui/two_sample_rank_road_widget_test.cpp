// The runs test and the two-sample tests (rank, Kolmogorov-Smirnov, normal-scores, median)
// from the main menu, offscreen: open a CDB2 table, choose the command, assign the variables
// in the real selector, set an option, accept, and read the row in the output window;
// "Cancelar" ends the next run silently.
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

namespace corvana::two_sample_rank_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

struct Camino {
  const char* item;
  QString titulo;
  bool conClasificacion;
  const char* casilla;  // clicked in the options dialog
  QString encabezado;   // the first cell of the heading row
  QStringList fila;     // the row of the table, cell by cell (its start when celdas is set)
  int celdas = 0;       // the row's number of cells when it ends in random statistics
};

}  // namespace

class TwoSampleRankRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachTestFromTheMenuReachesTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    // Grupo B, A, B, A, B, A; Peso 4, 1, 5, 2, 6, 3.
    const Camino caminos[] = {
        // Median 3.5: codes 1 0 1 0 1 0, six runs; "Est. Z" ticked on.
        {"ItemPruebaDeRachas", "Prueba de rachas", false, "cbZ", "Variable",
         {"Peso", "3.50", "6", "3", "3", "6", "4.00", "1.83", "0.2000"}},
        // Sorted: A A A B B B; "Est. Z" ticked off.
        {"ItemWaldWolfowitz", "Prueba de Wald-Wolfowitz", true, "cbZ", "Clasific",
         {"Grupo", "Peso", "A", "B", "6", "3", "3", "2", "4.00", "0.1000"}},
        // "W" ticked off; the exact p of R's wilcox.test.
        {"ItemWilcoxonMannWhitneyU", "Prueba de Wilcoxon para muestras independientes", true,
         "cbU", "Clasific",
         {"Grupo", "Peso", "A", "B", "3", "3", "2.00", "5.00", "1.00", "1.00", "0.1000"}},
        // D = 1 ("KS" ticked on) is above 1.22 c only.
        {"ItemKolmogorovSmirnov", "Kolmogorov-Smirnov", true, "cbks", "Clasific",
         {"Grupo", "Peso", "A", "B", "3", "3", "2.00", "5.00", "1.00", "1.00", "1.00", "<0.10"}},
        // "VW" ticked on writes "Z"; T and p of coin's asymptotic normal_test.
        {"ItemVanDerWaerdenPuntuacionNormal", "Prueba de  Van Der Waerden (escores normales)",
         true, "cbZ", "Clasific",
         {"Grupo", "Peso", "A", "B", "3", "3", "2.00", "5.00", "1.00", "1.00", "-1.92", "0.0553"}},
        // "n(2)" ticked off; T and p come from random draws and are always written.
        {"ItemBellDoksumPuntuacionNormal", "Bell-Doksum (escores normales)", true, "cbn2",
         "Clasific", {"Grupo", "Peso", "A", "B", "3", "2.00", "5.00", "1.00", "1.00"}, 11},
        // "Mediana(1)" ticked on; common median 3.5, fisher.test's p for 0 of 3 and 3 of 3.
        {"ItemPruebaDeLaMediana", "Prueba de la mediana para dos muestras", true, "cbmed1",
         "Clasific",
         {"Grupo", "Peso", "A", "B", "3", "3", "2.00", "3.50", "0.00", "1.00", "0.1000"}},
    };
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/dos_grupos.cdb2");
      QVERIFY(lastdata != nullptr);
      int documentos = 0;
      for (const Camino& c : caminos) {
        Guion guion;
        guion.Agregar([&c](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), c.titulo);
          auto* variables = Hijo<QListWidget>(selector, "ListaVar");
          Elegir(*variables, {"Peso"});
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
          if (c.conClasificacion) {
            Elegir(*variables, {"Grupo"});
            QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
          }
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        guion.Agregar([&c](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), c.titulo);
          Hijo<QCheckBox>(opciones, c.casilla)->click();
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
        QStringList encabezado, fila;
        for (const QString& l : texto.split('\n')) {
          const QStringList celdas = l.simplified().split(' ');
          if (celdas[0] == c.encabezado) encabezado = celdas;
          if (celdas[0] == c.fila[0] && celdas != encabezado) fila = celdas;
        }
        QVERIFY2(!encabezado.isEmpty(), qPrintable(texto));
        const bool completa = c.celdas == 0 ? fila == c.fila
                                            : fila.size() == c.celdas &&
                                                  fila.mid(0, c.fila.size()) == c.fila;
        QVERIFY2(completa, qPrintable(fila.join('|')));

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

}  // namespace corvana::two_sample_rank_road_widget_test

CORVANA_WIDGET_TEST(corvana::two_sample_rank_road_widget_test::TwoSampleRankRoadTest)
#include "two_sample_rank_road_widget_test.moc"
