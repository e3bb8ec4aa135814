/*
 * Exercises the search box that marks matching items in a list, in its selecting and its checking
 * form, along with the helpers for radio group index and horizontal scrolling. Each search takes
 * its pattern from the line edit and its place of match from the radio group, replaces the earlier
 * marks and writes "total(found)" to the label. Busqueda holds those widgets so that successive
 * searches share the state a user would see.
 */
#include "core/ui/list_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace corvana {
namespace list_helpers_test {

// The search row of a variable list: the list, the text, the count and the mode.
struct Busqueda {
  QListWidget lista;
  QLineEdit edicion;
  QLabel etiqueta;
  QGroupBox grupo;
  // The group must be declared before its buttons, since they take it as parent. The third button
  // created is the one IndiceDeRadio reports as 2.
  QRadioButton* enCualquierParte = new QRadioButton("En cualquier parte", &grupo);
  QRadioButton* alComienzo = new QRadioButton("Al comienzo", &grupo);
  QRadioButton* alFinal = new QRadioButton("Al final", &grupo);
  int clicks = 0;

  explicit Busqueda(bool verificable) {
    for (const char* s : {"XABY", "1ABY", "ABY", "XAB", "ABX"}) {
      auto* item = new QListWidgetItem(s, &lista);
      if (verificable) item->setCheckState(Qt::Unchecked);
    }
    enCualquierParte->setChecked(true);
    // Counts selection signals, not items, so one search that marks several rows should add one.
    QObject::connect(&lista, &QListWidget::itemSelectionChanged, [this] { ++clicks; });
  }
  // Returns the marked texts in list order, reading the check state or the selection as asked.
  std::vector<std::string> Marcados(bool verificable) const {
    std::vector<std::string> m;
    for (int i = 0; i < lista.count(); ++i) {
      const QListWidgetItem* it = lista.item(i);
      if (verificable ? it->checkState() == Qt::Checked : it->isSelected())
        m.push_back(it->text().toStdString());
    }
    return m;
  }
};

using V = std::vector<std::string>;

TEST(ListHelpers, SearchSelectsTheMatchingItems) {
  Busqueda b(false);
  b.lista.setSelectionMode(QAbstractItemView::SingleSelection);
  const auto buscar = [&](const char* texto) {
    b.edicion.setText(texto);
    BuscarEnListBox(nullptr, b.lista, b.edicion, false, &b.etiqueta, &b.grupo);
    return b.Marcados(false);
  };
  // The false passed above makes the search ignore case, so "ab" finds all five items. It also
  // switches the list to extended selection, as single selection could not hold several matches.
  EXPECT_EQ(buscar("ab"), (V{"XABY", "1ABY", "ABY", "XAB", "ABX"}));
  EXPECT_EQ(b.lista.selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(b.etiqueta.text(), "5(5)");
  // Here "?" accepts the X but not the digit 1, and it needs a character: "ABY" has nothing before
  // AB.
  EXPECT_EQ(buscar("?AB"), (V{"XABY", "XAB"}));
  EXPECT_EQ(b.etiqueta.text(), "5(2)");
  // "#" is the counterpart that accepts the digit, and "*" below accepts either but still needs
  // one character.
  EXPECT_EQ(buscar("#AB"), (V{"1ABY"}));
  EXPECT_EQ(buscar("*AB"), (V{"XABY", "1ABY", "XAB"}));
  b.alFinal->setChecked(true);
  EXPECT_EQ(buscar("AB"), (V{"XAB"}));
  b.alComienzo->setChecked(true);
  EXPECT_EQ(buscar("AB"), (V{"ABY", "ABX"}));
  EXPECT_TRUE(b.grupo.isEnabled());
  EXPECT_EQ(b.clicks, 6);  // the click action once per search
  // A blank text clears the selection and disables the mode group, but the chosen mode survives
  // for the next search.
  EXPECT_EQ(buscar("  "), V{});
  EXPECT_FALSE(b.grupo.isEnabled());
  EXPECT_EQ(b.etiqueta.text(), "5(0)");
  EXPECT_EQ(buscar("x"), (V{"XABY", "XAB"}));  // still at the start
  b.edicion.setText("x");
  BuscarEnListBox(nullptr, b.lista, b.edicion, false, nullptr, nullptr);  // no group: anywhere
  EXPECT_EQ(b.Marcados(false), (V{"XABY", "XAB", "ABX"}));
}

TEST(ListHelpers, CheckListSearchChecksAndKeepsTheSelectionMode) {
  Busqueda b(true);
  b.lista.setSelectionMode(QAbstractItemView::SingleSelection);
  // Item 4 is "ABX", which the pattern does not match, so a search that touched the selection
  // would show up.
  b.lista.item(4)->setSelected(true);
  b.edicion.setText("?ab");
  BuscarEnCheckListBox(nullptr, b.lista, b.edicion, false, &b.etiqueta, &b.grupo);
  EXPECT_EQ(b.Marcados(true), (V{"XABY", "XAB"}));
  EXPECT_EQ(b.Marcados(false), V{"ABX"});  // the selection is not touched
  EXPECT_EQ(b.lista.selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(b.etiqueta.text(), "5(2)");
  b.edicion.setText("?ab");
  BuscarEnCheckListBox(nullptr, b.lista, b.edicion, true, nullptr, nullptr);  // case counts
  // Lower case "ab" fits none of the items once case counts, and the checks from the previous
  // search are removed.
  EXPECT_EQ(b.Marcados(true), V{});
}

TEST(ListHelpers, RadioGroupIndexAndHorizontalExtent) {
  Busqueda b(false);
  EXPECT_EQ(IndiceDeRadio(b.grupo), 0);
  b.alFinal->setChecked(true);
  EXPECT_EQ(IndiceDeRadio(b.grupo), 2);
  QGroupBox vacio;
  EXPECT_EQ(IndiceDeRadio(vacio), -1);

  QListWidget lista;
  const QString larga = "rendimiento_en_grano_por_hectarea_corregido";
  lista.addItems({"a", larga, "bb"});
  // The extent is the widest item's text plus 5 pixels.
  const int esperado = QFontMetrics(lista.font()).horizontalAdvance(larga) + 5;
  EXPECT_EQ(AnchoHorizontalDeLista(lista), esperado);
  lista.resize(80, 120);
  SetHorizontalScrollBar(lista);
  lista.show();
  // The scroll range is worked out during layout, after the list is shown, so pending events must
  // run before it is read.
  QCoreApplication::processEvents();
  const QScrollBar* barra = lista.horizontalScrollBar();
  // A scroll bar's maximum is the content width less the visible width; adding the viewport back
  // gives the full extent.
  EXPECT_EQ(barra->maximum() + lista.viewport()->width(), esperado);
}

}  // namespace list_helpers_test
}  // namespace corvana
