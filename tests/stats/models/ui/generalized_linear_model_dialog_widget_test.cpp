// The generalized linear model form, offscreen: the model rows and the three commands'
// set-ups, the preferences, the model editor's buttons and double-clicks, the constant and
// the tests, the hidden choosers and the threshold field.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include "analysis/analysis_operator.h"
#include "core/services/preferences.h"
#include "stats/models/ui/generalized_linear_model_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"
#include "texts/models.h"

namespace corvana::generalized_linear_model_dialog_widget_test {

namespace {

// Fills the variable list from scratch and selects exactly the names in elegidas. Clearing first
// keeps repeated calls from piling up rows, and a name in elegidas that is absent from nombres is
// silently passed over.
void Variables(TMLGeneralizadoDialog& d, const QStringList& nombres, const QStringList& elegidas) {
  d.lbVariables->clear();
  d.lbVariables->addItems(nombres);
  for (int i = 0; i < d.lbVariables->count(); ++i)
    d.lbVariables->item(i)->setSelected(elegidas.contains(d.lbVariables->item(i)->text()));
}

}  // namespace

// Each test builds its own form, so the only state the tests here could pass to one another is the
// global preferencias.
class GeneralizedLinearModelDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test function, hence before any form exists. That order matters
  // because the form takes its check boxes from the preferences at creation.
  void init() { preferencias.clear(); }
  void cleanup() { preferencias.clear(); }

  void modelRowsSetDistributionLinkCodingAndScale() {
    struct Fila {
      int modelo, distribucion, enlace;
      bool codificacion, escala;
      const char* titulo;
    };
    // Columns follow Fila: model row, expected distribution and link rows, whether the coding
    // group shows, whether the scale is estimated. Rows 1 and 2 share distribution 1 and differ in
    // the link, 1 against 2.
    const Fila filas[] = {{0, 0, 0, false, true, "Regresión lineal"},
                          {1, 1, 1, true, false, "Regresión logística"},
                          {2, 1, 2, true, false, "Regresión probit"},
                          {3, 2, 3, false, false, "Regresión Poisson"}};
    TMLGeneralizadoDialog d;
    for (const Fila& f : filas) {
      // Starts from the opposite of the expected value, so the later comparison passes only if the
      // model change really wrote the box. For row 0 it goes from unchecked to checked.
      d.cbEstimarVarianza->setChecked(!f.escala);
      d.cbModelo->setCurrentIndex(f.modelo);
      // Called directly because setCurrentIndex emits no change signal when the row is already
      // current, as may happen with row 0.
      d.cbModeloChange();
      QCOMPARE(d.cbDistribucion->currentIndex(), f.distribucion);
      QCOMPARE(d.cbLink->currentIndex(), f.enlace);
      // The form is not shown here, so isVisible would be false for every child; isHidden tells
      // whether the group itself was hidden.
      QCOMPARE(!d.Gbcodificacion->isHidden(), f.codificacion);
      QCOMPARE(d.cbEstimarVarianza->isChecked(), f.escala);
      QCOMPARE(d.Metodo->MethodTitle, std::string(f.titulo));
    }
  }

  void commandsPresetTheOperator() {
    struct Comando {
      TModeloMLG modelo;
      const char* apodo;
      const char* ayuda;
      const char* frecuencia;
      const char* offset;
    };
    const Comando comandos[] = {
        {TModeloMLG::Logistico, "ModeloLogistico", "Regresión logística", "Frecuencia (solo una)",
         ""},
        {TModeloMLG::Probit, "ModeloProbit", "Regresión Probit", "Frecuencia (solo una)", ""},
        {TModeloMLG::Poisson, "ModeloPoisson", "Regresión Poisson", "", "Offset"}};
    TMLGeneralizadoDialog d;
    // One form serves the three commands in turn, so each preset must also undo the one before:
    // Poisson, coming last, has to blank the frequency label left by Probit.
    for (const Comando& c : comandos) {
      d.PrepararComando(c.modelo);
      const TOperGen& m = *d.Metodo;
      // The enumerators double as row numbers of cbModelo, so reordering either one breaks the
      // cast.
      QCOMPARE(d.cbModelo->currentIndex(), static_cast<int>(c.modelo));
      QCOMPARE(m.MethodNickName, std::string(c.apodo));
      QCOMPARE(m.HelpJump, std::string(c.ayuda));
      QCOMPARE(m.getFlabel(), std::string(c.frecuencia));
      QCOMPARE(m.GetPlabel(), std::string(c.offset));
      const bool poisson = c.modelo == TModeloMLG::Poisson;
      // Poisson reverses these three flags, while the X and Z flags stay set for all three
      // commands. Since the form is reused, a flag must be taken out of the set as well as put in.
      QCOMPARE(m.OpcionesSelector.Contiene(TOpSel::YaceptaClasificatorias), !poisson);
      QCOMPARE(m.OpcionesSelector.Contiene(TOpSel::Foptativas), !poisson);
      QCOMPARE(m.OpcionesSelector.Contiene(TOpSel::Woptativas), poisson);
      QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Xoptativas));
      QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Zoptativas));
    }
    QCOMPARE(d.Metodo->GetYlabel(), std::string("Variables dependientes"));
    QCOMPARE(d.Metodo->getZlabel(), std::string("Regresoras"));
    QCOMPARE(d.Metodo->getXlabel(), std::string("Variables de clasificación"));
  }

  void preferencesAreReadAtCreationAndStoredOnClick() {
    {
      TMLGeneralizadoDialog d;
      // An empty editor disables the options panel, and click() does nothing on a disabled check
      // box, so a term is written before the clicks.
      d.Memo1->setText("dosis\n");
      QVERIFY(!d.cbHipotesisSecuenciales->isChecked());
      QVERIFY(d.cbParametrizacionR->isChecked());
      // The two boxes start in opposite states, so the clicks cover both directions: off to on
      // stores 1, on to off stores 0.
      d.cbHipotesisSecuenciales->click();
      d.cbParametrizacionR->click();
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_mlg_hipotesis_secuenciales").Entero, 1);
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_mlg_parametrizacion_R").Entero, 0);
    }
    // The first form is already destroyed, so this one can learn the changed values only from
    // preferencias.
    TMLGeneralizadoDialog otra;
    QVERIFY(otra.cbHipotesisSecuenciales->isChecked());
    QVERIFY(!otra.cbParametrizacionR->isChecked());
  }

  void editorButtonsWriteTerms() {
    TMLGeneralizadoDialog d;
    Variables(d, {"A", "B", "C"}, {"A"});
    QVERIFY(!d.ActionProducto->isEnabled());
    Variables(d, {"A", "B", "C"}, {"A", "B"});
    QVERIFY(d.ActionProducto->isEnabled() && d.ActionAnidado->isEnabled() &&
            d.ActionInteracciones->isEnabled());
    // The product takes the caret's empty line; the nesting is appended after it.
    d.ActionProducto->trigger();
    QCOMPARE(d.LineasDelEditor(), (std::vector<std::string>{"A*B"}));
    d.ActionAnidado->trigger();
    QCOMPARE(d.LineasDelEditor(), (std::vector<std::string>{"A*B", "A>B"}));
    Variables(d, {"A", "B", "C"}, {"A", "B", "C"});
    // Three variables give the three pairs and then the triple, four lines in all. They are
    // appended without looking for duplicates, so A*B appears twice.
    d.ActionInteracciones->trigger();
    QCOMPARE(d.LineasDelEditor(),
             (std::vector<std::string>{"A*B", "A>B", "A*B", "A*C", "B*C", "A*B*C"}));
    // A double-click on the variables appends each selected one; in the editor it deletes
    // the caret's line.
    Variables(d, {"A", "B", "C"}, {"C"});
    d.lbVariablesDblClick();
    QCOMPARE(d.LineasDelEditor().back(), std::string("C"));
    d.Memo1->setText("A\nB\nC\n");
    // The buttons rewrite the text without passing through an empty editor, which would
    // force the constant back on.
    d.cbConstante->setChecked(false);
    // Line numbers in the editor start at 0, so the caret is on "B" and the lines left are A and
    // C.
    d.Memo1->setCursorPosition(1, 0);
    d.Memo1DblClick();
    QCOMPARE(d.LineasDelEditor(), (std::vector<std::string>{"A", "C"}));
    Variables(d, {"A", "B", "C"}, {"A", "B"});
    d.ActionProducto->trigger();
    QVERIFY(!d.cbConstante->isChecked());
  }

  void emptyEditorForcesTheConstant() {
    TMLGeneralizadoDialog d;
    d.Memo1->setText("A\n");
    QVERIFY(d.PanelOpciones->isEnabled());
    // Done while the editor has a term, so that emptying it next has an unchecked box to turn back
    // on.
    d.cbConstante->setChecked(false);
    d.Memo1->setText("");
    QVERIFY(d.cbConstante->isChecked());
    QVERIFY(!d.PanelOpciones->isEnabled());
    QVERIFY(d.Opciones().constante);
  }

  void removingTheConstantOfAOneTermModelTurnsTheTestsOff() {
    // Declared before the form so that it is destroyed after it and can record its messages
    // throughout.
    prueba::UiDePrueba ui;
    TMLGeneralizadoDialog d;
    d.show();
    d.Memo1->setText("dosis\n");
    d.cbConstante->click();
    QVERIFY(!d.cbConstante->isChecked());
    QVERIFY(!d.cbContrastedeHipotesis->isChecked());
    QVERIFY(!d.cbContrastedeHipotesis->isEnabled());
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(ui.ui.mensajes[0].texto, Formatear(Texto::MlgUnicoTermino, "dosis"));
    // Compares with literal text as well, since the previous check would still pass if the
    // message's wording changed.
    QVERIFY(ui.ui.mensajes[0].texto.starts_with("El modelo tiene un único término (dosis)."));
    // With two terms the null model exists: the tests come back without a message.
    d.Memo1->setText("dosis\nvariedad\n");
    d.cbConstante->setChecked(true);
    d.cbConstante->click();
    QVERIFY(!d.cbConstante->isChecked());
    QVERIFY(d.cbContrastedeHipotesis->isEnabled());
    // The recorder was not cleared, so a count still at 1 means the second click added no message.
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
  }

  void doubleClickOnMaxIteracionesTogglesTheChoosers() {
    TMLGeneralizadoDialog d;
    d.PrepararComando(TModeloMLG::Poisson);
    d.show();
    QVERIFY(!d.cbModelo->isVisible());
    QTest::mouseDClick(d.lbMaxIter, Qt::LeftButton);
    QVERIFY(d.cbModelo->isVisible() && d.cbDistribucion->isVisible() && d.cbLink->isVisible());
    // Bringing the choosers up drops the Poisson preset and returns to row 0, and the title
    // follows.
    QCOMPARE(d.cbModelo->currentIndex(), 0);
    QCOMPARE(d.Metodo->MethodTitle, std::string("Regresión lineal"));
    // Any distribution with any link.
    d.cbDistribucion->setCurrentIndex(2);
    // The Poisson model row pairs distribution 2 with link 3, so 2 with 0 shows that the options
    // come from the two combos and not from the model row.
    d.cbLink->setCurrentIndex(0);
    QCOMPARE(d.Opciones().distribucion, TDistribution::poisson);
    QCOMPARE(d.Opciones().enlace, Tlinkfunction::Identity);
    QTest::mouseDClick(d.lbMaxIter, Qt::LeftButton);
    QVERIFY(!d.cbModelo->isVisible());
  }

  void thresholdFieldOnlyForTheThresholdCodings() {
    TMLGeneralizadoDialog d;
    // The order fixes the rows used below: 0 and 1 compare with the mean, 2 and 3 with a typed
    // threshold.
    for (IdTexto t : {Texto::MlgMayoresQueLaMedia, Texto::MlgMenoresQueLaMedia, Texto::MlgMayoresQue,
                    Texto::MlgNenoresQue})
      d.cbExitos->addItem(
          QString::fromUtf8(TextoDe(t).data(), static_cast<int>(TextoDe(t).size())));
    // Text that is not a number is replaced by "0" when a threshold row is chosen, whereas "7,5"
    // survives the move from row 2 to row 3.
    d.Edit1->setText("cinco");
    d.cbExitos->setCurrentIndex(2);
    QVERIFY(!d.Edit1->isHidden());
    QCOMPARE(d.Edit1->text(), QString("0"));
    d.Edit1->setText("7,5");
    d.cbExitos->setCurrentIndex(3);
    QVERIFY(!d.Edit1->isHidden());
    QCOMPARE(d.Edit1->text(), QString("7,5"));
    d.cbExitos->setCurrentIndex(0);
    QVERIFY(d.Edit1->isHidden());
  }
};

}  // namespace corvana::generalized_linear_model_dialog_widget_test

// The name is fully qualified because the macro sits outside the namespace. A Q_OBJECT class
// defined in a .cpp also needs its .moc included after the class, or its meta-object is missing at
// link time.
CORVANA_WIDGET_TEST(corvana::generalized_linear_model_dialog_widget_test::GeneralizedLinearModelDialogTest)
#include "generalized_linear_model_dialog_widget_test.moc"
