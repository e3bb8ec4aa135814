// The picture-size dialog: its unit from the preference and kept there, the edits rewritten
// in each unit, the proportional edits and the restored letter, and OK sizing the window so
// that the picture gets exactly the size typed. The lengths are R's
// (graph_units_dialog_reference.R).
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_units_dialog.h"
#include "charts/ui/graph_window.h"
#include "core/resource_strings.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "tests/charts/ui/graph_window_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_units_dialog_widget_test {

namespace {

using prueba::AgregarGrafico;
using prueba::EscenaDeVentana;

// The preferences and the caption's unit as the test found them.
struct PreferenciasGuardadas {
  PreferenciasGuardadas() : antes(preferencias), unidad(prf_UnidadesTamanioGrafico) {}
  ~PreferenciasGuardadas() {
    preferencias = antes;
    prf_UnidadesTamanioGrafico = unidad;
  }
  std::vector<std::string> antes;
  int unidad;
};

// Resizes the window until its picture gets the size: a tab added a moment ago may still
// take its room from the picture.
bool DarTamanioDeImagen(TGraphForm& w, int ancho, int alto) {
  for (int intento = 0; intento < 5; ++intento) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (w.Image1->size() == QSize(ancho, alto)) return true;
    w.resize(w.width() + ancho - w.Image1->width(), w.height() + alto - w.Image1->height());
    QTest::qWait(10);
  }
  return w.Image1->size() == QSize(ancho, alto);
}

std::string Leido(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

class GraphUnitsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { preferencias.clear(); }

  void seAbreModalConLaUnidadDeLaPreferenciaYSeLibera() {
    PreferenciasGuardadas guardadas;
    EscenaDeVentana e;
    AgregarGrafico("a");
    e.Mostrar(0);
    QVERIFY(DarTamanioDeImagen(e.w, 378, 300));
    struct Caso {
      const char* preferencia;
      int unidad;
      std::string ancho, alto;
      const char* rotulo;
    };
    const Caso casos[] = {
        {nullptr, 0, "378", "300", "( 378 x 300 Pixeles)"},
        {"1", 1, "10.0", "7.9", "( 10.0 x 7.9 cm)"},
        {"2", 2, "3.9", "3.1", "( 3.9 x 3.1 plg)"},
        // A preference that names no unit is taken as pixels.
        {"7", 0, "378", "300", "( 378 x 300 Pixeles)"},
    };
    for (const Caso& c : casos) {
      preferencias.clear();
      if (c.preferencia) ActualizarPreferencias("prf_tamaniografico", std::string(c.preferencia));
      bool visto = false;
      prueba::AlMostrarse<TGraphUnitsDialog> paso([&](TGraphUnitsDialog& d) {
        visto = true;
        QCOMPARE(GraphUnitsDialog, &d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Tamaño del gráfico"));
        QVERIFY(d.cbProporcionalidad->isChecked());
        QCOMPARE(d.RadioGroup1->ItemIndex(), c.unidad);
        QCOMPARE(Leido(d.EdLabelWidth), c.ancho);
        QCOMPARE(Leido(d.EdLabelHeight), c.alto);
        // The focus follows the window's activation, which comes through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(d.EdLabelHeight->hasFocus(), 10000);
        d.btCancel->click();
      });
      e.w.TamanioDelGraficoClick();
      QVERIFY(visto);
      QCOMPARE(GraphUnitsDialog, nullptr);
      QVERIFY2(e.w.windowTitle().endsWith(QString::fromUtf8(c.rotulo)),
               qPrintable(e.w.windowTitle()));
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_tamaniografico").Entero, c.unidad);
    }
  }

  // Each unit click rewrites both edits and the caption and keeps the unit, which a window
  // made later (after a restart) captions in.
  void cambiarLaUnidadReescribeLasMedidasYSeConserva() {
    PreferenciasGuardadas guardadas;
    const prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    EscenaDeVentana e;
    AgregarGrafico("a");
    e.Mostrar(0);
    QVERIFY(DarTamanioDeImagen(e.w, 378, 300));
    TGraphUnitsDialog d(e.w, &e.w);
    d.show();
    struct Caso {
      int unidad;
      std::string ancho, alto;
      const char* rotulo;
    };
    const Caso casos[] = {
        {1, "10,0", "7,9", "( 10,0 x 7,9 cm)"},
        {2, "3,9", "3,1", "( 3,9 x 3,1 plg)"},
        {0, "378", "300", "( 378 x 300 Pixeles)"},
        {1, "10,0", "7,9", "( 10,0 x 7,9 cm)"},
    };
    for (const Caso& c : casos) {
      d.RadioGroup1->SetItemIndex(c.unidad);
      d.RadioGroup1Click();
      QCOMPARE(Leido(d.EdLabelWidth), c.ancho);
      QCOMPARE(Leido(d.EdLabelHeight), c.alto);
      QVERIFY2(e.w.windowTitle().endsWith(QString::fromUtf8(c.rotulo)),
               qPrintable(e.w.windowTitle()));
      QCOMPARE(prf_UnidadesTamanioGrafico, c.unidad);
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_tamaniografico").Entero, c.unidad);
    }
    d.close();
    prf_UnidadesTamanioGrafico = UnidadPixeles;
    prueba::ColeccionDeGraficosVacia otra;
    TGraphForm despues;
    QCOMPARE(prf_UnidadesTamanioGrafico, UnidadCentimetros);
  }

  void proporcionalesSigueAlOtroCampoYUnaLetraSeDeshace() {
    PreferenciasGuardadas guardadas;
    EscenaDeVentana e;
    AgregarGrafico("a");
    e.Mostrar(0);
    QVERIFY(DarTamanioDeImagen(e.w, 400, 300));
    TGraphUnitsDialog d(e.w, &e.w);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    d.EdLabelWidth->clear();
    QTest::keyClicks(d.EdLabelWidth, QStringLiteral("200"));
    QCOMPARE(Leido(d.EdLabelWidth), std::string("200"));
    QCOMPARE(Leido(d.EdLabelHeight), std::string("150"));
    QTest::keyClick(d.EdLabelWidth, Qt::Key_A);
    QCOMPARE(Leido(d.EdLabelWidth), std::string("200"));
    QCOMPARE(Leido(d.EdLabelHeight), std::string("150"));

    // Centimetres: one decimal; the height leads the width as well.
    d.RadioGroup1->SetItemIndex(UnidadCentimetros);
    d.RadioGroup1Click();
    d.EdLabelWidth->clear();
    QTest::keyClicks(d.EdLabelWidth, QStringLiteral("10"));
    QCOMPARE(Leido(d.EdLabelHeight), std::string("7.5"));
    d.EdLabelHeight->clear();
    QTest::keyClicks(d.EdLabelHeight, QStringLiteral("6"));
    QCOMPARE(Leido(d.EdLabelWidth), std::string("8.0"));

    // Without proportions the other edit stays.
    d.cbProporcionalidad->setChecked(false);
    d.EdLabelWidth->clear();
    QTest::keyClicks(d.EdLabelWidth, QStringLiteral("3"));
    QCOMPARE(Leido(d.EdLabelHeight), std::string("6"));
  }

  void aceptarDaALaImagenExactamenteElTamanio() {
    PreferenciasGuardadas guardadas;
    struct Caso {
      int unidad;
      const char *ancho, *alto;
      QSize imagen;  // an empty size: nothing resized
    };
    const Caso casos[] = {
        {1, "10", "5", {378, 189}},         // 10 / 2.54 x 96 = 377.95
        {1, "10,5", "5", {397, 189}},       // the wrong separator repaired
        {2, "2.5", "2", {240, 192}},        // inches
        {2, "1.5", "2", {144, 192}},        //
        {0, "250.5", "251.5", {250, 252}},  // halves to even
        {0, "abc", "200", {}},              // no number: closed, nothing resized
        {0, "", "200", {}},                 //
    };
    for (const Caso& c : casos) {
      EscenaDeVentana e;
      AgregarGrafico("a");
      e.Mostrar(0);
      QVERIFY(DarTamanioDeImagen(e.w, 330, 310));
      const QSize ventana = e.w.size();
      TGraphUnitsDialog d(e.w, &e.w);
      d.show();
      d.RadioGroup1->SetItemIndex(c.unidad);
      d.RadioGroup1Click();
      d.cbProporcionalidad->setChecked(false);
      d.EdLabelWidth->setText(QString::fromLatin1(c.ancho));
      d.EdLabelHeight->setText(QString::fromLatin1(c.alto));
      d.btOk->click();
      QCOMPARE(d.result(), int(QDialog::Accepted));
      QVERIFY(!d.isVisible());
      if (c.imagen.isEmpty()) {
        QTest::qWait(20);
        QCOMPARE(e.w.size(), ventana);
      } else {
        QTRY_COMPARE(e.w.Image1->size(), c.imagen);
      }
    }
  }
};

}  // namespace corvana::graph_units_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::graph_units_dialog_widget_test::GraphUnitsDialogTest)
#include "graph_units_dialog_widget_test.moc"
