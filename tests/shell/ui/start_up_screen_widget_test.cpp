/*
 * Shows the start-up screen at chosen values of the global miScreenRect and checks its geometry,
 * its texts and what ends it. The rectangle is set before each screen is constructed, and each
 * test sets its own because the value outlives the test. Where the timer must not end the screen,
 * its interval is raised to 60000 ms.
 */
#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include "core/services/globals.h"
#include "shell/program_settings.h"
#include "shell/ui/start_up_screen.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::start_up_screen_widget_test {

class StartUpScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void coversTheScreenRectangleWithThePanelCentred() {
    miScreenRect = QRect(10, 20, 621, 501);
    TStartUpScreen pantalla;
    pantalla.Timer->setInterval(60000);
    pantalla.show();
    QCOMPARE(pantalla.geometry(), miScreenRect);
    QCOMPARE(pantalla.Panel->x(), (621 - pantalla.Panel->width()) / 2);
    QCOMPARE(pantalla.Panel->y(), (501 - pantalla.Panel->height()) / 2);
    QCOMPARE(pantalla.lbActualizacion->text(), QStringLiteral("Actualización: 30/4/2020"));
    QVERIFY(pantalla.LbNumeroDeVersion->text().startsWith(QStringLiteral("Versión: ")));
    // A panel larger than the window goes up and left, rounded towards minus infinity.
    miScreenRect = QRect(0, 0, 301, 201);
    TStartUpScreen pequena;
    pequena.Timer->setInterval(60000);
    pequena.show();
    // Integer division truncates towards zero, so the expected floor is built from the positive
    // excess: a 400 wide panel gives -((99 + 1) / 2) = -50, where (301 - 400) / 2 would give -49.
    QCOMPARE(pequena.Panel->x(), -((pequena.Panel->width() - 301 + 1) / 2));
  }

  void endsAtItsTimerAKeyOrAClick_data() {
    QTest::addColumn<QString>("como");
    QTest::newRow("timer") << "timer";
    QTest::newRow("key") << "tecla";
    QTest::newRow("update label") << "actualizacion";
    QTest::newRow("version label") << "version";
  }
  void endsAtItsTimerAKeyOrAClick() {
    QFETCH(QString, como);
    miScreenRect = QRect(0, 0, 620, 500);
    TStartUpScreen pantalla;
    pantalla.Timer->setInterval(como == "timer" ? 0 : 60000);
    // exec() blocks, so the input is queued to arrive inside its event loop; the "timer" row
    // matches no branch and sends nothing.
    QTimer::singleShot(0, &pantalla, [&] {
      if (como == "tecla") QTest::keyClick(&pantalla, Qt::Key_Escape);
      if (como == "actualizacion") QTest::mouseClick(pantalla.lbActualizacion, Qt::LeftButton);
      if (como == "version") QTest::mouseClick(pantalla.LbNumeroDeVersion, Qt::LeftButton);
    });
    QElapsedTimer reloj;
    reloj.start();
    QCOMPARE(pantalla.exec(), int(QDialog::Accepted));
    // Half the long interval: a key or click without effect would leave the ending to the 60000 ms
    // timer and fail here.
    QVERIFY(reloj.elapsed() < 30000);
  }

  void theWebSiteLabelOpensTheSiteAndLeavesTheScreenShown() {
    prueba::EscritorioDePrueba escritorio(true);
    miScreenRect = QRect(0, 0, 620, 500);
    TStartUpScreen pantalla;
    pantalla.Timer->setInterval(60000);
    pantalla.show();
    QCOMPARE(pantalla.LbCorreoElectronico->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(pantalla.LbCorreoElectronico, Qt::LeftButton);
    // A failed comparison leaves the function, so the index below is reached only with one
    // recorded opening.
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QCOMPARE(escritorio.aperturas[0].destino, std::string(SitioWebDelPrograma));
    QVERIFY(pantalla.isVisible());
  }
};

}  // namespace corvana::start_up_screen_widget_test

CORVANA_WIDGET_TEST(corvana::start_up_screen_widget_test::StartUpScreenTest)
#include "start_up_screen_widget_test.moc"
