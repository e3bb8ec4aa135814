// Correspondence analysis from the main menu, offscreen: the kept dialog sets itself up from
// the classification variables of the real selector. Three variables give the Burt table with
// the boxes of the simple analysis unchecked and disabled, and its run writes the tables and
// draws the biplots; two give "Simple" with those boxes enabled again but still unchecked; one
// gives "Múltiple" without column variables.
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/multivariate/ui/correspondence_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::correspondence_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// Runs one menu command three times in the same main window, with three, two and one
// classification variables, and checks how the options dialog sets itself up in each run. The
// elegir lambda builds the selector step for a given list of variables, and a second step inspects
// the dialog and presses OK or Cancel. The order of the runs matters: the first records the dialog
// that the second must meet again, and leaves its boxes unchecked and disabled, the state from
// which the second expects them enabled. The names below are the child names of those boxes, used
// by both runs.
const char* const kCasillasDeSimple[] = {
    "cbFrecuenciasRelativasPorFila", "CbFrecuenciasRelativasPorColumnas",
    "cbFrecuenciasRelativasAlTotal", "cbFrecuenciasEsperadas",
    "CbDesviosdeloEsperado",         "cbCoordenadascolumnas"};

// Returns the texts in list order, so a comparison checks the order of the variables as well as
// which ones are there; an empty list widget gives an empty QStringList.
QStringList Items(const QListWidget& l) {
  QStringList t;
  for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
  return t;
}

// A single slot holds the three runs because they depend on one another through the dialog kept
// between them; as separate slots with their own windows they would not show what carries over.
class CorrespondenceRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialogFollowsTheClassificationVariables() {
    prueba::ProgramaDeCamino programa;
    // Declared before the window and therefore destroyed after it, so the collection is still
    // there while the window is torn down.
    prueba::ColeccionDeGraficosVacia coleccion;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    // Sexo, Fuma and Zona weighted by n.
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/contingencia.cdb2");
    QVERIFY(lastdata != nullptr);
    QAction* item = ventana.findChild<QAction*>("ItemAnalisisDeCorrespondencias");
    QVERIFY(item);
    const QString titulo("Análisis de correspondencias");
    QCOMPARE(item->text(), titulo);

    // The returned step runs later, when the selector opens, so it keeps its own copy of the
    // variables: the list passed in is a temporary that is gone by then. The title can be held by
    // reference, as it lives to the end of the slot.
    const auto elegir = [&titulo](const QStringList& variables) {
      return [&titulo, variables](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), titulo);
        // Clears the roles left from the run before; without it the two-variable run could still
        // hold the three variables of the first. It is also why n has to be given again as
        // frequency each time.
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
        auto* lista = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*lista, variables);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*lista, {"n"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarFrec"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      };
    };

    // Three variables: the Burt table.
    QPointer<QWidget> dialogo;
    // A QPointer turns null if the dialog is destroyed, so the comparison in the second run would
    // fail instead of matching a stale address.
    Guion burt;
    burt.Agregar(elegir({"Sexo", "Fuma", "Zona"}));
    burt.Agregar([&](QWidget& opciones) {
      auto* d = qobject_cast<TFACorrespondenciaDialog*>(&opciones);
      QVERIFY(d);
      dialogo = d;
      QCOMPARE(d->windowTitle(), titulo);
      QCOMPARE(d->cbFrecuenciasAbsolutas->text(), QString("Matriz de BURT"));
      QVERIFY(!d->cbFrecuenciasAbsolutas->isChecked());
      // Both conditions are tested together and the box's name is the failure message, which tells
      // which of them broke the rule.
      for (const char* nombre : kCasillasDeSimple) {
        auto* c = Hijo<QCheckBox>(opciones, nombre);
        QVERIFY2(!c->isChecked() && !c->isEnabled(), nombre);
      }
      // Index 1 is the multiple analysis and 0 the simple one. In the multiple case all the
      // variables go to the rows, in the order chosen, and the columns stay empty.
      QCOMPARE(d->RadioGroup1->ItemIndex(), 1);
      QCOMPARE(Items(*d->ListBoxFilas), (QStringList{"Sexo", "Fuma", "Zona"}));
      QCOMPARE(d->ListBoxColumnas->count(), 0);
      // The box starts unchecked, so it is ticked here to have the Burt table written; the output
      // check below looks for its heading.
      d->cbFrecuenciasAbsolutas->setChecked(true);
      QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
    });
    burt.Empezar();
    item->trigger();
    QTRY_VERIFY(burt.Terminado());
    QVERIFY(programa.ui.ui.mensajes.empty());
    const QString texto = prueba::TextoDeSalida(ventana, 0);
    QVERIFY2(texto.contains("Matriz de BURT"), qPrintable(texto));
    QVERIFY(texto.contains("En filas: Sexo:Fuma:Zona"));
    QVERIFY(texto.contains("Coordenadas fila"));
    // The column coordinates must be absent, since their box was unchecked and disabled in this
    // run.
    QVERIFY(!texto.contains("Coordenadas columna"));
    // The biplots, shown in the graph window.
    QVERIFY(Graficos->Count() > 0);
    QVERIFY(GraphForm);
    // The graph window must hold one tab for each graph in the collection; the number of biplots
    // itself is not fixed here.
    QCOMPARE(GraphForm->TabSet->count(), Graficos->Count());

    // Two variables: the same dialog, simple; the boxes enabled but still unchecked.
    Guion simple;
    simple.Agregar(elegir({"Sexo", "Fuma"}));
    simple.Agregar([&](QWidget& opciones) {
      // Compares addresses: it must be the very dialog of the first run, not a new one of the same
      // class.
      QCOMPARE(&opciones, dialogo.data());
      auto* d = qobject_cast<TFACorrespondenciaDialog*>(&opciones);
      QCOMPARE(d->cbFrecuenciasAbsolutas->text(), QString("Frecuencias absolutas"));
      for (const char* nombre : kCasillasDeSimple) {
        auto* c = Hijo<QCheckBox>(opciones, nombre);
        QVERIFY2(!c->isChecked() && c->isEnabled(), nombre);
      }
      QCOMPARE(d->RadioGroup1->ItemIndex(), 0);
      // With two variables the first chosen goes to the rows and the second to the columns.
      QCOMPARE(Items(*d->ListBoxFilas), QStringList{"Sexo"});
      QCOMPARE(Items(*d->ListBoxColumnas), QStringList{"Fuma"});
      QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
    });
    simple.Empezar();
    item->trigger();
    QTRY_VERIFY(simple.Terminado());

    // One variable: multiple, with rows only.
    Guion una;
    una.Agregar(elegir({"Zona"}));
    una.Agregar([&](QWidget& opciones) {
      auto* d = qobject_cast<TFACorrespondenciaDialog*>(&opciones);
      QVERIFY(d);
      // The choice has to return to multiple after the simple run before it.
      QCOMPARE(d->RadioGroup1->ItemIndex(), 1);
      QCOMPARE(Items(*d->ListBoxFilas), QStringList{"Zona"});
      QCOMPARE(d->ListBoxColumnas->count(), 0);
      QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
    });
    una.Empezar();
    item->trigger();
    QTRY_VERIFY(una.Terminado());
    // The list is not cleared after the first run, so this covers the two cancelled runs as well.
    QVERIFY(programa.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::correspondence_road_widget_test

// The .moc include below depends on the class being defined above it, as Q_OBJECT is used in this
// .cpp and not in a header.
CORVANA_WIDGET_TEST(corvana::correspondence_road_widget_test::CorrespondenceRoadTest)
#include "correspondence_road_widget_test.moc"
