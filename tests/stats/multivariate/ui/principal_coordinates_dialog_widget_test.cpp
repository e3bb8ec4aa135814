// The principal coordinates dialog offscreen: its controls and defaults, the measure list with
// the supplied matrix first and what checking it does to the form, the handlers of the axes
// spin and "Graficar...", the options it hands to the run and the operator it configures.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/ui/principal_coordinates_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::principal_coordinates_dialog_widget_test {

// Reads the captions in the order findChildren returns the buttons, so comparing with a
// QStringList checks the order of the choices as well as their texts.
QStringList ItemsDeACoorP(const QGroupBox* grupo) {
  QStringList r;
  for (const QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// The row is scrolled into view first because visualItemRect is in viewport coordinates and the
// click must land on a visible point. The event goes to the viewport, which is the widget that
// receives an item view's mouse input. The click aims at the row's centre, not at its check box,
// so callers set the check state themselves beforehand.
void ClicEnMedidaDeACoorP(QListWidget& l, int fila) {
  l.scrollToItem(l.item(fila));
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(fila)).center());
}

class PrincipalCoordinatesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs on a dialog that is never shown: captions, check states and explicit enabling can be read
  // without a window. The steps share one dialog, so what an earlier step sets is still there when
  // the options are read.
  void controlsDefaultsAndOperator() {
    prueba::UiDePrueba ui;
    TFAnalisisCoordenadasPrincipales d;
    QCOMPARE(d.windowTitle(), QString("Análisis de coordenadas principales (EMD)"));
    QCOMPARE(d.rgFilasColumnas->title(), QString("Análisis de ..."));
    QCOMPARE(ItemsDeACoorP(d.rgFilasColumnas), (QStringList{"Filas", "Columnas"}));
    QCOMPARE(ItemsDeACoorP(d.RadioGroup1), (QStringList{"Mij=-0.5*Dij*Dij", "Mij=1/(1+Dij)"}));
    QCOMPARE(ItemsDeACoorP(d.rgTipoResumen),
             (QStringList{"Media", "Mediana", "Mínimo", "Máximo", "Varianza", "D.E."}));
    QCOMPARE(d.rgTipoResumen->title(), QString("Medidas Resumen"));
    const QListWidget& l = *d.CheckListDistancias;
    QCOMPARE(l.item(0)->text(), QString("Provista por el usuario"));
    // The matrix points at its Euclidean measure and checks it.
    const QList<QListWidgetItem*> euclidea = l.findItems("Euclidea", Qt::MatchExactly);
    // QCOMPARE leaves the slot when it fails, so euclidea[0] below is not reached with an empty
    // list.
    QCOMPARE(euclidea.size(), 1);
    QCOMPARE(l.currentItem(), euclidea[0]);
    QCOMPARE(euclidea[0]->checkState(), Qt::Checked);
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada;
    } casillas[] = {{"cbSobreescribir", "Sobrescribir", false},
                    {"CbGuardarEjes", "Guardar los ejes", false},
                    {"cbEliminarRegistrosIncompletos", "Eliminar registros incompletos", true},
                    {"cbDatosEstandarizados", "Estandarizar datos", true},
                    {"cbMostrarDistancias", "Mostrar matriz de distancias", false},
                    {"cbGraficar", "Graficar...", true},
                    {"cbMST", "ARM", false},
                    {"cbCRI", "CRI", false}};
    // The boxes are looked up by object name, which is case-sensitive ("CbGuardarEjes" but
    // "cbGraficar"). findChild gives null for an unknown name, and QVERIFY2 then stops with that
    // name before the pointer is used.
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
    }
    QCOMPARE(d.seNumeroEjes->value(), 2);
    QCOMPARE(d.seNumeroEjes->minimum(), 2);
    QCOMPARE(d.lbEjes->text(), QString("Obtener 2 ejes"));
    // Changing the value is enough to refresh the label. The 3 stays in the spin and is what
    // numeroEjes must return further down.
    d.seNumeroEjes->setValue(3);
    QCOMPARE(d.lbEjes->text(), QString("Obtener 3 ejes"));
    QVERIFY(d.cbMST->isEnabled());
    // "ARM" is available only while "Graficar..." is checked. The second click restores the check,
    // which the later test of o.graficar depends on.
    d.cbGraficar->click();
    QVERIFY(!d.cbMST->isEnabled());
    d.cbGraficar->click();
    QVERIFY(d.cbMST->isEnabled());

    const TOpcionesACoorP o = d.Opciones();
    QCOMPARE(o.medidas.size(), std::size_t{1});
    QVERIFY(o.medidas[0].Ftipo == TTipoDistancia::Euclidean);
    QVERIFY(!o.columnas && !o.matrizProvista && !o.inversa && o.graficar && o.estandarizar);
    QCOMPARE(o.numeroEjes, 3);

    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Análisis de coordenadas principales (EMD)"));
    QCOMPARE(m.MethodNickName, std::string("ACoorP"));
    QVERIFY(!m.GraphicMethod);
    // Equality with a set of one element also proves that no other selector option is on.
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas}));
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getXlabel(), std::string("Criterio de clasificación (opcional)"));
    QCOMPARE(m.CLabel(), std::string("Color"));
  }

  // Checking the supplied matrix leaves it alone in the list and forces "Columnas"
  // unstandardised; unchecking it gives the form back.
  void suppliedMatrixForcesColumns() {
    prueba::UiDePrueba ui;
    TFAnalisisCoordenadasPrincipales d;
    // The list needs a laid out, exposed window before its row rectangles can be used for a
    // simulated click.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QListWidget& l = *d.CheckListDistancias;
    // The state is changed before the click, so the click handler meets row 0 already checked.
    l.item(0)->setCheckState(Qt::Checked);
    ClicEnMedidaDeACoorP(l, 0);
    QVERIFY(d.MatrizProvistaPorElUsuario);
    QCOMPARE(d.ItemSeleccionado, 0);
    QCOMPARE(l.item(3)->checkState(), Qt::Unchecked);
    QVERIFY(!(l.item(1)->flags() & Qt::ItemIsEnabled));
    // Index 1 is "Columnas", counting from 0 in the order "Filas", "Columnas".
    QCOMPARE(d.rgFilasColumnas->ItemIndex(), 1);
    QVERIFY(!d.rgFilasColumnas->isEnabled());
    // The box starts checked, so finding it unchecked shows that the handler cleared it and did
    // not merely disable it.
    QVERIFY(!d.cbDatosEstandarizados->isChecked() && !d.cbDatosEstandarizados->isEnabled());
    // The options must carry the forced values even though the controls that hold them are
    // disabled.
    const TOpcionesACoorP o = d.Opciones();
    QVERIFY(o.matrizProvista && o.columnas && !o.estandarizar);
    l.item(0)->setCheckState(Qt::Unchecked);
    ClicEnMedidaDeACoorP(l, 0);
    QVERIFY(!d.MatrizProvistaPorElUsuario);
    QVERIFY(d.rgFilasColumnas->isEnabled() && d.cbDatosEstandarizados->isEnabled());
    QVERIFY(l.item(1)->flags() & Qt::ItemIsEnabled);
  }
};

}  // namespace corvana::principal_coordinates_dialog_widget_test

// The macro stands outside the namespace, hence the qualified name. The .moc include that follows
// is needed because the Q_OBJECT class is defined in a .cpp file.
CORVANA_WIDGET_TEST(
    corvana::principal_coordinates_dialog_widget_test::PrincipalCoordinatesDialogTest)
#include "principal_coordinates_dialog_widget_test.moc"
