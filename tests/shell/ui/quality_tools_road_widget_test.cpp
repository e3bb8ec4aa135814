// Capability, the Pareto diagram and the operating-characteristic curves from "Aplicaciones >
// Control de calidad", offscreen: the real selector and dialogs lead to the tables in the
// output window and, for Pareto and the curves, the graph in the collection.
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::quality_tools_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// The three tools run in one test, against one window and one graph collection, so their order
// matters: the graph count is expected to go 0, 1, 2, and the messages are compared once at the
// end.
class QualityToolsRoadTest : public QObject {
  Q_OBJECT

  // The last output tab's lines, simplified.
  static QStringList SalidaDeCalidad(TCorvaMainForm& ventana) {
    QString texto;
    // Walks the tabs from 0 until one reads empty and keeps the last text found, so an empty tab
    // would hide those after it.
    for (int p = 0;; ++p) {
      const QString t = prueba::TextoDeSalida(ventana, p);
      if (t.isEmpty()) break;
      texto = t;
    }
    QStringList lineas;
    // Runs of blanks become one and the ends are trimmed, so the expected lines don't depend on
    // column padding.
    for (const QString& l : texto.split('\n')) lineas << l.simplified();
    return lineas;
  }
  // Looks for whole lines, not fragments: a title followed by more text on its line would not
  // match. On failure it prints the line sought and then the full output.
  static void ContieneLineas(const QStringList& lineas, const QStringList& buscadas) {
    for (const QString& l : buscadas)
      QVERIFY2(lineas.contains(l), qPrintable(l + "\n" + lineas.join('\n')));
  }
  // Passes a, b and c to Y and confirms the selector titled `titulo`.
  static std::function<void(QWidget&)> Selector(const char* titulo) {
    // Captures the pointer, not the text, so the title must outlive the step; the callers pass
    // literals.
    return [titulo](QWidget& selector) {
      QCOMPARE(selector.windowTitle(), QString(titulo));
      auto* variables = Hijo<QListWidget>(selector, "ListaVar");
      Elegir(*variables, {"a", "b", "c"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
    };
  }
  // Takes a script whose steps are already added, since it starts it just before triggering the
  // item. A missing item or a wrong caption returns before the script starts, and only from this
  // helper.
  static void Disparar(TCorvaMainForm& ventana, const char* nombre, const char* texto,
                       Guion& guion) {
    QAction* item = ventana.findChild<QAction*>(nombre);
    QVERIFY2(item, nombre);
    QCOMPARE(item->text().trimmed(), QString(texto));
    guion.Empezar();
    item->trigger();
    QTRY_VERIFY(guion.Terminado());
  }

 private slots:
  void capabilityParetoAndCurvesFromTheirItems() {
    prueba::ProgramaDeCamino programa;
    // A fresh collection makes the counts below start at zero.
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      QVERIFY(prueba::TablaNuevaConColumnas(ventana, {{"a", {"10", "12", "11", "14"}},
                                                      {"b", {"11", "13", "12", "10"}},
                                                      {"c", {"9", "12", "14", "13"}}}));
      {
        Guion guion;
        guion.Agregar(Selector("Diagramas de Control"));
        guion.Agregar([](QWidget& dialogo) {
          // The limits 5 and 18 enclose the data, which run from 9 to 14.
          Hijo<QLineEdit>(dialogo, "Edit_LECP_Inf")->setText("5");
          Hijo<QLineEdit>(dialogo, "Edit_LECP_Sup")->setText("18");
          dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Capability goes through the selector titled for control charts, and gives only tables:
        // the collection stays empty.
        Disparar(ventana, "ItemCapacidadDeProcesoCpYCpk", "Capacidad de proceso (cp y cpk)",
                 guion);
        QCOMPARE(Graficos->Count(), 0);
        ContieneLineas(SalidaDeCalidad(ventana),
                       {"Análisis de la capacidad del proceso", "Evaluación aptitud del proceso"});
      }
      {
        Guion guion;
        // A single step is enough, as the graph follows the selector with no options dialog
        // between.
        guion.Agregar(Selector("Diagrama de Pareto"));
        Disparar(ventana, "ItemDiagramaDePareto", "Diagrama de Pareto", guion);
        QCOMPARE(Graficos->Count(), 1);
        QCOMPARE(QString::fromStdString(Graficos->GetGrafico(0)->Titulo->FText),
                 QString("Diagrama de Pareto"));
      }
      {
        Guion guion;
        // No selector here: the first dialog is the form itself. OK is pressed three times, and
        // the dialog must stay open after the first two.
        guion.Agregar([](QWidget& dialogo) {
          QCOMPARE(dialogo.windowTitle(),
                   QString("Construcción Función Característica de Operación"));
          QPushButton* ok = dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
          Hijo<QLineEdit>(dialogo, "Edit1")->setText("50");
          Hijo<QLineEdit>(dialogo, "Edit2")->setText("0");
          Hijo<QLineEdit>(dialogo, "Edit3")->setText("x");
          ok->click();
          QVERIFY(dialogo.isVisible());
          // The text "x" is replaced along with the new size, so 2.5 is the only wrong entry left
          // and the second message must be about the sample size.
          Hijo<QLineEdit>(dialogo, "Edit1")->setText("2.5");
          Hijo<QLineEdit>(dialogo, "Edit3")->setText("0.1");
          ok->click();
          QVERIFY(dialogo.isVisible());
          Hijo<QLineEdit>(dialogo, "Edit1")->setText("50");
          ok->click();
        });
        Disparar(ventana, "ItemFuncionesCaracteristicasOperativas",
                 "Funciones características operativas", guion);
        // The Pareto graph is still at index 0, so the curve is at 1, with the accepted size 50 in
        // its title.
        QCOMPARE(Graficos->Count(), 2);
        QCOMPARE(QString::fromStdString(Graficos->GetGrafico(1)->Titulo->FText),
                 QString("Curva característica de operación:p(n=50)"));
        ContieneLineas(SalidaDeCalidad(ventana), {"Tamaño muestral", "p Beta"});
      }
      // The full list is compared, so it also shows that capability and Pareto gave no message and
      // that the final OK added none.
      QCOMPARE(programa.ui.ui.Textos(),
               (std::vector<std::string>{"Argumentos no numéricos en los parámetros",
                                         "El tamaño de muestra debe ser un número entero positivo"}));
    }
    // Released only after the inner block has destroyed the main window.
    Graficos.reset();
  }
};

}  // namespace corvana::quality_tools_road_widget_test

CORVANA_WIDGET_TEST(corvana::quality_tools_road_widget_test::QualityToolsRoadTest)
#include "quality_tools_road_widget_test.moc"
