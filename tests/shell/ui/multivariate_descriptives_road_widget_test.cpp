// "Correlaciones canónicas" and "Estadística descriptiva multivariada" from the main menu,
// offscreen, through the real selector into the output window: the canonical dialog shows
// its saving controls with their box and saves the variates; the descriptive dialog, kept
// between runs, disables and unchecks the group-based boxes without classification
// variables, bounds its spin edits by the variables, and shows the settings of the last run
// again; "Cancelar" writes nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <optional>

#include "analysis/ui/output_window.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::multivariate_descriptives_road_widget_test {

using prueba::Elegir;
using prueba::FilaQueEmpiezaCon;
using prueba::Guion;
using prueba::Hijo;

namespace {

// Object names of the boxes that need a classification variable. The first run expects each of
// them disabled and unchecked, the second, with g assigned, expects each enabled. The names are
// looked up as written, so the uneven capitals must match those of the dialog.
const char* const kGrupales[] = {"cbMatrizCovarianzasComunN",
                                 "CbMatrizCovarianzasComunN1",
                                 "cbMCovEntreMaxVerosimil",
                                 "cbMCovEntreInsesgada",
                                 "cbMatrizCorrelacionComun",
                                 "cbMatrizCorrelacionEntre",
                                 "cbMatrizSumaCuadradosYProductosCruzadosComun",
                                 "cbMatrizSumaCuadradosYProductosCruzadosEntre",
                                 "cbVectorMedioPorGrupo"};

// A new table of eight records: a, b, c, d numbers and g a category.
void Ensayo(TCorvaMainForm& ventana) {
  // Without a path the window opens a new table. The table is reached through lastdata, so the
  // reference below is taken only after this call.
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  while (t.LeerNroCampos() < 5) t.AgregarColumna(tdReal);
  const char* nombres[] = {"a", "b", "c", "d", "g"};
  // One inner list per column, not per record: the first record reads 1, 2, 7, 3, x. The category
  // puts records 1 to 4 in group x and 5 to 8 in group y.
  const char* columnas[5][8] = {{"1", "2", "4", "3", "5", "9", "7", "6"},
                                {"2", "1", "5", "3", "4", "8", "6", "9"},
                                {"7", "2", "1", "3", "9", "4", "5", "8"},
                                {"3", "5", "2", "8", "1", "6", "4", "7"},
                                {"x", "x", "x", "x", "y", "y", "y", "y"}};
  for (int j = 1; j <= 5; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, j < 5 ? tdReal : tdCategoria);
  }
  // The argument is a number of rows to add, not a total, so the rows the new table already has
  // are subtracted to end with eight.
  t.AgregarFilas(8 - t.LeerNroRegistros());
  // Table rows and columns count from 1 and the arrays from 0, so Row 8 of Col 5 takes
  // columnas[4][7], which is "y".
  for (int j = 1; j <= 5; ++j)
    for (int i = 1; i <= 8; ++i) t.grabarceldadirecta(Row{i}, Col{j}, columnas[j - 1][i - 1]);
}

// The selector's step: the variables to each box by its button, then OK.
std::function<void(QWidget&)> Seleccionar(const QString& titulo,
                                          std::vector<std::pair<const char*, QStringList>> cajas) {
  // The title and the boxes are captured by copy because the step usually runs later, when the
  // script reaches it and the arguments of this call are gone.
  return [titulo, cajas](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), titulo);
    // The selector is emptied first, so the step does not depend on variables assigned in an
    // earlier run.
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    for (const auto& [boton, nombres] : cajas) {
      Elegir(*variables, nombres);
      QTest::mouseClick(Hijo<QPushButton>(selector, boton), Qt::LeftButton);
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

// Starts the script before triggering the item, since its steps have to answer the dialogs that
// the command opens. It then waits for two things: that the steps have all run and that no modal
// dialog is left open, so that the checks after it see a finished command.
void Correr(QAction* item, Guion& guion) {
  guion.Empezar();
  item->trigger();
  QTRY_VERIFY(guion.Terminado());
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

// Number of tabs in the output window, and 0 when there is no window yet or its widget is not a
// TOutPutForm. The tests use it to show that a cancelled run adds no document.
int Documentos(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  auto* documento = salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
  return documento ? documento->TabSet->count() : 0;
}

}  // namespace

// Each test builds its own program, main window and table, so neither depends on what the other
// leaves. The program object is declared before the window and therefore outlives it.
class MultivariateDescriptivesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Two runs in one window: the first saves the variates as new columns, the second is cancelled
  // and must leave both the table and the output as they were.
  void canonicalCorrelationsSaveTheVariates() {
    prueba::ProgramaDeCamino programa;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    Ensayo(ventana);
    QAction* item = ventana.findChild<QAction*>("ItemCorrelacionesCanonicas");
    QVERIFY(item);
    const QString titulo = QStringLiteral("Correlaciones canónicas");
    QCOMPARE(item->text(), titulo);

    Guion guion;
    guion.Agregar([&](QWidget& selector) {
      QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(),
               QStringLiteral("Variables en el grupo  I"));
      QCOMPARE(Hijo<QGroupBox>(selector, "CajaZ")->title(),
               QStringLiteral("Variables en el grupo II"));
      // The step is built and run at once on this selector, after the captions of the two groups
      // have been checked.
      Seleccionar(titulo, {{"BtnPasarY", {"a", "b"}}, {"BtnPasarCov", {"c", "d"}}})(selector);
    });
    guion.Agregar([&](QWidget& d) {
      QCOMPARE(d.windowTitle(), titulo);
      auto* guardar = Hijo<QCheckBox>(d, "cbGuardar");
      auto* sobrescribir = Hijo<QCheckBox>(d, "cbSobreEscribir");
      auto* pares = Hijo<QSpinBox>(d, "sePares");
      QCOMPARE(guardar->text(), QStringLiteral("Guardar variables canónicas"));
      QVERIFY(!guardar->isChecked());
      QVERIFY(!sobrescribir->isVisible() && !pares->isVisible());
      QStringList items;
      // The checked button gets an asterisk, so a single comparison covers the captions, their
      // order and the default choice.
      for (const QRadioButton* b : Hijo<QGroupBox>(d, "rgUtilizar")->findChildren<QRadioButton*>())
        items << b->text() + (b->isChecked() ? "*" : "");
      QCOMPARE(items, (QStringList{"Variables en su escala original (usa matriz de covarianzas)*",
                                   "Variables estandarizadas (usa matriz de correlación)"}));
      guardar->click();
      QVERIFY(sobrescribir->isVisible() && pares->isVisible());
      QCOMPARE(sobrescribir->text(), QStringLiteral("Sobre escribir variables canónicas"));
      QVERIFY(sobrescribir->isChecked());
      QCOMPARE(pares->value(), 1);
      QCOMPARE(pares->minimum(), 1);
      QCOMPARE(pares->maximum(), 1000);
      QCOMPARE(pares->toolTip(), QStringLiteral("pares de variables canónicas"));
      // Two pairs, as many as two variables on each side allow. Each pair gives one variate per
      // group, so four columns are added.
      pares->setValue(2);
      QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    Correr(item, guion);
    QVERIFY(programa.ui.ui.mensajes.empty());
    const QString texto = prueba::TextoDeSalida(ventana, 0);
    QVERIFY2(texto.contains("Coeficientes de las combinaciones lineales"), qPrintable(texto));
    // The degrees of freedom of the successive tests with two variables in each group: 2 x 2 = 4
    // for both correlations, then 1 x 1 = 1 once the first is removed.
    QCOMPARE(FilaQueEmpiezaCon(texto, {"gl"}), (QStringList{"gl", "4.00", "1.00"}));
    TGrilla& t = *lastdata;
    // Five original columns plus 2 x 2 variates make nine, and the new ones take positions 6 to 9.
    QCOMPARE(t.LeerNroCampos(), 9);
    QCOMPARE(t.LeerEtiqueta(6), std::string("Can1_1"));
    QCOMPARE(t.LeerEtiqueta(9), std::string("Can2_2"));
    QVERIFY(!t.LeerCelda(Row{8}, Col{9}).empty());

    // Cancel: nothing written, nothing said.
    Guion cancelar;
    cancelar.Agregar(Seleccionar(titulo, {{"BtnPasarY", {"a", "b"}}, {"BtnPasarCov", {"c", "d"}}}));
    cancelar.Agregar([](QWidget& d) {
      // A new dialog for each run: the box is unchecked again.
      QVERIFY(!Hijo<QCheckBox>(d, "cbGuardar")->isChecked());
      QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
    });
    Correr(item, cancelar);
    // The one document is that of the first run. With the column count still nine below, the
    // cancelled run wrote neither output nor variates.
    QCOMPARE(Documentos(ventana), 1);
    QVERIFY(programa.ui.ui.mensajes.empty());
    QCOMPARE(t.LeerNroCampos(), 9);
  }

  // The second run checks what the first one left in the dialog, so the clicks of the first script
  // and the expectations of the second must be changed together.
  void descriptivesKeepTheirSettings() {
    prueba::ProgramaDeCamino programa;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    Ensayo(ventana);
    QAction* item = ventana.findChild<QAction*>("ItemEstadisticaDescriptivaMultivariada");
    QVERIFY(item);
    const QString titulo = QStringLiteral("Estadística descriptiva multivariada");
    QCOMPARE(item->text(), titulo);

    Guion guion;
    guion.Agregar([&](QWidget& selector) {
      QCOMPARE(Hijo<QGroupBox>(selector, "CajaX")->title(),
               QStringLiteral("Criterios de clasificación (optativa)"));
      QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QStringLiteral("Variables"));
      Seleccionar(titulo, {{"BtnPasarY", {"a", "b", "c"}}})(selector);
    });
    guion.Agregar([&](QWidget& d) {
      QCOMPARE(d.windowTitle(), titulo);
      for (const char* nombre : kGrupales) {
        auto* caja = Hijo<QCheckBox>(d, nombre);
        QVERIFY2(!caja->isEnabled() && !caja->isChecked(), nombre);
      }
      QVERIFY(Hijo<QCheckBox>(d, "cbMatrizCorrelacionTotal")->isEnabled());
      auto* espectral = Hijo<QCheckBox>(d, "cbDescomposicionEspectral");
      auto* orden = Hijo<QSpinBox>(d, "SEReconstruccion");
      auto* pasos = Hijo<QCheckBox>(d, "cbMostrarPasosIntermediosDeReconstruccion");
      auto* svd = Hijo<QCheckBox>(d, "cbSVD");
      auto* ordenDatos = Hijo<QSpinBox>(d, "SEReconstruccionDatos");
      QVERIFY(!orden->isVisible() && !pasos->isVisible() && !ordenDatos->isVisible());
      espectral->click();
      QVERIFY(orden->isVisible() && pasos->isVisible());
      // The upper bound follows the three variables assigned, a, b and c, and not the five columns
      // of the table.
      QCOMPARE(orden->maximum(), 3);
      QCOMPARE(orden->toolTip(), QStringLiteral("Orden de reconstrucción de la matriz original"));
      orden->setValue(3);
      svd->click();
      QVERIFY(ordenDatos->isVisible());
      QCOMPARE(ordenDatos->maximum(), 3);
      // The second click leaves the box unchecked, which is why the data order box is expected to
      // be hidden when the dialog is shown again.
      svd->click();
      QVERIFY(!ordenDatos->isVisible());
      Hijo<QCheckBox>(d, "cbMatrizCorrelacionTotal")->click();
      Hijo<QCheckBox>(d, "cbTraza")->click();
      QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    });
    Correr(item, guion);
    QVERIFY(programa.ui.ui.mensajes.empty());
    const QString texto = prueba::TextoDeSalida(ventana, 0);
    QVERIFY2(texto.contains("Número de observaciones por variable"), qPrintable(texto));
    QCOMPARE(FilaQueEmpiezaCon(texto, {"Total"}), (QStringList{"Total", "8", "8", "8"}));
    // Only the order asked for, 3 of 3, is written. The box for the intermediate steps was not
    // clicked, so order 2 must be absent.
    QVERIFY2(texto.contains("Reconstrucción de orden3/3"), qPrintable(texto));
    QVERIFY2(!texto.contains("Reconstrucción de orden2/3"), qPrintable(texto));
    QCOMPARE(FilaQueEmpiezaCon(texto, {"Traza"}), QStringList{"Traza"});

    // Shown again, with a classification variable: the settings of the run are in place and
    // the group-based boxes are enabled. Cancel writes nothing.
    Guion otra;
    // The same variables as before, so the bound of 3 still admits the kept order, and g is added
    // to enable the group-based boxes.
    otra.Agregar(Seleccionar(titulo, {{"BtnPasarY", {"a", "b", "c"}}, {"BtnPasarClase", {"g"}}}));
    otra.Agregar([](QWidget& d) {
      QVERIFY(Hijo<QCheckBox>(d, "cbDescomposicionEspectral")->isChecked());
      QVERIFY(Hijo<QSpinBox>(d, "SEReconstruccion")->isVisible());
      QCOMPARE(Hijo<QSpinBox>(d, "SEReconstruccion")->value(), 3);
      QVERIFY(Hijo<QCheckBox>(d, "cbTraza")->isChecked());
      QVERIFY(Hijo<QCheckBox>(d, "cbMatrizCorrelacionTotal")->isChecked());
      QVERIFY(!Hijo<QSpinBox>(d, "SEReconstruccionDatos")->isVisible());
      for (const char* nombre : kGrupales)
        QVERIFY2(Hijo<QCheckBox>(d, nombre)->isEnabled(), nombre);
      QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
    });
    Correr(item, otra);
    QCOMPARE(Documentos(ventana), 1);
    QVERIFY(programa.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::multivariate_descriptives_road_widget_test

// The macro stands outside the namespace, hence the qualified name. The moc file is included after
// it because a class with Q_OBJECT defined in a source file needs its generated code in the same
// unit.
CORVANA_WIDGET_TEST(
    corvana::multivariate_descriptives_road_widget_test::MultivariateDescriptivesRoadTest)
#include "multivariate_descriptives_road_widget_test.moc"
