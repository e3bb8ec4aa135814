// The graph window's in-place editor and the popup menus of texts, the legend and items: the
// editor's keys, its growth with the text, the commit and its flags, the user's text against
// the program's, and each menu command.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <optional>

#include "charts/format_inheritance_link.h"
#include "charts/palette.h"
#include "tests/charts/format_inheritance_double.h"
#include "tests/charts/ui/graph_editing_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_label_editor_widget_test {

namespace {

using prueba::Caja;
using prueba::Centro;
using prueba::EscenaDeEdicion;

using prueba::HerenciaDePrueba;

QAction* Accion(const QWidget& w, const char* nombre) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

// The item of the menu with the caption.
QAction* Item(const QMenu& menu, const QString& texto) {
  for (QAction* a : menu.actions())
    if (a->text() == texto) return a;
  qFatal("no item %s", qPrintable(texto));
}

// Selects the text with a press on it and opens it in the editor, which takes the focus.
void Editar(EscenaDeEdicion& e, const TTitulo& t) {
  e.Clic(Centro(Caja(t)));
  e.w().EditarTextoClick();
}

int Instantaneas(const TGrafico& g) { return int(g.listaundofiles.size()); }

}  // namespace

class GraphWindowLabelEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Ctrl and an arrow move the editor 4 pixels, Shift and Ctrl 1 pixel, within the picture;
  // the text's picture follows and the move turns the text's default place off.
  void LasFlechasMuevenElEditor() {
    EscenaDeEdicion e;
    TTitulo& titulo = *e.g->Titulo;
    Editar(e, titulo);
    TMyEdit& editor = *e.w().Edcomodin;
    const int derecha = e.w().Image1->width() - editor.getWidth();
    const int abajo = e.w().Image1->height() - editor.getHeight();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    struct Caso {
      const char* nombre;
      Qt::Key tecla;
      Qt::KeyboardModifiers teclas;
      QPoint desde;
      QPoint hasta;
    };
    const Caso casos[] = {
        {"Ctrl+Izquierda", Qt::Key_Left, ctrl, {10, 10}, {6, 10}},
        {"Shift+Ctrl+Izquierda", Qt::Key_Left, shiftCtrl, {10, 10}, {9, 10}},
        {"Ctrl+Izquierda desde 2", Qt::Key_Left, ctrl, {2, 10}, {0, 10}},
        {"Ctrl+Derecha", Qt::Key_Right, ctrl, {10, 10}, {14, 10}},
        {"Shift+Ctrl+Derecha al borde", Qt::Key_Right, shiftCtrl, {derecha, 10}, {derecha, 10}},
        {"Ctrl+Arriba", Qt::Key_Up, ctrl, {10, 10}, {10, 6}},
        {"Shift+Ctrl+Arriba desde 0", Qt::Key_Up, shiftCtrl, {10, 0}, {10, 0}},
        {"Shift+Ctrl+Abajo", Qt::Key_Down, shiftCtrl, {10, 10}, {10, 11}},
        {"Ctrl+Abajo al borde", Qt::Key_Down, ctrl, {10, abajo}, {10, abajo}},
        {"Izquierda", Qt::Key_Left, Qt::NoModifier, {10, 10}, {10, 10}},
        {"Shift+Izquierda", Qt::Key_Left, Qt::ShiftModifier, {10, 10}, {10, 10}},
        {"Alt+Izquierda", Qt::Key_Left, Qt::AltModifier, {10, 10}, {10, 10}},
        {"Ctrl+Alt+Derecha", Qt::Key_Right, ctrl | Qt::AltModifier, {10, 10}, {10, 10}},
    };
    for (const Caso& c : casos) {
      editor.setLeft(c.desde.x());
      editor.setTop(c.desde.y());
      e.w().Image2->move(c.desde);
      editor.Fmovido = false;
      titulo.FDefaultPos = true;
      QTest::keyClick(e.w().MyEditComodin, c.tecla, c.teclas);
      QCOMPARE(QPoint(editor.getLeft(), editor.getTop()), c.hasta);
      QCOMPARE(e.w().Image2->pos(), c.hasta);
      const bool movido = c.hasta != c.desde;
      QVERIFY2(editor.Fmovido == movido, c.nombre);
      QVERIFY2(titulo.FDefaultPos == !movido, c.nombre);
      QCOMPARE(e.Editado(), &titulo);
    }
  }

  // Typing keys mark the text as the user's; every key asks for a full repaint; Tab and
  // Enter commit.
  void LasTeclasDelEditor() {
    EscenaDeEdicion e;
    TTitulo& titulo = *e.g->Titulo;
    Editar(e, titulo);
    struct Caso {
      const char* nombre;
      Qt::Key tecla;
      Qt::KeyboardModifiers teclas;
      bool escribe;
    };
    const Caso casos[] = {
        {"A", Qt::Key_A, Qt::NoModifier, true},
        {"Z", Qt::Key_Z, Qt::ShiftModifier, true},
        {"0", Qt::Key_0, Qt::NoModifier, true},
        {"9", Qt::Key_9, Qt::NoModifier, true},
        {"7 del teclado numerico", Qt::Key_7, Qt::KeypadModifier, true},
        {"Retroceso", Qt::Key_Backspace, Qt::NoModifier, true},
        {"Espacio", Qt::Key_Space, Qt::NoModifier, true},
        {"Borrar", Qt::Key_Clear, Qt::NoModifier, true},
        {"Punto", Qt::Key_Period, Qt::NoModifier, false},
        {"Guion", Qt::Key_Minus, Qt::NoModifier, false},
        {"Inicio", Qt::Key_Home, Qt::NoModifier, false},
        {"Izquierda", Qt::Key_Left, Qt::NoModifier, false},
        {"F2", Qt::Key_F2, Qt::NoModifier, false},
    };
    for (const Caso& c : casos) {
      titulo.FEditado = false;
      e.g->FNeedRepaint = false;
      QTest::keyClick(e.w().MyEditComodin, c.tecla, c.teclas);
      QVERIFY2(titulo.FEditado == c.escribe, c.nombre);
      QVERIFY2(e.g->FNeedRepaint, c.nombre);
      QVERIFY2(e.Editado() == &titulo, c.nombre);
    }
    for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
      Editar(e, titulo);
      QTest::keyClick(e.w().MyEditComodin, tecla);
      QCOMPARE(e.Editado(), nullptr);
      QVERIFY(!e.w().Edcomodin->getVisible());
    }
  }

  // As the text grows, a centred text stays centred over its picture, a vertical one stays
  // inside the right edge, and the width is the text's and three blanks'.
  void ElEditorCreceConElTexto() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    TMyEdit& editor = *e.w().Edcomodin;
    auto ancho = [&](const TTitulo& t) { return g.textwidth(editor.getText() + "   ", t.Font); };

    TTitulo& titulo = *g.Titulo;
    titulo.FCentrado = true;
    Editar(e, titulo);
    const QRect imagen = e.w().Image2->geometry();
    QTest::keyClicks(e.w().MyEditComodin, "XYZ");
    QCOMPARE(editor.getWidth(), ancho(titulo));
    QCOMPARE(editor.getTag(), editor.getWidth());
    QCOMPARE(editor.getLeft(), imagen.x() + imagen.width() / 2 - editor.getWidth() / 2);
    e.w().EdComodinExit();

    // Not centred: the left edge stays.
    TTitulo& libre = e.Libre();
    Editar(e, libre);
    const int izquierda = editor.getLeft();
    QTest::keyClicks(e.w().MyEditComodin, "XYZ");
    QCOMPARE(editor.getLeft(), izquierda);
    QCOMPARE(editor.getWidth(), ancho(libre));
    e.w().EdComodinExit();

    // Vertical at the right edge: it grows to the left.
    libre.SetOrientacion(vertical);
    e.Redibujar();
    Editar(e, libre);
    const int cerca = e.w().Image1->width() - editor.getWidth();
    editor.setLeft(cerca);
    const int antes = editor.getWidth();
    QTest::keyClick(e.w().MyEditComodin, Qt::Key_W);
    QCOMPARE(editor.getLeft(), cerca + antes - ancho(libre));
    QCOMPARE(editor.getWidth(), ancho(libre));
  }

  // The commit writes the editor back into the text, parks the editor and gives the keys
  // back to the window; an unchanged edit leaves every flag as it was.
  void LaConfirmacion() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    TTitulo& titulo = *g.Titulo;
    TMyEdit& editor = *e.w().Edcomodin;
    for (const bool antes : {false, true}) {
      titulo.FEditado = antes;
      titulo.FTipografiaEditada = antes;
      titulo.FfondoEditado = antes;
      const TRect caja = Caja(titulo);
      Editar(e, titulo);
      e.w().EdComodinExit();
      QCOMPARE(titulo.FEditado, antes);
      QCOMPARE(titulo.FTipografiaEditada, antes);
      QCOMPARE(titulo.FfondoEditado, antes);
      QVERIFY(titulo.FDefaultPos);
      QCOMPARE(titulo.FText, std::string("Rendimiento"));
      QCOMPARE(titulo.GetLeft(), caja.Left);
    }
    titulo.FEditado = false;
    titulo.FTipografiaEditada = false;

    Editar(e, titulo);
    // Meanwhile the window's letter, symbol and neighbour keys are the editor's.
    QVERIFY(!Accion(e.w(), "ActionAgrandarLetras")->isEnabled());
    QVERIFY(!Accion(e.w(), "AtajoAgrandarSimbolos")->isEnabled());
    QVERIFY(Accion(e.w(), "AtajoSiguiente")->shortcut().isEmpty());
    QVERIFY(Accion(e.w(), "AtajoAnterior")->shortcut().isEmpty());
    editor.setText("Rendimiento por parcela");
    e.w().EdComodinExit();
    QCOMPARE(titulo.FText, std::string("Rendimiento por parcela"));
    QVERIFY(titulo.FEditado);
    QVERIFY(!titulo.FTipografiaEditada);
    QCOMPARE(g.FHerramientaActiva, htNone);
    QCOMPARE(e.Editado(), nullptr);
    const int w = e.w().Image1->width();
    QVERIFY(!editor.getVisible());
    QVERIFY(!e.w().Image2->isVisible());
    QCOMPARE(e.w().MyEditComodin->geometry(), QRect(w, 0, 0, 0));
    QCOMPARE(e.w().Image2->geometry(), QRect(w, 0, 0, 0));
    QVERIFY(Accion(e.w(), "ActionAgrandarLetras")->isEnabled());
    QVERIFY(Accion(e.w(), "AtajoAgrandarSimbolos")->isEnabled());
    QCOMPARE(Accion(e.w(), "AtajoSiguiente")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Right));
    QCOMPARE(Accion(e.w(), "AtajoAnterior")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Left));

    // A commit with nothing under edit draws nothing.
    const int instantaneas = Instantaneas(g);
    e.w().EdComodinExit();
    QCOMPARE(Instantaneas(g), instantaneas);

    // After the edit Ctrl+Right and Ctrl+Left move between the graphs again.
    prueba::AgregarGrafico("Segundo", {"Soja"});
    e.w().TabSet->setCurrentIndex(0);
    Editar(e, titulo);
    QTest::keyClick(e.w().MyEditComodin, Qt::Key_Return);
    e.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.w()));
    e.w().setFocus();
    QTest::keyClick(&e.w(), Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(e.w().TabSet->currentIndex(), 1);
    QTest::keyClick(&e.w(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(e.w().TabSet->currentIndex(), 0);
  }

  // A letter typed makes the text the user's, which the program's text no longer replaces;
  // "Reset" gives it back to the program.
  void LoEscritoResisteHastaElReset() {
    EscenaDeEdicion e;
    TEjeLeyenda& tituloX = *e.g->coordenadas->EjeX->etiqueta;
    tituloX.SetText("Dosis");
    e.Redibujar();
    Editar(e, tituloX);
    QTest::keyClick(e.w().MyEditComodin, Qt::Key_K);
    QTest::keyClick(e.w().MyEditComodin, Qt::Key_Return);
    QCOMPARE(tituloX.FText, std::string("Dosisk"));
    tituloX.SetText("Dosis (kg/ha)");
    QCOMPARE(tituloX.FText, std::string("Dosisk"));

    Editar(e, tituloX);
    tituloX.FfondoEditado = true;
    tituloX.FTipografiaEditada = true;
    tituloX.FDefaultPos = false;
    const int instantaneas = Instantaneas(*e.g);
    e.w().ResetTextoClick();
    QVERIFY(!tituloX.FEditado);
    QVERIFY(!tituloX.FfondoEditado);
    QVERIFY(!tituloX.FTipografiaEditada);
    QVERIFY(tituloX.FDefaultPos);
    QCOMPARE(e.Editado(), nullptr);
    QVERIFY(!e.w().Image2->isVisible());
    QCOMPARE(Instantaneas(*e.g), instantaneas + 1);
    tituloX.SetText("Dosis (kg/ha)");
    QCOMPARE(tituloX.FText, std::string("Dosis (kg/ha)"));
  }

  // On opening, the text menu marks the orientation and lets hide titles, free labels and
  // item labels whose series does not show its labels whole.
  void ElMenuDelTextoAlAbrirse() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    e.Libre().SetOrientacion(vertical);
    e.Redibujar();
    g.coordenadas->EjeX->etiqueta->SetText("Dosis");
    e.Redibujar();
    struct Caso {
      const char* nombre;
      TTitulo* texto;
      bool etiquetasDeLaSerie;
      bool ocultable;
    };
    const Caso casos[] = {
        {"titulo", g.Titulo.get(), false, true},
        {"subtitulo", g.SubTitulo.get(), false, true},
        {"etiqueta libre", &e.Libre(), false, true},
        {"etiqueta del item", &e.Item(1).Etiqueta(), false, true},
        {"etiqueta del item con todas las de su serie", &e.Item(1).Etiqueta(), true, false},
        {"titulo del eje X", g.coordenadas->EjeX->etiqueta.get(), false, false},
    };
    for (const Caso& c : casos) {
      g.getSerie(0)->FIdentificador.FVisible = c.etiquetasDeLaSerie;
      // The free label lies over the item's label: it is hidden to reach that one.
      e.Libre().SetVisible(c.texto == &e.Libre() || c.texto != &e.Item(1).Etiqueta());
      e.Redibujar();
      e.Clic(Centro(Caja(*c.texto)));
      QVERIFY2(e.Editado() == c.texto, c.nombre);
      e.w().PopupMenuEdComodinPopup();
      QVERIFY2(e.w().ItemOcultarTexto->isEnabled() == c.ocultable, c.nombre);
      QVERIFY2(e.w().ItemVertical->isChecked() == (c.texto->FOrientacion == vertical), c.nombre);
      QVERIFY2(e.w().ItemHorizontal->isChecked() == (c.texto->FOrientacion == horizontal),
               c.nombre);
      QVERIFY(!e.w().ItemDiagonal->isChecked());
      e.w().EdComodinExit();
    }
  }

  void LasOrdenesDelMenuDelTexto() {
    EscenaDeEdicion e;
    TTitulo& titulo = *e.g->Titulo;
    QMenu& menu = *e.w().PopupMenuEdComodin;

    Editar(e, titulo);
    Accion(menu, "ItemCopiarTexto")->trigger();
    QCOMPARE(e.portapapeles.texto, std::optional<std::string>("Rendimiento"));
    QCOMPARE(e.Editado(), &titulo);

    e.portapapeles.PonerTexto("Ensayo 2026");
    Accion(menu, "ItemPegarTexto")->trigger();
    QCOMPARE(titulo.FText, std::string("Ensayo 2026"));
    QVERIFY(titulo.FEditado);
    QCOMPARE(e.Editado(), nullptr);

    Editar(e, titulo);
    Accion(menu, "ItemFondoTransparente")->trigger();
    QCOMPARE(titulo.brush.Style, bsClear);
    QVERIFY(titulo.FfondoEditado);
    QCOMPARE(e.Editado(), nullptr);

    // The font dialog: a cancel leaves the edit under way, an acceptance commits the font.
    Editar(e, titulo);
    {
      prueba::AlMostrarse<QFontDialog> cancelar([](QFontDialog& d) { d.reject(); });
      Accion(menu, "ItemTipografiaTexto")->trigger();
      QCOMPARE(cancelar.corridas, 1);
    }
    QCOMPARE(e.Editado(), &titulo);
    QVERIFY(!titulo.FTipografiaEditada);
    {
      prueba::AlMostrarse<QFontDialog> aceptar([](QFontDialog& d) {
        QFont f = d.currentFont();
        f.setPointSize(20);
        f.setBold(false);
        d.setCurrentFont(f);
        d.accept();
      });
      Accion(menu, "ItemTipografiaTexto")->trigger();
      QCOMPARE(aceptar.corridas, 1);
    }
    QCOMPARE(titulo.Font.Size(), 20);
    QCOMPARE(titulo.FDefaultFontSize, 20);
    QVERIFY(!titulo.Font.Bold);
    QVERIFY(titulo.FTipografiaEditada);
    QCOMPARE(e.Editado(), nullptr);

    // "Editar": the editor over the hidden picture, the caret at the end.
    e.Clic(Centro(Caja(titulo)));
    Accion(menu, "ItemEditarTexto")->trigger();
    QVERIFY(e.w().Edcomodin->getVisible());
    QVERIFY(!e.w().Image2->isVisible());
    QCOMPARE(e.w().MyEditComodin->cursorPosition(), e.w().MyEditComodin->text().size());
    QTRY_VERIFY(e.w().MyEditComodin->hasFocus());
    // A double-click of the editor opens the font dialog.
    {
      prueba::AlMostrarse<QFontDialog> cancelar([](QFontDialog& d) { d.reject(); });
      QTest::mouseDClick(e.w().MyEditComodin, Qt::LeftButton);
      QCOMPARE(cancelar.corridas, 1);
    }
    e.w().EdComodinExit();

    // A double-click of the text's picture edits it with all of it selected.
    e.Clic(Centro(Caja(titulo)));
    QTest::mouseDClick(e.w().Image2, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(e.w().Edcomodin->getVisible());
    QCOMPARE(e.w().MyEditComodin->selectedText(), QString::fromStdString(titulo.FText));

    Accion(menu, "ItemOcultarTexto")->trigger();
    QVERIFY(!titulo.FVisible);
    QCOMPARE(e.Editado(), nullptr);

    // The palette submenus of the text's colour and background hand their choices to the tools
    // window's colour command, told apart by their tags.
    std::vector<std::pair<QMenu*, int>> elegidos;
    QObject::connect(&e.h(), &TGraphToolsForm::ColorDePaletaElegido,
                     [&elegidos](QMenu* m, int i) { elegidos.emplace_back(m, i); });
    for (const auto& [nombre, tag] :
         {std::pair{"ColorDelTexto", 6}, std::pair{"ColorDelFondoDelTexto", 1}}) {
      auto* colores = menu.findChild<QMenu*>(QString::fromLatin1(nombre));
      QVERIFY(colores);
      QCOMPARE(colores->property("Tag").toInt(), tag);
      QCOMPARE(colores->actions().size(), TPaleta::Entradas);
      colores->actions()[5]->trigger();
      QVERIFY(elegidos == (std::vector<std::pair<QMenu*, int>>{{colores, 5}}));
      elegidos.clear();
    }

    TTitulo& libre = e.Libre();
    for (const auto& [nombre, orientacion] :
         {std::pair{"ItemDiagonal", DiagonalPositiva}, std::pair{"ItemVertical", vertical},
          std::pair{"ItemHorizontal", horizontal}}) {
      Editar(e, libre);
      QCOMPARE(e.Editado(), &libre);
      Accion(menu, nombre)->trigger();
      QCOMPARE(libre.FOrientacion, orientacion);
      QCOMPARE(libre.Font.Orientation, int(orientacion));
      QCOMPARE(e.Editado(), nullptr);
    }
  }

  // Each legend command changes the legend, hides its floating picture and repaints G.
  void LasOrdenesDelMenuDeLaLeyenda() {
    EscenaDeEdicion e;
    TGraphForm& w = e.w();
    TLeyenda& leyenda = *e.g->Leyenda;
    auto seleccionar = [&] {
      leyenda.visible = true;
      e.Redibujar();
      e.Clic(QPoint(leyenda.Origen.X + 2, leyenda.Origen.Y + 2));
      QVERIFY(w.Image3->isVisible());
    };
    auto ordenar = [&](QAction* item) {
      seleccionar();
      leyenda.FMovida = true;
      const int instantaneas = Instantaneas(*e.g);
      item->trigger();
      QVERIFY(!w.Image3->isVisible());
      QVERIFY(Instantaneas(*e.g) > instantaneas);
    };
    const std::pair<int, Tposicion> posiciones[] = {
        {0, derecha}, {1, izquierda}, {2, arriba}, {3, abajo}, {4, libre}};
    for (const auto& [i, posicion] : posiciones) {
      ordenar(w.MenuPosicionLeyenda->actions()[i]);
      QCOMPARE(leyenda.GetPosicion(), posicion);
      QVERIFY(!leyenda.FMovida);
    }
    leyenda.SetPosicion(abajo);
    ordenar(Item(*w.MenuBordeLeyenda, QStringLiteral("Invisible")));
    QVERIFY(!leyenda.BordeVisible);
    ordenar(Item(*w.MenuBordeLeyenda, QStringLiteral("Visible")));
    QVERIFY(leyenda.BordeVisible);

    ordenar(Item(*w.MenuColumnasLeyenda, QStringLiteral("3")));
    QCOMPARE(leyenda.FColumnas, 3);
    QVERIFY(!leyenda.FColumnasAutomaticas);
    QVERIFY(!leyenda.FMovida);
    w.PopupMenu2Popup();
    for (QAction* a : w.MenuColumnasLeyenda->actions())
      QCOMPARE(a->isChecked(), a->text() == QStringLiteral("3"));
    ordenar(Item(*w.MenuColumnasLeyenda, QStringLiteral("Automático")));
    QVERIFY(leyenda.FColumnasAutomaticas);
    w.PopupMenu2Popup();
    for (QAction* a : w.MenuColumnasLeyenda->actions())
      QCOMPARE(a->isChecked(), a->text() == QStringLiteral("Automático"));

    // The background item offers the other background each time.
    w.PopupMenu2Popup();
    QCOMPARE(w.ItemFondoLeyenda->text(), QStringLiteral("Fondo transparente"));
    ordenar(w.ItemFondoLeyenda);
    QCOMPARE(leyenda.brush.Style, bsClear);
    w.PopupMenu2Popup();
    QCOMPARE(w.ItemFondoLeyenda->text(), QStringLiteral("Fondo sólido"));
    ordenar(w.ItemFondoLeyenda);
    QCOMPARE(leyenda.brush.Style, bsSolid);

    ordenar(w.MenuColorLeyenda->actions()[3]);
    QCOMPARE(leyenda.brush.Color, e.g->Paleta->Getcolor(3));

    seleccionar();
    {
      prueba::AlMostrarse<QFontDialog> aceptar([](QFontDialog& d) {
        QFont f = d.currentFont();
        f.setPointSize(17);
        d.setCurrentFont(f);
        d.accept();
      });
      QTest::mouseDClick(w.Image3, Qt::LeftButton, {}, QPoint(2, 2));
      QCOMPARE(aceptar.corridas, 1);
    }
    QCOMPARE(leyenda.Font.Size(), 17);
    QVERIFY(!w.Image3->isVisible());

    ordenar(w.ItemOcultarLeyenda);
    QVERIFY(!leyenda.visible);
  }

  // While G follows a format, the legend items of the attributes it takes from there are
  // locked, and it cannot be hidden.
  void ElMenuDeLaLeyendaSigueAlFormato() {
    EscenaDeEdicion e;
    TGraphForm& w = e.w();
    HerenciaDePrueba herencia;
    herencia.seguidor = e.g;
    struct Caso {
      const char* nombre;
      std::vector<std::string> marcadas;
      bool sigue;
      bool generales;
      bool columnas;
      bool posicion;
    };
    const Caso casos[] = {
        {"sin formato", {}, false, true, true, true},
        {"sigue sin heredar", {}, true, true, true, true},
        {"atributos generales", {"CbLeyendaAtribGenerales"}, true, false, true, true},
        {"columnas y posicion",
         {"cbLeyendaNroColumnas", "cbLeyendaPosicon"},
         true,
         true,
         false,
         false},
    };
    for (const Caso& c : casos) {
      herencia.seguidor = c.sigue ? e.g : nullptr;
      herencia.herencia.marcadas = c.marcadas;
      w.PopupMenu2Popup();
      QVERIFY2(w.ItemOcultarLeyenda->isEnabled() == !c.sigue, c.nombre);
      for (QAction* a : {w.MenuColorLeyenda->menuAction(), w.ItemFondoLeyenda,
                         w.ItemTipografiaLeyenda, w.MenuBordeLeyenda->menuAction()})
        QVERIFY2(a->isEnabled() == c.generales, c.nombre);
      QVERIFY2(w.MenuColumnasLeyenda->menuAction()->isEnabled() == c.columnas, c.nombre);
      QVERIFY2(w.MenuPosicionLeyenda->menuAction()->isEnabled() == c.posicion, c.nombre);
    }
  }

  // An item takes a palette colour as its own brush, or its series' again with entry 29; only
  // its body is redrawn onto the picture.
  void ElColorDelItem() {
    EscenaDeEdicion e;
    TItemGrafico& item = e.Item(2);
    e.Clic(Centro(item.cuerpo.marco));
    QVERIFY(e.w().Image4->isVisible());
    QMenu& colores = *e.w().PopupMenuItemGrafico->findChild<QMenu*>("ColorDelItemGrafico");
    QCOMPARE(colores.title(), QStringLiteral("Color del ítem gráfico"));
    const int instantaneas = Instantaneas(*e.g);
    colores.actions()[3]->trigger();
    QVERIFY(item.usomibrush);
    QCOMPARE(item.GetBrush().Color, e.g->Paleta->Getcolor(3));
    QVERIFY(!e.w().Image4->isVisible());
    QCOMPARE(e.w().Image4->size(), QSize(0, 0));
    QCOMPARE(e.w().Image1->Imagen().pixelColor(Centro(item.cuerpo.marco)),
             QColorDe(e.g->Paleta->Getcolor(3)));
    QCOMPARE(Instantaneas(*e.g), instantaneas);

    e.Clic(Centro(item.cuerpo.marco));
    colores.actions()[TPaleta::ColorDeLaSerie]->trigger();
    QVERIFY(!item.usomibrush);
    QCOMPARE(e.w().Image1->Imagen().pixelColor(Centro(item.cuerpo.marco)), QColorDe(prueba::kRojo));

    // "nuevo" opens the colour dialog at the item's colour, here its series'.
    std::optional<TColor> abierto;
    e.g->Paleta->TheColorDialog = [&abierto](TColor inicial) {
      abierto = inicial;
      return std::optional<TColor>(0x204060);
    };
    e.Clic(Centro(item.cuerpo.marco));
    colores.actions()[TPaleta::ColorNuevo]->trigger();
    QCOMPARE(abierto, std::optional<TColor>(prueba::kRojo));
    QCOMPARE(item.GetBrush().Color, TColor(0x204060));
  }
};

}  // namespace corvana::graph_window_label_editor_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_label_editor_widget_test::GraphWindowLabelEditorTest)
#include "graph_window_label_editor_widget_test.moc"
