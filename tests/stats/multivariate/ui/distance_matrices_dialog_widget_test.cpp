// The distance and similarity matrices form, offscreen, through real requests of its
// operator: the measures of each tab in list order, ticks cleared by a change of tab, "Todos"
// and "Limpiar", "Aceptar" enabled exactly with a tick, the transformation group of the
// similarity-based measures, Gower's one transformation on both tabs, the arrow keys, and a
// confirmed run with the choices it reads.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <functional>

#include "analysis/analysis_operator.h"
#include "core/services/globals.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/distance_matrices_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::distance_matrices_dialog_widget_test {

QStringList Textos(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

int Marcados(const QListWidget& l) {
  int n = 0;
  for (int i = 0; i < l.count(); ++i) n += l.item(i)->checkState() == Qt::Checked;
  return n;
}

void Clic(QListWidget& l, int fila) {
  l.scrollToItem(l.item(fila));
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(fila)).center());
}

// A tick as the user makes it: the item selected, then the space bar.
void Marcar(QListWidget& l, int fila) {
  Clic(l, fila);
  QTest::keyClick(&l, Qt::Key_Space);
}

// Three records of two variables, the form's operator bound to them.
struct Banco {
  Banco() : tabla{2, 3} {
    prueba::LlenarColumna(*tabla, 1, tdReal, {"1", "2", "4"});
    prueba::LlenarColumna(*tabla, 2, tdReal, {"3", "1", "2"});
    tabla->GrabarEtiqueta(1, "x");
    tabla->GrabarEtiqueta(2, "y");
    tabla->GrabarNroRegistros(3);
    lastdata = tabla.tabla.get();
    s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
  }
  ~Banco() { lastdata = nullptr; }
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  // A request: `enElDialogo` acts on the form while it is shown; a form left open is
  // cancelled, so that the test never hangs.
  bool Correr(const std::function<void()>& enElDialogo) {
    QTimer::singleShot(0, &d, [this, &enElDialogo] {
      enElDialogo();
      if (d.isVisible()) d.reject();
    });
    return d.Metodo->Ejecutar();
  }
  QRadioButton* Transformacion(int k) {
    return d.rgListaTransforamaciones->findChild<QRadioButton*>(
        QStringLiteral("Transformacion%1").arg(k));
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TFSimilitudesyDistanciasDialog d;
};

class DistanceMatricesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void pestanasYMedidas() {
    Banco b;
    QCOMPARE(b.d.windowTitle(), QString("Matrices de distancias y similaridades"));
    QCOMPARE(b.d.TabControl->tabText(0), QString("Caracteres continuos"));
    QCOMPARE(b.d.TabControl->tabText(1), QString("Caracteres discretos"));
    QCOMPARE(Textos(*b.d.CheckListDistancias),
             (QStringList{"Manhattan", "Manhattan promedio", "Euclidea", "Euclidea^2", "Gower",
                          "Euclídea promedio", "Bray-Curtis", "Bray-Curtis promedio(Camberra)",
                          "Correlación de Pearson", "Correlación de Spearman"}));
    QCOMPARE(Marcados(*b.d.CheckListDistancias), 0);
    QVERIFY(!b.d.OKBtn->isEnabled());
    QVERIFY(b.d.rgListaTransforamaciones->isHidden());
    QCOMPARE(b.d.rgFilasColumnas->ItemIndex(), 0);
    QVERIFY(b.d.cbDatosEstandarizados->isChecked());
    QVERIFY(!b.d.cbGuardarResultados->isChecked());
    QVERIFY(!b.d.cbGuardarComoVector->isChecked());
    QCOMPARE(b.d.Metodo->MethodNickName, std::string("Dist-Asoc"));
    QCOMPARE(b.d.Metodo->HelpJump, std::string("asociacion"));
    QVERIFY(b.d.Metodo->OpcionesSelector.Contiene(TOpSel::Xoptativas));
    QVERIFY(MisDistancias != nullptr);

    b.d.Todos1->trigger();
    QCOMPARE(Marcados(*b.d.CheckListDistancias), 10);
    QVERIFY(b.d.OKBtn->isEnabled());
    b.d.TabControl->setCurrentIndex(1);
    QCOMPARE(Textos(*b.d.CheckListDistancias),
             (QStringList{"Gower", "Simple Matching", "Positive Matching", "Jaccard", "Anderberg",
                          "Rogers y Tanimoto", "Ochiai", "Dice", "Kulczynski 1", "Braun Blanquet",
                          "Hamman", "Sokal Sneath 1", "Sokal Sneath 2", "Sokal Sneath 3",
                          "Coeficiente Phi", "Yule Kendall", "Excoffier"}));
    QCOMPARE(Marcados(*b.d.CheckListDistancias), 0);
    QVERIFY(!b.d.OKBtn->isEnabled());
    b.d.Todos1->trigger();
    QCOMPARE(Marcados(*b.d.CheckListDistancias), 17);
    b.d.Limpiar1->trigger();
    QCOMPARE(Marcados(*b.d.CheckListDistancias), 0);
    QVERIFY(!b.d.OKBtn->isEnabled());
    QCOMPARE(b.d.CheckListDistancias->actions().size(), 2);
  }

  // Ticks by mouse, the transformation group per measure, Gower's one transformation and the
  // arrow keys, on the shown form.
  void marcasTransformacionesYFlechas() {
    Banco b;
    QVERIFY(!b.Correr([&] {
      QListWidget& l = *b.d.CheckListDistancias;
      Marcar(l, 2);  // Euclidea
      QCOMPARE(l.item(2)->checkState(), Qt::Checked);
      QVERIFY(b.d.OKBtn->isEnabled());
      Marcar(l, 2);
      QVERIFY(!b.d.OKBtn->isEnabled());

      // Shown, captioned with the measure and set to its transformation, only for the
      // similarity-based kinds.
      const struct {
        int pestana, fila;
        bool grupo;
        int transformacion;
      } casos[] = {{0, 0, false, -1},  {0, 4, true, 2}, {0, 7, false, -1}, {0, 8, true, 7},
                   {0, 9, true, 7},    {1, 8, true, 8}, {1, 10, true, 6},  {1, 15, true, 6},
                   {1, 16, false, -1}, {1, 1, true, 2}};
      for (const auto& c : casos) {
        b.d.TabControl->setCurrentIndex(c.pestana);
        Clic(l, c.fila);
        const QString nombre = l.item(c.fila)->text();
        QVERIFY2(b.d.rgListaTransforamaciones->isVisible() == c.grupo, qPrintable(nombre));
        if (!c.grupo) continue;
        QCOMPARE(b.d.rgListaTransforamaciones->title(), nombre);
        QVERIFY2(b.Transformacion(c.transformacion)->isChecked(), qPrintable(nombre));
      }

      // Gower's transformation chosen on one tab is the one shown on the other.
      b.d.TabControl->setCurrentIndex(0);
      Clic(l, 4);
      b.Transformacion(5)->click();
      b.d.TabControl->setCurrentIndex(1);
      QVERIFY(b.d.rgListaTransforamaciones->isHidden());
      Clic(l, 0);
      QCOMPARE(b.d.rgListaTransforamaciones->title(), QString("Gower"));
      QVERIFY(b.Transformacion(5)->isChecked());
      QCOMPARE(MisDistancias->ListaDistancias[4].Ftransformacion, 5);

      // The arrows move the selected item, not past the ends, and show its transformation.
      l.setFocus();
      QTest::keyClick(&l, Qt::Key_Up);
      QCOMPARE(l.currentRow(), 0);
      QTest::keyClick(&l, Qt::Key_Down);
      QCOMPARE(l.currentRow(), 1);
      QCOMPARE(b.d.rgListaTransforamaciones->title(), QString("Simple Matching"));
      Clic(l, 16);
      QTest::keyClick(&l, Qt::Key_Down);
      QCOMPARE(l.currentRow(), 16);
      QTest::keyClick(&l, Qt::Key_Up);
      QCOMPARE(l.currentRow(), 15);
      QCOMPARE(b.d.rgListaTransforamaciones->title(), QString("Yule Kendall"));
    }));
  }

  // A confirmed run reads the form: the ticked measures with their transformations, rows or
  // columns and the boxes; the result document is handed over only without save boxes.
  void corridaConfirmada() {
    Banco b;
    QVERIFY(b.Correr([&] {
      QListWidget& l = *b.d.CheckListDistancias;
      Marcar(l, 8);  // Pearson
      Clic(l, 8);
      b.Transformacion(1)->click();
      Marcar(l, 2);
      b.d.cbDatosEstandarizados->setChecked(false);
      b.d.OKBtn->click();
    }));
    const TOpcionesDistancias o = b.d.Opciones();
    QCOMPARE(o.medidas.size(), std::size_t{2});
    QCOMPARE(o.medidas[0].nombre, std::string("Euclidea"));
    QCOMPARE(o.medidas[1].Ftransformacion, 1);
    QVERIFY(!o.columnas);
    QVERIFY(!o.estandarizar);
    QVERIFY(b.d.MuestraResultados());
    const auto tablas = prueba::TablasDe(*b.d.Metodo->Resultado);
    QCOMPARE(tablas.size(), std::size_t{2});
    b.d.cbGuardarComoVector->setChecked(true);
    QVERIFY(!b.d.MuestraResultados());
  }
};

}  // namespace corvana::distance_matrices_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::distance_matrices_dialog_widget_test::DistanceMatricesDialogTest)
#include "distance_matrices_dialog_widget_test.moc"
