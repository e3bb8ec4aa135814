// The smoothing dialog offscreen: its controls and their first state, the operator's set-up,
// what each method shows and sets, the span proposed for the partition's cases, the graph
// options offered with the graph, and the first parameter validated and written back.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/models/ui/smoothing_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::smoothing_dialog_widget_test {

namespace {

// The operator sees a partition of n cases.
void Casos(TFRegresionNoParametrica& d, int n) {
  // The dialog takes the number of cases from the length of this vector. Its elements count from
  // 1, and each simply holds its own position.
  d.Metodo->RegistrosDe.dim(n);
  for (int i = 1; i <= n; ++i) d.Metodo->RegistrosDe.Setvalue(i, i);
}

// Sets the index and then runs the click handler by hand, so the controls follow the choice
// without a mouse event.
void Elegir(TFRegresionNoParametrica& d, int metodo) {
  d.rgSuavizados->SetItemIndex(metodo);
  d.rgSuavizadosClick();
}

}  // namespace

class SmoothingDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theControlsAndTheOperatorStartAsTheFormSays() {
    TFRegresionNoParametrica d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Suavizados-Regresión no parametrica"));
    QCOMPARE(d.rgSuavizados->title(), QStringLiteral("Opciones de suavizado"));
    // Index 7 counts from 0 in the items below: the form opens on "LOWESS".
    QCOMPARE(d.rgSuavizados->ItemIndex(), 7);
    QStringList items;
    for (auto* b : d.rgSuavizados->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, QStringList({"MdiaMov", "MdiaMovnNC", "ManaMov", "ManaMovnNC", "Exp", "Dexp",
                                 "Holt", "LOWESS", "Poli"}));
    // This is the label before any choice has run; choosing a method replaces it, as
    // eachMethodShowsItsControlsAndValues checks.
    QCOMPARE(d.Label1->text(), QStringLiteral("Ancho de ventana"));
    QVERIFY(!d.Label1->isHidden());
    QCOMPARE(d.seLag->minimum(), 1);
    QCOMPARE(d.seLag->maximum(), 30000);
    // Starting from 1 in steps of 2, the arrows offer odd windows only: 1, 3, 5 and so on.
    QCOMPARE(d.seLag->singleStep(), 2);
    QCOMPARE(d.seLag->value(), 3);
    // The dialog is never shown here, so isVisible() would be false for every control; isHidden()
    // tells which ones were hidden on purpose.
    QVERIFY(d.seLag->isHidden());
    QCOMPARE(d.seLag->toolTip(), QStringLiteral("Indica cuantos datos participan del suavizado"));
    QVERIFY(!d.edF->isHidden());
    QCOMPARE(d.Label2->text(), QStringLiteral("parámetro de suavizado"));
    QVERIFY(d.Label2->isHidden());
    QCOMPARE(d.edF2->text(), QStringLiteral("0.25"));
    QCOMPARE(d.edF2->toolTip(), QStringLiteral("suavizado de Holts si gama <> alfa"));
    QVERIFY(d.edF2->isHidden());
    const std::pair<QCheckBox*, const char*> casillas[] = {
        {d.cbsobreescribir, "Sobre Escribir"},
        {d.cbGenerarGrafico, "Generar gráfico"},
        {d.cbParticionesenelMismoGraficco, "Particiones en el mismo gráfico"},
        {d.cbIncluirSerieOriginal, "Incluir serie original"}};
    for (const auto& [casilla, texto] : casillas)
      QCOMPARE(casilla->text(), QString::fromUtf8(texto));
    QVERIFY(d.cbsobreescribir->isChecked());
    QVERIFY(d.cbGenerarGrafico->isChecked());
    QVERIFY(!d.cbParticionesenelMismoGraficco->isChecked());
    QVERIFY(d.cbIncluirSerieOriginal->isChecked());

    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.HelpJump, std::string("suavizados"));
    QCOMPARE(m.MethodTitle, std::string("Suavizados y ajustes"));
    QCOMPARE(m.MethodNickName, std::string("Suavizados"));
    QCOMPARE(m.GetYlabel(), std::string("Variables dependientes"));
    QCOMPARE(m.getZlabel(), std::string("Regresora/variable ordenadora(optativa)"));
    // Equality of the whole set: the ordering variable is optional and no other selector option is
    // on.
    QVERIFY(m.OpcionesSelector == TopcionesSelector{TOpSel::Zoptativas});
    QVERIFY(!m.GraphicMethod);
  }

  void eachMethodShowsItsControlsAndValues() {
    // The parameter texts are compared literally, so the decimal separator is fixed as a point
    // whatever the machine's settings are.
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TFRegresionNoParametrica d;
    // 200 cases are above the limit of 100, so the span proposed for LOWESS is 0.25.
    Casos(d, 200);
    struct Caso {
      int metodo;
      const char* etiqueta1;
      bool etiqueta2, periodo, f, f2;
      const char* textoF;  // nullptr: not set by the choice
      int minimo, maximo, paso;
    };
    // The rows run in order on one dialog, so each also checks that the method before it left
    // nothing behind. The three zeros of methods 4 to 7 aren't compared, because the spin box is
    // hidden there.
    const Caso casos[] = {
        {0, "Periodo", false, true, false, false, nullptr, 1, 30000, 2},
        {1, "Periodo", false, true, false, false, nullptr, 1, 30000, 2},
        {2, "Periodo", false, true, false, false, nullptr, 1, 30000, 2},
        {3, "Periodo", false, true, false, false, nullptr, 1, 30000, 2},
        {4, "Parámetro de suavizado (alfa)", false, false, true, false, "0.5", 0, 0, 0},
        {5, "Parámetro de suavizado (alfa)", false, false, true, false, "0.5", 0, 0, 0},
        {6, "Parámetro de suavizado (alfa)", true, false, true, true, "0.5", 0, 0, 0},
        {7, "Fraccion de vecinos mas cercanos", false, false, true, false, "0.25000", 0, 0, 0},
        {8, "Grado del polinomio", false, true, false, false, nullptr, 0, 5, 1},
        // After the polynomial a moving method offers its whole range again.
        {0, "Periodo", false, true, false, false, nullptr, 1, 30000, 2},
    };
    for (const Caso& c : casos) {
      // The method's number is printed on failure, since the checks share their lines across the
      // loop.
      const QByteArray traza = QByteArray::number(c.metodo);
      Elegir(d, c.metodo);
      QVERIFY2(d.Label1->text() == QString::fromUtf8(c.etiqueta1), traza);
      QVERIFY2(d.Label2->isHidden() == !c.etiqueta2, traza);
      QVERIFY2(d.seLag->isHidden() == !c.periodo, traza);
      QVERIFY2(d.edF->isHidden() == !c.f, traza);
      QVERIFY2(d.edF2->isHidden() == !c.f2, traza);
      // The proposals are written differently: a plain "0.5" for the exponential methods and five
      // decimals for the computed span.
      if (c.textoF) QVERIFY2(d.edF->text() == QString::fromUtf8(c.textoF), traza);
      if (c.periodo) {
        QVERIFY2(d.seLag->minimum() == c.minimo && d.seLag->maximum() == c.maximo &&
                     d.seLag->singleStep() == c.paso,
                 traza);
      }
      if (c.metodo == 6) {
        QCOMPARE(d.Label2->text(), QStringLiteral("Parámetro de suavizado (gama)"));
        QCOMPARE(d.edF2->text(), QStringLiteral("0.5"));
      }
      // The degree is set to 1, a straight line, instead of keeping the window of 3 the spin box
      // started with.
      if (c.metodo == 8) QCOMPARE(d.seLag->value(), 1);
    }
    // A click on an item runs the choice.
    d.rgSuavizados->findChildren<QRadioButton*>().at(8)->click();
    QCOMPARE(d.Label1->text(), QStringLiteral("Grado del polinomio"));
    // 100 cases or fewer: half the cases.
    Casos(d, 100);
    // Exactly 100 still belongs to the small partitions, and coming from another method makes the
    // span be proposed anew: 0.50000.
    Elegir(d, 7);
    QCOMPARE(d.edF->text(), QStringLiteral("0.50000"));
  }

  void theGraphOptionsAreOfferedWithTheGraph() {
    TFRegresionNoParametrica d;
    Casos(d, 200);
    // Shown: the span proposed, and no ordering variable, no shared graphs to offer.
    d.FormShow();
    QCOMPARE(d.edF->text(), QStringLiteral("0.25000"));
    QVERIFY(d.cbParticionesenelMismoGraficco->isHidden());
    // With an ordering variable in the list, partitions can share one graph, and the next
    // FormShow() offers that option.
    d.Metodo->ListaZ.Add("Dias");
    d.FormShow();
    QVERIFY(!d.cbParticionesenelMismoGraficco->isHidden());
    // The box starts ticked, so this click clears it: both dependent options disappear and
    // GenerarGrafico() answers false. The second click brings them back.
    d.cbGenerarGrafico->click();
    QVERIFY(d.cbParticionesenelMismoGraficco->isHidden());
    QVERIFY(d.cbIncluirSerieOriginal->isHidden());
    QVERIFY(!d.GenerarGrafico());
    d.cbGenerarGrafico->click();
    QVERIFY(!d.cbParticionesenelMismoGraficco->isHidden());
    QVERIFY(!d.cbIncluirSerieOriginal->isHidden());
  }

  void theFirstParameterIsValidatedAndWrittenBack() {
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    TFRegresionNoParametrica d;
    TOperGen& m = *d.Metodo;
    // Already accepted in this request, with no table: only the parameter is handled.
    m.AlgoritmoEjecutado = true;
    m.Estado = 0;
    // Each pair is the text typed and the text expected afterwards. 1.5 and 0 are out of range and
    // "abc" is no number, so 0.25 replaces them. "0,4" is read despite its comma and rewritten
    // with the point set above; 0.125 is valid and stays.
    const std::pair<const char*, const char*> casos[] = {
        {"1.5", "0.25"}, {"abc", "0.25"}, {"0", "0.25"}, {"0,4", "0.4"}, {"0.125", "0.125"}};
    for (const auto& [escrito, validado] : casos) {
      d.edF->setText(QString::fromUtf8(escrito));
      d.MetodoAlgoritmo(m);
      QCOMPARE(d.edF->text(), QString::fromUtf8(validado));
    }
    // The algorithm isn't run this time: Opciones() validates on its own, so the 7 still in the
    // field is delivered as 0.25.
    d.edF->setText(QStringLiteral("7"));
    QCOMPARE(d.Opciones().parametro, 0.25);
  }
};

}  // namespace corvana::smoothing_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::smoothing_dialog_widget_test::SmoothingDialogTest)
#include "smoothing_dialog_widget_test.moc"
