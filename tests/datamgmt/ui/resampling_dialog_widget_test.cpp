// The resampling dialog: its caption, items and defaults, the boxes each scheme shows with
// the smallest group's size, the rules between "Muestras" and the statistics, the popup's
// two actions, Cancel ending the run, and the registry keeping one dialog for the run.
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/resampling_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::resampling_dialog_widget_test {

// Texts come back in list order, so callers compare against lists written in the order of the
// items; a partially checked item would not count.
QStringList Marcados(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i)
    if (lista->item(i)->checkState() == Qt::Checked) r << lista->item(i)->text();
  return r;
}

// Shows the dialog as the run does, runs the step on it, then closes it with Cancel.
void Mostrado(TFRemuestreoDialog& d, const std::function<void()>& paso) {
  // exec() blocks, so the step has to be queued first; the zero timer then fires inside the
  // dialog's own event loop. Capturing by reference works because this function does not return
  // until exec() does.
  QTimer::singleShot(0, &d, [&] {
    paso();
    // The step may have closed the dialog itself. Otherwise this is what lets exec() return, even
    // after a failed QCOMPARE, which leaves only the step's own lambda.
    if (d.isVisible()) d.reject();
  });
  d.exec();
}

class ResamplingDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionItemsAndOperator() {
    prueba::UiDePrueba ui;
    TFRemuestreoDialog d;
    QCOMPARE(d.windowTitle(), QString("FRemuestreoDialog"));
    QCOMPARE(d.RgTipoRemuestreo->title(), QString("Método de remuestreo"));
    QStringList items;
    // findChildren follows the order in which the buttons were added to the group, so a position
    // in this list can be compared with ItemIndex().
    for (QRadioButton* b : d.RgTipoRemuestreo->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, (QStringList{"Bootstrap", "Jackknife", "Aleatorio con reposición",
                                 "Aleatorio sin reposición"}));
    QCOMPARE(d.RgTipoRemuestreo->ItemIndex(), 0);
    QCOMPARE(d.gbNumeroDeMuestras->title(), QString("Nro. muestras:"));
    QCOMPARE(d.gbTamanioMuestral->title(), QString("Tamaño muestral"));
    QCOMPARE(d.gbGuardar->title(), QString("Guardar"));
    QCOMPARE(d.EdMuestrasBootstrap->text(), QString("250"));
    QCOMPARE(d.edTamanoMuestral->text(), QString("10"));
    QVERIFY(d.edSemilla->text().isEmpty());
    QCOMPARE(d.CheckListGuardar->objectName(), QString("CheckListGuardar"));
    QCOMPARE(d.CheckListGuardar->count(), 27);
    // Items count from 0, so this is the fourteenth of the 27.
    QCOMPARE(d.CheckListGuardar->item(13)->text(), QString("Lbl_MAD"));
    QCOMPARE(Marcados(d.CheckListGuardar), QStringList{"Media"});
    QStringList acciones;
    for (QAction* a : d.PopupGuardar->actions()) acciones << a->text();
    QCOMPARE(acciones, (QStringList{"Seleccionar todos", "Limpiar todos"}));
    QVERIFY(d.findChild<QPushButton*>("OKBtn") && d.findChild<QPushButton*>("CancelBtn"));
    const TOperGen& m = d.Metodo();
    QCOMPARE(m.MethodTitle, std::string("Muestreo-Remuestreo"));
    QCOMPARE(m.MethodNickName, std::string("RMBJ"));
    QCOMPARE(m.HelpJump, std::string("muestreo"));
    QVERIFY(m.OpcionesSelector == TopcionesSelector{TOpSel::Xoptativas});
    QCOMPARE(m.GetYlabel(), std::string("Variable"));
    QCOMPARE(m.getXlabel(), std::string("Criterio de clasificación (opcional)"));
  }

  // Bootstrap shows the number box, jackknife neither, the random schemes both with the
  // smallest group's size (the group "b" of one row).
  void theBoxesOfEachScheme() {
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba tabla(2, 3);
    tabla->GrabarEtiqueta(1, "G");
    // Group "a" has rows 1 and 3 and "b" only row 2, so the smallest group's size is 1, the value
    // expected below in the sample size box.
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"a", "b", "a"});
    TFRemuestreoDialog d;
    TOperGen& m = d.Metodo();
    m.setFuenteDatos(tabla.tabla.get());
    auto indice = std::make_unique<TIndiceColumna>();
    // The classification variable is column 1, the one labelled "G" above.
    indice->Setvalue(1);
    m.ListaX.Add("G", std::move(indice));
    m.RegistrosDe.dim(3);
    m.RegistrosDe.llenarconsecuencia(1);
    // isVisible() is true only while the dialog itself is shown, so the boxes must be checked from
    // inside its run.
    Mostrado(d, [&] {
      const QList<QRadioButton*> items = d.RgTipoRemuestreo->findChildren<QRadioButton*>();
      const struct {
        int item;
        bool numero, tamanio;
      } pasos[] = {{1, false, false}, {2, true, true}, {0, true, false}, {3, true, true}};
      for (const auto& p : pasos) {
        // Back to 10 before each click, so that a "1" can only come from that click. After scheme
        // 2 writes 1, scheme 0 must leave the 10 alone.
        d.edTamanoMuestral->setText("10");
        items[p.item]->click();
        QCOMPARE(d.gbNumeroDeMuestras->isVisible(), p.numero);
        QCOMPARE(d.gbTamanioMuestral->isVisible(), p.tamanio);
        QCOMPARE(d.edTamanoMuestral->text(), QString(p.tamanio ? "1" : "10"));
      }
    });
    // The scheme clicked last is still reported after the dialog was closed with Cancel.
    QCOMPARE(static_cast<int>(d.Opciones().metodo), 3);
  }

  void samplesAndStatisticsExcludeEachOther() {
    prueba::UiDePrueba ui;
    TFRemuestreoDialog d;
    QListWidget* l = d.CheckListGuardar;
    l->item(7)->setCheckState(Qt::Checked);
    // "Media", checked by default, and item 7 are both cleared by checking "Muestras".
    l->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(Marcados(l), QStringList{"Muestras"});
    // While "Muestras" is checked, a statistic does not stay checked.
    l->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(Marcados(l), QStringList{"Muestras"});
    d.PopupGuardar->actions()[0]->trigger();
    // All 27 items except "Muestras".
    QCOMPARE(Marcados(l).size(), 26);
    QVERIFY(!Marcados(l).contains("Muestras"));
    d.PopupGuardar->actions()[1]->trigger();
    QVERIFY(Marcados(l).isEmpty());
    l->item(0)->setCheckState(Qt::Checked);
    // Unchecking "Muestras" frees the statistics again but does not bring back any earlier choice,
    // so only "Mediana" ends up checked.
    l->item(0)->setCheckState(Qt::Unchecked);
    l->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(Marcados(l), QStringList{"Mediana"});
    // The positions in guardar are those of the list items.
    QVERIFY(d.Opciones().guardar[2] && !d.Opciones().guardar[0]);
  }

  // Cancel ends the run: the operator's state says so and nothing is written.
  void cancelEndsTheRun() {
    prueba::UiDePrueba ui;
    TFRemuestreoDialog d;
    // Queued before the run, which stays in the modal dialog until something closes it.
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    d.MetodoAlgoritmo(d.Metodo());
    QCOMPARE(d.Metodo().Estado, 1);
  }

  // The registry hands out the same dialog every time, so its choices persist.
  void theRegistryKeepsOneDialog() {
    prueba::UiDePrueba ui;
    RegistrarGestionDeDatos();
    RegistroDeGestionDeDatos& r = RegistroDeGestion();
    QVERIFY(r.HayDialogoDe(HerramientaDeDatos::TFRemuestreoDialog));
    const auto a = r.DialogoDeHerramienta(HerramientaDeDatos::TFRemuestreoDialog);
    auto* d = dynamic_cast<TFRemuestreoDialog*>(a.get());
    QVERIFY(d);
    // A value the dialog does not start with, so finding it after the second request shows that
    // nothing was reset.
    d->edSemilla->setText("2024");
    const auto b = r.DialogoDeHerramienta(HerramientaDeDatos::TFRemuestreoDialog);
    QCOMPARE(b.get(), a.get());
    QCOMPARE(d->edSemilla->text(), QString("2024"));
  }
};

}  // namespace corvana::resampling_dialog_widget_test

// Outside the namespace, hence the full name. The .moc include must come after the class, because
// the generated code needs its definition.
CORVANA_WIDGET_TEST(corvana::resampling_dialog_widget_test::ResamplingDialogTest)
#include "resampling_dialog_widget_test.moc"
