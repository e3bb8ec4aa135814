// The options dialog of frequency tables: its operator, the label naming each variable, the
// automatic proposal, custom classes refused for counts, categories and dates, the checks of
// custom limits on OK, either decimal separator, the help topics of the pages, the page
// "Ajustes" with each distribution's parameters, and the three remembered options across a
// restart.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "analysis/analysis_operator.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "stats/descriptive/frequency_fit.h"
#include "stats/descriptive/ui/frequency_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::frequency_dialog_widget_test {

namespace {

// Fills the fields the dialog's proposal is tested with: type, number of records, range and name.
// Categories and dates get a numeric range too, since their class count is checked from it: 0 to 4
// must give 5 classes.
TVariableDeFrecuencias Variable(TTipoDato tipo, int n, double menor, double mayor,
                                const std::string& nombre = "Peso") {
  TVariableDeFrecuencias v;
  v.DatoTipo = tipo;
  v.Yn = n;
  v.yMINIMO = menor;
  v.yMAXIMO = mayor;
  v.NombreVariable = nombre;
  return v;
}

// Selects the second item, custom classes, and then runs the click handler by hand. The index has
// to be set first, because the handler acts on the new choice and puts it back to 0 when the
// variable's type does not allow it.
void Personalizar(TFrequencyDialog& d) {
  d.RbNClases->SetItemIndex(1);
  d.RbNClasesClick();
}

// Takes the recorded messages in order, so that comparing the whole list checks their number and
// sequence as well as their wording. A test with several phases has to clear the recorder between
// them.
QStringList Mensajes(const prueba::UiDePrueba& ui) {
  QStringList r;
  for (const auto& m : ui.ui.mensajes) r << QString::fromStdString(m.texto);
  return r;
}

// Preferences in a scratch folder, empty at first.
struct PreferenciasDePrueba {
  // The old path is saved before the body replaces it. The path must point to the scratch folder
  // before the preferences are read, or the test would load the user's own file; clearing first
  // drops whatever an earlier test left in the global map.
  PreferenciasDePrueba() : ruta(RutaMisPreferencias) {
    RutaMisPreferencias = carpetas.Raiz();
    preferencias.clear();
    leerpreferencias();
  }
  // Empties the global preferences and restores the path, so that later tests see neither these
  // values nor a folder that is gone. The body runs before the members are destroyed, so the path
  // stops naming the scratch folder while that folder object still exists.
  ~PreferenciasDePrueba() {
    preferencias.clear();
    RutaMisPreferencias = ruta;
  }
  prueba::CarpetasDePrueba carpetas;
  std::string ruta;
};

}  // namespace

// QtTest runs the private slots as separate tests. There is no init or cleanup slot: every test
// builds its own dialog and helpers on the stack, and the helpers must be declared before the
// dialog so that they are in force when it is built and outlive it.
class FrequencyDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void operatorAndFirstPage() {
    // Has to precede the dialog, whose FAA and FRA boxes take their first state from the
    // preferences.
    PreferenciasDePrueba p;
    TFrequencyDialog d;
    QCOMPARE(d.windowTitle(), QString("Distribución de frecuencias"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Tablas de frecuencias"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("TablaFrec"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("tablafrec"));
    QCOMPARE(QString::fromStdString(m.getFlabel()), QString("Frecuencia (solo una)"));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::YaceptaClasificatorias));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::YAceptaFechas));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Foptativas));
    QVERIFY(!m.GraphicMethod);
    QCOMPARE(d.PageControl1->currentIndex(), 0);
    QCOMPARE(d.PageControl1->tabText(0), QString("Opciones de la tabla de frecuencias"));
    QCOMPARE(d.PageControl1->tabText(1), QString("Ajustes"));
    // LI, LS, MC, FA and FR checked; FAA and FRA from the (empty) preferences; the expected
    // boxes unchecked and disabled until a distribution is chosen.
    for (QCheckBox* c : {d.cbLI, d.cbLS, d.cbMC, d.cbfa, d.cbfr}) QVERIFY(c->isChecked());
    for (QCheckBox* c : {d.cbfaa, d.cbfra}) QVERIFY(!c->isChecked());
    for (QCheckBox* c : {d.cbEFA, d.cbEFR, d.cbEFAA, d.cbEFRA}) {
      QVERIFY(!c->isChecked());
      QVERIFY(!c->isEnabled());
    }
    QCOMPARE(d.cbLI->toolTip(), QString("Límite inferior del intervalo de clase"));
    QCOMPARE(d.cbEFRA->text(), QString("E(FRA)"));
    QVERIFY(d.cbEcC->isChecked());
    QVERIFY(d.cbCerradosPorDerecha->isChecked());
    QVERIFY(d.cbUsarCalculoAutomaticoEnTodosLosCasos->isChecked());
    QCOMPARE(d.SpinEdit1->minimum(), 3);
    QCOMPARE(d.SpinEdit1->maximum(), 40);

    // Changing the page is enough to move the help topic of the operator. Going back to the first
    // page checks that the topic is restored too.
    d.PageControl1->setCurrentIndex(1);
    QCOMPARE(QString::fromStdString(d.Metodo->HelpJump), QString("ajustes"));
    d.PageControl1->setCurrentIndex(0);
    QCOMPARE(QString::fromStdString(d.Metodo->HelpJump), QString("tablafrec"));
  }

  void labelAndAutomaticProposalByType() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TFrequencyDialog d;
    // isVisible is true only when the ancestors are shown as well, so without this call the
    // visibility checks below would fail for the boxes expected to be visible.
    d.show();
    // Expected state after a proposal. For integers, categories and dates the classes are maximum
    // - minimum + 1: 2 to 7 gives 6, 0 to 4 gives 5 and 0 to 3 gives 4. For real variables the
    // count grows with the number of records instead: 100 records give 6 and 100000000 give 26.
    const struct {
      TTipoDato tipo;
      int n;
      double menor, mayor;
      const char* rotulo;
      int clases;
      bool limites, intervalo;
    } casos[] = {
        {tdReal, 100, 1.5, 7.5, "Variable: Peso (Real)", 6, true, true},
        {tdReal, 3, 1, 2, "Variable: Peso (Real)", 3, true, true},  // 2 shown within 3..40
        {tdReal, 100000000, 0, 1, "Variable: Peso (Real)", 26, true, true},
        {tdEntero, 10, 2, 7, "Variable: Peso (Entera)", 6, true, false},  // one per value
        {tdCategoria, 10, 0, 4, "Variable: Peso (Categórica)", 5, false, false},
        {tdfecha, 10, 0, 3, "Variable: Peso (Fecha)", 4, false, false},
    };
    // The same dialog serves all rows, so a proposal also has to undo what the previous one left:
    // the interval box disappears on passing from real to integer, and the limits on passing to a
    // category.
    for (const auto& c : casos) {
      d.Proponer(Variable(c.tipo, c.n, c.menor, c.mayor));
      QCOMPARE(d.LbNombreVariable->text(), QString::fromUtf8(c.rotulo));
      QCOMPARE(d.RbNClases->ItemIndex(), 0);
      QCOMPARE(d.SpinEdit1->value(), c.clases);
      QVERIFY(!d.SpinEdit1->isEnabled());
      QCOMPARE(d.edMin->isVisible(), c.limites);
      QCOMPARE(d.LbMin->isVisible(), c.limites);
      QCOMPARE(d.edinterval->isVisible(), c.intervalo);
      QCOMPARE(d.LbInt->isVisible(), c.intervalo);
    }
    // A real variable after a date one brings back its own limits. The width is the range over the
    // proposed classes: (7.5 - 1.5) / 6 = 1.
    d.Proponer(Variable(tdReal, 100, 1.5, 7.5));
    QCOMPARE(d.edMin->text(), QString("1.5"));
    QCOMPARE(d.EdMax->text(), QString("7.5"));
    QCOMPARE(d.edinterval->text(), QString("1"));
    QVERIFY(ui.ui.mensajes.empty());
  }

  void customClassesRefusedForCountsCategoriesAndDates() {
    prueba::UiDePrueba ui;
    TFrequencyDialog d;
    d.show();
    // The count option is checked by default, so an integer variable is refused with the message
    // that names that option.
    d.Proponer(Variable(tdEntero, 10, 2, 7));
    Personalizar(d);
    QCOMPARE(Mensajes(ui),
             QStringList{"es entera y la opción \"tratar a las variables enteras como conteos\" "
                         "esta activada. Su tabla de frecuencias no puede personalizarse a no ser "
                         "que desactive la opción citada"});
    QCOMPARE(d.RbNClases->ItemIndex(), 0);
    // The refusal puts the radio group back to automatic but leaves this box unchecked: the two
    // controls do not return together.
    QVERIFY(!d.cbUsarCalculoAutomaticoEnTodosLosCasos->isChecked());
    QVERIFY(d.edMin->isVisible() && !d.edinterval->isVisible());
    QVERIFY(!d.SpinEdit1->isEnabled());

    ui.ui.mensajes.clear();
    // Dates are refused with the same wording as categories, hence two identical messages, one per
    // type.
    for (TTipoDato t : {tdCategoria, tdfecha}) {
      d.Proponer(Variable(t, 10, 0, 2, "Color"));
      Personalizar(d);
      QCOMPARE(d.RbNClases->ItemIndex(), 0);
      QVERIFY(!d.edMin->isVisible() && !d.EdMax->isVisible() && !d.edinterval->isVisible());
    }
    QCOMPARE(Mensajes(ui), (QStringList{"Color es categórica. Su tabla de frecuencias no puede "
                                        "personalizarse",
                                        "Color es categórica. Su tabla de frecuencias no puede "
                                        "personalizarse"}));

    // An integer variable not treated as counts, and a real one, may be customised; checking
    // the count option goes back to automatic.
    ui.ui.mensajes.clear();
    d.Proponer(Variable(tdEntero, 10, 2, 7));
    // click() is used rather than setChecked() because it also emits clicked, as a user's click
    // does.
    d.cbEcC->click();
    QVERIFY(!d.cbEcC->isChecked());
    Personalizar(d);
    QVERIFY(ui.ui.mensajes.empty());
    QVERIFY(d.SpinEdit1->isEnabled() && d.edMin->isEnabled() && d.EdMax->isEnabled());
    // Treating the variable as counts again withdraws the customisation: the controls are disabled
    // and the classes return to one per value, 7 - 2 + 1 = 6.
    d.cbEcC->click();
    QCOMPARE(d.RbNClases->ItemIndex(), 0);
    QVERIFY(!d.SpinEdit1->isEnabled());
    QCOMPARE(d.SpinEdit1->value(), 6);
  }

  void okChecksCustomLimitsAndReadsEitherSeparator() {
    prueba::UiDePrueba ui;
    // With a comma as decimal separator the messages must print the numbers as 2,5 and 7,5,
    // whatever the settings of the machine running the test.
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TFrequencyDialog d;
    d.Proponer(Variable(tdReal, 20, 1.5, 7.5));
    d.show();
    Personalizar(d);
    QVERIFY(!d.cbUsarCalculoAutomaticoEnTodosLosCasos->isChecked());
    QVERIFY(d.edinterval->isVisible());
    d.SpinEdit1->setValue(4);
    // Both limits cut off data: 2,5 lies above the minimum 1,5, and 7 below the maximum 7,5. One
    // OK must report both, so the first failure may not stop the second check.
    d.edMin->setText("2,5");
    d.EdMax->setText("7");
    d.OKBtnClick();
    QVERIFY(d.isVisible());
    QCOMPARE(Mensajes(ui),
             (QStringList{"El mínimo especificado (2,5) no puede ser mayor que el mínimo en los "
                          "datos (1,5)",
                          "El máximo especificado (7) no puede ser menor que el máximo en los "
                          "datos (7,5)"}));

    // A text that is no number names its box and keeps the dialog open.
    ui.ui.mensajes.clear();
    // The maximum is still 7, which was refused above, yet only the message about the text is
    // expected: the limits are not compared with the data while one of them cannot be read.
    d.edMin->setText("uno");
    d.OKBtnClick();
    QVERIFY(d.isVisible());
    QCOMPARE(Mensajes(ui), QStringList{"El valor de \"Valor mínimo\" (uno) no es un número"});

    // The other decimal separator is read; the class width follows the typed range.
    ui.ui.mensajes.clear();
    // A point is typed under a comma locale. The new range 1 to 9 contains the data, and with 4
    // classes the width becomes (9 - 1) / 4 = 2 as soon as the text changes, before OK is pressed.
    d.edMin->setText("1.0");
    d.EdMax->setText("9");
    QCOMPARE(d.edinterval->text(), QString("2"));
    d.OKBtnClick();
    QVERIFY(ui.ui.mensajes.empty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The options are read after the dialog has been accepted, so the boxes must keep their
    // contents once it closes.
    const TOpcionesTablaDeFrecuencias o = d.Opciones();
    QVERIFY(!o.automatico);
    QCOMPARE(o.nclases, 4);
    QCOMPARE(o.minimo, 1.0);
    QCOMPARE(o.maximo, 9.0);
    QVERIFY(!o.usarCalculoAutomaticoEnTodos);

    // Checking "use automatic classes for all" returns to automatic.
    d.cbUsarCalculoAutomaticoEnTodosLosCasos->click();
    QCOMPARE(d.RbNClases->ItemIndex(), 0);
    QVERIFY(d.Opciones().automatico);
  }

  void fitPageShowsTheChosenDistributionsParameters() {
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TFrequencyDialog d;
    // The tab widget hides the pages that are not current, so this page has to be selected for its
    // controls to count as visible.
    d.PageControl1->setCurrentIndex(1);
    // The dialog is not shown in this test, so isVisible would be false throughout. isVisibleTo
    // tells whether the control would appear if the dialog were shown.
    const auto visible = [&d](QWidget* w) { return w->isVisibleTo(&d); };
    // The distribution's value is used directly as the position in the radio group, so the order
    // of the enumeration and that of the items must stay the same. The handler is run by hand
    // after the index is set.
    const auto elegir = [&d](int distribucion) {
      d.RbDistribucion->SetItemIndex(distribucion);
      d.RbDistribucionClick();
    };
    // Item 0 estimates the parameters from the data; item 1 takes them from the boxes.
    const auto estimar = [&d](bool si) {
      d.RbEstimarParametros->SetItemIndex(si ? 0 : 1);
      d.RbEstimarParametrosClick();
    };
    QCOMPARE(d.RbDistribucion->title(), QString("Seleccione la distribución"));
    QCOMPARE(d.RbDistribucion->ItemIndex(), 0);
    QVERIFY(!visible(d.Parametros));
    QVERIFY(!d.cbp->isChecked());
    QCOMPARE(d.cbp->toolTip(),
             QString("Calcula la probabilidad asociada al estadístico chi-cuadrado"));
    QVERIFY(d.cbLIabierto->isChecked() && d.CbLSabierto->isChecked());
    QCOMPARE(d.cbLIabierto->text(), QString("Límite inferior abierto"));
    QCOMPARE(d.RgTest->ItemIndex(), 0);
    QVERIFY(!visible(d.LabelP3) && !visible(d.Edit4));

    // A distribution checks "p", shows its defaults and gives each expected box its observed
    // twin's state.
    d.cbfaa->setChecked(true);
    // Changes two observed boxes from their initial state, so that the expected ones must copy a
    // mixture: FA and FAA checked, FR and FRA not. A handler that just checked all four would
    // fail.
    d.cbfr->setChecked(false);
    elegir(normal);
    QVERIFY(d.cbp->isChecked());
    QVERIFY(visible(d.Parametros));
    // The group stays hidden while the parameters are estimated, but its labels and default values
    // are already filled in, as the next checks show.
    QVERIFY(!visible(d.gbparam));  // estimated
    QCOMPARE(d.LabelP1->text(), QString("media"));
    QCOMPARE(d.Edit1->text(), QString("0"));
    QCOMPARE(d.LabelP2->text(), QString("varianza"));
    QCOMPARE(d.Edit2->text(), QString("1"));
    QVERIFY(d.cbEFA->isChecked() && !d.cbEFR->isChecked() && d.cbEFAA->isChecked() &&
            !d.cbEFRA->isChecked());
    for (QCheckBox* c : {d.cbEFA, d.cbEFR, d.cbEFAA, d.cbEFRA}) QVERIFY(c->isEnabled());
    estimar(false);
    QVERIFY(visible(d.gbparam) && d.gbparam->isEnabled());
    QVERIFY(visible(d.Edit1) && visible(d.Edit2) && visible(d.LabelP2));

    // Defaults of 0.5 take the locale's separator; one-parameter laws hide the second box.
    elegir(Gama);
    QCOMPARE(d.Edit1->text(), QString("0,5"));
    QCOMPARE(d.LabelP2->text(), QString("r"));
    // The exponential keeps its second label visible with an empty text and hides only the box,
    // while Poisson below hides both. The two cases are checked apart.
    elegir(Exponencial);
    QVERIFY(visible(d.LabelP2) && d.LabelP2->text().isEmpty() && !visible(d.Edit2));
    elegir(poisson);
    QVERIFY(!visible(d.LabelP2) && !visible(d.Edit2));
    QCOMPARE(d.LabelP1->text(), QString("lambda"));
    elegir(BinNeg);
    QCOMPARE(d.LabelP2->text(), QString("K"));

    // The binomial under "Estimar" shows only n, with its hint.
    estimar(true);
    // Even when estimating, the binomial needs its group on view for n. The default 0 leaves n to
    // be estimated; according to the hint, an integer above 0 replaces the estimate.
    elegir(binomial);
    QVERIFY(visible(d.gbparam));
    QCOMPARE(d.LabelP1->text(), QString("n"));
    QCOMPARE(d.Edit1->text(), QString("0"));
    QVERIFY(visible(d.Edit1) && !visible(d.Edit2) && !visible(d.LabelP2));
    QCOMPARE(d.Edit1->toolTip(), QString("Ingresar entero mayor que 0 para omitir estimación"));
    estimar(false);
    // Choosing the binomial again with estimation off changes the default of n from 0 to 1, shows
    // the second box and removes the hint.
    elegir(binomial);
    QCOMPARE(d.Edit1->text(), QString("1"));
    QVERIFY(visible(d.Edit1) && visible(d.Edit2));
    QVERIFY(d.Edit1->toolTip().isEmpty());

    // The options read both boxes in the locale's format.
    d.Edit2->setText("0,25");
    d.RgTest->SetItemIndex(1);
    d.CbLSabierto->setChecked(false);
    TOpcionesTablaDeFrecuencias o = d.Opciones();
    QCOMPARE(o.distribucion, int(binomial));
    QVERIFY(!o.estimar && o.parametrosNumericos && o.escribirP && o.LIAbierto && !o.LSAbierto);
    QCOMPARE(o.pts[0], 1.0);
    QCOMPARE(o.pts[1], 0.25);
    QCOMPARE(o.test, 1);
    // One unreadable box is enough to clear the flag. The options are still returned, so whoever
    // uses them has to look at parametrosNumericos before the values in pts.
    d.Edit1->setText("uno");
    QVERIFY(!d.Opciones().parametrosNumericos);

    // "Ninguna" hides the parameters, unchecks "p" and disables the expected boxes.
    elegir(ninguna);
    QVERIFY(!visible(d.Parametros) && !d.cbp->isChecked());
    for (QCheckBox* c : {d.cbEFA, d.cbEFR, d.cbEFAA, d.cbEFRA})
      QVERIFY(!c->isChecked() && !c->isEnabled());
  }

  void rememberedOptionsSurviveARestart() {
    PreferenciasDePrueba p;
    {
      // The first dialog lives in its own block, so it is destroyed before the preferences are
      // saved and read back.
      TFrequencyDialog d;
      QVERIFY(!d.cbfaa->isChecked() && !d.cbfra->isChecked() &&
              d.cbCerradosPorDerecha->isChecked());
      // Two options go from off to on and one from on to off, so neither a default nor a fixed
      // value could pass the checks after the restart. The clicks must update the remembered
      // fields at once, without OK.
      d.cbfaa->click();
      d.cbfra->click();
      d.cbCerradosPorDerecha->click();
      QVERIFY(d.prf_FFrequen_FAA && d.prf_FFrequen_FRA);
      QVERIFY(!d.prf_FFrequen_IntervalosCerradosPorDerecha);
    }
    QVERIFY(GrabarPreferencias());
    // Emptying the map between saving and reading makes the file the only source of the values;
    // otherwise the second dialog could find them still in memory.
    preferencias.clear();
    leerpreferencias();
    TFrequencyDialog otra;
    QVERIFY(otra.cbfaa->isChecked());
    QVERIFY(otra.cbfra->isChecked());
    QVERIFY(!otra.cbCerradosPorDerecha->isChecked());
    const TOpcionesTablaDeFrecuencias o = otra.Opciones();
    QVERIFY(o.FAA && o.FRA && !o.cerradosPorDerecha);
  }
};

}  // namespace corvana::frequency_dialog_widget_test

// The class with Q_OBJECT is declared in a .cpp file, so the .moc file has to be included after it
// for its meta-object code to be compiled.
CORVANA_WIDGET_TEST(corvana::frequency_dialog_widget_test::FrequencyDialogTest)
#include "frequency_dialog_widget_test.moc"
