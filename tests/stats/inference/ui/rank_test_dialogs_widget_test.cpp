// The dialogs of the runs test and of the Wald-Wolfowitz and Wilcoxon two-sample tests: their
// boxes as designed, the operator each one sets up, the option each box hands the run, the
// help document each opens, and the dialog shown once per run (the runs test's threshold
// back at "0" each time).
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/mann_whitney_dialog.h"
#include "stats/inference/ui/runs_test_dialog.h"
#include "stats/inference/ui/wald_wolfowitz_dialog.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::rank_test_dialogs_widget_test {

namespace {

// Checks three test dialogs against one table: Dialogos() gives for each a way to build it, its
// expected texts, its check boxes and a function that reads its options back as a list. The tests
// walk the table, build a new dialog for each row, and apply the same checks to the boxes, the
// operator in Metodo, the help button and the run. The list of boxes and the list of options must
// keep the same order, since they are matched by position. What only the runs test has, its cut
// choice and threshold, is checked apart.
struct Casilla {
  const char* nombre;
  QString rotulo;
  bool marcada;
  QString ayuda;
};

// One row of the table. It stores a way to build the dialog and not the dialog itself, so no test
// sees boxes changed by another. An empty clasificacion means the X label is not checked.
struct Dialogo {
  std::function<std::unique_ptr<TDialogoDePrueba>()> crear;
  QString titulo, apodo, documento, clasificacion;
  std::vector<Casilla> casillas;
  // The options the boxes set, in the order of casillas.
  std::function<std::vector<bool>(TDialogoDePrueba&)> opciones;
};

// To add a box, put it in casillas and its option at the same position in the list the function
// returns. Swapping two options that start alike would pass the check of the initial state and
// show up only when the boxes are clicked one by one.
std::vector<Dialogo> Dialogos() {
  return {
      {[] { return std::make_unique<TTestRachasDialog>(); },
       "Prueba de rachas",
       "Rachas",
       "pruebarachas",
       "",
       {{"cbN", "(n1+n2)", true, ""},
        {"cbr", "rachas", true, ""},
        {"cbn1", "n1", true, ""},
        {"cbm", "E(R)", true, "Esperanza del número de rachas"},
        {"cbn2", "n2", true, ""},
        {"cbZ", "Est. Z", false, "Estadístico Z para el número de rachas observado"},
        {"cbp", "p(2 colas)", true, ""}},
       [](TDialogoDePrueba& d) {
         // Opciones() is reached through the concrete class. The cast is to a reference, so a row
         // paired with the wrong dialog throws instead of returning wrong options.
         const TOpcionesRachas o = dynamic_cast<TTestRachasDialog&>(d).Opciones();
         return std::vector<bool>{o.cbN, o.cbr, o.cbn1, o.cbm, o.cbn2, o.cbZ, o.cbp};
       }},
      {[] { return std::make_unique<TWaldWolfowitzDialog>(); },
       "Prueba de Wald-Wolfowitz",
       "WaldWolfowitz",
       "wald",
       "Variables de clasificación",
       {{"cbN", "(n1+n2)", true, ""},
        {"cbn1", "n1", true, ""},
        {"cbn2", "n2", true, ""},
        {"cbm", "E(R)", true, "Esperanza del numero de rachas"},
        {"cbr", "Rachas", true, ""},
        {"cbZ", "Est. Z", true, "Estadístico Z para el numero observado de rachas"},
        {"cbp", "p(2 colas)", true, ""}},
       [](TDialogoDePrueba& d) {
         // The order differs from the runs test even though the names are the same: here cbn2
         // comes third and cbr fifth, following this row's boxes.
         const TOpcionesWaldWolfowitz o = dynamic_cast<TWaldWolfowitzDialog&>(d).Opciones();
         return std::vector<bool>{o.cbN, o.cbn1, o.cbn2, o.cbm, o.cbr, o.cbZ, o.cbp};
       }},
      {[] { return std::make_unique<TMannWitneyDialog>(); },
       "Prueba de Wilcoxon para muestras independientes",
       "Mann-Whitney",
       "mann",
       "Variables de clasificación",
       {{"cbn1", "n(1)", true, ""},
        {"cbn2", "n(2)", true, ""},
        {"cbrm1", "R-media(1)", false, ""},
        {"cbrm2", "R-media(2)", false, ""},
        {"cbp", "p", true, ""},
        {"cbmed1", "Mediana(1)", false, ""},
        {"Cbmed2", "Mediana(2)", false, ""},
        {"cbm1", "Media(1)", true, ""},
        {"cbm2", "Media(2)", true, ""},
        {"cbDE1", "DE(1)", true, ""},
        {"cbde2", "DE(2)", true, ""},
        {"cbU", "W", true, "Estadístico U de Mann Witney"},
        {"cbExacta", "Exacta", true, ""}},
       [](TDialogoDePrueba& d) {
         // Thirteen options for thirteen boxes. The object names are matched with their case, so
         // Cbmed2 must keep its capital although cbmed1 has none.
         const TOpcionesWilcoxonDosMuestras o = dynamic_cast<TMannWitneyDialog&>(d).Opciones();
         return std::vector<bool>{o.cbn1, o.cbn2, o.cbrm1, o.cbrm2, o.cbp, o.cbmed1,  o.Cbmed2,
                                  o.cbm1, o.cbm2, o.cbDE1, o.cbde2, o.cbU, o.cbExacta};
       }},
  };
}

// Looks through every button box of the dialog, since the button asked for may not be in the
// first, and returns null when none has it. Callers must check the result before using it.
QPushButton* Boton(QDialog& d, QDialogButtonBox::StandardButton cual) {
  for (QDialogButtonBox* caja : d.findChildren<QDialogButtonBox*>())
    if (QPushButton* b = caja->button(cual)) return b;
  return nullptr;
}

}  // namespace

// Each slot builds its own interface double and dialogs, so the tests can run in any order.
class RankTestDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theBoxesAndTheOperatorAsDesigned() {
    prueba::UiDePrueba ui;
    for (const Dialogo& c : Dialogos()) {
      const std::unique_ptr<TDialogoDePrueba> d = c.crear();
      // The operator is reached through the dialog, so this reference is used only while d is
      // alive.
      const TOperGen& m = *d->Metodo;
      QCOMPARE(QString::fromStdString(m.MethodTitle), c.titulo);
      QCOMPARE(QString::fromStdString(m.MethodNickName), c.apodo);
      QCOMPARE(QString::fromStdString(m.HelpJump), c.documento);
      QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Variables"));
      if (!c.clasificacion.isEmpty())
        QCOMPARE(QString::fromStdString(m.getXlabel()), c.clasificacion);
      QVERIFY(!m.GraphicMethod);
      // The operator must leave the selector's options at their default values.
      QVERIFY(m.OpcionesSelector == TopcionesSelector{});
      for (const Casilla& k : c.casillas) {
        auto* caja = d->findChild<QCheckBox*>(k.nombre);
        // The check ends the slot when the box is missing, before the null pointer is used, and
        // names the box in the report.
        QVERIFY2(caja, k.nombre);
        QCOMPARE(caja->text(), k.rotulo);
        QCOMPARE(caja->isChecked(), k.marcada);
        QCOMPARE(caja->toolTip(), k.ayuda);
      }
      QVERIFY(d->findChild<QPushButton*>("OKBtn") && d->findChild<QPushButton*>("CancelBtn"));
      QVERIFY(d->findChild<QFrame*>("Bevel1"));
    }

    // Built directly and not from the table, because the threshold box and the cut choice belong
    // to this class alone.
    TTestRachasDialog rachas;
    auto* opciones = rachas.findChild<GrupoDeRadio*>("Opciones");
    QVERIFY(opciones);
    QCOMPARE(opciones->title(), QString("Rachas por encima y debajo de..."));
    QStringList items;
    for (QRadioButton* b : opciones->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, (QStringList{"Media", "Mediana", "Especificar el umbral"}));
    // Index 1 is "Mediana", the choice at opening; the options read below must agree with it.
    QCOMPARE(opciones->ItemIndex(), 1);
    QCOMPARE(rachas.Edit1->text(), QString("0"));
    QVERIFY(rachas.Opciones().corte == TCorteDeRachas::Mediana);
    opciones->findChildren<QRadioButton*>().at(2)->click();
    // The threshold is handed over as the text typed: "2,5" comes back with its comma, not
    // converted to a number.
    rachas.Edit1->setText("2,5");
    QVERIFY(rachas.Opciones().corte == TCorteDeRachas::Umbral);
    QCOMPARE(QString::fromStdString(rachas.Opciones().umbral), QString("2,5"));

    TMannWitneyDialog mann;
    QCOMPARE(mann.windowTitle(), QString("Prueba de Wilcoxon para muestras independientes"));
    QCOMPARE(mann.toolTip(), QString("Test no paramétrico para la comparación de dos poblaciones "
                                     "muestreadas independientemente"));
  }

  // Each box sets its own option and no other.
  void eachBoxSetsItsOption() {
    prueba::UiDePrueba ui;
    for (const Dialogo& c : Dialogos()) {
      const std::unique_ptr<TDialogoDePrueba> d = c.crear();
      std::vector<bool> diseno;
      for (const Casilla& k : c.casillas) diseno.push_back(k.marcada);
      // Before any click the options must already match the boxes' initial state, which also
      // proves that both lists have the same length.
      QCOMPARE(c.opciones(*d), diseno);
      for (std::size_t i = 0; i < c.casillas.size(); ++i) {
        auto* caja = d->findChild<QCheckBox*>(c.casillas[i].nombre);
        caja->click();
        std::vector<bool> esperadas = diseno;
        // Only position i may change. For the runs test, clicking cbZ (i = 5) must turn the sixth
        // value from false to true and leave the other six as they were.
        esperadas[i] = !esperadas[i];
        QVERIFY2(c.opciones(*d) == esperadas, c.casillas[i].nombre);
        // The second click restores the box, so the next one is again compared with the initial
        // state.
        caja->click();
      }
    }
  }

  void helpOpensTheTestsDocument() {
    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio(true);
    for (const Dialogo& c : Dialogos()) {
      const std::unique_ptr<TDialogoDePrueba> d = c.crear();
      QPushButton* ayuda = Boton(*d, QDialogButtonBox::Help);
      QVERIFY(ayuda);
      QCOMPARE(ayuda->text(), QString("Ayuda"));
      // One desktop double serves all the dialogs and keeps adding up its openings, so each click
      // is measured against the count before it.
      const std::size_t antes = escritorio.aperturas.size();
      ayuda->click();
      QCOMPARE(escritorio.aperturas.size(), antes + 1);
      const auto& a = escritorio.aperturas.back();
      // The underscore marks the end of the document's name, so a longer name that merely begins
      // the same does not match; what follows it is left open.
      QVERIFY2(QString::fromStdString(a.destino).contains(c.documento + "_"),
               qPrintable(QString::fromStdString(a.destino)));
    }
  }

  // The options dialog shows on the first call of a run only: "Aceptar" goes on, any other
  // close ends the run; the runs test's threshold is reset to "0" before it shows.
  void theDialogShowsOnceARun() {
    prueba::UiDePrueba ui;
    for (const Dialogo& c : Dialogos()) {
      const std::unique_ptr<TDialogoDePrueba> d = c.crear();
      TOperGen& m = *d->Metodo;
      // Null for the other two dialogs, which have no threshold; the steps on it are skipped for
      // them.
      auto* rachas = dynamic_cast<TTestRachasDialog*>(d.get());
      // A value other than "0", so that the reset before showing can be seen.
      if (rachas) rachas->Edit1->setText("7");
      QString umbral;
      {
        // Must be in place before Algoritmo is called: the call does not return until the dialog
        // is closed, so the click has to come from inside. The threshold is copied here, while the
        // dialog is shown and before it is accepted.
        prueba::AlMostrarse<TDialogoDePrueba> aceptar([&](TDialogoDePrueba& mostrado) {
          if (rachas) umbral = rachas->Edit1->text();
          QTest::mouseClick(mostrado.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        // Starts from 1 so that the 0 found afterwards can only come from accepting the dialog.
        m.Estado = 1;
        m.Algoritmo(m);
        QCOMPARE(aceptar.corridas, 1);
      }
      QCOMPARE(m.Estado, 0);
      if (rachas) QCOMPARE(umbral, QString("0"));

      // A later partition of the same run, once a row has been written: no dialog.
      m.AlgoritmoEjecutado = true;
      {
        // Does nothing but count: if the dialog did appear, corridas would no longer be 0.
        prueba::AlMostrarse<TDialogoDePrueba> nadie([](TDialogoDePrueba&) {});
        m.Algoritmo(m);
        QCOMPARE(nadie.corridas, 0);
      }
      QCOMPARE(m.Estado, 0);

      // A new run, cancelled.
      m.AlgoritmoEjecutado = false;
      {
        prueba::AlMostrarse<TDialogoDePrueba> cancelar([](TDialogoDePrueba& mostrado) {
          QTest::mouseClick(mostrado.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        });
        // Estado is still 0 from the accepted run, so the 1 checked below is set by this cancelled
        // call.
        m.Algoritmo(m);
        QCOMPARE(cancelar.corridas, 1);
      }
      QCOMPARE(m.Estado, 1);
    }
  }
};

}  // namespace corvana::rank_test_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::rank_test_dialogs_widget_test::RankTestDialogsTest)
#include "rank_test_dialogs_widget_test.moc"
