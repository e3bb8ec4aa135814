// The diversity measures dialog offscreen: its controls and the operator it configures, each
// index keeping its own transformation through clicks on the list and the group, the refusal
// of an empty choice of indices, the single-unit box by the number of classification
// variables, and runs through the operator: the confidence as a fraction, the choices kept
// for the next run and a silent cancel.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "data/table/grid_column.h"
#include "stats/ecology/diversity_tree.h"
#include "stats/ecology/ui/diversity_measures_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::diversity_measures_dialog_widget_test {

namespace {

// Exercises the diversity dialog both as a set of widgets and as the front of an operator. The
// helpers read the radio group by its texts and send clicks to the list and the group, so that the
// dialog's own handlers move the state between the controls and the index collection in Arbol().
// The later tests call the OK handler, show the dialog with different numbers of classification
// variables, and run the operator twice on one dialog to see which choices survive. In those runs
// the dialog is answered by timers queued before Ejecutar.
QStringList Radios(QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// Returns the text of the checked button, or an empty string when none is checked, which a
// comparison with a real caption then reports.
QString Elegida(QGroupBox* grupo) {
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
    if (b->isChecked()) return b->text();
  return {};
}

// The item rectangle is in viewport coordinates, so the click goes to the viewport and not to the
// list itself. The dialog must be shown first for the rectangle to have its final layout.
void ClicEnIndice(QListWidget* lista, int i) {
  const QRect r = lista->visualItemRect(lista->item(i));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
}

// click() runs the button's handlers as a user's click would, unlike setting the check state of
// the list items directly. A text that matches no button does nothing, so the caption must be
// spelled exactly.
void ClicEnTransformacion(QGroupBox* grupo, const QString& texto) {
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
    if (b->text() == texto) b->click();
}

}  // namespace

// Each slot builds its own dialog, so the choices made in one test do not reach another.
class DiversityMeasuresDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndOperator() {
    prueba::UiDePrueba ui;
    TFMedidasDeDiversidad d;
    QListWidget* lista = d.findChild<QListWidget*>("CheckListBox1");
    QVERIFY(lista);
    QStringList nombres;
    for (int i = 0; i < lista->count(); ++i) {
      nombres << lista->item(i)->text();
      // The nine indices start checked, so accepting the untouched dialog asks for the whole set.
      QCOMPARE(lista->item(i)->checkState(), Qt::Checked);
    }
    QCOMPARE(nombres, (QStringList{"Riqueza (r)", "Riqueza Chao (RChao)", "Shannon-Weaver (ShaW)",
                                   "Simpson (Simp)", "Concent Dominancia(Simp)", "McIntosh (McIn)",
                                   "Berger Parker (BerPar)", "Kempton (Kemp)", "Bulla"}));
    QCOMPARE(d.RadioGroup1->title(), QString("Transformación"));
    QCOMPARE(Radios(d.RadioGroup1), (QStringList{"Identidad", "1/I", "1-I", "I/ln(r)"}));
    QCOMPARE(Elegida(d.RadioGroup1), QString("Identidad"));
    const struct {
      const char* nombre;
      const char* rotulo;
      // Expected initial state of the box, checked together with its caption.
      bool marcada;
    } casillas[] = {{"cbCasos", "Estimaciones bootstrap para casos", true},
                    {"cbDatos", "Mostrar totales por grupos", false},
                    {"cbIntervalosNormales", "Estándar(aprox. normal)", true},
                    {"cbIntervalosBootstrap", "Percentiles", true},
                    {"CbIntervalosBootstrapBCA", "BCA", true},
                    {"cbMostrarIndicesBootstrap", "Mostrar muestras Bootstrap", false}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      // Stops the test with the name of the missing box before the pointer is used.
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
    }
    QCOMPARE(d.GroupBox1->title(), QString("Intervalos de confianza por Bootstrap"));
    auto* b = d.findChild<QSpinBox*>("SeBootstrapB");
    // Compares value, minimum, maximum and step at once, so a failure in one of them fails the
    // whole list.
    QCOMPARE((QList<int>{b->value(), b->minimum(), b->maximum(), b->singleStep()}),
             (QList<int>{250, 1, 5000, 100}));
    auto* c = d.findChild<QSpinBox*>("SEConfianza");
    QCOMPARE((QList<int>{c->value(), c->minimum(), c->maximum()}), (QList<int>{95, 50, 99}));

    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Indices de diversidad biológica"));
    QCOMPARE(m.MethodNickName, std::string("EstDesc"));
    QVERIFY(m.HelpJump.empty());
    QVERIFY(!m.GraphicMethod);
    QVERIFY(m.OpcionesSelector ==
            (TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias}));
    QCOMPARE(m.GetYlabel(), std::string("Especies"));
    QCOMPARE(m.getXlabel(), std::string("Criterios de clasificación (optativa)"));
  }

  // Choosing an index shows its own transformation; choosing a transformation changes that
  // index alone.
  void eachIndexKeepsItsTransformation() {
    prueba::UiDePrueba ui;
    TFMedidasDeDiversidad d;
    d.show();
    // Waits for the window to be on screen, since the clicks below depend on the position of the
    // list items.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    ClicEnIndice(d.CheckListBox1, 2);
    ClicEnTransformacion(d.RadioGroup1, "I/ln(r)");
    ClicEnIndice(d.CheckListBox1, 3);
    // Index 3 still shows Identidad although index 2 has just been given I/ln(r): the group
    // follows the selected row.
    QCOMPARE(Elegida(d.RadioGroup1), QString("Identidad"));
    ClicEnTransformacion(d.RadioGroup1, "1-I");
    ClicEnIndice(d.CheckListBox1, 2);
    // Returning to index 2 brings back its own choice, not the 1-I given to index 3 in between.
    QCOMPARE(Elegida(d.RadioGroup1), QString("I/ln(r)"));
    const TColecciondeIndices& cid = d.Arbol().CID;
    // The heading is built from the transformation: I/ln(r) turns ShaW into ShaW/ln(r), and 1-I
    // turns Simp into 1-Simp.
    QCOMPARE(cid.Indice(2).Encabezado(), std::string("ShaW/ln(r)"));
    QCOMPARE(cid.Indice(3).Encabezado(), std::string("1-Simp"));
    // Index 0 was not clicked and keeps 0, the position of Identidad in the group.
    QCOMPARE(cid.Indice(0).Transformacion, 0);
  }

  void anEmptyChoiceOfIndicesKeepsTheDialogOpen() {
    prueba::UiDePrueba ui;
    TFMedidasDeDiversidad d;
    // open() returns at once, unlike exec(), so the test can go on working with the visible
    // dialog.
    d.open();
    for (int i = 0; i < d.CheckListBox1->count(); ++i)
      d.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    d.OKBtnClick();
    QVERIFY(d.isVisible());
    // Exactly one message is recorded, and the dialog is still open for the user to correct the
    // choice.
    QCOMPARE(ui.ui.Textos(),
             (std::vector<std::string>{"Al menos debe seleccionar un índice de diversidad"}));
    // One checked index is enough for the same handler to close the dialog with Accepted.
    d.CheckListBox1->item(7)->setCheckState(Qt::Checked);
    d.OKBtnClick();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  void singleUnitsByTheNumberOfClassificationVariables() {
    prueba::UiDePrueba ui;
    TFMedidasDeDiversidad d;
    // With 0 or 1 classification variables the box stays checked and locked; with 2 it stays
    // unchecked and can be changed.
    for (int variables : {0, 1, 2}) {
      // The dialog is reused in the loop, so the list is emptied first; otherwise the names would
      // pile up and the count would be wrong.
      d.Metodo->ListaX.Clear();
      for (int k = 0; k < variables; ++k) d.Metodo->ListaX.Add("c" + std::to_string(k), nullptr);
      d.cbCasos->setChecked(variables < 2);
      d.show();
      QCOMPARE(d.cbCasos->isChecked(), variables < 2);
      QCOMPARE(d.cbCasos->isEnabled(), variables == 2);
      // Hiding makes the next show() a real one, which is when the dialog looks at the number of
      // variables again.
      d.hide();
    }
  }

  // Through the operator: 95 runs as 0.95; the next run shows the choices left; cancelling
  // ends the run with nothing written.
  void runsKeepTheirChoicesAndCancelEndsSilently() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    // Fixes the decimal point, because the text "0.95" is compared further down.
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::TablaDePrueba tabla{3, 4};
    tabla->GrabarEtiqueta(1, "sp1");
    tabla->GrabarEtiqueta(2, "sp2");
    prueba::LlenarColumna(*tabla, 1, tdReal, {"3", "1", "4", "2"});
    prueba::LlenarColumna(*tabla, 2, tdReal, {"1", "5", "0", "2"});
    // The global must point to the table during both runs and is cleared at the end, since the
    // table is local.
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    s.roles = {{TCajaDeRol::Y, {"sp1", "sp2"}}};
    TFMedidasDeDiversidad d;
    TOperGen& op = *d.Metodo;
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);

    // Queued before Ejecutar, which blocks while the dialog is open. It sets 30 cycles, drops the
    // first index and accepts.
    QTimer::singleShot(0, &d, [&] {
      d.SeBootstrapB->setValue(30);
      d.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
      d.accept();
    });
    QVERIFY2(op.Ejecutar(), op.ErrorMessage.c_str());
    // The spin holds the percentage 95, and the run stores 95 / 100.
    QCOMPARE(d.Arbol().CID.confianza, 0.95);
    const std::vector<std::string>& l = op.Resultado->Lineas();
    QVERIFY(std::find(l.begin(), l.end(), "Ciclos bootstrap = 30; confianza (0.95)") != l.end());

    bool previas = false;
    QTimer::singleShot(0, &d, [&] {
      // Read while the dialog is open for the second time: 30 cycles and the unchecked first index
      // are still there, and the second index is still checked.
      previas = d.SeBootstrapB->value() == 30 &&
                d.CheckListBox1->item(0)->checkState() == Qt::Unchecked &&
                d.CheckListBox1->item(1)->checkState() == Qt::Checked;
      d.reject();
    });
    QVERIFY(!op.Ejecutar());  // a cancelled run, without a message
    QVERIFY(previas);
    QCOMPARE(op.Estado, 1);
    // The lines are fetched from op.Resultado again and not through l, which was taken after the
    // first run. No table marker may be among them.
    QVERIFY(std::find(op.Resultado->Lineas().begin(), op.Resultado->Lineas().end(), "<TBL>") ==
            op.Resultado->Lineas().end());
    // Covers both runs: neither the accepted one nor the cancelled one showed a message.
    QVERIFY(ui.ui.Textos().empty());
    lastdata = nullptr;
  }
};

}  // namespace corvana::diversity_measures_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::diversity_measures_dialog_widget_test::DiversityMeasuresDialogTest)
#include "diversity_measures_dialog_widget_test.moc"
