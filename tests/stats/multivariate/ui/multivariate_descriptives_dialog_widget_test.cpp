// The forms of the multivariate descriptive statistics and of the canonical correlations
// offscreen: their captions and defaults as the report reads them, and the operators they
// configure.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/ui/canonical_correlation_dialog.h"
#include "stats/multivariate/ui/multivariate_descriptives_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::multivariate_descriptives_dialog_widget_test {

// Checks two forms without showing them, each through three views of the same settings: the
// widgets, the structure that Opciones builds from them, and the operator held in Metodo. The
// recording interface is declared before the dialog in both slots, so it is in place while the
// form is built and until it is destroyed. The descriptives are compared against a table of
// expected boxes and against a default-constructed options structure; the canonical correlations
// also change one choice and read the options again.
class MultivariateDescriptivesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptiveCaptionsAndDefaults() {
    prueba::UiDePrueba ui;
    TDescriptivaMultivariadaDialog d;
    QCOMPARE(d.windowTitle(), QString("Estadística descriptiva multivariada"));
    QCOMPARE(d.PageControl1->count(), 1);
    QCOMPARE(d.PageControl1->tabText(0), QString("Opciones"));
    // nombre is the object name and its case counts: one entry starts with Cb, the rest with cb.
    // rotulo is compared character by character, so the two spaces before "(insesgada)" in the
    // common and between covariances are part of the expected caption.
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada;
    } casillas[] = {
        {"cbMatrizCovarianzasComunN", "Matriz de covarianzas común (máximo-verosímil)", false},
        {"CbMatrizCovarianzasComunN1", "Matriz de covarianzas común  (insesgada)", true},
        {"cbMCovEntreMaxVerosimil", "Matriz de covarianzas entre (máximo-verosímil)", false},
        {"cbMCovEntreInsesgada", "Matriz de covarianzas entre  (insesgada)", false},
        {"cbMatrizCovarianzasTotalN", "Matriz de covarianzas total (máximo-verosímil)", false},
        {"cbMatrizCovarianzasTotalN1", "Matriz de covarianzas total (insesgada)", false},
        {"cbMatrizCorrelacionComun", "Matriz de correlación común", true},
        {"cbMatrizCorrelacionEntre", "Matriz de correlación entre grupos", false},
        {"cbMatrizCorrelacionTotal", "Matriz de correlación total", false},
        {"cbMatrizSumaCuadradosYProductosCruzadosComun",
         "Matriz de suma de cuadrados y productos cruzados común", false},
        {"cbMatrizSumaCuadradosYProductosCruzadosEntre",
         "Matriz de suma de cuadrados y productos cruzados entre", false},
        {"cbMatrizSumaCuadradosyProductosCruzadosTotal",
         "Matriz de suma de cuadrados y productos cruzados total", false},
        {"cbVectorMedio", "Vector medio total", false},
        {"cbVectorMedioPorGrupo", "Vectores medios por grupo", true},
        {"cbSVD", "Descomposición en valor singular de la matriz de datos", false},
        {"cbEliminarRegistrosIncompletos", "Eliminar Registros Incompletos", true},
        {"cbAutovalores", "Autovalores", false},
        {"cbAutovectores", "Autovectores", false},
        {"cbRaizCuadrada", "Raíz cuadrada", false},
        {"cbInversa", "G-Inversa", false},
        {"cbTraza", "Traza", false},
        {"cbDeterminante", "Determinante", false},
        {"cbDescomposicionEspectral", "Descomposición espectral", false},
        {"cbMostrarPasosIntermediosDeReconstruccion", "Pasos intermedios reconstrucción", false}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      // A box that is not found ends the slot here with its name in the message, before the
      // pointer is used.
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
    }
    QCOMPARE(d.gbCalcular->title(), QString("Para las matrices seleccionadas calcular"));
    // The starting value is also the lower bound, so a 0 given to either spin would be raised to
    // 1.
    for (QSpinBox* s : {d.SEReconstruccion, d.SEReconstruccionDatos}) {
      QCOMPARE(s->value(), 1);
      QCOMPARE(s->minimum(), 1);
      QVERIFY(s->isHidden());
    }
    // The options the run reads are the boxes' defaults, in the report's order.
    const TOpcionesDescriptivaMultivariada o = d.Opciones();
    // Default-constructed, without a form. Comparing it with o keeps both sets of defaults equal:
    // changing the initial state of a matrix box without the structure, or the reverse, fails
    // here.
    const TOpcionesDescriptivaMultivariada defecto;
    QVERIFY(o.matrices == defecto.matrices);
    // Positions count from 0 in the order of the table above: 1 is CbMatrizCovarianzasComunN1 and
    // 6 is cbMatrizCorrelacionComun, the two matrices marked there as checked.
    QVERIFY(o.matrices[1] && o.matrices[6]);
    QVERIFY(o.vectoresMediosPorGrupo && o.eliminarIncompletos && !o.svd && !o.espectral);

    // A reference into the dialog's own operator, valid while d lives.
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Estadística descriptiva multivariada"));
    QCOMPARE(m.MethodNickName, std::string("ResMultivar"));
    QVERIFY(m.HelpJump.empty());
    // The whole set is compared, so an additional selector option fails as much as a missing one.
    // It goes with the X label below, which calls the criteria optional.
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas}));
    QCOMPARE(m.getXlabel(), std::string("Criterios de clasificación (optativa)"));
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
  }

  void canonicalOperator() {
    prueba::UiDePrueba ui;
    TFCorrelacionCanonicaDialog d;
    QCOMPARE(d.windowTitle(), QString("Correlaciones canónicas"));
    QCOMPARE(d.rgUtilizar->title(), QString("Utilizar"));
    QCOMPARE(d.rgUtilizar->ItemIndex(), 0);
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Correlaciones canónicas"));
    QCOMPARE(m.MethodNickName, std::string("CorrCan"));
    QCOMPARE(m.HelpJump, std::string("canonicas"));
    // The set must be empty: unlike the descriptives, this analysis does not declare X optional.
    QVERIFY(m.OpcionesSelector == TopcionesSelector{});
    // A copy of the state at this moment; later changes in the form do not reach it.
    const TOpcionesCorrelacionCanonica o = d.Opciones();
    QVERIFY(!o.estandarizadas && !o.guardar && o.sobrescribir);
    QCOMPARE(o.pares, 1);
    // The index decides the flag: 0 gave estandarizadas false in o, and 1 must give true, which
    // takes a second call to Opciones.
    d.rgUtilizar->SetItemIndex(1);
    QVERIFY(d.Opciones().estandarizadas);
  }
};

}  // namespace corvana::multivariate_descriptives_dialog_widget_test

// Outside the namespace, hence the qualified name. The moc include has to follow the class, as a
// Q_OBJECT class defined in a .cpp needs its generated code compiled in the same unit.
CORVANA_WIDGET_TEST(
    corvana::multivariate_descriptives_dialog_widget_test::MultivariateDescriptivesDialogTest)
#include "multivariate_descriptives_dialog_widget_test.moc"
