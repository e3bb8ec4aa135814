// The control-chart dialog offscreen: per kind its method title, role captions and groups;
// the known-parameters box; the OK check of the numeric fields; Cancel; the operator's set-up.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "analysis/analysis_operator.h"
#include "stats/timeseries/ui/control_chart_dialog.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::control_chart_dialog_widget_test {

// Works a TFCCPDiagrControl through its public widgets, its operator Metodo and the record
// returned by Opciones(), and reads back what setTelem_diagcontrolset did to them. The CasoDeTipo
// rows feed the first test, which applies them to one single dialog, so what one kind leaves
// behind is still there when the next is chosen. The tests that press OK show the dialog first,
// because a refusal is recognised by the dialog staying visible and by the last message kept in
// UiDePrueba. That recorder is built before the dialog in each test.
struct CasoDeTipo {
  Tdiagrcontrolset tipo;
  const char* titulo;
  const char* y;
  const char* x;
  const char* z;
  const char* fila;  // the first row's label; "" when the box is hidden
  // Expected visibility of gbPesos, gbAmplitudMovil and Edit_LES_RS, in that order. In the table
  // dc_Dem sets only the first, dc_i only the second and dc_MyR only the third.
  bool pesos, amplitud, segundaFila;
};

class ControlChartDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKindSetsItsTitleRolesAndGroups() {
    prueba::UiDePrueba ui;
    TFCCPDiagrControl d;
    QCOMPARE(d.windowTitle(), QString("Construcción Diagrama de Control"));
    const CasoDeTipo casos[] = {
        {dc_p, "Diagrama de control p", "Nro.Defectuosos", "Total sub-grupos", "Tiempo(Opcional)",
         "p", false, false, false},
        {dc_np, "Diagrama de control np", "Nro.Defectuosos", "Total sub-grupos", "Tiempo(Opcional)",
         "np", false, false, false},
        {dc_c, "Diagrama de control c", "Nro.Casos por Unidad", "", "Tiempo(Opcional)", "c", false,
         false, false},
        {dc_u, "Diagrama de control u", "Nro.Defectuosos", "Tamaño muestral", "Tiempo(Opcional)",
         "u", false, false, false},
        {dc_Dem, "Gravedad de defectos (demérito)", "Gravedad de defectos (demérito)", "",
         "Tiempo(Opcional)", "Demérito", true, false, false},
        {dc_MyR, "Diagrama de control de rango (R)", "Observaciones por muestra", "",
         "Tiempo(Opcional)", "X-barra", false, false, true},
        {dc_i, "Diagrama de control para unidades individuales", "Variables", "",
         "Identif.Unidades(Opcional)", "i", false, true, false},
    };
    for (const CasoDeTipo& c : casos) {
      // Ticked before each choice, so that the unchecked box found below is the work of
      // setTelem_diagcontrolset and not just its starting state.
      d.cb_LE_conocidos->setChecked(true);
      d.setTelem_diagcontrolset(c.tipo);
      const TOperGen& m = *d.Metodo;
      QCOMPARE(QString::fromStdString(m.MethodTitle), QString(c.titulo));
      QCOMPARE(QString::fromStdString(m.GetYlabel()), QString(c.y));
      QCOMPARE(QString::fromStdString(m.getXlabel()), QString(c.x));
      QCOMPARE(QString::fromStdString(m.getZlabel()), QString(c.z));
      QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Zoptativas));
      QVERIFY(m.OpcionesSelector.Contiene(TOpSel::ZaceptaClasificatorias));
      // The X role is optional exactly when its caption is empty: true for dc_c, dc_Dem, dc_MyR
      // and dc_i, false for dc_p, dc_np and dc_u.
      QCOMPARE(m.OpcionesSelector.Contiene(TOpSel::Xoptativas), QString(c.x).isEmpty());
      // The box is unchecked and its group hidden on every choice of kind.
      QVERIFY(!d.cb_LE_conocidos->isChecked());
      // isHidden() tells a child's own hidden state. The dialog is not shown in this test, so
      // isVisible() would be false for each child and prove nothing.
      QVERIFY(!d.cb_LE_conocidos->isHidden());
      QVERIFY(d.gbParametros->isHidden());
      QCOMPARE(d.lbFilaTipoDC->text(), QString(c.fila));
      QCOMPARE(!d.gbPesos->isHidden(), c.pesos);
      QCOMPARE(!d.gbAmplitudMovil->isHidden(), c.amplitud);
      QCOMPARE(!d.Edit_LES_RS->isHidden(), c.segundaFila);
      QVERIFY(d.gbCusum->isHidden());
      // The lower specification limit stays hidden for these kinds; the capability block further
      // down expects the same field to be shown.
      QVERIFY(d.Edit_LECP_Inf->isHidden());
    }
    d.setTelem_diagcontrolset(dc_MyS);
    QCOMPARE(d.lbFilaRS->text(), QString("S"));
    d.setTelem_diagcontrolset(dc_cusum);
    QVERIFY(!d.gbCusum->isHidden());
    QCOMPARE(d.gbCusum->title(), QString("Parámetros del diagrama de control CUSUM"));
    QCOMPARE(d.Edit_Delta_CUSUM->toolTip(),
             QString("Cambio en la media del proceso que se quiere detectar"));
    // Capability: the box hidden but checked; the group holds the specification limits only.
    d.setTelem_diagcontrolset(cp);
    QVERIFY(d.cb_LE_conocidos->isChecked());
    QVERIFY(d.cb_LE_conocidos->isHidden());
    QVERIFY(!d.gbParametros->isHidden());
    QCOMPARE(d.gbParametros->title(), QString("Límites de especificación (Capacidad de proceso)"));
    QVERIFY(!d.Edit_LECP_Inf->isHidden());
    QVERIFY(d.Edit_LES_tipoDC->isHidden());
    QCOMPARE(QString::fromStdString(d.Metodo->GetYlabel()), QString("Variables"));
    QVERIFY(d.Metodo->getZlabel().empty());
    // The moving averages change nothing else but the title.
    d.setTelem_diagcontrolset(dc_p);
    // dc_p goes first to leave known captions behind: after dc_mv the title is the general one,
    // while "Nro.Defectuosos" is still the Y caption.
    d.setTelem_diagcontrolset(dc_mv);
    QCOMPARE(QString::fromStdString(d.Metodo->MethodTitle), QString("Diagramas de Control"));
    QCOMPARE(QString::fromStdString(d.Metodo->GetYlabel()), QString("Nro.Defectuosos"));
  }

  void knownParametersBoxShowsItsGroup() {
    prueba::UiDePrueba ui;
    TFCCPDiagrControl d;
    d.setTelem_diagcontrolset(dc_c);
    QCOMPARE(d.cb_LE_conocidos->text(), QString("Parámetros de diagrama de control conocidos"));
    // Choosing the kind left the box unchecked, so this click ticks it and the later one clears it
    // again.
    d.cb_LE_conocidos->click();
    QVERIFY(!d.gbParametros->isHidden());
    QCOMPARE(d.gbParametros->title(), QString("Parámetros del diagrama de control"));
    // Read without pressing OK, so Opciones() has to follow the box as it stands at the moment of
    // the call.
    QVERIFY(d.Opciones().parametrosConocidos);
    d.cb_LE_conocidos->click();
    QVERIFY(d.gbParametros->isHidden());
    // The title of the hidden group is a single space, not an empty string.
    QCOMPARE(d.gbParametros->title(), QString(" "));
  }

  // OK closes only with numbers in the fields the kind reads, ticked or not; "," is repaired.
  void okRefusesNonNumericFields() {
    prueba::UiDePrueba ui;
    // Sets the decimal point as separator for the whole test, so that "0,25" needs its repair
    // whatever the settings of the machine.
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TFCCPDiagrControl d;
    d.setTelem_diagcontrolset(dc_p);
    auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    for (bool marcado : {false, true}) {
      d.cb_LE_conocidos->setChecked(marcado);
      d.Edit_LEI_tipoDC->setText("abc");
      // The first pass ends with the dialog closed by OK, so each pass shows it again; without
      // this the visibility check after the refusal would fail in the second pass.
      d.show();
      ok->click();
      QVERIFY(d.isVisible());
      QCOMPARE(ui.ui.Textos().back(), std::string("Argumentos no numéricos en los parámetros"));
      d.Edit_LEI_tipoDC->setText("0,25");
      ok->click();
      QVERIFY(!d.isVisible());
      QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // One refusal in each of the two passes; the accepted clicks add no message.
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{2});
    // A kind that reads no parameter field closes whatever they hold.
    d.Edit_LEI_tipoDC->setText("abc");
    d.setTelem_diagcontrolset(dc_sucor);
    d.show();
    ok->click();
    QVERIFY(!d.isVisible());
  }

  // CUSUM's OK needs its target, Delta and K as numbers, and K other than 0.
  void cusumOkNeedsItsParametersAndANonZeroK() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TFCCPDiagrControl d;
    d.setTelem_diagcontrolset(dc_cusum);
    auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // An empty text counts as non-numeric, so a single empty field is enough for a refusal. In the
    // third row only Delta is wrong. "0,0" first has its comma repaired and is then refused as
    // zero, with the other message.
    const struct {
      const char *mu, *delta, *k, *mensaje;
    } casos[] = {
        {"", "", "", "Argumentos no numéricos en los parámetros"},
        {"850", "1", "", "Argumentos no numéricos en los parámetros"},
        {"850", "x", "1", "Argumentos no numéricos en los parámetros"},
        {"850", "1", "0", "K no puede ser cero"},
        {"850", "1", "0,0", "K no puede ser cero"},
    };
    // Shown once only: each row is refused, which leaves the dialog open for the next one.
    d.show();
    for (const auto& c : casos) {
      d.Edit_Mucero_CUSUM->setText(c.mu);
      d.Edit_Delta_CUSUM->setText(c.delta);
      d.Edit_K_CUSUM->setText(c.k);
      ok->click();
      QVERIFY(d.isVisible());
      QCOMPARE(ui.ui.Textos().back(), std::string(c.mensaje));
    }
    // 850 and 1 are still in the other two fields from the last row, so K alone decides: "0,5" is
    // read as a number other than 0 and OK goes through.
    d.Edit_K_CUSUM->setText("0,5");
    ok->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Five rows give five messages, so no row was refused twice and the accepted click said
    // nothing.
    QCOMPARE(ui.ui.mensajes.size(), std::size(casos));
  }

  // The options window shows on a run's first call only; Cancel ends the run silently.
  void cancelEndsTheRunSilently() {
    prueba::UiDePrueba ui;
    TFCCPDiagrControl d;
    TOperGen& op = *d.Metodo;
    // False marks the first call of a run, the one that opens the options window.
    op.AlgoritmoEjecutado = false;
    // Queued before the call, because MetodoAlgoritmo does not return while the window is open;
    // the timer fires inside the window's own event loop and closes it.
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    d.MetodoAlgoritmo(op);
    // The cancelled run is recognised by Estado being 1, and the flag for an executed algorithm
    // stays false.
    QCOMPARE(op.Estado, 1);
    QVERIFY(!op.AlgoritmoEjecutado);
    QVERIFY(ui.ui.mensajes.empty());
  }

  // Looks at the dialog just after construction, before a kind is chosen: the title is still the
  // general one and the Y and Z captions are a lone ".".
  void operatorIsConfiguredForTheCharts() {
    prueba::UiDePrueba ui;
    // Has to exist before Help is pressed: the click is then recorded in aperturas, where its
    // target can be read.
    prueba::EscritorioDePrueba escritorio(true);
    TFCCPDiagrControl d;
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Diagramas de Control"));
    QCOMPARE(m.MethodNickName, std::string("DCtrl"));
    QVERIFY(m.GraphicMethod);
    QCOMPARE(m.GetYlabel(), std::string("."));
    QCOMPARE(m.getZlabel(), std::string("."));
    QCOMPARE(d.seNroDesvStd->value(), 3);
    QCOMPARE(d.seNroDesvStd->minimum(), 1);
    QCOMPARE(d.seNroDesvStd->maximum(), 9);
    QCOMPARE(d.se_ampl_movil->value(), 2);
    QCOMPARE(d.se_ampl_movil->maximum(), 12);
    // Weights and limits come out as the texts of their fields, which is why they are compared
    // with strings and not with numbers.
    const TOpcionesDiagramaDeControl o = d.Opciones();
    QCOMPARE(o.pesos[0], std::string("100"));
    QCOMPARE(o.pesos[3], std::string("1"));
    QCOMPARE(o.primeraFila.media, std::string("0"));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino).contains("diagrama-c"));
  }
};

}  // namespace corvana::control_chart_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::control_chart_dialog_widget_test::ControlChartDialogTest)
#include "control_chart_dialog_widget_test.moc"
