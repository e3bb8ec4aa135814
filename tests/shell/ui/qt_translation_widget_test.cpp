// Qt's own dialogs in Spanish once the program installs Qt's catalogue: the file dialog's
// buttons and labels, the colour dialog's caption and the standard buttons of a button box.
// Qt's own (non-native) dialogs are used, as offscreen there is no other.
#include <QtTest/QtTest>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "shell/ui/qt_translation.h"
#include "tests/support/widget_tests.h"

namespace corvana::qt_translation_widget_test {

// A caption without its mnemonic mark.
QString SinAtajo(QString texto) { return texto.remove(QLatin1Char('&')); }

class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(InstalarTraduccionDeQt(), "Qt's Spanish catalogue (qt6-translations-l10n)");
    // Asked again, it stays one catalogue.
    QVERIFY(InstalarTraduccionDeQt());
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), 1);
  }

  void theFileDialogSpeaksSpanish() {
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    auto* botones = dialogo.findChild<QDialogButtonBox*>();
    QVERIFY(botones);
    QCOMPARE(SinAtajo(botones->button(QDialogButtonBox::Cancel)->text()),
             QStringLiteral("Cancelar"));
    auto* buscarEn = dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    auto* nombre = dialogo.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(buscarEn && nombre);
    // Qt's own Spanish for "Look in:" and "File name:".
    QCOMPARE(SinAtajo(buscarEn->text()), QStringLiteral("Ver en:"));
    QVERIFY2(SinAtajo(nombre->text()).startsWith(QStringLiteral("Nombre de")),
             qPrintable(nombre->text()));
  }

  void theColourDialogAndTheStandardButtonsSpeakSpanish() {
    QColorDialog color;
    color.setOption(QColorDialog::DontUseNativeDialog);
    // Qt's own Spanish for "Select Color".
    QCOMPARE(color.windowTitle(), QStringLiteral("Selecciona color"));
    QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(SinAtajo(botones.button(QDialogButtonBox::Cancel)->text()),
             QStringLiteral("Cancelar"));
  }
};

}  // namespace corvana::qt_translation_widget_test

CORVANA_WIDGET_TEST(corvana::qt_translation_widget_test::QtTranslationTest)
#include "qt_translation_widget_test.moc"
