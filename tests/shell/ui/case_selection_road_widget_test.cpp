// The road of "Seleccionar casos" through the program, offscreen: Ctrl+K on a data window, the
// data-tool selector taking two columns, the case selector checking categories and adding a
// range, the rows activated as R selects them and the active ones opened in a new table; then
// a second use with the same selection, which finds its criteria kept, and whose expression
// naming no selected variable changes no row.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <set>

#include "analysis/ui/variable_selector_dialog.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "datamgmt/ui/case_selector_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::case_selection_road_widget_test {

void Clic(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

std::set<TGrilla*> Tablas(TCorvaMainForm& ventana) {
  std::set<TGrilla*> tablas;
  for (TDatos* d : ventana.findChildren<TDatos*>()) tablas.insert(d->LaTabla());
  return tablas;
}

std::vector<int> Activas(const TGrilla& t) {
  std::vector<int> r;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i)
    if (t.GetFilaSeleccionada(i)) r.push_back(i);
  return r;
}

void Marcar(TFSelectorDeCasosDialog& d, const QString& categoria) {
  const auto items = d.CLBCategorias->findItems(categoria, Qt::MatchExactly);
  QCOMPARE(items.size(), qsizetype{1});
  items[0]->setCheckState(Qt::Checked);
}

class CaseSelectionRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromCtrlKThroughTheSelectorToTheTableTwice() {
    prueba::ProgramaDeCamino programa;
    RegistrarGestionDeDatos();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // sexo <- c("M", "F", "X", "m", "", "F"); peso <- c(1, 3, 4, 4.5, 2.5, NA)
      TGrilla* tabla = prueba::TablaNuevaConColumnas(
          ventana,
          {{"Sexo", {"M", "F", "X", "m", "", "F"}}, {"Peso", {"1", "3", "4", "4.5", "2.5", ""}}});
      QVERIFY(tabla);
      QCOMPARE(tabla->LeerTipoDato(1), tdCategoria);
      QMdiSubWindow* marco = ventana.AreaMDI()->activeSubWindow();
      QVERIFY(marco);
      QAction* item = prueba::ItemDeDatos(ventana, QStringLiteral("Seleccionar casos"));
      QVERIFY(item && item->isEnabled());
      QCOMPARE(item->shortcut(), QKeySequence("Ctrl+K"));

      // The selector takes both columns the first time; the second time they are still there.
      const auto selector = [] {
        return std::make_unique<prueba::AlMostrarse<SelectorQt>>([](SelectorQt& s) {
          auto* lista = s.findChild<QListWidget*>("ListaVar");
          QVERIFY(lista);
          for (const char* nombre : {"Sexo", "Peso"}) {
            const QList<QListWidgetItem*> a = lista->findItems(nombre, Qt::MatchExactly);
            if (a.isEmpty()) continue;
            lista->clearSelection();
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(a[0]).center());
            Clic(s.findChild<QPushButton*>("BtnPasarY"));
          }
          Clic(s.findChild<QPushButton*>("BtnOk"));
        });
      };

      auto primero = selector();
      prueba::AlMostrarse<TFSelectorDeCasosDialog> dialogo([](TFSelectorDeCasosDialog& d) {
        QCOMPARE(d.width(), 437);
        QCOMPARE(d.ListBoxVar->count(), 2);
        Marcar(d, "M");
        Marcar(d, "F");
        d.ListBoxVar->setCurrentRow(1);
        d.Radios[2]->click();  // "Entre..."
        d.EditLI->setText("2");
        d.EditLS->setText("5");
        Clic(d.btAceptar);
        QCOMPARE(d.EdLogica->text(), QString("[Sexo] .AND. ([Peso])"));
        d.cbGenerarArchivo->setChecked(true);
        Clic(d.btOk);
      });
      const std::set<TGrilla*> antes = Tablas(ventana);
      ventana.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&ventana));
      QTest::keySequence(&ventana, QKeySequence("Ctrl+K"));
      QCOMPARE(primero->corridas, 1);
      QCOMPARE(dialogo.corridas, 1);
      // which((toupper(sexo) %in% c("M", "F") & peso > 2 & peso < 5) & !is.na(peso)) in R: 2 4
      QCOMPARE(Activas(*tabla), (std::vector<int>{2, 4}));
      QCOMPARE(programa.ui.ui.Textos(), std::vector<std::string>{"2 casos seleccionados"});
      TGrilla* nueva = nullptr;
      for (TGrilla* t : Tablas(ventana))
        if (!antes.contains(t)) nueva = t;
      QVERIFY(nueva);
      QCOMPARE(nueva->LeerNroRegistros(), 2);
      QCOMPARE(nueva->LeerCelda(Row{2}, Col{1}), std::string("m"));
      QCOMPARE(nueva->LeerValor(Row{2}, Col{2}), 4.5);

      // Again on the first table, with the same selection: the criteria are kept, and an
      // expression naming a column that is no selected variable leaves every row as it was.
      ventana.AreaMDI()->setActiveSubWindow(marco);
      QCoreApplication::processEvents();
      auto segundo = selector();
      prueba::AlMostrarse<TFSelectorDeCasosDialog> otra([](TFSelectorDeCasosDialog& d) {
        QCOMPARE(d.EdLogica->text(), QString("[Sexo] .AND. ([Peso])"));
        QCOMPARE(d.ListaMostrada()->Strings, (std::vector<std::string>{"F", "M"}));
        d.cbGenerarArchivo->setChecked(false);
        d.EdLogica->setText("[Sexo] .AND. [Otra]");
        Clic(d.btOk);
      });
      const std::size_t tablas = Tablas(ventana).size();
      item->trigger();
      QCOMPARE(segundo->corridas, 1);
      QCOMPARE(otra.corridas, 1);
      QCOMPARE(Activas(*tabla), (std::vector<int>{2, 4}));
      QCOMPARE(programa.ui.ui.Textos().back(), std::string("Ha ocurrido un error inespecífico"));
      QCOMPARE(Tablas(ventana).size(), tablas);
      for (TGrilla* t : Tablas(ventana)) t->SetEditada(false);
    }
    RegistroDeGestion().DialogoDeHerramienta = nullptr;
    lastdata = nullptr;
  }
};

}  // namespace corvana::case_selection_road_widget_test

CORVANA_WIDGET_TEST(corvana::case_selection_road_widget_test::CaseSelectionRoadTest)
#include "case_selection_road_widget_test.moc"
