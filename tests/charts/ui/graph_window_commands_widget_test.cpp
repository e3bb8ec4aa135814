// The graph window's commands: the popup menu and its state, deleting graphs, undo, format
// copy and following, renaming a tab, adding marked series, the size clamps, the presentation
// format, the grid, the legend, the text tool and the keys that click the tools window.
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <filesystem>
#include <functional>
#include <iterator>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "charts/ui/format_copy_dialog.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_color.h"
#include "tests/charts/test_points.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_window_commands_widget_test {

namespace {

namespace stdfs = std::filesystem;
using prueba::HerramientasDePrueba;

// The window with the commands of files, pictures and printing recorded.
class VentanaEspia final : public TGraphForm {
 public:
  // These overrides append a word and do not call the base class, so triggering a menu item here
  // runs none of the base's own handling. The words are matched literally against the second
  // column of the table of calls in the menu test, so a word changed here has to change there too.
  void ItemGraficosCopiarClick() override { ordenes.push_back("Copiar"); }
  void CopiarConFondoTransparenteClick() override { ordenes.push_back("Transparente"); }
  void CopiarComoJPGClick() override { ordenes.push_back("CopiarJPG"); }
  void CopiarComoBMPClick() override { ordenes.push_back("CopiarBMP"); }
  // The extension and the factor go into the record, so a wrong argument from the menu shows up as
  // well as a wrong command: the PNG item for the current graph must give "Guardar png 4", while
  // the plain save command records just "Guardar".
  void GuardarGraficoComo(const std::string& ext, int factor) override {
    ordenes.push_back("Guardar " + ext + " " + std::to_string(factor));
  }
  void GuardarTodosComo(const std::string& ext) override { ordenes.push_back("Todos " + ext); }
  void ItemGraficosGuardarClick() override { ordenes.push_back("Guardar"); }
  void ItemGuardarComoClick() override { ordenes.push_back("GuardarComo"); }
  void ItemCargarClick() override { ordenes.push_back("Abrir"); }
  void ItemImprimirClick() override { ordenes.push_back("Imprimir"); }
  void TamanioDelGraficoClick() override { ordenes.push_back("Tamanio"); }
  std::vector<std::string> ordenes;
};

// A graph of scatter points (x, 2x) titled as given, added to the collection.
TGrafico* Agregar(const std::string& titulo, TSerieTipo tipo = stScatterPlot) {
  // The graph is complete, with its title, series and points, before it is handed to the
  // collection. The local pointer is moved away on the last line, so callers go on with the plain
  // pointer that AddGrafico returns, which they must not delete.
  auto g = std::make_unique<TGrafico>();
  g->Titulo->SetText(titulo);
  auto serie = CrearSerieGrafica(tipo, g.get());
  serie->SetEtiqueta("serie de " + titulo);
  for (int i = 0; i < 3; ++i) {
    // The item class has to go with the kind of series. Pies get the points (1,2), (2,2), (3,2),
    // stars (1,1), (2,2), (3,3), and other kinds (1,2), (2,4), (3,6).
    if (tipo == stPiePlot)
      prueba::Punto<TPiePlotItem>(*serie, i + 1, 2);
    else if (tipo == ststarplot)
      prueba::Punto<TStarPlotItem>(*serie, i + 1, i + 1);
    else
      prueba::Punto<TScatterplotItem>(*serie, i + 1, 2 * (i + 1));
  }
  serie->Update();
  g->AddSerie(std::move(serie));
  return Graficos->AddGrafico(std::move(g));
}

QAction* Accion(const QObject& w, const char* nombre) {
  // findChild goes through the descendants at any depth and matches both object name and type. A
  // missing name ends the whole test program through qFatal, so callers can use the result without
  // testing for null.
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

QMenu* Menu(const QObject& w, const char* nombre) {
  auto* m = w.findChild<QMenu*>(QString::fromLatin1(nombre));
  if (!m) qFatal("no menu %s", nombre);
  return m;
}

std::vector<std::string> Textos(const QMenu& menu) {
  std::vector<std::string> textos;
  // The texts come in menu order, and a separator would count as an empty string, so comparing the
  // whole list also fixes the number and the place of the entries.
  for (const QAction* a : menu.actions()) textos.push_back(a->text().toStdString());
  return textos;
}

std::vector<std::string> Pestanas(const QTabBar& pestanas) {
  std::vector<std::string> textos;
  // The texts are taken unchanged, blanks included. Some tests depend on this, because " 0 " and
  // "0" tell a tab left alone from one that was numbered again.
  for (int i = 0; i < pestanas.count(); ++i) textos.push_back(pestanas.tabText(i).toStdString());
  return textos;
}

// The stand-in tools window with the series items that the keys click, each counted.
struct HerramientasConItems {
  HerramientasConItems() {
    // The lambda below keeps only the pointer n, which works because these are string literals and
    // live as long as the program. It also captures this, so the struct must stay where it was
    // built and not be copied or moved.
    for (const char* n :
         {"caso1", "ItemMostrarOcultarSeriesSeleccionadas", "Etiqueta1",
          "ItemIdentificadoresInvisibles", "ItemConectoresVisibles", "ItemConectoresInvisibles"}) {
      auto* a = new QAction(&h.ventana);
      a->setObjectName(QString::fromLatin1(n));
      QObject::connect(a, &QAction::triggered, [this, n] { pulsadas.emplace_back(n); });
    }
  }
  HerramientasDePrueba h;
  std::vector<std::string> pulsadas;
};

// A shown window over an empty collection, with the stand-in tools window, reading the keys
// held from `teclas`.
struct Escena {
  Escena() {
    // The window asks these functions for the keys, mouse buttons and resolution instead of the
    // real devices, so the result does not depend on what is held down while the tests run. The
    // first one reads the member on each call, so a test can change `teclas` halfway through.
    w.leerTeclas = [this] { return teclas; };
    w.leerBotones = [] { return Qt::MouseButtons(); };
    w.leerPuntosPorPulgada = [] { return 96.0; };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
  }
  // Shows tab i as the user's click does.
  void Mostrar(int i) {
    // QTabBar reports a change only when the index really changes. For the tab that is already
    // current, setCurrentIndex would do nothing, so the handler is called directly.
    if (w.TabSet->currentIndex() != i)
      w.TabSet->setCurrentIndex(i);
    else
      w.TabSetClick();
  }
  // Only the signal is sent and no menu pops up, so the handlers that set the state of the items
  // run without a popup waiting for input.
  void AbrirMenu() { emit w.MainGraphPopUpMenu->aboutToShow(); }
  // Members are built in this order and destroyed in reverse. The window comes last so that the
  // recorder, the working folder, the empty collection, the tools window and the held keys exist
  // before it and outlive it.
  prueba::UiDePrueba ui;
  prueba::CarpetaDeTrabajoDePrueba trabajo;
  prueba::ColeccionDeGraficosVacia coleccion;
  HerramientasConItems herramientas;
  Qt::KeyboardModifiers teclas;
  VentanaEspia w;
};

// Runs the steps on the dialog of the class once its modal run has started, then ends the run
// if the steps did not.
template <class Dialogo>
void AlAbrirse(std::function<void(Dialogo&)> pasos, bool* abierto = nullptr) {
  // A timer of zero fires at the next turn of an event loop, which is the dialog's own once the
  // caller has opened it. This must therefore be called before the action that opens the dialog,
  // as that action does not return until the dialog ends. The variable behind `abierto` has to
  // live until then.
  QTimer::singleShot(0, [pasos, abierto] {
    auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
    // With no modal dialog of the expected class the steps are skipped without any failure here. A
    // test that must know the dialog came up has to check `abierto` or something the steps wrote.
    if (!d) return;
    if (abierto) *abierto = true;
    pasos(*d);
    // Steps that leave the dialog open count as a cancel. Without this the modal run would wait
    // for a user and the test would hang.
    if (d->isVisible()) d->reject();
  });
}

// Every font the letter keys change.
std::vector<TFont*> Fuentes(TGrafico& g) {
  // The pointers lead to the graph's own fonts, so sizes can be set and read back through them.
  // They hold only while the axes, series and labels stay as they are, which is why the callers
  // ask for a fresh list each time.
  std::vector<TFont*> f = {&g.coordenadas->EjeX->Font, &g.coordenadas->EjeX->etiqueta->Font};
  for (int i = 0; i < g.coordenadas->EjesY->Count(); ++i) {
    f.push_back(&g.coordenadas->EjesY->GetEje(i)->Font);
    f.push_back(&g.coordenadas->EjesY->GetEje(i)->etiqueta->Font);
  }
  for (int i = 0; i < g.Count(); ++i) f.push_back(&g.getSerie(i)->FIdentificador.Font);
  f.push_back(&g.Leyenda->Font);
  // The labels are walked without a count: the loop stops at the first index for which etiqueta
  // gives null.
  for (int i = 0; TTitulo* t = g.etiqueta(i); ++i) f.push_back(&t->Font);
  f.push_back(&g.Titulo->Font);
  f.push_back(&g.SubTitulo->Font);
  return f;
}

}  // namespace

// QtTest runs each private slot as a separate test. The code under test works on the globals
// Graficos and G, so each slot builds its own scene and relies on nothing an earlier one left
// behind. Most use Escena with the recording window, while those that need the tools window's
// series list or its redraw use EscenaDeHerramientas.
class GraphWindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void elMenuTieneSusElementosEnOrdenConSusTeclas() {
    Escena e;
    struct Elemento {
      const char* texto;
      QKeySequence tecla;
      std::vector<std::string> submenu;
    };
    const std::vector<std::string> exportar = {"Actual", "Todos"};
    // The place in this table is the place in the menu. An empty key sequence demands that the
    // item has no shortcut, but an empty submenu list demands nothing, because the loop checks
    // submenus only where texts are given.
    const Elemento esperados[] = {
        {"Copiar", QKeySequence(Qt::CTRL | Qt::Key_C), {}},
        {"Copiar con fondo transparente", {}, {}},
        {"Copiar como JPG", {}, {}},
        {"Copiar como BMP", {}, {}},
        {"Guardar como .PNG", {}, exportar},
        {"Guardar como .JPG", {}, exportar},
        {"Guardar como .EMF", {}, exportar},
        {"Guardar gráfico", {}, {}},
        {"Guardar gráfico como..", {}, {}},
        {"Abrir gráfico", QKeySequence(Qt::CTRL | Qt::Key_O), {}},
        {"Color de fondo", {}, {}},
        {"Mostrar leyenda", {}, {}},
        {"Grilla", {}, {"Grilla visible", "Espesor", "Color"}},
        {"Imprimir", QKeySequence(Qt::CTRL | Qt::Key_P), {}},
        {"Borrar", {}, {}},
        {"Borrar...",
         {},
         {"Borrar este y anteriores", "Borrar este y posteriores", "Borrar todos"}},
        {"Copiar formato desde...", {}, {}},
        {"Subscribir al formato del gráfico...", {}, {}},
        {"Cancelar subscripción", {}, {}},
        {"Preferencias para la copia y subscripción de formatos", {}, {}},
        {"Animar gráficos (clic para detener)", QKeySequence(Qt::CTRL | Qt::Key_A), {}},
        {"Mostrar en un panel separado", {}, {}},
        {"Agregar series marcadas", {}, {}},
        {"Tamaño del gráfico...", {}, {}},
    };
    const QList<QAction*> menu = e.w.MainGraphPopUpMenu->actions();
    // The sizes are compared first because the loop indexes the menu by the table's positions. A
    // shorter menu would otherwise be read past its end.
    QCOMPARE(menu.size(), qsizetype(std::size(esperados)));
    for (std::size_t i = 0; i < std::size(esperados); ++i) {
      const QAction* a = menu[qsizetype(i)];
      QCOMPARE(a->text(), QString::fromUtf8(esperados[i].texto));
      QCOMPARE(a->shortcut(), esperados[i].tecla);
      if (!esperados[i].submenu.empty()) {
        QVERIFY2(a->menu(), esperados[i].texto);
        QCOMPARE(Textos(*a->menu()), esperados[i].submenu);
      }
    }
    QCOMPARE(Textos(*Menu(e.w, "MenuEspesorGrilla")),
             (std::vector<std::string>{"1 punto", "2 puntos", "3 puntos", "4 puntos"}));
    QCOMPARE(Menu(e.w, "MenuColorGrilla")->actions().size(), qsizetype(30));
    // The hidden items are kept out of the menu; their keys are the window's.
    const std::pair<const char*, QKeyCombination> ocultos[] = {
        {"ActionDeshacer", Qt::CTRL | Qt::Key_Z},
        {"PrimeraImagen", Qt::CTRL | Qt::Key_Home},
        {"UltimaImagen", Qt::CTRL | Qt::Key_End}};
    for (const auto& [nombre, tecla] : ocultos) {
      QAction* a = Accion(e.w, nombre);
      QVERIFY2(!menu.contains(a), nombre);
      QCOMPARE(a->shortcut(), QKeySequence(tecla));
      QVERIFY2(e.w.actions().contains(a), nombre);
    }
    // A shortcut on an action that sits only in a closed popup menu is not reached by the
    // keyboard. These items must therefore also belong to the window itself, or Ctrl+C, Ctrl+O and
    // Ctrl+P would work only from the menu.
    for (const char* nombre : {"ItemCopiar", "ItemAbrirGrafico", "ItemImprimir"})
      QVERIFY2(e.w.actions().contains(Accion(e.w, nombre)), nombre);
    QCOMPARE(e.w.ActionToolBar1->actions().size(), qsizetype(13));
    QVERIFY(!e.w.ActionPegar->isEnabled());

    // The items of the files, pictures and printing commands, by name, and what they call.
    const std::pair<const char*, const char*> llamadas[] = {
        {"ItemCopiar", "Copiar"},
        {"ItemCopiarConFondoTransparente", "Transparente"},
        {"ItemCopiarComoJPG", "CopiarJPG"},
        {"ItemCopiarComoBMP", "CopiarBMP"},
        {"ItemPNGActual", "Guardar png 4"},
        {"ItemPNGTodos", "Todos png"},
        {"ItemJPGActual", "Guardar jpg 4"},
        {"ItemJPGTodos", "Todos jpg"},
        {"ItemEMFActual", "Guardar emf 4"},
        {"ItemEMFTodos", "Todos emf"},
        {"ItemGuardarGrafico", "Guardar"},
        {"ItemGuardarComo", "GuardarComo"},
        {"ItemAbrirGrafico", "Abrir"},
        {"ItemImprimir", "Imprimir"},
        {"ItemTamanioDelGrafico", "Tamanio"},
    };
    for (const auto& [nombre, llamada] : llamadas) {
      // The record is emptied before each trigger, so the comparison demands exactly one call. An
      // item connected twice would leave two words and fail.
      e.w.ordenes.clear();
      Accion(e.w, nombre)->trigger();
      QCOMPARE(e.w.ordenes, std::vector<std::string>{llamada});
    }
  }

  void elEstadoDelMenuAlAbrirse() {
    Escena e;
    Agregar("dispersion");
    Agregar("torta", stPiePlot);
    Agregar("estrella", ststarplot);
    // The grid by the kind of G's first series.
    for (const auto& [i, grilla] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
      e.Mostrar(i);
      e.AbrirMenu();
      QCOMPARE(e.w.Grilla->menuAction()->isEnabled(), grilla);
    }
    // The transparent copy and the vector export by the drawing road.
    for (const bool d2d : {false, true}) {
      // G is the star graph here, the last one shown by the loop above. The flag is set straight
      // on it and the menu opened again, since the items take their state at that moment. PNG and
      // JPG must stay enabled on both roads.
      G->ContieneLlamadasaD2D = d2d;
      e.AbrirMenu();
      QCOMPARE(e.w.ItemCopiarConFondoTransparente->isEnabled(), !d2d);
      QCOMPARE(e.w.GuardarComoEMF->menuAction()->isEnabled(), !d2d);
      QVERIFY(e.w.GuardarComoPNG->menuAction()->isEnabled());
      QVERIFY(e.w.GuardarComoJPG->menuAction()->isEnabled());
    }
    // The legend item by the legend.
    for (const bool visible : {true, false}) {
      G->Leyenda->visible = visible;
      e.AbrirMenu();
      QCOMPARE(e.w.ItemLeyenda->text(),
               QString::fromUtf8(visible ? "Ocultar leyenda" : "Mostrar leyenda"));
      // The tag has to agree with the text, because a click on the legend item decides by the tag
      // whether to show or hide: 0 shows the legend and 1 hides it.
      QCOMPARE(e.w.ItemLeyenda->data().toInt(), visible ? 1 : 0);
    }

    // Graph 1 follows graph 0; graph 2 neither follows nor is followed.
    TGrafico* g0 = Graficos->GetGrafico(0);
    Graficos->GetGrafico(1)->SubsCribirAlFormatoDe(g0);
    struct Caso {
      int grafico;
      bool propio, copiar, subscribir, cancelar;
      std::vector<std::string> seguibles;
      int marcado;  // the followable graph checked, -1 none
    };
    // The flags follow from one relation. A follower loses its own format items but may cancel or
    // follow another; a followed graph may not follow; copying a format needs a graph that is
    // neither. The followable list leaves out the graph itself and any graph that follows already,
    // so graph 1 appears in none of the lists, and graph 0 is offered only "2".
    const Caso casos[] = {
        {0, true, false, false, false, {"2"}, -1},
        {1, false, false, true, true, {"0", "2"}, 0},
        {2, true, true, true, false, {"0"}, -1},
    };
    for (const Caso& c : casos) {
      e.Mostrar(c.grafico);
      e.AbrirMenu();
      const std::string donde = "grafico " + std::to_string(c.grafico);
      QVERIFY2(e.w.ItemLeyenda->isEnabled() == c.propio, donde.c_str());
      QVERIFY2(e.w.ColorDeFondo->menuAction()->isEnabled() == c.propio, donde.c_str());
      QVERIFY2(e.w.ItemPreferenciasdecopiaysubscripcion->isEnabled() == c.propio, donde.c_str());
      QVERIFY2(e.w.CopiarFormatodelGrafico1->menuAction()->isEnabled() == c.copiar, donde.c_str());
      QVERIFY2(e.w.Subscribiralformatodelgrafico1->menuAction()->isEnabled() == c.subscribir,
               donde.c_str());
      QVERIFY2(e.w.ItemCancelarsubscripciondeformato->isEnabled() == c.cancelar, donde.c_str());
      // The copy list, unlike the followable one, names all the graphs, the current one and the
      // follower included.
      QCOMPARE(Textos(*e.w.CopiarFormatodelGrafico1), (std::vector<std::string>{"0", "1", "2"}));
      QCOMPARE(Textos(*e.w.Subscribiralformatodelgrafico1), c.seguibles);
      // The data of each entry is a graph's index. With -1 as the expected mark no entry can
      // match, so all of them must be unchecked.
      for (const QAction* a : e.w.Subscribiralformatodelgrafico1->actions())
        QCOMPARE(a->isChecked(), a->data().toInt() == c.marcado);
    }
  }

  void borrarPreguntaSalvoConCtrlYRenumeraLasPestanas() {
    Escena e;
    TGrafico* a = Agregar("a");
    Agregar("b");
    TGrafico* c = Agregar("c");
    // Tab text and caption are set by hand to the same word, so that the deletion below can show
    // them parting: the tab is numbered again while the caption stays.
    e.w.TabSet->setTabText(2, QStringLiteral("otro"));
    c->setcaption("otro");
    e.Mostrar(1);
    const std::vector<std::string> antes = Pestanas(*e.w.TabSet);

    // No changes nothing.
    e.ui.ui.respuestas = {Respuesta::No};
    e.w.ItemBorrarClick();
    QCOMPARE(e.ui.ui.preguntas,
             std::vector<std::string>{"Eliminar gráfico\r(para evitar este díalogo presione "
                                      "[Ctrl] cuando accione la opción borrar)"});
    QCOMPARE(Graficos->Count(), 3);
    QCOMPARE(Pestanas(*e.w.TabSet), antes);

    // Yes deletes the middle graph: the third tab is numbered again, its graph keeps its
    // caption, and the graph before becomes current.
    e.ui.ui.respuestas = {Respuesta::Si};
    e.w.ItemBorrarClick();
    QCOMPARE(Graficos->Count(), 2);
    QCOMPARE(Graficos->GetGrafico(1), c);
    QCOMPARE(Pestanas(*e.w.TabSet), (std::vector<std::string>{antes[0], "1"}));
    QCOMPARE(c->getcaption(), std::string("otro"));
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QCOMPARE(G, a);

    // With Ctrl held nothing is asked.
    e.ui.ui.preguntas.clear();
    // The key stays held for the rest of the test, so deleting the last graph below asks no
    // question either. Here graph 0 goes, c moves from index 1 to 0, and its tab reads its caption
    // again.
    e.teclas = Qt::ControlModifier;
    e.w.ItemBorrarClick();
    QVERIFY(e.ui.ui.preguntas.empty());
    QCOMPARE(Graficos->Count(), 1);
    QCOMPARE(G, c);
    QCOMPARE(Pestanas(*e.w.TabSet), std::vector<std::string>{"otro"});
    QVERIFY(e.w.isEnabled());

    // The last graph: both windows close disabled and the collection forgets its file.
    Graficos->filename = "/tmp/graficos.cgb";
    // The earlier deletions may have left calls in the record. Emptying it makes the final
    // comparison demand that this deletion alone closes the tools window, and does so once.
    e.herramientas.h.llamadas.clear();
    e.w.ItemBorrarClick();
    QCOMPARE(Graficos->Count(), 0);
    QCOMPARE(e.w.TabSet->count(), 0);
    QVERIFY(G == nullptr);
    QVERIFY(Graficos->filename.empty());
    QVERIFY(!e.w.isEnabled());
    QVERIFY(!e.herramientas.h.ventana.isEnabled());
    QCOMPARE(e.herramientas.h.llamadas, std::vector<std::string>{"Cerrar"});
  }

  void borrarAnterioresPosterioresYTodos() {
    struct Caso {
      const char* nombre;
      std::function<void(TGraphForm&)> orden;
      int seleccionada;
      std::vector<std::string> quedan;  // titles of the graphs left
      std::vector<std::string> pestanas;
      int actual;  // the selected tab afterwards, -1 none
    };
    // The tab texts tell which way a deletion went. Removing a and b makes c and d move down, and
    // their tabs get the bare numbers "0" and "1". Removing c and d moves nothing, so the first
    // two tabs keep the blanks they were created with. Deleting backwards from the last tab leaves
    // nothing and must end just like deleting all.
    const Caso casos[] = {
        {"anteriores",
         [](TGraphForm& w) { w.ItemBorrarAnterioresClick(); },
         1,
         {"c", "d"},
         {"0", "1"},
         0},
        {"posteriores",
         [](TGraphForm& w) { w.ItemBorrarPosterioresClick(); },
         2,
         {"a", "b"},
         {" 0 ", " 1 "},
         1},
        {"todos", [](TGraphForm& w) { w.ItemBorrartodosClick(); }, 1, {}, {}, -1},
        {"anteriores desde el ultimo",
         [](TGraphForm& w) { w.ItemBorrarAnterioresClick(); },
         3,
         {},
         {},
         -1},
    };
    for (const Caso& c : casos) {
      Escena e;
      for (const char* t : {"a", "b", "c", "d"}) Agregar(t);
      e.Mostrar(c.seleccionada);
      // No question for these.
      c.orden(e.w);
      QVERIFY2(e.ui.ui.preguntas.empty(), c.nombre);
      std::vector<std::string> quedan;
      for (int i = 0; i < Graficos->Count(); ++i)
        quedan.push_back(Graficos->GetGrafico(i)->Titulo->FText);
      QCOMPARE(quedan, c.quedan);
      QCOMPARE(Pestanas(*e.w.TabSet), c.pestanas);
      QCOMPARE(e.w.TabSet->currentIndex(), c.actual);
      if (c.actual >= 0) {
        QCOMPARE(G, Graficos->GetGrafico(c.actual));
        QVERIFY2(e.w.isEnabled(), c.nombre);
      } else {
        QVERIFY(G == nullptr);
        QVERIFY2(!e.w.isEnabled(), c.nombre);
        QVERIFY2(!e.herramientas.h.ventana.isEnabled(), c.nombre);
      }
    }
  }

  void deshacerVuelveALaInstantaneaAnterior() {
    Escena e;
    TGrafico* g = Agregar("antes");
    e.Mostrar(0);
    QCOMPARE(g->listaundofiles.size(), std::size_t{1});
    g->Titulo->SetText("despues");
    g->Show();
    QCOMPARE(g->listaundofiles.size(), std::size_t{2});
    // The path is kept now because undo takes the entry off the list, and the test still has to
    // see that the file itself is gone from the disk.
    const std::string ultima = g->listaundofiles.back();
    QVERIFY(stdfs::exists(ultima));

    Accion(e.w, "ActionDeshacer")->trigger();
    QCOMPARE(G, g);
    QCOMPARE(g->Titulo->FText, std::string("antes"));
    QVERIFY(!stdfs::exists(ultima));
    // The reload is drawn without a snapshot of its own; the flag is on again afterwards.
    QCOMPARE(g->listaundofiles.size(), std::size_t{1});
    QVERIFY(g->getUndoActivo());
    QVERIFY(e.w.ActionDeshacer->isEnabled());
    QCOMPARE(e.ui.ui.cursorOcupado, 0);
    QVERIFY(e.ui.ui.mensajes.empty());

    // With one snapshot, or none, nothing changes.
    for (const bool ninguna : {false, true}) {
      // The first pass runs with the single snapshot left by the undo above, the second after
      // removing it. Undo goes back to the snapshot before the last, so it needs at least two;
      // with fewer the title and the list must stay, and the action stays enabled.
      if (ninguna) g->eliminardelalistaundofiles(0);
      g->Titulo->SetText("sin deshacer");
      const std::size_t n = g->listaundofiles.size();
      e.w.ItemDeshacerClick();
      QCOMPARE(g->Titulo->FText, std::string("sin deshacer"));
      QCOMPARE(g->listaundofiles.size(), n);
      QVERIFY(e.w.ActionDeshacer->isEnabled());
      QCOMPARE(e.ui.ui.cursorOcupado, 0);
    }
  }

  void deshacerEnTortasYEstrellasQuitaLaInstantaneaDelRedibujo() {
    for (const TSerieTipo tipo : {stPiePlot, ststarplot}) {
      // The folder is declared before the scene, so it is still there while the scene is taken
      // down. Both are made anew for each kind of graph, and the snapshot counts start from
      // nothing.
      prueba::CarpetaDeTrabajoDePrueba trabajo;
      prueba::EscenaDeHerramientas escena;
      TGrafico* g = Agregar("forma", tipo);
      escena.grafica->TabSetClick();
      g->Titulo->SetText("otra");
      g->Show();
      QCOMPARE(g->listaundofiles.size(), std::size_t{2});
      // Two snapshots exist at this point. Undo drops the second and reloads the first, and the
      // redraw adds another that must go too, so the list has to end with exactly this path.
      const std::string primera = g->listaundofiles.front();
      escena.grafica->ItemDeshacerClick();
      QCOMPARE(g->Titulo->FText, std::string("forma"));
      // The options' redraw took a snapshot, which is dropped again.
      QCOMPARE(g->listaundofiles, std::vector<std::string>{primera});
    }
  }

  void formatoCopiarSeguirCancelarYPreferencias() {
    Escena e;
    TGrafico* modelo = Agregar("modelo");
    TGrafico* g = Agregar("copia");
    modelo->FColor = 0x123456;
    e.Mostrar(1);
    e.AbrirMenu();
    e.w.CopiarFormatodelGrafico1->actions()[0]->trigger();
    QCOMPARE(G, g);
    QCOMPARE(g->FColor, TColor(0x123456));
    QVERIFY(g->FEditorDeFormato == nullptr);

    // The menu is opened again before each use because its entries and check marks are set on
    // opening. The copy above took the colour without tying the graphs together; following is what
    // sets FEditorDeFormato, and cancelling puts it back to null.
    e.AbrirMenu();
    e.w.Subscribiralformatodelgrafico1->actions()[0]->trigger();
    QCOMPARE(g->FEditorDeFormato, modelo);
    e.AbrirMenu();
    QVERIFY(e.w.Subscribiralformatodelgrafico1->actions()[0]->isChecked());
    e.w.ItemCancelarsubscripciondeformato->trigger();
    QVERIFY(g->FEditorDeFormato == nullptr);

    bool abierto = false;
    AlAbrirse<TFormatodeGraficoDlg>([](TFormatodeGraficoDlg&) {}, &abierto);
    e.AbrirMenu();
    e.w.ItemPreferenciasdecopiaysubscripcion->trigger();
    QVERIFY(abierto);
  }

  void renombrarLaPestanaYSuGrafico() {
    Escena e;
    emit e.w.PopupMenuTabSet->aboutToShow();
    QVERIFY(!e.w.ItemRenombrar->isEnabled());
    Agregar("a");
    TGrafico* g = Agregar("b");
    e.Mostrar(1);
    emit e.w.PopupMenuTabSet->aboutToShow();
    QVERIFY(e.w.ItemRenombrar->isEnabled());
    const QString antes = e.w.TabSet->tabText(1);

    struct Caso {
      const char* escrito;  // nullptr: cancelled
      QString queda;
    };
    // The cases run on the same tab, one after the other, so each dialog must propose what the
    // case before left: the cancelled one leaves the original text, and the third is offered
    // "Ensayo de trigo".
    for (const Caso& c : {Caso{nullptr, antes}, Caso{"Ensayo de trigo", "Ensayo de trigo"},
                          Caso{"Ensayo (2)", "Ensayo (2)"}}) {
      const QString previo = e.w.TabSet->tabText(1);
      QString titulo, propuesto;
      AlAbrirse<TIngresoNombre>([&](TIngresoNombre& d) {
        titulo = d.windowTitle();
        propuesto = d.Edit->text();
        // Returning without pressing the button leaves the dialog open, and AlAbrirse then rejects
        // it, which is the cancelled case.
        if (!c.escrito) return;
        d.Edit->setText(QString::fromUtf8(c.escrito));
        d.BitBtn1->click();
      });
      Accion(e.w, "ItemRenombrar")->trigger();
      QCOMPARE(titulo, QStringLiteral("Renombrar :") + previo);
      QCOMPARE(propuesto, previo);
      QCOMPARE(e.w.TabSet->tabText(1), c.queda);
      if (c.escrito) QCOMPARE(g->getcaption(), std::string(c.escrito));
    }
  }

  void agregarSeriesMarcadasCopiaSinQuitarlas() {
    prueba::CarpetaDeTrabajoDePrueba trabajo;
    prueba::EscenaDeHerramientas escena;
    TGrafico* a = prueba::AgregarGrafico("A", {"a1", "a2"});
    TGrafico* b = escena.Llenar({"b1"});
    escena.herramientas->ListaDeSeriesACopiar = {a->getSerie(1), b->getSerie(0)};
    Accion(*escena.grafica, "ItemAgregarSeriesMarcadas")->trigger();
    QCOMPARE(G, b);
    QCOMPARE(a->Count(), 2);
    QCOMPARE(b->Count(), 3);
    // The copies are appended in the order of the marks. b had one series, so they land at 1 and
    // 2, and the second is a copy of b's own first series placed beside its source.
    const std::pair<int, TSerie*> copias[] = {{1, a->getSerie(1)}, {2, b->getSerie(0)}};
    for (const auto& [i, fuente] : copias) {
      TSerie* copia = b->getSerie(i);
      QVERIFY(copia != fuente);
      QCOMPARE(copia->getetiqueta(), fuente->getetiqueta());
      QCOMPARE(copia->Count(), fuente->Count());
      for (int k = 0; k < copia->Count(); ++k)
        QCOMPARE(copia->GetItem(k)->FDatos.Getvalue(1), fuente->GetItem(k)->FDatos.Getvalue(1));
    }
    // The tools window lists G's three series; the transfer file is gone.
    QCOMPARE(escena.herramientas->LbSeries->count(), 3);
    QVERIFY(!stdfs::exists(RUTATEMPORAL + "sgraph.tmp"));

    // Deleting a graph takes its series off the marks.
    escena.herramientas->ListaDeSeriesACopiar = {a->getSerie(0), b->getSerie(1)};
    escena.grafica->TabSet->setCurrentIndex(0);
    escena.grafica->leerTeclas = [] { return Qt::KeyboardModifiers(Qt::ControlModifier); };
    escena.grafica->ItemBorrarClick();
    QCOMPARE(Graficos->Count(), 1);
    QCOMPARE(escena.herramientas->ListaDeSeriesACopiar, std::vector<TSerie*>{b->getSerie(1)});
  }

  void losTopesDeLetrasSimbolosTamaniosYSeparador() {
    Escena e;
    TGrafico* g = Agregar("topes");
    // The second Y axis and the free label are there to be found by Fuentes, so the letter limits
    // are also checked on fonts that a plain graph lacks.
    g->coordenadas->EjesY->AddEje();
    g->addEtiqueta(std::make_unique<TTitulo>(g));
    e.Mostrar(0);
    TSerie& s = *g->getSerie(0);
    struct Caso {
      const char* orden;
      int paso;
      int inicio;
      int fin;
    };
    // Each limit is tried from one step inside and, where there is one, from the limit itself.
    // Letters stay within 5 and 48, the default size within 0 and 120, the separator within 2 and
    // 20. Symbols stop at 0 below, and the step from 200 to 201 shows that the upper limit of 120
    // does not apply to them.
    const Caso casos[] = {
        {"letras", 1, 47, 48},    {"letras", 1, 48, 48},     {"letras", -1, 6, 5},
        {"letras", -1, 5, 5},     {"simbolos", 1, 200, 201}, {"simbolos", -1, 1, 0},
        {"simbolos", -1, 0, 0},   {"tamanio", 1, 119, 120},  {"tamanio", 1, 120, 120},
        {"tamanio", -1, 1, 0},    {"tamanio", -1, 0, 0},     {"separador", 1, 19, 20},
        {"separador", 1, 20, 20}, {"separador", -1, 3, 2},   {"separador", -1, 2, 2},
    };
    for (const Caso& c : casos) {
      const std::string orden = c.orden;
      const std::string donde =
          orden + " " + std::to_string(c.paso) + " desde " + std::to_string(c.inicio);
      if (orden == "letras") {
        for (TFont* f : Fuentes(*g)) f->SetSize(c.inicio);
        e.w.CambiarLetras(c.paso);
        for (TFont* f : Fuentes(*g)) QVERIFY2(f->Size() == c.fin, donde.c_str());
      } else if (orden == "simbolos") {
        s.FSize = c.inicio;
        e.w.CambiarSimbolos(c.paso);
        QVERIFY2(s.FSize == c.fin, donde.c_str());
      } else if (orden == "tamanio") {
        s.SetDefaultSize(c.inicio);
        e.w.CambiarTamanioPorDefecto(c.paso);
        QVERIFY2(s.FDefaultSize == c.fin && s.FSize == c.fin, donde.c_str());
      } else {
        g->seriesseparator = c.inicio;
        e.w.CambiarSeparador(c.paso);
        QVERIFY2(g->seriesseparator == c.fin, donde.c_str());
      }
    }

    // The wheel with Alt, Ctrl and Shift reaches them.
    for (TFont* f : Fuentes(*g)) f->SetSize(10);
    s.SetDefaultSize(10);
    g->seriesseparator = 10;
    const QPointF centro(e.w.width() / 2.0, e.w.height() / 2.0);
    for (const Qt::KeyboardModifier tecla :
         {Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
      // An angle of 120 is one notch of a usual wheel, turned away from the user. Each modifier
      // gets one such event, so each of the three values must go from 10 to 11.
      QWheelEvent rueda(centro, e.w.mapToGlobal(centro), QPoint(), QPoint(0, 120), Qt::NoButton,
                        tecla, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&e.w, &rueda);
    }
    QCOMPARE(s.FDefaultSize, 11);
    QCOMPARE(g->Titulo->Font.Size(), 11);
    QCOMPARE(g->seriesseparator, 11);
    // The keys of letters and symbols.
    Accion(e.w, "AtajoAchicarLetras")->trigger();
    QCOMPARE(g->Leyenda->Font.Size(), 10);
    Accion(e.w, "AtajoAgrandarSimbolos")->trigger();
    // The size was set to 10 along with the default size, the wheel raised both to 11, and the key
    // adds one more to the symbol alone.
    QCOMPARE(s.FSize, 12);
  }

  void elFormatoDePresentacionRecorreSeisParesDeColores() {
    Escena e;
    TGrafico* g = Agregar("presentacion");
    // A tree plot keeps its branches' colour; only its kind counts here.
    auto arbol = CrearSerieGrafica(stScatterPlot, g);
    arbol->SetEtiqueta("arbol");
    prueba::Punto<TScatterplotItem>(*arbol, 1, 1);
    arbol->Update();
    arbol->FVectores.Pen.Color = 0x0000FF;
    // The reference is taken before the move empties the pointer; the series itself stays where it
    // is in memory. Its kind is changed only after it has been built and added as a scatter
    // series, so its points remain scatter items.
    TSerie& serieArbol = *arbol;
    g->AddSerie(std::move(arbol));
    serieArbol.FTipo = stTreePlot;
    g->coordenadas->EjesY->AddEje();
    g->addEtiqueta(std::make_unique<TTitulo>(g));
    e.Mostrar(0);
    // The colour bytes run blue, green, red from the highest down, so this is full green plus full
    // red, and the 0x0000FF given to the branches above is red.
    constexpr TColor amarillo = 0x00FFFF;
    // Each pair is text and then background. The seventh repeats the first, which proves that the
    // cycle wraps after six.
    const std::pair<TColor, TColor> pares[] = {
        {clWhite, clBlack}, {clBlack, clWhite}, {clBlack, amarillo}, {amarillo, clGreen},
        {clWhite, clGreen}, {clWhite, clNavy},  {clWhite, clBlack}};
    for (const auto& [texto, fondo] : pares) {
      e.w.ActionFormatoRapido->trigger();
      QCOMPARE(g->FColor, fondo);
      QCOMPARE(g->Leyenda->brush.Color, fondo);
      QCOMPARE(e.w.MyEditComodin->font().pointSize(), 16);
      QCOMPARE(e.w.MyEditComodin->palette().color(QPalette::Text), QColorDe(texto));
      QCOMPARE(g->coordenadas->Pen.Width, 2);
      QCOMPARE(g->coordenadas->Pen.Color, texto);
      std::vector<TEje*> ejes = {g->coordenadas->EjeX.get()};
      for (int i = 0; i < g->coordenadas->EjesY->Count(); ++i)
        ejes.push_back(g->coordenadas->EjesY->GetEje(i));
      for (TEje* eje : ejes) {
        QCOMPARE(eje->Font.Size(), 12);
        QVERIFY(eje->Font.Bold);
        QCOMPARE(eje->Font.Color, texto);
        QCOMPARE(eje->etiqueta->Font.Size(), 16);
        QCOMPARE(eje->etiqueta->Font.Color, texto);
      }
      for (int i = 0; i < g->Count(); ++i) {
        const TSerie& s = *g->getSerie(i);
        QCOMPARE(s.FError.Pen.Color, texto);
        QCOMPARE(s.FError.Pen.Width, 2);
        QCOMPARE(s.FConnector.Pen.Color, texto);
        QCOMPARE(s.FEnvelope.FPen.Color, texto);
        QCOMPARE(s.FVectores.Pen.Width, 2);
        QCOMPARE(s.FVectores.Pen.Color, s.FTipo == stTreePlot ? TColor(0x0000FF) : texto);
        QCOMPARE(s.FIdentificador.Font.Size(), 14);
        QCOMPARE(s.FIdentificador.Font.Color, texto);
      }
      for (const TFont* f : {&g->Leyenda->Font, &g->etiqueta(0)->Font, &g->Titulo->Font}) {
        QCOMPARE(f->Size(), 16);
        QCOMPARE(f->Color, texto);
      }
      QCOMPARE(g->SubTitulo->Font.Size(), 14);
      QCOMPARE(g->SubTitulo->Font.Color, texto);
    }
    // The tab switch starts the cycle again.
    e.w.TabSetClick();
    // After seven steps the next pair would be black on white. A black background here can only
    // come from the cycle having started again.
    e.w.ActionFormatoRapido->trigger();
    QCOMPARE(g->FColor, clBlack);
  }

  void laGrillaLaLeyendaYElTexto() {
    Escena e;
    TGrafico* g = Agregar("grilla");
    e.Mostrar(0);
    QVERIFY(!g->LaGrilla.visible);
    emit e.w.Grilla->aboutToShow();
    QCOMPARE(e.w.ItemGrillaVisible->text(), QStringLiteral("Mostrar grilla"));
    // The menu item and the tool bar button toggle the check mark and the grid with it.
    e.w.ItemGrillaVisible->trigger();
    QVERIFY(g->LaGrilla.visible && e.w.ItemGrillaVisible->isChecked());
    emit e.w.Grilla->aboutToShow();
    QCOMPARE(e.w.ItemGrillaVisible->text(), QStringLiteral("Ocultar grilla"));
    e.w.ActionGrilla->trigger();
    QVERIFY(!g->LaGrilla.visible && !e.w.ItemGrillaVisible->isChecked());
    for (int i = 0; i < 4; ++i) {
      e.w.MenuEspesorGrilla->actions()[i]->trigger();
      QCOMPARE(g->LaGrilla.Pen.Width, i + 1);
    }
    // Entry 28 asks the colour dialog for a new colour; 29 is no colour of the grid's.
    for (const auto& [entrada, cambia] :
         {std::pair{0, true}, std::pair{3, true}, std::pair{29, false}}) {
      // The colour is put back before each entry, so a change is seen whatever the entry before
      // did, and entry 29 can be shown to leave it alone.
      g->LaGrilla.Pen.Color = 0x010203;
      e.w.MenuColorGrilla->actions()[entrada]->trigger();
      QCOMPARE(g->LaGrilla.Pen.Color, cambia ? g->Paleta->Getcolor(entrada) : TColor(0x010203));
    }

    // The legend item alternates by its tag; a legend shown without a position goes right.
    g->Leyenda->SetPosicion(none);
    // The tag is set by hand because the menu was not opened here to set it. With 0 the click
    // shows the legend and turns the tag to 1, so the next click, from the tool bar, hides it.
    e.w.ItemLeyenda->setData(0);
    e.w.ItemLeyenda->trigger();
    QVERIFY(g->Leyenda->visible);
    QCOMPARE(g->Leyenda->GetPosicion(), derecha);
    QCOMPARE(e.w.ItemLeyenda->data().toInt(), 1);
    g->Leyenda->SetPosicion(arriba);
    e.w.ActionLeyenda->trigger();
    QVERIFY(!g->Leyenda->visible);
    QCOMPARE(e.w.ItemLeyenda->data().toInt(), 0);
    e.w.ActionLeyenda->trigger();
    QVERIFY(g->Leyenda->visible);
    // Only a legend without a position is sent to the right. One that already had a place gets it
    // back after being hidden and shown.
    QCOMPARE(g->Leyenda->GetPosicion(), arriba);

    e.w.ActionAgregarTexto->trigger();
    QCOMPARE(e.w.Image1->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(g->FHerramientaActiva, htTextInsertion);
  }

  void lasTeclasPulsanLosElementosDeLasHerramientas() {
    Escena e;
    Agregar("teclas");
    e.Mostrar(0);
    const std::pair<const char*, QKeyCombination> atajos[] = {
        {"AtajoCasos", Qt::CTRL | Qt::Key_N},
        {"AtajoSeriesSeleccionadas", Qt::CTRL | Qt::Key_S},
        {"AtajoEtiquetas", Qt::CTRL | Qt::Key_L},
        {"AtajoOcultarIdentificadores", Qt::CTRL | Qt::Key_Space},
        {"AtajoConectores", Qt::CTRL | Qt::ALT | Qt::Key_C},
    };
    for (const auto& [nombre, tecla] : atajos) {
      QAction* a = Accion(e.w, nombre);
      QCOMPARE(a->shortcut(), QKeySequence(tecla));
      QVERIFY2(e.w.actions().contains(a), nombre);
    }
    // The connector key is triggered three times because it alternates between two items: visible,
    // invisible, then visible again. The other keys click one item each.
    for (const char* nombre :
         {"AtajoCasos", "AtajoSeriesSeleccionadas", "AtajoEtiquetas", "AtajoOcultarIdentificadores",
          "AtajoConectores", "AtajoConectores", "AtajoConectores"})
      Accion(e.w, nombre)->trigger();
    QCOMPARE(
        e.herramientas.pulsadas,
        (std::vector<std::string>{"caso1", "ItemMostrarOcultarSeriesSeleccionadas", "Etiqueta1",
                                  "ItemIdentificadoresInvisibles", "ItemConectoresVisibles",
                                  "ItemConectoresInvisibles", "ItemConectoresVisibles"}));
    // A disabled item is not clicked.
    Accion(e.herramientas.h.ventana, "caso1")->setEnabled(false);
    e.herramientas.pulsadas.clear();
    Accion(e.w, "AtajoCasos")->trigger();
    QVERIFY(e.herramientas.pulsadas.empty());
  }
};

}  // namespace corvana::graph_window_commands_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_commands_widget_test::GraphWindowCommandsTest)
#include "graph_window_commands_widget_test.moc"
