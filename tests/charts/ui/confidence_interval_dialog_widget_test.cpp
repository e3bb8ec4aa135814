// The confidence-interval simulation's dialog, offscreen: its captions and controls, a
// rejected mean or variance that keeps it open, and OK building the graph of the intervals;
// the tools window's spin adapter with the range, step and typing the series sets.
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <memory>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/interval_series.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/ui/confidence_interval_dialog.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/platform/platform_random.h"
#include "core/ui/radio_group.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::confidence_interval_dialog_widget_test {

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// Replaces the reseeding hook with one that sets seed 12345, so the random samples repeat from run
// to run, and puts the earlier hook back at the end. Resembrar returns a reference, which is what
// lets the assignments below change the hook itself.
struct SemillaFija {
  SemillaFija() : anterior(TSerieIntervalos::Resembrar()) {
    TSerieIntervalos::Resembrar() = [] { PlatformRandom::FijarSemilla(12345); };
  }
  ~SemillaFija() { TSerieIntervalos::Resembrar() = anterior; }
  std::function<void()> anterior;
};

// Typing needs both the spin box and the line edit inside it to be writable; a box without a line
// edit counts as not writable.
bool Escribible(QSpinBox* s) {
  auto* linea = s->findChild<QLineEdit*>();
  return linea && !linea->isReadOnly() && !s->isReadOnly();
}

}  // namespace

class ConfidenceIntervalDialogTest : public QObject {
  Q_OBJECT

  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void captionsAndControls() {
    TFIntervalosDeConfianzaDidacticosDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Generación de intervalos de confianza"));
    QCOMPARE(d.GroupBox1->title(), QStringLiteral("Muestrear desde una  normal con..."));
    QCOMPARE(d.BitBtn1->text(), QStringLiteral("Aceptar"));
    QCOMPARE(d.BitBtn2->text(), QStringLiteral("Cancelar"));
    QCOMPARE(d.BitBtn3->text(), QStringLiteral("Ayuda"));
    QCOMPARE(d.Label5->text(), QStringLiteral("Tamaño muestral"));
    QCOMPARE(d.Label2->text(), QStringLiteral("Intervalos"));
    QCOMPARE(d.Label1->text(), QStringLiteral("Confianza"));
    // The parameter choice is hidden yet keeps index 0; the OK test expects the same 0 in
    // Fparametro, with texts for the mean.
    QVERIFY(d.RadioGroup1->isHidden());
    QCOMPARE(d.RadioGroup1->ItemIndex(), 0);
    // The boxes and labels are bound to the Normal model's two parameters, whose values
    // (0 and 1) they show as reals.
    QVERIFY(d.Densidad() != nullptr);
    QCOMPARE(d.Densidad()->GetDistribucion(), static_cast<int>(dtnormal));
    QVERIFY(d.Densidad()->LosParametros.GetCampoEdicion(0) != nullptr);
    QVERIFY(d.Densidad()->LosParametros.GetCampoEdicion(1) != nullptr);
    QCOMPARE(d.edMedia->text(), QStringLiteral("0.0"));
    QCOMPARE(d.EdVarianza->text(), QStringLiteral("1.0"));
    QCOMPARE(d.lbMedia->text(), QStringLiteral("media"));
    QCOMPARE(d.lbVarianza->text(), QStringLiteral("varianza"));
    struct Caso {
      QSpinBox* spin;
      int minimo, maximo, paso, valor;
      bool escribible;
    };
    // Only the sample size takes typing. The interval count starts at 100 and moves in steps of
    // 10, so its arrows stay on multiples of ten between 10 and 500.
    for (const Caso& c : {Caso{d.seN, 1, 1000, 1, 10, true}, Caso{d.seIntervalos, 10, 500, 10, 100, false},
                          Caso{d.seConfianza, 50, 99, 1, 95, false}}) {
      QCOMPARE(c.spin->minimum(), c.minimo);
      QCOMPARE(c.spin->maximum(), c.maximo);
      QCOMPARE(c.spin->singleStep(), c.paso);
      QCOMPARE(c.spin->value(), c.valor);
      QCOMPARE(Escribible(c.spin), c.escribible);
    }
  }

  void rejectedParametersKeepTheDialogOpen() {
    struct Caso {
      const char* media;
      const char* varianza;
    };
    // One mean that is no number, then a negative and a zero variance: a variance has to be
    // strictly positive to be accepted.
    for (const Caso& c : {Caso{"abc", "1"}, Caso{"0", "-2"}, Caso{"0", "0"}}) {
      // The doubles are built anew each turn, so neither messages nor graphs of one case count in
      // the next.
      prueba::UiDePrueba ui;
      prueba::VentanaDeGraficosDePrueba ventana;
      Coleccion coleccion;
      TFIntervalosDeConfianzaDidacticosDialog d;
      d.edMedia->setText(QString::fromLatin1(c.media));
      d.EdVarianza->setText(QString::fromLatin1(c.varianza));
      // The handler is called directly, without showing the dialog. A QDialog's result starts as
      // Rejected, so the check below shows that the handler did not accept, not that a window
      // stayed on screen.
      d.BitBtn1Click();
      QVERIFY2(!ui.ui.mensajes.empty(), c.media);
      QCOMPARE(ui.ui.mensajes.front().tipo, TipoMensaje::Error);
      QVERIFY(d.result() != QDialog::Accepted);
      QCOMPARE(Graficos->Count(), 0);
      // The dialog still holds the model after a rejection, so the values can be corrected and OK
      // pressed again; after a success it is null, as the next test checks.
      QVERIFY(d.Densidad() != nullptr);
    }
  }

  void okBuildsTheGraphOfTheIntervals() {
    prueba::UiDePrueba ui;
    prueba::VentanaDeGraficosDePrueba ventana;
    Coleccion coleccion;
    SemillaFija semilla;
    TFIntervalosDeConfianzaDidacticosDialog d;
    // None of these five values is the dialog's initial one (0, 1, 10, 100 and 95), so a box that
    // was ignored would show up in the series.
    d.edMedia->setText(QStringLiteral("3.5"));
    d.EdVarianza->setText(QStringLiteral("2"));
    d.seN->setValue(15);
    d.seIntervalos->setValue(60);
    d.seConfianza->setValue(80);
    d.BitBtn1Click();
    QVERIFY(ui.ui.mensajes.empty());
    QCOMPARE(d.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(d.Densidad() == nullptr);
    QCOMPARE(Graficos->Count(), 1);
    TGrafico& g = *Graficos->GetGrafico(0);
    QCOMPARE(g.Count(), 1);
    auto* s = dynamic_cast<TSerieIntervalos*>(g.getSerie(0));
    QVERIFY(s != nullptr);
    QCOMPARE(static_cast<int>(s->FTipo), static_cast<int>(stIntervalos));
    QCOMPARE(s->Fn, 15);
    QCOMPARE(s->Fintervalos, 60);
    QCOMPARE(s->Fconfianza, 80);
    QCOMPARE(s->Fparametro, 0);
    QCOMPARE(s->Count(), 60);
    QCOMPARE(s->getetiqueta(), std::string("Media"));
    QCOMPARE(s->Fbrush.Color, g.Paleta->Getcolor(0));
    // The model passed to the series with no box bound any more.
    QCOMPARE(s->GetDensidad().Serie, static_cast<TSerie*>(s));
    QCOMPARE(s->GetDensidad().LosParametros.getvalor(0), 3.5);
    QCOMPARE(s->GetDensidad().LosParametros.getvalor(1), 2.0);
    QVERIFY(s->GetDensidad().LosParametros.GetCampoEdicion(0) == nullptr);
    QVERIFY(s->GetDensidad().LosParametros.GetEtiqueta(1) == nullptr);
    QCOMPARE(g.Titulo->FText, std::string("Intervalos de confianza para la media"));
    // With position 0, rfind can match only at the start, so a result of 0 means the text begins
    // with the prefix. The figure after it depends on the samples and is left unchecked.
    QCOMPARE(g.SubTitulo->FText.rfind("Cobertura: ", 0), std::size_t{0});
    // The X axis spans the interval count, from 0 to 60, and is labelled without decimals.
    const TEjeX& x = *g.coordenadas->EjeX;
    QCOMPARE(x.FMin, 0.0);
    QCOMPARE(x.FMax, 60.0);
    QCOMPARE(x.LaEscala->GetDecimales(), 0);
    QCOMPARE(x.etiqueta->FText, std::string("Intervalos"));
    // The series may have a Y axis of its own; without one, the first Y axis of the frame serves.
    const TEje& y = s->FEjeY ? *s->FEjeY : g.coordenadas->PrimerEjeY();
    QCOMPARE(y.etiqueta->FText, std::string("Media"));
    QCOMPARE(y.Fbase, 3.5);
    // The boxes are the dialog's again to edit without touching the series.
    d.edMedia->setText(QStringLiteral("9"));
    QCOMPARE(s->GetDensidad().LosParametros.getvalor(0), 3.5);
  }

  void cancelBuildsNothing() {
    Coleccion coleccion;
    auto d = std::make_unique<TFIntervalosDeConfianzaDidacticosDialog>();
    // exec() blocks, so the click is queued beforehand and runs once its event loop starts.
    QTimer::singleShot(0, d.get(), [&] { d->BitBtn2->click(); });
    QCOMPARE(d->exec(), static_cast<int>(QDialog::Rejected));
    // Destroyed before counting, so that its destruction is covered as well.
    d.reset();
    QCOMPARE(Graficos->Count(), 0);
  }

  void theSpinAdapterTakesRangeStepAndTyping() {
    QSpinBox caja;
    NumericoQt spin(&caja);
    int cambios = 0;
    spin.AlCambiar([&] { ++cambios; });
    // 700 lies beyond the range set next. The handler is already attached while the setters run,
    // and the count of 0 checked further down demands that changes made by code stay silent.
    spin.SetValue(700);
    spin.SetRango(5, 500);
    spin.SetIncremento(1);
    spin.SetEscribible(false);
    QCOMPARE(caja.minimum(), 5);
    QCOMPARE(caja.maximum(), 500);
    QCOMPARE(caja.singleStep(), 1);
    QVERIFY(!Escribible(&caja));
    QCOMPARE(cambios, 0);
    // This is the step the arrows take: it has to notify once, even while typing is off.
    caja.stepBy(1);
    QCOMPARE(cambios, 1);
    spin.SetEscribible(true);
    QVERIFY(Escribible(&caja));
  }
};

}  // namespace corvana::confidence_interval_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::confidence_interval_dialog_widget_test::ConfidenceIntervalDialogTest)
#include "confidence_interval_dialog_widget_test.moc"
