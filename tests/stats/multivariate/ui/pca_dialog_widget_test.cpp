// The principal components dialog offscreen: its controls and defaults, the handlers that tie
// them together, the operator it configures, and a run from the form whose automatic number
// of axes comes back to the spin.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/multivariate/ui/pca_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::pca_dialog_widget_test {

// Tests the principal components form in four steps: what it shows when built, how a click on one
// control changes others, what its operator declares, and a complete run over a small table. The
// first three work on a dialog that is never shown. The run goes through the operator instead: it
// needs a data table, a selector with the variables and a queued action that answers the form from
// inside its own event loop. Its results are read back from the spin and from the columns added to
// the table.
QStringList ItemsDe(const QGroupBox* grupo) {
  QStringList r;
  // The captions follow the order of the group's children, so the comparisons check the order of
  // the items as well as their text.
  for (const QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

class PcaDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndDefaults() {
    prueba::UiDePrueba ui;
    TPCADialog d;
    QCOMPARE(d.windowTitle(), QString("Análisis de componentes principales"));
    QCOMPARE(d.PageControl1->count(), 2);
    QCOMPARE(d.PageControl1->tabText(0), QString("General"));
    QCOMPARE(d.PageControl1->tabText(1), QString("Medidas resumen"));
    // habilitada is kept apart from marcada because cbMST and cbProyectar start disabled: they
    // depend on the biplot, which starts unchecked.
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada, habilitada;
    } casillas[] = {{"cbDatosEstandarizados", "Estandarizar datos", true, true},
                    {"cbMostrarCorrCov", "Mostrar matriz de covarianzas/correlación", false, true},
                    {"cbBiPlot", "Biplot", false, true},
                    {"cbCorrelacionCPY", "Correlaciones con las variables originales", false, true},
                    {"cbCorrelacionCofenetica", "Cálculo correlación cofenética", false, true},
                    {"cbMST", "ARM", false, false},
                    {"cbGuardarEjes", "Guardar los ejes", true, true},
                    {"cbSobreEscribir", "Sobrescribirlos", true, true},
                    {"cbNumeroAutomatico", "# automático", false, true},
                    {"cbCRI", "CRI", false, true},
                    {"cbProyectar", "Proyectar...", false, false}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
      QCOMPARE(caja->isEnabled(), c.habilitada);
    }
    QCOMPARE(d.cbCorrelacionCofenetica->toolTip(),
             QString("Calcula la correlación entre la matriz de distancias Euclídeas en el "
                     "espacio original y en el espacio reducido de los primeros k componentes "
                     "principales (k es el numero de ejes guardados)"));
    QCOMPARE(d.cbProyectar->toolTip(),
             QString("Proyectar los puntos del espacio fila en el vector medio de los puntos "
                     "del espacio columna"));
    // Looked up by object name, which checks the name as well as the control.
    auto* ejes = d.findChild<QSpinBox*>("seNumeroEjes");
    QVERIFY(ejes);
    QCOMPARE(ejes->value(), 2);
    // The minimum has to admit 0, the value the spin takes while the number of axes is automatic;
    // with 1 as minimum it would be raised to 1.
    QCOMPARE(ejes->minimum(), 0);
    QCOMPARE(ejes->maximum(), 100);
    QCOMPARE(d.rgScale->objectName(), QString("rgScale"));
    QCOMPARE(d.rgScale->title(), QString("SVP"));
    // The parentheses keep the macro from splitting the list at its commas, since braces do not
    // protect them.
    QCOMPARE(ItemsDe(d.rgScale), (QStringList{"Simétrica", "Espacio filas", "Espacio columnas"}));
    QCOMPARE(d.rgScale->ItemIndex(), 0);
    QVERIFY(d.rgScale->isHidden());
    QVERIFY(!d.rgScale->isEnabled());
    QCOMPARE(d.rgTipoResumen->title(), QString("Medidas de Resumen"));
    QCOMPARE(ItemsDe(d.rgTipoResumen),
             (QStringList{"Media", "Mediana", "Mínimo", "Máximo", "Varianza", "D.E."}));
    QCOMPARE(d.rgTipoResumen->ItemIndex(), 0);
    QCOMPARE(d.rgTipoResumen->toolTip(),
             QString("Medidas resumen de grupos de datos según los criterios de clasificación"));

    const TOpcionesACP o = d.Opciones();
    QVERIFY(o.datosEstandarizados && o.guardarEjes && o.sobrescribir);
    QVERIFY(!o.mostrarCorrCov && !o.biplot && !o.cri && !o.arbol && !o.proyectar);
    QCOMPARE(o.numeroEjes, 2);
    QCOMPARE(o.escala, 0);
    QCOMPARE(o.tipoResumen, 0);
  }

  void handlersTieTheControls() {
    prueba::UiDePrueba ui;
    TPCADialog d;
    // click() emits clicked as a user's press does, which setChecked would not. The box starts
    // checked, so the first click means covariances and the second correlations; the initial
    // caption naming both does not return.
    d.cbDatosEstandarizados->click();
    QCOMPARE(d.cbMostrarCorrCov->text(), QString("Matriz de covarianzas"));
    d.cbDatosEstandarizados->click();
    QCOMPARE(d.cbMostrarCorrCov->text(), QString("Matriz de correlación"));

    d.cbBiPlot->click();
    QVERIFY(d.cbMST->isEnabled() && d.cbProyectar->isEnabled() && d.rgScale->isEnabled());
    // The biplot enables the scale group but leaves it hidden.
    QVERIFY(d.rgScale->isHidden());

    d.cbNumeroAutomatico->click();
    QCOMPARE(d.seNumeroEjes->value(), 0);
    QVERIFY(!d.seNumeroEjes->isEnabled());
    // The 0 of the automatic mode does not count as too few axes, so the biplot stays available.
    QVERIFY(d.cbBiPlot->isChecked() && d.cbBiPlot->isEnabled());
    // Unchecked: one axis, which takes the biplots away.
    d.cbNumeroAutomatico->click();
    QCOMPARE(d.seNumeroEjes->value(), 1);
    QVERIFY(d.seNumeroEjes->isEnabled());
    QVERIFY(!d.cbBiPlot->isChecked());
    QVERIFY(!d.cbBiPlot->isEnabled());
    QVERIFY(!d.cbMST->isEnabled() && !d.cbProyectar->isEnabled());
    // Set from code, so the biplot must react to the value itself and not to typing. Only its
    // availability is asked for here, not that it is checked again.
    d.seNumeroEjes->setValue(3);
    QVERIFY(d.cbBiPlot->isEnabled());
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    TPCADialog d;
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Análisis de componentes principales"));
    QCOMPARE(m.MethodNickName, std::string("ACP"));
    QCOMPARE(m.HelpPDF(), std::string("PCA"));
    QVERIFY(!m.GraphicMethod);
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas}));
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getXlabel(), std::string("Criterio de clasificación (opcional)"));
    QCOMPARE(m.CLabel(), std::string("Color"));
  }

  // The form shows on the run's first partition, its spin bounded by the number of
  // variables; the automatic number of axes it settles comes back to the spin. Cancelling
  // ends the run without results.
  void runFromTheFormWritesTheAutomaticAxesBack() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    // Three fields and six records. Fields are numbered from 1, so the first column a run adds is
    // number 4.
    prueba::TablaDePrueba tabla{3, 6};
    prueba::LlenarColumna(*tabla, 1, tdReal, {"1", "2", "4", "3", "5", "9"});
    prueba::LlenarColumna(*tabla, 2, tdReal, {"2", "1", "5", "3", "4", "8"});
    prueba::LlenarColumna(*tabla, 3, tdReal, {"7", "2", "1", "3", "9", "4"});
    for (int j = 1; j <= 3; ++j) tabla->GrabarEtiqueta(j, "v" + std::to_string(j));
    tabla->GrabarNroRegistros(6);
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    // Only the Y role is filled; the classification criterion is optional and the run must do
    // without it.
    s.roles = {{TCajaDeRol::Y, {"v1", "v2", "v3"}}};
    TPCADialog d;
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    // The operator gets the address of s, which is declared before d and so outlives it.
    d.Metodo->SetSelector(&s);
    const auto correr = [&](const std::function<void()>& enElDialogo) {
      // Queued before Ejecutar, which does not return until the form is closed; the timer fires
      // once an event loop is running. That same wait keeps the captured references valid when the
      // action runs.
      QTimer::singleShot(0, &d, [&] {
        enElDialogo();
        // An action that pressed OK has already closed the form and nothing is left to do.
        // Otherwise this cancels it, so that Ejecutar does not wait forever.
        if (d.isVisible()) d.reject();
      });
      return d.Metodo->Ejecutar();
    };
    // An empty action leaves the form open, so it is cancelled: Ejecutar gives false and the table
    // keeps its three fields.
    QVERIFY(!correr([] {}));
    QCOMPARE(tabla->LeerNroCampos(), 3);

    // Starts at a value no spin here can have as maximum, so the check on it fails if the action
    // never ran. It is read inside the form because the bound belongs to the run: 100 on a fresh
    // dialog, 3 with three variables.
    int maximo = -1;
    QVERIFY(correr([&] {
      maximo = d.seNumeroEjes->maximum();
      d.cbNumeroAutomatico->click();
      d.findChild<QPushButton*>("OKBtn")->click();
    }));
    // The table dies with this slot, while lastdata does not.
    lastdata = nullptr;
    QCOMPARE(maximo, 3);
    // The number of axes is left to the analysis; the test only asks that the 0 of the automatic
    // mode was replaced by a count from 1 to 3.
    QVERIFY(d.seNumeroEjes->value() >= 1);
    QVERIFY(d.seNumeroEjes->value() <= 3);
    // One column per axis, as saving the axes is on by default: with 2 axes the table goes from 3
    // fields to 5.
    QCOMPARE(tabla->LeerNroCampos(), 3 + d.seNumeroEjes->value());
    QCOMPARE(tabla->LeerEtiqueta(4), std::string("CP 1"));
  }
};

}  // namespace corvana::pca_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::pca_dialog_widget_test::PcaDialogTest)
#include "pca_dialog_widget_test.moc"
