// The data window's search and its minimum and maximum buttons: Ctrl+B runs the search on the
// window's table through the kept dialog, and Ctrl-clicks on the maximum's button deactivate
// one extreme after the other as the status line renews its summary.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <string>
#include <vector>

#include "core/ui/dialog_queries.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/window/table_formats.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/search_dialog_double.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_search_widget_test {

namespace {

using Textos = std::vector<std::string>;

// A shown window whose table's first column holds 3, 10, 1, 9, 5, 8, 2, 7, 6, 4 and its
// second column the categories a, b, a, c, ...
struct Ventana {
  Ventana() {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = Tabla();
    t.AgregarFilas(10 - t.LeerNroRegistros());
    prueba::LlenarColumna(t, 1, tdEntero, {"3", "10", "1", "9", "5", "8", "2", "7", "6", "4"});
    prueba::LlenarColumna(t, 2, tdCategoria, {"a", "b", "a", "c", "a", "b", "c", "a", "b", "c"});
    lastdata = &t;
    ventana.show();
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::BusquedaDePrueba busqueda;
  TDatos ventana;
};

}  // namespace

class DataWindowSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void ctrlBSearchesTheWindowsTable() {
    Ventana v;
    v.ventana.GrillaDisplay->setFocusPolicy(Qt::StrongFocus);
    v.ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    TGrilla& t = v.Tabla();
    prueba::DialogoDeBusquedaDePrueba& d = v.busqueda.Dialogo();
    d.opciones.Edit = "a";
    d.opciones.Edit1 = "z";
    d.opciones.cbReemplazar = true;
    d.respuestas = {ResultadoOK};
    t.Setselection({2, 1, 2, 10});
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ItemBuscar")->isEnabled());
    QVERIFY(v.ventana.Accion("ItemBuscar1")->isEnabled());
    v.ventana.GrillaDisplay->setFocus();
    QTest::keyClick(v.ventana.GrillaDisplay, Qt::Key_B, Qt::ControlModifier);
    QTest::keyRelease(v.ventana.GrillaDisplay, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(d.mostrado, 1);
    QCOMPARE(prueba::Columna(t, 2), (Textos{"z", "b", "z", "c", "z", "b", "c", "z", "b", "c"}));
    QCOMPARE(v.ui.ui.Textos(), (Textos{"Encontrados con (A):4\rReemplazados por (z): 4"}));
    QCOMPARE(t.getSelection(), (TGridRect{2, 1, 2, 10}));
    QVERIFY(t.FEditada);
  }

  void ctrlClicksOnTheMaximumDeactivateOneExtremeAfterTheOther() {
    Ventana v;
    QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
    TGrilla& t = v.Tabla();
    // The status line's summary is the table's own (the stand-ins leave none registered).
    FormatosRegistrados().resumenseleccion = [](TGrilla& tabla) {
      return tabla.resumenseleccion();
    };
    t.Setselection({1, 1, 1, 10});
    v.ventana.ActualizarBarraEstado();
    v.ventana.ActualizarAcciones();
    QCOMPARE(v.ventana.indicemaximo(), 2);
    QCOMPARE(v.ventana.indiceminimo(), 3);

    // Without Ctrl the button only shows the row.
    QVERIFY(!isCtrlDown());
    t.columna = 1;
    v.ventana.ActionBuscarMinimo->trigger();
    QCOMPARE(t.FilaEncontrada, 3);
    QCOMPARE(t.ColEncontrada, 1);
    QVERIFY(t.GetFilaSeleccionada(3));

    QWindow* w = v.ventana.windowHandle();
    QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
    // The rows of 10, 9 and 8.
    for (int fila : {2, 4, 6}) {
      QTRY_COMPARE(v.ventana.indicemaximo(), fila);
      v.ventana.ActionBuscarMaximo->trigger();
      QVERIFY(!t.GetFilaSeleccionada(fila));
      QCOMPARE(t.FilaEncontrada, fila);
    }
    QTest::keyRelease(w, Qt::Key_Control, Qt::NoModifier);
    QTRY_COMPARE(v.ventana.indicemaximo(), 8);
    QCOMPARE(t.Fcasosdesactivados, 3);
  }
};

}  // namespace corvana::data_window_search_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_search_widget_test::DataWindowSearchTest)
#include "data_window_search_widget_test.moc"
