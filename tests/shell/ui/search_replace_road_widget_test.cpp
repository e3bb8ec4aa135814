// Search and replace on the program's road, offscreen: a CDB2 table opens, "Datos" >
// "Buscar" runs with the search dialog set to replace "a" by "b" over the categorical column,
// and the cells and the summary box show it.
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "tests/data/table/table_contents.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/search_dialog_double.h"
#include "tests/support/widget_tests.h"

namespace corvana::search_replace_road_widget_test {

using Textos = std::vector<std::string>;

class SearchReplaceRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void replacingACategoryFromTheDatosMenu() {
    prueba::ProgramaDeCamino programa;
    prueba::BusquedaDePrueba busqueda;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      TGrilla& t = *lastdata;
      QCOMPARE(t.LeerTipoDato(1), tdCategoria);

      QMenu* menu = nullptr;
      for (QAction* a : ventana.menuBar()->actions())
        if (a->isVisible() && a->menu() && a->menu()->objectName() == "MenuDatos") menu = a->menu();
      QVERIFY(menu);
      QAction* buscar = nullptr;
      for (QAction* a : menu->actions())
        if (a->objectName() == "ItemBuscar") buscar = a;
      QVERIFY(buscar);
      QCOMPARE(buscar->text(), QStringLiteral("Buscar"));
      QCOMPARE(buscar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));

      prueba::DialogoDeBusquedaDePrueba& d = busqueda.Dialogo();
      d.opciones.Edit = "a";
      d.opciones.Edit1 = "b";
      d.opciones.cbReemplazar = true;
      d.respuestas = {ResultadoOK};
      t.Setselection({1, 1, 1, 12});
      emit menu->aboutToShow();
      QVERIFY(buscar->isEnabled());
      buscar->trigger();

      QCOMPARE(d.mostrado, 1);
      QCOMPARE(prueba::Columna(t, 1),
               (Textos{"b", "b", "b", "b", "B", "B", "B", "B", "C", "C", "C", "C"}));
      QCOMPARE(programa.ui.ui.Textos(), (Textos{"Encontrados con (A):4\rReemplazados por (b): 4"}));
      t.SetEditada(false);  // the window closes without the save question
    }
  }
};

}  // namespace corvana::search_replace_road_widget_test

CORVANA_WIDGET_TEST(corvana::search_replace_road_widget_test::SearchReplaceRoadTest)
#include "search_replace_road_widget_test.moc"
