// The normalisation form offscreen: its captions, items and defaults; "Transformación" open
// to the three quantile methods only and back at "Identidad" on every method click; and a run
// with by-variables, where the form is shown once and each partition writes its own records
// of the same result column.
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/array_normalisation_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::array_normalisation_dialog_widget_test {

// Lists the captions in the order the buttons were added to the group; the ids used with button()
// and checkedId() are a separate numbering.
QStringList Textos(const QButtonGroup& g) {
  QStringList t;
  for (const QAbstractButton* b : g.buttons()) t << b->text();
  return t;
}

class ArrayNormalisationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void asDesigned() {
    TFMA_ADN_Normalizacion d;
    QCOMPARE(d.windowTitle(), QString("Normalización de micromatrices"));
    QCOMPARE(d.gbNormalizacion->title(), QString("Metodo de normalización"));
    QCOMPARE(
        Textos(*d.rgNormalizacion),
        QStringList({"Estandarizar", "Igualar quantiles 75", "Igualar quantiles 50",
                     "Igualar todos los cuantiles", "Escores normales", "Transformación rank"}));
    // QButtonGroup reports -1 when no button is checked: the form proposes no method, and
    // Opciones().metodo is therefore empty below.
    QCOMPARE(d.rgNormalizacion->checkedId(), -1);
    QCOMPARE(d.gbTransformacion->title(), QString("Transformación"));
    QCOMPARE(Textos(*d.rgTransformacion), QStringList({"Identidad", "log2", "log10", "ln"}));
    QCOMPARE(d.rgTransformacion->checkedId(), 0);
    QVERIFY(!d.gbTransformacion->isEnabled());
    QCOMPARE(d.cbSobreEscribir->text(), QString("Sobreescribir"));
    QVERIFY(!d.cbSobreEscribir->isChecked());
    QVERIFY(!d.Opciones().metodo);
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Normalización de micromatrices"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("MANOR"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Micromatrices"));
  }

  // Each method clicked after "log2" was chosen: open for 1, 2 and 3, and always reset.
  void transformationFollowsTheMethod() {
    TFMA_ADN_Normalizacion d;
    for (int metodo = 0; metodo < 6; ++metodo) {
      // A click on a disabled button does nothing, so log2 is chosen only where the previous
      // method left the group open. That happens before methods 2, 3 and 4; method 4 thus shows
      // that the reset also occurs when the group closes.
      if (d.gbTransformacion->isEnabled()) d.rgTransformacion->button(1)->click();
      d.rgNormalizacion->button(metodo)->click();
      QCOMPARE(d.gbTransformacion->isEnabled(), metodo >= 1 && metodo <= 3);
      QCOMPARE(d.rgTransformacion->checkedId(), 0);
      // The button id equals the numeric value of the method, so the buttons and the enumeration
      // must keep the same order.
      QCOMPARE(static_cast<int>(*d.Opciones().metodo), metodo);
    }
    // The method has to come first, because a later method click would put the transformation back
    // to "Identidad".
    d.rgNormalizacion->button(2)->click();
    d.rgTransformacion->button(3)->click();
    QCOMPARE(d.Opciones().transformacion, TTransformacionNormalizacion::Ln);
  }

  // Lots a and b of three records: ranks within each lot, in one column "RG_y".
  void byVariablesShowTheFormOnce() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::TablaDePrueba tabla{2, 6};
    prueba::LlenarColumna(*tabla, 1, tdReal, {"4", "1", "3", "10", "30", "20"});
    tabla->GrabarEtiqueta(1, "y");
    prueba::LlenarColumna(*tabla, 2, tdCategoria, {"a", "a", "a", "b", "b", "b"});
    tabla->GrabarEtiqueta(2, "lote");
    tabla->GrabarNroRegistros(6);
    // The global points into a table owned by this test, so it is set to null again after the run,
    // before the table is destroyed.
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    // The By role on "lote" is what splits the run into partitions a and b.
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::By, {"lote"}}};
    TFMA_ADN_Normalizacion d;
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
    int mostrado = 0;
    // Ejecutar does not return while the modal form is open, so the clicks must come from a timer
    // served by the form's own event loop.
    QTimer reloj;
    reloj.setInterval(5);
    connect(&reloj, &QTimer::timeout, &d, [&] {
      // Ticks before the form is the active modal window are skipped; otherwise they would be
      // counted and would click too early.
      if (!d.isVisible() || QApplication::activeModalWidget() != &d) return;
      // Accepting hides the form, so later ticks do not count it again; showing it for the second
      // lot would give 2.
      ++mostrado;
      d.rgNormalizacion->button(5)->click();
      d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    reloj.start();
    QVERIFY(d.Metodo->Ejecutar());
    lastdata = nullptr;
    QCOMPARE(mostrado, 1);
    // The table began with two columns, so both lots together have added just one.
    QCOMPARE(tabla->LeerNroCampos(), 3);
    QCOMPARE(QString::fromStdString(tabla->LeerEtiqueta(3)), QString("RG_y"));
    std::vector<std::string> rangos;
    for (int i = 1; i <= 6; ++i) rangos.push_back(tabla->LeerCelda(Row{i}, Col{3}));
    // Lot a holds 4, 1, 3 and ranks 3, 1, 2; lot b holds 10, 30, 20 and ranks 1, 3, 2. Ranking all
    // six together would have given lot b 4, 6, 5.
    QCOMPARE(rangos, (std::vector<std::string>{"3", "1", "2", "1", "3", "2"}));
  }
};

}  // namespace corvana::array_normalisation_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::array_normalisation_dialog_widget_test::ArrayNormalisationDialogTest)
#include "array_normalisation_dialog_widget_test.moc"
