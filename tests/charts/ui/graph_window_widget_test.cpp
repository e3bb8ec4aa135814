// The graph window: its parts, the tab switch that fills the tools window, navigation,
// coming forward, resizing and its caption, animation, the wheel, the menu by keyboard, the
// panel, the drawing road, closing and its end.
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>

#include "charts/format_inheritance_link.h"
#include "charts/graph_collection.h"
#include "charts/graph_panel_link.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"
#include "core/ui/my_edit.h"
#include "tests/charts/format_inheritance_double.h"
#include "tests/charts/test_points.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_window_widget_test {

namespace {

using prueba::HerramientasDePrueba;

// A graph that counts its undo snapshots.
class GraficoContado final : public TGrafico {
 public:
  int instantaneas = 0;

 protected:
  // The base is not called, so a snapshot is counted but none is stored.
  void TomarInstantanea() override { ++instantaneas; }
};

// A series whose drawing fails.
class SerieQueFalla final : public TSerie {
 public:
  using TSerie::TSerie;
  // Lets the resize test reach the path where a drawing throws halfway.
  void Show(TCanvas&) override { throw std::runtime_error("dibujo"); }
};

// The window with its graph commands recorded instead of run.
class VentanaEspia final : public TGraphForm {
 public:
  void EdComodinExit() override { ordenes.push_back("EdComodinExit"); }
  // The step goes into the recorded text, so one entry shows both the command and its direction:
  // "Letras1" or "Letras-1".
  void CambiarLetras(int paso) override { ordenes.push_back("Letras" + std::to_string(paso)); }
  void CambiarTamanioPorDefecto(int paso) override {
    ordenes.push_back("TamanioPorDefecto" + std::to_string(paso));
  }
  void CambiarSeparador(int paso) override {
    ordenes.push_back("Separador" + std::to_string(paso));
  }
  std::vector<std::string> ordenes;
};

using prueba::HerenciaDePrueba;

using Coleccion = prueba::ColeccionDeGraficosVacia;

// A graph of scatter points (x, 2x) titled as given, added to the collection.
GraficoContado* Agregar(const std::string& titulo, int puntos = 3) {
  // With puntos at 0 the graph gets no series at all, which is the empty graph of the tab switch
  // test and the bare one that receives the failing series. Otherwise the points are (1, 2), (2,
  // 4), (3, 6) and so on.
  auto g = std::make_unique<GraficoContado>();
  g->Titulo->SetText(titulo);
  if (puntos > 0) {
    auto serie = CrearSerieGrafica(stScatterPlot, g.get());
    serie->SetEtiqueta("serie de " + titulo);
    for (int i = 0; i < puntos; ++i) prueba::Punto<TScatterplotItem>(*serie, i + 1, 2 * (i + 1));
    g->AddSerie(std::move(serie));
  }
  return static_cast<GraficoContado*>(Graficos->AddGrafico(std::move(g)));
}

// QVERIFY returns without a value and cannot be used in a function that gives one back, so a
// missing action ends the run through qFatal with its name.
QAction* Accion(const QWidget& w, const char* nombre) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

// Resizes the window so that its picture gets the size, and waits for the re-layout.
bool DarTamanioDeImagen(TGraphForm& w, int ancho, int alto) {
  // The window grows by what the picture lacks, as the border between them stays the same: for a
  // picture of 357 in place of 313, a window 353 wide goes to 353 + 357 - 313 = 397.
  w.resize(w.width() + ancho - w.Image1->width(), w.height() + alto - w.Image1->height());
  // The layout arrives with later events, so the size is waited for; false means that it was not
  // reached in time, and the callers check it.
  return QTest::qWaitFor([&] { return w.Image1->size() == QSize(ancho, alto); });
}

// A shown window over an empty collection, reading no key or button unless told.
struct Escena {
  // The readers capture this and look up teclas and botones at each call, so a test changes the
  // keys held by assigning the fields. For the same reason a scene must stay where it was built.
  Escena() {
    w.leerTeclas = [this] { return teclas; };
    w.leerBotones = [this] { return botones; };
    w.leerPuntosPorPulgada = [] { return 96.0; };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
  }
  prueba::UiDePrueba ui;
  // Graphs read from files draw with undo on.
  prueba::CarpetaDeTrabajoDePrueba trabajo;
  Coleccion coleccion;
  Qt::KeyboardModifiers teclas;
  Qt::MouseButtons botones;
  // Declared last, so it is built after the doubles and destroyed before them; its end still finds
  // the collection and the fields its readers use.
  VentanaEspia w;
};

}  // namespace

class GraphWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before each test. The unit is a global that the caption test sets to inches,
  // and the other captions are expected in pixels.
  void init() { prf_UnidadesTamanioGrafico = UnidadPixeles; }

  void laCreacionDaLasPartesLosTextosYElTamanio() {
    prueba::UiDePrueba ui;
    Coleccion coleccion;
    // Kept to prove that building a window uses the collection already there and does not put a
    // new one in its place.
    TGraficos* coleccionAntes = Graficos.get();
    // Cleared first, so the 313 found later must have been stored by the constructor and not by an
    // earlier window.
    lastImage1width = lastImage1height = 0;
    TGraphForm w;
    QCOMPARE(GraphForm, &w);
    QCOMPARE(&VentanaDeGraficosEnlazada(), static_cast<EnlaceConVentanaDeGraficos*>(&w));
    QCOMPARE(Graficos.get(), coleccionAntes);
    QCOMPARE(w.property("Tag").toInt(), -20);
    QCOMPARE(w.size(), QSize(353, 392));
    // This first caption gives the height before the width, unlike the one written after a resize,
    // which gives the width first.
    QCOMPARE(w.windowTitle(),
             QStringLiteral("Gráficos %1 x %2").arg(w.Image1->height()).arg(w.Image1->width()));
    QCOMPARE(lastImage1width, 313);
    QCOMPARE(lastImage1height, 313);
    for (const char* parte : {"ActionToolBar1", "TabSet", "Panel2", "Image1", "Image2", "Image3",
                              "Image4", "MyEditComodin", "SaveDialog1"})
      QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(parte)), parte);
    QCOMPARE(w.findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 500);
    // The timer is set up with its interval but must stand still until the animation is asked for.
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(w.MyEditComodin->isHidden());
    QCOMPARE(w.Edcomodin->getTag(), -1);
    QCOMPARE(w.Edcomodin->editcomp, w.MyEditComodin);
    QVERIFY(w.Image2->isHidden() && w.Image3->isHidden() && w.Image4->isHidden());
    QCOMPARE(w.SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!w.SaveDialog1->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(w.TabSet->shape(), QTabBar::RoundedSouth);
    // Over an empty collection the window starts disabled.
    QVERIFY(!w.isEnabled());

    // Caption and hint of each action, and the tool bar's order.
    const std::pair<const char*, const char*> acciones[] = {
        {"ActionGuardar", "Guardar gráfico"},
        {"ActionGuardarComo", "Guardar gráfico como.."},
        {"ActionBorrar",
         "Eliminar gráfico\r(para evitar este díalogo presione [Ctrl] cuando accione la opción "
         "borrar)"},
        {"ActionAbrir", "Abrir gráfico"},
        {"ActionCopiar", "Copiar"},
        {"ActionPegar", "Pegar"},
        {"ActionGrilla", "Mostrar-ocultar grilla"},
        {"ActionLeyenda", "Mostrar-ocultar leyenda"},
        {"ActionDeshacer", "Deshacer"},
        {"ActionAgregarTexto", "Agregar texto en el gráfico"},
        {"ActionAgrandarLetras", "Aumentar tamaño tipografía"},
        {"ActionAchicarLetras", "Disminuir tamaño tipografía"},
        {"ActionFormatoRapido", "Formato rápido para presentaciones"},
    };
    const QList<QAction*> barra = w.ActionToolBar1->actions();
    QCOMPARE(barra.size(), qsizetype(std::size(acciones)));
    // The table is in the order of the tool bar: each action found by name must be the very one at
    // the same position, with its caption repeated as its hint.
    for (std::size_t i = 0; i < std::size(acciones); ++i) {
      QAction* a = Accion(w, acciones[i].first);
      QCOMPARE(barra[qsizetype(i)], a);
      QCOMPARE(a->text(), QString::fromUtf8(acciones[i].second));
      QCOMPARE(a->toolTip(), QString::fromUtf8(acciones[i].second));
    }
    QVERIFY(!w.ActionPegar->isEnabled());
  }

  // A graph file keeps the window's size and takes it back when opened; an unreadable one
  // is reported and leaves the open graphs as they are.
  void unArchivoGraficoGuardaYDevuelveElTamanioDeLaVentana() {
    Escena e;
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    Agregar("a");
    e.w.FijarTamanoDeVentana(420, 360);
    // The window system may apply a new size late, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(e.w.size(), QSize(420, 360));
    const TRect marco = e.w.MarcoDeVentana();
    QCOMPARE(marco.Right - marco.Left, 420);
    QCOMPARE(marco.Bottom - marco.Top, 360);
    const std::string archivo = carpeta.filePath(QStringLiteral("ensayo.cgb")).toStdString();
    // guardar is given no path, so the collection's own file name is set first.
    Graficos->filename = archivo;
    Graficos->guardar();

    // Another size is set before opening, so a return to 420 x 360 can only come from the file.
    e.w.FijarTamanoDeVentana(380, 330);
    QTRY_COMPARE(e.w.size(), QSize(380, 330));
    e.w.CargarArchivo(archivo);
    // Opening adds to the graphs already open: one in memory and one from the file make two.
    QCOMPARE(Graficos->Count(), 2);
    QTRY_COMPARE(e.w.size(), QSize(420, 360));
    QCOMPARE(e.w.TabSet->count(), 2);
    QVERIFY(e.ui.ui.mensajes.empty());

    // A folder's path stands in for an unreadable file. The error must come before the collection
    // is touched, so the count stays at 2.
    e.w.CargarArchivo(carpeta.path().toStdString());
    QCOMPARE(Graficos->Count(), 2);
    QCOMPARE(e.ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  }

  void lasTeclasSonAccionesDeLaVentana() {
    Escena e;
    const std::pair<QKeyCombination, const char*> teclas[] = {
        {Qt::CTRL | Qt::Key_Up, "AtajoAgrandarLetras"},
        {Qt::CTRL | Qt::Key_Down, "AtajoAchicarLetras"},
        {Qt::SHIFT | Qt::CTRL | Qt::Key_Up, "AtajoAgrandarSimbolos"},
        {Qt::SHIFT | Qt::CTRL | Qt::Key_Down, "AtajoAchicarSimbolos"},
        {Qt::CTRL | Qt::Key_Right, "AtajoSiguiente"},
        {Qt::CTRL | Qt::Key_Left, "AtajoAnterior"},
        {Qt::CTRL | Qt::Key_Home, "PrimeraImagen"},
        {Qt::CTRL | Qt::Key_End, "UltimaImagen"},
        {Qt::SHIFT | Qt::Key_Left, "AtajoIntercambiarAnterior"},
        {Qt::SHIFT | Qt::Key_Right, "AtajoIntercambiarSiguiente"},
        {Qt::CTRL | Qt::Key_Space, "AtajoOcultarIdentificadores"},
        {Qt::CTRL | Qt::Key_M, "AtajoMenu"},
        {Qt::SHIFT | Qt::CTRL | Qt::Key_F12, "AtajoDibujo"},
        {Qt::CTRL | Qt::Key_A, "ItemAnimar"},
    };
    // A shortcut with this context works while the focus is in the window or its children, and
    // only if the action has been added to the window. That is why the shortcut, the context and
    // the membership are all checked.
    for (const auto& [tecla, nombre] : teclas) {
      QAction* a = Accion(e.w, nombre);
      QCOMPARE(a->shortcut(), QKeySequence(tecla));
      QCOMPARE(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
      QVERIFY2(e.w.actions().contains(a), nombre);
    }
    // Typed into the window, a key runs its command.
    Agregar("a");
    Agregar("b");
    // Coming forward selects the last tab, which leaves Ctrl+Home somewhere to go.
    e.w.Activar();
    e.w.activateWindow();
    e.w.setFocus();
    // Shortcuts are delivered to the active window, so the keys are typed only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&e.w));
    QTest::keyClick(&e.w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QTest::keyClick(&e.w, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(e.w.ordenes.back(), std::string("Letras1"));
    QTest::keyClick(&e.w, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(e.w.Timer1->isActive());
  }

  void elCambioDePestanaLlenaLasHerramientas() {
    Escena e;
    HerramientasDePrueba h;
    GraficoContado* numerico = Agregar("Rendimiento");
    // The graph gets values that are easy to tell apart, so a control filled from the wrong axis
    // or field shows up: 3 decimals on X against 1 on Y, orientation 1 against 0.
    numerico->SetAssociatedFileName("/datos/trigo.cdb2");
    TEje& x = *numerico->coordenadas->EjeX;
    x.LaEscala->potencia = 2;
    x.LaEscala->SetDecimales(3);
    x.FTicks = 6;
    x.Fticksinteriores = true;
    x.etiqueta->SetText("Dosis");
    x.LaEscala->FShowYear = false;
    x.PuntosDeCorte->Add("1.5");
    x.PuntosDeCorte->Add("2.5");
    x.Font.Orientation = 1;
    numerico->coordenadas->Pen.Width = 3;
    TEjeY& y = numerico->coordenadas->PrimerEjeY();
    y.etiqueta->SetText("Peso");
    y.LaEscala->SetDecimales(1);
    y.FTicks = 4;
    y.Font.Orientation = 0;
    numerico->LaGrilla.visible = true;

    // The second graph has category scales on both axes and the third no series, which gives the
    // switch its three cases: numeric, categorical and empty.
    GraficoContado* categorico = Agregar("Variedades");
    TEje& xc = *categorico->coordenadas->EjeX;
    xc.LaEscala->SetTipo(tdCategoria);
    xc.ListaCategorias = {"Klein", "Baguette", "Buck"};
    xc.RotulosVisiblesDeCategorias = 2;
    categorico->coordenadas->PrimerEjeY().LaEscala->SetTipo(tdCategoria);
    GraficoContado* vacio = Agregar("Nada", 0);

    // Stale state from before the switch.
    for (QWidget* panel : {h.C("gbErrores"), h.C("gbOpcionesBiplot")}) panel->show();
    int comentado = 0;
    // The address only has to be other than null: it marks an edit still open, which the switch
    // must commit before it changes the graph.
    e.w.Edcomodin->Fobject = &comentado;
    e.w.ordenes.clear();
    // The first tab is selected from its adding on; the switch is run as commands run it.
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    e.w.TabSetClick();

    QCOMPARE(e.w.ordenes, std::vector<std::string>{"EdComodinExit"});
    QCOMPARE(G, numerico);
    QCOMPARE(e.w.TabSet->toolTip(), QStringLiteral("/datos/trigo.cdb2"));
    QVERIFY(h.C("gbErrores")->isHidden() && h.C("gbOpcionesBiplot")->isHidden());
    // The tag is -1 while the controls are filled and goes back to 0 at the end; the suffix @-1
    // shows that the updates in between ran under it. This order keeps the filling from being
    // taken for the user's changes.
    QCOMPARE(h.llamadas,
             (std::vector<std::string>{"SetTag(-1)", "UpdateEjeXEdits@-1", "UpdateEjeYEdits@-1",
                                       "UpdateLbSeries@-1", "SetTag(0)"}));
    QCOMPARE(h.C<QLineEdit>("edTitulo")->text(), QStringLiteral("Rendimiento"));
    QVERIFY(h.C<QCheckBox>("cbTituloVisible")->isChecked());
    QCOMPARE(h.C<QLineEdit>("edEjeXPotencia")->text(), QStringLiteral("2"));
    QVERIFY(!h.C("edEjeXPotencia")->isHidden() && !h.C("lbEjeXpotencia")->isHidden());
    QCOMPARE(h.C<QSpinBox>("SEEjeXDecimales")->value(), 3);
    // Compared with the getter and not with the 6 assigned above, as the control shows the count
    // the axis reports.
    QCOMPARE(h.C<QSpinBox>("SEEjeXTicks")->value(), x.GetTicks());
    QVERIFY(h.C<QCheckBox>("cbEjeXTicksInteriores")->isChecked());
    QVERIFY(!h.C<QCheckBox>("cbMostrarAno")->isChecked());
    QCOMPARE(h.C<QPlainTextEdit>("MemoEjeXPuntosdeCorte")->toPlainText(),
             QStringLiteral("1.5\n2.5"));
    QCOMPARE(h.C<QSpinBox>("SEEjeXPenWidth")->value(), 3);
    QCOMPARE(h.C<QLineEdit>("EdEjeXEtiqueta")->text(), QStringLiteral("Dosis"));
    // Icons have no comparison by content, so the cache key is used. Orientation 1 shows image 3
    // and orientation 0 shows image 4.
    QCOMPARE(h.C<QToolButton>("sbEscalaEjeXOrientacion")->icon().cacheKey(),
             h.imagenes[3].cacheKey());
    QCOMPARE(h.C<QToolButton>("sbEjeYEscalaOrientacion")->icon().cacheKey(),
             h.imagenes[4].cacheKey());
    QCOMPARE(h.C<QLineEdit>("EdEjeYEtiqueta")->text(), QStringLiteral("Peso"));
    QCOMPARE(h.C<QSpinBox>("SEEjeyDecimales")->value(), 1);
    QCOMPARE(h.C<QSpinBox>("SEEjeYTicks")->value(), y.GetTicks());
    // The box has no stored flag behind it here: it is checked exactly when the axis minimum
    // equals its base.
    QCOMPARE(h.C<QCheckBox>("cbSeguirAlMinimo")->isChecked(), y.FMin == y.Fbase);
    QVERIFY(!h.C("cbSeguirAlMinimo")->isHidden());
    QVERIFY(!h.C("ToolBarEjeY")->isHidden());
    QCOMPARE(h.C<QListWidget>("LbSeries")->count(), 1);
    QCOMPARE(h.C<QListWidget>("LbSeries")->item(0)->text(), QStringLiteral("serie de Rendimiento"));
    QVERIFY(!h.C("LbSeries")->isHidden());
    // The size shown is that of the first point of the first series.
    QCOMPARE(h.C<QSpinBox>("UpDownTamanio")->value(), numerico->getSerie(0)->GetItem(0)->GetSize());
    // Real X scale: no category controls, the cut lines under the maximum field.
    QVERIFY(h.C("seEjeXNumeroCategoriasVisibles")->isHidden());
    QVERIFY(h.C("lbCategoriasEjeX")->isHidden());
    QCOMPARE(h.C("MemoEjeXPuntosdeCorte")->geometry(), QRect(30, 40 + 21 + 4, 90, 67));
    QVERIFY(e.w.ItemGrillaVisible->isChecked());
    // One full repaint, one snapshot.
    QCOMPARE(numerico->instantaneas, 1);
    // The repaint request must be spent by the switch; if it stayed set, the graph would still
    // count as not drawn.
    QVERIFY(!numerico->FNeedRepaint);
    for (const auto& [manejador, llamadas] : h.manejadores)
      QVERIFY2(llamadas == 0, manejador.c_str());

    // The categorical X scale lays the cut lines at the bottom under the category list.
    e.w.TabSet->setCurrentIndex(1);
    // This time the index really changes, so the tab bar's signal runs the switch, without a
    // direct call.
    QVERIFY(!h.C("seEjeXNumeroCategoriasVisibles")->isHidden());
    // Two categories are shown on the axis, but the list below must still hold all three.
    QCOMPARE(h.C<QSpinBox>("seEjeXNumeroCategoriasVisibles")->value(), 2);
    QVERIFY(!h.C("lbCategoriasEjeX")->isHidden());
    QCOMPARE(h.C<QListWidget>("lbCategoriasEjeX")->count(), 3);
    QCOMPARE(h.C<QListWidget>("lbCategoriasEjeX")->item(1)->text(), QStringLiteral("Baguette"));
    // The top is at 300 - 65 = 235, so the cut lines take the full 200 of width and end at 300.
    QCOMPARE(h.C("MemoEjeXPuntosdeCorte")->geometry(), QRect(0, 300 - 65, 200, 65));
    // A categorical Y scale hides its group's controls but not its tool bar.
    QVERIFY(h.C("cbSeguirAlMinimo")->isHidden() && h.C("EdEjeYPotencia")->isHidden());
    QVERIFY(!h.C("ToolBarEjeY")->isHidden());
    // The first graph had its grid on, so the menu item must follow the current graph and not keep
    // its earlier mark.
    QVERIFY(!e.w.ItemGrillaVisible->isChecked());
    for (const auto& [manejador, llamadas] : h.manejadores)
      QVERIFY2(llamadas == 0, manejador.c_str());

    // A graph without series becomes current and nothing more.
    h.llamadas.clear();
    e.w.TabSet->setCurrentIndex(2);
    QCOMPARE(G, vacio);
    QVERIFY(h.llamadas.empty());
    QCOMPARE(vacio->instantaneas, 0);

    // Selecting the selected tab runs no switch.
    e.w.TabSet->setCurrentIndex(0);
    // The count is taken after coming back to the first tab, since that switch draws too; QTabBar
    // sends no change signal when the index stays the same.
    const int antes = numerico->instantaneas;
    e.w.TabSet->setCurrentIndex(0);
    QCOMPARE(numerico->instantaneas, antes);
  }

  void cadaOpcionHeredadaBloqueaSusControles() {
    Escena e;
    HerramientasDePrueba h;
    HerenciaDePrueba herencia;
    Agregar("modelo");
    GraficoContado* seguidor = Agregar("seguidor");
    // Only this graph follows a format, so moving between tabs 0 and 1 goes between a free graph
    // and a locked one.
    herencia.seguidor = seguidor;
    // Each row pairs an inherited option with the controls it locks; one option can lock several,
    // as the X ticks lock both the count and the inner ticks box.
    const std::pair<const char*, std::vector<const char*>> tabla[] = {
        {"CbTituloAtribGenerales", {"cbTituloVisible", "SbTituloFuente"}},
        {"CbTituloPosicion", {"sbTituloPosOriginal"}},
        {"cbTituloEtiqueta", {"edTitulo"}},
        {"CbEjeX_Minimo", {"edEjeXMin"}},
        {"CbEjeX_Maximo", {"edEjeXMax"}},
        {"CbEjeX_Decimales", {"SEEjeXDecimales"}},
        {"CbEjeX_Ticks", {"SEEjeXTicks", "cbEjeXTicksInteriores"}},
        {"CbEjeX_AtribEje", {"cbEjeXVisible", "GroupBox1", "ToolBarEjeX"}},
        {"CbEjeX_AtribEtiqueta", {"cbEjeXEtiquetaVisible", "tbEtiquetaEjeX"}},
        {"cbEjeX_Etiqueta", {"EdEjeXEtiqueta"}},
        {"CbEjeY_Minimo", {"edEjeYMin"}},
        {"CbEjeY_Maximo", {"edEjeYMax"}},
        {"CbEjeY_Decimales", {"SEEjeyDecimales"}},
        {"CbEjeY_Ticks", {"SEEjeYTicks", "cbEjeYTicksInteriores"}},
        {"CbEjeY_AtribEje", {"cbEjeYVisible", "GroupBox4", "ToolBarEjeY"}},
        {"CbEjeY_AtribEtiqueta", {"cbEjeYEtiquetaVisible", "tbEtiquetaEjeY"}},
        {"CbEjeY_Etiqueta", {"EdEjeYEtiqueta"}},
        {"", {"LbSeries", "lbCategoriasEjeX"}},  // the series attributes taken from the model
    };
    // The controls of all rows in one list: each row then checks that its own are locked and also
    // that the others stay enabled.
    std::vector<const char*> todos;
    for (const auto& fila : tabla)
      todos.insert(todos.end(), fila.second.begin(), fila.second.end());
    for (const auto& [opcion, controles] : tabla) {
      // Emptied each time, so exactly one option is in force and a lock cannot come from the row
      // before.
      herencia.herencia = {};
      if (*opcion)
        herencia.herencia.marcadas = {opcion};
      else
        herencia.herencia.rgAtributosdeSeries = 1;
      // The locks are worked out by the tab switch. Passing through tab 0 makes sure there is one,
      // as the last round may have ended on either tab.
      e.w.TabSet->setCurrentIndex(0);
      e.w.TabSet->setCurrentIndex(1);
      for (const char* control : todos) {
        // The names are compared as text through string_view; comparing the char pointers would
        // only compare addresses.
        const bool suyo = std::find(controles.begin(), controles.end(),
                                    std::string_view(control)) != controles.end();
        QVERIFY2(h.C(control)->isEnabled() != suyo, (std::string(opcion) + " " + control).c_str());
      }
      // A graph that follows no format has everything enabled.
      e.w.TabSet->setCurrentIndex(0);
      for (const char* control : todos) QVERIFY2(h.C(control)->isEnabled(), control);
    }
  }

  void laNavegacionComoTabla() {
    Escena e;
    for (const char* t : {"a", "b", "c"}) Agregar(t);
    struct Caso {
      const char* orden;
      int desde;
      int hasta;
    };
    // Going forward wraps round, from tab 2 to tab 0, while going back stops at the first: tab 0
    // stays at 0.
    const Caso casos[] = {
        {"AtajoSiguiente", 0, 1}, {"AtajoSiguiente", 2, 0}, {"AtajoAnterior", 2, 1},
        {"AtajoAnterior", 0, 0},  {"PrimeraImagen", 2, 0},  {"UltimaImagen", 0, 2},
    };
    for (const Caso& c : casos) {
      e.w.TabSet->setCurrentIndex(c.desde);
      Accion(e.w, c.orden)->trigger();
      QCOMPARE(e.w.TabSet->currentIndex(), c.hasta);
      QCOMPARE(G, Graficos->GetGrafico(c.hasta));
    }
    // The pointers identify the graphs by themselves, so the swaps below can be followed whatever
    // index each one has.
    TGrafico* a = Graficos->GetGrafico(0);
    TGrafico* b = Graficos->GetGrafico(1);
    TGrafico* c = Graficos->GetGrafico(2);
    // A caption of its own tells whether the text travels with its graph; the default captions are
    // just numbers.
    e.w.TabSet->setTabText(0, QStringLiteral("primero"));
    e.w.TabSet->setCurrentIndex(0);
    Accion(e.w, "AtajoIntercambiarSiguiente")->trigger();
    QCOMPARE(e.w.TabSet->currentIndex(), 1);
    // Captions move along with the graphs: b, now first, keeps " 1 ", and a takes "primero" to the
    // second tab. The current graph is still a, so the selection follows it.
    QCOMPARE(e.w.TabSet->tabText(0), QStringLiteral(" 1 "));
    QCOMPARE(e.w.TabSet->tabText(1), QStringLiteral("primero"));
    QCOMPARE(Graficos->GetGrafico(0), b);
    QCOMPARE(Graficos->GetGrafico(1), a);
    QCOMPARE(G, a);
    Accion(e.w, "AtajoIntercambiarAnterior")->trigger();
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QCOMPARE(Graficos->GetGrafico(0), a);
    QCOMPARE(e.w.TabSet->tabText(0), QStringLiteral("primero"));
    // At the ends a swap does nothing.
    Accion(e.w, "AtajoIntercambiarAnterior")->trigger();
    // The last tab is the other end: without a next graph to swap with, the order, the selection
    // and the caption must all stay.
    e.w.TabSet->setCurrentIndex(2);
    Accion(e.w, "AtajoIntercambiarSiguiente")->trigger();
    QCOMPARE(e.w.TabSet->currentIndex(), 2);
    QCOMPARE(Graficos->GetGrafico(0), a);
    QCOMPARE(Graficos->GetGrafico(2), c);
    QCOMPARE(e.w.TabSet->tabText(2), QStringLiteral(" 2 "));
  }

  // A graph read back from its snapshot has its tab selected without a pass: the caller
  // draws once it has switched undo off.
  void laPestanaDeUnGraficoRecargadoSeEligeSinDibujar() {
    Escena e;
    GraficoContado* a = Agregar("a");
    Agregar("b");
    GraficoContado* c = Agregar("c");
    // Selects the last tab, so c is current and the reload of a has to move the selection.
    e.w.Activar();
    QCOMPARE(e.w.TabSet->currentIndex(), 2);
    const QTemporaryDir carpeta;
    const std::string archivo = carpeta.filePath(QStringLiteral("a.tmp")).toStdString();
    TGraficos::guardargrafico(*a, archivo);
    // Changed after saving, so finding "a" again proves that the title was read from the file into
    // the same object.
    a->Titulo->SetText("cambiado");
    const int antes = a->instantaneas;
    Graficos->cargargrafico(*a, archivo);
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QCOMPARE(a->Titulo->FText, std::string("a"));
    // Leaves time for a drawing that might have been queued; the count would show it.
    QTest::qWait(20);
    QCOMPARE(a->instantaneas, antes);
    // Between the reload and the caller's pass the tab bar shows a while G is still c. Code that
    // runs in between must not take the selected tab for the current graph.
    QCOMPARE(G, c);
    // With undo off the next drawing takes no snapshot and then switches undo on again, so the
    // flag covers one drawing only. It has to be cleared just before the pass.
    a->Setundoactivo(false);
    e.w.TabSetClick();
    QCOMPARE(G, a);
    QCOMPARE(a->instantaneas, antes);
    QVERIFY(a->Fundoactivo);
  }

  void activarRestauraSinReacomodarYMuestraElUltimo() {
    Escena e;
    HerramientasDePrueba h;
    GraficoContado* primero = Agregar("primero");
    e.w.Activar();
    QCOMPARE(G, primero);
    QCOMPARE(primero->instantaneas, 1);
    e.w.showMinimized();
    // Minimizing depends on the window system, so the state is waited for before the next graph is
    // added.
    QTRY_VERIFY(e.w.isMinimized());
    GraficoContado* nuevo = Agregar("nuevo");
    // Only the calls made by the second Activar are kept, so the first entry tells whether the
    // tools window is brought forward before its controls are filled.
    h.llamadas.clear();
    e.w.Activar();
    QVERIFY(!e.w.isMinimized());
    QCOMPARE(e.w.TabSet->currentIndex(), 1);
    QCOMPARE(G, nuevo);
    QCOMPARE(h.llamadas.front(), std::string("AlFrente"));
    QCOMPARE(h.C<QLineEdit>("edTitulo")->text(), QStringLiteral("nuevo"));
    QCOMPARE(nuevo->instantaneas, 1);
    // No re-layout: the graph left behind keeps its undo flag.
    QTest::qWait(20);
    // A re-layout switches undo off for every graph. The flag still being on after the wait shows
    // that restoring the window was not taken for a resize.
    QVERIFY(primero->Fundoactivo);
  }

  void elRedimensionadoReacomodaLosGraficos() {
    Escena e;
    GraficoContado* a = Agregar("a");
    GraficoContado* b = Agregar("b");
    e.w.Activar();
    QVERIFY(DarTamanioDeImagen(e.w, 357, 353));
    // The hint gives the height before the width, the caption the width before the height: 357
    // wide and 353 high reads "353x357" here and "357 x 353" there.
    QCOMPARE(e.w.toolTip(), QStringLiteral("353x357"));
    QCOMPARE(e.w.windowTitle(), QString::fromUtf8("Gráficos ( 357 x 353 Pixeles)"));
    QCOMPARE(lastImage1width, 357);
    QCOMPARE(lastImage1height, 353);
    // The field for editing texts on the graph is put away by a resize: it lets go of its object
    // and is left with no size at the right edge of the picture, 357.
    QVERIFY(e.w.Edcomodin->Fobject == nullptr);
    QCOMPARE(e.w.Edcomodin->getLeft(), 357);
    QCOMPARE(e.w.Edcomodin->getWidth(), 0);
    QCOMPARE(e.w.Edcomodin->getHeight(), 0);
    QVERIFY(!a->Fundoactivo);  // every graph re-laid out, none snapshot
    // Still the one snapshot from Activar, although b, the current graph, was drawn again at the
    // new size.
    QCOMPARE(b->instantaneas, 1);
    QCOMPARE(e.w.Image1->Imagen().size(), QSize(357, 353));

    // With Shift held the margins take up the change, down to 20 at least.
    e.teclas = Qt::ShiftModifier;
    // The width grows from 357 to 377, so the margin goes from 50 to 70. The height falls from 353
    // to 333, which would take 30 down to 10, and the lower limit makes it 20.
    a->coordenadas->FMargenHorizontal = 50;
    a->coordenadas->FMargenVertical = 30;
    QVERIFY(DarTamanioDeImagen(e.w, 377, 333));
    QCOMPARE(a->coordenadas->FMargenHorizontal, 70);
    QCOMPARE(a->coordenadas->FMargenVertical, 20);
    QCOMPARE(b->coordenadas->FMargenVertical, 20);
    QCOMPARE(b->instantaneas, 1);

    // Nothing is re-laid out while the left button drags the border.
    e.teclas = {};
    e.botones = Qt::LeftButton;
    // The earlier re-layout left this flag off, so it is switched on by hand; a re-layout during
    // the drag would clear it again.
    a->Fundoactivo = true;
    QVERIFY(DarTamanioDeImagen(e.w, 300, 300));
    QCOMPARE(a->coordenadas->FMargenHorizontal, 70);
    QVERIFY(a->Fundoactivo);
    // The widget is already 300 x 300, but the image keeps the size of the last re-layout until
    // the button is released.
    QCOMPARE(e.w.Image1->Imagen().size(), QSize(377, 333));
    e.botones = {};

    // A graph whose drawing fails leaves the previous picture and a usable window.
    auto* falla = Agregar("falla", 0);
    falla->AddSerie(std::make_unique<SerieQueFalla>(falla));
    // Made current directly and not through its tab, so the first drawing of the failing series
    // happens in the resize.
    G = falla;
    const QImage antes = e.w.Image1->Imagen();
    QVERIFY(DarTamanioDeImagen(e.w, 320, 310));
    QCOMPARE(e.w.Image1->Imagen(), antes);
    // The failure must not block later drawings: another graph is shown, and at the size reached
    // while the drawing was failing.
    e.w.PrimerGrafico();
    QCOMPARE(G, a);
    QCOMPARE(e.w.Image1->Imagen().size(), QSize(320, 310));
  }

  void elRotuloDelTamanioSigueLaUnidadYElArchivo() {
    // The caption's numbers follow the regional settings, so the decimal point is fixed for the
    // texts expected below.
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    Escena e;
    prf_UnidadesTamanioGrafico = UnidadPulgadas;
    // At 96 pixels per inch, 384 x 192 pixels are 4.0 x 2.0 inches.
    QVERIFY(DarTamanioDeImagen(e.w, 384, 192));
    QCOMPARE(e.w.windowTitle(), QString::fromUtf8("Gráficos ( 4.0 x 2.0 plg)"));
    // The caption drops the folder and everything from the first dot on: "datos.v2.cgb" becomes
    // "datos", not "datos.v2".
    Graficos->filename = "/trabajos/datos.v2.cgb";
    TtamanioGrafico t;
    // The unit passed in is used in place of the preferred one, which is still inches: 4 x 2.54 =
    // 10.16 and 2 x 2.54 = 5.08, rounded to 10.2 and 5.1.
    e.w.MostrartamanioImagen(UnidadCentimetros, t);
    QCOMPARE(t.Rotulo, std::string("datos ( 10.2 x 5.1 cm)"));
    QCOMPARE(t.WPixels, 384);
    QCOMPARE(t.HPixels, 192);
    QCOMPARE(t.wtoh, 2.0);
  }

  void laAnimacionRecorreLosGraficos() {
    Escena e;
    e.w.AnimarGraficosClick();
    QVERIFY(!e.w.Timer1->isActive());  // no graph, no animation
    GraficoContado* a = Agregar("a");
    Agregar("b");
    GraficoContado* c = Agregar("c");
    e.w.Activar();
    QCOMPARE(c->instantaneas, 1);
    Accion(e.w, "ItemAnimar")->trigger();
    QVERIFY(e.w.Timer1->isActive());
    // The signal is sent by hand, so each step happens at once, without waiting for the 500 ms
    // interval.
    QVERIFY(QMetaObject::invokeMethod(e.w.Timer1, "timeout"));
    QCOMPARE(e.w.TabSet->currentIndex(), 0);  // from the last to the first
    QCOMPARE(G, a);
    // The animation goes round again and again; a snapshot at each step would fill the undo list
    // with unchanged graphs.
    QCOMPARE(a->instantaneas, 0);  // shown without a snapshot
    QMetaObject::invokeMethod(e.w.Timer1, "timeout");
    QCOMPARE(e.w.TabSet->currentIndex(), 1);
    // A click on the picture stops the animation.
    QTest::mouseClick(e.w.Image1, Qt::LeftButton);
    QVERIFY(!e.w.Timer1->isActive());
    // The same item starts and stops it, so two triggers leave the timer standing.
    Accion(e.w, "ItemAnimar")->trigger();
    Accion(e.w, "ItemAnimar")->trigger();
    QVERIFY(!e.w.Timer1->isActive());
  }

  void laRuedaElMenuYElPanel() {
    Escena e;
    Agregar("a");
    e.w.Activar();
    // Builds one notch of the wheel, 120 units, over the middle of the window. sendEvent delivers
    // it before returning, so the commands are already recorded when the next turn is sent.
    const auto rueda = [&](int delta, Qt::KeyboardModifiers teclas) {
      const QPointF centro(e.w.rect().center());
      QWheelEvent giro(centro, e.w.mapToGlobal(centro), QPoint(), QPoint(0, delta), Qt::NoButton,
                       teclas, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&e.w, &giro);
    };
    e.w.ordenes.clear();
    // Each modifier has its own command, and those held together all run in a fixed order: Alt the
    // default size, Ctrl the letters, Shift the separator. The sign of the turn gives the step, so
    // Alt and Shift turned back record "TamanioPorDefecto-1" and "Separador-1" with nothing for
    // the letters.
    rueda(120, Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    rueda(-120, Qt::AltModifier | Qt::ShiftModifier);
    rueda(-120, Qt::ControlModifier);
    QCOMPARE(e.w.ordenes,
             (std::vector<std::string>{"TamanioPorDefecto1", "Letras1", "Separador1",
                                       "TamanioPorDefecto-1", "Separador-1", "Letras-1"}));

    // Moved away from the corner so that a menu placed from the screen's origin, and not from the
    // window, would be noticed.
    e.w.move(40, 30);
    Accion(e.w, "AtajoMenu")->trigger();
    QTRY_VERIFY(e.w.MainGraphPopUpMenu->isVisible());
    QCOMPARE(e.w.MainGraphPopUpMenu->pos(), QPoint(e.w.x() + 100, e.w.y() + 100));
    e.w.MainGraphPopUpMenu->close();

    // The panel is asked to show this and every later drawing of the graph; it is made once.
    struct PanelQueCuenta final : TPanelDeGrafico {
      QSize Tamanio() const override { return {10, 10}; }
      void TomarImagen(const QImage&) override {}
      void Limpiar() override {}
      const QImage& Imagen() const override { return imagen; }
      void Refrescar() override { ++refrescos; }
      void SoltarGrafico() override {}
      QImage imagen;
      int refrescos = 0;
    };
    // A plain pointer to watch the panel by; the graph owns it through FPanel.
    PanelQueCuenta* panel = nullptr;
    int hechos = 0;
    InstalarCreadorDePanel([&](TGrafico&) -> std::unique_ptr<TPanelDeGrafico> {
      ++hechos;
      auto nuevo = std::make_unique<PanelQueCuenta>();
      panel = nuevo.get();
      return nuevo;
    });
    Accion(e.w, "ItemMostrarEnPanelSeparado")->trigger();
    QVERIFY(panel);
    QCOMPARE(G->FPanel.get(), static_cast<TPanelDeGrafico*>(panel));
    QCOMPARE(panel->refrescos, 1);
    // An ordinary drawing, not started from the menu, must refresh the panel too: the count goes
    // from 1 to 2.
    G->Show();
    QCOMPARE(panel->refrescos, 2);
    Accion(e.w, "ItemMostrarEnPanelSeparado")->trigger();
    QCOMPARE(hechos, 1);
    // The installed creator holds references to locals of this test, so it is removed before they
    // go out of scope.
    InstalarCreadorDePanel({});
  }

  void elCambioDeCaminoDeDibujoAlternaYRedibuja() {
    Escena e;
    GraficoContado* a = Agregar("a");
    e.w.Activar();
    // The drawing road is a global shared by all graphs. The second trigger below puts it back, so
    // later tests start with the same value.
    const bool antes = Direct2dSuported;
    Accion(e.w, "AtajoDibujo")->trigger();
    QCOMPARE(Direct2dSuported, !antes);
    // One snapshot from Activar and one from the redraw after the change.
    QCOMPARE(a->instantaneas, 2);
    Accion(e.w, "AtajoDibujo")->trigger();
    QCOMPARE(Direct2dSuported, antes);
  }

  void cerrarMinimizaYDestruirLiberaLaColeccion() {
    prueba::UiDePrueba ui;
    Coleccion coleccion;
    HerramientasDePrueba h;
    // Held by pointer because the test destroys the window midway and goes on to look at what is
    // left.
    auto w = std::make_unique<TGraphForm>();
    w->show();
    Agregar("a");
    Agregar("b");
    w->close();
    // Closing is turned into minimizing: the window stays alive and counts as shown, while the
    // tools window is told to close.
    QTRY_VERIFY(w->isMinimized());
    QVERIFY(!w->isHidden());
    QCOMPARE(h.llamadas, std::vector<std::string>{"Cerrar"});
    TGraficos* coleccionAntes = Graficos.get();
    w.reset();
    // The end of the window empties the collection but keeps the object, so pointers to the
    // collection stay good while those to its graphs do not.
    QCOMPARE(Graficos.get(), coleccionAntes);
    QCOMPARE(Graficos->Count(), 0);
    QVERIFY(G == nullptr);
    QVERIFY(GraphForm == nullptr);
    // The link can still be called once the window is gone: it returns a reference, so something
    // must answer, and it answers that there is no surface.
    QVERIFY(VentanaDeGraficosEnlazada().Lienzo() == nullptr);
  }
};

}  // namespace corvana::graph_window_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_widget_test::GraphWindowTest)
#include "graph_window_widget_test.moc"
