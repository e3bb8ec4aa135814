// The two ReliefF forms, offscreen: the feature filter's defaults (only the Gower measure
// checked and selected, the percentage label), "Guardar" hidden without by-variables, its save
// dialog preset to the table's folder and "Filtro_" + the name before its first ".",
// cancelling it unticking the box, and the result lines written to the chosen file; the gene
// filter's group entry rebuilding the grid, the controls shown by "Guardar relevancias", and
// "Aceptar" refused without groups.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include "analysis/analysis_operator.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/feature_filter_dialog.h"
#include "stats/genomics/ui/gene_filter_dialog.h"
#include "stats/genomics/ui/replicate_groups_frame.h"
#include "stats/multivariate/distance_kinds.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::relieff_dialogs_widget_test {

class RelieffDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void filtrosValoresIniciales() {
    TFFiltrosDialog d;
    QListWidget& l = *d.CheckListDistancias;
    int marcados = 0;
    for (int i = 0; i < l.count(); ++i) marcados += l.item(i)->checkState() == Qt::Checked;
    QCOMPARE(marcados, 1);
    QVERIFY(l.currentRow() >= 0);
    QCOMPARE(l.item(l.currentRow())->checkState(), Qt::Checked);
    QCOMPARE(l.item(l.currentRow())->text().toStdString(), NombreDelTipo(TTipoDistancia::DDGOWER));
    QCOMPARE(d.Label1->text(), QStringLiteral("Retener 5% de los atributos"));
    d.sePorcentaje->setValue(12);
    QCOMPARE(d.Label1->text(), QStringLiteral("Retener 12% de los atributos"));
    QVERIFY(!d.cbEstandarizar->isChecked());
    QVERIFY(d.cbMostrarDistancias->isHidden());
    const TOpcionesFiltros o = d.Opciones();
    QCOMPARE(o.medidas.size(), std::size_t{1});
    QCOMPARE(o.porcentaje, 12.0);
    // Without by-variables the box is hidden and unticked.
    d.cbGuardar->setChecked(true);
    d.FormShow();
    QVERIFY(d.cbGuardar->isHidden());
    QVERIFY(!d.cbGuardar->isChecked());
  }

  void filtrosGuardar() {
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba tabla{1, 1};
    tabla->FFileName = "/datos/ensayo.v2.cdb2";
    TFFiltrosDialog d;
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    // Cancelled: the box is unticked again.
    ui.ui.archivos.push_back(std::nullopt);
    d.cbGuardar->setChecked(true);
    d.cbGuardarClick();
    QVERIFY(!d.cbGuardar->isChecked());
    QCOMPARE(ui.ui.pedidos.size(), std::size_t{1});
    QCOMPARE(ui.ui.pedidos[0].carpeta, std::string("/datos"));
    QCOMPARE(ui.ui.pedidos[0].nombrePropuesto, std::string("Filtro_ensayo"));
    QVERIFY(ui.ui.pedidos[0].guardar);

    QTemporaryDir carpeta;
    const std::string archivo = QDir(carpeta.path()).filePath(QStringLiteral("f.txt")).toStdString();
    ui.ui.archivos.push_back(archivo);
    d.cbGuardar->setChecked(true);
    d.cbGuardarClick();
    QVERIFY(d.cbGuardar->isChecked());
    d.ListaResultados = {"A:1 x1 x2", "A:2 x2"};
    QVERIFY(d.GuardarListaResultados());
    QFile f(QString::fromStdString(archivo));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("A:1 x1 x2\nA:2 x2\n"));
  }

  void grupos() {
    TIndentificadorGruposVariables marco;
    marco.LlenarArreglos({"a1", "a2", "a3", "a4", "a5", "a6"});
    marco.Edit1->setText(QStringLiteral("2,3"));
    QCOMPARE(marco.Etiquetas(), (std::vector<std::string>{"1", "1", "2", "2", "2", "3"}));
    QCOMPARE(marco.r, (std::vector<int>{2, 3}));
    // A label typed in the grid counts.
    marco.Grilla->item(6, 1)->setText(QStringLiteral("9"));
    QCOMPARE(marco.Etiquetas().back(), std::string("9"));
    // A new run clears the labels; the text stays.
    marco.LlenarArreglos({"a1", "a2", "a3", "a4"});
    QCOMPARE(marco.Etiquetas(), (std::vector<std::string>(4)));
    QVERIFY(marco.r.empty());
    marco.Edit1->setText(QStringLiteral("4"));
    QCOMPARE(marco.Etiquetas(), (std::vector<std::string>(4)));
  }

  void genesControles() {
    prueba::UiDePrueba ui;
    TFMicroarreglosFiltradoDialog d;
    QVERIFY(d.cbGuardarRelevancias->isChecked());
    QVERIFY(!d.cbSobreEscribir->isHidden());
    QVERIFY(d.sePorcentaje->isHidden());
    d.cbGuardarRelevancias->setChecked(false);
    QVERIFY(d.cbSobreEscribir->isHidden());
    QVERIFY(!d.sePorcentaje->isHidden());
    QVERIFY(!d.lbMostrarPorcentaje->isHidden());
    QCOMPARE(d.lbMostrarPorcentaje->text(), QStringLiteral("Mostrar el 5% más relevante"));
    // "Aceptar" without groups keeps the form open with the message.
    d.idgrupos->LlenarArreglos({"a1", "a2", "a3", "a4"});
    d.idgrupos->Edit1->setText(QStringLiteral("4"));
    d.setResult(QDialog::Rejected);
    d.OKBtnClick();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(ui.ui.Textos(),
             (std::vector<std::string>{"No hay grupos de tratamientos conformados, indique en el "
                                       "campo de edición el número de repeticiones de los "
                                       "tratamientos"}));
    d.idgrupos->Edit1->setText(QStringLiteral("2"));
    d.OKBtnClick();
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }
};

}  // namespace corvana::relieff_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::relieff_dialogs_widget_test::RelieffDialogsTest)
#include "relieff_dialogs_widget_test.moc"
