/*
 * Drives the editing of column labels through the real name dialog, with nobody at the keyboard.
 * EditarEtiquetas blocks while each dialog is open, so a timer in Respondedor acts from inside the
 * modal loop and hands each run the next queued step. The steps note what the dialog showed, then
 * type, accept or cancel; most checks on the notes and the table wait until the call returns. The
 * queue must follow the order of the visible columns, one step for each. The dialog is installed
 * before the test and taken out afterwards.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <deque>
#include <functional>

#include "data/table/grilla.h"
#include "data/ui/label_dialog_qt.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::label_dialog_widget_test {

namespace {

// Answers each modal run of the name dialog with the next step; a run left without a step,
// or left open by its step, is cancelled, so that a failure never leaves the test waiting.
class Respondedor {
 public:
  explicit Respondedor(std::deque<std::function<void(TIngresoNombre&)>> pasos)
      : pasos_(std::move(pasos)) {
    reloj_.setInterval(5);
    // Ticks that find no visible name dialog as the active modal window do nothing, so the timer
    // can run before, between and after the dialogs. Each dialog it does find counts as one run.
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<TIngresoNombre*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      ++corridas;
      if (!pasos_.empty()) {
        const auto paso = pasos_.front();
        // The step leaves the queue before it runs, so it is spent even when it leaves the dialog
        // open.
        pasos_.pop_front();
        paso(*d);
      }
      if (d->isVisible()) d->reject();
    });
    reloj_.start();
  }
  int corridas = 0;

 private:
  std::deque<std::function<void(TIngresoNombre&)>> pasos_;
  QTimer reloj_;
};

}  // namespace

class LabelDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { InstalarDialogoDeEtiquetaQt(); }
  void cleanup() { InstalarDialogoDeEtiqueta({}); }

  void editsEachVisibleColumnInTheNameDialog() {
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba t(4, 2);
    // The columns are made to differ: 2 has a description and is a category, 3 is hidden, 1 and 4
    // are plain. The selection covers all four.
    t->GragarDescripcion(2, "uno\r\ndos");
    t->GrabarTipoDato(2, tdCategoria);
    t->SetVisible(3, false);
    t->Setselection({1, 1, 4, 2});

    // Values are copied out while the dialog is open, because they are compared after it has
    // closed.
    struct Visto {
      QString titulo, texto, seleccion;
      int alto = 0;
      bool caja = false, botonDeDescripcion = false;
    };
    std::vector<Visto> vistos;
    const auto mirar = [&](TIngresoNombre& d) {
      vistos.push_back({d.windowTitle(), d.Edit->text(), d.Edit->selectedText(), d.height(),
                        d.cbCaseSensitive->isVisible(), d.sbDescripcion->isVisible()});
    };
    Respondedor respondedor({
        [&](TIngresoNombre& d) {
          mirar(d);
          d.Edit->setText("Peso");
          d.BitBtn1->click();
        },
        [&](TIngresoNombre& d) {
          mirar(d);
          // The editor holds lines parted by \n while the table stores \r\n. The appended line
          // therefore comes back from the table as "uno\r\ndos\r\ntres".
          QCOMPARE(d.Memo1->toPlainText(), QStringLiteral("uno\ndos"));
          QVERIFY(d.cbCaseSensitive->isChecked());
          d.cbCaseSensitive->setChecked(false);
          d.Memo1->appendPlainText("tres");
          // Enter in the label field must accept the dialog just as the OK button does in the
          // first step.
          QTest::keyClick(d.Edit, Qt::Key_Return);
        },
        [&](TIngresoNombre& d) {
          mirar(d);
          // Cancelling the last dialog leaves the label of column 4 alone and does not undo the
          // changes accepted for columns 1 and 2.
          d.BitBtn2->click();
        },
    });
    t->EditarEtiquetas();

    QCOMPARE(respondedor.corridas, 3);
    QCOMPARE(vistos.size(), std::size_t(3));
    QCOMPARE(vistos[0].titulo, QStringLiteral("Etiqueta de columna"));
    QCOMPARE(vistos[0].texto, QStringLiteral("Columna1"));
    QCOMPARE(vistos[0].seleccion, QStringLiteral("Columna1"));
    // 137 is the height with the description folded away; column 2, which has one, opens at 323.
    QCOMPARE(vistos[0].alto, 137);
    QVERIFY(vistos[0].botonDeDescripcion);  // a column without a description may unfold one
    QVERIFY(!vistos[0].caja);
    QCOMPARE(vistos[1].texto, QStringLiteral("Columna2"));
    QCOMPARE(vistos[1].alto, 323);
    QVERIFY(vistos[1].caja);
    QVERIFY(!vistos[1].botonDeDescripcion);
    QCOMPARE(vistos[2].texto, QStringLiteral("Columna4"));  // the hidden column is passed over
    QVERIFY(!vistos[2].caja);

    QCOMPARE(t->LeerEtiqueta(1), std::string("Peso"));
    QCOMPARE(t->leerDescripcion(2), std::string("uno\r\ndos\r\ntres"));
    QVERIFY(!t->LeerColumnas(2)->Atributos->getCaseSensitive());
    QCOMPARE(t->LeerEtiqueta(4), std::string("Columna4"));
    QVERIFY(ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::label_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::label_dialog_widget_test::LabelDialogTest)
#include "label_dialog_widget_test.moc"
