// The three correlation commands from the main menu, offscreen: open a CDB2 table, choose the
// command, assign the variables in the real selector and read the result in the output
// window; the coefficients go through their options dialog, once into the output window and
// once, saved as a table, into a new data window with no document added.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <functional>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::correlation_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

struct Camino {
  const char* item;
  QString titulo;
  QStringList y, z;
  // Set for the command with an options dialog: what is done there before "Aceptar".
  std::function<void(QWidget&)> opciones;
  QStringList textos;  // in the output window's text; none when saved as a table
};

void AListaGuardada(QWidget& d) {
  Hijo<GrupoDeRadio>(d, "rgPresentacion")->findChildren<QRadioButton*>().at(1)->click();
  Hijo<QCheckBox>(d, "cbResultadosComoTabla")->click();
}

}  // namespace

class CorrelationRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachCorrelationCommandReachesItsOutput() {
    prueba::ProgramaDeCamino programa;
    const Camino caminos[] = {
        {"ItemCoeficientesDeCorrelacion",
         "Coeficientes de correlación",
         {"Rendimiento", "Altura"},
         {},
         [](QWidget&) {},
         {"Correlación de Pearson: Coeficientes\\probabilidades"}},
        {"ItemCorrelacionesParciales",
         "Correlaciones parciales",
         {"Rendimiento", "Altura"},
         {"Peso"},
         nullptr,
         {"Coeficientes\\probabilidades", "Variables fijadas"}},
        {"ItemAnalisisDeSenderoPathAnalysis",
         "Análisis de sendero (path analysis)",
         {"Rendimiento"},
         {"Altura", "Peso"},
         nullptr,
         {"Variable dependiente: Rendimiento; n=11", "Directa", "r total"}},
        // Last, as the new data window becomes the active table.
        {"ItemCoeficientesDeCorrelacion",
         "Coeficientes de correlación",
         {"Rendimiento", "Altura"},
         {},
         AListaGuardada,
         {}},
    };
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
    TGrilla* datos = lastdata;
    QVERIFY(datos != nullptr);
    // A third numeric variable for the fixed and independent roles.
    datos->AgregarColumna(tdReal);
    const int peso = datos->LeerNroCampos();
    datos->GrabarEtiqueta(peso, "Peso");
    for (int i = 1; i <= datos->LeerNroRegistros(); ++i)
      datos->grabarceldadirecta(Row{i}, Col{peso}, std::to_string((i * 7) % 5 + i));
    int documentos = 0;
    for (const Camino& c : caminos) {
      Guion guion;
      guion.Agregar([&c](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), c.titulo);
        // The selector keeps the roles of the table's last run.
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, c.y);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        if (!c.z.isEmpty()) {
          Elegir(*variables, c.z);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        }
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      if (c.opciones)
        guion.Agregar([&c](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), c.titulo);
          c.opciones(opciones);
          QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        });
      guion.Empezar();
      QAction* item = ventana.findChild<QAction*>(c.item);
      QVERIFY2(item, c.item);
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY2(programa.ui.ui.mensajes.empty(), c.item);

      if (c.textos.isEmpty()) {
        // The kept pairs went into a new data window, the active table now.
        QVERIFY(lastdata != datos);
        QCOMPARE(lastdata->LeerNroCampos(), 5);
        QCOMPARE(QString::fromStdString(lastdata->LeerEtiqueta(4)), QString("Pearson"));
        QCOMPARE(lastdata->LeerNroRegistros(), 4);
        QCOMPARE(lastdata->LeerDecimales(5), 6);
      } else {
        ++documentos;
      }
      auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
      QVERIFY(documento);
      QCOMPARE(documento->TabSet->count(), documentos);
      const QString texto = documento->memo1->toPlainText();
      for (const QString& t : c.textos) QVERIFY2(texto.contains(t), qPrintable(texto));
    }
  }
};

}  // namespace corvana::correlation_road_widget_test

CORVANA_WIDGET_TEST(corvana::correlation_road_widget_test::CorrelationRoadTest)
#include "correlation_road_widget_test.moc"
