// The road of "Remuestreo" through the program, offscreen: from the data window's "Datos"
// menu and from "Aplicaciones > Didacticas > Remuestreo", which Ctrl+R then repeats; each run
// takes the column in the data-tool selector (which keeps it for the next run), chooses the
// jackknife and opens a new table.
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <functional>
#include <set>

#include "analysis/ui/variable_selector_dialog.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/resampling_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::resampling_road_widget_test {

void Clic(QWidget* w) {
  QVERIFY(w);
  QTest::mouseClick(w, Qt::LeftButton);
}

// The tables open in the main window's data windows.
std::set<TGrilla*> Tablas(TCorvaMainForm& ventana) {
  std::set<TGrilla*> tablas;
  for (TDatos* d : ventana.findChildren<TDatos*>()) tablas.insert(d->LaTabla());
  return tablas;
}

class ResamplingRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void aJackknifeFromTheDataMenuAndTheApplicationsMenuAndAgainByCtrlR() {
    prueba::ProgramaDeCamino programa;
    RegistrarGestionDeDatos();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      TGrilla* tabla =
          prueba::TablaNuevaConColumnas(ventana, {{"A", {"1", "2", "3", "4", "5"}}});
      QVERIFY(tabla);
      QMdiSubWindow* marco = ventana.AreaMDI()->activeSubWindow();
      QVERIFY(marco);

      int dialogos = 0;
      // One run: the selector takes "A", the dialog chooses "Jackknife"; `lanzar` starts it.
      // Gives the table the run opened.
      const auto correr = [&](const std::function<void()>& lanzar) -> TGrilla* {
        prueba::AlMostrarse<SelectorQt> selector([](SelectorQt& s) {
          auto* lista = s.findChild<QListWidget*>("ListaVar");
          QVERIFY(lista);
          // The kept tool's selector keeps "A" chosen after the first run.
          const QList<QListWidgetItem*> a = lista->findItems("A", Qt::MatchExactly);
          if (!a.isEmpty()) {
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(a[0]).center());
            Clic(s.findChild<QPushButton*>("BtnPasarY"));
          }
          Clic(s.findChild<QPushButton*>("BtnOk"));
        });
        prueba::AlMostrarse<TFRemuestreoDialog> dialogo([&dialogos](TFRemuestreoDialog& d) {
          ++dialogos;
          d.RgTipoRemuestreo->SetItemIndex(1);  // "Jackknife"
          Clic(d.findChild<QPushButton*>("OKBtn"));
        });
        const std::set<TGrilla*> antes = Tablas(ventana);
        lanzar();
        if (selector.corridas != 1 || dialogo.corridas != 1) return nullptr;
        TGrilla* nueva = nullptr;
        for (TGrilla* t : Tablas(ventana))
          if (!antes.contains(t)) nueva = t;
        // The data table is active again for the next run.
        ventana.AreaMDI()->setActiveSubWindow(marco);
        QCoreApplication::processEvents();
        return nueva;
      };
      // The leave-one-out means of 1..5 in R: sapply(1:5, function(i) mean((1:5)[-i])).
      const auto comoR = [](TGrilla* t) {
        QVERIFY(t);
        QCOMPARE(t->LeerNroRegistros(), 5);
        int media = 0;
        for (int j = 1; j <= t->LeerNroCampos(); ++j)
          if (t->LeerEtiqueta(j) == "Media") media = j;
        QVERIFY(media > 0);
        const double deR[] = {3.5, 3.25, 3, 2.75, 2.5};
        for (int i = 1; i <= 5; ++i) QCOMPARE(t->LeerValor(Row{i}, Col{media}), deR[i - 1]);
      };

      QAction* deDatos = prueba::ItemDeDatos(ventana, QStringLiteral("Muestreo-Remuestreo"));
      QVERIFY(deDatos && deDatos->isEnabled());
      comoR(correr([deDatos] { deDatos->trigger(); }));

      QAction* deAplicaciones = ventana.menuBar()->findChild<QAction*>("ItemRemuestreo");
      QVERIFY(deAplicaciones);
      comoR(correr([deAplicaciones] { deAplicaciones->trigger(); }));
      QCOMPARE(deAplicaciones->shortcut(), QKeySequence("Ctrl+R"));

      ventana.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&ventana));
      comoR(correr([&ventana] { QTest::keySequence(&ventana, QKeySequence("Ctrl+R")); }));
      QCOMPARE(dialogos, 3);
      QVERIFY(programa.ui.ui.Textos().empty());
      for (TGrilla* t : Tablas(ventana)) t->SetEditada(false);
    }
    RegistroDeGestion().DialogoDeHerramienta = nullptr;
    lastdata = nullptr;
  }
};

}  // namespace corvana::resampling_road_widget_test

CORVANA_WIDGET_TEST(corvana::resampling_road_widget_test::ResamplingRoadTest)
#include "resampling_road_widget_test.moc"
