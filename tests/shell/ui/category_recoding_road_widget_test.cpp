// The roads of the category recoding tools through the program, offscreen, each from its item
// of the "Datos" menu: "Crear variables auxiliares (dummy)", "Cruzar variables para formar una
// nueva variable" (one column selected, so the dialog runs), "Separar modalidades ..." and
// "Asignar categorías según código de valores", the selector taking the columns where the
// tool has one, and the new columns in the table.
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "analysis/ui/variable_selector_dialog.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "datamgmt/ui/codes_to_categories_dialog.h"
#include "datamgmt/ui/cross_categories_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/dummy_dialog.h"
#include "datamgmt/ui/split_categories_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::category_recoding_road_widget_test {

using Textos = std::vector<std::string>;

void Clic(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

// The selector takes the labelled columns as its variables, one after the other.
void ElegirVariables(SelectorQt& s, const QStringList& etiquetas) {
  auto* lista = s.findChild<QListWidget*>("ListaVar");
  QVERIFY(lista);
  for (const QString& e : etiquetas) {
    const QList<QListWidgetItem*> item = lista->findItems(e, Qt::MatchExactly);
    QCOMPARE(item.size(), qsizetype{1});
    lista->clearSelection();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualItemRect(item[0]).center());
    Clic(s.findChild<QPushButton*>("BtnPasarY"));
  }
  Clic(s.findChild<QPushButton*>("BtnOk"));
}

Textos Columna(const TGrilla& t, const std::string& etiqueta) {
  Textos v;
  const int j = t.IndiceDe(etiqueta, 2);
  if (j < 1) return v;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) v.push_back(t.LeerCelda(Row{i}, Col{j}));
  return v;
}

// One tool's road: a new table with the columns, the menu item triggered with the steps on
// the selector (none for a tool without one) and on the dialog, and the check of the table.
template <class Dialogo>
void Camino(const std::vector<std::pair<std::string, std::vector<std::string>>>& columnas,
            const QString& item, const QStringList& variables,
            const std::function<void(Dialogo&)>& enDialogo,
            const std::function<void(TGrilla&)>& comprobar,
            const std::function<void(TGrilla&)>& antes = {}) {
  prueba::ProgramaDeCamino programa;
  RegistrarGestionDeDatos();
  {
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    TGrilla* tabla = prueba::TablaNuevaConColumnas(ventana, columnas);
    QVERIFY(tabla);
    if (antes) antes(*tabla);
    prueba::AlMostrarse<SelectorQt> selector(
        [&variables](SelectorQt& s) { ElegirVariables(s, variables); });
    prueba::AlMostrarse<Dialogo> dialogo(enDialogo);
    QAction* accion = prueba::ItemDeDatos(ventana, item);
    QVERIFY2(accion, qPrintable(item));
    QVERIFY(accion->isEnabled());
    accion->trigger();
    QCOMPARE(selector.corridas, variables.isEmpty() ? 0 : 1);
    QCOMPARE(dialogo.corridas, 1);
    comprobar(*tabla);
    QVERIFY(programa.ui.ui.Textos().empty());
    tabla->SetEditada(false);
  }
  RegistroDeGestion() = {};
  lastdata = nullptr;
}

class CategoryRecodingRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void indicatorsFromTheDatosMenu() {
    Camino<TFDummyDialog>(
        {{"sexo", {"M", "F", "M"}}}, QStringLiteral("Crear variables auxiliares (dummy)"), {"sexo"},
        [](TFDummyDialog& d) { Clic(d.findChild<QPushButton*>("OKBtn")); },
        [](TGrilla& t) {
          QCOMPARE(Columna(t, "sexo_M"), (Textos{"1", "0", "1"}));
        });
  }

  void pastingFromTheDatosMenu() {
    Camino<TFCruzarCaterogiasDialog>(
        {{"A", {"a1", "a2"}}, {"B", {"b1", "b2"}}},
        QStringLiteral("Cruzar variables para formar una nueva variable"), {"A", "B"},
        [](TFCruzarCaterogiasDialog& d) { Clic(d.findChild<QPushButton*>("OKBtn")); },
        [](TGrilla& t) {
          QCOMPARE(Columna(t, "A.B"), (Textos{"a1.b1", "a2.b2"}));
        },
        [](TGrilla& t) {
          t.Setselection({1, 1, 1, 1});
        });
  }

  void splittingFromTheDatosMenu() {
    Camino<TFSepararCategoriasDialog>(
        {{"Trat", {"A_1", "B_2"}}},
        QStringLiteral("Separar modalidades de una variable categórica en sus componentes "
                       "(A_B -> A B)"),
        {"Trat"}, [](TFSepararCategoriasDialog& d) { Clic(d.findChild<QPushButton*>("OKBtn")); },
        [](TGrilla& t) {
          QCOMPARE(t.LeerEtiqueta(2), std::string("Trat_1"));
          QCOMPARE(Columna(t, "Trat_1"), (Textos{"A", "B"}));
          QCOMPARE(Columna(t, "Trat_2"), (Textos{"1", "2"}));
        });
  }

  void codesToCategoriesFromTheDatosMenu() {
    Camino<TFCodigosACategoriasDialog>(
        {{"x", {"2", "1", "2"}}}, QStringLiteral("Asignar categorías según código de valores"), {},
        [](TFCodigosACategoriasDialog& d) {
          QCOMPARE(d.grilla->rowCount(), 2);
          d.grilla->item(0, 1)->setText("bajo");
          d.grilla->item(1, 1)->setText("alto");
          Clic(d.findChild<QPushButton*>("OKBtn"));
        },
        [](TGrilla& t) {
          QCOMPARE(Columna(t, "Cat_x"), (Textos{"alto", "bajo", "alto"}));
        },
        [](TGrilla& t) {
          t.Setselection({1, 1, 1, 3});
        });
  }
};

}  // namespace corvana::category_recoding_road_widget_test

CORVANA_WIDGET_TEST(corvana::category_recoding_road_widget_test::CategoryRecodingRoadTest)
#include "category_recoding_road_widget_test.moc"
