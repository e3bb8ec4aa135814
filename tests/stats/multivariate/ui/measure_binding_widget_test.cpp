// The measure list, the transformation group and the standardised-data box bound to a
// distance matrix, driven by mouse and keys as a dialog's user drives them.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "tests/support/widget_tests.h"

namespace corvana::measure_binding_widget_test {

// Qt Test runs each private slot as a test of its own, so helpers such as Forma stay outside that
// section. A slot declares its matrix first and then a form bound to it, which makes the matrix
// outlive the widgets. Clicks and keys go in through the list or the group, and the outcome is
// read on both sides: the state of the widgets and the fields of the matrix, with the row number
// doubling as index into ListaDistancias.
class MeasureBindingTest : public QObject {
  Q_OBJECT

 private:
  // A form with the three controls bound to d (d.ListaDistancias may be edited first).
  struct Forma {
    // First member, so destroyed last: casillaQt goes before the window deletes the check box it
    // was given.
    QWidget ventana;
    QListWidget* lista;
    QGroupBox* grupo;
    QCheckBox* casilla;
    std::unique_ptr<CasillaDeVerificacionQt> casillaQt;
    explicit Forma(TDistancia& d) {
      auto* disposicion = new QVBoxLayout(&ventana);
      lista = new QListWidget(&ventana);
      grupo = new QGroupBox(&ventana);
      casilla = new QCheckBox(&ventana);
      disposicion->addWidget(lista);
      disposicion->addWidget(grupo);
      disposicion->addWidget(casilla);
      casillaQt = std::make_unique<CasillaDeVerificacionQt>(casilla);
      d.Setcbdatosestandarizados(casillaQt.get());
      d.SetCheckListDistancias(new ListaDeVerificacionQt(lista));
      d.SetrgListaTransformaciones(new GrupoDeOpcionesQt(grupo));
      // The clicks need the geometry of a window that is laid out and on screen.
      ventana.show();
      QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    }
    void Clic(int fila) {
      // visualItemRect is in viewport coordinates, so a row below the visible part, such as 24,
      // would put the click outside the viewport.
      lista->scrollToItem(lista->item(fila));
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                        lista->visualItemRect(lista->item(fila)).center());
    }
    QRadioButton* Boton(int k) {
      return grupo->findChild<QRadioButton*>(QStringLiteral("Transformacion%1").arg(k));
    }
    // On the indicator: a radio button takes clicks on its indicator and text only.
    void ClicEnBoton(int k) {
      QRadioButton* b = Boton(k);
      // Half the height serves for both coordinates: a button 20 high is clicked at (10, 10), near
      // its left edge however wide the layout makes it.
      QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
    }
  };

 private slots:
  void euclideaMarcadaAlEmpezar() {
    TDistancia d;
    Forma f(d);
    QCOMPARE(f.lista->count(), 26);
    QCOMPARE(f.lista->currentRow(), 2);
    QCOMPARE(f.lista->item(2)->text(), QString("Euclidea"));
    QCOMPARE(f.lista->item(2)->checkState(), Qt::Checked);
    QCOMPARE(f.lista->item(0)->checkState(), Qt::Unchecked);
    // Euclidean takes no transformation: the group is disabled, captioned with its name.
    QVERIFY(!f.grupo->isEnabled());
    QCOMPARE(f.grupo->title(), QString("Euclidea"));
    QCOMPARE(d.itemseleccionado, 2);
  }

  void similitudTransformadaHabilitaElGrupo() {
    TDistancia d;
    Forma f(d);
    for (int fila : {4, 8, 12, 24}) {  // Gower, Pearson, Jaccard, Yule Kendall
      f.Clic(fila);
      QVERIFY2(f.grupo->isEnabled(), qPrintable(QString::number(fila)));
      QCOMPARE(f.grupo->title(), QString::fromStdString(d.ListaDistancias[fila].nombre));
    }
    // The loop ended on row 24, so this is a return to a measure visited before.
    f.Clic(8);
    QVERIFY(f.Boton(7)->isChecked());  // Pearson's default 1-abs(S)
    f.Clic(0);                         // Manhattan
    QVERIFY(!f.grupo->isEnabled());
    QCOMPARE(d.itemseleccionado, 0);
  }

  void clicEnElGrupoGuardaLaTransformacion() {
    TDistancia d;
    Forma f(d);
    f.Clic(12);  // Jaccard
    f.ClicEnBoton(3);
    QCOMPARE(d.ListaDistancias[12].Ftransformacion, 3);
    f.Clic(13);  // Anderberg keeps its own
    QCOMPARE(d.ListaDistancias[13].Ftransformacion, 2);
    QVERIFY(f.Boton(2)->isChecked());
    // Button 3 has to come back from what row 12 stored, since Anderberg has just left the group
    // on 2.
    f.Clic(12);
    QVERIFY(f.Boton(3)->isChecked());
  }

  void flechasLlevanLaTransformacionAlElementoResaltado() {
    TDistancia d;
    Forma f(d);
    f.Clic(8);  // Pearson
    f.lista->setFocus();
    // The arrow starts from the current row, which the click set to 8.
    QTest::keyClick(f.lista, Qt::Key_Down);  // Spearman becomes current
    QCOMPARE(d.itemseleccionado, 9);
    QCOMPARE(f.grupo->title(), QString("Correlación de Spearman"));
    // The choice belongs to the current row, not to the last one clicked: 9 takes 1 while 8 keeps
    // 7.
    f.ClicEnBoton(1);
    QCOMPARE(d.ListaDistancias[9].Ftransformacion, 1);
    QCOMPARE(d.ListaDistancias[8].Ftransformacion, 7);
    QTest::keyClick(f.lista, Qt::Key_Up);
    QCOMPARE(d.itemseleccionado, 8);
    QVERIFY(f.Boton(7)->isChecked());
  }

  void leidaMarcadaDeshabilitaLoDemas() {
    TDistancia d;
    // Inserted before the form binds the list. The new measure takes row 0 and the others move
    // down one, Euclidea from 2 to 3.
    d.ListaDistancias.insert(d.ListaDistancias.begin(),
                             TMiDistancia("Provista por el usuario", TTipoDistancia::Leida));
    Forma f(d);
    f.casilla->setChecked(true);
    // Set on the item, because Clic lands in the middle of the row and not on its check indicator.
    f.lista->item(0)->setCheckState(Qt::Checked);
    f.Clic(0);
    QVERIFY(d.MatrizProvistaPorElUsuario);
    // From 1: row 0 must stay usable, or the user could not unmark it again.
    for (int k = 1; k < f.lista->count(); ++k) {
      QCOMPARE(f.lista->item(k)->checkState(), Qt::Unchecked);
      QVERIFY(!(f.lista->item(k)->flags() & Qt::ItemIsEnabled));
    }
    QVERIFY(!f.casilla->isChecked());
    QVERIFY(!f.casilla->isEnabled());
    f.lista->item(0)->setCheckState(Qt::Unchecked);
    f.Clic(0);
    QVERIFY(!d.MatrizProvistaPorElUsuario);
    QVERIFY(f.casilla->isEnabled());
    for (int k = 1; k < f.lista->count(); ++k)
      QVERIFY(f.lista->item(k)->flags() & Qt::ItemIsEnabled);
  }
};

}  // namespace corvana::measure_binding_widget_test

CORVANA_WIDGET_TEST(corvana::measure_binding_widget_test::MeasureBindingTest)
#include "measure_binding_widget_test.moc"
