// The probability and quantile calculator driven as the user drives it: choose the law,
// type into the boxes, press Enter and read the boxes back. Probabilities and quantiles
// are R's (probabilities_reference.R).
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>

#include "core/formula/fat_expression.h"
#include "core/services/number_conversion.h"
#include "data/table/formula_binding.h"
#include "stats/inference/ui/probability_dialog.h"
#include "tests/stats/inference/ui/probabilities_reference.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::probability_dialog_widget_test {

namespace {

// Drives a shown probability calculator through simulated clicks and keystrokes and compares the
// texts left in its boxes, and the messages it reports, with expected values. Each test builds its
// own Calculador, chooses a law, types the parameters, enters a value with Enter, and then reads
// the boxes through Leido and the messages through Mensajes. The order matters: the law comes
// before its parameters, and messages pile up until a test clears them. Around each test, init and
// cleanup hold a decimal point setting, on which the literals and Leido depend.
const QString kParametroError = "Algún parámetro especificado no es numérico";
const QString kRestriccion = "no se cumple alguna restricción de los parámetros";
const QString kFueraDeRango = "Las probabilidades deben ser mayores que 0 y menores que 1";
const QString kNoCalculable =
    "No es posible calcular la probabilidad solicitad. Revise las especificaciones";

// A shown calculator with an evaluator of its own that knows the formula language.
struct Calculador {
  Calculador() {
    // No data table is bound, so the parameter formulas here can only be self-contained
    // expressions such as "4/2".
    EnlazarConTabla(evaluador, nullptr);
    d.Evaluadordeformulas = &evaluador;
    d.show();
  }
  // The index is the law's number. Qt ignores click() on a disabled button, so asking for a
  // disabled law would leave the previous one chosen without any error.
  void Elegir(int ley) { d.Distribuciones[static_cast<std::size_t>(ley)]->click(); }
  // Clicks into the box, replaces its text by typing, and presses Enter when asked.
  static void Escribir(QLineEdit* caja, const QString& texto, bool enter = true) {
    // The click is part of the behaviour under test: it moves the mode to the one belonging to the
    // box before anything is typed.
    QTest::mouseClick(caja, Qt::LeftButton);
    caja->selectAll();
    // Deleting as a separate key matters when texto is empty: keyClicks then sends nothing, and
    // this key alone leaves the box blank, as the {"0", ""} case needs.
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
    if (enter) QTest::keyClick(caja, Qt::Key_Return);
  }
  // Types the values into the first boxes in order, without Enter, so nothing is computed while
  // the set is half entered. With {"10", "0.5"} the first box gets 10 and the second 0.5. The list
  // must not be longer than the boxes the chosen law shows.
  void Parametros(const QStringList& valores) {
    for (int k = 0; k < valores.size(); ++k)
      Escribir(d.Edits[static_cast<std::size_t>(k)], valores[k], false);
  }
  // Returns the texts reported since construction or since the last clear of ui.ui.mensajes. A
  // test expecting exactly one message must clear the list first if an earlier step already
  // reported something.
  QStringList Mensajes() const {
    QStringList r;
    for (const auto& m : ui.ui.mensajes) r << QString::fromStdString(m.texto);
    return r;
  }

  // Members are built in this order and destroyed in reverse: the recording interface is in place
  // before the dialog exists, and the dialog goes away before the evaluator it points to.
  prueba::UiDePrueba ui;
  TFatExpression evaluador;
  TProbabilidadesDialog d;
};

// Reads a box with the point as separator whatever the regional setting, so the comma test
// compares texts instead. A box without a number stops the whole program through qFatal: QVERIFY
// cannot be used here, since it returns without a value and this function must give a double.
double Leido(const QLineEdit* caja) {
  const auto v = RtlFormat::TextoAReal(caja->text().toStdString(), '.');
  if (!v) qFatal("no number in %s: '%s'", qPrintable(caja->objectName()), qPrintable(caja->text()));
  return *v;
}

// The limits the core's methods reach, measured: the polynomial normal is within 7.5e-8,
// the bisections stop at 1e-5 or finer, the studentized range integral within 1e-6 of
// ptukey; discrete sums are exact to rounding.
double ToleranciaDeProbabilidad(int ley) {
  if (ley == LeyRangosEstudentizados) return 1e-6;
  // The boxes show ten significant digits, which alone can shift a probability by up to 5e-11, so
  // 1e-10 is about as tight as a comparison of shown discrete values can be.
  return DescripcionDeLey(ley).discreta ? 1e-10 : 1e-7;
}

}  // namespace

// Qt Test runs each private slot as a test of its own, with init() before it and cleanup() after
// it; a failed QVERIFY or QCOMPARE leaves only the slot it stands in.
class ProbabilityDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prueba_ = std::make_unique<prueba::ConfiguracionRegionalDePrueba>(
                    prueba::ConSeparadorDecimal('.')); }
  // Released here and not left to the next init(), whose assignment would build the new settings
  // while the old ones still stood.
  void cleanup() { prueba_.reset(); }

  // Every enabled law at its defaults and at one other set: P(X<=x), P(X>x), P(X=x) and the
  // quantile, against R.
  void probabilitiesAndQuantilesAgainstR() {
    // One calculator serves all the reference rows, so each law is also tested after whatever the
    // row before it left in the dialog.
    Calculador c;
    for (const prueba::ProbabilidadDeR& r : prueba::ProbabilidadesDeR) {
      const QString caso = QStringLiteral("law %1, x = %2").arg(r.ley).arg(r.x);
      c.Elegir(r.ley);
      QStringList parametros;
      // Laws with fewer parameters leave null places in the row; they are skipped so that only
      // real values are typed.
      for (const char* p : r.parametros)
        if (p) parametros << p;
      // Stops a reference row with the wrong number of parameters before it is typed into boxes
      // the law does not show.
      QCOMPARE(parametros.size(), static_cast<int>(DescripcionDeLey(r.ley).parametros.size()));
      c.Parametros(parametros);
      Calculador::Escribir(c.d.Cuantil, r.x);
      // Checked before reading, because a reported error can leave the boxes empty and Leido would
      // then end the program. The list is not cleared between rows, so a stray message fails at
      // the first row that causes it.
      QVERIFY2(c.Mensajes().isEmpty(), qPrintable(caso + ": " + c.Mensajes().join("; ")));
      const double tolerancia = ToleranciaDeProbabilidad(r.ley);
      const double acumulada = Leido(c.d.Probabilidad);
      QVERIFY2(std::fabs(acumulada - r.acumulada) <= tolerancia,
               qPrintable(caso + ": P(X<=x) " + c.d.Probabilidad->text()));
      QVERIFY2(std::fabs(Leido(c.d.CompProb) - (1 - r.acumulada)) <= tolerancia,
               qPrintable(caso + ": P(X>x) " + c.d.CompProb->text()));
      // Only a discrete law has a point probability to compare; for a continuous one the box must
      // read exactly "0".
      if (DescripcionDeLey(r.ley).discreta)
        QVERIFY2(std::fabs(Leido(c.d.ProbPuntual) - r.puntual) <= 1e-10,
                 qPrintable(caso + ": P(X=x) " + c.d.ProbPuntual->text()));
      else
        QCOMPARE(c.d.ProbPuntual->text(), QString("0"));
      // A row with no probability text has no quantile to check and ends here.
      if (!r.prob) continue;

      // Typing here turns the calculation round: the probability is now the input and the quantile
      // box, emptied by the keys, must be filled again.
      Calculador::Escribir(c.d.Probabilidad, r.prob);
      QVERIFY2(c.Mensajes().isEmpty(), qPrintable(caso + ": " + c.Mensajes().join("; ")));
      if (DescripcionDeLey(r.ley).discreta) {
        // A discrete quantile is a whole value, so the text itself is compared, with no tolerance
        // and no decimals allowed.
        QCOMPARE(c.d.Cuantil->text(), QString::number(r.cuantil));
      } else {
        // A continuous quantile is shown with ten decimals: for "1.9599639823" the part after the
        // point is "9599639823", ten characters long.
        QCOMPARE(c.d.Cuantil->text().section('.', 1).size(), 10);
        QVERIFY2(std::fabs(Leido(c.d.Cuantil) - r.cuantil) <= 1e-5,
                 qPrintable(caso + ": quantile " + c.d.Cuantil->text()));
      }
      // In this mode the complement comes from the probability typed, not from the quantile found,
      // so the two boxes must add up to 1 far more closely than the quantile's own tolerance.
      QVERIFY(std::fabs(Leido(c.d.CompProb) - (1 - Leido(c.d.Probabilidad))) < 1e-12);
    }
  }

  // Pins the exact texts, which the tolerances of the comparison with R would let change: the
  // number of digits, and the absence of trailing zeros in the probabilities.
  void normalAndBinomialShownAsTheyStand() {
    Calculador c;
    Calculador::Escribir(c.d.Cuantil, "1.96");
    QCOMPARE(c.d.Probabilidad->text(), QString("0.9750021748"));
    // Ten significant digits, not ten decimals: the leading zero after the point does not count,
    // so this text has eleven decimals. The two shown values add up to 0.99999999996, not exactly
    // 1.
    QCOMPARE(c.d.CompProb->text(), QString("0.02499782516"));
    QCOMPARE(c.d.ProbPuntual->text(), QString("0"));
    Calculador::Escribir(c.d.Probabilidad, "0.975");
    // This is the text the dialog's own method gives; the exact quantile begins 1.9599639845,
    // about 2e-9 away. A more precise method would change this line without being wrong.
    QCOMPARE(c.d.Cuantil->text(), QString("1.9599639823"));
    QCOMPARE(c.d.CompProb->text(), QString("0.025"));

    c.Elegir(LeyBinomial);
    c.Parametros({"10", "0.5"});
    Calculador::Escribir(c.d.Cuantil, "5");
    // With n = 10 and p = 0.5 the values are exact fractions of 1024: 638/1024 up to 5, 386/1024
    // above it, and 252/1024 at 5 itself.
    QCOMPARE(c.d.Probabilidad->text(), QString("0.623046875"));
    QCOMPARE(c.d.CompProb->text(), QString("0.376953125"));
    QCOMPARE(c.d.ProbPuntual->text(), QString("0.24609375"));
    Calculador::Escribir(c.d.Probabilidad, "0.5");
    // The quantile is the smallest x whose cumulative probability reaches the one asked for: up to
    // 4 it is 0.377, up to 5 it is 0.623, so 0.5 gives 5.
    QCOMPARE(c.d.Cuantil->text(), QString("5"));
    QVERIFY(c.Mensajes().isEmpty());
  }

  // Under a decimal comma the boxes read and write the comma, and a point typed by mistake
  // is repaired.
  void localeDecimalComma() {
    // Placed over the point setting of init(), and before the calculator, so the dialog lives
    // entirely under the comma; as a local it is gone before cleanup() releases the outer one.
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    Calculador c;
    c.Elegir(LeyBinomial);
    // The default parameter must already be written with the comma, since the dialog itself will
    // read it back.
    QCOMPARE(c.d.Edits[1]->text(), QString("0,5"));
    c.Elegir(LeyNormal);
    Calculador::Escribir(c.d.Cuantil, "1.96");
    QCOMPARE(c.d.Probabilidad->text(), QString("0,9750021748"));
    Calculador::Escribir(c.d.Probabilidad, "0,975");
    QCOMPARE(c.d.Cuantil->text(), QString("1,9599639823"));
    Calculador::Escribir(c.d.Probabilidad, "0");
    QCOMPARE(c.d.Probabilidad->text(), QString("1E-9"));
    QCOMPARE(c.Mensajes(), QStringList{kFueraDeRango});
  }

  // A probability outside (0, 1) in the quantile mode is limited to [1e-9, 0.999999999],
  // reported, and its quantile shown. R: qnorm(1e-9) = -5.997807015; the core's AS 111
  // reaches 9e-5 of it that far in the tail.
  void probabilitiesOutsideTheUnitIntervalAreLimited() {
    Calculador c;
    Calculador::Escribir(c.d.Probabilidad, "0");
    QCOMPARE(c.d.Probabilidad->text(), QString("1E-9"));
    QCOMPARE(c.Mensajes(), QStringList{kFueraDeRango});
    // The expected quantile is negative, so the sum of both is the distance between them.
    QVERIFY2(std::fabs(Leido(c.d.Cuantil) + 5.997807015) < 1e-4, qPrintable(c.d.Cuantil->text()));
    // Without this the second report would be added to the first and the comparison with a single
    // message would fail.
    c.ui.ui.mensajes.clear();
    Calculador::Escribir(c.d.Probabilidad, "1.5");
    QCOMPARE(c.d.Probabilidad->text(), QString("0.999999999"));
    QCOMPARE(c.Mensajes(), QStringList{kFueraDeRango});
    QVERIFY(std::fabs(Leido(c.d.Cuantil) - 5.997807015) < 1e-4);
  }

  // Enter in "Prob. (X>x)" limits it and writes 1 minus it into "Prob. (X<=x)".
  void complementEnterAtZeroAndOne() {
    Calculador c;
    Calculador::Escribir(c.d.CompProb, "0");
    // Entering the complement box selects index 1, the quantile mode, just as the probability box
    // does.
    QCOMPARE(c.d.LlenarCon->currentIndex(), 1);
    // The 0 typed is first raised to 1e-9, and 1 - 1e-9 goes into the other box. The complement is
    // then written again from that value, and the subtraction in double precision gives
    // 9.999999717E-10 and not a round 1E-9.
    QCOMPARE(c.d.Probabilidad->text(), QString("0.999999999"));
    // R: sprintf("%.10g", 1 - 0.999999999)
    QCOMPARE(c.d.CompProb->text(), QString("9.999999717E-10"));
    QVERIFY(std::fabs(Leido(c.d.Cuantil) - 5.997807015) < 1e-4);
    // The text is left selected after Enter, so the next value typed replaces it.
    QCOMPARE(c.d.CompProb->selectedText(), c.d.CompProb->text());
    Calculador::Escribir(c.d.CompProb, "1");
    // The mirror case: 1 is lowered to 0.999999999, and its complement carries the same rounding
    // as above into the probability box.
    QCOMPARE(c.d.Probabilidad->text(), QString("9.999999717E-10"));
    QCOMPARE(c.d.CompProb->text(), QString("0.999999999"));
    QVERIFY(std::fabs(Leido(c.d.Cuantil) + 5.997807015) < 1e-4);
    // Limiting a value in this box is silent, unlike in "Prob. (X<=x)", where the same limits are
    // reported.
    QVERIFY(c.Mensajes().isEmpty());
    Calculador::Escribir(c.d.CompProb, "x");
    QCOMPARE(c.Mensajes(), QStringList{kParametroError});
  }

  // Parameters are formulas; wrong ones get the Part's messages and change nothing.
  void parameterFormulasAndTheirErrors() {
    Calculador c;
    c.Elegir(LeyTStudent);
    // The formula must reach the law as 2 degrees of freedom; the expected value below is the one
    // for 2, so reading only the "4" would fail.
    c.Parametros({"4/2"});
    Calculador::Escribir(c.d.Cuantil, "1.1");
    QVERIFY(std::fabs(Leido(c.d.Probabilidad) - 0.80698006470227113) < 1e-7);  // pt(1.1, 2)

    // The first four rows hold readable numbers that break a rule of the law: a sample of 5 from a
    // population of 3, a variance of 0, a Rho of 1 where it must be below 1. The last four never
    // become a number: an unknown name, an unclosed parenthesis, an empty box, and a division by
    // zero, which counts as a parameter error and not as a broken restriction.
    const struct {
      int ley;
      QStringList parametros;
      QString mensaje;
    } casos[] = {
        {LeyRangosEstudentizados, {"5", "3"}, kRestriccion},
        {LeyHipergeometrica, {"3", "1", "5"}, kRestriccion},
        {LeyNormal, {"0", "0"}, kRestriccion},
        {LeyBetaBinomial, {"0.5", "1", "10"}, kRestriccion},
        {LeyNormal, {"abc", "1"}, kParametroError},
        {LeyNormal, {"0", "2*(1"}, kParametroError},
        {LeyNormal, {"0", ""}, kParametroError},
        {LeyPoisson, {"1/0"}, kParametroError},
    };
    for (const auto& caso : casos) {
      c.ui.ui.mensajes.clear();
      c.Elegir(caso.ley);
      c.Parametros(caso.parametros);
      Calculador::Escribir(c.d.Cuantil, "2");
      // Exactly one message is expected, so a parameter error must not be followed by a second
      // report from the calculation.
      QCOMPARE(c.Mensajes(), QStringList{caso.mensaje});
      QVERIFY(c.d.Probabilidad->text().isEmpty());
      // The value typed survives the error, so the user can correct the parameter and press Enter
      // again.
      QCOMPARE(c.d.Cuantil->text(), QString("2"));
      QVERIFY(c.d.isVisible());
    }
  }

  // "Calcular" with the box of the mode empty reads no value: the parameter error.
  void calculateWithoutTheValueOfTheMode() {
    Calculador c;
    // The click only sets the mode; the value box is still empty from the opening of the dialog.
    QTest::mouseClick(c.d.Cuantil, Qt::LeftButton);
    c.d.btCalcular->click();
    QCOMPARE(c.Mensajes(), QStringList{kParametroError});
    QVERIFY(c.d.Probabilidad->text().isEmpty());
    c.ui.ui.mensajes.clear();
    QTest::mouseClick(c.d.Probabilidad, Qt::LeftButton);
    c.d.btCalcular->click();
    QCOMPARE(c.Mensajes(), QStringList{kParametroError});
    QVERIFY(c.d.Cuantil->text().isEmpty());
    c.ui.ui.mensajes.clear();
    // Two separators cannot be repaired into one decimal point, so the text is refused instead of
    // being read as 1.2 or 123.
    Calculador::Escribir(c.d.Cuantil, "1,2,3");
    QCOMPARE(c.Mensajes(), QStringList{kParametroError});
  }

  // What the core cannot compute is reported and leaves the box empty.
  void valuesTheCoreCannotCompute() {
    Calculador c;
    c.Elegir(LeyUniforme);
    // An interval of zero width passes the check of the parameters and fails only in the
    // calculation, hence a different message from that of a broken restriction.
    c.Parametros({"1", "1"});
    Calculador::Escribir(c.d.Cuantil, "1");
    QCOMPARE(c.Mensajes(), QStringList{kNoCalculable});
    QVERIFY(c.d.Probabilidad->text().isEmpty());
    c.ui.ui.mensajes.clear();
    // Nor is there a quantile of the uniform law on [1, 1].
    Calculador::Escribir(c.d.Probabilidad, "0.5");
    QCOMPARE(c.Mensajes(), QStringList{kNoCalculable});
    QVERIFY(c.d.Cuantil->text().isEmpty());
  }

  // Pins what the user sees before computing: titles, law names, enabled buttons, and for each law
  // its parameter labels, default values and hints. The position in nombres is the law's number,
  // so inserting a law shifts the numbers in the table below too.
  void lawsLabelsDefaultsAndHints() {
    Calculador c;
    QCOMPARE(c.d.windowTitle(), QString("Calculador de probabilidades y cuantiles"));
    QVERIFY(c.d.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(c.d.rgDistribucion->title(), QString("Seleccione la distribución"));
    const QStringList nombres{"Uniforme (a,b)",         "Normal (media,varianza)",
                              "T Student (v)",          "Chi Cuadrado (v,lambda)",
                              "F no central (u,v,lambda)", "Exponencial (lambda)",
                              "Gama (lambda,r)",        "Beta (a,b)",
                              "Weibull (a,b)",          "Doble Exponencial (a,b)",
                              "Logística (a,b)",        "Pareto (Theta,a)",
                              "Gumbel (a,b)",           "Rangos estudent.(k,v)",
                              "Poisson (lambda)",       "Binomial (n,p)",
                              "Geométrica (p)",         "Hipergeométrica (m,k,n)",
                              "Binomial Negativa (m,k)", "Beta-Binomial(p,Rho,N)"};
    for (int i = 0; i < LeyesDelCalculador; ++i) {
      QRadioButton* b = c.d.Distribuciones[static_cast<std::size_t>(i)];
      QCOMPARE(b->text(), nombres[i]);
      // Laws 9 and 11 are listed but cannot be chosen, which is why the table below has no row for
      // them.
      QCOMPARE(b->isEnabled(), i != 9 && i != 11);
    }
    QCOMPARE(c.d.LeyElegida(), 1);
    for (auto [rotulo, texto] : {std::pair{c.d.lbCuantil, "Valor de x"},
                                 std::pair{c.d.lbProbabilidad, "Prob. (X<=x)"},
                                 std::pair{c.d.lbCompProb, "Prob. (X>x)"},
                                 std::pair{c.d.lbProbPuntual, "Prob. (X=x)"}})
      QCOMPARE(rotulo->text(), QString(texto));
    QCOMPARE(c.d.btCalcular->text(), QString("Calcular"));
    QCOMPARE(c.d.BitBtn1->text(), QString("Ayuda"));
    QVERIFY(c.d.ProbPuntual->isReadOnly());

    const QString real = "Cualquier valor real", realP = "Cualquier real mayor que 0",
                  real0P = "Cualquier real mayor o igual que 0",
                  natural = "Cualquier entero mayor o igual que 1",
                  real01 = "Cualquier real entre 0 y 1";
    // The three lists of a row run in parallel, one entry for each parameter box, and their length
    // is also the number of boxes that must be visible.
    const struct {
      int ley;
      QStringList rotulos, valores, pistas;
    } casos[] = {
        {0, {"a", "b"}, {"0", "1"}, {real, real}},
        {1, {"media", "varianza"}, {"0", "1"}, {real, realP}},
        {2, {"v"}, {"1"}, {natural}},
        {3, {"v", "lambda"}, {"1", "0"}, {natural, real0P}},
        {4, {"u", "v", "lambda"}, {"1", "1", "0"}, {natural, natural, real0P}},
        {5, {"lambda"}, {"1"}, {realP}},
        {6, {"lambda", "r"}, {"0.5", "2"}, {realP, natural}},
        {7, {"a", "b"}, {"5", "5"}, {realP, realP}},
        {8, {"a", "b"}, {"0.5", "2"}, {realP, realP}},
        {10, {"a", "b"}, {"1", "1"}, {real, realP}},
        {12, {"a", "b"}, {"1", "1"}, {real, realP}},
        {13, {"k", "v"}, {"5", "10"}, {natural, natural}},
        {14, {"lambda"}, {"1"}, {realP}},
        {15, {"n", "p"}, {"1", "0.5"}, {natural, real01}},
        {16, {"p"}, {"0.5"}, {real01}},
        {17, {"m", "k", "n"}, {"1", "1", "1"}, {natural, "k=1,...,n", "n=1,2,...,m-1"}},
        {18, {"media", "k"}, {"1", "2"}, {realP, realP}},
        {19, {"p", "Rho", "N"}, {"0.5", "0.5", "10"}, {"p=(0;1)", "Rho=(0;1)", natural}},
    };
    for (const auto& caso : casos) {
      c.Elegir(caso.ley);
      // All four boxes are checked, not just the ones in use: going from law 4, with three
      // parameters, to law 5, with one, must hide two of them again.
      for (std::size_t k = 0; k < 4; ++k) {
        const bool visible = static_cast<int>(k) < caso.rotulos.size();
        QCOMPARE(c.d.Edits[k]->isVisible(), visible);
        QCOMPARE(c.d.Labels[k]->isVisible(), visible);
        if (!visible) continue;
        const int i = static_cast<int>(k);
        QCOMPARE(c.d.Labels[k]->text(), caso.rotulos[i]);
        QCOMPARE(c.d.Edits[k]->text(), caso.valores[i]);
        QCOMPARE(c.d.Edits[k]->toolTip(), caso.pistas[i]);
      }
      // Choosing a law selects its first parameter, ready to be typed over.
      QCOMPARE(c.d.Edits[0]->selectedText(), c.d.Edits[0]->text());
      // The studentized range offers a single mode; the laws after it in the table check that the
      // second one comes back.
      QCOMPARE(c.d.LlenarCon->count(), caso.ley == LeyRangosEstudentizados ? 1 : 2);
      QCOMPARE(c.d.LlenarCon->itemText(0), QString("Probabilidades"));
    }
  }

  // The mode follows the box last entered, and only its label is enabled; the studentized
  // range leaves the probabilities only, and the mode stays limited after it.
  void modeAndLabelsFollowTheBoxEntered() {
    Calculador c;
    QTest::mouseClick(c.d.Probabilidad, Qt::LeftButton);
    QCOMPARE(c.d.LlenarCon->currentIndex(), 1);
    QVERIFY(c.d.lbProbabilidad->isEnabled());
    QVERIFY(!c.d.lbCuantil->isEnabled() && !c.d.lbCompProb->isEnabled());
    QTest::mouseClick(c.d.CompProb, Qt::LeftButton);
    QVERIFY(c.d.lbCompProb->isEnabled() && !c.d.lbProbabilidad->isEnabled());
    QCOMPARE(c.d.LlenarCon->currentIndex(), 1);
    QTest::mouseClick(c.d.Cuantil, Qt::LeftButton);
    QCOMPARE(c.d.LlenarCon->currentIndex(), 0);
    QVERIFY(c.d.lbCuantil->isEnabled() && !c.d.lbCompProb->isEnabled());

    // Leaves the quantile mode on first, so that the change of law has to bring the index back
    // from 1 to 0.
    QTest::mouseClick(c.d.Probabilidad, Qt::LeftButton);
    c.Elegir(LeyRangosEstudentizados);
    QCOMPARE(c.d.LlenarCon->currentIndex(), 0);
    // With only one mode left, clicking the probability box has no second entry to select.
    QTest::mouseClick(c.d.Probabilidad, Qt::LeftButton);
    QCOMPARE(c.d.LlenarCon->currentIndex(), 0);
    // The second mode is offered again, but the dialog does not return to it by itself: the index
    // stays at 0.
    c.Elegir(LeyNormal);
    QCOMPARE(c.d.LlenarCon->count(), 2);
    QCOMPARE(c.d.LlenarCon->currentIndex(), 0);
  }

  void keysEmptyTheOtherBoxes() {
    Calculador c;
    Calculador::Escribir(c.d.Cuantil, "1");
    QVERIFY(!c.d.Probabilidad->text().isEmpty());
    // Enter in a parameter box computes when it and "Valor de x" hold text.
    Calculador::Escribir(c.d.Edits[1], "4");
    // The second parameter is the variance: 4 means a standard deviation of 2, so x = 1 lies 0.5
    // deviations above the mean.
    QVERIFY(std::fabs(Leido(c.d.Probabilidad) - 0.69146246127401312) < 1e-7);  // pnorm(1, 0, 2)
    // Any other key there empties the probability boxes.
    QTest::keyClick(c.d.Edits[1], Qt::Key_Backspace);
    QVERIFY(c.d.Probabilidad->text().isEmpty() && c.d.CompProb->text().isEmpty() &&
            c.d.ProbPuntual->text().isEmpty());
    // clear() sends no key, so the Enter that follows is tested on its own, with the box already
    // empty. It must stay silent, whereas "Calcular" with a missing value reports an error.
    c.d.Edits[1]->clear();  // an empty box: Enter computes nothing
    QTest::keyClick(c.d.Edits[1], Qt::Key_Return);
    QVERIFY(c.d.Probabilidad->text().isEmpty());
    QVERIFY(c.Mensajes().isEmpty());
    // Puts the variance back without a keystroke, so the steps below start from a valid law.
    c.d.Edits[1]->setText("1");

    Calculador::Escribir(c.d.Cuantil, "1");
    // A key in "Prob. (X<=x)" empties "Prob. (X>x)" and "Valor de x".
    Calculador::Escribir(c.d.Probabilidad, "0.3", false);
    // Typed without Enter, so nothing is computed that could fill these boxes again and hide a
    // missing clear.
    QVERIFY(c.d.CompProb->text().isEmpty() && c.d.Cuantil->text().isEmpty());
    // A key in "Prob. (X>x)" empties "Prob. (X<=x)" and "Valor de x".
    Calculador::Escribir(c.d.CompProb, "0.3", false);
    // The probability box still held 0.3 from the step before, so its being empty now is due to
    // these keys.
    QVERIFY(c.d.Probabilidad->text().isEmpty() && c.d.Cuantil->text().isEmpty());
    // Clicking a parameter box empties both probability boxes.
    Calculador::Escribir(c.d.Probabilidad, "0.3");
    // Confirms that the Enter really computed, otherwise the empty boxes below would prove
    // nothing.
    QVERIFY(!c.d.Cuantil->text().isEmpty());
    QTest::mouseClick(c.d.Edits[0], Qt::LeftButton);
    QVERIFY(c.d.Probabilidad->text().isEmpty() && c.d.CompProb->text().isEmpty());
    QVERIFY(c.Mensajes().isEmpty());
  }

  void everyShowingStartsFromTheNormalLaw() {
    Calculador c;
    c.Elegir(LeyBinomial);
    c.Parametros({"10", "0.3"});
    Calculador::Escribir(c.d.Cuantil, "3");
    // Closing only hides the dialog; the same object is shown again, so the reset has to happen on
    // showing and not in the constructor.
    c.d.reject();
    c.d.show();
    QCOMPARE(c.d.LeyElegida(), static_cast<int>(LeyNormal));
    QCOMPARE(c.d.Edits[0]->text(), QString("0"));
    QCOMPARE(c.d.Edits[1]->text(), QString("1"));
    QVERIFY(!c.d.Edits[2]->isVisible());
    QVERIFY(c.d.Cuantil->text().isEmpty() && c.d.Probabilidad->text().isEmpty());
  }

  void helpOpensItsDocument() {
    Calculador c;
    // Records what would be opened on the desktop, so the click on help can be checked by its
    // destination.
    prueba::EscritorioDePrueba escritorio(true);
    c.d.BitBtn1->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino).contains("Probabilidades"));
  }

 private:
  // Held as a member because init() and cleanup() are separate calls around the test; it is empty
  // outside them.
  std::unique_ptr<prueba::ConfiguracionRegionalDePrueba> prueba_;
};

}  // namespace corvana::probability_dialog_widget_test

// The .moc file is included below because the class with Q_OBJECT is defined in a source file,
// where its generated code needs to see the full definition.
CORVANA_WIDGET_TEST(corvana::probability_dialog_widget_test::ProbabilityDialogTest)
#include "probability_dialog_widget_test.moc"
