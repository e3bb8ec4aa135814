// The dialogs of the Kolmogorov-Smirnov, van der Waerden, Bell-Doksum and median tests: their
// check boxes in declaration order with captions, hints and design-time states, and their
// operators' title, nickname, help document and roles.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <functional>
#include <memory>

#include "analysis/analysis_operator.h"
#include "stats/inference/ui/bell_doksum_dialog.h"
#include "stats/inference/ui/kolmogorov_smirnov_dialog.h"
#include "stats/inference/ui/median_test_dialog.h"
#include "stats/inference/ui/van_der_waerden_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::two_sample_location_dialogs_widget_test {

namespace {

// What one check box must show. The fields are in the order of the table's braces, so a new one
// belongs at the end with a default, as the hint has; a box listed without a hint is thereby
// required to have an empty tooltip.
struct Casilla {
  QString nombre, rotulo;
  bool marcada;
  QString pista = {};
};

// What one dialog must show. It carries a function and not a dialog because the four classes meet
// only in their base and each is to be built when its turn comes. The window's caption and the
// operator's title are separate fields since they can differ, as they do for Kolmogorov-Smirnov.
struct Dialogo {
  std::function<std::unique_ptr<TDialogoDePrueba>()> crear;
  QString formulario, titulo, apodo, ayuda;
  QList<Casilla> casillas;
};

}  // namespace

// A single slot walks a table, so another dialog of this family is covered by adding a row. A
// failed comparison leaves the slot, and the rows after it are not reached.
class TwoSampleLocationDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesAndOperators() {
    // The hint shared by two boxes of the median test; arg replaces %1 with the number of the
    // population, 1 or 2.
    const QString sobre =
        "probabilidad estimada de que X de la población %1 sea mayor que la "
        "mediana común estimada";
    // Texts are compared to the letter, including the double space in "Prueba de  Van Der Waerden"
    // and the capital in "Cbmed2". The boxes of each row must be listed in the order in which the
    // dialog creates them, because they are matched by position and not looked up by name.
    const Dialogo dialogos[] = {
        {[] { return std::make_unique<TKomogorovSmirnovDialog>(); },
         "Test de Kolmogorov-Smirnov para la comparacion de dos distribuciones",
         "Kolmogorov-Smirnov",
         "KS",
         "kolmo",
         {{"cbn1", "n(1)", true},
          {"cbn2", "n(2)", true},
          {"cbp", "p", true},
          {"cbmed1", "Mediana(1)", false},
          {"Cbmed2", "Mediana(2)", false},
          {"cbm1", "Media(1)", true},
          {"cbm2", "Media(2)", true},
          {"cbDE1", "DE(1)", true},
          {"cbde2", "DE(2)", true},
          {"cbks", "KS", false, "Estadístico de Kolmogorov Smirnov"}}},
        {[] { return std::make_unique<TVanDerWaerdenDialog>(); },
         "Prueba de  Van Der Waerden (escores normales)",
         "Prueba de  Van Der Waerden (escores normales)",
         "VanDerWaerden",
         "vander",
         {{"cbn1", "n(1)", true},
          {"cbn2", "n(2)", true},
          {"cbzs1", "SumaZScore(1)", false},
          {"cbzs2", "SumaZScore(2)", false},
          {"cbp", "p", true},
          {"cbmed1", "Mediana(1)", false},
          {"Cbmed2", "Mediana(2)", false},
          {"cbm1", "Media(1)", true},
          {"cbm2", "Media(2)", true},
          {"cbDE1", "DE(1)", true},
          {"cbde2", "DE(2)", true},
          {"cbZ", "VW", false, "Estadístico de la prueba de Van der Waerden"}}},
        {[] { return std::make_unique<TBellDoksumDialog>(); },
         "Bell-Doksum (escores normales)",
         "Bell-Doksum (escores normales)",
         "Bell-Doksum",
         "bell",
         {{"cbn1", "n(1)", true},
          {"cbn2", "n(2)", true},
          {"cbzs1", "SumaZScore(1)", false},
          {"cbzs2", "SumaZScore(2)", false},
          {"cbp", "p", true},
          {"cbmed1", "Mediana(1)", false},
          {"Cbmed2", "Mediana(2)", false},
          {"cbm1", "Media(1)", true},
          {"cbm2", "Media(2)", true},
          {"cbDE1", "DE(1)", true},
          {"cbde2", "DE(2)", true}}},
        {[] { return std::make_unique<TTestDeLaMedianaDialog>(); },
         "Prueba de la mediana para dos muestras",
         "Prueba de la mediana para dos muestras",
         "PruebaMed",
         "mediana",
         {{"cbn1", "n(1)", true, "Numero de observaciones en la muestra 1"},
          {"cbn2", "n(2)", true, "Numero de observaciones en la muestra 2"},
          {"cbp", "p", true},
          {"cbmed1", "Mediana(1)", false},
          {"Cbmed2", "Mediana(2)", false},
          {"cbm1", "Media(1)", false},
          {"cbm2", "Media(2)", false},
          {"cbDE1", "DE(1)", false},
          {"cbde2", "DE(2)", false},
          {"cbX1M", "P(X1>Med)", true, sobre.arg(1)},
          {"cbX2M", "P(X2>Med)", true, sobre.arg(2)},
          {"cbmediana", "Med", true, "Mediana general"}}},
    };
    for (const Dialogo& esperado : dialogos) {
      // Lives for one turn of the loop; the operator and the boxes taken from it below must not be
      // kept beyond that.
      const std::unique_ptr<TDialogoDePrueba> d = esperado.crear();
      QCOMPARE(d->windowTitle(), esperado.formulario);
      const TOperGen& m = *d->Metodo;
      QCOMPARE(QString::fromStdString(m.MethodTitle), esperado.titulo);
      QCOMPARE(QString::fromStdString(m.MethodNickName), esperado.apodo);
      QCOMPARE(QString::fromStdString(m.HelpJump), esperado.ayuda);
      QCOMPARE(QString::fromStdString(m.getXlabel()), QString("Variables de clasificación"));
      // Unlike the ROC curves, these methods produce no graph, and their operator asks the
      // variable selector for no extra options.
      QVERIFY(!m.GraphicMethod);
      QVERIFY(m.OpcionesSelector == TopcionesSelector{});
      // Qt lists children in the order in which they were added to their parent, and that gives
      // the order to compare. Only direct children of the bevel count, so a box created under
      // another parent would be missing and change the total.
      const QList<QCheckBox*> cajas =
          d->Bevel1->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
      // Must come before the loop, which runs over the boxes found and indexes the expected ones:
      // a surplus box would read past the end of the list.
      QCOMPARE(cajas.size(), esperado.casillas.size());
      for (int i = 0; i < cajas.size(); ++i) {
        const Casilla& c = esperado.casillas[i];
        // The name goes first, so that a box out of place is reported as such and not as a wrong
        // caption or state.
        QCOMPARE(cajas[i]->objectName(), c.nombre);
        QCOMPARE(cajas[i]->text(), c.rotulo);
        QCOMPARE(cajas[i]->isChecked(), c.marcada);
        QCOMPARE(cajas[i]->toolTip(), c.pista);
      }
    }
  }
};

}  // namespace corvana::two_sample_location_dialogs_widget_test

// Registered outside the namespace, hence the full name; the .moc that follows holds the code Qt
// generates for the class's slots.
CORVANA_WIDGET_TEST(corvana::two_sample_location_dialogs_widget_test::TwoSampleLocationDialogsTest)
#include "two_sample_location_dialogs_widget_test.moc"
