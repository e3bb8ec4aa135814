// The species accumulation and pesticide efficiency dialogs offscreen: their controls and the
// operators they configure, and the control treatment chosen per partition: the caption
// naming the partition, the previous choice carried over (a shorter list preselects its last
// item) and a cancel that writes nothing for its partition.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <algorithm>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "data/table/grid_column.h"
#include "stats/ecology/ui/pesticide_efficiency_dialog.h"
#include "stats/ecology/ui/species_accumulation_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::accumulation_efficiency_dialogs_widget_test {

// Drives the two dialogs without a user and looks at what they hand to their operators. Escrito
// searches the result for one exact line, which is how the pesticide test tells whether a
// partition was reported. That test fills a small table, lets a selector double assign the
// columns, and answers the dialog from timers while Ejecutar is running. The table is also
// published through the global lastdata for the length of the run.
bool Escrito(const TOperGen& op, const std::string& linea) {
  const auto& l = op.Resultado->Lineas();
  return std::find(l.begin(), l.end(), linea) != l.end();
}

class AccumulationEfficiencyDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void accumulationControlsAndOperator() {
    prueba::UiDePrueba ui;
    TFCurvasDeAcumulacionDeEspeciesDialog d;
    QCOMPARE(d.findChild<QLineEdit*>("lbNumeroTrayectorias")->text(), QString("300"));
    auto* c = d.findChild<QSpinBox*>("SpinEdit1");
    QCOMPARE((QList<int>{c->value(), c->minimum(), c->maximum()}), (QList<int>{95, 50, 99}));
    auto* caja = d.findChild<QCheckBox*>("cbParEnMismoGrafico");
    QCOMPARE(caja->text(), QString("particiones en el mismo gráfico"));
    QVERIFY(!caja->isChecked());
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Curvas Acumulación de Especies"));
    QCOMPARE(m.MethodNickName, std::string("CAE"));
    QVERIFY(m.OpcionesSelector == TopcionesSelector{TOpSel::YaceptaClasificatorias});
    QCOMPARE(m.GetYlabel(), std::string("Identificador de especie"));
    d.lbNumeroTrayectorias->setText("5");
    // The dialog hands over the text as typed; raising 5 to the minimum of 10 is left to
    // TrayectoriasPedidas.
    QCOMPARE(d.Opciones().trayectorias, std::string("5"));
  }

  void pesticideControlPerPartition() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::TablaDePrueba tabla{5, 6};
    for (int j = 1; j <= 4; ++j)
      tabla->GrabarEtiqueta(j, std::vector<std::string>{"Campo", "Trat", "d0", "d1"}[j - 1]);
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"A", "A", "A", "B", "B", "B"});
    // Field A has three treatments and field B just two. This difference is what puts the
    // carried-over choice out of range in the second partition.
    prueba::LlenarColumna(*tabla, 2, tdCategoria, {"T1", "T2", "T3", "T1", "T2", "T2"});
    prueba::LlenarColumna(*tabla, 3, tdReal, {"10", "12", "9", "8", "7", "6"});
    prueba::LlenarColumna(*tabla, 4, tdReal, {"20", "3", "30", "15", "2", "1"});
    tabla->GrabarNroRegistros(6);
    // lastdata points into the local table, so it is set back to null before the table is
    // destroyed.
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    s.roles = {
        {TCajaDeRol::X, {"Trat"}}, {TCajaDeRol::Y, {"d0", "d1"}}, {TCajaDeRol::By, {"Campo"}}};
    TFEnsayosdepesticidasdialog d;
    TOperGen& op = *d.Metodo;
    QCOMPARE(op.MethodNickName, std::string("IIx"));
    QCOMPARE(op.getXlabel(), std::string("Criterios de clasificación"));
    QCOMPARE(op.GetYlabel(), std::string("Fechas de evaluación(2 o más)"));
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);

    QString primero, segundo;
    int preseleccionA = -1, preseleccionB = -1;
    // Ejecutar does not return while the dialog is open, so the answers are queued beforehand and
    // run inside the dialog's event loop. Values are stored here and compared after the run,
    // because a failing QCOMPARE would leave just the lambda.
    QTimer::singleShot(0, &d, [&] {
      primero = d.GroupBox1->title();
      preseleccionA = d.lbGrupoControl->currentRow();
      // Row 2 is T3, the third treatment of field A.
      d.lbGrupoControl->setCurrentRow(2);
      // Queued before accept closes the first showing, so that it fires in the second one, for
      // field B.
      QTimer::singleShot(0, &d, [&] {
        segundo = d.GroupBox1->title();
        preseleccionB = d.lbGrupoControl->currentRow();
        d.reject();
      });
      d.accept();
    });
    op.Ejecutar();
    QCOMPARE(primero, QString("Seleccione el grupo control (Campo = A)"));
    QCOMPARE(preseleccionA, 0);
    QCOMPARE(segundo, QString("Seleccione el grupo control (Campo = B)"));
    // Row 2 does not exist in B's list of T1 and T2, so the selection falls on row 1.
    QCOMPARE(preseleccionB, 1);  // the last of two, for the third chosen before
    QVERIFY(Escrito(op, "Testigo:T3"));
    // The cancelled partition leaves not even its heading, while the control chosen for A stays in
    // the result.
    QVERIFY(!Escrito(op, "Campo = B"));
    lastdata = nullptr;
  }
};

}  // namespace corvana::accumulation_efficiency_dialogs_widget_test

CORVANA_WIDGET_TEST(
    corvana::accumulation_efficiency_dialogs_widget_test::AccumulationEfficiencyDialogsTest)
#include "accumulation_efficiency_dialogs_widget_test.moc"
