// The series menu of the graph tools window, offscreen on the real graph and tools windows:
// the state of its items when it opens, the colour commands by the parent menu's tag and the
// palette entry, brighter and darker colours, the derived series (smoothed copy and contour),
// visibility and the focus that follows it, a new Y axis, the order of a category X axis,
// symbols, bodies, error bars, point labels, connectors, envelopes, legend entries, deletion,
// marking for copy, and the road from the menu to the redrawn picture.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <functional>
#include <optional>
#include <vector>

#include "charts/axis.h"
#include "charts/contour_series.h"
#include "charts/format_inheritance_link.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/smoothed_series.h"
#include "charts/spanning_tree_link.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"
#include "core/ui/my_edit.h"
#include "tests/charts/format_inheritance_double.h"
#include "tests/charts/ui/graph_editing_scene.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_series_menu_widget_test {

namespace {

using prueba::EscenaDeHerramientas;
using prueba::kAzul;
using prueba::kRojo;
using prueba::Punto;

constexpr TColor kNegro = 0x000000;
constexpr TColor kBlanco = 0xFFFFFF;

using prueba::HerenciaDePrueba;

// A tree maker that is never called: the menu only asks whether one is installed.
TSerie& ArbolDePrueba(const TSerie&, TGrafico& g) { return *g.getSerie(0); }

// The Direct2D flag of the platform, restored when the test ends.
struct Direct2d {
  explicit Direct2d(bool valor) : antes(Direct2dSuported) { Direct2dSuported = valor; }
  ~Direct2d() { Direct2dSuported = antes; }
  bool antes;
};

QAction* Accion(const QWidget& w, const char* nombre) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

QAction* Submenu(const QWidget& w, const char* nombre) {
  auto* m = w.findChild<QMenu*>(QString::fromLatin1(nombre));
  if (!m) qFatal("no menu %s", nombre);
  return m->menuAction();
}

// The scene shown, with a graph of the named scatter series in its tab.
struct Escena {
  explicit Escena(const std::vector<std::string>& series = {"A", "B", "C"}, TColor color = kRojo) {
    escena.Mostrar();
    g = escena.Llenar(series, color);
  }
  TGraphToolsForm& w() const { return *escena.herramientas; }
  QListWidget& Lista() const { return *w().LbSeries; }
  TSerie& S(int i) const { return *g->getSerie(i); }
  // Selects the rows alone, the last one focused.
  void Seleccionar(const std::vector<int>& filas) const {
    QListWidget& lista = Lista();
    const QSignalBlocker bloqueo(&lista);
    lista.clearSelection();
    for (const int f : filas) lista.item(f)->setSelected(true);
    if (!filas.empty()) lista.setCurrentRow(filas.back(), QItemSelectionModel::NoUpdate);
  }
  // Refills the tools window from G, as the graph window does after a change of its series.
  void Refill() const { escena.grafica->TabSetClick(); }
  void Abrir() const { w().PopupMenuSerieTipoPopup(); }
  void Color(int tag, int k) const {
    QMenu* menu = tag == 2 ? w().Color2 : tag == 3 ? w().Color3 : w().Color4;
    QMenu graficos;
    graficos.setProperty("Tag", tag);
    emit w().ColorDePaletaElegido(tag >= 2 && tag <= 4 ? menu : &graficos, k);
  }
  prueba::CarpetaDeTrabajoDePrueba trabajo;
  EscenaDeHerramientas escena;
  TGrafico* g = nullptr;
};

// Makes the X axis a category axis of the given categories.
void EjeDeCategorias(TGrafico& g, const std::vector<std::string>& categorias) {
  TEjeX& x = *g.coordenadas->EjeX;
  x.LaEscala->SetTipo(tdCategoria);
  x.ListaCategorias = categorias;
}

// A scatter series on categories: item i at category etiquetas[i] with value ys[i].
void SerieEnCategorias(TGrafico& g, const std::string& nombre,
                       const std::vector<std::string>& etiquetas, const std::vector<double>& ys) {
  auto s = CrearSerieGrafica(stScatterPlot, &g);
  s->SetEtiqueta(nombre);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    auto* item = Punto<TScatterplotItem>(*s, 0, ys[i]);
    item->SetXlabel(etiquetas[i]);
  }
  s->Update();
  g.AddSerie(std::move(s));
}

}  // namespace

class GraphToolsSeriesMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // The items in the menu's order, with their names, captions and keys.
  void elMenuTieneSusItemsEnOrden() {
    Escena e;
    QStringList captions;
    for (const QAction* a : e.w().PopupMenuSerieTipo->actions()) captions << a->text();
    const QStringList esperados = {"Editar",
                                   "Color",
                                   "Iluminar color",
                                   "Oscurecer color",
                                   "Suavizar",
                                   "Dibujar contornos",
                                   "ARM",
                                   "Mostrar<->Ocultar",
                                   "Mostrar",
                                   "Ocultar",
                                   "Nuevo eje Y",
                                   "Ordenar eje X",
                                   "Símbolo",
                                   "Cuerpo",
                                   "Errores",
                                   "Identificadores",
                                   "Conectores",
                                   "Envolvente",
                                   "Leyenda visible/invisible",
                                   "Identificar puntos buscando por rótulos",
                                   "Borrar serie gráfica",
                                   "Copiar series para agregar a otros gráficos"};
    QCOMPARE(captions, esperados);
    const std::pair<const char*, QKeySequence> teclas[] = {
        {"ItemMostrarOcultarSeriesSeleccionadas", Qt::CTRL | Qt::Key_S},
        {"caso1", Qt::CTRL | Qt::Key_N},
        {"Etiqueta1", Qt::CTRL | Qt::Key_L},
        {"ItemIdentificadoresInvisibles", Qt::CTRL | Qt::Key_Space},
        {"ItemConectoresVisibles", Qt::CTRL | Qt::Key_C},
        {"ItemConectoresInvisibles", Qt::CTRL | Qt::ALT | Qt::Key_C},
        {"ItemIdentificarPorRotulos", Qt::CTRL | Qt::Key_B}};
    for (const auto& [nombre, tecla] : teclas) {
      QAction* a = Accion(e.w(), nombre);
      QCOMPARE(a->shortcut(), tecla);
      QCOMPARE(a->shortcutContext(), Qt::WidgetWithChildrenShortcut);
      QVERIFY2(e.w().actions().contains(a), nombre);
    }
    // The clocks are tags 15 and 16; the heptagon is hidden.
    QStringList simbolos;
    for (const QAction* a : e.w().MenuSimbolo->actions())
      if (a->isVisible()) simbolos << a->text() + "=" + QString::number(a->property("Tag").toInt());
    QCOMPARE(
        simbolos.join(' '),
        QStringLiteral("Círculo=0 Cuadrado=1 Triangulo (1)=2 Triangulo (2)=3 Rombo=4 Reloj (1)=15 "
                       "Reloj (2)=16 Pentágono=5 Hexágono=6 Octágono=8 Estrella*3 (1)=9 "
                       "Estrella*3 (2)=10 Estrella*4=11 Estrella*6=12 Estrella*8=13 Cruz=14"));
    QCOMPARE(e.w().findChild<QMenu*>("EspesorConectores")->title(), QStringLiteral("Espesor  "));
    QCOMPARE(e.w().findChild<QMenu*>("EspesorEnvolvente")->title(), QStringLiteral("Espesor  "));
  }

  // The five rules of the menu's opening.
  void alAbrirseElMenuSigueSusReglas() {
    Escena e({"A"});
    TGraphToolsForm& w = e.w();
    e.Seleccionar({0});
    // 1. The legend item only with a visible legend; 5. deleting needs two series.
    e.g->Leyenda->visible = false;
    e.Abrir();
    QVERIFY(!w.Leyendavisibleinvisible1->isVisible());
    QVERIFY(!w.Borrarseriegrfica1->isEnabled());
    e.g->Leyenda->visible = true;
    prueba::AgregarSerie(*e.g, "B", kAzul);
    e.Refill();
    e.Seleccionar({0});
    e.Abrir();
    QVERIFY(w.Leyendavisibleinvisible1->isVisible());
    QVERIFY(w.Borrarseriegrfica1->isEnabled());

    // 2. A format source whose series choice is above 0 locks the eight styling items.
    const char* const estilos[] = {"btNuevoEje",      "Simbolo",    "Cuerpo",     "Errores",
                                   "Identificadores", "Conectores", "Envolvente", "Color2"};
    const auto habilitado = [&w](const char* n) {
      if (auto* a = w.findChild<QAction*>(QString::fromLatin1(n))) return a->isEnabled();
      return Submenu(w, n)->isEnabled();
    };
    e.S(0).FPermiteVisualizarErrores = true;
    for (const int eleccion : {0, 1, 2}) {
      HerenciaDePrueba herencia;
      herencia.seguidor = e.g;
      herencia.herencia.rgAtributosdeSeries = eleccion;
      e.Abrir();
      for (const char* n : estilos) QVERIFY2(habilitado(n) == (eleccion == 0), n);
    }

    // 3. The focused series' flags, with every selected series of its kind.
    struct Banderas {
      bool simbolos, errores, suavizable, contorneable;
      TSerieTipo tipo;
    };
    const Banderas casos[] = {{true, false, true, true, stScatterPlot},
                              {false, true, false, false, stScatterPlot},
                              {false, false, false, false, stbiplot}};
    for (const Banderas& c : casos) {
      TSerie& s = e.S(0);
      s.FSimbolosDiferentes = c.simbolos;
      s.FPermiteVisualizarErrores = c.errores;
      s.FSuavizable = c.suavizable;
      s.Fcontorneable = c.contorneable;
      s.FTipo = c.tipo;
      e.Seleccionar({0});
      e.Abrir();
      QCOMPARE(w.MenuSimbolo->menuAction()->isEnabled(), c.simbolos);
      QCOMPARE(w.MenuErrores->menuAction()->isEnabled(), c.errores);
      QCOMPARE(w.ItemSuavizar->isEnabled(), c.suavizable);
      QCOMPARE(w.ItemDibujarContornos->isVisible(), c.contorneable);
      QCOMPARE(w.ItemIdentificarPorRotulos->isEnabled(),
               c.suavizable || c.contorneable || c.tipo == stbiplot);
      // "ARM" needs points that can be linked to table rows, and a tree maker: the analyses
      // install theirs, and without one the item stays hidden.
      QVERIFY(!w.itemMST->isVisible());
      InstalarArbolDeLaSerie(ArbolDePrueba);
      e.Abrir();
      QCOMPARE(w.itemMST->isVisible(), c.tipo == stScatterPlot);
      InstalarArbolDeLaSerie(nullptr);
    }
    // Rows of two kinds: no focused series.
    e.S(0).FTipo = stScatterPlot;
    e.S(0).FSuavizable = true;
    e.S(1).FTipo = StbarPlot;
    e.Seleccionar({0, 1});
    e.Abrir();
    QVERIFY(!w.ItemSuavizar->isEnabled());
    QVERIFY(!w.MenuSimbolo->menuAction()->isEnabled());
    QVERIFY(!w.ItemDibujarContornos->isVisible());
    e.S(1).FTipo = stScatterPlot;

    // 4. With one row, sorting the X axis needs a category scale.
    e.Seleccionar({0});
    e.Abrir();
    QVERIFY(!w.OrdenarejeX->menuAction()->isEnabled());
    e.g->coordenadas->EjeX->LaEscala->SetTipo(tdCategoria);
    e.Abrir();
    QVERIFY(w.OrdenarejeX->menuAction()->isEnabled());
  }

  // The colour by the parent's tag t and the palette entry k (1 red, 27 white, 29 the
  // series' own).
  void elColorSigueAlTagYALaEntrada() {
    struct Caso {
      const char* nombre;
      int tag, k;
      TSerieTipo tipoB;
      std::function<void(Escena&)> verificar;
    };
    const Caso casos[] = {
        {"serie roja", 2, 1, stScatterPlot,
         [](Escena& e) {
           for (int i : {0, 1}) {
             QCOMPARE(e.S(i).Fbrush.Color, kRojo);
             // The pens that had the old colour follow it; the others stay.
             QCOMPARE(e.S(i).FConnector.Pen.Color, kRojo);
             QCOMPARE(e.S(i).FVectores.Pen.Color, kRojo);
           }
           QCOMPARE(e.S(0).FEnvelope.FPen.Color, kRojo);
           QCOMPARE(e.S(1).FEnvelope.FPen.Color, TColor(0x00FF00));
           QCOMPARE(e.S(2).Fbrush.Color, kNegro);
         }},
        {"serie de la ultima", 2, 29, stScatterPlot,
         [](Escena& e) {
           QCOMPARE(e.S(0).Fbrush.Color, kAzul);
           QCOMPARE(e.S(1).Fbrush.Color, kAzul);
           QCOMPARE(e.S(0).FConnector.Pen.Color, kAzul);
         }},
        {"conectores propios", 3, 29, stScatterPlot,
         [](Escena& e) {
           QCOMPARE(e.S(0).FConnector.Pen.Color, kNegro);
           QCOMPARE(e.S(1).FConnector.Pen.Color, kAzul);
           QVERIFY(e.S(0).FConnector.FVisible && e.S(1).FConnector.FVisible);
           QVERIFY(!e.S(2).FConnector.FVisible);
           QCOMPARE(e.S(1).Fbrush.Color, kAzul);
         }},
        {"vectores del arbol", 3, 1, stTreePlot,
         [](Escena& e) {
           QCOMPARE(e.S(1).FVectores.Pen.Color, kRojo);
           QCOMPARE(e.S(1).FConnector.Pen.Color, kAzul);
           QVERIFY(!e.S(1).FConnector.FVisible);
           QCOMPARE(e.S(0).FConnector.Pen.Color, kRojo);
           QVERIFY(e.S(0).FConnector.FVisible);
         }},
        {"envolvente", 4, 1, stScatterPlot,
         [](Escena& e) {
           for (int i : {0, 1}) {
             QCOMPARE(e.S(i).FEnvelope.FPen.Color, kRojo);
             QVERIFY(e.S(i).FEnvelope.FVisible);
           }
           QVERIFY(!e.S(2).FEnvelope.FVisible);
         }},
        {"fondo del grafico", 5, 27, stScatterPlot,
         [](Escena& e) {
           QCOMPARE(e.g->FColor, kBlanco);
           QCOMPARE(e.S(0).Fbrush.Color, kNegro);
         }},
    };
    for (const Caso& c : casos) {
      Escena e({"A", "B", "C"}, kNegro);
      e.g->FColor = 0x808080;
      e.S(1).Fbrush.Color = kAzul;
      e.S(1).FTipo = c.tipoB;
      for (int i : {0, 1}) {
        TSerie& s = e.S(i);
        s.FConnector.Pen.Color = s.Fbrush.Color;
        s.FVectores.Pen.Color = s.Fbrush.Color;
        s.FConnector.SetVisible(false);
      }
      e.S(0).FEnvelope.FPen.Color = kNegro;
      e.S(1).FEnvelope.FPen.Color = 0x00FF00;
      e.Seleccionar({0, 1});
      e.Color(c.tag, c.k);
      qInfo("%s", c.nombre);
      c.verificar(e);
    }
  }

  // The graph window's "Color de fondo" lists the palette and paints the background through
  // this window's colour command.
  void elColorDeFondoDeLaVentanaDeGraficosPintaElFondo() {
    Escena e({"A", "B"}, kNegro);
    e.g->FColor = 0x808080;
    const QList<QAction*> entradas = e.escena.grafica->ColorDeFondo->actions();
    QCOMPARE(entradas.size(), TPaleta::Entradas);
    entradas.at(1)->trigger();
    QCOMPARE(e.g->FColor, kRojo);
    QCOMPARE(e.S(0).Fbrush.Color, kNegro);
  }

  // "nuevo" asks the colour dialog once; a cancel changes nothing.
  void nuevoPreguntaUnaVezYCancelarNoCambiaNada() {
    Escena e({"A", "B"}, kNegro);
    int preguntas = 0;
    std::optional<TColor> respuesta;
    std::vector<TColor> abiertos;
    e.g->Paleta->TheColorDialog = [&](TColor inicial) {
      ++preguntas;
      abiertos.push_back(inicial);
      return respuesta;
    };
    e.Seleccionar({0, 1});
    // The dialog opens at the colour each submenu changes, as the last selected series has it.
    e.S(1).Fbrush.Color = 0x0000C0;
    e.S(1).FConnector.Pen.Color = 0x00C000;
    e.S(1).FEnvelope.FPen.Color = 0xC00000;
    e.g->FColor = 0xC0C0C0;
    const std::string antes = prueba::Registro(*e.g);
    for (const int tag : {2, 3, 4, 5}) e.Color(tag, TPaleta::ColorNuevo);
    QCOMPARE(preguntas, 4);
    QCOMPARE(abiertos, (std::vector<TColor>{0x0000C0, 0x00C000, 0xC00000, 0xC0C0C0}));
    QCOMPARE(prueba::Registro(*e.g), antes);
    respuesta = 0x123456;
    e.Color(2, TPaleta::ColorNuevo);
    QCOMPARE(preguntas, 5);
    QCOMPARE(e.S(0).Fbrush.Color, TColor(0x123456));
    QCOMPARE(e.S(1).Fbrush.Color, TColor(0x123456));
  }

  // Tags 1 and 6 colour the background and the text of the label under edit in the graph
  // window, and end the edit; "nuevo" asks once.
  void lasEtiquetasDelGraficoTomanElColor() {
    prueba::EscenaDeEdicion e;
    TTitulo& libre = e.Libre();
    int preguntas = 0;
    e.g->Paleta->TheColorDialog = [&preguntas](TColor) -> std::optional<TColor> {
      ++preguntas;
      return TColor(0x00FF00);
    };
    QMenu fondo, texto;
    fondo.setProperty("Tag", 1);
    texto.setProperty("Tag", 6);
    e.escena.grafica->Edcomodin->Fobject = nullptr;
    // Nothing under edit: nothing happens.
    emit e.h().ColorDePaletaElegido(&fondo, 1);
    QVERIFY(!libre.FfondoEditado);

    e.Clic(prueba::Centro(prueba::Caja(libre)));
    e.w().EditarTextoClick();
    QCOMPARE(e.Editado(), &libre);
    emit e.h().ColorDePaletaElegido(&fondo, 1);
    QCOMPARE(libre.brush.Color, kRojo);
    QVERIFY(libre.FfondoEditado);
    QCOMPARE(e.Editado(), nullptr);

    e.Clic(prueba::Centro(prueba::Caja(libre)));
    e.w().EditarTextoClick();
    emit e.h().ColorDePaletaElegido(&texto, TPaleta::ColorNuevo);
    QCOMPARE(preguntas, 1);
    QCOMPARE(libre.Font.Color, TColor(0x00FF00));
    QCOMPARE(libre.brush.Color, kRojo);
    QCOMPARE(e.Editado(), nullptr);
    // "de la serie" keeps the text's colour.
    e.Clic(prueba::Centro(prueba::Caja(libre)));
    e.w().EditarTextoClick();
    emit e.h().ColorDePaletaElegido(&texto, TPaleta::ColorDeLaSerie);
    QCOMPARE(libre.Font.Color, TColor(0x00FF00));
    QCOMPARE(preguntas, 1);
  }

  // Brighter: opacity down by 0.2 to at least 0.05 and Light(c, 50). Darker: with Direct2D the
  // opacity up by 0.2 to at most 1, without it Dark(c, 90). Values from
  // graph_tools_series_menu_reference.R.
  void iluminarYOscurecer() {
    struct Caso {
      const char* item;
      bool direct2d;
      double opacidad;
      TColor color;
      double opacidadFinal;
      TColor colorFinal;
    };
    const Caso casos[] = {
        {"ItemIlumninarColor", true, 1.0, 0x0000FF, 0.8, 0x8080FF},
        {"ItemIlumninarColor", false, 0.2, 0x204060, 0.05, 0x90A0B0},
        {"ItemOscurecerColor", true, 0.5, 0x0000FF, 0.7, 0x0000FF},
        {"ItemOscurecerColor", true, 0.9, 0x0000FF, 1.0, 0x0000FF},
        {"ItemOscurecerColor", false, 0.5, 0x0000FF, 0.5, 0x0000E6},
        {"ItemOscurecerColor", false, 1.0, 0x204060, 1.0, 0x1D3A56},
    };
    Escena e({"A", "B"});
    for (const Caso& c : casos) {
      const Direct2d plataforma(c.direct2d);
      e.S(0).Fopacity = c.opacidad;
      e.S(0).Fbrush.Color = c.color;
      e.S(1).Fopacity = 1;
      e.S(1).Fbrush.Color = kAzul;
      e.Seleccionar({0});
      Accion(e.w(), c.item)->trigger();
      QVERIFY2(qAbs(e.S(0).Fopacity - c.opacidadFinal) < 1e-12, c.item);
      QCOMPARE(e.S(0).Fbrush.Color, c.colorFinal);
      QCOMPARE(e.S(1).Fbrush.Color, kAzul);
      QCOMPARE(e.S(1).Fopacity, 1.0);
    }
  }

  // A series of 150 items gets "S_suavizada": LOWESS at a fraction of 0.33333, the next palette
  // colour, Y and X in its matrix, on S's Y axis; a series without items gets none.
  void suavizarAgregaUnaCopiaSuavizada() {
    Escena e({"Otra"});
    auto s = CrearSerieGrafica(stScatterPlot, e.g);
    s->SetEtiqueta("S");
    for (int i = 0; i < 150; ++i) Punto<TScatterplotItem>(*s, i, (i * 37) % 11);
    s->Update();
    e.g->AddSerie(std::move(s));
    auto vacia = CrearSerieGrafica(stScatterPlot, e.g);
    vacia->SetEtiqueta("Vacia");
    e.g->AddSerie(std::move(vacia));
    e.S(1).AgregarEje();
    TTitulo& tituloY = *e.g->coordenadas->PrimerEjeY().etiqueta;
    tituloY.setEditado(false);
    e.Refill();
    e.Seleccionar({1, 2});
    e.Abrir();
    QVERIFY(e.w().ItemSuavizar->isEnabled());
    e.w().ItemSuavizar->trigger();

    QCOMPARE(e.g->Count(), 4);
    auto* suavizada = dynamic_cast<TSerieSuavizada*>(e.g->getSerie(3));
    QVERIFY(suavizada);
    QCOMPARE(suavizada->getetiqueta(), std::string("S_suavizada"));
    QCOMPARE(suavizada->FTipo, stSmootedScatterPlot);
    QCOMPARE(suavizada->FTipoSuavizado, stRegLocPonderada);
    QCOMPARE(suavizada->FPR1, 0.33333);
    // Three series before it: palette entry (3 + 1) mod 26 + 1, "gris1".
    QCOMPARE(suavizada->Fbrush.Color, TColor(0xDDDDDD));
    QCOMPARE(suavizada->datos.GetRows(), 150);
    QCOMPARE(suavizada->datos.GetColumns() >= 2, true);
    for (const int i : {0, 7, 149}) {
      QCOMPARE(suavizada->datos.Getvalue(i + 1, 1), double((i * 37) % 11));
      QCOMPARE(suavizada->datos.Getvalue(i + 1, 2), double(i));
    }
    QCOMPARE(suavizada->FEjeY, e.S(1).FEjeY);
    QVERIFY(e.S(1).FEjeY != &e.g->coordenadas->PrimerEjeY());
    QVERIFY(suavizada->Count() > 0);
    QVERIFY(!tituloY.FEditado);
    // The window was refilled with the new series.
    QCOMPARE(e.Lista().count(), 4);
  }

  // One contour per selected series of more than one item: kind 16, size 0, non-parametric,
  // S's colour, one row per data value with its case; the axes' limits marked edited.
  void dibujarContornosAgregaUnContornoPorSerie() {
    Escena e({"Uno"});
    e.S(0).limpiar();
    Punto<TScatterplotItem>(e.S(0), 1, 1);
    e.S(0).Update();
    auto s = CrearSerieGrafica(stScatterPlot, e.g);
    s->SetEtiqueta("S");
    s->Fbrush.Color = kAzul;
    const double valores[4][2] = {{1, 2}, {3, 5}, {2, 8}, {4, 1}};
    for (int i = 0; i < 4; ++i) {
      auto* item = Punto<TScatterplotItem>(*s, i + 1, valores[i][0]);
      item->FDatos.Setvalue(2, valores[i][1]);
      item->FCasos.Setvalue(1, 10 * i + 1);
      item->FCasos.Setvalue(2, i == 2 ? -4 : 10 * i + 2);
    }
    s->Update();
    e.g->AddSerie(std::move(s));
    e.Refill();
    e.Seleccionar({0, 1});
    Accion(e.w(), "Dibujarcontornos")->trigger();

    QCOMPARE(e.g->Count(), 3);
    auto* contorno = dynamic_cast<TseriedeContornos*>(e.g->getSerie(2));
    QVERIFY(contorno);
    QCOMPARE(contorno->getetiqueta(), std::string("S_contorno"));
    QCOMPARE(contorno->FTipo, stCountorPlot);
    QCOMPARE(contorno->FSize, 0);
    QCOMPARE(contorno->contorno, ctNoParametrico);
    QCOMPARE(contorno->Fbrush.Color, kAzul);
    QCOMPARE(contorno->datos.GetRows(), 8);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j) {
        const int fila = 2 * i + j + 1;
        QCOMPARE(contorno->datos.Getvalue(fila, 1), valores[i][j]);
        QCOMPARE(contorno->datos.Getvalue(fila, 2), double(i + 1));
        QCOMPARE(contorno->datos.GetCaso(fila, 2),
                 std::intptr_t(i == 2 && j == 1 ? 0 : 10 * i + j + 1));
      }
    // Every point takes part in the hull.
    QVERIFY(contorno->DatosXY.GetRows() > 0);
    const TEje& x = *e.g->coordenadas->EjeX;
    const TEje& y = e.g->coordenadas->PrimerEjeY();
    QVERIFY(x.FMinimoEditado && x.FMaximoEditado && y.FMinimoEditado && y.FMaximoEditado);
    QCOMPARE(e.Lista().count(), 3);
  }

  // Show, hide, toggle; hiding the last visible selected series moves the focus to the first
  // unselected visible one and shows its panel when those series share its kind.
  void visibilidadYFocoQueLaSigue() {
    Escena e({"A", "B", "C"});
    TGraphToolsForm& w = e.w();
    e.Seleccionar({1, 2});
    Accion(w, "ItemOcultarSeriesSeleccionadas")->trigger();
    QVERIFY(e.S(0).FVisible && !e.S(1).FVisible && !e.S(2).FVisible);
    QCOMPARE(e.Lista().currentRow(), 0);
    QCOMPARE(prueba::Seleccionadas(e.Lista()), std::vector<int>({0}));
    QVERIFY(w.cbLbSeriesML->isChecked());

    e.Seleccionar({1, 2});
    Accion(w, "ItemMostrarSeriesSeleccionadas")->trigger();
    QVERIFY(e.S(1).FVisible && e.S(2).FVisible);
    QCOMPARE(prueba::Seleccionadas(e.Lista()), std::vector<int>({1, 2}));

    e.Seleccionar({0, 2});
    Accion(w, "ItemMostrarOcultarSeriesSeleccionadas")->trigger();
    QVERIFY(!e.S(0).FVisible && e.S(1).FVisible && !e.S(2).FVisible);
    QCOMPARE(prueba::Seleccionadas(e.Lista()), std::vector<int>({1}));

    // The series left in view are bars: the focus brings their panel.
    Escena barras({"A"});
    for (const char* n : {"B", "C"}) {
      auto b = CrearSerieGrafica(StbarPlot, barras.g);
      b->SetEtiqueta(n);
      Punto<TBarPlotItem>(*b, 1, 2);
      b->Update();
      barras.g->AddSerie(std::move(b));
    }
    barras.Refill();
    auto* errores = barras.w().findChild<QWidget*>("gbErrores");
    barras.Seleccionar({0});
    QVERIFY(!errores->isVisibleTo(&barras.w()));
    Accion(barras.w(), "ItemOcultarSeriesSeleccionadas")->trigger();
    QCOMPARE(barras.Lista().currentRow(), 1);
    QVERIFY(errores->isVisibleTo(&barras.w()));
  }

  // A new axis only for series sharing theirs, repeated in followers by name or by position.
  void nuevoEjeYSoloParaEjesCompartidos() {
    for (const int eleccion : {1, 2}) {
      Escena e({"A", "B", "C"});
      // Outside the collection, so that G stays; released before G.
      auto seguidor = std::make_unique<TGrafico>();
      for (const char* n : {"C", "A", "B"}) prueba::AgregarSerie(*seguidor, n, kAzul);
      TGrafico* f = seguidor.get();
      e.g->HerenciadeFormato.rgAtributosdeSeries = eleccion;
      f->SubsCribirAlFormatoDe(e.g);
      e.S(2).AgregarEje();
      f->getSerie(0)->AgregarEje();
      const int ejes = e.g->coordenadas->EjesY->Count();
      e.Seleccionar({0, 2});
      Accion(e.w(), "btNuevoEje")->trigger();
      QCOMPARE(e.g->coordenadas->EjesY->Count(), ejes + 1);
      QVERIFY(e.S(0).FEjeY != e.S(1).FEjeY);
      QCOMPARE(e.S(0).FEjeY->FSubscriptores.size(), std::size_t(1));
      // By name A is the follower's second series and C its first, alone already; by position
      // rows 0 and 2 are C, alone, and B, which shared its axis with A.
      QCOMPARE(f->coordenadas->EjesY->Count(), 3);
      const TSerie& movida = *f->getSerie(eleccion == 1 ? 1 : 2);
      QCOMPARE(movida.FEjeY->FSubscriptores.size(), std::size_t(1));
      QCOMPARE(f->getSerie(eleccion == 1 ? 2 : 1)->FEjeY->FSubscriptores.size(), std::size_t(1));
    }
  }

  // Alphabetically, and by the mean Y of each category over the selected series, the longest
  // one naming the categories; a category without values sorts first when increasing.
  void ordenarEjeX() {
    Escena e(std::vector<std::string>{});
    EjeDeCategorias(*e.g, {"b", "C", "a"});
    // Item j of S1 names the category of item j of every selected series.
    SerieEnCategorias(*e.g, "S1", {"b", "a"}, {5, 1});
    SerieEnCategorias(*e.g, "S2", {"C"}, {3});
    e.Refill();
    TEjeX& x = *e.g->coordenadas->EjeX;
    e.S(0).FOrdenada = e.S(1).FOrdenada = true;
    e.Seleccionar({0, 1});
    Accion(e.w(), "Alfabeticamente1")->trigger();
    QCOMPARE(x.ListaCategorias, std::vector<std::string>({"a", "b", "C"}));
    QVERIFY(!e.S(0).FOrdenada && !e.S(1).FOrdenada);

    // Keys: b (5 + 3) / 2 = 4, a 1, C none.
    e.Seleccionar({0, 1});
    Accion(e.w(), "OrdenarejeXsegun1")->trigger();
    QCOMPARE(x.ListaCategorias, std::vector<std::string>({"C", "a", "b"}));
    e.Seleccionar({0, 1});
    Accion(e.w(), "OrdenarejeXsegun2")->trigger();
    QCOMPARE(x.ListaCategorias, std::vector<std::string>({"b", "a", "C"}));
    // The shorter series alone: its own label.
    e.Seleccionar({1});
    Accion(e.w(), "OrdenarejeXsegun2")->trigger();
    QCOMPARE(x.ListaCategorias.front(), std::string("C"));
  }

  // Symbols by tag, bodies, error bars, point labels (their kinds enabled by the focused
  // series' kind), connectors (the vectors of kinds 11 and 25), envelope and legend entries.
  void lasOrdenesDeEstilo() {
    Escena e({"A", "B"});
    TGraphToolsForm& w = e.w();
    const auto elegir = [&](const char* nombre) {
      e.Seleccionar({0});
      Accion(w, nombre)->trigger();
    };
    const Tsimbolo otro = e.S(1).FSimbolo;
    const std::pair<const char*, Tsimbolo> simbolos[] = {{"ItemReloj1", reloj1},
                                                         {"ItemReloj2", reloj2},
                                                         {"ItemPentagono", pentagono},
                                                         {"ItemCruz", cruz},
                                                         {"ItemCirculo", circulo}};
    for (const auto& [nombre, simbolo] : simbolos) {
      elegir(nombre);
      QCOMPARE(e.S(0).FSimbolo, simbolo);
    }
    QCOMPARE(e.S(1).FSimbolo, otro);

    TSerie& s = e.S(0);
    const bool relleno = s.FRellenoCuerpoVisible, borde = s.FBordeCuerpoVisible;
    elegir("RellenoVacio");
    elegir("ConSinBorde");
    QCOMPARE(s.FRellenoCuerpoVisible, !relleno);
    QCOMPARE(s.FBordeCuerpoVisible, !borde);
    const std::pair<const char*, TBrushStyle> rellenos[] = {{"LineasHorizontales", bsHorizontal},
                                                            {"DiagonalesAdelante", bsFDiagonal},
                                                            {"DiagonalesAtras", bsBDiagonal},
                                                            {"LineasCruzadas", bsCross},
                                                            {"DiagonalesCruzadas", bsDiagCross},
                                                            {"LineasVerticales", bsVertical},
                                                            {"RellenoSolido", bsSolid}};
    for (const auto& [nombre, estilo] : rellenos) {
      elegir(nombre);
      QCOMPARE(s.Fbrush.Style, estilo);
    }

    s.FError.UpVisible = s.FError.DownVisible = false;
    elegir("ErroresVisiblesSuperior");
    QVERIFY(s.FError.UpVisible && !s.FError.DownVisible);
    elegir("ErroresVisiblesAmbos");
    QVERIFY(s.FError.UpVisible && s.FError.DownVisible);
    elegir("ErroresInvisiblesInferior");
    QVERIFY(s.FError.UpVisible && !s.FError.DownVisible);
    const bool brazo = s.FError.BrazoVisible, fin = s.FError.BarradeTerminacionVisible;
    elegir("Brazos");
    elegir("Terminaciones");
    QCOMPARE(s.FError.BrazoVisible, !brazo);
    QCOMPARE(s.FError.BarradeTerminacionVisible, !fin);

    const std::pair<const char*, TTipoDeIdentificador> rotulos[] = {
        {"caso1", idCaso}, {"Y1", IdY}, {"X1", idX}, {"XY1", IdXY}, {"Etiqueta1", idalfa}};
    for (const auto& [nombre, tipo] : rotulos) {
      s.FIdentificador.FVisible = false;
      elegir(nombre);
      QCOMPARE(s.FIdentificador.Tipo, tipo);
      QVERIFY(s.FIdentificador.FVisible);
    }
    elegir("ItemIdentificadoresInvisibles");
    QVERIFY(!s.FIdentificador.FVisible);
    QVERIFY(!e.S(1).FIdentificador.FVisible);
    elegir("FondoTransparenteIdentificadores");
    QCOMPARE(s.FIdentificador.brush.Style, bsClear);
    e.Seleccionar({0, 1});
    e.S(1).Fbrush.Color = kAzul;
    emit w.ColorDePaletaElegido(w.Color5, TPaleta::ColorDeLaSerie);
    QCOMPARE(s.FIdentificador.brush.Color, s.Fbrush.Color);
    QCOMPARE(s.FIdentificador.brush.Style, bsSolid);
    QCOMPARE(e.S(1).FIdentificador.brush.Color, kAzul);
    int preguntas = 0;
    e.g->Paleta->TheColorDialog = [&preguntas](TColor) -> std::optional<TColor> {
      return ++preguntas == 1 ? std::optional<TColor>(0x00FF00) : std::nullopt;
    };
    emit w.ColorDePaletaElegido(w.Color5, TPaleta::ColorNuevo);
    QCOMPARE(preguntas, 2);
    QCOMPARE(s.FIdentificador.brush.Color, TColor(0x00FF00));
    QCOMPARE(e.S(1).FIdentificador.brush.Color, kAzul);

    // Which label kinds each focused kind allows: caso, (Y), (X), (X,Y), Rótulos.
    const std::pair<TSerieTipo, QString> tipos[] = {
        {stScatterPlot, "11111"}, {stPiePlot, "00001"},    {stStackBarPlot, "01111"},
        {stTreePlot, "00101"},    {sthistograma, "01110"}, {ststarplot, "00001"},
        {stCountorPlot, "01111"}, {stDensidad, "00000"},   {stPareto, "01110"}};
    for (const auto& [tipo, permitidos] : tipos) {
      s.FTipo = tipo;
      e.Seleccionar({0});
      w.IdentificadoresVisiblesPopup();
      QString hay;
      for (const char* n : {"caso1", "Y1", "X1", "XY1", "Etiqueta1"})
        hay += Accion(w, n)->isEnabled() ? '1' : '0';
      QCOMPARE(hay, permitidos);
    }
    s.FTipo = stScatterPlot;

    // Connectors, and the vectors of trees and vector scatters.
    e.S(1).FTipo = StScatterPlotVectores;
    e.Seleccionar({0, 1});
    Accion(w, "ItemConectoresVisibles")->trigger();
    QVERIFY(s.FConnector.FVisible && e.S(1).FVectores.visible && !e.S(1).FConnector.FVisible);
    e.Seleccionar({0, 1});
    Accion(w, "EspesorConector4")->trigger();
    Accion(w, "ConectorLineasYPuntos1")->trigger();
    QCOMPARE(s.FConnector.Pen.Width, 4);
    QCOMPARE(e.S(1).FVectores.Pen.Width, 4);
    QCOMPARE(s.FConnector.Pen.Style, psDashDot);
    QCOMPARE(e.S(1).FVectores.Pen.Style, psDashDot);
    Accion(w, "ItemConectoresInvisibles")->trigger();
    QVERIFY(!s.FConnector.FVisible && !e.S(1).FVectores.visible);
    e.Seleccionar({0});
    Accion(w, "ConectoresAdelante")->trigger();
    QCOMPARE(s.FConnector.Plano, plAdelante);
    QCOMPARE(e.S(1).FConnector.Plano, plAtras);
    e.S(1).FTipo = stScatterPlot;
    s.FOrdenada = true;
    e.Seleccionar({0, 1});
    w.ConectoresPopup();
    QVERIFY(!w.ItemConectarSegunSecuencia->isEnabled());
    s.FOrdenada = false;
    w.ConectoresPopup();
    QVERIFY(w.ItemConectarSegunSecuencia->isEnabled());
    w.ItemConectarSegunSecuencia->trigger();
    QVERIFY(s.FConnector.FVisible && !s.FConnector.Fordenado);

    s.FEnvelope.FVisible = false;
    elegir("EspesorEnvolvente3");
    QVERIFY(s.FEnvelope.FVisible);
    QCOMPARE(s.FEnvelope.FPen.Width, 3);
    elegir("EnvolventeInvisible");
    QVERIFY(!s.FEnvelope.FVisible);
    const bool llena = s.FEnvelope.Frelleno;
    elegir("RellenoEnvolvente");
    QVERIFY(s.FEnvelope.FVisible);
    QCOMPARE(s.FEnvelope.Frelleno, !llena);

    // Legend entries: the legend goes when no series is left in it.
    e.g->Leyenda->visible = true;
    elegir("Leyendavisibleinvisible1");
    QVERIFY(!s.FLeyendaVisible && e.g->Leyenda->visible);
    e.Seleccionar({1});
    Accion(w, "Leyendavisibleinvisible1")->trigger();
    QVERIFY(!e.S(1).FLeyendaVisible);
    QVERIFY(!e.g->Leyenda->visible);
  }

  // Deleting every series is refused with the message; otherwise the selected go, and a
  // series marked for copying goes from the list with them. Marking keeps list order.
  void borrarYMarcarParaCopiar() {
    Escena e({"A", "B", "C", "D"});
    TGraphToolsForm& w = e.w();
    e.Seleccionar({3, 1, 2});
    Accion(w, "ItemMarcarparamover")->trigger();
    QCOMPARE(w.ListaDeSeriesACopiar, std::vector<TSerie*>({&e.S(1), &e.S(2), &e.S(3)}));

    e.Seleccionar({0, 1, 2, 3});
    const std::string antes = prueba::Registro(*e.g);
    Accion(w, "Borrarseriegrfica1")->trigger();
    QCOMPARE(e.escena.ui.ui.mensajes.back().tipo, TipoMensaje::Error);
    QCOMPARE(e.escena.ui.ui.mensajes.back().texto,
             std::string("Ud. selecciono para borrar todas las series, debe dejar al menos una "
                         "sin borrar o borrar el gráfico"));
    QCOMPARE(e.g->Count(), 4);
    QCOMPARE(prueba::Registro(*e.g), antes);

    TSerie* c = &e.S(2);
    e.Seleccionar({1, 3});
    Accion(w, "Borrarseriegrfica1")->trigger();
    QCOMPARE(e.g->Count(), 2);
    QCOMPARE(e.g->Strings(0) + e.g->Strings(1), std::string("AC"));
    QCOMPARE(prueba::Nombres(e.Lista()), std::vector<std::string>({"A", "C"}));
    QCOMPARE(w.ListaDeSeriesACopiar, std::vector<TSerie*>({c}));
  }

  // The road: the menu opened on row 0, "Color" › "rojo1**": the brush and the connector
  // that had its colour turn red, and the redrawn picture is red at the first item.
  void delMenuAlDibujo() {
    Escena e({"A"}, kAzul);
    TSerie& s = e.S(0);
    s.FConnector.Pen.Color = kAzul;
    s.FConnector.SetVisible(true);
    e.g->FNeedRepaint = true;
    e.g->Show();
    QListWidget& lista = e.Lista();
    const QPoint fila = lista.visualItemRect(lista.item(0)).center();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, fila);
    QCOMPARE(prueba::Seleccionadas(lista), std::vector<int>({0}));
    emit lista.customContextMenuRequested(fila);
    QMenu& menu = *e.w().PopupMenuSerieTipo;
    QTRY_VERIFY(menu.isVisible());
    QAction* rojo = nullptr;
    for (QAction* a : e.w().Color2->actions())
      if (a->text() == QStringLiteral("rojo1**")) rojo = a;
    QVERIFY(rojo);
    menu.setActiveAction(e.w().Color2->menuAction());
    QTest::keyClick(&menu, Qt::Key_Right);
    QTRY_VERIFY(e.w().Color2->isVisible());
    e.w().Color2->setActiveAction(rojo);
    QTest::keyClick(e.w().Color2, Qt::Key_Return);
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(s.Fbrush.Color, kRojo);
    QCOMPARE(s.FConnector.Pen.Color, kRojo);
    const TItemGrafico& item = *s.GetItem(0);
    const TPoint centro = item.FitToCoord(item.getxx(), item.GetYY());
    QCOMPARE(e.g->LaImagen.pixelColor(centro.X, centro.Y), QColorDe(kRojo));
  }
};

}  // namespace corvana::graph_tools_series_menu_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_series_menu_widget_test::GraphToolsSeriesMenuTest)
#include "graph_tools_series_menu_widget_test.moc"
