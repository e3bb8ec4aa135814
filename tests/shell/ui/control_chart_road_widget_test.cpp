// The control charts from "Aplicaciones > Control de calidad", offscreen: without a table the
// p item says so; with one, the real selector and the control-chart dialog lead to the limits
// in the output window and the chart in the graph collection; Cancel adds neither. The
// variables and modified charts run end to end from their items.
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::control_chart_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// Drives the main window's menu actions with scripted answers to the dialogs they open, then
// checks the global graph collection and the output text. Both slots queue the steps in a Guion,
// start it, trigger the action and wait for the script to end before looking at results. CorrerP
// holds the p chart's script, so one slot can run it with Cancel and then OK; UltimaSalida serves
// the other slot, whose runs add up in one window. Graficos is shared global state: it is created
// before the main window and reset after the window's block has closed.
class ControlChartRoadTest : public QObject {
  Q_OBJECT

  // Runs the p item with y over n and presses the dialog's button.
  void CorrerP(TCorvaMainForm& ventana, QDialogButtonBox::StandardButton boton) {
    // The steps are queued in the order the dialogs come up: first the selector, then the options.
    // A failed QVERIFY or QCOMPARE in here returns from this helper or lambda only, so the calling
    // slot carries on with its own checks.
    Guion guion;
    guion.Agregar([](QWidget& selector) {
      QCOMPARE(selector.windowTitle(), QString("Diagrama de control p"));
      auto* variables = Hijo<QListWidget>(selector, "ListaVar");
      Elegir(*variables, {"y"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
      // The sample sizes go in through the class button: this command takes n in that role, not as
      // a frequency.
      Elegir(*variables, {"n"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
    });
    guion.Agregar([boton](QWidget& dialogo) {
      // The frame captions the options with the run's title.
      QCOMPARE(dialogo.windowTitle(), QString("Diagrama de control p"));
      // The button is looked up by its standard role, so the same step serves Ok and Cancel
      // without depending on object names or captions.
      dialogo.findChild<QDialogButtonBox*>()->button(boton)->click();
    });
    // The script has to be running before the trigger, since its steps are what answers the
    // dialogs that the trigger opens.
    guion.Empezar();
    QAction* item = ventana.findChild<QAction*>("ItemProporcionDeDefectosP");
    QVERIFY(item);
    item->trigger();
    QTRY_VERIFY(guion.Terminado());
  }

  // The last output tab's text, its lines simplified.
  static QStringList UltimaSalida(TCorvaMainForm& ventana) {
    // Reads tabs upwards from 0 and keeps the last text that was not empty; the first empty one
    // ends the search, so a blank tab would hide those after it. With no output at all the result
    // is a list holding one empty string, not an empty list.
    QString texto;
    for (int p = 0;; ++p) {
      const QString t = prueba::TextoDeSalida(ventana, p);
      if (t.isEmpty()) break;
      texto = t;
    }
    QStringList lineas;
    // Simplifying trims the line and turns runs of blanks or tabs into one space, so callers can
    // compare whole lines whatever the column padding.
    for (const QString& l : texto.split('\n')) lineas << l.simplified();
    return lineas;
  }

 private slots:
  void fromTheMenuToTheChartAndTheLimits() {
    prueba::ProgramaDeCamino programa;
    // The collection has to exist before a command adds graphs to it, and it outlives the window
    // declared in the block below.
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      // QTRY_VERIFY keeps the event loop turning until the flag drops; a plain QVERIFY would read
      // it once, with no events handled after show().
      QTRY_VERIFY(!ventana.FUnaVez);
      QAction* item = ventana.findChild<QAction*>("ItemProporcionDeDefectosP");
      QVERIFY(item);
      QCOMPARE(item->text().trimmed(), QString("Proporción de defectos (p)"));
      item->trigger();
      QCOMPARE(programa.ui.ui.Textos(), std::vector<std::string>{"No hay tabla abierta..."});
      // The expected message is dropped here so that the empty check after the OK run counts only
      // what came later.
      programa.ui.ui.mensajes.clear();

      // R: p <- c(1, 2, 3, 2) / 10; mean(p) + c(3, 0, -3) * sqrt(0.2 * 0.8 / 10)
      QVERIFY(prueba::TablaNuevaConColumnas(
          ventana, {{"y", {"1", "2", "3", "2"}}, {"n", {"10", "10", "10", "10"}}}));
      // Cancel goes first, while the collection and the output are still empty, so that zero
      // graphs and an empty tab 0 can be checked outright and the OK run must then give exactly
      // one graph.
      CorrerP(ventana, QDialogButtonBox::Cancel);
      QCOMPARE(Graficos->Count(), 0);
      QVERIFY(prueba::TextoDeSalida(ventana, 0).isEmpty());
      CorrerP(ventana, QDialogButtonBox::Ok);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(Graficos->Count(), 1);
      QCOMPARE(QString::fromStdString(Graficos->GetGrafico(0)->Titulo->FText),
               QString("Diagrama de control p"));
      QStringList lineas;
      for (const QString& l : prueba::TextoDeSalida(ventana, 0).split('\n'))
        lineas << l.simplified();
      // The mean proportion is 0.2 and three deviations are 3 * sqrt(0.016) = 0.379, which gives
      // 0.579 and -0.179, printed as 0.58 and -0.18. The lower limit is expected below zero, not
      // cut off at 0.
      for (const QString& l :
           {QString("Límites de Control:Proporción defectos"), QString("Línea Superior: 0.58"),
            QString("Línea Central: 0.20"), QString("Línea Inferior: -0.18")})
        QVERIFY2(lineas.contains(l), qPrintable(l + "\n" + lineas.join('\n')));
    }
    Graficos.reset();
  }

  // Each item with its method title, graphs and a line of its output; CUSUM's OK waits for
  // its three parameters.
  void variablesAndModifiedChartsFromTheirItems() {
    prueba::ProgramaDeCamino programa;
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      QVERIFY(prueba::TablaNuevaConColumnas(ventana, {{"a", {"10", "12", "11", "14"}},
                                                      {"b", {"11", "13", "12", "10"}},
                                                      {"c", {"9", "12", "14", "13"}}}));
      // One menu command: the action's object name, its menu text, the selector's title, how many
      // graphs the run must add and one whole output line, compared after its blanks are
      // simplified.
      struct Caso {
        const char* item;
        const char* texto;
        const char* titulo;
        int graficos;
        const char* linea;
      };
      const Caso casos[] = {
          {"ItemParaLaMediaYRangoXBarraR", "Para la media y rango (X-barra, R)",
           "Diagrama de control de rango (R)", 2, "Límites de Control:Rango"},
          {"ItemParaLaMediaYDesvioEstandarXBarraS", "Para la media y desvío estándar (X-barra, S)",
           "Diagrama de control de desvío estándar (S)", 2, "Límites de Control:Desvío estándar"},
          {"ItemParaValoresIndividuales", "Para valores individuales",
           "Diagrama de control para unidades individuales", 2, "Límites de Control:c"},
          {"ItemSumaAcumulativaCUSUM", "Suma acumulativa (CUSUM)", "Diagrama de Control CUSUM", 1,
           "Datos y estadísticos del diagrama de control:Sm"},
          {"ItemSumaDeCorridas", "Suma de corridas", "Diagrama de Control de suma de corridas", 1,
           "Límites de Control:X-barra"},
      };
      for (const Caso& c : casos) {
        QAction* item = ventana.findChild<QAction*>(c.item);
        QVERIFY2(item, c.item);
        QCOMPARE(item->text().trimmed(), QString(c.texto));
        // Only this case gets the extra steps in the dialog, so the flag follows the item's name
        // and not its place in the table.
        const bool cusum = QString(c.item) == "ItemSumaAcumulativaCUSUM";
        Guion guion;
        // The steps capture the case and the flag by reference; they run during this turn of the
        // loop, which waits for the script to finish.
        guion.Agregar([&](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), QString(c.titulo));
          auto* variables = Hijo<QListWidget>(selector, "ListaVar");
          Elegir(*variables, {"a", "b", "c"});
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
        });
        guion.Agregar([&](QWidget& dialogo) {
          QPushButton* ok = dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
          if (cusum) {
            // The first OK comes before the parameters are filled in: it must leave the dialog
            // open and put up the one message checked after the loop. The second OK, below, is the
            // one that runs the chart.
            ok->click();
            QVERIFY(dialogo.isVisible());
            Hijo<QLineEdit>(dialogo, "Edit_Mucero_CUSUM")->setText("12");
            Hijo<QLineEdit>(dialogo, "Edit_Delta_CUSUM")->setText("1");
            Hijo<QLineEdit>(dialogo, "Edit_K_CUSUM")->setText("1");
          }
          ok->click();
        });
        // Graphs pile up over the cases (2, 4, 6, 7, then 8), so the check is on the increase and
        // not on the total.
        const int antes = Graficos->Count();
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QCOMPARE(Graficos->Count(), antes + c.graficos);
        const QStringList lineas = UltimaSalida(ventana);
        QVERIFY2(lineas.contains(c.linea), qPrintable(QString(c.linea) + "\n" + lineas.join('\n')));
      }
      // The whole message list is compared, so this also shows that the other four commands put up
      // no message and that CUSUM complained just once.
      QCOMPARE(programa.ui.ui.Textos(),
               std::vector<std::string>{"Argumentos no numéricos en los parámetros"});
    }
    Graficos.reset();
  }
};

}  // namespace corvana::control_chart_road_widget_test

// The .moc include must stay after the class: Q_OBJECT is used in a .cpp, so the generated code
// needs the class definition above it.
CORVANA_WIDGET_TEST(corvana::control_chart_road_widget_test::ControlChartRoadTest)
#include "control_chart_road_widget_test.moc"
