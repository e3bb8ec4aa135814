// The graph tools window's frame: creation, place and size by resolution, the two size
// preferences across page changes, the busy flag through a refill that leaves the graph as
// it was, the title group and the size control, and the road from a new graph to a filled
// window whose controls change the drawing.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyleOptionSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <stdexcept>

#include "charts/plot_frame.h"
#include "core/ui/my_edit.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_window_widget_test {

namespace {

using prueba::EscenaDeHerramientas;
using prueba::kAzul;
using prueba::kRojo;

int PreferenciaEntera(const char* nombre) {
  const TRegistroParametrosDatos p = BuscarEnListaparametros(preferencias, nombre);
  return p.indice >= 0 ? p.Entero : -1;
}

// Clicks the up arrow of the spin box, wherever the style draws it.
void SubirTamanio(QSpinBox& caja) {
  QStyleOptionSpinBox opcion;
  opcion.initFrom(&caja);
  opcion.subControls = QStyle::SC_SpinBoxUp;
  opcion.stepEnabled = QAbstractSpinBox::StepUpEnabled;
  const QRect flecha =
      caja.style()->subControlRect(QStyle::CC_SpinBox, &opcion, QStyle::SC_SpinBoxUp, &caja);
  QTest::mouseClick(&caja, Qt::LeftButton, {}, flecha.center());
}

// A graph window that counts the ends of its in-place edit, and may fail them.
class VentanaDeGraficosEspia final : public TGraphForm {
 public:
  void EdComodinExit() override {
    ++salidas;
    if (falla) throw std::runtime_error("edición");
  }
  int salidas = 0;
  bool falla = false;
};

}  // namespace

class GraphToolsWindowTest : public QObject {
  Q_OBJECT

  // The graphs these windows draw take undo snapshots.
  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void laCreacionDaElMarcoLasPaginasYLosMenus() {
    struct Caso {
      double puntosPorPulgada;
      QSize tamanio;
    };
    for (const Caso& c : {Caso{96, {263, 450}}, Caso{120, {282, 470}}}) {
      EscenaDeHerramientas escena(c.puntosPorPulgada);
      TGraphToolsForm& w = *escena.herramientas;
      QCOMPARE(GraphToolsForm, &w);
      QCOMPARE(HerramientasDeGrafico(), static_cast<EnlaceConHerramientasDeGrafico*>(&w));
      QCOMPARE(w.windowTitle(), QStringLiteral("Herramientas gráficas"));
      QCOMPARE(w.font().family(), QStringLiteral("Arial"));
      QCOMPARE(w.font().pointSize(), 8);
      QCOMPARE(w.Tag(), -1);
      QVERIFY(!w.isEnabled());
      QVERIFY(w.windowState() & Qt::WindowMinimized);
      QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
      QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
      QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
      QCOMPARE(w.pos(), QPoint(20, 5));
      QCOMPARE(w.size(), c.tamanio);
      QCOMPARE(w.UpDownTamanio->minimum(), 0);
      QVERIFY(w.EdTamanio->isReadOnly());
      QVERIFY(w.ListaDeSeriesACopiar.empty());

      QCOMPARE(w.PageControl->count(), 3);
      QCOMPARE(w.PageControl->tabText(0), QStringLiteral("Series"));
      QCOMPARE(w.PageControl->tabText(1), QStringLiteral("EjeX"));
      QCOMPARE(w.PageControl->tabText(2), QStringLiteral("EjeY"));
      QCOMPARE(w.PageControl->currentWidget(), w.tsSeries);
      for (const char* nombre :
           {"LbSeries", "Panel1", "GroupBox3", "Edit1", "rgBeginEnd", "LbSoloparaelselector",
            "EdTamanio", "UpDownTamanio", "LbTamano", "FlowPanel1", "GroupBox5", "edTitulo",
            "cbTituloVisible", "ToolBarTitulo", "sbTituloPosOriginal", "SbTituloFuente",
            "cbLbSeriesML", "tsEjeX", "tsEjeY"})
        QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(nombre)), nombre);
      QVERIFY(w.rgBeginEnd->isHidden() && w.LbSoloparaelselector->isHidden());
      QVERIFY(w.cbLbSeriesML->isHidden() && w.cbLbSeriesML->isChecked());
      QCOMPARE(w.LbSeries->selectionMode(), QAbstractItemView::ExtendedSelection);
      QCOMPARE(w.GroupBox3->title(), QStringLiteral("Seleccionar si contiene.."));
      QCOMPARE(w.LbTamano->text(), QStringLiteral("Tamaño"));
      QCOMPARE(w.cbTituloVisible->text(), QStringLiteral("Título visible"));
      QCOMPARE(w.sbTituloPosOriginal->toolTip(), QStringLiteral("Posición por defecto del título"));
      QCOMPARE(w.cbLbSeriesML->text(), QStringLiteral("Selección múltiple"));
      QVERIFY(w.ItemSensibleALaTipografia->isChecked());
      QCOMPARE(w.ItemSensibleALaTipografia->text(), QStringLiteral("Sensible a la tipografía"));
      QCOMPARE(w.Editar1->text(), QStringLiteral("Editar"));
      QCOMPARE(w.PopupMenuSerieTipo->actions().front(), w.Editar1);

      // The window's keys, kept to the window and its controls.
      QCOMPARE(w.ItemIdentificadoresInvisibles->text(), QStringLiteral("Invisibles"));
      QCOMPARE(w.ItemIdentificadoresInvisibles->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Space));
      QCOMPARE(w.ActionAbrirMenuSeries->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
      for (const QAction* a : {w.ItemIdentificadoresInvisibles, w.ActionAbrirMenuSeries})
        QCOMPARE(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);

      // The colour menus: the 30 palette entries, captioned with "**", data the index.
      const std::pair<QMenu*, int> menus[] = {{w.Color2, 2},
                                              {w.Color3, 3},
                                              {w.Color4, 4},
                                              {w.Color5, 0},
                                              {w.PuntosDeCorteXColor, 0},
                                              {w.PuntosDeCorteYColor, 0}};
      for (const auto& [menu, tag] : menus) {
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), qsizetype(30));
        QCOMPARE(menu->property("Tag").toInt(), tag);
        QCOMPARE(items.front()->text(), QStringLiteral("negro**"));
        QCOMPARE(items[28]->text(), QStringLiteral("nuevo**"));
        QCOMPARE(items[29]->text(), QStringLiteral("de la serie**"));
        for (int i = 0; i < 30; ++i) QCOMPARE(items[i]->data().toInt(), i);
      }
      std::vector<std::pair<QMenu*, int>> elegidos;
      connect(&w, &TGraphToolsForm::ColorDePaletaElegido, &w,
              [&elegidos](QMenu* menu, int i) { elegidos.emplace_back(menu, i); });
      w.Color3->actions()[5]->trigger();
      QCOMPARE(elegidos.size(), std::size_t(1));
      QCOMPARE(elegidos[0].first, w.Color3);
      QCOMPARE(elegidos[0].second, 5);
    }
    QVERIFY(GraphToolsForm == nullptr);
    QVERIFY(HerramientasDeGrafico() == nullptr);
  }

  // The series page is freely sizeable above its least size and keeps its size in the two
  // preferences when an axis page shows; the axis pages have the fixed size. Both are the
  // resolution's size unless the pages need more.
  void laPaginaDeSeriesGuardaSuTamanioYLasDeEjesLoFijan() {
    for (const double ppp : {96.0, 144.0}) {
      EscenaDeHerramientas escena(ppp);
      TGraphToolsForm& w = *escena.herramientas;
      const QSize parte = ppp > 96 ? QSize(282, 470) : QSize(263, 450);
      escena.Mostrar();
      // The least and fixed size: the resolution's, raised to what the pages' captions need.
      const QSize fijo = w.TamanioMinimo();
      QVERIFY(fijo.width() >= parte.width() && fijo.height() >= parte.height());
      QCOMPARE(fijo, parte.expandedTo(w.minimumSizeHint()));
      // First visit without the keys: the least size.
      QCOMPARE(w.size(), fijo);
      QCOMPARE(w.minimumSize(), fijo);
      QCOMPARE(w.PageControl->property("Tag").toInt(), 0);
      QCOMPARE(w.FlowPanel1->height(), 133);
      QCOMPARE(w.GroupBox3->height(), 41);
      QCOMPARE(w.Panel1->height(), 43);

      w.resize(400, 600);
      QTRY_COMPARE(w.size(), QSize(400, 600));
      w.PageControl->setCurrentWidget(w.tsEjeX);
      QCOMPARE(PreferenciaEntera("prf_WidthVentanaGtools"), 400);
      QCOMPARE(PreferenciaEntera("prf_HeightVentanaGtools"), 600);
      QCOMPARE(w.PageControl->property("Tag").toInt(), 1);
      QTRY_COMPARE(w.size(), fijo);
      QCOMPARE(w.minimumSize(), fijo);
      QCOMPARE(w.maximumSize(), fijo);
      // Moving between the axis pages stores nothing again.
      w.PageControl->setCurrentWidget(w.tsEjeY);
      QCOMPARE(PreferenciaEntera("prf_WidthVentanaGtools"), 400);
      QCOMPARE(w.size(), fijo);

      w.PageControl->setCurrentWidget(w.tsSeries);
      QTRY_COMPARE(w.size(), QSize(400, 600));
      QCOMPARE(w.minimumSize(), fijo);
      QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
      QCOMPARE(w.PageControl->property("Tag").toInt(), 0);
      // A size below the least one is raised to it.
      w.resize(100, 100);
      QTRY_COMPARE(w.size(), fijo);

      // Ctrl+M's action opens the series menu 100 pixels right of and below the corner.
      w.ActionAbrirMenuSeries->trigger();
      QTRY_VERIFY(w.PopupMenuSerieTipo->isVisible());
      QCOMPARE(w.PopupMenuSerieTipo->pos(), w.pos() + QPoint(100, 100));
      w.PopupMenuSerieTipo->close();
    }
  }

  // Activating the window ends the graph window's in-place edit; a failure there stays there.
  void activarLaVentanaTerminaLaEdicionDelGrafico() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Llenar({"a"});
    VentanaDeGraficosEspia espia;
    int editado = 0;
    w.FormActivate();
    QCOMPARE(espia.salidas, 0);
    espia.Edcomodin->Fobject = &editado;
    w.FormActivate();
    QCOMPARE(espia.salidas, 1);
    espia.falla = true;
    w.FormActivate();
    QCOMPARE(espia.salidas, 2);
    espia.Edcomodin->Fobject = nullptr;
  }

  // Every refill runs with the busy flag at -1 and clears it after; the graph's record is
  // the same before and after; restyling handlers leave the drawing alone while it is set.
  void elRellenoNoEscribeEnElGraficoYLaBanderaLoCubre() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    std::vector<int> banderas;
    connect(w.LbSeries->model(), &QAbstractItemModel::rowsInserted, &w,
            [&] { banderas.push_back(w.Tag()); });
    connect(w.UpDownTamanio, &QSpinBox::valueChanged, &w, [&] { banderas.push_back(w.Tag()); });
    connect(w.LbSeries, &QListWidget::currentRowChanged, &w, [&] { banderas.push_back(w.Tag()); });

    TGrafico* primero = prueba::AgregarGrafico("Altura", {"a", "b", "c"});
    primero->getSerie(0)->SetDefaultSize(7);
    primero->getSerie(0)->FVisible = false;
    primero->Titulo->SetVisible(false);
    // Drawn once, so that the places that a drawing computes are in the record already.
    primero->Show();
    const std::string antes = prueba::Registro(*primero);
    escena.grafica->TabSetClick();
    QCOMPARE(prueba::Registro(*primero), antes);
    QVERIFY(!banderas.empty());
    for (const int b : banderas) QCOMPARE(b, -1);
    QCOMPARE(w.Tag(), 0);
    QVERIFY(w.isEnabled());
    QCOMPARE(prueba::Nombres(*w.LbSeries), (std::vector<std::string>{"a", "b", "c"}));
    QCOMPARE(w.edTitulo->text(), QStringLiteral("Altura"));
    QVERIFY(!w.cbTituloVisible->isChecked());
    // The first visible series is focused; the size is that of the first series' first item.
    QCOMPARE(w.LbSeries->currentRow(), 1);
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), std::vector<int>{1});
    QCOMPARE(w.UpDownTamanio->value(), 7);

    // A second graph whose series are all hidden focuses its last one.
    auto segundo = std::make_unique<TGrafico>();
    for (const char* n : {"x", "y"}) prueba::AgregarSerie(*segundo, n, kAzul, 2, false);
    TGrafico* g2 = Graficos->AddGrafico(std::move(segundo));
    g2->Show();
    const std::string antes2 = prueba::Registro(*g2);
    banderas.clear();
    escena.grafica->TabSet->setCurrentIndex(1);
    QCOMPARE(G, g2);
    QCOMPARE(prueba::Registro(*g2), antes2);
    QVERIFY(!banderas.empty());
    for (const int b : banderas) QCOMPARE(b, -1);
    QCOMPARE(w.Tag(), 0);
    QCOMPARE(w.LbSeries->currentRow(), 1);

    // A graph without series leaves the controls as they were.
    TGrafico* vacio = Graficos->AddGrafico(std::make_unique<TGrafico>());
    w.edTitulo->setText(QStringLiteral("de antes"));
    w.UpDownTamanio->setValue(9);
    escena.grafica->TabSet->setCurrentIndex(2);
    QCOMPARE(G, vacio);
    QCOMPARE(w.edTitulo->text(), QStringLiteral("de antes"));
    QCOMPARE(w.UpDownTamanio->value(), 9);
    escena.grafica->TabSet->setCurrentIndex(1);

    // Busy: the title box changes the title but draws nothing.
    const QImage dibujo = g2->LaImagen.copy();
    w.SetTag(-1);
    w.cbTituloVisible->click();
    QCOMPARE(g2->Titulo->FVisible, w.cbTituloVisible->isChecked());
    QCOMPARE(g2->LaImagen, dibujo);
    w.sbTituloPosOriginal->click();
    QCOMPARE(g2->LaImagen, dibujo);
    w.SetTag(0);
  }

  // The title group acts on G's title: Enter or leaving the edit applies it, and typing in
  // it releases the lock of a title edited on the graph.
  void elGrupoDelTituloActuaSobreElTitulo() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"a"});
    TTituloGrafico& titulo = *g->Titulo;

    w.edTitulo->setText(QStringLiteral("Nuevo"));
    QTest::keyClick(w.edTitulo, Qt::Key_Return);
    QCOMPARE(titulo.FText, "Nuevo");

    // Edited on the graph: the lock keeps the text until a key is typed in the edit.
    titulo.setEditado(true);
    w.edTitulo->setText(QStringLiteral("Otro"));
    QTest::keyClick(w.edTitulo, Qt::Key_Return);
    QCOMPARE(titulo.FText, "Nuevo");
    w.edTitulo->setFocus();
    QTest::keyClick(w.edTitulo, Qt::Key_X);
    QCOMPARE(w.edTitulo->text(), QStringLiteral("Otrox"));
    w.LbSeries->setFocus();
    QTRY_COMPARE(titulo.FText, "Otrox");

    // An empty title is released and takes the edit's text.
    titulo.FText.clear();
    titulo.setEditado(true);
    w.edTitulo->setText(QStringLiteral("Vacío"));
    w.ActualizarClick();
    QCOMPARE(titulo.FText, "Vacío");

    // The visibility box and the default-position button, with a redraw each.
    const bool defecto = titulo.FDefaultPos;
    titulo.SetOrientacion(vertical);
    w.sbTituloPosOriginal->click();
    QCOMPARE(titulo.FDefaultPos, !defecto);
    QCOMPARE(titulo.FOrientacion, horizontal);
    w.cbTituloVisible->setChecked(true);
    w.cbTituloVisible->click();
    QVERIFY(!titulo.FVisible);

    // The font button: the dialog's choice, then Apply.
    w.edTitulo->setText(QStringLiteral("Con fuente"));
    prueba::AlMostrarse<QFontDialog> aceptar([](QFontDialog& d) {
      QFont f = d.currentFont();
      f.setPointSize(17);
      f.setBold(false);
      f.setItalic(true);
      d.setCurrentFont(f);
      d.accept();
    });
    w.SbTituloFuente->click();
    QCOMPARE(aceptar.corridas, 1);
    QCOMPARE(titulo.Font.Size(), 17);
    QVERIFY(titulo.Font.Italic);
    QVERIFY(!titulo.Font.Bold);
    QCOMPARE(titulo.FText, "Con fuente");
    prueba::AlMostrarse<QFontDialog> cancelar([](QFontDialog& d) { d.reject(); });
    w.SbTituloFuente->click();
    QCOMPARE(titulo.Font.Size(), 17);
  }

  // The size control gives the selected series its size; a lone row is selected first.
  void elTamanioVaALasSeriesSeleccionadas() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"a", "b"});
    const int antes = g->getSerie(1)->FSize;
    w.LbSeries->clearSelection();
    w.LbSeries->item(1)->setSelected(true);
    SubirTamanio(*w.UpDownTamanio);
    QCOMPARE(g->getSerie(1)->FDefaultSize, w.UpDownTamanio->value());
    QCOMPARE(g->getSerie(1)->FSize, w.UpDownTamanio->value());
    QVERIFY(g->getSerie(1)->FSize > antes);
    QCOMPARE(g->getSerie(0)->FSize, antes);

    TGrafico* solo = escena.Llenar({"único"});
    w.LbSeries->clearSelection();
    w.UpDownTamanio->setValue(11);
    SubirTamanio(*w.UpDownTamanio);
    QCOMPARE(solo->getSerie(0)->FSize, 12);
    QCOMPARE(prueba::Seleccionadas(*w.LbSeries), std::vector<int>{0});
  }

  // Down on the window itself moves the last selected series one unit left; in an edit box
  // it moves nothing.
  void abajoEnLaVentanaCorreLaUltimaSerieSeleccionada() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.Mostrar();
    TGrafico* g = escena.Llenar({"a", "b", "c"});
    w.LbSeries->clearSelection();
    for (const int fila : {0, 1}) w.LbSeries->item(fila)->setSelected(true);
    QTest::keyClick(w.edTitulo, Qt::Key_Down);
    QCOMPARE(g->getSerie(1)->GetItem(0)->getxx(), 1.0);
    w.setFocus();
    QTest::keyClick(&w, Qt::Key_Down);
    for (int i = 0; i < 3; ++i) QCOMPARE(g->getSerie(1)->GetItem(i)->getxx(), double(i));
    QCOMPARE(g->getSerie(0)->GetItem(0)->getxx(), 1.0);
    QCOMPARE(g->getSerie(2)->GetItem(0)->getxx(), 1.0);
  }

  // The road: a graph of two scatter series added and its tab selected enables, restores and
  // fills the window; a larger size on row 1 draws more of that series' colour, and
  // unchecking "Título visible" leaves the title's place as background.
  void unGraficoNuevoLlenaLaVentanaYSusControlesCambianElDibujo() {
    EscenaDeHerramientas escena;
    TGraphToolsForm& w = *escena.herramientas;
    escena.grafica->show();
    auto nuevo = std::make_unique<TGrafico>();
    nuevo->Titulo->SetText("Ensayo de rendimiento");
    prueba::AgregarSerie(*nuevo, "testigo", kRojo);
    prueba::AgregarSerie(*nuevo, "tratado", kAzul);
    TGrafico* g = Graficos->AddGrafico(std::move(nuevo));
    QVERIFY(w.isEnabled());
    escena.grafica->Activar();
    QVERIFY(!w.isMinimized());
    QCOMPARE(G, g);
    QCOMPARE(prueba::Nombres(*w.LbSeries), (std::vector<std::string>{"testigo", "tratado"}));
    QCOMPARE(w.edTitulo->text(), QStringLiteral("Ensayo de rendimiento"));
    QVERIFY(w.cbTituloVisible->isChecked());

    const int azulAntes = prueba::PixelesDeColor(g->LaImagen, kAzul);
    const int rojoAntes = prueba::PixelesDeColor(g->LaImagen, kRojo);
    QVERIFY(azulAntes > 0);
    w.LbSeries->clearSelection();
    w.LbSeries->item(1)->setSelected(true);
    for (int i = 0; i < 3; ++i) SubirTamanio(*w.UpDownTamanio);
    QVERIFY(prueba::PixelesDeColor(g->LaImagen, kAzul) > azulAntes);
    QCOMPARE(prueba::PixelesDeColor(g->LaImagen, kRojo), rojoAntes);

    const TTituloGrafico& t = *g->Titulo;
    const QRect lugar(t.GetLeft(), t.GetTop(), t.GetWidth(), t.GetHeight());
    QVERIFY(!lugar.isEmpty());
    const QImage conTitulo = g->LaImagen.copy(lugar);
    QVERIFY(prueba::PixelesDeColor(conTitulo, g->FColor) < lugar.width() * lugar.height());
    w.cbTituloVisible->click();
    QVERIFY(!g->Titulo->FVisible);
    QCOMPARE(prueba::PixelesDeColor(g->LaImagen.copy(lugar), g->FColor),
             lugar.width() * lugar.height());
  }
};

}  // namespace corvana::graph_tools_window_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_window_widget_test::GraphToolsWindowTest)
#include "graph_tools_window_widget_test.moc"
