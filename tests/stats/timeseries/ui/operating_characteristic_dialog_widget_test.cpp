// The operating-characteristic dialog offscreen: the captions each kind gives its fields, the
// c kind's preset maximum, and OK's refusals (non-numeric fields, a sample size that is not a
// positive integer) that keep the dialog open.
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "charts/graph_collection.h"
#include "core/ui/radio_group.h"
#include "stats/timeseries/ui/operating_characteristic_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::operating_characteristic_dialog_widget_test {

// Plays the user of TFCCPFCOper: picks a kind in rgTipoDiagControl, types into the three edits and
// presses OK. Each SetItemIndex is followed by a direct call of rgTipoDiagControlClick(), so that
// the kind and its captions agree before anything is checked or computed. An accepted OK for a
// kind with a curve adds a graph to the global Graficos, which the second test creates before the
// dialog and drops after it.
class OperatingCharacteristicDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKindCaptionsItsFields() {
    prueba::UiDePrueba ui;
    TFCCPFCOper d;
    QCOMPARE(d.windowTitle(), QString("Construcción Función Característica de Operación"));
    QVERIFY(d.Edit1->text().isEmpty());
    QCOMPARE(d.rgTipoDiagControl->ItemIndex(), 0);
    struct Caso {
      int indice;
      const char* primero;
      const char* inferior;
      const char* superior;
    };
    // The rows run in this order on one dialog. Row 3 also shows that the first caption returns
    // from the c text to the sample size, and row 4 only holds because row 3 came just before it.
    const Caso casos[] = {
        {0, "Tamaño de muestra (n):", "Límite inferior control (p):",
         "Límite superior control (p):"},
        {1, "Tamaño de muestra (n):", "Límite inferior control (np):",
         "Límite superior control (np):"},
        {2, "Media verdadera c máxima   :", "Límite inferior control (c):",
         "Límite superior control (c):"},
        {3, "Tamaño de muestra (n):", "Límite inferior control (u):",
         "Límite superior control (u):"},
        // The mean leaves the captions as the u kind set them.
        {4, "Tamaño de muestra (n):", "Límite inferior control (u):",
         "Límite superior control (u):"},
    };
    for (const Caso& c : casos) {
      d.rgTipoDiagControl->SetItemIndex(c.indice);
      d.rgTipoDiagControlClick();
      // The value of the enumeration equals the index of the button, here from 0 to 4.
      QCOMPARE(int(d.elem_fcoper), c.indice);
      QCOMPARE(d.Label1->text(), QString(c.primero));
      QCOMPARE(d.Label2->text(), QString(c.inferior));
      QCOMPARE(d.Label3->text(), QString(c.superior));
      // Edit1 was empty at the start and the test types nothing into it, so the 50 comes from the
      // dialog.
      if (c.indice == 2) QCOMPARE(d.Edit1->text(), QString("50"));
    }
  }

  void okRefusesBadFieldsAndComputesTheCurve() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    // OK adds its graph to this global collection, so it must exist before the accepted click.
    Graficos = std::make_unique<TGraficos>();
    {
      // The inner block destroys the dialog before Graficos is reset, so the dialog does not
      // outlive the collection.
      TFCCPFCOper d;
      auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      d.show();
      d.rgTipoDiagControl->SetItemIndex(3);
      d.rgTipoDiagControlClick();
      // One limit is written with a comma and the other with a point; both must be read as numbers
      // for the later click with n = 20 to be accepted.
      d.Edit2->setText("0,05");
      d.Edit3->setText("0.3");
      // The empty text is no number at all and gets the first message; 0, -3 and 20.5 are numbers
      // but not positive integers and get the second.
      for (const char* n : {"", "0", "-3", "20.5"}) {
        d.Edit1->setText(n);
        ok->click();
        QVERIFY2(d.isVisible(), n);
      }
      // Comparing the full list also proves that each click gave exactly one message.
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{"Argumentos no numéricos en los parámetros",
                                         "El tamaño de muestra debe ser un número entero positivo",
                                         "El tamaño de muestra debe ser un número entero positivo",
                                         "El tamaño de muestra debe ser un número entero positivo"}));
      d.Edit1->setText("20");
      ok->click();
      QVERIFY(!d.isVisible());
      QVERIFY(d.Resultado);
      QVERIFY(d.Metodo->GraphicMethod);
      // The four refused clicks drew nothing, so the accepted one accounts for the only graph.
      QCOMPARE(Graficos->Count(), 1);
      QCOMPARE(QString::fromStdString(Graficos->GetGrafico(0)->Titulo->FText),
               QString("Curva característica de operación:u(n=20)"));
      // A kind without a curve draws nothing and turns the graphic flag off.
      d.show();
      d.rgTipoDiagControl->SetItemIndex(5);
      d.rgTipoDiagControlClick();
      ok->click();
      QVERIFY(!d.isVisible());
      QVERIFY(!d.Metodo->GraphicMethod);
      // Still 1: the curve of the u kind stays in the collection and no second one joins it.
      QCOMPARE(Graficos->Count(), 1);
    }
    Graficos.reset();
  }
};

}  // namespace corvana::operating_characteristic_dialog_widget_test

CORVANA_WIDGET_TEST(
    corvana::operating_characteristic_dialog_widget_test::OperatingCharacteristicDialogTest)
#include "operating_characteristic_dialog_widget_test.moc"
