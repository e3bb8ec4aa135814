// The graph tools' "ARM" command with the analyses' tree maker installed, offscreen on the real
// graph and tools windows: offered for a focused series whose points can be linked to table
// rows; a click adds one tree per selected series, named after it, with its colour and its
// items' labels, sizes and brushes (a point without both coordinates left out without moving
// the others' labels), the axis titles kept and the window refilled.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <memory>
#include <string>

#include "charts/axis.h"
#include "charts/plot_frame.h"
#include "charts/spanning_tree_link.h"
#include "core/missing_value.h"
#include "stats/multivariate/series_points_tree.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::series_points_tree_widget_test {

namespace {

using prueba::kAzul;
using prueba::kRojo;
constexpr TColor kVerde = 0x00FF00;

// The maker installed while a test runs.
struct ArbolInstalado {
  ArbolInstalado() { InstalarArbolDeLaSerie(ArbolDeLosPuntos); }
  ~ArbolInstalado() { InstalarArbolDeLaSerie(nullptr); }
};

struct Punto {
  double x, y;
  const char* rotulo;
  int caso;
  int tamanio;  // 0: the series' size
  bool brushPropio;
};

// Point 3 has no Y; point 2's case is negative.
const Punto kPuntos[] = {{0, 0, "a", 11, 0, false},
                         {3, 0, "b", -4, 9, true},
                         {5, MissingValue, "c", 13, 0, false},
                         {4, 0, "d", 14, 0, true},
                         {10, 0, "e", 15, 12, false}};

// A scatter series "S" of the points above, blue, the own brushes green.
void AgregarPuntos(TGrafico& g, const std::string& nombre) {
  auto s = CrearSerieGrafica(stScatterPlot, &g);
  s->SetEtiqueta(nombre);
  s->Fbrush.Color = kAzul;
  for (const Punto& p : kPuntos) {
    auto* item = prueba::Punto<TScatterplotItem>(*s, p.x, p.y);
    item->SetRotulo(p.rotulo);
    item->FCasos.Setvalue(1, p.caso);
    if (p.tamanio > 0) item->SetMitamanio(p.tamanio);
    if (p.brushPropio) {
      item->usomibrush = true;
      item->MiBrushPropio().Color = kVerde;
    }
  }
  s->Update();
  g.AddSerie(std::move(s));
}

}  // namespace

class SeriesPointsTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void armSeOfreceParaPuntosVinculablesYAgregaUnArbolPorSerie() {
    prueba::CarpetaDeTrabajoDePrueba trabajo;
    prueba::EscenaDeHerramientas escena;
    ArbolInstalado instalado;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"Otra"}, kRojo);
    AgregarPuntos(*g, "S");
    g->coordenadas->PrimerEjeY().etiqueta->SetText("Rinde");
    g->coordenadas->EjeX->etiqueta->SetText("Dosis");
    escena.grafica->TabSetClick();
    TGraphToolsForm& w = *escena.herramientas;
    QListWidget& lista = *w.LbSeries;
    const auto seleccionar = [&lista](int fila) {
      const QSignalBlocker bloqueo(&lista);
      lista.clearSelection();
      lista.item(fila)->setSelected(true);
      lista.setCurrentRow(fila, QItemSelectionModel::NoUpdate);
    };

    // Offered for points that can be linked to table rows, not for a biplot.
    seleccionar(1);
    w.PopupMenuSerieTipoPopup();
    QVERIFY(w.itemMST->isVisible());
    g->getSerie(1)->FTipo = stbiplot;
    w.PopupMenuSerieTipoPopup();
    QVERIFY(!w.itemMST->isVisible());
    g->getSerie(1)->FTipo = stScatterPlot;

    TTitulo& tituloY = *g->coordenadas->PrimerEjeY().etiqueta;
    tituloY.setEditado(false);
    w.itemMST->trigger();

    QCOMPARE(g->Count(), 3);
    auto* arbol = dynamic_cast<TMSpanningTree*>(g->getSerie(2));
    QVERIFY(arbol);
    QCOMPARE(arbol->getetiqueta(), std::string("ARM_S"));
    QCOMPARE(arbol->FTipo, stMSTPlot);
    QCOMPARE(arbol->Fbrush.Color, kAzul);
    QVERIFY(arbol->Metodo == nullptr);
    QVERIFY(arbol->Datos == nullptr);
    // Point c has no Y: the tree has the other four, each with its own label, size and brush.
    const int origen[] = {0, 1, 3, 4};
    const int casos[] = {11, 0, 14, 15};
    QCOMPARE(arbol->Count(), 4);
    for (int i = 0; i < 4; ++i) {
      const Punto& p = kPuntos[origen[i]];
      const TItemGrafico& item = *arbol->GetItem(i);
      const TItemGrafico& de = *g->getSerie(1)->GetItem(origen[i]);
      QCOMPARE(item.getxx(), p.x);
      QCOMPARE(item.GetRotulo(), std::string(p.rotulo));
      QCOMPARE(item.FCasos.Getvalue(1), double(casos[i]));
      QCOMPARE(item.GetSize(), de.GetSize());
      QCOMPARE(item.usomibrush, p.brushPropio);
      QCOMPARE(item.GetBrush().Color, p.brushPropio ? kVerde : kAzul);
    }
    // The links of (0, 0), (3, 0), (4, 0), (10, 0) from the last point: 0 -> 3 -> 4 -> 10.
    QCOMPARE(arbol->GetItem(0)->vector.Direccion.x, 3.0);
    QCOMPARE(arbol->GetItem(1)->vector.Direccion.x, 4.0);
    QCOMPARE(arbol->GetItem(2)->vector.Direccion.x, 10.0);
    QCOMPARE(arbol->GetItem(3)->vector.Direccion.x, 10.0);
    QCOMPARE(arbol->distanciacuadratica, 46.0);
    // The axis titles stay; the Y title's lock returns to what it was, the X title's stays.
    QCOMPARE(tituloY.FText, std::string("Rinde"));
    QVERIFY(!tituloY.FEditado);
    QCOMPARE(g->coordenadas->EjeX->etiqueta->FText, std::string("Dosis"));
    QVERIFY(g->coordenadas->EjeX->etiqueta->FEditado);
    QCOMPARE(g->SubTitulo->FText, std::string("SC(ARM)=46.000"));
    // The window was refilled with the new series.
    QCOMPARE(lista.count(), 3);

    // Two selected series: two trees, each named after its own.
    {
      const QSignalBlocker bloqueo(&lista);
      lista.clearSelection();
      lista.item(0)->setSelected(true);
      lista.item(1)->setSelected(true);
      lista.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    }
    w.itemMST->trigger();
    QCOMPARE(g->Count(), 5);
    QCOMPARE(g->getSerie(3)->getetiqueta(), std::string("ARM_Otra"));
    QCOMPARE(g->getSerie(3)->Fbrush.Color, kRojo);
    QCOMPARE(g->getSerie(3)->Count(), 3);
    QCOMPARE(g->getSerie(4)->getetiqueta(), std::string("ARM_S"));
    QCOMPARE(lista.count(), 5);
  }
};

}  // namespace corvana::series_points_tree_widget_test

CORVANA_WIDGET_TEST(corvana::series_points_tree_widget_test::SeriesPointsTreeTest)
#include "series_points_tree_widget_test.moc"
