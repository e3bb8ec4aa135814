// "Análisis de la varianza" from the main menu, offscreen: a new table with a response, two
// factors and a covariate; the real selector; in the form the model with the interactions,
// Tukey on A with its bar chart and a contrast generated with ">>"; the output window holds
// the analysis-of-variance table, the contrasts and the letters, the graph collection the
// bar chart and the graph window comes forward. Then the same request again keeps the
// form's model, and a road with three responses and "Sólo generar tabla resumen con
// p-valores" makes the p-value table the active table and hands no document over.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <memory>

#include "analysis/ui/output_window.h"
#include "charts/graph_collection.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "stats/models/ui/anova_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/stats/models/anova_pvalue_table_reference.h"
#include "tests/support/widget_tests.h"

namespace corvana::anova_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace ref = prueba::referencia_tabla_pvalores;

namespace {

// A new table: A, B, the covariate Dosis and the responses y1, y2, y3.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  // The table just opened is the active one, so lastdata is the way to reach it.
  TGrilla& t = *lastdata;
  while (t.LeerNroCampos() < 6) t.AgregarColumna(tdReal);
  const char* nombres[] = {"A", "B", "Dosis", "y1", "y2", "y3"};
  for (int j = 1; j <= 6; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    // Columns 1 and 2 are categories so that they can act as factors; the covariate and the
    // responses are real numbers.
    t.GrabarTipoDato(j, j <= 2 ? tdCategoria : tdReal);
  }
  const int n = static_cast<int>(ref::A.size());
  // Adds only the difference, because a new table may already have rows.
  t.AgregarFilas(n - t.LeerNroRegistros());
  // Fifteen significant digits instead of QString's default six, so the responses aren't rounded
  // noticeably on their way through text.
  const auto numero = [](double x) { return QString::number(x, 'g', 15).toStdString(); };
  for (int i = 1; i <= n; ++i) {
    // Table rows count from 1 and the reference arrays from 0: row 1 takes element 0.
    const auto k = static_cast<std::size_t>(i - 1);
    t.grabarceldadirecta(Row{i}, Col{1}, ref::A[k]);
    t.grabarceldadirecta(Row{i}, Col{2}, ref::B[k]);
    // The covariate cycles with the row number: rows 1 to 5 get 1, 2, 3, 0, 1.
    t.grabarceldadirecta(Row{i}, Col{3}, std::to_string(i % 4));
    t.grabarceldadirecta(Row{i}, Col{4}, numero(ref::Y1[k]));
    t.grabarceldadirecta(Row{i}, Col{5}, numero(ref::Y2[k]));
    t.grabarceldadirecta(Row{i}, Col{6}, numero(ref::Y3[k]));
  }
}

// Gives null when there is no output window or its widget is of another type, so callers must
// check the result.
TOutPutForm* Salida(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  return salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
}

// Clicks the button instead of setting its state, so the dialog reacts as it would to a user.
void ElegirRadio(QWidget& grupo, const QString& texto) {
  for (QRadioButton* b : grupo.findChildren<QRadioButton*>())
    if (b->text() == texto) {
      b->click();
      return;
    }
  // QFAIL marks the test as failed but returns from this helper only; the calling step goes on.
  QFAIL(qPrintable("no item " + texto));
}

}  // namespace

class AnovaRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputGraphAndPvalueTable() {
    prueba::ProgramaDeCamino programa;
    prueba::Diario diario;
    // The window factory is replaced by a double that writes to diario, which is how the test sees
    // later that the graph window was activated.
    RegistroDeVentanas().crearVentanaDeGraficos =
        [&diario]() -> std::unique_ptr<VentanaDeGraficos> {
      return std::make_unique<prueba::GraficosDePrueba>(diario, "graficos");
    };
    Graficos = std::make_unique<TGraficos>();
    // Kept so that the global path can be put back at the end.
    const std::string ruta = DefaultPath;
    DefaultPath = carpetas::Programa();  // the critical-value tables
    {
      // The window lives in an inner block so that it is destroyed before the graph collection is
      // reset below.
      TCorvaMainForm ventana;
      ventana.show();
      // Waits for the window to clear FUnaVez before the table is filled; until then events are
      // processed.
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      // Remembered to prove at the end that another table has become the active one.
      TGrilla* datos = lastdata;
      QAction* item = ventana.findChild<QAction*>("ItemAnalisisDeLaVarianza");
      QVERIFY(item);
      QCOMPARE(item->text(), QString("Análisis de la varianza"));

      Guion guion;
      // The steps answer the dialogs in the order they appear: first the variable selector, then
      // the options form.
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Análisis de la varianza"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"y1"});
        // Each of these buttons moves the highlighted variables to one role, so the selection has
        // to be made just before its click.
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"A", "B"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        Elegir(*variables, {"Dosis"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TAnavaDialog*>(&opciones);
        QVERIFY(d);
        // The form proposes one term per line, the factors before the covariate.
        QCOMPARE(d->Memo1->toPlainText(), QString("A\nB\nDosis\n"));
        // Adds only A*B: the covariate isn't crossed with the factors.
        QTest::mouseClick(d->btInteracciones, Qt::LeftButton);
        QCOMPARE(d->Memo1->toPlainText(), QString("A\nB\nDosis\nA*B\n"));
        d->TabbedNotebook1->setCurrentIndex(TAnavaDialog::PaginaComparaciones);
        QCOMPARE(d->CheckListBox1->count(), 3);
        // Item 0 is factor A, the one whose means Tukey compares.
        d->CheckListBox1->item(0)->setCheckState(Qt::Checked);
        ElegirRadio(*d->rgMetodoSeleccionado, "Tukey");
        QTest::mouseClick(d->cbDiagramadeBarras, Qt::LeftButton);
        d->TabbedNotebook1->setCurrentIndex(TAnavaDialog::PaginaContrastes);
        d->ComboBox2->setCurrentIndex(0);
        QCOMPARE(d->lbTratamientos->count(), 3);
        // Selecting one of the three treatments sets it against the other two.
        d->lbTratamientos->item(0)->setSelected(true);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(d->bibGenerarContraste, Qt::LeftButton);
        // The selected treatment gets 1 and the remaining two share -1 equally, -1/2 each, so the
        // coefficients add up to 0.
        QCOMPARE(d->MemoHipotesis->toPlainText(), QString("1 -1/2 -1/2"));
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      // The script must be running before the menu item is triggered, because the dialogs wait for
      // its answers.
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // A message here would mean that the analysis complained although the script ran to its end.
      QVERIFY(programa.ui.ui.mensajes.empty());

      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QCOMPARE(documento->TabSet->count(), 1);
      QCOMPARE(documento->Resultados.GetNickName(0), std::string("ANAVA"));
      const QString texto = documento->memo1->toPlainText();
      // The accented literals are UTF-8, hence fromUtf8; QVERIFY2 names the text that is missing.
      for (const char* t :
           {"Cuadro de Análisis de la Varianza", "Contrastes", "Coeficientes de los contrastes",
            "Test:Tukey", "Medias con una letra común no son significativamente diferentes"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
      // The bar chart asked for with Tukey is the only graph made.
      QCOMPARE(Graficos->Count(), 1);
      QVERIFY(std::ranges::find(diario, "graficos:Activar") != diario.end());

      // The same selection again: the form keeps its model and contrasts.
      Guion otra;
      // Nothing is moved this time: pressing OK is enough because the selector still holds the
      // earlier variables.
      otra.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      otra.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TAnavaDialog*>(&opciones);
        QVERIFY(d);
        QCOMPARE(d->Memo1->toPlainText(), QString("A\nB\nDosis\nA*B\n"));
        QCOMPARE(d->MemoHipotesis->toPlainText(), QString("1 -1/2 -1/2"));
        // The model and the contrasts survive, but the form opens on its first page although it
        // was left on the contrasts page.
        QCOMPARE(d->TabbedNotebook1->currentIndex(), 0);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      item->trigger();
      QTRY_VERIFY(otra.Terminado());
      // The form was cancelled, so the only document is still that of the first run.
      QCOMPARE(documento->TabSet->count(), 1);

      // Three responses, only the p-value table: it becomes the active table and the output
      // window gets no document.
      Guion resumen;
      resumen.Agregar([](QWidget& selector) {
        // y1 is still selected from before, so adding y2 and y3 gives the three responses.
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"y2", "y3"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      resumen.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TAnavaDialog*>(&opciones);
        QVERIFY(d);
        QTest::mouseClick(d->cbPvalue, Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      resumen.Empezar();
      item->trigger();
      QTRY_VERIFY(resumen.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(documento->TabSet->count(), 1);
      // A different pointer shows that the p-value table has replaced the data table as the active
      // one.
      QVERIFY(lastdata != datos);
      TablaDeVentana* tabla = VentanaDeTabla(lastdata);
      QVERIFY(tabla);
      QCOMPARE(tabla->GetFileName(), std::string("Tabla de p-valores"));
      // One row for each response, in the order they were chosen, so row 3 belongs to y3.
      QCOMPARE(lastdata->LeerNroRegistros(), 3);
      QCOMPARE(lastdata->LeerEtiqueta(1), std::string("Variable"));
      QCOMPARE(lastdata->LeerCelda(Row{3}, Col{1}), std::string("y3"));
      // The error term takes the last column, whatever the number of model terms before it.
      QCOMPARE(lastdata->LeerEtiqueta(lastdata->LeerNroCampos()), std::string("Error"));
    }
    // The main window is already gone here, so nothing it owns can still use the collection.
    Graficos.reset();
    DefaultPath = ruta;
  }
};

}  // namespace corvana::anova_road_widget_test

// The class is declared in a .cpp file, so its generated moc code has to be included after it.
CORVANA_WIDGET_TEST(corvana::anova_road_widget_test::AnovaRoadTest)
#include "anova_road_widget_test.moc"
