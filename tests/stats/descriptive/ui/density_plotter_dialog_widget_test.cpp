// TFDensidades offscreen: the parameter boxes each distribution binds, the event kinds and
// their default limits (R's qnorm), the reset of the event when the distribution changes,
// bad parameters and limits keeping the dialog open, and Cancel drawing nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <memory>

#include "charts/density_series.h"
#include "charts/graph_collection.h"
#include "stats/descriptive/ui/density_plotter_dialog.h"
#include "tests/stats/descriptive/density_plot_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::density_plotter_dialog_widget_test {

namespace ref = prueba::referencia_densidades;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

void Elegir(QButtonGroup& grupo, int i) { grupo.button(i)->click(); }

int Visibles(const std::array<QLineEdit*, 5>& cajas) {
  int n = 0;
  for (QLineEdit* c : cajas) n += c->isHidden() ? 0 : 1;
  return n;
}

}  // namespace

class DensityPlotterDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void eachDistributionBindsItsParameters() {
    prueba::UiDePrueba ui;
    TFDensidades d;
    d.show();
    QCOMPARE(Visibles(d.Edits), 2);
    QCOMPARE(d.Labels[0]->text(), QString::fromStdString(d.DensidadTipo->LosParametros.GetNombre(0)));
    const struct {
      int item, pares;
    } casos[] = {{2, 3}, {7, 1}, {1, 1}, {5, 2}, {0, 2}};
    for (const auto& c : casos) {
      Elegir(*d.rgDensidades, c.item);
      QCOMPARE(Visibles(d.Edits), c.pares);
      for (int i = 0; i < 5; ++i)
        QCOMPARE(d.Labels[static_cast<std::size_t>(i)]->isHidden(), i >= c.pares);
      QCOMPARE(d.DensidadTipo->LosParametros.Count(), c.pares);
    }
    QVERIFY(d.Edits[4]->isHidden());
  }

  void eventKindsShowTheirBoxesWithDefaultLimits() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TFDensidades d;
    d.show();
    TEvento& e = d.DensidadTipo->evento;

    // "Entre ..." without limits: the central 95 %.
    Elegir(*d.RgEventos, 3);
    QVERIFY(!d.EdEventoLi->isHidden() && !d.edEventoLS->isHidden());
    QVERIFY(std::fabs(e.FLI - ref::Q025) < 1e-6);
    QVERIFY(std::fabs(e.FLS - ref::Q975) < 1e-6);

    // Back to none, then "Mayores ..." and "Menores ..." without limits: the 0.95 and 0.05
    // quantiles.
    Elegir(*d.RgEventos, 0);
    QVERIFY(d.EdEventoLi->isHidden() && d.edEventoLS->isHidden());
    Elegir(*d.RgEventos, 1);
    QVERIFY(!d.EdEventoLi->isHidden() && d.edEventoLS->isHidden());
    QVERIFY(std::fabs(e.FLI - ref::Q95) < 1e-6);
    Elegir(*d.RgEventos, 0);
    Elegir(*d.RgEventos, 2);
    QVERIFY(d.EdEventoLi->isHidden() && !d.edEventoLS->isHidden());
    QVERIFY(std::fabs(e.FLS - ref::Q05) < 1e-6);

    // "Mayores ..." with a typed 1, then "Menores ...": the upper limit takes the 1.
    Elegir(*d.RgEventos, 0);
    Elegir(*d.RgEventos, 1);
    d.EdEventoLi->setText(QStringLiteral("1"));
    Elegir(*d.RgEventos, 2);
    QCOMPARE(e.FLS, 1.0);
    QVERIFY(e.LsEspecificado && !e.LiEspecificado);

    // Another distribution: the event goes back to none and the boxes hide.
    Elegir(*d.rgDensidades, 4);
    QCOMPARE(TFDensidades::ItemIndex(*d.RgEventos), 0);
    QVERIFY(d.EdEventoLi->isHidden() && d.edEventoLS->isHidden());
  }

  void badParametersOrLimitsKeepTheDialogOpen() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    Coleccion coleccion;
    TFDensidades d;
    d.show();
    // A variance that is not positive.
    d.Edits[1]->setText(QStringLiteral("-1"));
    QTest::mouseClick(d.btAceptar, Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), 0);
    QCOMPARE(Graficos->Count(), 0);
    QVERIFY(!ui.ui.mensajes.empty());

    // A Beta event beyond its domain.
    ui.ui.mensajes.clear();
    Elegir(*d.rgDensidades, 5);
    Elegir(*d.RgEventos, 3);
    d.EdEventoLi->setText(QStringLiteral("0.2"));
    d.edEventoLS->setText(QStringLiteral("2"));
    QTest::mouseClick(d.btAceptar, Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(Graficos->Count(), 0);
    QVERIFY(!ui.ui.mensajes.empty());

    // Within the domain: drawn with the event shaded.
    ui.ui.mensajes.clear();
    d.edEventoLS->setText(QStringLiteral("0.6"));
    QTest::mouseClick(d.btAceptar, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(ui.ui.mensajes.empty());
    QCOMPARE(Graficos->Count(), 1);
    auto& s = dynamic_cast<TSerieDensidad&>(*Graficos->GetGrafico(0)->getSerie(0));
    QCOMPARE(s.GetDensidad().FModeloDeDistribucion, int(dtbeta));
    QCOMPARE(s.GetDensidad().Fgraficarevento, 3);
    QCOMPARE(s.GetDensidad().evento.FLI, 0.2);
    QCOMPARE(s.GetDensidad().evento.FLS, 0.6);
    // Closing freed the working density.
    QVERIFY(d.DensidadTipo == nullptr);
    Graficos->limpiar();
  }

  void cancelDrawsNothing() {
    prueba::UiDePrueba ui;
    Coleccion coleccion;
    TFDensidades d;
    d.show();
    QTest::mouseClick(d.btCancelar, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(Graficos->Count(), 0);
    QVERIFY(d.DensidadTipo == nullptr);
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::density_plotter_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::density_plotter_dialog_widget_test::DensityPlotterDialogTest)
#include "density_plotter_dialog_widget_test.moc"
