// The category editor: run from the data window's menu item on a table (renaming, merging,
// sorting and reordering, then the cells), its own rules (frame, repeated names, adding,
// copying, the tree tools and their keys, drops), and the unify mode.
#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>
#include <memory>

#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "datamgmt/ui/category_editor_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::category_editor_dialog_widget_test {

using Textos = std::vector<std::string>;

// A data window whose table has one categorical column "Zona", with the program's
// data-management dialogs registered.
struct VentanaConCategorias {
  explicit VentanaConCategorias(const Textos& celdas) {
    ventana.SetFileName("Nueva tabla");
    ventana.AbrirTabla(ventana.GetFileName());
    TGrilla& t = Tabla();
    t.AgregarFilas(static_cast<int>(celdas.size()) - t.LeerNroRegistros());
    t.GrabarTipoDato(1, tdCategoria);
    t.GrabarEtiqueta(1, "Zona");
    for (std::size_t i = 0; i < celdas.size(); ++i)
      t.LeerColumnas(1)->SetString(static_cast<int>(i) + 1, celdas[i]);
    t.LeerColumnas(1)->setcategoriasmodificadas(true);
    lastdata = &t;
    RegistrarGestionDeDatos();
  }
  TGrilla& Tabla() { return *ventana.LaTabla(); }
  Textos Celdas() {
    Textos r;
    for (int i = 1; i <= Tabla().LeerNroRegistros(); ++i)
      r.emplace_back(Tabla().LeerColumnas(1)->Strings(i));
    return r;
  }
  // Runs "Editar categorías" on the column; the step acts on the shown editor, which is then
  // accepted.
  void Editar(const std::function<void(TEstrCategoria&)>& paso) {
    prueba::AlMostrarse<TEstrCategoria> alMostrarse([&](TEstrCategoria& d) {
      paso(d);
      d.OKBtn->click();
    });
    Tabla().Setselection({1, 1, 1, Tabla().LeerNroRegistros()});
    ventana.ActualizarAcciones();
    ventana.Accion("ActionEditarCategorias")->trigger();
    QCOMPARE(alMostrarse.corridas, 1);
  }
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  TDatos ventana;
};

void Escribir(TEstrCategoria& d, const QString& texto) {
  d.Edit1->selectAll();
  if (texto.isEmpty())
    QTest::keyClick(d.Edit1, Qt::Key_Delete);
  else
    QTest::keyClicks(d.Edit1, texto);
}

// The tree's names in order, children after ">" as in "a>b".
QStringList Arbol(const TEstrCategoria& d) {
  QStringList r;
  for (int i = 0; i < d.Outline1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* c = d.Outline1->topLevelItem(i);
    QString s = c->text(0);
    for (int h = 0; h < c->childCount(); ++h) s += (h == 0 ? ">" : ",") + c->child(h)->text(0);
    r << s;
  }
  return r;
}

void SoltarEn(TEstrCategoria& d, QTreeWidgetItem* arrastrado, QTreeWidgetItem* destino) {
  QWidget* vista = d.Outline1->viewport();
  QTest::mousePress(vista, Qt::LeftButton, {}, d.Outline1->visualItemRect(arrastrado).center());
  QTest::mouseRelease(vista, Qt::LeftButton, {}, d.Outline1->visualItemRect(arrastrado).center());
  // What a drag delivers to the tree: the view's own data of the dragged item, entering,
  // moving over the target and dropping there.
  const std::unique_ptr<QMimeData> datos(
      d.Outline1->model()->mimeData({d.Outline1->indexFromItem(arrastrado)}));
  const QPoint punto = d.Outline1->visualItemRect(destino).center();
  QDragEnterEvent entra(punto, Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vista, &entra);
  QDragMoveEvent mueve(punto, Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vista, &mueve);
  QDropEvent suelta(punto, Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vista, &suelta);
}

class CategoryEditorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void theHandlerAppliesTheEditToTheCells() {
    struct Caso {
      const char* que;
      std::function<void(TEstrCategoria&)> paso;
      Textos celdas;
      Textos categorias;  // what the command stores as the column's category list
    };
    const std::vector<Caso> casos = {
        {"rename a to x",
         [](TEstrCategoria& d) {
           d.Seleccionar({0, -1});
           Escribir(d, "x");
         },
         {"x", "b", "c", "x", "b"},
         {"x", "b", "c"}},
        {"rename a to nothing",
         [](TEstrCategoria& d) {
           d.Seleccionar({0, -1});
           Escribir(d, "");
         },
         {"", "b", "c", "", "b"},
         {"", "b", "c"}},
        {"drag b onto a",
         [](TEstrCategoria& d) {
           SoltarEn(d, d.Outline1->topLevelItem(1), d.Outline1->topLevelItem(0));
           QCOMPARE(Arbol(d), (QStringList{"a>b", "c"}));
         },
         {"a", "a", "c", "a", "a"},
         {"a", "c"}},
        {"renamed, then sorted",
         [](TEstrCategoria& d) {
           d.Seleccionar({0, -1});
           Escribir(d, "z");
           d.btOrdenar->click();
           QCOMPARE(Arbol(d), (QStringList{"b", "c", "z"}));
         },
         {"z", "b", "c", "z", "b"},
         {"b", "c", "z"}},
        {"a name with no node",
         [](TEstrCategoria& d) {
           d.CargarNombres({"a", "b"});
         },
         {"a", "b", "sd", "a", "b"},
         {"a", "b"}},
        {"the tree's order",
         [](TEstrCategoria& d) {
           d.Seleccionar({2, -1});
           d.SBArriba->click();
           d.SBArriba->click();
         },
         {"a", "b", "c", "a", "b"},
         {"c", "a", "b"}},
    };
    for (const Caso& c : casos) {
      VentanaConCategorias v({"a", "b", "c", "a", "b"});
      v.Tabla().GrabarValorPerdido(1, "sd");
      v.Editar(c.paso);
      QVERIFY2(v.Celdas() == c.celdas, c.que);
      QVERIFY2(v.Tabla().LeerColumnas(1)->FCategorias.Textos() == c.categorias, c.que);
    }
  }

  void frameRepeatedNamesAddingAndCopying() {
    VentanaConCategorias v({"b", "C", "a"});
    prueba::PortapapelesDePrueba portapapeles;
    QVERIFY(dynamic_cast<TEstrCategoria*>(RegistroDeGestion().TEstrCategoria().get()));
    v.Editar([&v, &portapapeles](TEstrCategoria& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Editar categorías"));
      QCOMPARE(d.width(), TEstrCategoria::kAnchoAlMostrarse);
      QCOMPARE(d.LabelCol->text(), QStringLiteral("Zona"));
      QCOMPARE(d.LColumnas->text(), QStringLiteral("Categorías (3)"));
      // Sorted on showing, without regard to case; the first name in Edit1.
      QCOMPARE(Arbol(d), (QStringList{"a", "b", "C"}));
      QCOMPARE(d.Edit1->text(), QStringLiteral("a"));
      QCOMPARE(d.SBDerecha->toolTip(), QStringLiteral("NIvel Inferior"));
      // Leaving Edit1 with another node's name: a warning, and the focus comes back.
      QVERIFY(QTest::qWaitForWindowActive(&d));
      d.Edit1->setFocus();
      Escribir(d, "b");
      d.Outline1->setFocus();
      QCOMPARE(v.ui.ui.Textos(), (Textos{"Nombre repetido !"}));
      QTRY_VERIFY(d.Edit1->hasFocus());
      Escribir(d, "Uno");
      // "Agregar" proposes the smallest free number.
      d.btAgregar->click();
      d.btAgregar->click();
      QCOMPARE(Arbol(d), (QStringList{"Uno", "b", "C", "Categoría1", "Categoría2"}));
      d.btCopiar->click();
      QCOMPARE(portapapeles.texto.value_or(""), "Uno\r\nb\r\nC\r\nCategoría1\r\nCategoría2\r\n");
      QCOMPARE(v.ui.ui.Textos().back(), "La lista de categorías fue copiada al portapapeles");
    });
    QCOMPARE(v.Celdas(), (Textos{"b", "C", "Uno"}));
  }

  void theTreeToolsTheirKeysAndDrops() {
    VentanaConCategorias v({"a", "b", "c", "d"});
    v.Editar([](TEstrCategoria& d) {
      QVERIFY(QTest::qWaitForWindowActive(&d));
      d.Seleccionar({1, -1});
      d.SBDerecha->click();  // b into c
      QCOMPARE(Arbol(d), (QStringList{"a", "c>b", "d"}));
      QCOMPARE(d.Edit1->text(), QStringLiteral("b"));
      d.SBIzquierda->click();  // and out again
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "b", "d"}));
      d.SBAbajo->click();
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "d", "b"}));
      // The same from Edit1's keys, which keep the focus there with the text selected.
      d.Edit1->setFocus();
      QTest::keyClick(d.Edit1, Qt::Key_Up, Qt::ControlModifier);
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "b", "d"}));
      QTest::keyClick(d.Edit1, Qt::Key_Right, Qt::ControlModifier);
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "d>b"}));
      QTest::keyClick(d.Edit1, Qt::Key_Left, Qt::ControlModifier);
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "d", "b"}));
      QTest::keyClick(d.Edit1, Qt::Key_Down, Qt::ControlModifier);
      QCOMPARE(Arbol(d), (QStringList{"a", "c", "d", "b"}));
      QVERIFY(d.Edit1->hasFocus());
      QCOMPARE(d.Edit1->selectedText(), QStringLiteral("b"));
      // Up and Down move the selection, which stays within the first and the last node.
      QTest::keyClick(d.Edit1, Qt::Key_Down);
      QCOMPARE(d.Edit1->text(), QStringLiteral("b"));
      QTest::keyClick(d.Edit1, Qt::Key_Up);
      QCOMPARE(d.Edit1->text(), QStringLiteral("d"));
      // Enter: the next node, and the focus to the tree; a letter there goes back to Edit1.
      QTest::keyClick(d.Edit1, Qt::Key_Return);
      QCOMPARE(d.Edit1->text(), QStringLiteral("b"));
      QVERIFY(d.Outline1->hasFocus());
      QTest::keyClick(d.Outline1, Qt::Key_K);
      QVERIFY(d.Edit1->hasFocus());
      // Drops: on a category, the dragged node's children follow; on a child, its category.
      SoltarEn(d, d.Outline1->topLevelItem(3), d.Outline1->topLevelItem(2));  // d>b
      SoltarEn(d, d.Outline1->topLevelItem(2), d.Outline1->topLevelItem(0));  // a>d,b
      QCOMPARE(Arbol(d), (QStringList{"a>d,b", "c"}));
      SoltarEn(d, d.Outline1->topLevelItem(1), d.Outline1->topLevelItem(0)->child(1));
      QCOMPARE(Arbol(d), (QStringList{"a>d,b,c"}));
    });
    QCOMPARE(v.Celdas(), (Textos{"a", "a", "a", "a"}));
  }

  void theUnifyMode() {
    VentanaConCategorias v({"Alto  Valle", "alto valle", "Alto Valle", "bajo"});
    v.Editar([](TEstrCategoria& d) {
      QVERIFY(!d.PanelUnificar->isVisible());
      d.Seleccionar({d.Outline1->topLevelItemCount() - 1, -1});
      QCOMPARE(d.Edit1->text(), QStringLiteral("bajo"));
      Escribir(d, "A");  // sorted again on switching
      d.cbUnificarCategorias->click();
      QCOMPARE(Arbol(d).front(), QStringLiteral("A"));
      QVERIFY(d.PanelUnificar->isVisible());
      for (QWidget* w : std::initializer_list<QWidget*>{d.btOrdenar, d.btAgregar, d.Outline1})
        QVERIFY(!w->isEnabled());
      for (QToolButton* b : {d.SBArriba, d.SBAbajo, d.SBIzquierda, d.SBDerecha})
        QVERIFY(!b->isVisible() && !b->isEnabled());
      const QList<QCheckBox*> opciones = d.PanelUnificar->findChildren<QCheckBox*>();
      QCOMPARE(opciones.size(), 10);
      QStringList marcadas;
      for (QCheckBox* c : opciones)
        if (c->isChecked()) marcadas << c->objectName();
      QCOMPARE(marcadas, (QStringList{"cbEspaciosadicionales", "cbMinMayIndistinguibles"}));
      QCOMPARE(d.cbEliminaracentos->text(), QStringLiteral("Eliminar acentos (´,`,¨)"));
      // The two case conversions exclude each other.
      d.cbMinusculasMayusculas->click();
      d.cbMayusculasAminusculas->click();
      QVERIFY(!d.cbMinusculasMayusculas->isChecked());
      d.cbMayusculasAminusculas->click();
      // Unchecking gives the tree back.
      d.cbUnificarCategorias->click();
      QVERIFY(d.Outline1->isEnabled() && d.SBArriba->isVisible());
      d.cbUnificarCategorias->click();
    });
    QCOMPARE(v.Celdas(), (Textos{"Alto Valle", "Alto Valle", "Alto Valle", "bajo"}));
  }

  void manyCategoriesOpenInTheUnifyMode() {
    const int n = EditorDeCategorias::maxnumerocategorias;
    Textos celdas;
    for (int k = 0; k < n; ++k) celdas.push_back("c " + std::to_string(k));
    celdas[1] = "C  0";
    VentanaConCategorias v(celdas);
    v.Editar([](TEstrCategoria& d) {
      QVERIFY(d.cbUnificarCategorias->isChecked());
      QVERIFY(!d.cbUnificarCategorias->isEnabled());
      QVERIFY(d.PanelUnificar->isVisible());
      QCOMPARE(d.Outline1->topLevelItemCount(), 0);
    });
    QCOMPARE(v.ui.ui.Textos().front(),
             "El número máximo de categorías que pueden editarse manualmente es 3000.\nLa "
             "variable Zona contiene 3000 categorías.\nSólo se habilitará la edición automática.");
    QCOMPARE(v.Celdas()[1], "c 0");
  }
};

}  // namespace corvana::category_editor_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::category_editor_dialog_widget_test::CategoryEditorDialogTest)
#include "category_editor_dialog_widget_test.moc"
