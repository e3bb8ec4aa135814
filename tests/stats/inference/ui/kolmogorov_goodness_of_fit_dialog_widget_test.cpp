// The Kolmogorov goodness-of-fit dialog: its nine distributions in radio order, the label and
// edit pairs bound to the chosen distribution's parameters, and "Aceptar" kept open while a
// typed value fails its parameter's check.
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "charts/density_model.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/kolmogorov_goodness_of_fit_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::kolmogorov_goodness_of_fit_dialog_widget_test {

// Clicks through the distributions of the dialog and checks which labels and edits each one shows
// and which density it yields, then submits bad and good values through accept. The text in the
// edits is what ties the two halves together: choosing a distribution fills it with first values,
// and accepting checks it. The recording UI counts the complaints, one for each refused attempt.
class KolmogorovGoodnessOfFitDialogTest : public QObject {
  Q_OBJECT

  static void Clic(TFKolmogorovBondadDeAjuste& d, int item) {
    // The position among the group's child buttons serves as the item number, so this relies on
    // the buttons being created in item order.
    d.rgDistribuciones->findChildren<QRadioButton*>().at(item)->click();
  }
  // The captions of the shown labels, in order.
  static QStringList Rotulos(TFKolmogorovBondadDeAjuste& d) {
    QStringList r;
    // isVisibleTo tells whether a label would appear when the dialog does, so the result does not
    // depend on the window being on screen.
    for (QLabel* l : {d.Label1, d.Label2, d.Label3, d.Label4})
      if (l->isVisibleTo(&d)) r << l->text();
    return r;
  }

 private slots:
  void eachDistributionBindsItsParameters() {
    prueba::UiDePrueba ui;
    // The density names and the typed values hold decimals such as 0.5, so the separator is fixed
    // to a point; under a comma setting these texts would not match.
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TFKolmogorovBondadDeAjuste d;
    d.show();
    QCOMPARE(d.rgDistribuciones->title(), QString("Distribución"));
    QStringList items;
    for (QRadioButton* b : d.rgDistribuciones->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, (QStringList{"Normal", "T Student", "F-Snedecor", "Chi-Cuadrado", "Gama",
                                 "Beta", "Weibull", "Exponencial", "Gumbel"}));
    QCOMPARE(d.rgDistribuciones->ItemIndex(), 0);
    struct Caso {
      int item;
      QStringList rotulos;
      const char* nombre;  // the distribution's name with its first values
    };
    // The number of labels also decides the edits: F-Snedecor, with u, v and l, is the only case
    // with three and so the only one where Edit3 must appear.
    const Caso casos[] = {
        {0, {"media", "varianza"}, "Normal(0,1)"},
        {1, {"v"}, "T Student(3)"},
        {2, {"u", "v", "l"}, "F-Snedecor(5,5,0)"},
        {3, {"v"}, "Chi cuadrado(3)"},
        {4, {"lambda", "r"}, "Gama(0.5,2)"},
        {5, {"a", "b"}, "Beta(5,5)"},
        {6, {"a", "b"}, "Weibull(0.5,2)"},
        {7, {"lambda"}, "Exponencial(0.5)"},
        {8, {"a", "b"}, "Gumbel(0.5,2)"},
    };
    for (const Caso& c : casos) {
      Clic(d, c.item);
      QCOMPARE(Rotulos(d), c.rotulos);
      QCOMPARE(QString::fromStdString(d.densidad().GetNombre()), QString(c.nombre));
      QCOMPARE(d.Edit4->isVisibleTo(&d), false);
      QCOMPARE(d.Edit3->isVisibleTo(&d), c.rotulos.size() > 2);
    }
    QVERIFY(ui.ui.mensajes.empty());
  }

  void aParameterOutOfRangeKeepsTheDialogOpen() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TFKolmogorovBondadDeAjuste d;
    d.show();
    // Gama takes lambda and r. Only lambda is wrong here, so exactly one message is expected.
    Clic(d, 4);
    d.Edit1->setText("-1");
    d.Edit2->setText("2");
    d.accept();
    QVERIFY(d.isVisible());
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});

    // A text that is no number, and a degree of freedom that is no integer.
    for (auto [item, texto] : {std::pair{4, "x"}, std::pair{1, "2.5"}}) {
      Clic(d, item);
      d.Edit1->setText(texto);
      // Cleared in each round so that the count of 1 belongs to this attempt alone.
      ui.ui.mensajes.clear();
      d.accept();
      QVERIFY(d.isVisible());
      QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    }

    // The last round left T Student chosen, so Gama is selected again before both of its values
    // are typed.
    Clic(d, 4);
    d.Edit1->setText("0.5");
    d.Edit2->setText("3");
    ui.ui.mensajes.clear();
    d.accept();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(ui.ui.mensajes.empty());
    // The density carries the typed 3 in place of the first value 2, so the edits did reach it.
    QCOMPARE(d.densidad().GetNombre(), std::string("Gama(0.5,3)"));
  }
};

}  // namespace corvana::kolmogorov_goodness_of_fit_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::kolmogorov_goodness_of_fit_dialog_widget_test::KolmogorovGoodnessOfFitDialogTest)
#include "kolmogorov_goodness_of_fit_dialog_widget_test.moc"
