/*
 * Drives the name dialog through simulated keys, clicks and focus events and checks its result and
 * its layout. Tests that call IngresarNombre queue their steps with AlAbrirse first, because that
 * call runs the dialog modally and comes back only once it closes; locals captured by reference
 * carry what the steps saw to the checks made afterwards. The remaining tests build TIngresoNombre
 * directly and show it without a modal run, so they can act on it and check it in turn. No dialog
 * is shared between tests.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>

#include "core/ui/name_entry_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::name_entry_dialog_widget_test {

namespace {

// Runs the steps on the name dialog once its modal run has started, then makes sure the run
// ends, so that a failed step never leaves the test waiting.
void AlAbrirse(std::function<void(TIngresoNombre&)> pasos) {
  // A zero timer fires only when an event loop runs, here the one of the modal dialog, so this
  // must be called before IngresarNombre. The steps are captured by value because this function
  // returns before they run.
  QTimer::singleShot(0, [pasos] {
    auto* dialogo = qobject_cast<TIngresoNombre*>(QApplication::activeModalWidget());
    if (!dialogo) return;
    pasos(*dialogo);
    // Steps that pressed a closing button have already hidden the dialog; rejecting it here ends
    // only a run that is still open.
    if (dialogo->isVisible()) dialogo->reject();
  });
}

}  // namespace

// The class needs Q_OBJECT because QtTest finds the private slots through the meta-object; as it
// is declared in a .cpp, the .moc file has to be included at the end.
class NameEntryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelGivesTheProposedTextAfterEditing() {
    QString titulo;
    AlAbrirse([&](TIngresoNombre& d) {
      titulo = d.windowTitle();
      d.Edit->clear();
      QTest::keyClicks(d.Edit, "otro");
      d.BitBtn2->click();
    });
    QCOMPARE(IngresarNombre("Nueva tabla", "Tabla1"), std::string("Tabla1"));
    QCOMPARE(titulo, QStringLiteral("Nueva tabla"));
  }

  // QtTest runs the slot of the same name without _data once for each row. Qt gives the main and
  // the keypad Enter different key codes, hence two rows.
  void enterOrTabCloseWithOkOnlyOnAText_data() {
    QTest::addColumn<int>("tecla");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
  }
  void enterOrTabCloseWithOkOnlyOnAText() {
    QFETCH(int, tecla);
    bool abiertoConBlancos = false;
    AlAbrirse([&](TIngresoNombre& d) {
      d.Edit->setText("   ");
      QTest::keyClick(d.Edit, Qt::Key(tecla));
      // Read between the two key presses: three blanks must leave the dialog open, while the same
      // key on "Peso seco" closes it.
      abiertoConBlancos = d.isVisible();
      d.Edit->setText("Peso seco");
      QTest::keyClick(d.Edit, Qt::Key(tecla));
    });
    QCOMPARE(IngresarNombre("Nombre", "C1"), std::string("Peso seco"));
    QVERIFY(abiertoConBlancos);
  }

  void aThirtySixthCharacterCannotBeTyped() {
    AlAbrirse([](TIngresoNombre& d) {
      d.Edit->clear();
      // Of the 37 characters typed, the 36th "a" and the "b" are refused, which leaves 35.
      QTest::keyClicks(d.Edit, QString(36, QChar('a')) + "b");
      d.BitBtn1->click();
    });
    QCOMPARE(IngresarNombre("Nombre", ""), std::string(35, 'a'));
  }

  void thePasswordFlagEchoesStars() {
    QString mostrado;
    AlAbrirse([&](TIngresoNombre& d) {
      d.Edit->clear();
      QTest::keyClicks(d.Edit, "clave");
      // Taken while the dialog is still open. Only the display is masked: "clave" shows five
      // stars, yet the call returns the plain text.
      mostrado = d.Edit->displayText();
      d.BitBtn1->click();
    });
    QCOMPARE(IngresarNombre("Contraseña", "", true), std::string("clave"));
    QCOMPARE(mostrado, QStringLiteral("*****"));
  }

  void theShortcutNeverShowsTheDescription() {
    // Both flags start as true so that the test fails if the steps never ran.
    bool boton = true;
    bool etiqueta = true;
    int alto = 0;
    AlAbrirse([&](TIngresoNombre& d) {
      QTest::mouseDClick(d.Edit, Qt::LeftButton);
      // The event is sent straight to the memo, so the test does not depend on the window system
      // giving it the focus.
      QFocusEvent entrada(QEvent::FocusIn);
      QApplication::sendEvent(d.Memo1, &entrada);
      boton = d.sbDescripcion->isVisible();
      etiqueta = d.lbDescripcion->isVisible();
      alto = d.height();
    });
    IngresarNombre("Nombre", "C1");
    QVERIFY(!boton);
    QVERIFY(!etiqueta);
    QVERIFY(alto < TIngresoNombre::AltoConDescripcion);
  }

  void directUseShowsTheUnfoldButtonWhileShort() {
    TIngresoNombre d;
    QCOMPARE(d.lbDescripcion->text(), QStringLiteral("Descripción"));
    QCOMPARE(d.Edit->maxLength(), 35);
    // Qt reports a child as not visible until its window is shown, so the visibility checks have
    // to come after this.
    d.show();
    QVERIFY(d.sbDescripcion->isVisible());
    QVERIFY(!d.lbDescripcion->isVisible());
    QVERIFY(!d.cbCaseSensitive->isVisible());
    QCOMPARE(d.sbDescripcion->y(), d.BitBtn1->y());
    QCOMPARE(d.focusWidget(), d.Edit);
  }

  // A click on the button, a double click in the name box and entering the memo all unfold.
  void unfoldingMakesTheFormTallAndFocusesTheMemo_data() {
    QTest::addColumn<int>("via");
    QTest::newRow("button") << 0;
    QTest::newRow("double click") << 1;
    QTest::newRow("memo entered") << 2;
  }
  void unfoldingMakesTheFormTallAndFocusesTheMemo() {
    QFETCH(int, via);
    TIngresoNombre d;
    d.show();
    if (via == 0) {
      d.sbDescripcion->click();
    } else if (via == 1) {
      QTest::mouseDClick(d.Edit, Qt::LeftButton);
    } else {
      QFocusEvent entrada(QEvent::FocusIn);
      QApplication::sendEvent(d.Memo1, &entrada);
    }
    QCOMPARE(d.height(), 323);
    QVERIFY(d.lbDescripcion->isVisible());
    QVERIFY(!d.sbDescripcion->isVisible());
    QCOMPARE(d.focusWidget(), d.Memo1);
    QVERIFY(d.Memo1->height() > 100);
    // The button is hidden by now but must still have moved down with BitBtn1.
    QCOMPARE(d.sbDescripcion->y(), d.BitBtn1->y());
  }

  void aTallFormShowsTheLabelAndNoButton() {
    TIngresoNombre d;
    // A height of 200, less than the unfolded 323, already counts as tall: the label appears
    // without any call to Desplegar.
    d.resize(279, 200);
    d.show();
    QVERIFY(d.lbDescripcion->isVisible());
    QVERIFY(!d.sbDescripcion->isVisible());
  }

  void tagOneHidesTheButtonForGood() {
    TIngresoNombre d;
    d.sbDescripcion->setProperty("Tag", 1);
    d.show();
    QVERIFY(!d.sbDescripcion->isVisible());
    d.Desplegar();
    QVERIFY(d.height() < TIngresoNombre::AltoConDescripcion);
    QVERIFY(!d.lbDescripcion->isVisible());
  }

  void theCaseBoxShowsOnRequest() {
    TIngresoNombre d;
    // Showing a child before its window only marks it to appear along with the window; without
    // this call the box stays hidden.
    d.cbCaseSensitive->show();
    d.show();
    QVERIFY(d.cbCaseSensitive->isVisible());
    QCOMPARE(d.cbCaseSensitive->text(), QStringLiteral("Sensible a minúsculas-mayúsculas"));
  }
};

}  // namespace corvana::name_entry_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::name_entry_dialog_widget_test::NameEntryDialogTest)
#include "name_entry_dialog_widget_test.moc"
