// The data window's commands on the program's road, offscreen: a CDB2 table opens, its
// "Datos" menu stands in the main menu bar with its eight groups, a right click on the grid
// opens the pop-up menu, and the tool bar shows icons without captions.
#include <QtGui/QContextMenuEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include "core/platform/folders.h"
#include "core/services/startup.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/grid_control.h"
#include "data/ui/grid_widget_factory.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_menu_road_widget_test {

class DataMenuRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theDatosMenuThePopUpAndTheToolBarOfAnOpenTable() {
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    const RegistroDeLaVentanaPrincipal anterior = RegistroDeVentanas();
    InstalarControlDeGrillaQt();
    RegistrarVentanaDeDatos();
    InicializarModulo();
    InicializarAplicacion("Corvana");
    PrepararCarpetaTemporal();
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      TDatos* datos = nullptr;
      for (TDatos* d : ventana.findChildren<TDatos*>())
        if (d->LaTabla() == lastdata) datos = d;
      QVERIFY(datos);

      // The window's menu stands in the menu bar, in eight groups.
      QMenu* menu = nullptr;
      for (QAction* a : ventana.menuBar()->actions())
        if (a->isVisible() && a->menu() && a->menu()->objectName() == "MenuDatos") menu = a->menu();
      QVERIFY(menu);
      QCOMPARE(menu->title(), QStringLiteral("Datos"));
      QStringList grupos;
      for (QAction* a : menu->actions())
        if (a->isVisible())
          grupos << (a->isSeparator() ? QStringLiteral("-")
                                      : a->menu() ? a->menu()->title() : a->text());
      QCOMPARE(grupos.count(QStringLiteral("-")), 7);
      QCOMPARE(grupos.mid(0, 4),
               (QStringList{"Acciones sobre las filas", "Acciones sobre las columnas", "-",
                            "Administrador de variables"}));
      QCOMPARE(grupos.last(), QStringLiteral("Mostrar-editar descripción de la tabla de datos"));

      // A right click on the grid opens the pop-up menu.
      QWidget* grilla = datos->GrillaDisplay;
      QWidget* vista = grilla->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
      QWidget* destino = vista ? vista : grilla;
      // What the window system sends after a right click.
      const QPoint punto = destino->rect().center();
      QContextMenuEvent clic(QContextMenuEvent::Mouse, punto, destino->mapToGlobal(punto));
      QApplication::sendEvent(destino, &clic);
      QTRY_VERIFY(datos->PopupMenu->isVisible());
      QStringList primeros;
      for (QAction* a : datos->PopupMenu->actions().mid(0, 8))
        primeros << (a->isSeparator() ? QStringLiteral("-") : a->text());
      QCOMPARE(primeros, (QStringList{"Cortar", "Copiar", "Pegar",
                                      "Copiar incluyendo nombre de columnas",
                                      "Pegar incluyendo nombre de columnas", "Limpiar", "Deshacer",
                                      "-"}));
      datos->PopupMenu->close();

      // The tool bar shows icons, never captions.
      QVERIFY(datos->ActionToolBar->isVisible());
      for (QToolButton* b : datos->ActionToolBar->findChildren<QToolButton*>()) {
        if (!b->defaultAction()) continue;
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY2(!b->icon().isNull(), qPrintable(b->defaultAction()->objectName()));
      }
    }
    InstalarFabricaDeControlDeGrilla({});
    RegistroDeVentanas() = anterior;
  }
};

}  // namespace corvana::data_menu_road_widget_test

CORVANA_WIDGET_TEST(corvana::data_menu_road_widget_test::DataMenuRoadTest)
#include "data_menu_road_widget_test.moc"
