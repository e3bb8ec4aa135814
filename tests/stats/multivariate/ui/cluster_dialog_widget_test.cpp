// The cluster analysis form, offscreen, through real requests of its operator: the rules of
// each page (k limits, what is shown and enabled), the measure list with the supplied matrix
// and Mahalanobis, the dendrogram and paging boxes, the pivot, the preference of "Mostrar
// variables utilizadas", the gene-grouping preset, the settings kept between runs and a run
// from the page "Medidas Resumen".
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <functional>
#include <memory>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/cluster_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/charts/graph_window_double.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::cluster_dialog_widget_test {

namespace {

// A click on item i of a radio group, as the user makes it.
void Elegir(GrupoDeRadio& grupo, int i) { grupo.findChildren<QRadioButton*>().at(i)->click(); }

void ClicEnMedida(QListWidget& l, int fila) {
  l.scrollToItem(l.item(fila));
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(fila)).center());
}

QStringList Marcados(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->checkState() == Qt::Checked) r << l.item(i)->text();
  return r;
}

// Records of two variables x, y and two classifications: g (groups of two or three records)
// and caso (one record each); `filas` records in all.
struct Banco {
  explicit Banco(int filas = 7) : tabla{4, filas} {
    std::vector<std::string> x, y, g, caso;
    for (int i = 0; i < filas; ++i) {
      x.push_back(std::to_string(i * 3 % 7));
      y.push_back(std::to_string(i * i % 5));
      g.push_back(std::string(1, static_cast<char>('A' + i / 3)));
      caso.push_back("c" + std::to_string(100 + i));
    }
    prueba::LlenarColumna(*tabla, 1, tdReal, x);
    prueba::LlenarColumna(*tabla, 2, tdReal, y);
    prueba::LlenarColumna(*tabla, 3, tdCategoria, g);
    prueba::LlenarColumna(*tabla, 4, tdCategoria, caso);
    for (const auto& [j, nombre] : {std::pair{1, "x"}, {2, "y"}, {3, "g"}, {4, "caso"}})
      tabla->GrabarEtiqueta(j, nombre);
    tabla->GrabarNroRegistros(filas);
    lastdata = tabla.tabla.get();
    Roles({});
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
    Graficos = std::make_unique<TGraficos>();
  }
  ~Banco() {
    Graficos.reset();
    lastdata = nullptr;
  }
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  void Roles(const std::vector<std::string>& criterios) {
    s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
    if (!criterios.empty()) s.roles.push_back({TCajaDeRol::X, criterios});
  }
  // A request: `enElDialogo` acts on the form while it is shown; a form left open is
  // cancelled, so that the test never hangs.
  bool Correr(const std::function<void()>& enElDialogo) {
    QTimer::singleShot(0, &d, [this, &enElDialogo] {
      enElDialogo();
      if (d.isVisible()) d.reject();
    });
    return d.Metodo->Ejecutar();
  }
  void Aceptar() { d.findChild<QPushButton*>("OKBtn")->click(); }
  void Pagina(int p) { d.PageControl1->setCurrentIndex(p); }
  int Fila(const char* nombre) const {
    for (int i = 0; i < d.CheckListDistancias->count(); ++i)
      if (d.CheckListDistancias->item(i)->text() == QString::fromUtf8(nombre)) return i;
    return -1;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TFHClusterDialog d;
};

}  // namespace

class ClusterDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { preferencias.clear(); }
  void cleanup() { preferencias.clear(); }

  void textosYValoresIniciales() {
    Banco b;
    QCOMPARE(b.d.windowTitle(), QString("Análisis de conglomerados"));
    QCOMPARE(b.d.PageControl1->count(), 3);
    QCOMPARE(b.d.PageControl1->tabText(1), QString("No jerárquicos"));
    QCOMPARE(b.d.rgMetodoConglomerado->ItemIndex(), 2);
    QCOMPARE(b.d.rgPrincipioDeAglomeracion->ItemIndex(), 1);
    QCOMPARE(b.d.seConfiguracionesIniciales->value(), 5);
    QCOMPARE(b.d.seConfiguracionesIniciales->maximum(), 100);
    QCOMPARE(b.d.CheckListDistancias->item(0)->text(), QString("Provista por el usuario"));
    QCOMPARE(Marcados(*b.d.CheckListDistancias), QStringList{"Euclidea"});
    QVERIFY(!b.d.rgListaTransforamaciones->isEnabled());
    QVERIFY(b.d.rgFormadeAglomeracion->isHidden());
    QVERIFY(b.d.cbSobreEscribir->isChecked());
    QVERIFY(b.d.cbSobreEscribir->isHidden());
    QVERIFY(b.d.cbNumerodeConglomerados->isChecked());
    QCOMPARE(b.d.cbNumerodeConglomerados->text(), QString("Solo 1 conglomerados"));
    QVERIFY(b.d.lbNumerodeCongloremarados->isHidden());
    QCOMPARE(b.d.lbNumerodeCongloremarados->pos(),
             b.d.cbNumerodeConglomerados->pos() + QPoint(18, 1));
    QVERIFY(b.d.cbSoloRegistosCompletos->isChecked());
    QVERIFY(b.d.cbDatosEstandarizados->isChecked());
    QVERIFY(!b.d.cbMostrarListaVariables->isChecked());
    QVERIFY(!b.d.cbPaginar->isEnabled());
    const TOperGen& m = *b.d.Metodo;
    QCOMPARE(m.MethodNickName, std::string("Conglomerados"));
    QCOMPARE(m.HelpJump, std::string("Conglomerados"));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Xoptativas));
    QVERIFY(Distancias != nullptr);
  }

  // k limits, what each page shows and enables, and the hidden form of agglomeration.
  void reglasDeLasPaginas() {
    Banco b(7);
    b.Roles({"g"});  // three groups
    QVERIFY(!b.Correr([&] {
      QCOMPARE(b.d.seNConglomerados->minimum(), 1);
      QCOMPARE(b.d.seNConglomerados->maximum(), 3);
      b.Pagina(1);
      QCOMPARE(b.d.rgFormadeAglomeracion->ItemIndex(), 1);
      QCOMPARE(b.d.seNConglomerados->minimum(), 2);
      QCOMPARE(b.d.seNConglomerados->maximum(), 6);
      QCOMPARE(b.d.seNConglomerados->value(), 2);
      QVERIFY(!b.d.cbDendrograma->isEnabled());
      QVERIFY(!b.d.cbTablaDistancias->isEnabled());
      QVERIFY(b.d.cbMostrarDistancias->isHidden());
      // "Kmeans para grandes muestras": only the squared Euclidean measure, the list disabled.
      QCOMPARE(Marcados(*b.d.CheckListDistancias), QStringList{"Euclidea^2"});
      QVERIFY(!b.d.CheckListDistancias->isEnabled());
      Elegir(*b.d.rgPrincipioDeAglomeracion, 0);
      QVERIFY(b.d.CheckListDistancias->isEnabled());
      b.Pagina(2);
      QVERIFY(b.d.PanelOpciones->isHidden());
      QVERIFY(b.d.gbClasificacion->isHidden());
      QVERIFY(b.d.seNConglomerados->isHidden());
      QVERIFY(b.d.CheckListDistancias->isHidden());
      QVERIFY(b.d.rgFilasColumnas->isHidden());
      QCOMPARE(b.d.rgFormadeAglomeracion->ItemIndex(), 1);  // the page last shown
      QVERIFY(b.d.PageControl1->toolTip().contains("seleccionar un estadístico"));
      b.Pagina(0);
      QCOMPARE(b.d.rgFormadeAglomeracion->ItemIndex(), 0);
      QCOMPARE(b.d.seNConglomerados->value(), 1);
      QVERIFY(b.d.cbTablaDistancias->isEnabled());
      QVERIFY(!b.d.cbMostrarDistancias->isHidden());  // "Kmeans" is the principle now
      QVERIFY(b.d.cbSoloRegistosCompletos->isEnabled());
      QCOMPARE(b.d.PageControl1->toolTip(),
               QString("Selecciona el método de aglomeración jerárquico"));
    }));
  }

  // k above 1 enables and checks the classification; the captions follow k; paging.
  void kGuardarYPaginar() {
    Banco b;
    QVERIFY(!b.Correr([&] {
      QVERIFY(!b.d.gbClasificacion->isEnabled());
      b.d.seNConglomerados->setValue(3);
      QVERIFY(b.d.gbClasificacion->isEnabled());
      QVERIFY(b.d.cbGuardarClasificacion->isChecked());
      QVERIFY(b.d.cbSobreEscribir->isVisible());
      QCOMPARE(b.d.cbNumerodeConglomerados->text(), QString("Solo 3 conglomerados"));
      QCOMPARE(b.d.lbNumerodeCongloremarados->text(), QString("Identificar 3 conglomerados"));
      QVERIFY(b.d.cbPaginar->isEnabled());
      QVERIFY(b.d.cbShiftedClusterChartBase->isEnabled());
      b.d.cbShiftedClusterChartBase->setChecked(true);
      b.d.cbPaginar->click();
      QVERIFY(!b.d.cbShiftedClusterChartBase->isChecked());
      QVERIFY(!b.d.cbShiftedClusterChartBase->isEnabled());
      b.d.cbDendrograma->click();  // off
      QVERIFY(!b.d.cbPaginar->isEnabled());
      b.d.seNConglomerados->setValue(1);
      QVERIFY(!b.d.cbGuardarClasificacion->isChecked());
      QVERIFY(!b.d.gbClasificacion->isEnabled());
    }));
  }

  // The supplied matrix disables the other measures and forces "Columnas" unstandardised.
  void matrizProvistaPorElUsuario() {
    Banco b;
    QVERIFY(!b.Correr([&] {
      QListWidget& l = *b.d.CheckListDistancias;
      l.item(0)->setCheckState(Qt::Checked);
      ClicEnMedida(l, 0);
      QVERIFY(b.d.MatrizProvistaPorElUsuario);
      QCOMPARE(Marcados(l), QStringList{"Provista por el usuario"});
      QVERIFY(!(l.item(3)->flags() & Qt::ItemIsEnabled));
      QCOMPARE(b.d.rgFilasColumnas->ItemIndex(), 1);
      QVERIFY(!b.d.rgFilasColumnas->isEnabled());
      QVERIFY(!b.d.cbDatosEstandarizados->isChecked());
      QVERIFY(!b.d.cbDatosEstandarizados->isEnabled());
      l.item(0)->setCheckState(Qt::Unchecked);
      ClicEnMedida(l, 0);
      QVERIFY(!b.d.MatrizProvistaPorElUsuario);
      QVERIFY(b.d.rgFilasColumnas->isEnabled());
      QVERIFY(b.d.cbDatosEstandarizados->isEnabled());
      QVERIFY(l.item(3)->flags() & Qt::ItemIsEnabled);
    }));
  }

  // Mahalanobis is item 2 only with classification variables and fewer groups than records;
  // checked, it forces "Filas" without standardising.
  void mahalanobisSegunLosGrupos() {
    Banco b(7);
    QVERIFY(!b.Correr([&] { QCOMPARE(b.Fila("Mahalanobis"), -1); }));
    b.Roles({"g"});
    QVERIFY(!b.Correr([&] {
      QCOMPARE(b.Fila("Mahalanobis"), 1);
      QCOMPARE(Marcados(*b.d.CheckListDistancias), QStringList{"Euclidea"});
      QListWidget& l = *b.d.CheckListDistancias;
      Elegir(*b.d.rgFilasColumnas, 1);
      l.item(1)->setCheckState(Qt::Checked);
      ClicEnMedida(l, 1);
      QCOMPARE(b.d.rgFilasColumnas->ItemIndex(), 0);
      QVERIFY(!b.d.rgFilasColumnas->isEnabled());
      QVERIFY(!b.d.cbDatosEstandarizados->isChecked());
      QVERIFY(!b.d.cbDatosEstandarizados->isEnabled());
      l.item(1)->setCheckState(Qt::Unchecked);
      ClicEnMedida(l, 1);
      QVERIFY(b.d.rgFilasColumnas->isEnabled());
      QVERIFY(b.d.cbDatosEstandarizados->isChecked());
    }));
    b.Roles({"caso"});  // every group a single record
    QVERIFY(!b.Correr([&] { QCOMPARE(b.Fila("Mahalanobis"), -1); }));
  }

  // "Dendrograma" is checked below 200 groups, and for columns whatever their number.
  void dendrogramaSegunLosGrupos() {
    Banco b(205);
    QVERIFY(!b.Correr([&] {
      b.d.cbDendrograma->setChecked(false);
      b.Pagina(1);
      b.Pagina(0);
      QVERIFY(!b.d.cbDendrograma->isChecked());
      Elegir(*b.d.rgFilasColumnas, 1);
      QVERIFY(b.d.cbDendrograma->isChecked());
      QVERIFY(!b.d.cbDatosEstandarizados->isChecked());
      QCOMPARE(b.d.cbPivote->count(), 3);  // "Pivote", x, y
      Elegir(*b.d.rgFilasColumnas, 0);
      QVERIFY(b.d.cbDatosEstandarizados->isChecked());
      QCOMPARE(b.d.seNConglomerados->maximum(), 100);
    }));
  }

  // The pivot list only for complete linkage; average linkage hides and clears it.
  void pivoteConEncadenamientoCompleto() {
    Banco b(7);
    b.Roles({"g"});
    QVERIFY(!b.Correr([&] {
      QVERIFY(b.d.cbPivote->isHidden());
      Elegir(*b.d.rgMetodoConglomerado, 1);
      QVERIFY(!b.d.cbPivote->isHidden());
      QCOMPARE(b.d.cbPivote->count(), 4);
      QCOMPARE(b.d.cbPivote->itemText(0), QString("Pivote"));
      b.d.cbPivote->setCurrentIndex(2);
      b.d.cbPivoteChange();
      QCOMPARE(b.d.NombreActualDelPivote, b.d.Metodo->ListaTratamientos.Strings(1));
      Elegir(*b.d.rgMetodoConglomerado, 2);
      QVERIFY(b.d.cbPivote->isHidden());
      QCOMPARE(b.d.cbPivote->count(), 1);
      QVERIFY(b.d.NombreActualDelPivote.empty());
    }));
  }

  // "Mostrar variables utilizadas" starts from the preference and writes every click.
  void preferenciaDeMostrarVariables() {
    ActualizarPreferencias("prf_cluster_cbMostrarListaVariables", true);
    {
      Banco b;
      QVERIFY(b.d.cbMostrarListaVariables->isChecked());
      QVERIFY(!b.Correr([&] { b.d.cbMostrarListaVariables->click(); }));
    }
    QVERIFY(!PreferenciaMarcada("prf_cluster_cbMostrarListaVariables", true));
    Banco b;
    QVERIFY(!b.d.cbMostrarListaVariables->isChecked());
  }

  // Gene grouping: page "No jerárquicos", "Kmeans para grandes muestras", the k-means form,
  // "Filas", unstandardised.
  void preajusteDeAgrupacionDeGenes() {
    Banco b;
    b.d.PrepararAgrupacionDeGenes();
    QCOMPARE(b.d.PageControl1->currentIndex(), 1);
    QCOMPARE(b.d.rgPrincipioDeAglomeracion->ItemIndex(), 1);
    QCOMPARE(b.d.rgFormadeAglomeracion->ItemIndex(), 1);
    QCOMPARE(b.d.rgFilasColumnas->ItemIndex(), 0);
    QVERIFY(!b.d.cbDatosEstandarizados->isChecked());
    const TOpcionesConglomerados o = b.d.Opciones();
    QVERIFY(!o.jerarquico);
    QVERIFY(KmeansGrandesMuestras(o));
    QCOMPARE(o.medidas.size(), std::size_t{1});
    QCOMPARE(o.medidas[0].Ftipo, TTipoDistancia::SquaredEuclidean);
  }

  // Settings persist between runs; OK on "Medidas Resumen" runs the method of the page last
  // shown (k-means here) with the chosen summary.
  void ajustesEntreCorridasYPaginaDeResumen() {
    Banco b(7);
    b.Roles({"g"});
    QVERIFY(b.Correr([&] {
      b.Pagina(1);
      b.d.seNConglomerados->setValue(2);
      b.d.cbNumerodeConglomerados->setChecked(true);
      Elegir(*b.d.rgTipoResumen, 1);
      b.Pagina(2);
      b.Aceptar();
    }));
    bool sinSilueta = false;
    for (const std::string& l : b.d.Metodo->Resultado->Lineas())
      if (l == "CSSCD") sinSilueta = true;
    QVERIFY(sinSilueta);
    QVERIFY(!b.Correr([&] {
      QCOMPARE(b.d.PageControl1->currentIndex(), 2);
      QCOMPARE(b.d.rgTipoResumen->ItemIndex(), 1);
      QCOMPARE(b.d.seNConglomerados->value(), 2);
      QCOMPARE(b.d.Opciones().tipoResumen, 1);
      QVERIFY(!b.d.Opciones().jerarquico);
    }));
  }
};

}  // namespace corvana::cluster_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::cluster_dialog_widget_test::ClusterDialogTest)
#include "cluster_dialog_widget_test.moc"
