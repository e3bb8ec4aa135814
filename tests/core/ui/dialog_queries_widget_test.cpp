/*
 * Drives the dialog, keyboard and screen capture helpers against real widgets and synthetic input.
 * The modal folder dialog is closed from a timer, the modifier queries are read back after key
 * events sent to an exposed window, and the captures are checked pixel by pixel against a window
 * of known colour and position.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QWidget>

#include "core/ui/dialog_queries.h"
#include "core/ui/screen_capture.h"
#include "tests/support/widget_tests.h"

namespace corvana::dialog_queries_widget_test {

class DialogQueriesTest : public QObject {
  Q_OBJECT

 private slots:
  void folderDialogCancelledGivesNothing() {
    QString titulo;
    QTimer cerrar;
    cerrar.setInterval(10);
    // ChooseFolderDlg blocks until its dialog closes, so the answer has to come from a timer that
    // fires inside the dialog's own event loop. The timer repeats because an early tick may find
    // no active modal widget yet; the cast then gives null and the next tick tries again.
    connect(&cerrar, &QTimer::timeout, [&] {
      if (auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        titulo = dialogo->windowTitle();
        dialogo->reject();
      }
    });
    cerrar.start();
    QCOMPARE(ChooseFolderDlg("Carpeta de resultados", true), std::string());
    QCOMPARE(titulo, QStringLiteral("Carpeta de resultados"));
  }

  void modifierKeysFollowTheKeyboardState() {
    QWidget ventana;
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QWindow* w = ventana.windowHandle();
    QVERIFY(!isCtrlDown() && !isShiftDown() && !isAltDown());
    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(isCtrlDown());
    QVERIFY(!isShiftDown());
    QTest::keyPress(w, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(isShiftDown());
    QTest::keyPress(w, Qt::Key_Alt, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(isAltDown());
    // The release carries NoModifier, so all three queries turn false although Ctrl and Shift get
    // no release event of their own.
    QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!isCtrlDown() && !isShiftDown() && !isAltDown());
  }

  void keyTextUnderTheKeyboardState() {
    const QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QCOMPARE(GetCharFromVirtualKey(a), std::string("A"));
    const QKeyEvent enie(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QStringLiteral("ñ"));
    QCOMPARE(GetCharFromVirtualKey(enie), std::string("ñ"));
    // A modifier pressed alone carries no text, so the result is empty.
    const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(GetCharFromVirtualKey(shift), std::string());
  }

  void screenPartOfTheProgramsWindowIsNotBlank() {
    QWidget ventana;
    // Without a frame the red area fills the geometry set below exactly, and screen coordinates
    // can be worked out from it.
    ventana.setWindowFlag(Qt::FramelessWindowHint);
    ventana.setAutoFillBackground(true);
    QPalette paleta = ventana.palette();
    paleta.setColor(QPalette::Window, Qt::red);
    ventana.setPalette(paleta);
    ventana.setGeometry(100, 100, 200, 150);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    QImage captura;
    GetBMPFromScreenRECT(QRect(120, 120, 50, 40), captura);
    QCOMPARE(captura.size(), QSize(50, 40));
    // Pixel (25, 20) of the capture is screen point (145, 140), well inside the window that starts
    // at (100, 100).
    QCOMPARE(QColor(captura.pixel(25, 20)), QColor(Qt::red));

    // Where the screen cannot be read, the program's windows stand in for it.
    const QImage ventanas = VentanasDelPrograma(QRect(50, 50, 100, 100));
    QCOMPARE(ventanas.size(), QSize(100, 100));
    QCOMPARE(QColor(ventanas.pixel(75, 75)), QColor(Qt::red));    // (125, 125): the window
    QCOMPARE(QColor(ventanas.pixel(10, 10)), QColor(Qt::white));  // (60, 60): nothing there
  }
};

}  // namespace corvana::dialog_queries_widget_test

CORVANA_WIDGET_TEST(corvana::dialog_queries_widget_test::DialogQueriesTest)
#include "dialog_queries_widget_test.moc"
