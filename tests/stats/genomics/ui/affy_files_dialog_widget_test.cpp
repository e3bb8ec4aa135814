// The CEL reading dialog, offscreen and without R: the file dialog asked for as the dialog
// opens, the chosen files listed without folders and all checked, "Aceptar" disabled after a
// cancelled file dialog and exactly while no file is checked, and only the checked files in
// the options.
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "stats/genomics/ui/affy_files_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::affy_files_dialog_widget_test {

QStringList EntradasCEL(const QListWidget& l) {
  QStringList e;
  for (int i = 0; i < l.count(); ++i)
    e << l.item(i)->text() + (l.item(i)->checkState() == Qt::Checked ? "+" : "-");
  return e;
}

class AffyFilesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ElDialogoDeArchivosSeAbreAlMostrarse() {
    prueba::UiDePrueba ui;
    ui.ui.listasDeArchivos.push_back({"/d/a.b.CEL", "/d/nodot"});
    TF_R_AffyReadCELFilesDialog d;
    QStringList vistas;
    bool aceptar = false;
    QTimer::singleShot(0, &d, [&] {
      vistas = EntradasCEL(*d.CheckListBox2);
      aceptar = d.OKBtn->isEnabled();
      d.reject();
    });
    QVERIFY(!d.ActionLeerArchivosCEL());
    QCOMPARE(ui.ui.pedidos.size(), std::size_t{1});
    QCOMPARE(ui.ui.pedidos[0].filtro, std::string("Archivos Affymetrix (*.CEL)"));
    QCOMPARE(vistas, (QStringList{"a.b.CEL+", "nodot+"}));
    QVERIFY(aceptar);
    QVERIFY(d.cbMASKS2NA->isChecked());
    QVERIFY(d.cbOUTLIERS2NA->isChecked());
    QCOMPARE(d.windowTitle(), QStringLiteral("CEL Files"));
  }

  void AceptarSigueALasMarcas() {
    prueba::UiDePrueba ui;
    ui.ui.listasDeArchivos.push_back({"/d/x.CEL", "/d/y.CEL", "/d/z.CEL"});
    TF_R_AffyReadCELFilesDialog d;
    QVERIFY(!d.OKBtn->isEnabled());
    d.FileOpen1Execute();
    QVERIFY(d.OKBtn->isEnabled());
    d.CheckListBox2->item(0)->setCheckState(Qt::Unchecked);
    d.CheckListBox2->item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(d.OKBtn->isEnabled());
    const TOpcionesAffy o = d.Opciones();
    QCOMPARE(o.carpeta, std::string("/d/"));
    QCOMPARE(o.archivos, std::vector<std::string>{"y.CEL"});
    d.CheckListBox2->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!d.OKBtn->isEnabled());
    d.CheckListBox2->item(2)->setCheckState(Qt::Checked);
    QVERIFY(d.OKBtn->isEnabled());
    // A cancelled file dialog disables "Aceptar", whatever the list holds.
    d.FileOpen1Execute();
    QVERIFY(!d.OKBtn->isEnabled());
  }
};

}  // namespace corvana::affy_files_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::affy_files_dialog_widget_test::AffyFilesDialogTest)
#include "affy_files_dialog_widget_test.moc"
