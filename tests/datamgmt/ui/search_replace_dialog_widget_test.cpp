// The search dialog: its caption and first state, the boxes each click shows and hides, the
// colour dialog (Cancel leaves white), Enter or Tab in the value closing with OK so that the
// search runs, the options kept from one search to the next, and a date written back.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "data/data_management_services.h"
#include "data/window/search_replace.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/search_replace_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::search_replace_dialog_widget_test {

bool Mostrado(const QWidget* w) { return !w->isHidden(); }

QRadioButton* Relacion(TBuscarReemplazar& d, int i) {
  return d.rg->findChild<QRadioButton*>(QStringLiteral("rg%1").arg(i));
}

class SearchReplaceDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionAndFirstState() {
    TBuscarReemplazar d;
    QCOMPARE(d.windowTitle(), QString("Buscar / reemplazar"));
    QCOMPARE(d.cbCeldaCompleta->text(), QString("Celda completa"));
    QCOMPARE(d.cbCasoContrario->text(), QString("Caso contrario reemplazar por.."));
    QCOMPARE(d.cbOmitir->text(), QString("Desactivar caso"));
    QCOMPARE(d.cbActivarCasoContrario->text(), QString("Activar caso contrario"));
    QCOMPARE(d.cbColorear->text(), QString("Colorear"));
    QCOMPARE(d.OkBoton->text(), QString("Aceptar"));
    const OpcionesDeBusqueda o = d.Opciones();
    QVERIFY(o.cbCeldaCompleta && !o.cbReemplazar && o.rg == 0);
    QVERIFY(Relacion(d, 0)->isChecked());
    QVERIFY(!Mostrado(d.Panel1));
    QVERIFY(!Mostrado(d.cbActivarCasoContrario));
    QVERIFY(Mostrado(d.cbOmitir) && Mostrado(d.cbColorear) && Mostrado(d.panelcolor));
  }

  // Clicks as the user makes them: what each shows, hides, unchecks and enables.
  void clicksShowAndHide() {
    prueba::UiDePrueba ui;
    TBuscarReemplazar d;
    const int bajoSinReemplazar = d.height();
    const int botonesSinReemplazar = d.OkBoton->y();
    Relacion(d, 3)->click();
    d.cbCeldaCompleta->click();  // inside the cell "<>" stays while nothing is replaced
    QCOMPARE(d.Opciones().rg, 3);
    QVERIFY(!Relacion(d, 1)->isEnabled() && !Relacion(d, 2)->isEnabled());
    QVERIFY(Relacion(d, 3)->isEnabled());
    d.cbOmitir->click();
    QVERIFY(Mostrado(d.cbActivarCasoContrario));
    QVERIFY(!Mostrado(d.cbColorear) && !Mostrado(d.panelcolor));
    d.cbActivarCasoContrario->click();
    d.cbReemplazar->click();
    const OpcionesDeBusqueda o = d.Opciones();
    QCOMPARE(o.rg, 0);
    QVERIFY(!Relacion(d, 3)->isEnabled());
    QVERIFY(o.cbReemplazar && !o.cbOmitir && !o.cbActivarCasoContrario && !o.cbColorear);
    QVERIFY(Mostrado(d.Panel1));
    QVERIFY(!Mostrado(d.cbOmitir) && !Mostrado(d.cbActivarCasoContrario));
    QVERIFY(!Mostrado(d.cbCasoContrario));  // only with "Celda completa"
    QVERIFY(d.height() > bajoSinReemplazar);
    QVERIFY(d.OkBoton->y() > botonesSinReemplazar);
    const int panelBajo = d.Panel1->height();
    d.cbCeldaCompleta->click();
    QVERIFY(Mostrado(d.cbCasoContrario) && !Mostrado(d.Edit2));
    QVERIFY(d.Panel1->height() > panelBajo);
    d.cbCasoContrario->click();
    QVERIFY(Mostrado(d.Edit2));
    d.cbReemplazar->click();
    QVERIFY(!Mostrado(d.Panel1));
    QCOMPARE(d.height(), bajoSinReemplazar);
  }

  // "Colorear" asks for the colour: the chosen one, or white when the dialog is cancelled.
  void colourDialog() {
    prueba::UiDePrueba ui;
    TBuscarReemplazar d;
    {
      prueba::AlMostrarse<QColorDialog> elegir([](QColorDialog& c) {
        c.setCurrentColor(QColor(255, 0, 0));
        c.accept();
      });
      d.cbColorear->click();
      QCOMPARE(elegir.corridas, 1);
    }
    QCOMPARE(d.Color, TColor{0x0000FF});
    QCOMPARE(d.panelcolor->palette().color(QPalette::Window), QColor(255, 0, 0));
    {
      prueba::AlMostrarse<QColorDialog> cancelar([](QColorDialog& c) { c.reject(); });
      QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(d.panelcolor, &clic);
      QCOMPARE(cancelar.corridas, 1);
    }
    QCOMPARE(d.Color, TColor{0xFFFFFF});
    QCOMPARE(d.Opciones().Color, TColor{0xFFFFFF});
    QVERIFY(d.Opciones().cbColorear);
  }

  // Enter in the value closes with OK and the search replaces; the kept dialog still holds
  // the options at the next search, which Tab closes the same way.
  void enterRunsTheSearchAndOptionsPersist() {
    prueba::UiDePrueba ui;
    RegistrarGestionDeDatos();
    prueba::TablaDePrueba t(1, 3);
    prueba::LlenarColumna(*t, 1, tdCategoria, {"x", "z", "x"});
    t->Setselection({1, 1, 1, 3});
    DialogoBuscarReemplazar* dialogo = BuscarReemplazar();
    QVERIFY(dynamic_cast<TBuscarReemplazar*>(dialogo));
    {
      prueba::AlMostrarse<TBuscarReemplazar> escribir([](TBuscarReemplazar& d) {
        d.Edit->setText("x");
        d.cbReemplazar->click();
        d.Edit1->setText("y");
        QTest::keyClick(d.Edit, Qt::Key_Return);
      });
      ItemBuscar1Click(*t, *dialogo, {});
      QCOMPARE(escribir.corridas, 1);
    }
    QCOMPARE(QString::fromStdString(prueba::Columna(*t, 1)[0]), QString("y"));
    QCOMPARE(QString::fromStdString(prueba::Columna(*t, 1)[1]), QString("z"));
    QCOMPARE(QString::fromStdString(prueba::Columna(*t, 1)[2]), QString("y"));
    QCOMPARE(BuscarReemplazar(), dialogo);
    int respuesta = 0;
    {
      prueba::AlMostrarse<TBuscarReemplazar> tabular([](TBuscarReemplazar& d) {
        QCOMPARE(d.Edit->text(), QString("x"));
        QVERIFY(d.cbReemplazar->isChecked());
        QCOMPARE(d.Edit1->text(), QString("y"));
        QTest::keyClick(d.Edit, Qt::Key_Tab);
      });
      respuesta = dialogo->ShowModal();
    }
    QCOMPARE(respuesta, ResultadoOK);
    dialogo->FijarTexto(DialogoBuscarReemplazar::Campo::Edit1, "01/02/2020");
    QVERIFY(dialogo->Opciones().Edit1 == "01/02/2020");
    LiberarDialogosDeGestion();
    RegistroDeGestion() = {};
  }
};

}  // namespace corvana::search_replace_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::search_replace_dialog_widget_test::SearchReplaceDialogTest)
#include "search_replace_dialog_widget_test.moc"
