// The nonlinear regression form, offscreen: its controls and defaults, the operator's set-up,
// the syntax check, the catalogue chooser, editing starting values and bounds, and the reset.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "analysis/analysis_operator.h"
#include "stats/models/ui/nonlinear_regression_dialog.h"
#include "tests/stats/models/nonlinear_regression_run_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::nonlinear_regression_dialog_widget_test {

namespace {

namespace ref = prueba::referencia_corrida_no_lineal;

// The model's records as the run loads them: Puromycin's treated rates against "conc".
void Datos(TFNonLinearRegressionDialog& d) {
  TNonlinearRegressionModel& m = *d.Modelo;
  // The formula's names are matched against this list: "conc" is the regressor, and other names,
  // such as alfa and beta, become parameters. Formulas in these tests must therefore spell it this
  // way.
  m.ListaZEtiquetas = {"conc"};
  m.ValoresRegresoras = ref::Conc();
  const int n = static_cast<int>(ref::Conc().size());
  m.y.dim(n);
  m.Z.dim(n);
  // The model's vectors count from 1 and the reference data from 0, so record i takes element i -
  // 1.
  for (int i = 1; i <= n; ++i) {
    m.y.Setvalue(i, ref::Tratada()[static_cast<std::size_t>(i - 1)]);
    m.Z.Setvalue(i, ref::Conc()[static_cast<std::size_t>(i - 1)]);
  }
}

// Reads the rows in display order, so a comparison checks both the texts and the order of the
// parameters.
QStringList Textos(const QListWidget& l) {
  QStringList t;
  for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
  return t;
}

void Escribir(TFNonLinearRegressionDialog& d, const QString& modelo) {
  d.Memo1->setText(QStringLiteral("#modelo\n") + modelo + QLatin1Char('\n'));
}

// Sends Return straight to the widget given; tests that depend on real focus set it themselves
// first.
void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

}  // namespace

class NonlinearRegressionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsTextsAndDefaults() {
    TFNonLinearRegressionDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Análisis de regresión no lineal"));
    QCOMPARE(d.minimumSize(), QSize(559, 585));
    QVERIFY(d.windowFlags().testFlag(Qt::Tool));
    // Only the first line of the editor is compared, whatever follows it.
    QCOMPARE(d.Memo1->text().section('\n', 0, 0),
             QStringLiteral("#Escriba aquí la expresión de modelo (Ej. para y=a+b*x; escriba a+b*x)"));
    QCOMPARE(d.Memo1->marginWidth(0), 0);
    QVERIFY(d.Memo1->indentationsUseTabs());
    // The order matters beyond looks: theToolbarInsertsAtTheCaret picks "*" by its index 2.
    QStringList botones;
    for (QAction* a : d.ActionToolBar1->actions()) botones << a->text();
    QCOMPARE(botones, QStringList({"+", "-", "*", "/", "^", "=", "(", ")", "<", ">"}));
    QCOMPARE(d.Button1->text(), QStringLiteral("Verificar la sintaxis del modelo"));
    QCOMPARE(d.cbSelecciondemodelo->placeholderText(),
             QStringLiteral("Modelos no lineales con una sola regresora"));
    QCOMPARE(d.cbSelecciondemodelo->maxVisibleItems(), 22);
    // One entry more than the 22 rows the open list shows at once, so the last one is reached by
    // scrolling.
    QCOMPARE(d.cbSelecciondemodelo->count(), 23);
    QCOMPARE(d.cbSelecciondemodelo->itemText(0), QStringLiteral("Logístico"));
    // Index -1 means nothing is chosen, which is when the combo box shows its placeholder text.
    QCOMPARE(d.cbSelecciondemodelo->currentIndex(), -1);
    QVERIFY(!d.lbNombreParametros->isEnabled());
    QCOMPARE(d.lbNombreParametros->toolTip(), QStringLiteral("Lista de parámetros desconocidos"));
    QCOMPARE(d.myEditValor->toolTip(), QStringLiteral("Edite el valor inicial del parámetro"));
    QCOMPARE(d.seIteraciones->minimum(), 2);
    QCOMPARE(d.seIteraciones->maximum(), 2000);
    QCOMPARE(d.seIteraciones->value(), 50);
    struct Casilla {
      QCheckBox* c;
      const char* texto;
      bool marcada;
    };
    // Each row pairs a check box with its caption and its first state. The captions are UTF-8
    // literals, hence fromUtf8() in the loop.
    const Casilla casillas[] = {
        {d.cbAmoeba, "Nelder-Mead max iter=500", true},
        {d.cbNelderMead, "Sólo Nelder-Mead", false},
        {d.cbCovarianzas, "Covarianzas y correlaciones de los estimadores", false},
        {d.cbMotrarSololosParametros, "Mostrar solo los parámetros", false},
        {d.cbDialogarEnCadaParticion, "Mostrar este diálogo con cada partición", true},
        {d.cbReestimarValoreIniciales, "Reestimar valores iniciales con cada partición", true},
        {d.cbAjustesenelMismoGraficco, "Todos los gráficos en uno solo", false},
        {d.cbGraficar, "Graficar", false},
        {d.CbSobreEscribir, "Sobrescribir", true},
        {d.cbresiduos, "Residuos", false},
        {d.cbResiduosEstud, "Residuos Estandarizados", false},
        {d.cbPredichos, "Predichos", false}};
    for (const Casilla& c : casillas) {
      QCOMPARE(c.c->text(), QString::fromUtf8(c.texto));
      QCOMPARE(c.c->isChecked(), c.marcada);
    }
    // "Aceptar" starts disabled: a formula has to pass the syntax check, or come from the
    // catalogue, before the dialog can be accepted.
    QVERIFY(!d.BtOk->isEnabled());
    QCOMPARE(d.sbReset->toolTip(), QStringLiteral("Reiniciar módulo"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Análisis de regresión no lineal"));
    QCOMPARE(m.MethodNickName, std::string("RegNoLin"));
    QCOMPARE(m.HelpJump, std::string("Regnolineal"));
    QCOMPARE(m.GetYlabel(), std::string("Variable dependiente"));
    QCOMPARE(m.getZlabel(), std::string("Regresoras"));
    QCOMPARE(m.GetPlabel(), std::string("Pesos (solo una)"));
    // The selector lets the user leave out the weights, while the option for leaving out X isn't
    // set.
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Woptativas));
    QVERIFY(!m.OpcionesSelector.Contiene(TOpSel::Xoptativas));
  }

  // "Aceptar" only for a formula that gives a value at some record and has a parameter.
  void theSyntaxCheckAcceptsOnlyAComputableModelWithParameters() {
    struct Caso {
      const char* modelo;
      bool aceptado;
      QStringList parametros;
    };
    // One case per reason to refuse: an open parenthesis; a formula with no parameter to estimate;
    // and one that parses and has a parameter but can't be computed, since the concentrations are
    // all below 5 and ln(conc-5) has no value at any record.
    const Caso casos[] = {{"alfa*conc/(beta+conc)", true, {"alfa", "beta"}},
                          {"a*(conc", false, {}},
                          {"conc+1", false, {}},
                          {"a*ln(conc-5)", false, {"a"}}};
    for (const Caso& c : casos) {
      // A new recorder and a new dialog for each case keep the message count at one and stop a
      // formula accepted earlier from leaving its parameters behind.
      prueba::UiDePrueba ui;
      TFNonLinearRegressionDialog d;
      Datos(d);
      Escribir(d, QString::fromLatin1(c.modelo));
      QTest::mouseClick(d.Button1, Qt::LeftButton);
      // The formula is passed as the failure text, since a bare line number wouldn't tell which
      // case of the loop failed.
      QVERIFY2(d.BtOk->isEnabled() == c.aceptado, c.modelo);
      if (c.aceptado) {
        QVERIFY(ui.ui.mensajes.empty());
        QCOMPARE(Textos(*d.lbNombreParametros), c.parametros);
        // A parameter without a given starting value begins at 0.001, shown with six decimals.
        QCOMPARE(Textos(*d.lbValoresIniciales), QStringList({"0.001000", "0.001000"}));
      } else {
        // The three kinds of refusal share one message, given once.
        QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
        QCOMPARE(ui.ui.mensajes[0].texto, std::string("El modelo tiene errores de sintaxis"));
      }
    }
  }

  void enterInTheEditorChecksAndMovesDownTheValues() {
    prueba::UiDePrueba ui;
    TFNonLinearRegressionDialog d;
    Datos(d);
    d.show();
    Escribir(d, QStringLiteral("alfa*conc/(beta+conc)"));
    d.Memo1->setCursorPosition(1, 21);
    d.Memo1->setFocus();
    Enter(d.Memo1);
    // Enter ran the check and moved on to the first starting value. The row is polled, so the
    // check also holds if the move comes after the key event.
    QTRY_COMPARE(d.lbValoresIniciales->currentRow(), 0);
    QVERIFY(d.BtOk->isEnabled());
    QCOMPARE(d.lbNombreParametros->count(), 2);
    // Typing clears the catalogue choice and disables "Aceptar" again.
    d.cbSelecciondemodeloChange(0);
    QCOMPARE(d.cbSelecciondemodelo->currentIndex(), 0);
    QVERIFY(d.cbReestimarValoreIniciales->isChecked());
    d.Memo1->setFocus();
    // One typed letter makes the text differ from both the catalogue formula and the last checked
    // one, so the choice, the re-estimation and "Aceptar" are withdrawn together.
    QTest::keyClick(d.Memo1, Qt::Key_A);
    QCOMPARE(d.cbSelecciondemodelo->currentIndex(), -1);
    QVERIFY(!d.cbReestimarValoreIniciales->isChecked());
    QVERIFY(!d.BtOk->isEnabled());
    // Typing alone reports nothing; the syntax message belongs to an explicit check.
    QVERIFY(ui.ui.mensajes.empty());
  }

  void choosingACatalogueEntryWritesItsFormulaAndStartingValues() {
    TFNonLinearRegressionDialog d;
    Datos(d);
    d.cbSelecciondemodeloChange(8);  // "Hiperbólico"
    QCOMPARE(d.cbSelecciondemodelo->currentText(), QStringLiteral("Hiperbólico"));
    // The formula is written with the data's own regressor name, the "conc" set by Datos(), so it
    // can be computed without editing.
    QVERIFY(d.Memo1->text().contains(QStringLiteral("alfa*conc/(beta+conc)")));
    QCOMPARE(Textos(*d.lbNombreParametros), QStringList({"alfa", "beta"}));
    // No check is requested here: choosing an entry is enough to fill the parameter list and
    // enable "Aceptar".
    QVERIFY(d.BtOk->isEnabled());
    QCOMPARE(d.Opciones().entradaDeCatalogo, 8);
  }

  void valuesAndBoundsAreEditedInPlace() {
    prueba::UiDePrueba ui;
    TFNonLinearRegressionDialog d;
    Datos(d);
    d.show();
    Escribir(d, QStringLiteral("alfa*conc/(beta+conc)"));
    // The check fills the parameter vector and the lists; without it there would be no row 0 to
    // open.
    d.ActionVerificarSintaxisExecute();
    // Indexing differs by method: getvalue() counts from 1, while GetLI() and GetLS() count from 0
    // like the list rows. For alfa that is getvalue(1), GetLI(0) and row 0.
    TVectordeParametros& v = d.Modelo->VectorDeParametros;

    d.lbValoresInicialesDblClick(0);
    QVERIFY(d.myEditValor->isVisible() && d.edCotaInferior->isVisible() &&
            d.edCotaSuperior->isVisible() && d.Label2->isVisible());
    QCOMPARE(d.Label2->text(), QStringLiteral("alfa"));
    QCOMPARE(d.myEditValor->text(), QStringLiteral("0.001000"));
    // The old value opens fully selected, so typing replaces it instead of adding to it.
    QCOMPARE(d.myEditValor->selectedText(), d.myEditValor->text());

    // A text that is no number is reported once and leaves the stored value at 0.001.
    d.myEditValor->setText(QStringLiteral("abc"));
    Enter(d.myEditValor);
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(ui.ui.mensajes[0].texto, std::string("El valor asignado al parámetro no es un número"));
    QCOMPARE(v.getvalue(1), 0.001);

    // Either decimal separator is read.
    d.myEditValor->setText(QStringLiteral("2,5"));
    Enter(d.myEditValor);
    QCOMPARE(v.getvalue(1), 2.5);
    // An accepted value closes the editor together with its bound fields and advances the list to
    // the next parameter, so the values can be entered one after another.
    QVERIFY(!d.myEditValor->isVisible() && !d.edCotaInferior->isVisible());
    QCOMPARE(d.lbValoresIniciales->currentRow(), 1);
    QCOMPARE(d.lbValoresIniciales->item(0)->text(), QStringLiteral("2.500000"));
    QVERIFY(d.BtOk->isEnabled());

    // A new lower bound moves the value inside it.
    d.lbValoresInicialesDblClick(0);
    // The bound 5 lies above the current 2.5, so the value is raised to 5, in the vector as well
    // as in the list.
    d.edCotaInferior->setText(QStringLiteral("5"));
    Enter(d.edCotaInferior);
    QCOMPARE(v.GetLI(0), 5.0);
    QCOMPARE(v.getvalue(1), 5.0);
    QCOMPARE(d.lbValoresIniciales->item(0)->text(), QStringLiteral("5.000000"));

    // A bound that is no number restores the field.
    ui.ui.mensajes.clear();
    d.lbValoresInicialesDblClick(1);
    d.edCotaSuperior->setText(QStringLiteral("x"));
    Enter(d.edCotaSuperior);
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(ui.ui.mensajes[0].texto, std::string("(x) no es un numero valido"));
    // 1e30 is the upper bound a parameter starts with. Both the field and the vector must still
    // hold it after the refused "x".
    QCOMPARE(d.edCotaSuperior->text(), QString::fromStdString(TextoDeParametro(1e30)));
    QCOMPARE(v.GetLS(1), 1e30);

    // A click on the list hides the editor.
    d.lbValoresInicialesClick();
    QVERIFY(!d.myEditValor->isVisible() && !d.Label2->isVisible());
  }

  // The editor edits the row that is selected: opened by a click and a double click on
  // "beta", it keeps what was typed when a press on "gamma" selects that row, and closes,
  // so the next value typed goes to "gamma" (it stayed open on "beta", the row before).
  void theEditorEditsTheSelectedRow() {
    prueba::UiDePrueba ui;
    TFNonLinearRegressionDialog d;
    Datos(d);
    d.show();
    // The mouse events below are aimed at row positions, which need the window laid out and on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The third parameter gives a row after "beta" that can be pressed while the editor is open.
    Escribir(d, QStringLiteral("alfa*conc/(beta+conc)+gamma"));
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    TVectordeParametros& v = d.Modelo->VectorDeParametros;
    QCOMPARE(v.Count(), 3);
    QListWidget* l = d.lbValoresIniciales;
    // Computed at each use from the row's current rectangle, in viewport coordinates, which is why
    // the events go to the viewport and not to the list.
    const auto centro = [l](int i) { return l->visualItemRect(l->item(i)).center(); };

    // A double click as the mouse gives it: a click, then the double click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro(1));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro(1));
    QVERIFY(d.myEditValor->isVisible());
    QCOMPARE(d.Label2->text().toLower(), QStringLiteral("beta"));
    QCOMPARE(QApplication::focusWidget(), d.myEditValor);
    // The keys replace the selected "0.001000", and no Enter follows: the 7 is still only text in
    // the editor when the next row is pressed.
    QTest::keyClicks(d.myEditValor, QStringLiteral("7"));

    // Pressed on "gamma" and released below the last row: no click, but "gamma" is selected.
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, centro(2));
    // The release is 2 pixels above the viewport's lower edge, away from the row pressed. Code
    // that relied only on a click signal would miss this change of row.
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {},
                        QPoint(centro(2).x(), l->viewport()->height() - 2));
    QCOMPARE(l->currentRow(), 2);
    // The pending 7 is stored in the second parameter, the row being left, and not in the newly
    // selected third one.
    QCOMPARE(v.getvalue(2), 7.0);
    QVERIFY(!d.myEditValor->isVisible());

    // Enter on the list opens the selected row.
    QTest::keyClick(l, Qt::Key_Return);
    QVERIFY(d.myEditValor->isVisible());
    QCOMPARE(d.Label2->text().toLower(), QStringLiteral("gamma"));
    QTest::keyClicks(d.myEditValor, QStringLiteral("9"));
    Enter(d.myEditValor);
    // The 9 went to gamma alone: beta keeps its 7 and alfa its initial 0.001.
    QCOMPARE(v.getvalue(3), 9.0);
    QCOMPARE(v.getvalue(2), 7.0);
    QCOMPARE(v.getvalue(1), 0.001);
    QVERIFY(ui.ui.mensajes.empty());
  }

  void theToolbarInsertsAtTheCaret() {
    TFNonLinearRegressionDialog d;
    d.Memo1->setText(QStringLiteral("ab\n"));
    // The caret stands between "a" and "b", so an insertion at the start or the end of the text
    // would show.
    d.Memo1->setCursorPosition(0, 1);
    d.ActionToolBar1->actions()[2]->trigger();
    QCOMPARE(d.Memo1->text(), QStringLiteral("a*b\n"));
    int linea = 0, columna = 0;
    d.Memo1->getCursorPosition(&linea, &columna);
    // The caret ends after the inserted "*", ready for the next operand; left at column 1, further
    // typing would go before the operator.
    QCOMPARE(columna, 2);
  }

  void resetClosesWithTheRestartTag() {
    TFNonLinearRegressionDialog d;
    d.show();
    QTest::mouseClick(d.sbReset, Qt::LeftButton);
    // The result is Rejected, the same as for a plain cancel, so the tag -100 is what tells the
    // caller to restart.
    QCOMPARE(d.Tag, -100);
    QCOMPARE(d.result(), static_cast<int>(QDialog::Rejected));
  }
};

}  // namespace corvana::nonlinear_regression_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::nonlinear_regression_dialog_widget_test::NonlinearRegressionDialogTest)
#include "nonlinear_regression_dialog_widget_test.moc"
