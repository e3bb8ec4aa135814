// The interval dialog run from the data window's menu item: the "Fijo" tab with its bounds
// and the categories beyond them, the typed limits of "Personalizado", every distinct
// value, renaming a category in the floating editor, "Numéricas" and the target column.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <functional>

#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/interval_categories_dialog.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::interval_categories_dialog_widget_test {

using Textos = std::vector<std::string>;

// A data window whose table has a numeric column "x" and a categorical column "Zona", with
// the program's data-management dialogs registered.
struct VentanaConValores {
  VentanaConValores(TTipoDato tipo, const Textos& valores, int decimales = 0) {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = Tabla();
    while (t.LeerNroCampos() < 2) t.AgregarColumna(tdIndefinido);
    t.AgregarFilas(static_cast<int>(valores.size()) - t.LeerNroRegistros());
    t.GrabarTipoDato(1, tipo);
    t.GrabarDecimales(1, decimales);
    t.GrabarTipoDato(2, tdCategoria);
    t.GrabarEtiqueta(1, "x");
    t.GrabarEtiqueta(2, "Zona");
    for (std::size_t i = 0; i < valores.size(); ++i) {
      t.LeerColumnas(1)->SetString(static_cast<int>(i) + 1, valores[i]);
      t.LeerColumnas(2)->SetString(static_cast<int>(i) + 1, "z");
    }
    lastdata = &t;
    RegistrarGestionDeDatos();
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  Textos Columna(int j) {
    Textos r;
    for (int i = 1; i <= Tabla().LeerNroRegistros(); ++i)
      r.emplace_back(Tabla().LeerColumnas(j)->Strings(i));
    return r;
  }
  // Runs "Asignar categorías por intervalos" on column x; the step acts on the shown dialog,
  // and "Aceptar" is pressed after it when it leaves the dialog open.
  void Categorizar(const std::function<void(TFormACategoria&)>& paso) {
    prueba::AlMostrarse<TFormACategoria> alMostrarse([&](TFormACategoria& d) {
      paso(d);
      if (d.isVisible()) d.OKBtn->click();
    });
    Tabla().Setselection({1, 1, 1, Tabla().LeerNroRegistros()});
    ventana.ActualizarAcciones();
    ventana.Accion("ActionCategorizarPorIntervalos")->trigger();
    QCOMPARE(alMostrarse.corridas, 1);
  }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  TDatos ventana;
};

QStringList Items(const QListWidget* lista) {
  QStringList r;
  for (int k = 0; k < lista->count(); ++k) r << lista->item(k)->text();
  return r;
}

Textos UnoADiez() {
  Textos r;
  for (int v = 1; v <= 10; ++v) r.push_back(std::to_string(v));
  return r;
}

// Types into a field as the user does, then Enter.
void Teclear(QWidget* campo, const QString& texto) {
  auto* edit = qobject_cast<QLineEdit*>(campo);
  if (!edit) edit = campo->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClicks(edit, texto);
}

class IntervalCategoriesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theFixedTabAndItsBounds() {
    VentanaConValores v(tdEntero, UnoADiez());
    v.Categorizar([](TFormACategoria& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Categorización de Columna"));
      QCOMPARE(d.PageControl1->tabText(2), QStringLiteral("Personalizado"));
      // round(log2(11)) = 3 classes; the number takes effect on Enter.
      QCOMPARE(d.EFijo->value(), 3);
      QCOMPARE(d.EFijo->maximum(), 10);
      QCOMPARE(d.LIntervalo->text(), QStringLiteral("3.000"));
      QCOMPARE(Items(d.LCategorias), (QStringList{"C1", "C2", "C3"}));
      QCOMPARE(Items(d.LLimites), (QStringList{"   4.000", "   7.000", "  10.000"}));
      Teclear(d.EFijo, "5");
      QCOMPARE(d.LCategorias->count(), 3);
      QTest::keyClick(d.EFijo, Qt::Key_Return);
      QCOMPARE(d.LCategorias->count(), 5);
      Teclear(d.EFijo, "2");
      QTest::keyClick(d.EFijo, Qt::Key_Return);
      // A bound that is no number shows the current value again; typed bounds inside the
      // values' range.
      Teclear(d.EdMin, "abc");
      QTest::keyClick(d.EdMin, Qt::Key_Return);
      QCOMPARE(d.EdMin->text(), QStringLiteral("1"));
      Teclear(d.EdMin, "3");
      QTest::keyClick(d.EdMin, Qt::Key_Return);
      Teclear(d.EdMax, "8");
      QTest::keyClick(d.EdMax, Qt::Key_Return);
      QCOMPARE(Items(d.LLimites), (QStringList{"   5.500", "   8.000"}));
      // A click opens the editor over a category; "Aceptar" then still assigns every row.
      QListWidget* l = d.LCategorias;
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
      QVERIFY(d.myEditField->isVisible());
    });
    QCOMPARE(v.Tabla().LeerEtiqueta(2), "CATx");
    QCOMPARE(v.Columna(2), (Textos{"I", "I", "I", "C1", "C1", "C2", "C2", "C2", "S", "S"}));
    QCOMPARE(v.Tabla().LeerColumnas(2)->getdescripcion(),
             "Categorización de [x]\r\n\r\nI=[Mínimo..3.000]\r\nC1=(3.000..5.500]\r\n"
             "C2=(5.500..8.000]\r\nS=(8.000..Máximo]\r\n");
  }

  void theCustomTab() {
    VentanaConValores v(tdEntero, UnoADiez());
    v.Categorizar([](TFormACategoria& d) {
      d.PageControl1->setCurrentIndex(2);
      QVERIFY(!d.OKBtn->isEnabled());
      QCOMPARE(d.SpinEdit1->minimum(), 2);
      QCOMPARE(d.SpinEdit1->maximum(), 100);
      d.SpinEdit1->setValue(3);
      QCOMPARE(d.StringGrid1->rowCount(), 3);
      QCOMPARE(d.StringGrid1->item(2, 0)->text(), QStringLiteral("LS3"));
      QCOMPARE(d.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("LS"));
      QCOMPARE(d.StringGrid1->item(2, 1)->text(), QStringLiteral("10"));
      QCOMPARE(d.StringGrid1->item(1, 1)->text(), QString());
      // The bounds accept only values on the right side of each other.
      Teclear(d.EdMax1, "x");
      QCOMPARE(d.EdMax1->text(), QStringLiteral("10"));
      Teclear(d.EdMax1, "0");
      QTest::keyClick(d.EdMax1, Qt::Key_Return);
      QCOMPARE(d.EdMax1->text(), QStringLiteral("10"));
      Teclear(d.EdMax1, "12");
      QTest::keyClick(d.EdMax1, Qt::Key_Return);
      QCOMPARE(d.StringGrid1->item(2, 1)->text(), QStringLiteral("12"));
      Teclear(d.EdMin1, "20");
      QTest::keyClick(d.EdMin1, Qt::Key_Return);
      QCOMPARE(d.EdMin1->text(), QStringLiteral("1"));
      d.btAplicar->click();
      QVERIFY(d.OKBtn->isEnabled());
      // Typing in the grid asks for "Aplicar" again; row 2 left empty.
      d.StringGrid1->item(0, 1)->setText("4");
      QVERIFY(!d.OKBtn->isEnabled());
      d.btAplicar->click();
      QCOMPARE(Items(d.LCategorias), (QStringList{"C1", "C3"}));
      QCOMPARE(Items(d.LLimites), (QStringList{"     4", "     12"}));
    });
    QCOMPARE(v.Columna(2), (Textos{"C1", "C1", "C1", "C1", "C3", "C3", "C3", "C3", "C3", "C3"}));
  }

  void everyDistinctValue() {
    VentanaConValores v(tdReal, {"1.256", "1.254"}, 2);
    v.Categorizar([](TFormACategoria& d) {
      d.cbTodosLosValores->click();
      QVERIFY(!d.GroupBoxFijo->isVisible());
      QCOMPARE(Items(d.LCategorias), (QStringList{"C1", "C2"}));
      QCOMPARE(Items(d.LLimites), (QStringList{"   1.25", "   1.26"}));
    });
    QCOMPARE(v.Columna(2), (Textos{"C1", "C1"}));
  }

  void renamingNumericNamesAndTheTarget() {
    VentanaConValores v(tdEntero, UnoADiez());
    v.Categorizar([&v](TFormACategoria& d) {
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QListWidget* l = d.LCategorias;
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
      QVERIFY(d.myEditField->isVisible());
      QCOMPARE(d.myEditField->geometry().top(), l->visualItemRect(l->item(0)).top());
      QCOMPARE(d.myEditField->selectedText(), QStringLiteral("C1"));
      QTest::keyClicks(d.myEditField, "Bajo");
      QTest::keyClick(d.myEditField, Qt::Key_Return);
      QCOMPARE(Items(l), (QStringList{"Bajo", "C2", "C3"}));
      QCOMPARE(d.myEditField->text(), QStringLiteral("C2"));
      // A name that reads as a number is refused.
      d.myEditField->selectAll();
      QTest::keyClicks(d.myEditField, "12");
      QTest::keyClick(d.myEditField, Qt::Key_Down);
      QCOMPARE(v.ui.ui.Textos(),
               (Textos{"El nombre de las categorías debe empezar con un carácter alfabético"}));
      QCOMPARE(Items(l), (QStringList{"Bajo", "C2", "C3"}));
      QCOMPARE(d.myEditField->text(), QStringLiteral("C3"));
      QTest::keyClick(d.myEditField, Qt::Key_Up);
      QTest::keyClick(d.myEditField, Qt::Key_Up);
      QTest::keyClick(d.myEditField, Qt::Key_Up);
      QCOMPARE(d.myEditField->text(), QStringLiteral("Bajo"));
      // "Numéricas": the codes, ascending or descending; the list is not edited meanwhile.
      QVERIFY(!d.cbDesendente->isVisibleTo(&d));
      d.cbNumerica->click();
      QVERIFY(d.cbDesendente->isVisibleTo(&d));
      QVERIFY(!d.myEditField->isVisible());
      QCOMPARE(Items(l), (QStringList{"Bajo", "C2 (2)", "C3 (3)"}));
      d.cbDesendente->click();
      QCOMPARE(Items(l), (QStringList{"Bajo", "C2 (2)", "C3 (1)"}));
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
      QVERIFY(!d.myEditField->isVisible());
      // The target: an existing column by its name, or "[Nueva columna]".
      QCOMPARE(d.ListaCol->currentText(), QStringLiteral("CATx"));
      QCOMPARE(d.ListaCol->itemText(1), QStringLiteral("Zona"));
      d.ListaCol->setCurrentIndex(1);
      d.ListaCol->setCurrentIndex(0);
      QCOMPARE(d.ListaCol->currentText(), QStringLiteral("[Nueva columna]"));
    });
    // A new column after the source, labelled as the preview's column 2, with the codes.
    QCOMPARE(v.Tabla().LeerNroCampos(), 3);
    QCOMPARE(v.Tabla().LeerEtiqueta(2), "CATx");
    QCOMPARE(v.Tabla().LeerTipoDato(2), tdEntero);
    QCOMPARE(v.Columna(2), (Textos{"", "", "", "", "2", "2", "2", "1", "1", "1"}));
    QCOMPARE(v.Columna(3), Textos(10, "z"));
  }
};

}  // namespace corvana::interval_categories_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::interval_categories_dialog_widget_test::IntervalCategoriesDialogTest)
#include "interval_categories_dialog_widget_test.moc"
