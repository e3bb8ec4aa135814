// The type and category commands on the program's road, offscreen: a CDB2 table opens,
// "Datos" > "Tipo de dato" turns a column integer and then categorical with its numbers
// padded, reopening the submenu checks "Categoría", and the status-bar frequency button of
// a categorical column lists its counts.
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/widget_tests.h"

namespace corvana::category_commands_road_widget_test {

class CategoryCommandsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void typeItemsAndTheFrequencyButton() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // Variedad A, A, A, A, B, ...; Altura 100, 110, 120, 130, 90, 95, (empty), 105, ...
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      TDatos* datos = nullptr;
      for (TDatos* d : ventana.findChildren<TDatos*>())
        if (d->LaTabla() == lastdata) datos = d;
      QVERIFY(datos);
      TGrilla& t = *datos->LaTabla();
      const int filas = t.LeerNroRegistros();

      // "Datos" > "Tipo de dato": "Entero", then "Categoría", on Altura.
      t.Setselection({3, 1, 3, filas});
      QMenu* tipos = datos->Submenu("ItemTipodeDato");
      QVERIFY(datos->MenuDatos->findChildren<QMenu*>().contains(tipos));
      emit datos->MenuDatos->aboutToShow();
      emit tipos->aboutToShow();
      QVERIFY(datos->Accion("ItemReal")->isChecked());
      datos->Accion("ItemEntero")->trigger();
      QCOMPARE(t.LeerTipoDato(3), tdEntero);
      emit tipos->aboutToShow();
      datos->Accion("ItemCategoria")->trigger();
      QCOMPARE(t.LeerTipoDato(3), tdCategoria);
      QStringList celdas;
      for (int i = 1; i <= 8; ++i) celdas << QString::fromStdString(t.LeerCelda(Row{i}, Col{3}));
      QCOMPARE(celdas, (QStringList{"100", "110", "120", "130", " 90", " 95", "", "105"}));
      emit tipos->aboutToShow();
      QVERIFY(datos->Accion("ItemCategoria")->isChecked());
      QVERIFY(!datos->Accion("ItemEntero")->isChecked());

      // The frequency button, shown for one whole categorical column.
      t.Setselection({1, 1, 1, filas});
      t.SetSeleccionCol(true);
      datos->ActualizarBarraEstado();
      QVERIFY(datos->Panel4->isVisibleTo(datos));
      auto* boton = datos->findChild<QToolButton*>(QStringLiteral("BtnContarFrecuencias"));
      QVERIFY(boton);
      datos->ActualizarAcciones();
      QTest::mouseClick(boton, Qt::LeftButton);
      QCOMPARE(programa.ui.ui.Textos(), (std::vector<std::string>{"A = 4\nB = 4\nC = 4"}));
    }
  }
};

}  // namespace corvana::category_commands_road_widget_test

CORVANA_WIDGET_TEST(corvana::category_commands_road_widget_test::CategoryCommandsRoadTest)
#include "category_commands_road_widget_test.moc"
