// The roads of the one-sample inference items, offscreen: open a CDB2 table, choose "Prueba t
// para una media", "Prueba t apareada" or "Intervalos de confianza", assign the variables in
// the selector, choose a one-sided alternative and level 90 in the dialog, and read the row
// in the output window; the kept dialogs come back with their choices.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::one_sample_inference_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
using prueba::TextoDeSalida;

namespace {

// The radio item with this caption, clicked.
void Marcar(QWidget& dialogo, const QString& item) {
  for (QRadioButton* b : dialogo.findChildren<QRadioButton*>())
    if (b->text() == item) return b->click();
  QFAIL(qPrintable("no item " + item));
}

// The level box taken to 90 by its arrows.
void Nivel90(QWidget& dialogo) {
  auto* nivel = Hijo<QSpinBox>(dialogo, "SpinEdit1");
  nivel->stepBy(90 - nivel->value());
  QCOMPARE(nivel->value(), 90);
}

struct Camino {
  const char* item;
  QString titulo;
  QStringList variables;
  std::function<void(QWidget&)> opciones;
  QString encabezado;  // the heading row, as the output window shows it
  QString fila;        // the row
  // Checked on the dialog when it comes back; empty for a dialog made anew each run.
  std::function<void(QWidget&)> conservado;
};

}  // namespace

class OneSampleInferenceRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachItemFromTheMenuReachesTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    // Rendimiento: 4.5 5 5.5 6 3 3.5 4 4.5 6 6.5 7 8.5; Altura the same with the 7th missing.
    // The values are R's (t.test) rounded as the window shows them.
    const Camino caminos[] = {
        {"ItemPruebaTParaUnaMedia", "Prueba t para una media", {"Rendimiento"},
         [](QWidget& d) {
           Hijo<QLineEdit>(d, "Edit1")->setText("5");
           Marcar(d, "Unilateral derecha");
           Nivel90(d);
         },
         "Variable n Media DE LI(90) T p(Unilateral D)", "Rendimiento 12 5.33 1.57 4.71 0.73 0.2389",
         {}},
        {"ItemPruebaTApareada", "Prueba T (muestras apareadas)", {"Rendimiento", "Altura"},
         [](QWidget& d) {
           Marcar(d, "Unilateral Izquierda");
           Hijo<QCheckBox>(d, "cbIntervalo")->click();
           Nivel90(d);
         },
         "Obs(1) Obs(2) N media(dif) DE(dif) LI(90%) LS(90%) T p(Unilateral I)",
         "Rendimiento Altura 11 -109.09 13.90 sd -103.34 -26.02 <0.0001",
         [](QWidget& d) {
           QVERIFY(Hijo<QCheckBox>(d, "cbIntervalo")->isChecked());
           QCOMPARE(Hijo<QSpinBox>(d, "SpinEdit1")->value(), 90);
         }},
        {"ItemIntervalosDeConfianza", "Intervalos de confianza", {"Rendimiento"},
         [](QWidget& d) {
           Marcar(d, "Unilateral derecho");
           Nivel90(d);
         },
         "Variable Parámetro Estimación E.E. n LS(90%)", "Rendimiento Media 5.33 0.45 12 5.95",
         [](QWidget& d) { QCOMPARE(Hijo<QSpinBox>(d, "SpinEdit1")->value(), 90); }},
    };
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      int pestana = 0;
      for (const Camino& c : caminos) {
        Guion guion;
        guion.Agregar([&c](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), c.titulo);
          Elegir(*Hijo<QListWidget>(selector, "ListaVar"), c.variables);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        QPointer<QWidget> dialogo;
        guion.Agregar([&c, &dialogo](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), c.titulo);
          dialogo = &opciones;
          c.opciones(opciones);
          QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        });
        guion.Empezar();
        QAction* item = ventana.findChild<QAction*>(c.item);
        QVERIFY2(item, c.item);
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QVERIFY2(programa.ui.ui.mensajes.empty(), c.item);

        const QString texto = TextoDeSalida(ventana, pestana++);
        QVERIFY2(texto.contains(c.titulo), qPrintable(texto));
        QStringList lineas;
        for (const QString& l : texto.split('\n')) lineas << l.simplified();
        QVERIFY2(lineas.contains(c.encabezado), qPrintable(texto));
        QVERIFY2(lineas.contains(c.fila), qPrintable(texto));

        // Again, cancelled in the options dialog: the kept dialog comes back as it was left.
        Guion otra;
        otra.Agregar([](QWidget& selector) {
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        otra.Agregar([&c, &dialogo](QWidget& opciones) {
          if (c.conservado) {
            QCOMPARE(&opciones, dialogo.data());
            c.conservado(opciones);
          }
          QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
        });
        otra.Empezar();
        item->trigger();
        QTRY_VERIFY(otra.Terminado());
        QVERIFY(programa.ui.ui.mensajes.empty());
      }
    }
  }
};

}  // namespace corvana::one_sample_inference_road_widget_test

CORVANA_WIDGET_TEST(corvana::one_sample_inference_road_widget_test::OneSampleInferenceRoadTest)
#include "one_sample_inference_road_widget_test.moc"
