// The Help menu's commands in the running main window: the citations pass through the
// one-line field Edit1 to the clipboard and leave it empty, the menu's rules run when it
// opens, and the menu-font submenu checks the menu font's size when it opens.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/services/globals.h"
#include "r/r_session.h"
#include "shell/citations.h"
#include "shell/help_commands.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::help_menu_widget_test {

// Drives the Help menu of a real main window through its actions and the aboutToShow signals of
// its menus. Each test makes its own Escenario and waits for the presentation to end before
// touching the menus. The help commands are registered once, ahead of all tests, while the R
// search and R_direct are global and are reset after each one.
class HelpMenuTest : public QObject {
  Q_OBJECT

  static QAction* A(Escenario& e, const char* nombre) {
    return e.ventana->menuBar()->findChild<QAction*>(QLatin1String(nombre));
  }
  static QMenu* M(Escenario& e, const char* nombre) {
    return e.ventana->menuBar()->findChild<QMenu*>(QLatin1String(nombre));
  }

 private slots:
  void initTestCase() { RegistrarComandosDeAyuda(); }
  // Qt Test runs this after each test function and each data row, even when a check has returned
  // early, so no test inherits another's R state.
  void cleanup() {
    InstalarBusquedaDeR({});
    R_direct = false;
  }

  // Qt Test pairs this with the test of the same name without the suffix and runs that test once
  // per row, each with a new window.
  void citationsPassThroughEdit1ToTheClipboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("cita");
    QTest::newRow("programa") << "ItemCopiarAlPortapapeles"
                              << QString::fromStdString(CitaDelPrograma());
    QTest::newRow("manual") << "ItemComoCitarElManualDelUsuario"
                            << QString::fromStdString(CitaDelManual());
  }
  void citationsPassThroughEdit1ToTheClipboard() {
    QFETCH(QString, item);
    QFETCH(QString, cita);
    Escenario e;
    e.EsperarPresentacion();
    prueba::PortapapelesDePrueba portapapeles;
    auto* edit1 = e.ventana->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(edit1);
    QStringList vistos;
    // Records each change of the field, because its final text alone would be empty whether or not
    // the citation had passed through.
    connect(edit1, &QLineEdit::textChanged, edit1, [&vistos](const QString& t) { vistos << t; });
    A(e, item.toLatin1().constData())->trigger();
    // Exactly two changes are allowed: the citation going in, then the field being cleared.
    QCOMPARE(vistos, (QStringList{cita, QString()}));
    QVERIFY(edit1->text().isEmpty());
    // If nothing reached the clipboard, value_or turns that into an empty string and the
    // comparison fails with a readable message.
    QCOMPARE(QString::fromStdString(portapapeles.texto.value_or("")), cita);
    QCOMPARE(e.ui.ui.Textos(), std::vector<std::string>{MensajeDeCitaCopiada(cita.toStdString())});
    const std::string mensaje = e.ui.ui.Textos().front();
    // A result of 0 means that the message starts with the citation, followed by three carriage
    // returns and the notice.
    QVERIFY(mensaje.find(cita.toStdString() + "\r\r\rLa cita ha sido copiada") == 0);
  }

  void openingTheHelpMenuAppliesItsRules() {
    Escenario e;
    e.EsperarPresentacion();
    prueba::EscritorioDePrueba escritorio(false);
    // The search reports no R, so the port item has to be disabled; R_direct alone supplies the
    // road that enables the libraries item.
    InstalarBusquedaDeR([] { return std::nullopt; });
    R_direct = true;
    // Emitting the signal runs the connected rules without popping up the menu.
    emit M(e, "MenuAyuda")->aboutToShow();
    QVERIFY(!A(e, "ItemNovedades")->isEnabled());
    QVERIFY(!A(e, "ItemComoInstalarR")->isEnabled());
    QVERIFY(A(e, "ItemInstalarLibreriasREspecializadas")->isEnabled());
    QVERIFY(!A(e, "ItemHabilitarPuertoR")->isEnabled());
    QVERIFY(A(e, "ItemManual")->isEnabled());
    // Both conditions are flipped on the same window, which shows that a later opening enables
    // items again as well as disabling them.
    escritorio.enLinea = true;
    R_direct = false;
    emit M(e, "MenuAyuda")->aboutToShow();
    QVERIFY(A(e, "ItemNovedades")->isEnabled());
    QVERIFY(A(e, "ItemComoInstalarR")->isEnabled());
    QVERIFY(!A(e, "ItemInstalarLibreriasREspecializadas")->isEnabled());

    // QAction ignores trigger while disabled, so the single opening recorded also depends on the
    // rules just applied.
    A(e, "ItemNovedades")->trigger();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
  }

  void theFontSubmenuChecksTheMenuFontsSizeWhenItOpens() {
    Escenario e;
    e.EsperarPresentacion();
    // MainMenuFont is global, so its size is kept here and put back at the end.
    const int antes = MainMenuFont.pointSize();
    MainMenuFont.setPointSize(16);
    emit M(e, "ItemTamanioTipografiaMenu")->aboutToShow();
    QVERIFY(A(e, "ItemTamanio16")->isChecked());
    QVERIFY(!A(e, "ItemTamanio18")->isChecked());
    MainMenuFont.setPointSize(antes);
  }
};

}  // namespace corvana::help_menu_widget_test

CORVANA_WIDGET_TEST(corvana::help_menu_widget_test::HelpMenuTest)
#include "help_menu_widget_test.moc"
