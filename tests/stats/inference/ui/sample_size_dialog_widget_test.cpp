// The sample-size calculator driven as the user drives it: values typed, spins and track
// bars moved, Enter pressed, pages changed; the log of powers and the clipboard it ends on.
// The figures are R's (sample_size_reference.R).
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <cstdlib>

#include "stats/inference/ui/sample_size_dialog.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::sample_size_dialog_widget_test {

namespace {

// The heading of the log, compared to the letter: six captions separated by tabs, in the order in
// which each log line gives its values. The power comes last, as field 5 counting from 0.
const QString kEncabezado =
    "Número de tratamientos\tRepeticiones por tratamiento (n)\tNivel de significación\t"
    "Mínima diferencia que se quiere detectar\tVarianza común dentro de tratamientos\t"
    "Potencia alcanzada";

// Replaces the text through key events, so the edit passes through the empty text and every
// partial one, as under a user's hands. Without enter the Return key is never sent, and the checks
// tied to it do not run; the focus stays in the edit either way.
void Escribir(QLineEdit* caja, const QString& texto, bool enter = false) {
  caja->setFocus();
  caja->selectAll();
  QTest::keyClick(caja, Qt::Key_Delete);
  QTest::keyClicks(caja, texto);
  if (enter) QTest::keyClick(caja, Qt::Key_Return);
}

// One calculator opened on a given page, together with the doubles that must surround it. The
// constructor returns once the window is active, because focus changes and typed keys depend on
// that.
struct Calculadora {
  explicit Calculadora(int pagina) {
    d.MostrarPagina(pagina, false);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
  }
  std::vector<std::string> Mensajes() const { return ui.ui.Textos(); }
  // Members are built in this order and destroyed in reverse, so the recording interface and the
  // clipboard exist before the dialog is constructed and outlast it. Moving the dialog up would
  // break that.
  prueba::UiDePrueba ui;
  prueba::PortapapelesDePrueba portapapeles;
  TFTamanioMuestralDMSDialog d;
};

}  // namespace

class SampleSizeDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test slot. Fixing the decimal point lets texts such as "1.5" and
  // "0.15538" mean the same whatever the settings of the machine.
  void init() {
    regional_ = std::make_unique<prueba::ConfiguracionRegionalDePrueba>(
        prueba::ConSeparadorDecimal('.'));
  }
  // Called after each slot, also after a failed one. Without it the assignment in init would build
  // the new settings object before destroying the old one, and the two would overlap.
  void cleanup() { regional_.reset(); }

  void powerPageStartsAtItsDefaults() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    QCOMPARE(c.d.windowTitle(), QString("Tamaño muestral para...."));
    QStringList paginas;
    // The captions are read by index, so their order is checked too; other tests use the page
    // constants as indexes of these tabs.
    for (int i = 0; i < c.d.PageControl1->count(); ++i) paginas << c.d.PageControl1->tabText(i);
    QCOMPARE(paginas, (QStringList{"Detectar una DMS", "Estimar una media",
                                   "Estimar una proporción", "Dif Prop"}));
    // t = 2, n = 3, d = 1, variance 1, level 0.05: R's approximation 0.15538 (exact 0.15879).
    QCOMPARE(c.d.edPotencia->text(), QString("0.15538"));
    // The bar shows the power as a whole percentage, rounded: 15.538 gives 16, where cutting off
    // the decimals would give 15.
    QCOMPARE(c.d.pbPotencia->value(), 16);
    QCOMPARE(c.d.pbPotencia->orientation(), Qt::Vertical);
    QCOMPARE(c.d.seTratamientos->minimum(), 2);
    QCOMPARE(c.d.seTratamientos->maximum(), 500);
    QCOMPARE(c.d.seRepeticiones->maximum(), 32767);
    QCOMPARE(c.d.btBorrar->toolTip(), QString("Borrar el portapapeles"));
    QCOMPARE(c.d.listadepotencias->toPlainText(), kEncabezado);
    // With nothing but the heading in the log there is nothing to clear.
    QVERIFY(!c.d.btBorrar->isEnabled());

    c.d.seTratamientos->setValue(5);
    c.d.seRepeticiones->setValue(10);
    Escribir(c.d.edDiferencia, "1.5");
    Escribir(c.d.edVarianza, "2");
    // Read while the focus is still in the variance edit and without Enter: the typed value must
    // already have reached the power.
    QCOMPARE(c.d.edPotencia->text(), QString("0.39387"));  // R: 0.3938692 (exact 0.40158)
    // The largest n the spin takes, with 5 treatments: 5 x 32767 = 163835 observations. The power
    // saturates at 1 and the bar at its full 100.
    c.d.seRepeticiones->setValue(32767);
    QCOMPARE(c.d.edPotencia->text(), QString("1.00000"));
    QCOMPARE(c.d.pbPotencia->value(), 100);
    QVERIFY(c.Mensajes().empty());
  }

  // Each Enter check with its message and the value it puts back.
  void enterChecksAndResets() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    // The value put back is the one the edit starts with, save for the difference, which starts at
    // 1 and goes back to 0.
    const struct {
      QLineEdit* caja;
      QString tecleado, mensaje, repuesto;
    } casos[] = {
        {c.d.edVarianza, "x1", "(x1) no es un numero valido", "1"},
        {c.d.edVarianza, "-2", "La varianza debe ser mayor que 0", "1"},
        {c.d.edAlfa, "abc", "(abc) no es un numero valido", "0.05"},
        {c.d.edAlfa, "1", "El nivel de significación debe estar entre 0 y 1", "0.05"},
        {c.d.edAlfa, "0", "El nivel de significación debe estar entre 0 y 1", "0.05"},
        {c.d.edDiferencia, "?", "(?) no es un numero valido", "0"},
        {c.d.edVarianzaMaxima, "uno", "(uno) no es un numero valido", "1"},
        {c.d.edAmplitud, "0", "Este valor debe ser mayor que 0", "1"},
        {c.d.edErrorEstandar, "-1", "Este valor debe ser mayor que 0", "1"},
    };
    for (const auto& caso : casos) {
      // Emptying the record makes at(0) the first message of this case and not one left by the
      // case before.
      c.ui.ui.mensajes.clear();
      // An edit can be disabled by the criterion chosen on its page, as the standard error is at
      // the start, and a disabled widget does not take keys.
      caso.caja->setEnabled(true);
      Escribir(caso.caja, caso.tecleado, true);
      QCOMPARE(QString::fromStdString(c.Mensajes().at(0)), caso.mensaje);
      QCOMPARE(caso.caja->text(), caso.repuesto);
    }
    // A difference may be any number: 0 passes and gives the power of the level itself.
    c.ui.ui.mensajes.clear();
    Escribir(c.d.edDiferencia, "0", true);
    QVERIFY(c.Mensajes().empty());
    // The cases above left the level at 0.05 and the variance at 1, so the power shown is that
    // level with five decimals.
    QCOMPARE(c.d.edPotencia->text(), QString("0.05000"));
  }

  // A level that reaches the power by leaving the edit is used as it stands: 0 never
  // rejects, 1 always does; a variance of 0 shows no power. A non-number stops with the
  // conversion error and leaves the power shown.
  void valuesReachingThePowerWithoutTheEnterCheck() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    Escribir(c.d.edAlfa, "0");
    // Moving the focus to the spin makes the level edit lose it without Return. The Enter check
    // would have refused this 0 and put 0.05 back.
    c.d.seTratamientos->setFocus();
    QCOMPARE(c.d.edPotencia->text(), QString("0.00000"));
    QCOMPARE(c.d.pbPotencia->value(), 0);
    Escribir(c.d.edAlfa, "1");
    QCOMPARE(c.d.edPotencia->text(), QString("1.00000"));
    // The level must be an ordinary one again, so that the empty power below can only come from
    // the variance of 0.
    Escribir(c.d.edAlfa, "0.05");
    Escribir(c.d.edVarianza, "0");
    c.d.seTratamientos->setFocus();
    QVERIFY(c.d.edPotencia->text().isEmpty());
    QCOMPARE(c.d.pbPotencia->value(), 0);
    Escribir(c.d.edVarianza, "1");
    QCOMPARE(c.d.edPotencia->text(), QString("0.15538"));
    // No message up to this point, so the single one expected below belongs to "1x".
    QVERIFY(c.Mensajes().empty());
    Escribir(c.d.edDiferencia, "1x");
    c.d.seTratamientos->setFocus();
    QCOMPARE(c.Mensajes(), std::vector<std::string>{"'1x' is not a valid floating point value"});
    // Still the power of the last good values, with a difference of 1.
    QCOMPARE(c.d.edPotencia->text(), QString("0.15538"));
  }

  // The log: a line per computation while its box is checked, the clear button, and the
  // clipboard on close; showing again resets the log and clears the box.
  void logOfPowersGoesToTheClipboard() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    // Checked after the dialog has computed its defaults, so that first power is not in the log
    // and the two changes below account for all its lines.
    c.d.cbGuardar->setChecked(true);
    c.d.seRepeticiones->setValue(4);
    Escribir(c.d.edVarianza, "2");
    QVERIFY(c.d.btBorrar->isEnabled());
    QStringList lineas = c.d.listadepotencias->toPlainText().split('\n');
    // The heading and one line per change. Typing 2 over 1 passes through an empty edit, which
    // must add no line of its own.
    QCOMPARE(lineas.size(), 3);
    QCOMPARE(lineas[0], kEncabezado);
    // section counts both ends, so 0 to 4 are the five inputs; the power is compared apart, with
    // the edit that shows it.
    QCOMPARE(lineas[1].section('\t', 0, 4), QString("2\t4\t0.05\t1\t1"));
    QCOMPARE(lineas[2].section('\t', 0, 4), QString("2\t4\t0.05\t1\t2"));
    QCOMPARE(lineas[2].section('\t', 5), c.d.edPotencia->text());
    c.d.btBorrar->click();
    QCOMPARE(c.d.listadepotencias->toPlainText(), kEncabezado);
    QVERIFY(!c.d.btBorrar->isEnabled());
    // Clearing the log did not uncheck the box, so this change is logged again, under a fresh
    // heading.
    c.d.seRepeticiones->setValue(5);
    // Closing is what writes the clipboard. The text expected there has no line break after the
    // last line.
    c.d.reject();
    QCOMPARE(c.portapapeles.LeerTexto(),
             (kEncabezado + "\n2\t5\t0.05\t1\t2\t" + c.d.edPotencia->text()).toStdString());
    c.d.show();
    QVERIFY(!c.d.cbGuardar->isChecked());
    QCOMPARE(c.d.listadepotencias->toPlainText(), kEncabezado);
    // Closed with an empty log, the dialog still writes the heading, which replaces the earlier
    // text.
    c.d.reject();
    QCOMPARE(c.portapapeles.LeerTexto(), kEncabezado.toStdString());
  }

  void meanPageCriteria() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaMedia);
    // (2 qnorm(0.975))^2 = 15.37, rounded to the nearest: 15.
    QCOMPARE(c.d.edTamanioMedia->text(), QString("15"));
    // The two criteria exclude each other: interval width with its confidence, or standard error.
    // Only the edits of the chosen one are enabled.
    QVERIFY(c.d.edAmplitud->isEnabled() && c.d.seConfianzaMedia->isEnabled());
    QVERIFY(!c.d.edErrorEstandar->isEnabled());
    QCOMPARE(c.d.seConfianzaMedia->minimum(), 10);
    QCOMPARE(c.d.seConfianzaMedia->maximum(), 99);
    Escribir(c.d.edVarianzaMaxima, "2.5");
    Escribir(c.d.edAmplitud, "0.5", true);
    // n = (2z)^2 x variance / width^2: with z = 1.64485 that is 10.822 x 2.5 / 0.25 = 108.22.
    c.d.seConfianzaMedia->setValue(90);
    QCOMPARE(c.d.edTamanioMedia->text(), QString("108"));  // R: 108.2217
    // Far beyond an int: 1e6 / 0.001^2 widths give 1.5e13, written whole and not wrapped.
    // R: 15365835282776.49; the core's normal quantile is within 3e-9 of qnorm.
    Escribir(c.d.edVarianzaMaxima, "1000000");
    Escribir(c.d.edAmplitud, "0.001", true);
    c.d.seConfianzaMedia->setValue(95);
    // toLongLong sets this to true only when the whole text is an integer that fits, so an
    // exponent or a decimal part fails the check, and the text is printed.
    bool entero = false;
    const qlonglong grande = c.d.edTamanioMedia->text().toLongLong(&entero);
    QVERIFY2(entero, qPrintable(c.d.edTamanioMedia->text()));
    // An error of 3e-9 in z = 1.96 is about 1.5e-9 of it, and squaring doubles that to 3e-9,
    // inside the 1e-8 allowed.
    QVERIFY(std::abs(grande - 15365835282776LL) < 15365835282776LL * 1e-8);

    c.d.rbErrorEstandar->click();
    QVERIFY(!c.d.edAmplitud->isEnabled() && !c.d.seConfianzaMedia->isEnabled());
    QVERIFY(c.d.edErrorEstandar->isEnabled());
    Escribir(c.d.edVarianzaMaxima, "4");
    Escribir(c.d.edErrorEstandar, "0.5", true);
    // With this criterion n = variance / error^2 = 4 / 0.25, and the confidence plays no part.
    QCOMPARE(c.d.edTamanioMedia->text(), QString("16"));
    QVERIFY(c.Mensajes().empty());
  }

  void proportionPageFollowsItsControls() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    c.d.MostrarPagina(TFTamanioMuestralDMSDialog::PaginaProporcion, true);
    // The width is a percentage of the proportion: 20% of 0.5 is 0.1. Then n = (2z)^2 x 0.5 x 0.5
    // / 0.1^2 = 15.366 x 25 = 384.15.
    QCOMPARE(c.d.edAmplitudProp->text(), QString("0.10000"));
    QCOMPARE(c.d.edTamanioProp->text(), QString("384"));          // R: 384.1459
    QCOMPARE(c.d.edEEProp->text(), QString("0.02551"));           // W / (2z)
    // Three changes and one check at the end: W = 10% of 0.3 = 0.03, and n = 10.822 x 0.21 /
    // 0.0009 = 2525.2.
    c.d.tbProporcion->setValue(30);
    c.d.seAmplitudProp->setValue(10);
    c.d.seConfianzaProp->setValue(90);
    QCOMPARE(c.d.edTamanioProp->text(), QString("2525"));         // R: 2525.174
    QCOMPARE(c.d.edEEProp->text(), QString("0.00912"));
    // Limits of 1 and 99 keep the proportion away from 0 and 1 and the width above 0, so the
    // division by the squared width is always defined.
    QCOMPARE(c.d.seAmplitudProp->minimum(), 1);
    QCOMPARE(c.d.seAmplitudProp->maximum(), 99);
    QCOMPARE(c.d.tbProporcion->minimum(), 1);
    QCOMPARE(c.d.tbProporcion->maximum(), 99);
  }

  void differenceOfProportions() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    c.d.MostrarPagina(TFTamanioMuestralDMSDialog::PaginaDifProp, true);
    // W is 20% of the difference between 0.6 and 0.7, that is 0.02, and V = 0.24 + 0.21 = 0.45. So
    // n = 15.366 x 0.45 / 0.0004 = 17286.56, rounded up to 17287 as the nearest.
    QCOMPARE(c.d.edTamanioDif->text(), QString("17287"));  // R: 17286.56
    QCOMPARE(c.d.edEEDif->text(), QString("0.00510"));
    QVERIFY(c.d.edTamanioDif->isReadOnly());
    QVERIFY(!c.d.edPotenciaDif->isVisible());

    // Fixed n: the size edit becomes writable (red) and the power shows. The one-sided
    // unpooled power: 0.43875 (power.prop.test pools and gives 0.43516).
    c.d.cbPotenciaNFijo->click();
    QVERIFY(!c.d.edTamanioDif->isReadOnly());
    QCOMPARE(c.d.edTamanioDif->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(c.d.edPotenciaDif->isVisible() && c.d.pbPotenciaDif->isVisible());
    Escribir(c.d.edTamanioDif, "100", true);
    // The standard error is sqrt(0.45 / 100) = 0.06708; 0.1 / 0.06708 - 1.64485 = -0.154, whose
    // normal probability is 0.43875.
    QCOMPARE(c.d.edPotenciaDif->text(), QString("0.43875"));
    QCOMPARE(c.d.pbPotenciaDif->value(), 44);
    QCOMPARE(c.d.edEEDif->text(), QString("0.06708"));

    // Equal proportions with a fixed size: W = 0, the typed size is used.
    c.d.tbP2->setValue(60);
    // A computed size would divide by W squared, here 0; the fixed one does not depend on W. With
    // no difference to detect the power falls to 1 - 0.95.
    QCOMPARE(c.d.edTamanioDif->text(), QString("100"));
    QCOMPARE(c.d.edPotenciaDif->text(), QString("0.05000"));

    // Unchecked: no size, and the power is 1 - c / 100.
    c.d.cbPotenciaNFijo->click();
    QVERIFY(c.d.edTamanioDif->isReadOnly());
    QCOMPARE(c.d.edTamanioDif->palette().color(QPalette::Text), QColor(Qt::blue));
    // The proportions are still equal, so without a fixed size there is no n to show and the edit
    // is left blank.
    QVERIFY(c.d.edTamanioDif->text().isEmpty());
    QCOMPARE(c.d.edPotenciaDif->text(), QString("0.05000"));
    // The power edit keeps its text up to date while hidden, which is why it could be read just
    // above.
    QVERIFY(!c.d.edPotenciaDif->isVisible());
    QVERIFY(c.Mensajes().empty());
  }

  // Bringing a page to the front recomputes it.
  void eachPageRecomputesWhenBroughtToTheFront() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    // Emptied first, so the figures found later can only come from a new computation.
    c.d.edTamanioMedia->clear();
    c.d.edTamanioProp->clear();
    c.d.PageControl1->setCurrentIndex(TFTamanioMuestralDMSDialog::PaginaMedia);
    QCOMPARE(c.d.edTamanioMedia->text(), QString("15"));
    c.d.PageControl1->setCurrentIndex(TFTamanioMuestralDMSDialog::PaginaProporcion);
    QCOMPARE(c.d.edTamanioProp->text(), QString("384"));
    // Emptied while another page is in front; coming back to the first one must fill it again.
    c.d.edPotencia->clear();
    c.d.PageControl1->setCurrentIndex(TFTamanioMuestralDMSDialog::PaginaDMS);
    QCOMPARE(c.d.edPotencia->text(), QString("0.15538"));
  }

  void helpTopicByPage() {
    Calculadora c(TFTamanioMuestralDMSDialog::PaginaDMS);
    prueba::EscritorioDePrueba escritorio(true);
    for (int pagina = 0; pagina < 4; ++pagina) {
      c.d.MostrarPagina(pagina, false);
      c.d.HelpBtn->click();
    }
    // Checked before the loop below indexes the openings: one for each click and no more.
    QCOMPARE(escritorio.aperturas.size(), std::size_t{4});
    // In page order. The underscore appended in the comparison closes the topic's name: "Tamanio_"
    // is not found in a target with "TamanioDMS_" or "Tamaniop_", so similar topics cannot stand
    // in for one another.
    const QStringList temas{"TamanioDMS", "Tamanio", "Tamaniop", "Tamaniodp"};
    for (int i = 0; i < 4; ++i)
      QVERIFY(QString::fromStdString(escritorio.aperturas[static_cast<std::size_t>(i)].destino)
                  .contains(temas[i] + "_"));
  }

 private:
  // Held by pointer because its life is that of one slot, from init to cleanup, and not that of
  // the test object.
  std::unique_ptr<prueba::ConfiguracionRegionalDePrueba> regional_;
};

}  // namespace corvana::sample_size_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::sample_size_dialog_widget_test::SampleSizeDialogTest)
#include "sample_size_dialog_widget_test.moc"
