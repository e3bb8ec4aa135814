// The road of frequency tables, offscreen on the real main window: open a CDB2 table,
// choose "Tablas de frecuencias", assign a real and a categorical variable and a by-variable
// with two values in the real selector, and accept the options dialog once per variable and
// partition; the output window holds one table per variable and partition whose counts are
// R's (tests/stats/descriptive/frequency_table_reference.R); and a normal fitted on the page
// "Ajustes", whose expected frequencies, chi-square and p are R's
// (tests/stats/descriptive/frequency_fit_reference.R).
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "stats/descriptive/ui/frequency_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/descriptive/frequency_fit_reference.h"
#include "tests/stats/descriptive/frequency_table_reference.h"
#include "tests/support/widget_tests.h"

namespace corvana::frequency_tables_road_widget_test {

using prueba::Elegir;
using prueba::Hijo;
namespace ref = prueba::referencia_frecuencias;
namespace ref_ajustes = prueba::referencia_ajustes;

namespace {

// Runs each step on the next dialog shown, counting every showing: the options dialog of
// this analysis comes up again, the same widget, once per variable and partition.
class GuionDeMuestras : public QObject {
 public:
  GuionDeMuestras() { qApp->installEventFilter(this); }
  ~GuionDeMuestras() override { qApp->removeEventFilter(this); }
  void Agregar(std::function<void(QDialog&)> paso) { pasos_.push_back(std::move(paso)); }
  bool Terminado() const { return siguiente_ == pasos_.size(); }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* dialogo = qobject_cast<QDialog*>(objeto);
    if (evento->type() == QEvent::Show && dialogo && dialogo->isWindow() && !Terminado()) {
      auto paso = pasos_[siguiente_++];
      QTimer::singleShot(0, dialogo, [paso, dialogo] { paso(*dialogo); });
      // A step that failed leaves its dialog open: close it, so the test never hangs.
      QTimer::singleShot(3000, dialogo, [d = QPointer<QDialog>(dialogo)] {
        if (d && d->isVisible()) d->reject();
      });
    }
    return false;
  }

 private:
  std::vector<std::function<void(QDialog&)>> pasos_;
  std::size_t siguiente_ = 0;
};

QStringList Conteos(const int* c, int n) {
  QStringList r;
  for (int i = 0; i < n; ++i) r << QString::number(c[i]);
  return r;
}

}  // namespace

class FrequencyTablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void everyVariableAndPartitionGetsItsTableWithRsCounts() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/frecuencias.cdb2");
      QVERIFY(lastdata != nullptr);

      GuionDeMuestras guion;
      guion.Agregar([](QDialog& selector) {
        QCOMPARE(selector.windowTitle(), QString("Tablas de frecuencias"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Peso", "Color"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
        Elegir(*variables, {"Sitio"});
        Hijo<QPushButton>(selector, "BtnPasarBy")->click();
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      QPointer<QDialog> opciones;
      QStringList rotulos;
      bool referenciaEnLaCorrida = true;
      const auto aceptar = [&](QDialog& d) {
        referenciaEnLaCorrida = referenciaEnLaCorrida && FrequencyDialog == &d;
        QVERIFY(qobject_cast<TFrequencyDialog*>(&d));
        if (!opciones) opciones = &d;
        QCOMPARE(&d, opciones.data());
        rotulos << Hijo<QLabel>(d, "LbNombreVariable")->text();
        auto* todas = Hijo<QCheckBox>(d, "cbUsarCalculoAutomaticoEnTodosLosCasos");
        if (todas->isChecked()) QTest::mouseClick(todas, Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
      };
      for (int i = 0; i < 4; ++i) guion.Agregar(aceptar);
      QAction* item = ventana.findChild<QAction*>("ItemTablasDeFrecuencias");
      QVERIFY(item);
      item->trigger();
      QTRY_VERIFY2(guion.Terminado(), qPrintable(rotulos.join('|')));
      QTRY_VERIFY(!opciones);  // released after the run
      QVERIFY(referenciaEnLaCorrida);
      QVERIFY(FrequencyDialog == nullptr);
      QCOMPARE(rotulos, (QStringList{"Variable: Peso (Real)", "Variable: Color (Categórica)",
                                     "Variable: Peso (Real)", "Variable: Color (Categórica)"}));

      QVERIFY(programa.ui.ui.mensajes.empty());
      const QString texto = prueba::TextoDeSalida(ventana, 0);
      QVERIFY2(texto.contains("Tablas de frecuencias"), qPrintable(texto));
      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento->TabSet->tabText(0).contains("TablaFrec"));

      // FA is the last column but one.
      const auto fa = [&](const QString& sitio, const QString& variable, int clases) {
        QStringList r;
        for (int i = 1; i <= clases; ++i) {
          const QStringList c =
              prueba::FilaQueEmpiezaCon(texto, {sitio, variable, QString::number(i)});
          r << (c.size() >= 2 ? c[c.size() - 2] : QString());
        }
        return r;
      };
      QCOMPARE(fa("Norte", "Peso", 3), Conteos(ref::PesoNorte, 3));
      QCOMPARE(fa("Sur", "Peso", 3), Conteos(ref::PesoSur, 3));
      QCOMPARE(fa("Norte", "Color", 3), Conteos(ref::ColorNorte, 3));
      QCOMPARE(fa("Sur", "Color", 3), Conteos(ref::ColorSur, 3));
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Sur", "Color", "3"}).value(3), QString("verde"));
      QVERIFY(prueba::FilaQueEmpiezaCon(texto, {"Norte", "Peso", "4"}).isEmpty());
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Sitio", "Variable", "Clase"}).mid(3),
               (QStringList{"LI", "LS", "MC", "FA", "FR"}));
    }
  }

  void aNormalFittedOnThePageAjustesGivesRsExpectedFrequenciesAndTest() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/frecuencias.cdb2");
      QVERIFY(lastdata != nullptr);

      GuionDeMuestras guion;
      guion.Agregar([](QDialog& selector) {
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Peso"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QDialog& d) {
        // Every observed column, so that every expected one follows it.
        for (const char* c : {"cbfaa", "cbfra"}) {
          auto* caja = Hijo<QCheckBox>(d, c);
          if (!caja->isChecked()) QTest::mouseClick(caja, Qt::LeftButton);
        }
        Hijo<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
        QRadioButton* normal = nullptr;
        for (auto* b : Hijo<QGroupBox>(d, "RbDistribucion")->findChildren<QRadioButton*>())
          if (b->text() == "Normal") normal = b;
        QVERIFY(normal);
        // A radio button stretched by its layout takes clicks on its indicator and text
        // only; click() is that click.
        normal->click();
        QVERIFY(Hijo<QCheckBox>(d, "cbp")->isChecked());
        QVERIFY(Hijo<QCheckBox>(d, "cbLIabierto")->isChecked());
        QVERIFY(Hijo<QCheckBox>(d, "CbLSabierto")->isChecked());
        QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
      });
      ventana.findChild<QAction*>("ItemTablasDeFrecuencias")->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTRY_VERIFY(FrequencyDialog == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      const QString texto = prueba::TextoDeSalida(ventana, 0);
      QVERIFY2(texto.contains("Ajuste: Normal con estimación de parámetros: Media= 4.23750 y "
                              "varianza= 5.03450"),
               qPrintable(texto));
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Variable", "Clase"}).mid(2),
               (QStringList{"LI", "LS", "MC", "FA", "FR", "FAA", "FRA", "E(FA)", "E(FR)", "E(FAA)",
                            "E(FRA)", "Chi-Cuadrado", "p"}));
      // A shown number equals R's to its last shown digit.
      const auto igual = [](const QString& mostrado, double r) {
        const int decimales =
            mostrado.contains('.') ? int(mostrado.size() - mostrado.indexOf('.') - 1) : 0;
        return std::fabs(mostrado.toDouble() - r) <= 0.5 * std::pow(10.0, -decimales) + 1e-12;
      };
      for (int i = 1; i <= 4; ++i) {
        const QStringList c = prueba::FilaQueEmpiezaCon(texto, {"Peso", QString::number(i)});
        // Counted from the row's end: FA ... E(FRA), Chi-Cuadrado, and p on the last row only.
        const int n = int(c.size()) - (i == 4 ? 1 : 0);
        QVERIFY2(n >= 11, qPrintable(c.join('|')));
        QCOMPARE(c[n - 9], QString::number(ref_ajustes::PesoFA[i - 1]));
        QVERIFY2(igual(c[n - 5], ref_ajustes::PesoEFA[i - 1]), qPrintable(c.join('|')));
        QVERIFY2(igual(c[n - 1], ref_ajustes::PesoCHI[i - 1]), qPrintable(c.join('|')));
        if (i == 4) QVERIFY2(igual(c[n], ref_ajustes::PesoPChi), qPrintable(c.join('|')));
      }
    }
  }
};

}  // namespace corvana::frequency_tables_road_widget_test

CORVANA_WIDGET_TEST(corvana::frequency_tables_road_widget_test::FrequencyTablesRoadTest)
#include "frequency_tables_road_widget_test.moc"
