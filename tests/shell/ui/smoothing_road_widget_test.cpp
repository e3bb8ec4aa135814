// "Suavizados y ajustes" from the main menu and "Suavizado" from the time-series menu,
// offscreen, into the real table, output and graph windows: two responses and one ordering
// variable give two new columns, two subtitles and one graph holding both responses' series.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::smoothing_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

// Rendimiento and Peso smoothed against Dosis; the dialog accepted as it comes, or without
// overwriting the saved columns.
void Correr(TCorvaMainForm& ventana, const char* item, bool sobreescribir) {
  Guion guion;
  guion.Agregar([](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), QStringLiteral("Suavizados y ajustes"));
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, {"Rendimiento", "Peso"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    Elegir(*variables, {"Dosis"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  });
  guion.Agregar([sobreescribir](QWidget& d) {
    // The operator presents its form under the command's title.
    QCOMPARE(d.objectName(), QStringLiteral("FRegresionNoParametrica"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Suavizados y ajustes"));
    // Twelve cases: half of them for the local regression.
    QCOMPARE(Hijo<QLineEdit>(d, "edF")->text(), QStringLiteral("0.50000"));
    QVERIFY(!Hijo<QCheckBox>(d, "cbParticionesenelMismoGraficco")->isHidden());
    if (!sobreescribir) Hijo<QCheckBox>(d, "cbsobreescribir")->click();
    QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
  });
  guion.Empezar();
  QAction* accion = ventana.findChild<QAction*>(item);
  QVERIFY(accion);
  QVERIFY(accion->isEnabled());
  accion->trigger();
  QTRY_VERIFY(guion.Terminado());
  QTest::qWait(50);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

}  // namespace

class SmoothingRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void bothMenuItemsSaveTheColumnsWriteTheSubtitlesAndDraw() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/regresion.cdb2");
      QVERIFY(lastdata != nullptr);
      const int columnas = lastdata->LeerNroCampos();

      const char* const items[] = {"ItemSuavizadosYAjustes", "ItemSuavizado"};
      for (int vez = 0; vez < 2; ++vez) {
        // The second run keeps the first one's columns and adds two more.
        Correr(ventana, items[vez], vez == 0);
        QVERIFY(programa.ui.ui.mensajes.empty());
        QCOMPARE(lastdata->LeerNroCampos(), columnas + 2 * (vez + 1));
        const std::string rendimiento = lastdata->LeerEtiqueta(columnas + 2 * vez + 1);
        const std::string peso = lastdata->LeerEtiqueta(columnas + 2 * vez + 2);
        QVERIFY2(rendimiento.rfind("LOWESS_0.5_Rendimiento*Dosis", 0) == 0, rendimiento.c_str());
        QVERIFY2(peso.rfind("LOWESS_0.5_Peso*Dosis", 0) == 0, peso.c_str());
        QVERIFY(!lastdata->LeerCelda(Row(1), Col(columnas + 2 * vez + 1)).empty());

        const QString texto = prueba::TextoDeSalida(ventana, vez);
        QVERIFY2(texto.contains("valores esperados para Rendimiento dado Dosis de la grilla de "
                                "datos"),
                 qPrintable(texto));
        QVERIFY(texto.contains("valores esperados para Peso dado Dosis de la grilla de datos"));

        QCOMPARE(Graficos->Count(), vez + 1);
        TGrafico& g = *Graficos->GetGrafico(vez);
        QStringList etiquetas;
        for (int s = 0; s < g.Count(); ++s)
          etiquetas << QString::fromStdString(g.getSerie(s)->getetiqueta());
        QCOMPARE(etiquetas,
                 QStringList({"Rendimiento", "Rendimiento_Predichos", "Peso", "Peso_Predichos"}));
        QCOMPARE(QString::fromStdString(g.Titulo->FText), QStringLiteral("LOWESS"));
        QVERIFY(GraphForm);
        QCOMPARE(G, &g);
        QCOMPARE(GraphForm->TabSet->currentIndex(), vez);
      }
    }
  }
};

}  // namespace corvana::smoothing_road_widget_test

CORVANA_WIDGET_TEST(corvana::smoothing_road_widget_test::SmoothingRoadTest)
#include "smoothing_road_widget_test.moc"
