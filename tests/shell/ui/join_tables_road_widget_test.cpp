// The roads of "Unir tablas" through the program, offscreen, from the data window's "Datos"
// menu: "Horizontalmente" takes the key in the data-tool selector and joins, with two open
// tables once and with three twice in one run; "Verticalmente" appends and closes with two
// open tables and stays open with three. The main window lists its data windows back to front.
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <functional>
#include <memory>

#include "analysis/ui/variable_selector_dialog.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "datamgmt/ui/append_tables_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/join_tables_dialog.h"
#include "tests/datamgmt/ui/join_windows.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::join_tables_road_widget_test {

// Joins small tables through the real menu items and compares the cells of the receiving table D
// with hand-worked results. Helpers create named tables, click in lists and read back columns and
// labels, while CadaVez scripts a dialog that is shown several times in one command. A run arms
// its dialog scripts first, then triggers the action, then reads the counts and the cells. The
// slots share the globals lastdata and RegistroDeGestion(), which they reset once their main
// window is destroyed.
void Clic(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

// visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to the
// list itself. A failed check returns from this helper alone; the calling step carries on.
void Elegir(QListWidget* lista, const QString& texto) {
  QVERIFY(lista);
  const QList<QListWidgetItem*> items = lista->findItems(texto, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(items[0]).center());
}

// The steps run on each showing of the first modal dialog of the kind.
template <class Dialogo>
class CadaVez {
 public:
  // The timer's lambda captures this, so the object has to stay where it was built. It must exist
  // before the action is triggered, because the dialog is found by polling the active modal widget
  // every 5 ms.
  explicit CadaVez(std::vector<std::function<void(Dialogo&)>> pasos) : pasos_(std::move(pasos)) {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* d = dynamic_cast<Dialogo*>(QApplication::activeModalWidget());
      // Once a dialog has been found, later ticks do nothing: the steps stay bound to that one
      // dialog, and its later showings are followed by PasosAlMostrarse.
      if (!d || pasos_de_) return;
      std::vector<std::function<void()>> llamadas;
      // Each call holds a reference to an element of pasos_, so that vector must not change after
      // this point.
      for (auto& p : pasos_) llamadas.push_back([d, &p] { p(*d); });
      pasos_de_ = std::make_unique<prueba::PasosAlMostrarse>(*d, std::move(llamadas));
    });
    reloj_.start();
  }
  int corridas() const { return pasos_de_ ? pasos_de_->corridas : 0; }

 private:
  // Members are destroyed in reverse order: the timer first, so no tick can arrive, then the
  // calls, and last the steps they refer to.
  std::vector<std::function<void(Dialogo&)>> pasos_;
  std::unique_ptr<prueba::PasosAlMostrarse> pasos_de_;
  QTimer reloj_;
};

// Rows and columns count from 1. A row without a value gives an empty string in its place, so the
// result has one entry per record and can be compared by position.
std::vector<std::string> Celdas(const TGrilla& t, int j) {
  std::vector<std::string> c;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) c.push_back(t.LeerCelda(Row{i}, Col{j}));
  return c;
}

std::vector<std::string> Etiquetas(const TGrilla& t) {
  std::vector<std::string> e;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) e.push_back(t.LeerEtiqueta(j));
  return e;
}

// A named table of the main window with real columns.
TGrilla* Tabla(TCorvaMainForm& ventana, const std::string& nombre,
               const std::vector<std::pair<std::string, std::vector<std::string>>>& columnas) {
  TGrilla* t = prueba::TablaNuevaConColumnas(ventana, columnas);
  // A null table is passed on to the caller, which checks it with QVERIFY before use.
  if (t) NombrarTabla(*t, nombre);
  return t;
}

class JoinTablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void horizontallyWithTwoAndThreeTables() {
    prueba::ProgramaDeCamino programa;
    RegistrarGestionDeDatos();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      TGrilla* s1 = Tabla(ventana, "S1", {{"k", {"1", "2"}}, {"a", {"10", "20"}}});
      TGrilla* d = Tabla(ventana, "D", {{"k", {"2", "1", "3"}}, {"x", {"0", "0", "0"}}});
      QVERIFY(s1 && d);
      std::vector<std::string> captions;
      for (TablaDeVentana* v : ventana.VentanasDeDatos()) captions.push_back(v->Caption());
      // D is created last, so it is listed last, at the front, and is the table that receives the
      // columns.
      QCOMPARE(captions, (std::vector<std::string>{"S1", "D"}));

      const auto unirCon = [](const char* fuente) {
        return [fuente](TFConcatenarLateralmenteDialog& dlg) {
          Elegir(dlg.ListBox1, fuente);
          QVERIFY(dlg.btOk->isEnabled());
          Clic(dlg.btOk);
        };
      };
      // One run from the menu item; `corridas` takes the showings of the dialog.
      const auto correr =
          [&](std::vector<std::function<void(TFConcatenarLateralmenteDialog&)>> pasos,
              int& corridas) {
            prueba::AlMostrarse<SelectorQt> selector([](SelectorQt& s) {
              QCOMPARE(s.windowTitle(), QString("Seleccione criterio de concatenación"));
              auto* lista = s.findChild<QListWidget*>("ListaVar");
              QVERIFY(lista);
              const QList<QListWidgetItem*> k = lista->findItems("k", Qt::MatchExactly);
              // If the key is not offered in the list, the step goes straight to BtnOk and accepts
              // the selector as it stands.
              if (!k.isEmpty()) {
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                  lista->visualItemRect(k[0]).center());
                Clic(s.findChild<QPushButton*>("BtnPasarY"));
              }
              Clic(s.findChild<QPushButton*>("BtnOk"));
            });
            // Both scripts must be in place before trigger(), since their counts are read as soon
            // as it returns.
            CadaVez<TFConcatenarLateralmenteDialog> dialogo(std::move(pasos));
            QAction* item = prueba::ItemDeDatos(ventana, QStringLiteral("Horizontalmente"));
            QVERIFY(item && item->isEnabled());
            item->trigger();
            QCOMPARE(selector.corridas, 1);
            // A failed check above returns from this lambda alone and leaves the caller's count as
            // it was, 0 before the first run and 1 before the second, so the comparison after the
            // call fails too.
            corridas = dialogo.corridas();
          };
      int corridas = 0;
      // Two open tables: one join and the dialog is gone.
      correr({unirCon("S1")}, corridas);
      QCOMPARE(corridas, 1);
      QCOMPARE(d->LeerNroCampos(), 3);
      // D's keys are 2, 1, 3 and S1 maps 1 to 10 and 2 to 20. The rows keep D's order, giving 20,
      // 10 and an empty cell for key 3, which S1 lacks.
      QCOMPARE(Celdas(*d, 3), (std::vector<std::string>{"20", "10", ""}));

      // Three: the dialog comes back after the first join.
      TGrilla* s2 = Tabla(ventana, "S2", {{"k", {"3"}}, {"b", {"30"}}});
      QVERIFY(s2);
      // D must be the current table again after S2 was created. Pending events are handled before
      // lastdata is read.
      VentanaDeTabla(d)->alTraerAlFrente();
      QCoreApplication::processEvents();
      QCOMPARE(lastdata, d);
      // One step per showing: join S2, join S1, then find the accept button disabled with nothing
      // chosen and leave by the other button. That makes the three showings counted below.
      correr({unirCon("S2"), unirCon("S1"),
              [](TFConcatenarLateralmenteDialog& dlg) {
                QVERIFY(!dlg.btOk->isEnabled());
                Clic(dlg.BitBtn2);
              }},
             corridas);
      QCOMPARE(corridas, 3);
      // S2 adds b as column 4, filled only for key 3. S1 was already joined in the first run, so
      // its column a arrives a second time under the label a1, with the same 20, 10 and blank.
      QCOMPARE(Etiquetas(*d), (std::vector<std::string>{"k", "x", "a", "b", "a1"}));
      QCOMPARE(Celdas(*d, 4), (std::vector<std::string>{"", "", "30"}));
      QCOMPARE(Celdas(*d, 5), (std::vector<std::string>{"20", "10", ""}));
      QCOMPARE(lastdata, d);
      QVERIFY(programa.ui.ui.Textos().empty());
      for (TablaDeVentana* v : ventana.VentanasDeDatos()) v->Tabla().SetEditada(false);
    }
    // Both are globals that outlast the window: the registry is emptied for the next slot, and
    // lastdata would otherwise point to a destroyed table.
    RegistroDeGestion() = {};
    lastdata = nullptr;
  }

  void verticallyWithTwoAndThreeTables() {
    prueba::ProgramaDeCamino programa;
    RegistrarGestionDeDatos();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      TGrilla* s1 = Tabla(ventana, "S1", {{"v", {"1", "2"}}});
      TGrilla* d = Tabla(ventana, "D", {{"v", {"0"}}});
      QVERIFY(s1 && d);
      const auto correr = [&](std::function<void(TFConcatenarVerticalmenteDialog&)> paso) {
        prueba::AlMostrarse<TFConcatenarVerticalmenteDialog> dialogo(std::move(paso));
        QAction* item = prueba::ItemDeDatos(ventana, QStringLiteral("Verticalmente"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        QCOMPARE(dialogo.corridas, 1);
      };
      correr([](TFConcatenarVerticalmenteDialog& dlg) {
        QCOMPARE(dlg.ListBox1->count(), 1);
        Elegir(dlg.ListBox1, "S1");
        Clic(dlg.btOk);
        QVERIFY(!dlg.isVisible());
      });
      // S1's rows 1 and 2 go below D's single 0, in their own order.
      QCOMPARE(Celdas(*d, 1), (std::vector<std::string>{"0", "1", "2"}));

      TGrilla* s2 = Tabla(ventana, "S2", {{"v", {"7"}}});
      QVERIFY(s2);
      VentanaDeTabla(d)->alTraerAlFrente();
      QCoreApplication::processEvents();
      correr([](TFConcatenarVerticalmenteDialog& dlg) {
        QCOMPARE(dlg.ListBox1->count(), 2);
        Elegir(dlg.ListBox1, "S2");
        Clic(dlg.btOk);
        // With a third table the dialog is still open after appending, so the step has to close it
        // itself.
        QVERIFY(dlg.isVisible());
        Clic(dlg.btCancel);
      });
      QCOMPARE(Celdas(*d, 1), (std::vector<std::string>{"0", "1", "2", "7"}));
      // Nothing clears the messages between the two runs, so this single text also shows that the
      // first append, which closed its dialog, gave none.
      QCOMPARE(
          programa.ui.ui.Textos(),
          (std::vector<std::string>{
              "Las columnas seleccionadas de la tabla [ S2 ] fueron agregadas a la tabla [ D ]"}));
      for (TablaDeVentana* v : ventana.VentanasDeDatos()) v->Tabla().SetEditada(false);
    }
    RegistroDeGestion() = {};
    lastdata = nullptr;
  }
};

}  // namespace corvana::join_tables_road_widget_test

CORVANA_WIDGET_TEST(corvana::join_tables_road_widget_test::JoinTablesRoadTest)
#include "join_tables_road_widget_test.moc"
