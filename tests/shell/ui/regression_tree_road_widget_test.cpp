// "Análisis multivariado > Árboles de clasificación-regresión" from the main menu, offscreen:
// the real selector, then the form with its measure group, threshold and minimum size, into
// the output window and the graph window. A threshold that is no number reads 0, one with
// the other decimal separator is repaired, a minimum size of 0 reads 1; Cancel draws nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <optional>
#include <string>

#include "analysis/ui/output_window.h"
#include "charts/graph_collection.h"
#include "charts/series.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::regression_tree_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: Dosis 0, 3, 4, 10 and Rinde 0, 0, 1, 2.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  while (t.LeerNroCampos() < 2) t.AgregarColumna(tdReal);
  const char* nombres[] = {"Dosis", "Rinde"};
  for (int j = 1; j <= 2; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, tdReal);
  }
  t.AgregarFilas(4 - t.LeerNroRegistros());
  const char* columnas[2][4] = {{"0", "3", "4", "10"}, {"0", "0", "1", "2"}};
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= 4; ++i) t.grabarceldadirecta(Row{i}, Col{j}, columnas[j - 1][i - 1]);
}

void Seleccionar(QWidget& selector) {
  QCOMPARE(selector.windowTitle(), QStringLiteral("Árboles de clasificación-regresión"));
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
  QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QStringLiteral("Variables dependientes"));
  QCOMPARE(Hijo<QGroupBox>(selector, "CajaZ")->title(), QStringLiteral("Regresoras"));
  auto* variables = Hijo<QListWidget>(selector, "ListaVar");
  Elegir(*variables, {"Rinde"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  Elegir(*variables, {"Dosis"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

struct Eleccion {
  const char* umbral;
  int minimo;
  bool cancelar;
  int nodos;  // items of the drawn tree
};

}  // namespace

class RegressionTreeRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuThroughTheFormToTheTableAndTheTree() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    Ensayo(ventana);
    QAction* item = ventana.findChild<QAction*>("ItemArbolesDeClasificacionRegresion");
    QVERIFY(item);
    QVERIFY(item->isEnabled());

    // The sum of squares cuts Dosis at 3.5 (0 + 0.5), then the second half at 7: five nodes;
    // a threshold of 1.5 stops both children of the root; 4 records with the default
    // minimum size 5 stay at the root.
    const Eleccion elecciones[] = {{"no es un número", 0, false, 5},
                                   {"1,5", 1, false, 3},
                                   {nullptr, 5, false, 1},
                                   {"0", 1, true, 0}};
    int graficos = 0;
    for (const Eleccion& e : elecciones) {
      Guion guion;
      guion.Agregar(Seleccionar);
      guion.Agregar([&e](QWidget& d) {
        // The frame shows the form under the method's title.
        QCOMPARE(d.windowTitle(), QStringLiteral("Árboles de clasificación-regresión"));
        auto* medidas = Hijo<QGroupBox>(d, "rgMedidas");
        QCOMPARE(medidas->title(), QStringLiteral("Medidas de heterogeneidad dentro de nodos (H)"));
        const QList<QRadioButton*> botones = medidas->findChildren<QRadioButton*>();
        QCOMPARE(botones.size(), 2);
        QCOMPARE(botones[0]->text(), QStringLiteral("Deviance (suma (ni*ln(pi))"));
        QCOMPARE(botones[1]->text(), QStringLiteral("Suma de cuadrados corregida"));
        QVERIFY(botones[0]->isChecked());
        auto* umbral = Hijo<QLineEdit>(d, "edUmbral");
        QCOMPARE(umbral->text(), QStringLiteral("0"));
        auto* minimo = Hijo<QSpinBox>(d, "seTamanoMinimo");
        QCOMPARE(minimo->value(), 5);
        if (e.cancelar) {
          QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
          return;
        }
        botones[1]->click();
        if (e.umbral) umbral->setText(QString::fromUtf8(e.umbral));
        minimo->setValue(e.minimo);
        QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());
      if (e.cancelar) {
        QCOMPARE(Graficos->Count(), graficos);
        continue;
      }
      QCOMPARE(Graficos->Count(), ++graficos);
      const TSerie& arbol = *Graficos->GetGrafico(graficos - 1)->getSerie(0);
      QCOMPARE(arbol.Count(), e.nodos);
      QCOMPARE(arbol.getetiqueta(), std::string("Rinde"));
      auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
      QVERIFY(documento);
      const QString texto = documento->memo1->toPlainText();
      QVERIFY2(texto.contains(QStringLiteral("H= Suma de cuadrados corregida")), qPrintable(texto));
      QVERIFY2(texto.contains(QStringLiteral("Raiz")), qPrintable(texto));
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::regression_tree_road_widget_test

CORVANA_WIDGET_TEST(corvana::regression_tree_road_widget_test::RegressionTreeRoadTest)
#include "regression_tree_road_widget_test.moc"
