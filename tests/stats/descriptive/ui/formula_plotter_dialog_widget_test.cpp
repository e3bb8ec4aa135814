// TGraficadorDeFormulasDialog offscreen: the superimpose choice only over a current graph
// whose X scale is real, with the limits from its X axis; the number of points' range; a
// syntax error or a line without points keeping the dialog open with the formulas; and the
// choices kept between uses.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <memory>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "stats/descriptive/ui/formula_plotter_dialog.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::formula_plotter_dialog_widget_test {

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// A current graph whose X axis runs from 0.5 to 2.5.
TGrafico& Actual() {
  // The graph is filled while still owned here and handed to the collection last. The returned
  // reference points into the collection, so it must not be used after the collection is emptied.
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> s = CrearSerieGrafica(stScatterPlot, g.get());
  s->SetEtiqueta("Datos");
  for (double x : {0.5, 2.5}) {
    TItemGrafico* p = TItemGrafico::Create<TScatterplotItem>(s.get());
    p->setXX(x);
    p->FDatos.Setvalue(1, x);
  }
  s->Update();
  g->AddSerie(std::move(s));
  // Set by hand so that the limits the dialog should offer are known exactly and do not depend on
  // automatic scaling.
  g->coordenadas->EjeX->SetMin(0.5);
  g->coordenadas->EjeX->SetMax(2.5);
  return *Graficos->AddGrafico(std::move(g));
}

}  // namespace

// Qt Test runs each private slot as a test. One dialog is shown several times within a slot,
// because showing it is what decides again whether superimposing is offered.
class FormulaPlotterDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void superimposingIsOfferedOnlyOverARealXScale() {
    prueba::UiDePrueba ui;
    // Must precede the dialog, which writes its example formulas, with 1,5 in them, when it is
    // constructed.
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    Coleccion coleccion;
    TGraficadorDeFormulasDialog d;
    // The example in the locale's number format.
    QCOMPARE(d.RichEdit1->toPlainText(), QStringLiteral("ln(x)\n(x-1,5)^2"));
    QCOMPARE(d.SpinEdit1->minimum(), 10);
    QCOMPARE(d.SpinEdit1->maximum(), 5000);
    QCOMPARE(d.SpinEdit1->singleStep(), 100);

    // With no graph to draw over, the box is both hidden and unchecked, so a hidden choice cannot
    // take effect.
    d.show();
    QVERIFY(d.cbSuperponer->isHidden());
    QVERIFY(!d.cbSuperponer->isChecked());
    d.hide();

    TGrafico& g = Actual();
    d.show();
    QVERIFY(!d.cbSuperponer->isHidden());
    QVERIFY(d.cbSuperponer->isChecked());
    QCOMPARE(d.EdMinimo->text(), QStringLiteral("0,5"));
    QCOMPARE(d.EdMaximo->text(), QStringLiteral("2,5"));
    d.hide();

    // The same graph remains current and only its scale type changes, so the offer is withdrawn
    // because of the scale.
    g.coordenadas->EjeX->LaEscala->SetTipo(tdCategoria);
    d.show();
    QVERIFY(d.cbSuperponer->isHidden());
    QVERIFY(!d.cbSuperponer->isChecked());
    d.hide();
    Graficos->limpiar();
  }

  void errorsKeepTheDialogOpenAndTheChoicesStay() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    Coleccion coleccion;
    TGraficadorDeFormulasDialog d;
    d.show();
    // A syntax error stops the run before anything is drawn: one message, the text left as typed
    // and no graph.
    d.RichEdit1->setPlainText(QStringLiteral("x+*2"));
    d.EdMinimo->setText(QStringLiteral("2"));
    d.EdMaximo->setText(QStringLiteral("3"));
    d.SpinEdit1->setValue(210);
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(d.RichEdit1->toPlainText(), QStringLiteral("x+*2"));
    QCOMPARE(Graficos->Count(), 0);

    ui.ui.mensajes.clear();
    // Between 2 and 3, ln(-x) has no real value, while x can be drawn. The good line is drawn, the
    // failed one keeps the dialog open, and the blank line disappears from the text.
    d.RichEdit1->setPlainText(QStringLiteral("ln(-x)\n\nx"));
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(ui.ui.Textos(),
             std::vector<std::string>{
                 "Error en la formula o los resultados fuera de rango y no pueden visualizarse"});
    QCOMPARE(d.RichEdit1->toPlainText(), QStringLiteral("ln(-x)\nx"));
    QCOMPARE(Graficos->Count(), 1);
    // The series has one point for each of the 210 requested, so it is the line for x.
    QCOMPARE(Graficos->GetGrafico(0)->getSerie(0)->Count(), 210);

    ui.ui.mensajes.clear();
    d.RichEdit1->setPlainText(QStringLiteral("x"));
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The previous attempt left a graph, but the box was settled when the dialog was shown over an
    // empty collection, so this run does not superimpose.
    QVERIFY(!d.Superpuesto());
    // The choices stay for the next use.
    d.show();
    QCOMPARE(d.RichEdit1->toPlainText(), QStringLiteral("x"));
    QCOMPARE(d.SpinEdit1->value(), 210);
    // Shown again, the dialog now finds a drawn graph with a real X scale and checks the box; this
    // choice is renewed, not remembered.
    QVERIFY(d.cbSuperponer->isChecked());
    d.hide();
    Graficos->limpiar();
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::formula_plotter_dialog_widget_test

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
CORVANA_WIDGET_TEST(corvana::formula_plotter_dialog_widget_test::FormulaPlotterDialogTest)
#include "formula_plotter_dialog_widget_test.moc"
