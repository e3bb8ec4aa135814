// The options dialog of the sensitivity-specificity curves: its captions, defaults and
// operator settings, the typed-threshold box beside the chosen criterion, "Curvas ROC" that
// switches the other curves off, the group shown for each type of response, and the
// choices it hands to the run.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/roc_curves_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::roc_curves_dialog_widget_test {

namespace {

// The grid row of Edit1 inside the criteria group; -1 when it is not there.
int FilaDeEdit1(const TFSens_Esp_VPred& d) {
  // The cast relies on the criteria group being laid out in a grid; layout() returns only the base
  // QLayout, which knows nothing of rows.
  auto* rejilla = static_cast<QGridLayout*>(d.RgValoresdeCorte->layout());
  const int i = rejilla->indexOf(d.Edit1);
  // indexOf gives -1 for a widget that is not in the layout. getItemPosition needs a valid index,
  // and a row left at 0 would look like the row of item 0, so the absence is returned as -1.
  if (i < 0) return -1;
  int fila = 0, columna = 0, filas = 0, columnas = 0;
  rejilla->getItemPosition(i, &fila, &columna, &filas, &columnas);
  return fila;
}

// Takes the button by its position among the group's radio buttons, so item must lie within their
// count. click() is used because it emits clicked as a user's press does, which setChecked does
// not.
void Clic(GrupoDeRadio& grupo, int item) { grupo.findChildren<QRadioButton*>().at(item)->click(); }

}  // namespace

// Each slot builds its own dialog, so no choice made in one test reaches another and the slots may
// run in any order.
class RocCurvesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsDefaultsAndOperator() {
    prueba::UiDePrueba ui;
    TFSens_Esp_VPred d;
    QCOMPARE(d.windowTitle(), QString("Sensibilidad, especificidad y valores predictivos"));
    QCOMPARE(d.RgValoresdeCorte->title(), QString("Se consideran éxitos a valores..."));
    // Fourteen buttons make the valid items 0 to 13; the default, 8, is the first of those that
    // take a typed threshold.
    QCOMPARE(d.RgValoresdeCorte->findChildren<QRadioButton*>().size(), 14);
    QCOMPARE(d.RgValoresdeCorte->ItemIndex(), 8);
    QCOMPARE(d.Edit1->text(), QString("0"));
    QCOMPARE(d.gbCategorias->title(), QString("Se considera (+) la respuesta...."));
    QCOMPARE(d.cbSensibilidad->text(), QString("Sensibilidad"));
    QCOMPARE(d.cbRoc->text(), QString("Curvas ROC"));
    QVERIFY(d.cbSensibilidad->isChecked() && d.cbEspecificidad->isChecked());
    QVERIFY(!d.cbVPPositivo->isChecked() && !d.cbVPNegativo->isChecked() && !d.cbRoc->isChecked());
    // isHidden tells whether the widget itself was hidden, so it can be asked of a dialog that is
    // never shown here; isVisible would be false for every child.
    QVERIFY(d.rgCriterioPronostico->isHidden());
    QCOMPARE(d.rgCriterioPronostico->ItemIndex(), 0);
    QCOMPARE(d.rgCriterioPronostico->title(),
             QString("Considerar prueba (+) si la variable diagnóstica es:"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle),
             QString("Curvas de sensibilidad - especificidad"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("SensyEspe"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("sensibilidad"));
    QVERIFY(m.GraphicMethod);
    // The second pair of parentheses keeps the comma inside the braces from splitting the macro's
    // argument in two.
    QVERIFY((m.OpcionesSelector ==
             TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias}));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Respuesta"));
    QCOMPARE(QString::fromStdString(m.getZlabel()), QString("Variables de diagnóstico"));
  }

  // Edit1 is there for items 8 to 13 only, on the row of the chosen item; a text that is no
  // number goes to the run as it stands.
  void theThresholdBoxFollowsTheCriterion() {
    TFSens_Esp_VPred d;
    // Before any click the box already stands on row 8, the row of the default item: grid rows and
    // item numbers coincide.
    QCOMPARE(FilaDeEdit1(d), 8);
    QVERIFY(!d.Edit1->isHidden());
    for (int item = 0; item < 14; ++item) {
      // The first click goes from 8 to 0 and must take the box out of the grid; items 1 to 7 keep
      // it out, 8 puts it back, and 9 to 13 move it down a row each time.
      Clic(*d.RgValoresdeCorte, item);
      const bool tecleado = item >= 8;
      QCOMPARE(!d.Edit1->isHidden(), tecleado);
      QCOMPARE(FilaDeEdit1(d), tecleado ? item : -1);
    }
    d.Edit1->setText("abc");
    // The loop ended on item 13, so that is the criterion handed over with the text.
    QCOMPARE(d.Opciones().criterio, 13);
    QCOMPARE(QString::fromStdString(d.Opciones().umbral), QString("abc"));
  }

  void rocSwitchesTheOtherCurvesOff() {
    TFSens_Esp_VPred d;
    // This box is off by default; ticking it first shows that the ROC box clears one the user
    // chose as well as the two that start checked.
    d.cbVPPositivo->setChecked(true);
    d.show();
    d.cbRoc->click();
    for (QCheckBox* c : {d.cbSensibilidad, d.cbEspecificidad, d.cbVPPositivo, d.cbVPNegativo}) {
      QVERIFY(!c->isChecked());
      QVERIFY(!c->isEnabled());
    }
    TOpcionesSensibilidad o = d.Opciones();
    QVERIFY(o.cbRoc && !o.cbSensibilidad && !o.cbEspecificidad && !o.cbVPPositivo);
    // The second click gives the boxes back enabled but not their earlier ticks: three were on
    // before the first click and all four are off now.
    d.cbRoc->click();
    for (QCheckBox* c : {d.cbSensibilidad, d.cbEspecificidad, d.cbVPPositivo, d.cbVPNegativo}) {
      QVERIFY(!c->isChecked());
      QVERIFY(c->isEnabled());
    }
  }

  // A categorical response shows its categories (the records', sorted, the first chosen),
  // an integer, real or date one the criteria, an undefined one neither; the label names
  // the response.
  void theGroupShownFollowsTheResponseType() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    prueba::TablaDePrueba tabla{5, 4};
    // In "Estado" the repeated "sano" and the empty last cell must add no category, so its four
    // cells yield two.
    const struct {
      const char* nombre;
      TTipoDato tipo;
      std::vector<std::string> celdas;
      bool categorias, criterios;
    } columnas[] = {
        {"Estado", tdCategoria, {"sano", "enfermo", "sano", ""}, true, false},
        {"Entero", tdEntero, {"1", "0", "1", "0"}, false, true},
        {"Real", tdReal, {"1.5", "0", "1", "0"}, false, true},
        {"Fecha", tdfecha, {"01/01/2020", "02/01/2020", "03/01/2020", "04/01/2020"}, false, true},
        {"Nada", tdIndefinido, {"1", "0", "1", "0"}, false, false},
    };
    TFSens_Esp_VPred d;
    TOperGen& op = *d.Metodo;
    op.setFuenteDatos(tabla.tabla.get());
    op.RegistrosDe.dim(4);
    op.RegistrosDe.llenarconsecuencia(1);
    // Columns count from 1 and the array from 0, hence j - 1. The variables are added in column
    // order, so j serves as the column, as the value of its index object and as the position later
    // given to FormShow.
    for (int j = 1; j <= 5; ++j) {
      const auto& c = columnas[j - 1];
      tabla->GrabarEtiqueta(j, c.nombre);
      prueba::LlenarColumna(*tabla, j, c.tipo, c.celdas);
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      op.ListaY.Add(c.nombre, std::move(indice));
    }
    tabla->GrabarNroRegistros(4);
    for (int j = 1; j <= 5; ++j) {
      const auto& c = columnas[j - 1];
      // One dialog serves all five types in turn, so each call must also hide what the previous
      // one showed: "Entero" hides the categories of "Estado", and "Nada" hides the criteria left
      // by "Fecha".
      d.FormShow(op, j);
      QCOMPARE(d.Label1->text(), QString(c.nombre));
      QCOMPARE(!d.gbCategorias->isHidden(), c.categorias);
      QCOMPARE(!d.RgValoresdeCorte->isHidden(), c.criterios);
    }
    // The category list was already filled in the first pass. A count of 2 after this second
    // filling shows that the old items are replaced; appending would give 4.
    d.FormShow(op, 1);
    QCOMPARE(d.lbCategorias->count(), 2);
    QCOMPARE(d.lbCategorias->item(0)->text(), QString("enfermo"));
    QCOMPARE(d.lbCategorias->item(1)->text(), QString("sano"));
    QCOMPARE(d.lbCategorias->currentRow(), 0);
    d.lbCategorias->setCurrentRow(1);
    QCOMPARE(QString::fromStdString(d.Opciones().categoria), QString("sano"));
  }
};

}  // namespace corvana::roc_curves_dialog_widget_test

// The class is named in full because this stands outside its namespace. The .moc include that
// follows is needed because a Q_OBJECT class is defined in a .cpp file.
CORVANA_WIDGET_TEST(corvana::roc_curves_dialog_widget_test::RocCurvesDialogTest)
#include "roc_curves_dialog_widget_test.moc"
