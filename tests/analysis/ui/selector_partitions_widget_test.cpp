// The selector dialog's partitions box and finding tools: components and texts, by-variables
// filling the partition list, the retire and reinstate buttons and double clicks, keys drawn
// with their dates, the text filter with its mode and typography menu, the group choice, and
// "Seleccionar lista desde..." with the clipboard.
#include <QtGui/QClipboard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>

#include "analysis/ui/variable_selector_dialog.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::selector_partitions_widget_test {

namespace {

// PesoSeco (integer 7, 12, 7), peso_final, Sobrepeso and Dia (date).
struct Tabla {
  // Columns and records are numbered from 1 while the arrays start at 0, hence the j - 1 and i -
  // 1. The weight 7 is repeated and the date is the same in all three records, so the number of
  // distinct keys differs from the number of records: two for PesoSeco, one for Dia.
  Tabla() : t(4, 3) {
    const char* etiquetas[] = {"PesoSeco", "peso_final", "Sobrepeso", "Dia"};
    const TTipoDato tipos[] = {tdEntero, tdReal, tdReal, tdfecha};
    for (int j = 1; j <= 4; ++j) {
      t->GrabarEtiqueta(j, etiquetas[j - 1]);
      t->LeerColumnas(j)->setTipoDato(tipos[j - 1]);
    }
    const char* pesos[] = {"7", "12", "7"};
    for (int i = 1; i <= 3; ++i) {
      t->LeerColumnas(1)->SetString(i, pesos[i - 1]);
      t->LeerColumnas(4)->SetString(i, "43831");
    }
    // The selector is given no table by the tests; they only make this global point at one. Each
    // test therefore declares its Tabla before its SelectorQt, which also makes the selector go
    // first when the test ends.
    lastdata = t.tabla.get();
  }
  // The body runs before the member t is destroyed, so the global is cleared while the table still
  // exists.
  ~Tabla() { lastdata = nullptr; }
  prueba::TablaDePrueba t;
};

// The search goes down through all descendants and needs both the object name and the widget class
// to match. A miss ends the whole test program through qFatal, which is why callers use the
// pointer without checking it.
template <class W>
W* Hijo(const QObject& padre, const char* nombre) {
  W* w = padre.findChild<W*>(QString::fromLatin1(nombre));
  if (!w) qFatal("no component %s", nombre);
  return w;
}

// Gives the stored texts in row order. What a delegate draws may differ, as the date keys show.
QStringList Items(const QListWidget& lista) {
  QStringList textos;
  for (int i = 0; i < lista.count(); ++i) textos << lista.item(i)->text();
  return textos;
}

// The result follows row order, not the order in which items were selected.
QStringList Seleccionados(const QListWidget& lista) {
  QStringList textos;
  for (int i = 0; i < lista.count(); ++i)
    if (lista.item(i)->isSelected()) textos << lista.item(i)->text();
  return textos;
}

// Replaces the selection with the items whose text is exactly equal, case included; a text that is
// not in the list is ignored without notice. Selecting by code sends no click, so the tests call
// ClickEnListaVar afterwards when the available list is concerned.
void Elegir(QListWidget& lista, const QStringList& textos) {
  lista.clearSelection();
  for (int i = 0; i < lista.count(); ++i)
    if (textos.contains(lista.item(i)->text())) lista.item(i)->setSelected(true);
}

}  // namespace

class SelectorPartitionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot of this name after each test function. The clipboard outlives the
  // dialog, so text left there would reach the next test.
  void cleanup() { QGuiApplication::clipboard()->clear(); }

  void componentsAndTexts() {
    prueba::UiDePrueba ui;
    Tabla a;
    SelectorQt s;
    // A child of a window that is not shown reports itself invisible whatever its own setting, so
    // the check that ComboGrupos is hidden means something only once the dialog is up.
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaParticiones")->title(), QString("Particiones"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnRetirarClave")->toolTip(),
             QString("Retira la partición seleccionada"));
    QCOMPARE(Hijo<QPushButton>(s, "BtnReincorporarClave")->toolTip(),
             QString("Reincorpora la partición seleccionada"));
    auto* retiradas = Hijo<QListWidget>(s, "ListaClavesRetiradas");
    QCOMPARE(retiradas->toolTip(), QString("Claves Retiradas del By"));
    QCOMPARE(retiradas->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QCOMPARE(Hijo<QGroupBox>(s, "CajaColor")->toolTip(), QString("No implementado"));
    QCOMPARE(Hijo<QGroupBox>(s, "GrupoFiltro")->title(), QString("Seleccionar si contiene.."));
    QStringList modos;
    // findChildren follows the order of the children, so this also fixes the order of the modes;
    // the filter test picks its mode by position in the same way.
    for (auto* b : Hijo<QGroupBox>(s, "ModoFiltro")->findChildren<QRadioButton*>())
      modos << b->text();
    QCOMPARE(modos, (QStringList{"(...)", "[...)", "(...]"}));
    QCOMPARE(Hijo<QGroupBox>(s, "ModoFiltroClaves")->findChildren<QRadioButton*>().size(), 3);
    QCOMPARE(Hijo<QCheckBox>(s, "CheckGrupos")->text(), QString("{g}"));
    QVERIFY(!Hijo<QCheckBox>(s, "CheckGrupos")->isEnabled());  // no column has groups
    QVERIFY(!Hijo<QComboBox>(s, "ComboGrupos")->isVisible());
    QCOMPARE(Hijo<QComboBox>(s, "ComboGrupos")->placeholderText(), QString("Seleccionar grupo..."));
    auto* sensible = Hijo<QAction>(*s.MenuDeFiltros(), "MenuSensibleALaTipografia");
    QCOMPARE(sensible->text(), QString("Sensible a la tipografía"));
    QVERIFY(sensible->isChecked());

    // "Seleccionar lista desde..." sits between "Ordenar alfabéticamente" and "Mostrar colores".
    const QList<QAction*> acciones = s.MenuDeVariables()->actions();
    // The positions count separators and hidden items too, so adding any entry higher up in the
    // menu shifts these three.
    QCOMPARE(acciones[10]->text(), QString("Ordenar alfabéticamente"));
    QCOMPARE(acciones[11]->text(), QString("Seleccionar lista desde..."));
    QCOMPARE(acciones[12]->text(), QString("Mostrar colores"));
    QMenu* desde = acciones[11]->menu();
    QVERIFY(desde);
    QCOMPARE(desde->actions()[0]->text(), QString("Memoria"));
    QCOMPARE(desde->actions()[1]->text(), QString("Archivo de texto"));
    QCOMPARE(desde->defaultAction(), desde->actions()[1]);
  }

  void byVariablesFillThePartitionListAndTheButtonsMoveKeys() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    Tabla a;
    SelectorQt s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* disponibles = Hijo<QListWidget>(s, "ListaVar");
    Elegir(*disponibles, {"PesoSeco"});
    s.ClickEnListaVar();
    Hijo<QPushButton>(s, "BtnPasarBy")->click();
    auto* claves = Hijo<QListWidget>(s, "listaClaves");
    // The values 7, 12, 7 give two keys, the repeated one counted once. The padding to "07" makes
    // text order agree with numeric order; unpadded, "12" would sort before "7".
    QCOMPARE(Items(*claves), (QStringList{"07", "12"}));
    QCOMPARE(Hijo<QLabel>(s, "claves")->text(), QString("(2)"));

    Elegir(*claves, {"12"});
    Hijo<QPushButton>(s, "BtnRetirarClave")->click();
    auto* retiradas = Hijo<QListWidget>(s, "ListaClavesRetiradas");
    QCOMPARE(Items(*claves), QStringList{"07"});
    QCOMPARE(Items(*retiradas), QStringList{"12"});
    QCOMPARE(Hijo<QLabel>(s, "claves")->text(), QString("(1)"));
    // The counters read total(selected): one key in each list and, after the move, none selected
    // in either.
    QCOMPARE(Hijo<QLabel>(s, "ContadorParticiones")->text(), QString("1(0)"));
    QCOMPARE(Hijo<QLabel>(s, "ContadorRetiradas")->text(), QString("1(0)"));

    // A double click on the retired list reinstates; one on the partition list retires.
    Hijo<QTabWidget>(s, "PageControl")->setCurrentIndex(1);
    const QPoint punto = retiradas->visualItemRect(retiradas->item(0)).center();
    // The single click is a check of its own, since it replaces the list's general tooltip with
    // the item's text, and it also supplies the press that comes before a double click.
    QTest::mouseClick(retiradas->viewport(), Qt::LeftButton, {}, punto);
    QCOMPARE(retiradas->toolTip(), QString("12"));  // the clicked item's text
    QTest::mouseDClick(retiradas->viewport(), Qt::LeftButton, {}, punto);
    // The reinstated key is again the second one, and the retired list is left empty.
    QCOMPARE(Items(*claves), (QStringList{"07", "12"}));
    QVERIFY(Items(*retiradas).isEmpty());

    // The partition filter selects in both lists.
    QTest::keyClicks(Hijo<QLineEdit>(s, "EditFiltroClaves"), "1");
    // "12" contains the typed "1" and "07" does not, so the counter shows two keys with one
    // selected. The retired list is empty by now, so only the partition list can show a match.
    QCOMPARE(Seleccionados(*claves), QStringList{"12"});
    QCOMPARE(Hijo<QLabel>(s, "ContadorParticiones")->text(), QString("2(1)"));
    QVERIFY(Hijo<QGroupBox>(s, "ModoFiltroClaves")->isEnabled());

    // A date by-variable is drawn as a date; the stored key keeps its marks.
    Elegir(*Hijo<QListWidget>(s, "ListaBy"), {"PesoSeco"});
    // PesoSeco has to leave the by-variables first, so that the keys come from Dia alone.
    Hijo<QPushButton>(s, "BtnSacarBy")->click();
    Elegir(*disponibles, {"Dia"});
    s.ClickEnListaVar();
    Hijo<QPushButton>(s, "BtnPasarBy")->click();
    const QString marca = QString::fromUtf8("\xC3\xBF");  // the date mark
    QCOMPARE(Items(*claves), QStringList{" " + marca + "43831" + marca});
    auto* delegado = qobject_cast<QStyledItemDelegate*>(claves->itemDelegate());
    QVERIFY(delegado);
    // The delegate is asked for its text directly instead of comparing pixels. The expected value
    // uses the program's own format settings, so the check holds whatever date format they carry.
    QCOMPARE(delegado->displayText(claves->item(0)->text(), QLocale()),
             QString::fromStdString(RtlFormat::FechaATexto(43831, MisFormatingSettings)));
  }

  void theTextFilterFollowsItsModeAndTypography() {
    prueba::UiDePrueba ui;
    Tabla a;
    SelectorQt s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* modos = Hijo<QGroupBox>(s, "ModoFiltro");
    QVERIFY(!modos->isEnabled());
    // The option starts checked, so one trigger turns it off. With it on, "peso" would miss
    // PesoSeco because of its capital.
    Hijo<QAction>(*s.MenuDeFiltros(), "MenuSensibleALaTipografia")->trigger();
    QVERIFY(!s.SensibleALaTipografia);
    auto* campo = Hijo<QLineEdit>(s, "EditFiltro");
    QTest::keyClicks(campo, "peso");
    QVERIFY(modos->isEnabled());
    auto* disponibles = Hijo<QListWidget>(s, "ListaVar");
    QCOMPARE(Seleccionados(*disponibles), (QStringList{"PesoSeco", "peso_final", "Sobrepeso"}));
    // The second mode keeps only names that begin with the text, which drops Sobrepeso.
    modos->findChildren<QRadioButton*>()[1]->click();  // "[...)"
    QCOMPARE(Seleccionados(*disponibles), (QStringList{"PesoSeco", "peso_final"}));
    // Five items are the four columns plus the "Caso" entry that the list puts before them.
    QCOMPARE(Hijo<QLabel>(s, "LabelContador")->text(), QString("5(2)"));
    QCOMPARE(s.ListaSeleccion.count(), 2);

    // "Limpiar" empties the field.
    Hijo<QPushButton>(s, "BtnReset")->click();
    QVERIFY(campo->text().isEmpty());
    QVERIFY(Seleccionados(*disponibles).isEmpty());
  }

  void theGroupChoiceSelectsAGroupsColumns() {
    prueba::UiDePrueba ui;
    Tabla a;
    // The groups are set before the selector is built. Two columns share "masa", so three columns
    // give only two entries in the combo box.
    a.t->LeerColumnas(1)->Atributos->grupos = {"masa"};
    a.t->LeerColumnas(2)->Atributos->grupos = {"masa"};
    a.t->LeerColumnas(3)->Atributos->grupos = {"otro"};
    SelectorQt s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    auto* porGrupo = Hijo<QCheckBox>(s, "CheckGrupos");
    auto* grupos = Hijo<QComboBox>(s, "ComboGrupos");
    auto* campo = Hijo<QLineEdit>(s, "EditFiltro");
    auto* filtro = Hijo<QGroupBox>(s, "GrupoFiltro");
    QVERIFY(porGrupo->isEnabled());
    QCOMPARE(grupos->count(), 2);

    // Some text is typed first so that the switch to groups has something to clear; without it the
    // empty field checked below would prove nothing.
    QTest::keyClicks(campo, "x");
    porGrupo->click();
    QVERIFY(grupos->isVisible());
    QVERIFY(!campo->isVisible());
    QVERIFY(campo->text().isEmpty());
    QVERIFY(filtro->title().isEmpty());
    QVERIFY(!Hijo<QGroupBox>(s, "ModoFiltro")->isEnabled());

    // Qt emits activated only when a user picks an entry, not when code changes the index, so the
    // test emits it itself.
    emit grupos->activated(grupos->findText("masa"));
    QCOMPARE(Seleccionados(*Hijo<QListWidget>(s, "ListaVar")),
             (QStringList{"PesoSeco", "peso_final"}));
    QCOMPARE(Hijo<QLabel>(s, "LabelContador")->text(), QString("5(2)"));

    // A second click goes back to filtering by text, and the box gets its title again.
    porGrupo->click();
    QVERIFY(campo->isVisible());
    QVERIFY(!grupos->isVisible());
    QCOMPARE(filtro->title(), QString("Seleccionar si contiene.."));
  }

  void memoryReadsTheClipboard() {
    prueba::UiDePrueba ui;
    Tabla a;
    SelectorQt s;
    // The dialog is not shown in this test; this call is made instead before the available list is
    // used.
    s.BtnResetClick();
    QMenu* menu = s.MenuDeVariables();
    auto* memoria = Hijo<QAction>(*menu, "MenuMemoria");
    QGuiApplication::clipboard()->clear();
    // The menu is never opened, so its signal is sent by hand; the item's enabled state is brought
    // up to date at that moment, not when the clipboard changes.
    emit menu->aboutToShow();
    QVERIFY(!memoria->isEnabled());

    // The text mixes both separators, a space, a name in another case and a name that no column
    // has. Two names match, and the selection comes out in list order, with PesoSeco first
    // although it was copied second.
    QGuiApplication::clipboard()->setText("Sobrepeso, pesoseco;nada");
    emit menu->aboutToShow();
    QVERIFY(memoria->isEnabled());
    memoria->trigger();
    QCOMPARE(Seleccionados(*Hijo<QListWidget>(s, "ListaVar")),
             (QStringList{"PesoSeco", "Sobrepeso"}));
    // The message is compared whole, including its trailing space.
    QVERIFY(ui.ui.Textos().back() == "Número de variables seleccionadas: 2 ");
  }
};

}  // namespace corvana::selector_partitions_widget_test

// The class has Q_OBJECT inside a .cpp, so the .moc included after this line has to bring in its
// generated code; without it the slots could not be found or linked.
CORVANA_WIDGET_TEST(corvana::selector_partitions_widget_test::SelectorPartitionsTest)
#include "selector_partitions_widget_test.moc"
