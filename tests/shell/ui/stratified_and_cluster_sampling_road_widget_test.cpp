// Stratified and cluster sampling from the menu, offscreen: open a table, choose the item,
// assign a variable, the strata or clusters and a frequency in the selector, type the sizes
// in the form and read the table in the output window.
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "shell/ui/main_window.h"
#include "stats/sampling/ui/cluster_sampling_dialog.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "stats/sampling/ui/stratified_sampling_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::stratified_and_cluster_sampling_road_widget_test {

using prueba::Elegir;
using prueba::FilaQueEmpiezaCon;
using prueba::Guion;
using prueba::Hijo;

namespace {

// The selector of the table's sampling variables: Peso, its domain and its frequency.
void Selector(QWidget& selector, const QString& titulo) {
  QCOMPARE(selector.windowTitle(), titulo);
  auto* variables = Hijo<QListWidget>(selector, "ListaVar");
  Elegir(*variables, {"Peso"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  Elegir(*variables, {"Dominio"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
  Elegir(*variables, {"Frec"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarFrec"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

// The main window shown with the sampling table open.
void AbrirLaMuestra(TCorvaMainForm& ventana) {
  ventana.show();
  QTRY_VERIFY(!ventana.FUnaVez);
  ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/muestreo.cdb2");
  QVERIFY(lastdata != nullptr);
}

// The text of the output window's newest document after the item's run.
QString Correr(TCorvaMainForm& ventana, const char* item, Guion& guion) {
  guion.Empezar();
  QAction* accion = ventana.findChild<QAction*>(item);
  if (!accion) return {};
  accion->trigger();
  if (!QTest::qWaitFor([&guion] { return guion.Terminado(); })) return {};
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  auto* documento = salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
  return documento ? documento->memo1->toPlainText() : QString();
}

}  // namespace

class StratifiedAndClusterSamplingRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Peso with its frequencies: a 1, 2, 2, 3, 4 (mean 2.4) and b 5, 6, 7, 7, 8 (mean 6.6);
  // with sizes 20 and 40 the combined mean is (20 · 2.4 + 40 · 6.6) / 60 = 5.2.
  void stratifiedFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      AbrirLaMuestra(ventana);
      Guion guion;
      guion.Agregar([](QWidget& s) { Selector(s, "Muestreo estratificado"); });
      QStringList listados;
      guion.Agregar([&listados](QWidget& opciones) {
        QVERIFY(qobject_cast<TMEstratificadoDialog*>(&opciones));
        auto* lista = Hijo<QListWidget>(opciones, "ListaEstratos");
        for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
        auto* tamanios = Hijo<QPlainTextEdit>(opciones, "MemoTamanios");
        for (const char* linea : {"20", "40"}) {
          QTest::keyClicks(tamanios, linea);
          QTest::keyClick(tamanios, Qt::Key_Return);
        }
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      const QString texto = Correr(ventana, "ItemMuestreoEstratificado", guion);
      QCOMPARE(listados, (QStringList{"a", "b"}));
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(FilaQueEmpiezaCon(texto, {"Estratos"}),
               (QStringList{"Estratos", "Variable", "N", "n", "Media", "E.E.", "LI(95)", "LS(95)",
                            "CV", "VR"}));
      QCOMPARE(FilaQueEmpiezaCon(texto, {"a", "Peso"}).mid(0, 5),
               (QStringList{"a", "Peso", "20", "5", "2.40"}));
      QCOMPARE(FilaQueEmpiezaCon(texto, {"b", "Peso"}).mid(0, 5),
               (QStringList{"b", "Peso", "40", "5", "6.60"}));
      QCOMPARE(FilaQueEmpiezaCon(texto, {"Todos", "Peso"}).mid(0, 5),
               (QStringList{"Todos", "Peso", "60", "10", "5.20"}));
    }
  }

  // Clusters a (total 12) and b (total 33) of 5 observations each, M = 10 and Ñ = 5:
  // N = 50, and the total 50 · 45 / 10 = 225.
  void clusterFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      AbrirLaMuestra(ventana);
      Guion guion;
      guion.Agregar([](QWidget& s) { Selector(s, "Muestreo por conglomerados"); });
      guion.Agregar([](QWidget& opciones) {
        QVERIFY(qobject_cast<TMConglomeradosDialog*>(&opciones));
        auto* panel = Hijo<TPanelDeEstimacion>(opciones, "PanelDeEstimacion");
        panel->rgCaracteristicas->findChildren<QRadioButton*>()[1]->click();
        QTest::keyClicks(Hijo<QLineEdit>(opciones, "EdConglomerados"), "10");
        QTest::keyClicks(Hijo<QLineEdit>(opciones, "EdTamanioPromedio"), "5");
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      const QString texto = Correr(ventana, "ItemMuestreoPorConglomerados", guion);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(FilaQueEmpiezaCon(texto, {"Variable"}),
               (QStringList{"Variable", "N", "Ñ", "n", "ñ", "Total", "E.E.", "LI(95)", "LS(95)",
                            "CV", "VR"}));
      QCOMPARE(FilaQueEmpiezaCon(texto, {"Peso"}).mid(0, 6),
               (QStringList{"Peso", "50", "5.00", "10", "5.00", "225.00"}));
    }
  }
};

}  // namespace corvana::stratified_and_cluster_sampling_road_widget_test

CORVANA_WIDGET_TEST(corvana::stratified_and_cluster_sampling_road_widget_test::StratifiedAndClusterSamplingRoadTest)
#include "stratified_and_cluster_sampling_road_widget_test.moc"
