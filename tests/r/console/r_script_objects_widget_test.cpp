// The R script window's object and package commands offscreen, against the recording
// stand-in connector: what reaches R (names only as literals, one request per filter),
// the order of a delete, and which commands R, a selection and the network enable.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabBar>
#include <algorithm>

#include "core/platform/internet.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "r/console/ui/r_script_window.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/console/stand_in_r.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_script_objects_widget_test {

using prueba::RDePrueba;
using Lineas = std::vector<std::string>;

// Refreshes the object commands before reading the action, so the answer reflects the list,
// selection and network query as they are now, not as an earlier step left them.
bool Habilitado(TFEjecutarComandoSR& v, const char* nombre) {
  v.ActualizarComandosDeObjetos();
  return AccionDeVentanaR(v, nombre)->isEnabled();
}

// The codes sent since `desde`.
Lineas Desde(const RDePrueba& r, std::size_t desde) {
  // The index is capped at the size, so a start past the end gives an empty list instead of an
  // iterator out of range: with 5 codes, `desde` 3 gives the last two and 9 gives none.
  const Lineas todos = r.Codigos();
  return Lineas(todos.begin() + static_cast<long>(std::min(desde, todos.size())), todos.end());
}

// The R commands of the object list, package list, workspace and help.
constexpr const char* kComandosDeR[] = {"ActionEliminarObjetos",
                                        "ActionRenombrarObjeto",
                                        "ActionCargarPaquete",
                                        "ActionInstalarPaqueteZipeado",
                                        "ActionCargarEspaciodeTrabajo",
                                        "ActionDataSetR",
                                        "ActionAbrirTablaDatos",
                                        "HelpContents1",
                                        "HelpTopicSearch1",
                                        "ActionMostrarArgumentosdelaFuncion"};

// Q_OBJECT in a .cpp file needs the .moc include at the end. In the slots the window is declared
// after its doubles, so it is destroyed before them.
class RScriptObjectsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test, a failed one too, so the network answer set by one test
  // does not decide the commands of the next.
  void cleanup() { InstalarConsultaDeConexion({}); }

  void aFilterTabAsksRForAllNamesInOneRequestAndNamesStayLiterals() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    // Pasted in raw, the second name would close its string and run system(); as an R literal it
    // stays a name.
    const Lineas nombres = {"a", "b\"); system(\"id\"); (\"", "c"};
    for (const std::string& n : nombres) v.lbListaObjetos->addItem(QString::fromStdString(n));
    for (int pestana = 1; pestana < 6; ++pestana) {
      // Counted before the tab changes, so that only the requests of this change are examined.
      const std::size_t antes = r.Codigos().size();
      v.TabSet1->setCurrentIndex(pestana);
      const Lineas enviados = Desde(r, antes);
      const auto filtro = std::count_if(enviados.begin(), enviados.end(), [](const auto& s) {
        return s.find("vapply(") != std::string::npos;
      });
      // Three names still give one request; a request per name would count 3 here.
      QCOMPARE(filtro, 1);
      const std::string& codigo =
          *std::find_if(enviados.begin(), enviados.end(),
                        [](const auto& s) { return s.find("vapply(") != std::string::npos; });
      QVERIFY(codigo.find("c(\"a\"," + LiteralDeR(nombres[1]) + ",\"c\")") != std::string::npos);
      // R looks the object up by the name's value in the global environment, so the name is not
      // parsed as code.
      QVERIFY(codigo.find("class(get(n,envir=globalenv()))") != std::string::npos);
      // On a filter tab the active list pointer moves to the filtered list, while the full list
      // stays filled but hidden.
      QCOMPARE(v.lblistaRObjetos, v.lbDataObjects);
      QVERIFY(v.lbListaObjetos->isHidden());
    }
    v.TabSet1->setCurrentIndex(0);
    QCOMPARE(v.lblistaRObjetos, v.lbListaObjetos);
  }

  void deleteRemovesTheSelectedObjectsLastFirstThenReloadsAndCollects() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    for (const char* n : {"uno", "dos", "tres"}) v.lbListaObjetos->addItem(QString::fromLatin1(n));
    v.lbListaObjetos->item(0)->setSelected(true);
    v.lbListaObjetos->item(2)->setSelected(true);
    QVERIFY(Habilitado(v, "ActionEliminarObjetos"));
    const std::size_t antes = r.Codigos().size();
    QTest::keyClick(v.lbListaObjetos, Qt::Key_Delete);
    const Lineas enviados = Desde(r, antes);
    // Two rm(), the reload and gc() make four at least; others may come before gc(), which is
    // therefore checked as the last one.
    QVERIFY(enviados.size() >= 4);
    // Rows 0 and 2 are selected, so "tres" goes before "uno". Working upwards keeps the positions
    // of the rows still to be deleted valid.
    QCOMPARE(enviados[0], std::string("rm(list=\"tres\",envir=globalenv())"));
    QCOMPARE(enviados[1], std::string("rm(list=\"uno\",envir=globalenv())"));
    QCOMPARE(enviados[2], std::string("LosObjetosActuales<-array(c(ls()))"));
    QCOMPARE(enviados.back(), std::string("gc()"));
  }

  void withoutRTheRCommandsAreOffAndTheNetworkOnesNeedTheNetwork() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    {
      // The selected object and the selected word are both there, so the lack of R is the one
      // reason left for a command to be off. The scope ends this window before the connector is
      // created.
      TFEjecutarComandoSR v;
      v.lbListaObjetos->addItem(QStringLiteral("x"));
      v.lbListaObjetos->item(0)->setSelected(true);
      v.MemoR->setText("mean");
      v.MemoR->selectAll();
      for (const char* c : kComandosDeR) QVERIFY2(!Habilitado(v, c), c);
    }
    RDePrueba r;
    TFEjecutarComandoSR v;
    v.lbListaObjetos->addItem(QStringLiteral("x"));
    v.lbListaObjetos->item(0)->setSelected(true);
    v.MemoR->setText("mean");
    v.MemoR->selectAll();
    for (const char* c : kComandosDeR) QVERIFY2(Habilitado(v, c), c);
    for (const bool enLinea : {false, true}) {
      // The lambda copies `enLinea` because the installed query outlives this pass of the loop.
      InstalarConsultaDeConexion([enLinea] { return enLinea; });
      for (const char* c :
           {"ActionRSiteSearch", "ActionReferenceCard", "ActionInstalarPaquete",
            "ActionActualizarPaquetes", "ActionElegirUnEspejoCRAN", "ActionSeleccionarRepositorio"})
        QVERIFY2(Habilitado(v, c) == enLinea, c);
    }
    // The help commands need a selected word.
    v.MemoR->setSelection(0, 0, 0, 0);
    // Equal ends clear the selection but leave "mean" in the editor, so a word next to the caret
    // is not enough.
    QVERIFY(!Habilitado(v, "HelpContents1"));
  }
};

}  // namespace corvana::r_script_objects_widget_test

CORVANA_WIDGET_TEST(corvana::r_script_objects_widget_test::RScriptObjectsTest)
#include "r_script_objects_widget_test.moc"
