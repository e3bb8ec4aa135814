// The probability calculator from the menu, offscreen: the kept dialog shown modally with
// the main window's formula evaluator, a binomial computed from typed values, and the next
// opening back at the normal law; "Ayuda" opens its document.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "shell/analysis_commands.h"
#include "stats/inference/ui/probability_dialog.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::probability_road_widget_test {

namespace {

using Mostrado = prueba::AlMostrarse<TProbabilidadesDialog>;

void Escribir(QLineEdit* caja, const QString& texto) {
  QTest::mouseClick(caja, Qt::LeftButton);
  caja->selectAll();
  QTest::keyClick(caja, Qt::Key_Delete);
  QTest::keyClicks(caja, texto);
}

}  // namespace

class ProbabilityRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuItemShowsTheKeptCalculator() {
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    RegistrarComandosDeAnalisis();
    Escenario e;
    e.EsperarPresentacion();
    prueba::EscritorioDePrueba escritorio(true);
    QAction* item = e.ventana->findChild<QAction*>("ItemProbabilidadesYCuantiles");
    QVERIFY(item && item->isEnabled());

    TProbabilidadesDialog* primero = nullptr;
    QStringList leidos;
    {
      Mostrado paso([&](TProbabilidadesDialog& d) {
        primero = &d;
        QVERIFY(d.isModal());
        d.Distribuciones[LeyBinomial]->click();
        // The main window's evaluator reads the parameters: 20/2 trials.
        Escribir(d.Edits[0], "20/2");
        Escribir(d.Edits[1], "0.5");
        Escribir(d.Cuantil, "5");
        QTest::keyClick(d.Cuantil, Qt::Key_Enter);
        leidos << d.Probabilidad->text() << d.CompProb->text() << d.ProbPuntual->text();
        // A name that is no function of the formula language is no number.
        Escribir(d.Edits[1], "abc");
        QTest::keyClick(d.Edits[1], Qt::Key_Return);
        d.reject();
      });
      item->trigger();
      QCOMPARE(paso.corridas, 1);
    }
    QCOMPARE(leidos, (QStringList{"0.623046875", "0.376953125", "0.24609375"}));
    QCOMPARE(e.ui.ui.Textos(),
             std::vector<std::string>{"Algún parámetro especificado no es numérico"});

    {
      Mostrado paso([&](TProbabilidadesDialog& d) {
        QCOMPARE(&d, primero);
        QCOMPARE(d.LeyElegida(), static_cast<int>(LeyNormal));
        QCOMPARE(d.Edits[0]->text(), QString("0"));
        QCOMPARE(d.Edits[1]->text(), QString("1"));
        QVERIFY(d.Cuantil->text().isEmpty());
        d.BitBtn1->click();
        d.reject();
      });
      item->trigger();
      QCOMPARE(paso.corridas, 1);
    }
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino).contains("Probabilidades"));
  }
};

}  // namespace corvana::probability_road_widget_test

CORVANA_WIDGET_TEST(corvana::probability_road_widget_test::ProbabilityRoadTest)
#include "probability_road_widget_test.moc"
