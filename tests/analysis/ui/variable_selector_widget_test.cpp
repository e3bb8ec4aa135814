// The selector's dialog: its components and texts, the role boxes as the operator lays them
// out, "Aceptar" keeping it open while a required role is empty, the available list's count
// label, drawing and context menu, double clicks on role lists, and the width rule.
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <functional>

#include "analysis/analysis_operator.h"
#include "analysis/ui/variable_selector_dialog.h"
#include "core/services/color_blend.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/beside_text.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::variable_selector_widget_test {

namespace {

// Entero (integer), Real and Grupo (category), with three records.
struct Tabla {
  // Unlike the selector, which reads the global lastdata, this struct leaves that pointer alone:
  // each test that needs the table sets it after building one.
  Tabla() : t(3, 3) {
    const char* etiquetas[] = {"Entero", "Real", "Grupo"};
    const TTipoDato tipos[] = {tdEntero, tdReal, tdCategoria};
    for (int j = 1; j <= 3; ++j) {
      t->GrabarEtiqueta(j, etiquetas[j - 1]);
      t->GrabarTipoDato(j, tipos[j - 1]);
    }
  }
  prueba::TablaDePrueba t;
};

// Finds a descendant by object name and class. A null result stops the program at once with the
// missing name, so the result can be dereferenced directly.
template <class W>
W* Hijo(const QObject& padre, const char* nombre) {
  W* w = padre.findChild<W*>(QString::fromLatin1(nombre));
  if (!w) qFatal("no component %s", nombre);
  return w;
}

// Row order matters to the callers, which check where an item lands as well as whether it is
// present.
QStringList Items(const QListWidget& lista) {
  QStringList textos;
  for (int i = 0; i < lista.count(); ++i) textos << lista.item(i)->text();
  return textos;
}

// Item views receive the mouse on their viewport, and the rectangle is in its coordinates. The row
// counts from 0 and must exist. A real click lets the selector update its own selection, with no
// call to ClickEnListaVar.
void Clic(QListWidget& lista, int fila) {
  QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                    lista.visualItemRect(lista.item(fila)).center());
}

// Runs the step once the modal dialog is up; a step that fails early closes the dialog, so
// the test never waits on it.
void AlAbrirse(QDialog& dialogo, std::function<void()> paso) {
  // The zero timer fires once an event loop runs, here the dialog's own, so the step has to be
  // queued before the call that opens the dialog and blocks. A failed check inside the step
  // returns only from the step, and the rejection that follows then lets that call return. The
  // dialog is held by reference and must outlive the timer.
  QTimer::singleShot(0, [&dialogo, paso = std::move(paso)] {
    paso();
    if (dialogo.isVisible()) dialogo.reject();
  });
}

// Red is the low byte and blue the high one: 0x00FF00 becomes QColor(0, 255, 0), and 0x0000FF
// would be red.
QColor ColorQt(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

class VariableSelectorTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function, so a test that sets no table of its own starts with none
  // instead of the previous test's pointer.
  void cleanup() { lastdata = nullptr; }

  void componentsCarryTheFormsNamesAndTexts() {
    // No table is set here: the dialog must be buildable without data, and these are the captions
    // it has before an operator changes them.
    SelectorQt s;
    QCOMPARE(s.windowTitle(), QString("Selector de Variables"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnCancel")->text(), QString("Cancelar"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnReset")->text(), QString("Limpiar"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnOk")->text(), QString("Aceptar"));
    auto* paginas = Hijo<QTabWidget>(s, "PageControl");
    QCOMPARE(paginas->tabText(0), QString("Variables"));
    QCOMPARE(paginas->tabText(1), QString("Particiones ..."));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaY")->title(), QString("Dependientes (Y"));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaX")->title(), QString("de clasificación"));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaZ")->title(), QString("Covariables (X"));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaW")->title(), QString("Pesos  (opcional - solo una)"));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaF")->title(), QString("Frecuencias (opcional -solo una)"));
    // Every assign button carries the same arrow, so only the object name tells them apart, and a
    // renamed button stops the test in Hijo.
    for (const char* boton :
         {"BtnPasarY", "BtnPasarClase", "BtnPasarCov", "BtnPasarPeso", "BtnPasarFrec",
          "BtnPasarTamano", "btRotuloAgregar", "ButtonColorAgregar", "BtnPasarBy"})
      QCOMPARE(Hijo<QPushButton>(s, boton)->text(), QString("-->"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnSacarY")->text(), QString("<--"));
    for (const char* lista : {"ListaVar", "ListaY", "ListaX", "ListaZ", "ListaW", "ListaF",
                              "ListaBy", "ListaSize", "ListaRotulo", "ListaColor"})
      QCOMPARE(Hijo<QListWidget>(s, lista)->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(s.minimumHeight(), 447);
  }

  // The operator lays the boxes out; "Aceptar" with the required Y empty shows one box and
  // keeps the selector open; with a Y variable it closes and the run goes on.
  void theOperatorsLayoutAndAceptar() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    Tabla a;
    lastdata = a.t.tabla.get();
    SelectorQt s;
    TOperGen op;
    op.setFuenteDatos(a.t.tabla.get());
    op.SetSelector(&s);
    // A caption is what makes the operator show a role's box: Z and W get none and stay hidden. X
    // and F are marked optional, which leaves Y as the only role that "Aceptar" insists on.
    op.SetYlabel("Variables dependientes");
    op.SetXlabel("Criterios de clasificación");
    op.SetFLabel("Frecuencias");
    op.OpcionesSelector = {TOpSel::Xoptativas, TOpSel::Foptativas};
    op.MethodTitle = "Medidas resumen";
    int corridas = 0;
    // Counting the runs separates a confirmed dialog from a cancelled one: the count must reach 1
    // and stay there.
    op.Algoritmo = [&](TOperGen&) { ++corridas; };

    // Starts false and is set only after the first "Aceptar", so the check after the run also
    // proves that the step got that far.
    bool abierto = false;
    AlAbrirse(s, [&] {
      QCOMPARE(s.windowTitle(), QString("Medidas resumen"));
      QCOMPARE(Hijo<QGroupBox>(s, "CajaY")->title(), QString("Variables dependientes"));
      // Without a Z box, X takes 152; the second run below shows it at 91 when both are present.
      QCOMPARE(Hijo<QGroupBox>(s, "CajaX")->height(), 152);
      QVERIFY(Hijo<QGroupBox>(s, "CajaX")->isVisible());
      QVERIFY(!Hijo<QGroupBox>(s, "CajaZ")->isVisible());
      QVERIFY(!Hijo<QGroupBox>(s, "CajaW")->isVisible());
      QCOMPARE(Hijo<QGroupBox>(s, "CajaF")->height(), 57);
      auto* lista = Hijo<QListWidget>(s, "ListaVar");
      QCOMPARE(Items(*lista), (QStringList{"Caso", "Entero", "Real", "Grupo"}));

      // X and F are empty as well at this point, yet the single message names only Y because the
      // other two are optional.
      QTest::mouseClick(Hijo<QPushButton>(s, "BtnOk"), Qt::LeftButton);
      abierto = s.isVisible();
      QCOMPARE(ui.ui.Textos(),
               std::vector<std::string>{"No existe selección para [ Variables dependientes ]"});
      // Row 0 is "Caso", so row 2 is Real, the table's second column. The label then reads four
      // items, one selected.
      Clic(*lista, 2);
      QCOMPARE(Hijo<QLabel>(s, "LabelContador")->text(), QString("4(1)"));
      QTest::mouseClick(Hijo<QPushButton>(s, "BtnPasarY"), Qt::LeftButton);
      QCOMPARE(Items(*Hijo<QListWidget>(s, "ListaY")), QStringList{"Real"});
      QTest::mouseClick(Hijo<QPushButton>(s, "BtnOk"), Qt::LeftButton);
    });
    QVERIFY(op.Ejecutar());
    QVERIFY(abierto);
    QCOMPARE(corridas, 1);
    // The operator receives the column by position, "C2", and not by the label "Real" that the
    // list shows.
    QCOMPARE(op.ListaY.Strings(0), std::string("C2"));

    // With a Z caption both boxes are 91 high; "Cancelar" ends the run.
    op.SetZlabel("Covariables");
    // The same selector and operator are used again, so this also checks that the layout is worked
    // out anew for a second run.
    AlAbrirse(s, [&] {
      QCOMPARE(Hijo<QGroupBox>(s, "CajaX")->height(), 91);
      QCOMPARE(Hijo<QGroupBox>(s, "CajaZ")->height(), 91);
      QTest::mouseClick(Hijo<QPushButton>(s, "BtnCancel"), Qt::LeftButton);
    });
    QVERIFY(!op.Ejecutar());
    QCOMPARE(corridas, 1);
  }

  void availableItemsAreDrawnOnTheirColumnsColour() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    Tabla a;
    lastdata = a.t.tabla.get();
    // The colour goes on the column before the list is filled. Column 1 is drawn in row 1, since
    // "Caso" has row 0 and no column colour.
    a.t->LeerColumnas(1)->Atributos->color = 0x00FF00;
    SelectorQt s;
    s.BtnResetClick();
    auto* lista = Hijo<QListWidget>(s, "ListaVar");
    const auto pintar = [&](int fila, QStyle::State estado) {
      return prueba::FondoDelElemento(*lista, fila, estado);
    };
    QCOMPARE(pintar(0, QStyle::State_None), QColor(Qt::white));  // Caso
    QCOMPARE(pintar(1, QStyle::State_None), ColorQt(Light(0x00FF00, 45)));
    QCOMPARE(pintar(2, QStyle::State_None), QColor(Qt::white));
    // The selected state wins over the column's colour, so a selection stays visible on coloured
    // rows.
    QCOMPARE(pintar(1, QStyle::State_Selected), lista->palette().color(QPalette::Highlight));

    // "Mostrar colores" switches the colours off.
    auto* colores = Hijo<QAction>(*s.MenuDeVariables(), "MenuMostrarColores");
    QVERIFY(colores->isChecked());
    // Triggering a checked item unchecks it; the next drawing of the same row is then white, with
    // the list not refilled.
    colores->trigger();
    QVERIFY(!s.MostrarColores);
    QCOMPARE(pintar(1, QStyle::State_None), QColor(Qt::white));
  }

  void theContextMenuFollowsTheBoxes() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    Tabla a;
    lastdata = a.t.tabla.get();
    SelectorQt s;
    s.BtnResetClick();
    // The boxes are changed before the menu signal because the items take their text and
    // visibility from them when the menu is about to show. The signal is emitted by hand, as no
    // menu is opened.
    s.Caja(TCajaDeRol::Y).Caption = "Variables";
    s.Caja(TCajaDeRol::Z).Visible = false;
    s.Caja(TCajaDeRol::By).Visible = false;
    QMenu* menu = s.MenuDeVariables();
    emit menu->aboutToShow();
    const QList<QAction*> acciones = menu->actions();
    // Hidden items and separators keep their places, so the total and the positions stay the same
    // whichever boxes are visible.
    QCOMPARE(acciones.size(), 13);
    QCOMPARE(acciones[0]->text(), QString("> Variables"));
    QCOMPARE(acciones[1]->text(), QString("> de clasificación"));
    QVERIFY(!acciones[2]->isVisible());  // Z
    QCOMPARE(acciones[5]->text(), QString("> Rótulo (solo una)"));
    QVERIFY(!acciones[6]->isVisible());  // size, hidden at creation
    QVERIFY(acciones[7]->isSeparator());
    // The separator belongs to the partition item after it and is hidden along with the By box.
    QVERIFY(!acciones[7]->isVisible());
    QCOMPARE(acciones[8]->text(), QString("> Partición"));
    QCOMPARE(acciones[10]->text(), QString("Ordenar alfabéticamente"));
    QCOMPARE(acciones[11]->text(), QString("Seleccionar lista desde..."));
    QCOMPARE(acciones[12]->text(), QString("Mostrar colores"));

    // The items run their role's assign button on the selection.
    auto* lista = Hijo<QListWidget>(s, "ListaVar");
    // Selecting by code sends no click, so ClickEnListaVar has to follow before an assign item can
    // act on the selection.
    lista->item(3)->setSelected(true);
    s.ClickEnListaVar();
    acciones[1]->trigger();
    QCOMPARE(Items(*Hijo<QListWidget>(s, "ListaX")), QStringList{"Grupo"});
    // Grupo left from the end of the list, so Entero is still in row 1.
    lista->item(1)->setSelected(true);
    s.ClickEnListaVar();
    // The item still assigns although the By box was hidden above: hiding affects what is shown,
    // not what the action does.
    acciones[8]->trigger();
    QCOMPARE(Items(*Hijo<QListWidget>(s, "ListaBy")), QStringList{"Entero"});
    acciones[10]->trigger();
    QCOMPARE(Items(*lista), (QStringList{"Caso", "Real"}));
  }

  void keysCountAndDoubleClicksReturn() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    Tabla a;
    lastdata = a.t.tabla.get();
    SelectorQt s;
    s.BtnResetClick();
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* lista = Hijo<QListWidget>(s, "ListaVar");
    Clic(*lista, 1);
    // ListaSeleccion holds the labels of the selected items. The arrow key below replaces Entero
    // with Real instead of adding to it, so the keyboard has to update it just as the mouse does.
    QCOMPARE(s.ListaSeleccion.items(), std::vector<std::string>{"Entero"});
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(s.ListaSeleccion.items(), std::vector<std::string>{"Real"});
    QCOMPARE(Hijo<QLabel>(s, "LabelContador")->text(), QString("4(1)"));
    QTest::mouseClick(Hijo<QPushButton>(s, "BtnPasarClase"), Qt::LeftButton);
    auto* x = Hijo<QListWidget>(s, "ListaX");
    QCOMPARE(Items(*x), QStringList{"Real"});
    // Real has left the list and nothing remains selected, so the label goes from 4(1) to 3(0).
    QCOMPARE(Hijo<QLabel>(s, "LabelContador")->text(), QString("3(0)"));

    // A double click is the second press of a click, as the window system delivers it.
    const QPoint punto = x->visualItemRect(x->item(0)).center();
    QTest::mouseClick(x->viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(x->viewport(), Qt::LeftButton, {}, punto);
    QCOMPARE(x->count(), 0);
    // Real does not return to its old place between Entero and Grupo; it comes last.
    QCOMPARE(Items(*lista), (QStringList{"Caso", "Entero", "Grupo", "Real"}));
  }

  void theWidthFollowsTheLeftPanelAndThePage() {
    prueba::UiDePrueba ui;
    SelectorQt s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The panel's width is read from the shown dialog and not assumed, as it can vary with fonts
    // and style.
    const int panel = Hijo<QWidget>(s, "PanelIzquierdo")->width();
    QCOMPARE(s.minimumWidth(), 448);
    // The first page adds 448 - 185 = 263 to the panel, so a panel of 185 gives exactly the
    // minimum of 448.
    QCOMPARE(s.width(), panel + 448 - 185);
    Hijo<QTabWidget>(s, "PageControl")->setCurrentIndex(1);
    QCOMPARE(s.minimumWidth(), 625);
    // The second page adds 592 - 185 = 407, but never goes below its minimum of 625: a panel of
    // 185 would give 592 and is raised to 625, while from 218 upwards the sum decides.
    QCOMPARE(s.width(), std::max(625, panel + 592 - 185));
  }
};

}  // namespace corvana::variable_selector_widget_test

// The macro needs the class's full name because it stands outside the namespace, and the .moc file
// that follows supplies the meta-object through which Qt Test finds the slots.
CORVANA_WIDGET_TEST(corvana::variable_selector_widget_test::VariableSelectorTest)
#include "variable_selector_widget_test.moc"
