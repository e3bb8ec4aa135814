// The discriminant dialog offscreen: the controls and defaults of both pages, the handlers
// that tie them together, the page switch's title and nickname, the operator it configures,
// "Aceptar" refused on the page "KNN" without a measure, and the axes spinner across
// partitions: its range min(2, f) to f, and the accepted number kept by later partitions
// within their own range.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/discriminant_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::discriminant_dialog_widget_test {

// The numbers of the checked items of the list.
std::vector<int> Marcados(const QListWidget& lista) {
  // Row numbers are zero-based and ascending, and the vector is empty when nothing is ticked, so
  // comparing it with a one-element vector also proves that no other row is ticked.
  std::vector<int> r;
  for (int i = 0; i < lista.count(); ++i)
    if (lista.item(i)->checkState() == Qt::Checked) r.push_back(i);
  return r;
}

// Each slot builds its own dialog, from the passive state to a full run: defaults and the options
// read from them, the handlers between controls, a refused and then an accepted "Aceptar", and
// finally a partitioned analysis on a generated table.
class DiscriminantDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndDefaults() {
    prueba::UiDePrueba ui;
    TDiscriminantDialog d;
    QCOMPARE(d.windowTitle(), QString("Análisis discriminante lineal"));
    QCOMPARE(d.PageControl1->count(), 2);
    QCOMPARE(d.PageControl1->tabText(0), QString("DL"));
    QCOMPARE(d.PageControl1->tabText(1), QString("KNN"));
    QCOMPARE(d.PageControl1->currentIndex(), 0);
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada;
    } casillas[] = {{"cbMCovEntre", "Matriz de covarianzas entre grupos", false},
                    {"cbMSCEntre", "Matriz de suma de cuadrados entre grupos", false},
                    {"cbMCovComun", "Matriz de covarianzas residual (común)", false},
                    {"cbMCorParcial", "Matriz de correlaciones parciales", false},
                    {"cbMSCComun", "Matriz de suma de cuadrados residual (común)", false},
                    {"cbAnavasUnivariados", "Análisis de la varianza univariados", false},
                    {"cbGuardarClasificacion", "Guardar clasificación", true},
                    {"cbMClasificacion", "Mostrar tasas de error de clasificación", true},
                    {"cbGuardarScore", "Guardar primeras coordenadas discriminantes", true},
                    {"cbSobreescribir", "Sobrescribir coordenadas discriminantes", true},
                    {"cbPlot", "Gráfico", true},
                    {"cbBiplot", "Biplot", false},
                    {"cbMST", "ARM", false},
                    {"cbDatosEstandarizados", "Estandarizar datos", true},
                    {"cbAcumular", "Secuencial", false},
                    {"cbMostrarDistancias", "Mostrar matriz de distancias", false},
                    {"cbKNNGuardarClasificacion", "Guardar clasificación", true},
                    {"cbKNNSobreescribirclasificacion", "Sobrescribir", true}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
      // Neither check needs the dialog on screen: isHidden is true only for a control hidden
      // explicitly, while isVisible would be false for all of them.
      QVERIFY2(caja->isEnabled() && !caja->isHidden(), c.nombre);
    }
    QCOMPARE(d.cbAnavasUnivariados->toolTip(),
             QString("Calcula el estadístico F para cada variable, en función de los grupos que "
                     "se quieren discriminar"));
    // The spinners move by their arrows only.
    for (QSpinBox* s : {d.SpinEdit1, d.seK}) {
      // Making the spin box itself read-only would block its arrows too, so only the inner line
      // edit is read-only.
      QVERIFY(!s->isReadOnly());
      QVERIFY(s->findChild<QLineEdit*>()->isReadOnly());
    }
    QCOMPARE(d.seK->minimum(), 1);
    QCOMPARE(d.seK->maximum(), 10000);
    QCOMPARE(d.seK->value(), 1);
    // The measure list is the matrix's, Euclidean checked; the transformations disabled.
    QCOMPARE(d.CheckListDistancias->count(),
             static_cast<int>(d.Distancias->ListaDistancias.size()));
    // The row is looked up by kind, so the test does not depend on the order of the measures.
    const int euclidea = d.Distancias->indecedeladistancia(TTipoDistancia::Euclidean);
    QVERIFY(Marcados(*d.CheckListDistancias) == std::vector<int>{euclidea});
    QVERIFY(!d.rgListaTransforamaciones->isEnabled());

    // The options are read from untouched controls, so these values are the defaults checked
    // above: the "DL" page's matrices go under lineal and the "KNN" page's choices under vecinos.
    const TOpcionesDiscriminante o = d.Opciones();
    QVERIFY(!o.paginaKNN);
    QVERIFY(o.cbGuardarClasificacion && o.cbGuardarScore && o.cbSobreescribir && o.cbPlot);
    QVERIFY(!o.cbBiplot && !o.cbMST && o.lineal.cbMClasificacion && !o.lineal.cbMCovEntre);
    QCOMPARE(o.vecinos.medidas.size(), std::size_t{1});
    QVERIFY(o.vecinos.medidas[0].Ftipo == TTipoDistancia::Euclidean);
    QVERIFY(o.vecinos.estandarizar && o.vecinos.guardarClasificacion && o.vecinos.sobrescribir);
    QCOMPARE(o.vecinos.k, 1);
  }

  void handlersTieTheControlsAndThePageNamesTheMethod() {
    prueba::UiDePrueba ui;
    TDiscriminantDialog d;
    // A reference, not a copy, so that the checks after each page switch read the operator's
    // current title and nickname.
    const TOperGen& m = *d.Metodo;
    // The initial title lacks "lineal"; the longer one appears only after the page has been
    // switched away and back, as checked at the end of this slot.
    QCOMPARE(m.MethodTitle, std::string("Análisis discriminante"));
    QCOMPARE(m.MethodNickName, std::string("ADL"));
    QCOMPARE(m.HelpPDF(), std::string("Discriminante"));
    QVERIFY(!m.GraphicMethod);
    QVERIFY(m.OpcionesSelector == TopcionesSelector{});
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getXlabel(), std::string("Criterios de agrupamiento"));

    // click() toggles the box. It starts checked, so the first click turns it off and the second
    // restores the default.
    d.cbGuardarScore->click();
    QVERIFY(d.cbSobreescribir->isHidden());
    d.cbGuardarScore->click();
    QVERIFY(!d.cbSobreescribir->isHidden());
    // Here the dependent boxes are disabled but stay in view, unlike the overwrite boxes, which
    // are hidden.
    d.cbPlot->click();
    QVERIFY(!d.cbBiplot->isEnabled() && !d.cbMST->isEnabled());
    d.cbPlot->click();
    QVERIFY(d.cbBiplot->isEnabled() && d.cbMST->isEnabled());
    d.cbKNNGuardarClasificacion->click();
    QVERIFY(d.cbKNNSobreescribirclasificacion->isHidden());
    d.cbKNNGuardarClasificacion->click();
    QVERIFY(!d.cbKNNSobreescribirclasificacion->isHidden());

    d.PageControl1->setCurrentIndex(TDiscriminantDialog::PaginaKNN);
    QCOMPARE(m.MethodTitle, std::string("K-vecinos mas cercanos"));
    QCOMPARE(m.MethodNickName, std::string("KVMC"));
    QVERIFY(d.Opciones().paginaKNN);
    d.PageControl1->setCurrentIndex(TDiscriminantDialog::PaginaDL);
    QCOMPARE(m.MethodTitle, std::string("Análisis discriminante lineal"));
    QCOMPARE(m.MethodNickName, std::string("ADL"));
  }

  // On the page "KNN" without a checked measure "Aceptar" says so and the form stays.
  void acceptWithoutAMeasureIsRefused() {
    prueba::UiDePrueba ui;
    TDiscriminantDialog d;
    d.PageControl1->setCurrentIndex(TDiscriminantDialog::PaginaKNN);
    // The form must be on screen, or the isVisible checks after each click would say nothing.
    d.show();
    QListWidgetItem* euclidea =
        d.CheckListDistancias->item(d.Distancias->indecedeladistancia(TTipoDistancia::Euclidean));
    // Euclidean is the only measure ticked by default, so clearing it leaves none.
    euclidea->setCheckState(Qt::Unchecked);
    auto* ok = d.findChild<QPushButton*>("OKBtn");
    ok->click();
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Comparing the whole list also proves that the refusal gave exactly one message.
    QVERIFY(ui.ui.Textos() ==
            std::vector<std::string>{"Seleccione al menos una medida de distancia"});
    // The page "DL" needs no measure.
    d.PageControl1->setCurrentIndex(TDiscriminantDialog::PaginaDL);
    // The measure is still unticked, so only the change of page can make this second click
    // succeed.
    ok->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
  }

  // Three partitions of four, two and four groups on three variables: the spinner offers
  // 2 to 3, then 1 to 1, then 2 to 3 again, where the 3 accepted on the first partition
  // stands, so that both four-group partitions draw three graphs.
  void laterPartitionsKeepTheAcceptedNumberOfFunctions() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::ColeccionDeGraficosVacia coleccion;
    // Per partition, group and record three values of a fixed scrambled sequence.
    const int grupos[] = {4, 2, 4};
    std::vector<std::string> x1, x2, x3, grupo, lote;
    unsigned semilla = 7;
    const auto siguiente = [&semilla] {
      // Unsigned arithmetic wraps, so every run gives the same sequence. With 32 bits, the first
      // step from 7 gives 3429651764; shifted by 8 that is 13397077, modulo 1000 it is 77, and the
      // text is "0.770000".
      semilla = semilla * 1103515245u + 12345u;
      return std::to_string(static_cast<double>((semilla >> 8) % 1000) / 100.0);
    };
    // Five records per group over 4 + 2 + 4 groups make 50 records.
    for (int p = 0; p < 3; ++p)
      for (int g = 0; g < grupos[p]; ++g)
        for (int r = 0; r < 5; ++r) {
          // Group g runs from 3g.0 to 3g.4, for example "6.4" for group 2 and record 4, so x1
          // separates the groups without overlap, while x2 and x3 take alternate terms of the
          // sequence.
          x1.push_back(std::to_string(g * 3) + "." + std::to_string(r));
          x2.push_back(siguiente());
          x3.push_back(siguiente());
          grupo.push_back("g" + std::to_string(g));
          lote.push_back("p" + std::to_string(p));
        }
    const int n = static_cast<int>(x1.size());
    prueba::TablaDePrueba tabla{5, n};
    const std::vector<std::string>* columnas[] = {&x1, &x2, &x3, &grupo, &lote};
    const char* nombres[] = {"x1", "x2", "x3", "Grupo", "Lote"};
    for (int j = 1; j <= 5; ++j) {
      // Table columns count from 1 and the arrays from 0, hence j - 1. The three measurements are
      // real columns, the group and the partition are categories.
      prueba::LlenarColumna(*tabla, j, j <= 3 ? tdReal : tdCategoria, *columnas[j - 1]);
      tabla->GrabarEtiqueta(j, nombres[j - 1]);
    }
    tabla->GrabarNroRegistros(n);
    // The global points into a table local to this slot, so it is cleared after the run, before
    // the table is destroyed.
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    s.roles = {{TCajaDeRol::Y, {"x1", "x2", "x3"}},
               {TCajaDeRol::X, {"Grupo"}},
               {TCajaDeRol::By, {"Lote"}}};
    TDiscriminantDialog d;
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
    // With both boxes off the run is not asked to save coordinates or classifications.
    d.cbGuardarScore->setChecked(false);
    d.cbGuardarClasificacion->setChecked(false);
    // The spinner's range and value as each partition ran with them.
    std::vector<std::vector<int>> rangos;
    // The original algorithm is copied before being replaced; the wrapper calls this copy, since
    // calling the member would call the wrapper itself.
    const auto algoritmo = d.Metodo->Algoritmo;
    d.Metodo->Algoritmo = [&](TOperGen& o) {
      algoritmo(o);
      // Recorded after the algorithm returns, so the entry shows the spinner as that partition
      // left it.
      rangos.push_back({d.SpinEdit1->minimum(), d.SpinEdit1->maximum(), d.SpinEdit1->value()});
    };
    int valorInicial = -1;
    // Queued before Ejecutar, which blocks while the form is open; the timer fires once the form's
    // event loop runs. It steps the spinner from 2 to 3 and accepts.
    QTimer::singleShot(0, &d, [&] {
      valorInicial = d.SpinEdit1->value();
      d.SpinEdit1->stepUp();
      d.findChild<QPushButton*>("OKBtn")->click();
    });
    QVERIFY(d.Metodo->Ejecutar());
    lastdata = nullptr;
    // Still -1 if the timer never ran.
    QCOMPARE(valorInicial, 2);
    // The upper limit f is the smaller of groups - 1 and the number of variables: min(3, 3) = 3,
    // min(1, 3) = 1, then 3 again. The lower limit min(2, f) gives 2, 1, 2. The value 3 is cut to
    // 1 in the middle partition yet returns in the last, so the accepted number must outlive the
    // spinner's narrowed range.
    QVERIFY(rangos == (std::vector<std::vector<int>>{{2, 3, 3}, {1, 1, 1}, {2, 3, 3}}));
    // Three axes form three pairs, so the four-group partitions give 3 + 3 graphs and the
    // two-group one, with a single axis, adds none.
    QCOMPARE(Graficos->Count(), 6);
    // The flag is false on a new dialog, as the handlers' slot checks, so the run has set it.
    QVERIFY(d.Metodo->GraphicMethod);
  }
};

}  // namespace corvana::discriminant_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::discriminant_dialog_widget_test::DiscriminantDialogTest)
#include "discriminant_dialog_widget_test.moc"
