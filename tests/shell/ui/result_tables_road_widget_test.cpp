// "Exportar tablas de resultados a tablas de datos", offscreen through the whole program:
// a "Medidas resumen" result with one table becomes a data window without a dialog, with the
// means at full precision; a result with two tables under one title asks which ones, and
// converts the checked ones in the same rendering, leaving the output window's text whole.
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <memory>

#include "analysis/result_document.h"
#include "analysis/result_export.h"
#include "analysis/result_table.h"
#include "analysis/ui/output_window.h"
#include "analysis/ui/result_tables_choice_dialog.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "shell/ui/result_import_link.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::result_tables_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

// The output window's document widget.
TOutPutForm* Salida(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  return salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
}

// The column with this label; 0 when none has it.
int ColumnaDe(const TGrilla& t, const std::string& etiqueta) {
  for (int j = 1; j <= t.LeerNroCampos(); ++j)
    if (t.LeerEtiqueta(j) == etiqueta) return j;
  return 0;
}

bool Cerca(double x, double r) { return std::fabs(x - r) <= 1e-12 * std::fabs(r); }

}  // namespace

class ResultTablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { RegistrarImportacionDeResultados(); }
  void cleanup() {
    InstalarEleccionDeTablasADatos({});
    InstalarConversionDeTablaDeResultados(nullptr);
    InstalarAsistenteDeImportacionDeResultado({});
  }

  void aSummaryTableBecomesADataTableWithAllItsDigits() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      TGrilla* fuente = lastdata;
      QVERIFY(fuente != nullptr);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Rendimiento", "Altura"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      ventana.findChild<QAction*>("ItemMedidasResumen")->trigger();
      QTRY_VERIFY(guion.Terminado());
      TOutPutForm* salida = Salida(ventana);
      QVERIFY(salida);
      const QString antes = salida->memo1->toPlainText();
      QVERIFY2(antes.contains("5.33"), qPrintable(antes));

      // One table: no dialog.
      QCOMPARE(salida->ActionResultadosATablas->toolTip(),
               QString("Generar tablas de datos a partir de las tablas en los resultados"));
      salida->ActionResultadosATablas->trigger();
      QVERIFY(programa.ui.ui.mensajes.empty());
      TGrilla* nueva = lastdata;
      QVERIFY(nueva != nullptr && nueva != fuente);
      const TResultado* r = salida->Resultados.ResultadoSeleccionado();
      QVERIFY(r && r->ListadeTablas.size() == 1);
      QCOMPARE(nueva->FNombreTabla, r->ListadeTablas.front());
      QVERIFY(!nueva->FEntradaDigitada);
      QVERIFY(nueva->FEditada);  // asks to be saved when closed
      const int media = ColumnaDe(*nueva, "Media");
      QVERIFY(media > 0);
      QCOMPARE(nueva->LeerNroRegistros(), 2);
      // R: mean(rendimiento), mean(altura, na.rm = TRUE) (result_tables_road_reference.R).
      QVERIFY(Cerca(nueva->LeerValor(Row{1}, Col{media}), 5.333333333333333));
      QVERIFY(Cerca(nueva->LeerValor(Row{2}, Col{media}), 114.54545454545455));
      QCOMPARE(salida->memo1->toPlainText(), antes);  // rendered again, unchanged
    }
  }

  void twoTablesUnderOneTitleAreChosenInTheDialog() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      auto r = std::make_unique<TResultado>();
      // Each table names itself after the title before it, which a table empties: two
      // tables under the same title text are "T" and "T_2".
      for (int t = 1; t <= 2; ++t) {
        r->Title("T");
        r->BeginTable();
        r->AddStr("x");
        r->AddStr("y");
        for (int i = 1; i <= 3; ++i) {
          r->InsertNewTableRow();
          r->AddInt(i * t);
          r->AddFloat(i / 3.0);
        }
        r->EndTable();
      }
      ventana.AgregarResultado(r, "dos tablas");
      TOutPutForm* salida = Salida(ventana);
      QVERIFY(salida);
      const QString antes = salida->memo1->toPlainText();
      TGrilla* anterior = lastdata;

      // "Cancelar": nothing converted, the result still rendered again.
      Guion cancelar;
      cancelar.Agregar([](QWidget& d) {
        QCOMPARE(d.windowTitle(),
                 QString("Generar tablas de datos a partir de las tablas en los resultados"));
        QVERIFY(d.width() >= 336 && d.height() >= 329);
        auto* lista = Hijo<QListWidget>(d, "clTablas");
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->item(0)->text(), QString("T"));
        QCOMPARE(lista->item(1)->text(), QString("T_2"));
        QCOMPARE(lista->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(Hijo<QPushButton>(d, "btOK")->text(), QString("Aceptar"));
        QTest::mouseClick(Hijo<QPushButton>(d, "btCancel"), Qt::LeftButton);
      });
      cancelar.Empezar();
      salida->ActionResultadosATablas->trigger();
      QTRY_VERIFY(cancelar.Terminado());
      QCOMPARE(lastdata, anterior);
      QCOMPARE(salida->memo1->toPlainText(), antes);

      // Both checked: two data windows from one rendering, the output text whole.
      Guion ambas;
      ambas.Agregar([](QWidget& d) {
        auto* lista = Hijo<QListWidget>(d, "clTablas");
        lista->item(0)->setCheckState(Qt::Checked);
        lista->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(Hijo<QPushButton>(d, "btOK"), Qt::LeftButton);
      });
      ambas.Empezar();
      salida->ActionResultadosATablas->trigger();
      QTRY_VERIFY(ambas.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      TGrilla* segunda = lastdata;
      QVERIFY(segunda != nullptr && segunda != anterior);
      QCOMPARE(segunda->FNombreTabla, std::string("T_2"));
      QCOMPARE(segunda->LeerNroRegistros(), 3);
      QCOMPARE(segunda->LeerValor(Row{3}, Col{1}), 6.0);
      QVERIFY(Cerca(segunda->LeerValor(Row{1}, Col{2}), 1 / 3.0));
      QCOMPARE(salida->memo1->toPlainText(), antes);
      QVERIFY(salida->Resultados.ResultadoSeleccionado()->TablasADatos.empty());
    }
  }
};

}  // namespace corvana::result_tables_road_widget_test

CORVANA_WIDGET_TEST(corvana::result_tables_road_widget_test::ResultTablesRoadTest)
#include "result_tables_road_widget_test.moc"
