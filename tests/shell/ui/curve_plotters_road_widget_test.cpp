// "Gráficos > Graficador de fórmulas" (Ctrl+G) and "Aplicaciones > Didácticas > Gráficos de
// funciones de densidad continuas" from the main menu, offscreen, into the real graph window:
// the example formulas against R's log and square, the curves superimposed on the graph on
// show, and the default normal density against R's dnorm.
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <memory>

#include "charts/axis.h"
#include "charts/density_series.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "stats/descriptive/ui/density_plotter_dialog.h"
#include "stats/descriptive/ui/formula_plotter_dialog.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/descriptive/density_plot_reference.h"
#include "tests/stats/descriptive/formula_curves_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::curve_plotters_road_widget_test {

using prueba::Guion;
using prueba::Hijo;
namespace curvas = prueba::referencia_curvas;
namespace densidades = prueba::referencia_densidades;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// Checks one curve of 100 points at five sampled positions: the X value within 1e-13 and the
// height within 1e-12 of the reference. A failing check returns from this helper only, so the
// calling test records the failure but runs on to its next line.
void CompararConR(const TSerie& s, const double* y) {
  QCOMPARE(s.Count(), 100);
  for (int k = 0; k < 5; ++k) {
    // The reference positions count from 1 and Item counts from 0, hence the subtraction: position
    // 1 reads item 0 and position 100 reads item 99.
    const TItemGrafico& p = *s.Item(curvas::Puntos[k] - 1);
    QVERIFY(std::fabs(p.getxx() - curvas::X[k]) < 1e-13);
    QVERIFY(std::fabs(p.GetYY() - y[k]) < 1e-12);
  }
}

}  // namespace

// Each slot builds its own program, empty graph collection and tools double, then opens the main
// window in an inner block. The window is thus destroyed before those helpers, which it relies on
// while it lives, and neither slot sees the other's graphs.
class CurvePlottersRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theFormulaPlotterDrawsTheExamplesAndThenSuperimposes() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      // Runs the event loop until the window's first-time work has cleared the flag; the menu item
      // is looked up and triggered only after that.
      QTRY_VERIFY(!ventana.FUnaVez);
      QAction* item = ventana.findChild<QAction*>("ItemGraficadorDeFormulas");
      QVERIFY(item);
      QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

      // A guarded pointer, because it outlives the first script: if the dialog were destroyed
      // between the two requests it would read null, and the identity check in the second request
      // would fail.
      QPointer<QWidget> primero;
      {
        Guion guion;
        guion.Agregar([&primero](QWidget& d) {
          primero = &d;
          QCOMPARE(d.windowTitle(), QStringLiteral("Graficador de fórmulas"));
          // One formula per line: these two lines become the two series checked below, in the same
          // order.
          QCOMPARE(Hijo<QPlainTextEdit>(d, "RichEdit1")->toPlainText(),
                   QStringLiteral("ln(x)\n(x-1.5)^2"));
          QCOMPARE(Hijo<QLineEdit>(d, "EdMinimo")->text(), QStringLiteral("1"));
          QCOMPARE(Hijo<QLineEdit>(d, "EdMaximo")->text(), QStringLiteral("4"));
          // The number of points per curve, which is why each series is later expected to hold 100
          // items.
          QCOMPARE(Hijo<QSpinBox>(d, "SpinEdit1")->value(), 100);
          // No graph yet: nothing to superimpose on.
          QVERIFY(Hijo<QCheckBox>(d, "cbSuperponer")->isHidden());
          QTest::mouseClick(Hijo<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
        });
        // The script has to be started before the item is triggered, so that its step is ready to
        // answer the dialog when it appears.
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        // The script can finish while the dialog is still closing, so the test also waits until no
        // modal window is left before it looks at the results.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
      }
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(Graficos->Count(), 1);
      // This reference is used again after the second request. That works because superimposing
      // adds a series to this same graph instead of replacing it, as the unchanged collection
      // count confirms.
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(G, &g);
      QCOMPARE(g.Count(), 2);
      QCOMPARE(g.getSerie(0)->getetiqueta(), std::string("ln(x)"));
      QCOMPARE(g.getSerie(1)->getetiqueta(), std::string("(x-1.5)^2"));
      CompararConR(*g.getSerie(0), curvas::Ln);
      CompararConR(*g.getSerie(1), curvas::Cuadrado);
      QCOMPARE(g.coordenadas->PrimerEjeY().etiqueta->FText, std::string("Escala común"));
      QCOMPARE(g.coordenadas->EjeX->etiqueta->FText, std::string("X"));
      QCOMPARE(g.coordenadas->EjeX->FMin, 1.0);
      QCOMPARE(g.coordenadas->EjeX->FMax, 4.0);
      // Not marked for Ctrl+R: the item keeps its own key.
      QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));

      // Again: the kept dialog offers to superimpose, with the limits of the X axis.
      const double yMin = g.coordenadas->PrimerEjeY().FMin;
      // The Y limits are kept to show that superimposing leaves the scale alone. From 1 to 4,
      // (x-1.5)^2 runs from 0 to 6.25 and ln(x) from 0 to about 1.39, while the added x-1 runs
      // only from 0 to 3, inside the range already drawn.
      const double yMax = g.coordenadas->PrimerEjeY().FMax;
      {
        Guion guion;
        guion.Agregar([&primero](QWidget& d) {
          QCOMPARE(&d, primero.data());
          auto* superponer = Hijo<QCheckBox>(d, "cbSuperponer");
          QVERIFY(!superponer->isHidden());
          QVERIFY(superponer->isChecked());
          QCOMPARE(Hijo<QLineEdit>(d, "EdMinimo")->text(), QStringLiteral("1"));
          QCOMPARE(Hijo<QLineEdit>(d, "EdMaximo")->text(), QStringLiteral("4"));
          // Replaces both example formulas with a single one, so exactly one series is added and
          // the graph goes from 2 to 3.
          Hijo<QPlainTextEdit>(d, "RichEdit1")->setPlainText(QStringLiteral("x-1"));
          QTest::mouseClick(Hijo<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
        });
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
      }
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(Graficos->Count(), 1);
      QCOMPARE(g.Count(), 3);
      QCOMPARE(g.getSerie(2)->Count(), 100);
      QCOMPARE(g.coordenadas->PrimerEjeY().FMin, yMin);
      QCOMPARE(g.coordenadas->PrimerEjeY().FMax, yMax);
      QCOMPARE(g.coordenadas->PrimerEjeY().etiqueta->FText, std::string("Escala común"));
      QVERIFY(!g.LaGrilla.visible);
      QCOMPARE(GraphForm->TabSet->currentIndex(), 0);
      QVERIFY(!GraphForm->window()->isMinimized());
    }
  }

  // Accepts the density dialog with its defaults untouched and checks the curve that results.
  // Unlike the formula plotter, this dialog is gone once accepted, so the test also makes sure
  // that the graph does not depend on its controls.
  void theDensityPlotterDrawsTheDefaultNormal() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      QAction* item = ventana.findChild<QAction*>("ItemGraficosDeFuncionesDeDensidadContinuas");
      QVERIFY(item);
      Guion guion;
      guion.Agregar([](QWidget& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Graficación de funciones de densidad"));
        // The cast is to a reference, so a dialog of another type throws instead of giving a null
        // pointer.
        auto& f = dynamic_cast<TFDensidades&>(d);
        QCOMPARE(FDensidades, &f);
        QCOMPARE(TFDensidades::ItemIndex(*f.rgDensidades), 0);
        QCOMPARE(f.rgDensidades->button(0)->text(), QStringLiteral("Normal"));
        QCOMPARE(TFDensidades::ItemIndex(*f.RgEventos), 0);
        QCOMPARE(f.RgEventos->button(0)->text(), QStringLiteral("Ninguno"));
        // The normal density takes two parameters, so two labels show and the third stays hidden.
        // With "Ninguno" chosen as the event, its two limit fields are hidden as well.
        QVERIFY(!f.Labels[0]->isHidden() && !f.Labels[1]->isHidden());
        QVERIFY(f.Labels[2]->isHidden());
        QVERIFY(f.EdEventoLi->isHidden() && f.edEventoLS->isHidden());
        QTest::mouseClick(f.btAceptar, Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());
      // The global pointer held the dialog's address while it was open; null here shows that it
      // was reset when the dialog went away.
      QVERIFY(FDensidades == nullptr);
      QCOMPARE(Graficos->Count(), 1);
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(g.Titulo->FText, std::string("Función de densidad"));
      QCOMPARE(g.Count(), 1);
      auto& s = dynamic_cast<TSerieDensidad&>(*g.getSerie(0));
      QCOMPARE(s.getetiqueta(), std::string("Normal(0,1)"));
      QCOMPARE(s.GetMinimo(), -5.0);
      QCOMPARE(s.GetMaximo(), 5.0);
      // The shift is the opposite of the one in CompararConR: here the stored indices count from 0
      // and Getvalue is given the index plus one, so a stored 0 asks for value 1.
      for (int k = 0; k < 5; ++k)
        QVERIFY(std::fabs(s.f.Getvalue(densidades::IndicesNormal[k] + 1) - densidades::Normal[k]) <
                1e-12);
      // The graph's density binds nothing of the dialog that is gone: a parameter field, when
      // bound, is the tools window's density panel's, which still stands and reads back.
      if (TControlDeEdicion* campo = s.GetDensidad().LosParametros.GetCampoEdicion(0))
        QVERIFY(!campo->Text().empty());
      // The text is dropped on purpose: what matters is that the bound field can still be read
      // after the dialog has gone.
      if (TControlDeEdicion* limite = s.GetDensidad().evento.FeditLi) limite->Text();
      // Empties the collection while the main window still exists, not at the end of the block.
      Graficos->limpiar();
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::curve_plotters_road_widget_test

CORVANA_WIDGET_TEST(corvana::curve_plotters_road_widget_test::CurvePlottersRoadTest)
#include "curve_plotters_road_widget_test.moc"
