// The data window's type and category commands as its menus run them: opening each "Tipo
// de dato" submenu marks the selected column's type, its items and their twins dispatch the
// type change by tag, and the frequency button, the intervals and the join reach their
// handlers.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "tests/support/category_dialog_doubles.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_category_commands_widget_test {

namespace {

// A window with a new table: an integer, an undefined, a date and a categorical column.
struct Ventana {
  Ventana() {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = *ventana.LaTabla();
    while (t.LeerNroCampos() < 4) t.AgregarColumna(tdIndefinido);
    t.AgregarFilas(3 - t.LeerNroRegistros());
    const std::vector<std::vector<std::string>> celdas = {
        {"5", "10", "100"}, {"", "", ""}, {"", "", ""}, {"a", "b", "a"}};
    const TTipoDato tipos[] = {tdEntero, tdIndefinido, tdfecha, tdCategoria};
    for (int j = 1; j <= 4; ++j) {
      t.GrabarTipoDato(j, tipos[j - 1]);
      for (int i = 1; i <= 3; ++i) t.LeerColumnas(j)->SetString(i, celdas[j - 1][i - 1]);
    }
    t.GrabarEtiqueta(1, "A");
    t.GrabarEtiqueta(4, "D");
    lastdata = &t;
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  // The names of the checked items of an opened submenu.
  QStringList Abrir(const char* submenu) {
    QMenu* m = ventana.Submenu(submenu);
    emit m->aboutToShow();
    QStringList marcados;
    for (QAction* a : m->actions()) {
      if (a->isChecked()) marcados << a->objectName();
    }
    return marcados;
  }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::DialogosDeCategoriasDePrueba dialogos;
  TDatos ventana;
};

}  // namespace

class DataWindowCategoryCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void openingATypeSubmenuChecksTheSelectedColumnsType() {
    Ventana v;
    struct Caso {
      TGridRect seleccion;
      QStringList datos, columnas, emergente;
    };
    const std::vector<Caso> casos = {
        {{1, 1, 1, 3}, {"ItemEntero"}, {"Entero1"}, {"ItemEntero1"}},
        {{2, 1, 2, 3}, {"ItemCaracteres"}, {"Caracteres1"}, {"ItemCaracteres1"}},
        {{3, 1, 3, 3}, {}, {}, {}},
        {{4, 2, 4, 2}, {"ItemCategoria"}, {"Categorico1"}, {"ItemCategoria1"}},
        {{1, 1, 4, 3}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
      v.Tabla().Setselection(c.seleccion);
      QCOMPARE(v.Abrir("ItemTipodeDato"), c.datos);
      QCOMPARE(v.Abrir("Tipodedato1"), c.columnas);
      QCOMPARE(v.Abrir("ItemTipoDeDato1"), c.emergente);
      // (Qt reports a hidden action disabled: the text item is never shown.)
      for (QAction* a : v.ventana.Submenu("ItemTipodeDato")->actions().mid(0, 4))
        if (a->isVisible()) QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    }
  }

  void theTypeItemsAndTheirTwinsChangeTheType() {
    Ventana v;
    v.Tabla().Setselection({1, 1, 1, 3});
    v.ventana.ActualizarAcciones();
    // The pop-up's twin of "Categoría".
    v.Abrir("ItemTipoDeDato1");
    v.ventana.Accion("ItemCategoria1")->trigger();
    QCOMPARE(v.Tabla().LeerTipoDato(1), tdCategoria);
    QCOMPARE(QString::fromStdString(v.Tabla().LeerCelda(Row{1}, Col{1})), QStringLiteral("  5"));
    QCOMPARE(v.Abrir("ItemTipodeDato"), QStringList{"ItemCategoria"});
    // "Entero" from the "Datos" menu, with the question answered once.
    v.dialogos.cambioDeTipo.respuestas.push_back(CambioDeTipoElegido{2, true});
    v.Abrir("ItemTipodeDato");
    v.ventana.Accion("ItemEntero")->trigger();
    QCOMPARE(v.dialogos.cambioDeTipo.preguntas, 1);
    QCOMPARE(v.Tabla().LeerTipoDato(1), tdEntero);
    QCOMPARE(QString::fromStdString(v.Tabla().LeerCelda(Row{3}, Col{1})), QStringLiteral("100"));
  }

  void theOtherCommandsReachTheirHandlers() {
    Ventana v;
    // The frequency button of the status line.
    v.Tabla().Setselection({4, 1, 4, 3});
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ActionContarFrecuencias")->isEnabled());
    v.ventana.Accion("ActionContarFrecuencias")->trigger();
    QCOMPARE(v.ui.ui.Textos(), (std::vector<std::string>{"a = 2\nb = 1"}));
    // Intervals on the integer column.
    CategorizacionElegida e;
    e.LCategorias = {"C1", "C2"};
    e.LLimites = {"10", "100"};
    e.categoriasPorFila = {"C1", "C1", "C2"};
    v.dialogos.categorizacion.respuestas.push_back(e);
    v.Tabla().Setselection({1, 1, 1, 3});
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ActionCategorizarPorIntervalos")->isEnabled());
    v.ventana.Accion("ActionCategorizarPorIntervalos")->trigger();
    QCOMPARE(QString::fromStdString(v.Tabla().LeerEtiqueta(2)), QStringLiteral("CATA"));
    QCOMPARE(v.entorno.reiniciosDeSelector, 1);  // the table's selector, reset after OK
    // Joining A and CATA, whole columns.
    v.Tabla().Setselection({1, 1, 2, 3});
    v.ventana.Accion("ActionCruzarColumnas")->trigger();
    QCOMPARE(QString::fromStdString(v.Tabla().LeerEtiqueta(6)), QStringLiteral("ACATA"));
    QCOMPARE(QString::fromStdString(v.Tabla().LeerCelda(Row{3}, Col{6})), QStringLiteral("100C2"));
    // Editing the categories of D (now column 5), on the active table.
    v.dialogos.editor.resultado = ResultadoCancelar;
    v.Tabla().Setselection({5, 1, 5, 3});
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ActionEditarCategorias")->isEnabled());
    v.ventana.Accion("ActionEditarCategorias")->trigger();
    QCOMPARE(v.dialogos.editor.etiquetas, (std::vector<std::string>{"D"}));
  }
};

}  // namespace corvana::data_window_category_commands_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_category_commands_widget_test::DataWindowCategoryCommandsTest)
#include "data_window_category_commands_widget_test.moc"
