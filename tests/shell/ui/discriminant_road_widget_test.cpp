// "Análisis discriminante" from the main menu, offscreen: the real selector, then the form
// with its spinner set to the two functions of three groups; "Aceptar" gives the output
// document "ADL", the saved scores and classification and one canonical plot in the graph
// window. A second request on the page "KNN" is refused without a measure, and with one gives
// the document "KVMC".
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <optional>
#include <string>

#include "analysis/ui/output_window.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/discriminant_dialog.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::discriminant_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: x1, x2 and Grupo, four records in each of the groups a, b and c.
void Ensayo(TCorvaMainForm& ventana) {
  // Opening without a file name gives a new table, which is then reached through the global
  // lastdata.
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  while (t.LeerNroCampos() < 3) t.AgregarColumna(tdReal);
  const char* nombres[] = {"x1", "x2", "Grupo"};
  for (int j = 1; j <= 3; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    // Only the third column is a category; the selector step later passes it as the grouping
    // variable, and x1 and x2 as the measurements.
    t.GrabarTipoDato(j, j < 3 ? tdReal : tdCategoria);
  }
  // Adds only the missing rows, so the table ends with 12 whatever number a new one starts with.
  t.AgregarFilas(12 - t.LeerNroRegistros());
  const char* x1[] = {"1", "2", "1.5", "2.2", "5", "6", "5.5", "6.4", "9", "10", "9.5", "8.7"};
  const char* x2[] = {"2", "1", "1.8", "2.5", "6", "5.5", "7", "6.1", "1", "2", "0.5", "1.6"};
  for (int i = 1; i <= 12; ++i) {
    t.grabarceldadirecta(Row{i}, Col{1}, x1[i - 1]);
    t.grabarceldadirecta(Row{i}, Col{2}, x2[i - 1]);
    // Integer division makes blocks of four: rows 1 to 4 give 0 and "a", rows 5 to 8 give 1 and
    // "b", rows 9 to 12 give 2 and "c". The x1 values of the blocks do not overlap, which keeps
    // the groups well apart.
    t.grabarceldadirecta(Row{i}, Col{3}, std::string(1, static_cast<char>('a' + (i - 1) / 4)));
  }
}

// Answers the variable selector and is the first step of both scripts. The measurements are passed
// before the group is picked because both choices are made in the same list, and each button acts
// on what is selected at that moment.
void Seleccionar(QWidget& selector) {
  QCOMPARE(selector.windowTitle(), QString("Análisis discriminante"));
  QCOMPARE(Hijo<QGroupBox>(selector, "CajaX")->title(), QString("Criterios de agrupamiento"));
  auto* variables = Hijo<QListWidget>(selector, "ListaVar");
  Elegir(*variables, {"x1", "x2"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  Elegir(*variables, {"Grupo"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

// Gives null both when there is no output window and when its widget is of another type, so
// callers must check the result before using it.
TOutPutForm* Salida(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  return salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
}

}  // namespace

// A single slot runs both pages on the same table and output document, because the second half
// depends on what the first left: the document pointer, its first page and the three saved
// columns.
class DiscriminantRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void bothPagesFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      // Kept so that the saved columns are later read from this table, whatever lastdata points to
      // by then.
      TGrilla* datos = lastdata;
      QAction* item = ventana.findChild<QAction*>("ItemAnalisisDiscriminante");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      QCOMPARE(item->text(), QString("Análisis discriminante"));

      Guion guion;
      guion.Agregar(Seleccionar);
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TDiscriminantDialog*>(&opciones);
        QVERIFY(d);
        // The number of functions is the smaller of groups minus one and variables: with three
        // groups and two variables, min(3 - 1, 2) = 2. Minimum and maximum coincide, so the
        // spinner allows no other value.
        QCOMPARE(d->SpinEdit1->minimum(), 2);
        QCOMPARE(d->SpinEdit1->maximum(), 2);
        QCOMPARE(d->SpinEdit1->value(), 2);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QCOMPARE(documento->Resultados.GetNickName(0), std::string("ADL"));
      QVERIFY(documento->memo1->toPlainText().contains("Funciones discriminantes canónicas"));
      // Three original columns, two canonical scores and one classification make 6.
      QCOMPARE(datos->LeerNroCampos(), 6);
      QCOMPARE(datos->LeerEtiqueta(4), std::string("Eje Canónico 1"));
      QCOMPARE(datos->LeerEtiqueta(5), std::string("Eje Canónico 2"));
      QCOMPARE(datos->LeerEtiqueta(6), std::string("Clasificación"));
      // Row 1 was entered in group "a", and the classification puts it back there.
      QCOMPARE(datos->LeerCelda(Row{1}, Col{6}), std::string("a"));
      QCOMPARE(Graficos->Count(), 1);
      QVERIFY(GraphForm);

      // The page "KNN": refused without a measure, then run with Euclidean.
      Guion otra;
      otra.Agregar(Seleccionar);
      // The messages are captured because the refusal has to be checked while the dialog is still
      // open, inside the step itself.
      otra.Agregar([&programa](QWidget& opciones) {
        auto* d = qobject_cast<TDiscriminantDialog*>(&opciones);
        QVERIFY(d);
        d->PageControl1->setCurrentIndex(TDiscriminantDialog::PaginaKNN);
        QListWidgetItem* euclidea = d->CheckListDistancias->item(
            d->Distancias->indecedeladistancia(TTipoDistancia::Euclidean));
        // Clearing this one measure is enough to leave none chosen, so the first click on the
        // button must be refused with the dialog still visible.
        euclidea->setCheckState(Qt::Unchecked);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        QVERIFY(opciones.isVisible());
        // Compares the whole list: no message had come before, so the refusal must be the only
        // one.
        QVERIFY(programa.ui.ui.Textos() ==
                std::vector<std::string>{"Seleccione al menos una medida de distancia"});
        euclidea->setCheckState(Qt::Checked);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      item->trigger();
      QTRY_VERIFY(otra.Terminado());
      // The second run adds its page to the same document, so the pointer obtained after the first
      // run is still the one to look at.
      QTRY_COMPARE(documento->TabSet->count(), 2);
      QCOMPARE(documento->Resultados.GetNickName(1), std::string("KVMC"));
      // Still 6: this run saves no columns in the table.
      QCOMPARE(datos->LeerNroCampos(), 6);
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::discriminant_road_widget_test

CORVANA_WIDGET_TEST(corvana::discriminant_road_widget_test::DiscriminantRoadTest)
#include "discriminant_road_widget_test.moc"
