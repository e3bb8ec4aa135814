// The graph window's mouse editing: what a press on the picture selects and in which order,
// the page of the tools window that comes forward, the text, line and item-removal tools, and
// the dragging of the text's and the legend's floating pictures.
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "tests/charts/ui/graph_editing_scene.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_mouse_widget_test {

namespace {

using prueba::Caja;
using prueba::Centro;
using prueba::EnElEje;
using prueba::EscenaDeEdicion;

// A mouse move over the widget at its own point, with the buttons held.
void Mover(QWidget& w, QPoint p, Qt::MouseButtons botones) {
  QMouseEvent e(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

// Presses the left button on the widget at p, drags it by d and releases it there.
void ArrastrarPor(QWidget& w, QPoint p, QPoint d) {
  QTest::mousePress(&w, Qt::LeftButton, {}, p);
  Mover(w, p + d, Qt::LeftButton);
  QTest::mouseRelease(&w, Qt::LeftButton, {}, p + d);
}

}  // namespace

class GraphWindowMouseTest : public QObject {
  Q_OBJECT

 private slots:
  // Each press selects the last text hit in the order items, X axis, Y axes, title, subtitle,
  // free labels, and brings forward the page of what it hit.
  void LaSeleccionSigueSuOrden() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    TCoordenadas& marco = *g.coordenadas;
    marco.EjeX->etiqueta->SetText("Dosis");
    e.Redibujar();
    TEjeY& y0 = *marco.EjesY->GetEje(0);
    TEjeY& y1 = *marco.EjesY->GetEje(1);
    TTitulo& rotuloX = *marco.EjeX->LaEscala->LabelMarcks.getetiqueta(1);
    constexpr int kSinCambio = -1;
    struct Caso {
      const char* nombre;
      QPoint punto;
      TTitulo* editado;
      int pagina;  // the tools window's page afterwards; kSinCambio: the one it had
      int ejeY;    // the current Y axis afterwards
    };
    const Caso casos[] = {
        // The free label lies over the item's label: it is tested last and stays under edit.
        {"etiquetas superpuestas", Centro(Caja(e.Item(1).Etiqueta())), &e.Libre(), 0, 0},
        {"item", Centro(e.Item(2).cuerpo.marco), nullptr, 0, 0},
        {"eje X", EnElEje(*marco.EjeX), nullptr, 1, 0},
        {"titulo del eje X", Centro(Caja(*marco.EjeX->etiqueta)), marco.EjeX->etiqueta.get(), 1, 0},
        {"rotulo del eje X", Centro(Caja(rotuloX)), &rotuloX, 1, 0},
        {"segundo eje Y", EnElEje(y1), nullptr, 2, 1},
        {"primer eje Y", EnElEje(y0), nullptr, 2, 0},
        {"titulo", Centro(Caja(*g.Titulo)), g.Titulo.get(), 0, 0},
        {"subtitulo", Centro(Caja(*g.SubTitulo)), g.SubTitulo.get(), kSinCambio, 0},
    };
    for (const Caso& c : casos) {
      // Each press starts from the series page, the tools window minimised, an item's
      // overlay shown and the second Y axis current.
      e.h().PageControl->setCurrentIndex(c.pagina == 0 ? 1 : 0);
      const int paginaAntes = e.h().PageControl->currentIndex();
      e.h().Marco()->showMinimized();
      e.w().Image4->show();
      marco.EjesY->SetFItemIndex(1 - c.ejeY);
      e.Clic(c.punto);
      QVERIFY2(e.Editado() == c.editado, c.nombre);
      QCOMPARE(e.h().PageControl->currentIndex(), c.pagina == kSinCambio ? paginaAntes : c.pagina);
      if (c.pagina == 2) QCOMPARE(marco.EjesY->FItemIndex, c.ejeY);
      QVERIFY2(!e.h().Marco()->isMinimized(), c.nombre);
      QVERIFY2(!e.w().Image4->isVisible() || c.editado == nullptr, c.nombre);
      if (c.editado) {
        QVERIFY2(e.w().Image2->isVisible(), c.nombre);
        QCOMPARE(e.w().Edcomodin->getText(), c.editado->FText);
      }
    }
    // Without the free label over it, the item's label is the one under edit, and its hit
    // spares the item beneath.
    e.Libre().SetVisible(false);
    e.Redibujar();
    e.h().PageControl->setCurrentIndex(1);
    e.Clic(Centro(Caja(e.Item(1).Etiqueta())));
    QCOMPARE(e.Editado(), &e.Item(1).Etiqueta());
    QCOMPARE(e.h().PageControl->currentIndex(), 0);
    QVERIFY(!e.w().Image4->isVisible());
  }

  // A right press that selected a text, the legend or an item opens the menu of the floating
  // picture it put under the mouse; elsewhere the graph's own menu opens.
  void ElMenuDeLoQueQuedaBajoElRaton() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    struct Caso {
      const char* nombre;
      QPoint punto;
      QMenu* menu;
    };
    const Caso casos[] = {
        {"titulo", Centro(Caja(*g.Titulo)), e.w().PopupMenuEdComodin},
        {"leyenda", QPoint(g.Leyenda->Origen.X + 2, g.Leyenda->Origen.Y + 2), e.w().PopupMenu2},
        {"item", Centro(e.Item(2).cuerpo.marco), e.w().PopupMenuItemGrafico},
        {"vacio", QPoint(1, 1), e.w().MainGraphPopUpMenu},
    };
    for (const Caso& c : casos) {
      QTest::mousePress(e.w().Image1, Qt::RightButton, {}, c.punto);
      QContextMenuEvent menu(QContextMenuEvent::Mouse, c.punto, e.w().Image1->mapToGlobal(c.punto));
      QApplication::sendEvent(e.w().Image1, &menu);
      QVERIFY2(c.menu->isVisible(), c.nombre);
      c.menu->hide();
      QTest::mouseRelease(e.w().Image1, Qt::RightButton, {}, c.punto);
    }
  }

  // An item hit selects its series alone in the tools window and shows its size there; the
  // Y-axis page names the axis and lets delete any but the first.
  void LasPaginasSeLlenanDeLoElegido() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    prueba::AgregarSerie(g, "Trigo", prueba::kAzul);
    e.escena.grafica->TabSetClick();
    TSerie& trigo = *g.getSerie(1);
    // Apart from the first series' points.
    for (int i = 0; i < trigo.Count(); ++i)
      trigo.GetItem(i)->setXX(trigo.GetItem(i)->getxx() + 0.5);
    trigo.GetItem(0)->SetMitamanio(9);
    e.Redibujar();
    e.h().LbSeries->selectAll();
    e.Clic(Centro(trigo.GetItem(0)->cuerpo.marco));
    QCOMPARE(prueba::Seleccionadas(*e.h().LbSeries), std::vector<int>{1});
    QCOMPARE(e.h().LbSeries->currentRow(), 1);
    QVERIFY(e.h().cbLbSeriesML->isChecked());
    QVERIFY(e.h().EdTamanio->isEnabled());
    QCOMPARE(e.h().UpDownTamanio->value(), 9);
    QVERIFY(e.w().Image4->isVisible());
    const TRect cuerpo = trigo.GetItem(0)->cuerpo.marco;
    QCOMPARE(e.w().Image4->geometry(), QRect(cuerpo.Left, cuerpo.Top, cuerpo.Right - cuerpo.Left,
                                             cuerpo.Bottom - cuerpo.Top));

    TEjes& ejes = *g.coordenadas->EjesY;
    e.Clic(EnElEje(*ejes.GetEje(1)));
    QCOMPARE(e.h().LabelY->text(), QStringLiteral("1"));
    QVERIFY(e.h().sbEjeYEliminar->isEnabled());
    e.Clic(EnElEje(*ejes.GetEje(0)));
    QCOMPARE(e.h().LabelY->text(), QStringLiteral("0"));
    QVERIFY(!e.h().sbEjeYEliminar->isEnabled());
  }

  void ElClicEnLaLeyendaLaLevantaYElSiguienteLaSuelta() {
    EscenaDeEdicion e;
    TLeyenda& leyenda = *e.g->Leyenda;
    const QPoint enLaLeyenda(leyenda.Origen.X + 2, leyenda.Origen.Y + 2);
    e.Clic(enLaLeyenda);
    QVERIFY(e.w().Image3->isVisible());
    QCOMPARE(e.w().Image3->pos(), QPoint(leyenda.Origen.X, leyenda.Origen.Y));
    QVERIFY(leyenda.FModificada);
    // A press elsewhere ends the selection and redraws the graph.
    const int instantaneas = int(e.g->listaundofiles.size());
    e.Clic(QPoint(1, 1));
    QVERIFY(!e.w().Image3->isVisible());
    QVERIFY(!leyenda.FModificada);
    QCOMPARE(int(e.g->listaundofiles.size()), instantaneas + 1);
  }

  // The text tool places a free label at the press in the window's font, with the editor on
  // it, and keeps the tool until the label is committed.
  void LaHerramientaDeTexto() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    g.FHerramientaActiva = htTextInsertion;
    // Over the title: the press is the tool's, and selects nothing beneath.
    const QPoint vacio = Centro(Caja(*g.Titulo));
    e.Clic(vacio);
    QCOMPARE(g.FEtiquetas.Count(), 2);
    TTitulo& nueva = *g.etiqueta(1);
    QCOMPARE(nueva.FText, std::string("Texto.."));
    QCOMPARE(nueva.GetLeft(), vacio.x());
    QCOMPARE(nueva.GetTop(), vacio.y());
    QCOMPARE(nueva.Font.Name, std::string("Arial"));
    QCOMPARE(nueva.Font.Height, -13);
    QVERIFY(nueva.Font.Bold && nueva.Font.Italic);
    QCOMPARE(e.Editado(), &nueva);
    TMyEdit& editor = *e.w().Edcomodin;
    QCOMPARE(editor.getText(), std::string());
    QCOMPARE(editor.getWidth(), 50);
    QCOMPARE(editor.getHeight(), g.TextHeight("Aj", nueva.Font));
    QCOMPARE(QPoint(editor.getLeft(), editor.getTop()), vacio);
    QVERIFY(editor.getVisible());
    QTRY_VERIFY(e.w().MyEditComodin->hasFocus());
    QCOMPARE(g.FHerramientaActiva, htTextInsertion);

    QTest::keyClicks(e.w().MyEditComodin, "Bloque 1");
    QCOMPARE(g.FHerramientaActiva, htTextInsertion);
    QTest::keyClick(e.w().MyEditComodin, Qt::Key_Return);
    QCOMPARE(nueva.FText, std::string("Bloque 1"));
    QVERIFY(nueva.FEditado);
    QCOMPARE(g.FHerramientaActiva, htNone);
    QVERIFY(!editor.getVisible());
    QCOMPARE(e.Editado(), nullptr);
  }

  // The line tool draws on the picture only, and goes back to no tool on release.
  void LaHerramientaDeLinea() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    g.FHerramientaActiva = htLineInsertion;
    const QImage grafico = g.LaImagen.copy();
    const QPoint desde(g.coordenadas->GetLeft() + 5, g.coordenadas->GetTop() + 5);
    const QPoint hasta = desde + QPoint(40, 0);
    QTest::mousePress(e.w().Image1, Qt::LeftButton, {}, desde);
    QTest::mouseRelease(e.w().Image1, Qt::LeftButton, {}, hasta);
    QCOMPARE(g.FHerramientaActiva, htNone);
    const QImage vista = e.w().Image1->Imagen();
    QCOMPARE(vista.pixelColor(desde + QPoint(20, 0)), QColor(Qt::black));
    QVERIFY(g.LaImagen == grafico);
    e.Redibujar();
    QVERIFY(e.w().Image1->Imagen().pixelColor(desde + QPoint(20, 0)) != QColor(Qt::black));
  }

  // The item-removal tool hides the item hit and redraws; a miss keeps the tool.
  void LaHerramientaDeEliminarItems() {
    EscenaDeEdicion e;
    TGrafico& g = *e.g;
    g.FHerramientaActiva = htKillingItem;
    e.Clic(QPoint(1, 1));
    QCOMPARE(g.FHerramientaActiva, htKillingItem);
    const int rojosAntes = prueba::PixelesDeColor(e.w().Image1->Imagen(), prueba::kRojo);
    e.Clic(Centro(e.Item(2).cuerpo.marco));
    QVERIFY(!e.Item(2).FVisible);
    QVERIFY(e.Item(0).FVisible && e.Item(1).FVisible);
    QCOMPARE(g.FHerramientaActiva, htNone);
    QVERIFY(prueba::PixelesDeColor(e.w().Image1->Imagen(), prueba::kRojo) < rojosAntes);
  }

  // A text moves only when dragged by more than 2 pixels; it lands at the editor's place less
  // one, and the picture stays within the graph's picture.
  void ArrastrarUnTexto() {
    struct Caso {
      QPoint d;
      bool movido;
      bool alBorde;  // stopped by the picture's edge, where the graph keeps the text inside
    };
    const Caso casos[] = {{{2, 2}, false, false},
                          {{-2, 1}, false, false},
                          {{3, 0}, true, false},
                          {{0, -3}, true, false},
                          {{2000, 5}, true, true}};
    for (const Caso& c : casos) {
      EscenaDeEdicion e;
      TTitulo& titulo = *e.g->Titulo;
      const TRect antes = Caja(titulo);
      e.Clic(Centro(antes));
      QCOMPARE(e.Editado(), &titulo);
      const QPoint inicio = e.w().Image2->pos();
      ArrastrarPor(*e.w().Image2, QPoint(3, 3), c.d);
      const int derecha = e.w().Image1->width() - e.w().Image2->width();
      const QPoint esperado(std::min(derecha, inicio.x() + c.d.x()), inicio.y() + c.d.y());
      QCOMPARE(e.w().Image2->pos(), esperado);
      TMyEdit& editor = *e.w().Edcomodin;
      QCOMPARE(QPoint(editor.getLeft(), editor.getTop()), esperado);
      QCOMPARE(editor.Fmovido, c.movido);
      e.w().EdComodinExit();
      QCOMPARE(titulo.FDefaultPos, !c.movido);
      if (c.alBorde) continue;
      if (c.movido) {
        QCOMPARE(titulo.GetLeft(), esperado.x() - 1);
        QCOMPARE(titulo.GetTop(), esperado.y() - 1);
      } else {
        QCOMPARE(titulo.GetLeft(), antes.Left);
        QCOMPARE(titulo.GetTop(), antes.Top);
      }
    }
  }

  // Dragging the legend moves it within the picture; any move over it marks it modified.
  void ArrastrarLaLeyenda() {
    EscenaDeEdicion e;
    TLeyenda& leyenda = *e.g->Leyenda;
    e.Clic(QPoint(leyenda.Origen.X + 2, leyenda.Origen.Y + 2));
    QWidget& imagen = *e.w().Image3;
    const QPoint inicio = imagen.pos();
    ArrastrarPor(imagen, QPoint(4, 4), QPoint(-6, -5));
    QCOMPARE(imagen.pos(), inicio + QPoint(-6, -5));
    QCOMPARE(leyenda.Origen.X, inicio.x() - 6);
    QCOMPARE(leyenda.Origen.Y, inicio.y() - 5);
    QVERIFY(leyenda.FMovida);
    ArrastrarPor(imagen, QPoint(4, 4), QPoint(5000, 5000));
    QCOMPARE(imagen.pos(), QPoint(e.w().Image1->width() - imagen.width(),
                                  e.w().Image1->height() - imagen.height()));
    // A move without a button moves nothing and still marks the legend for a redraw.
    leyenda.SetModificada(false);
    const QPoint quieta = imagen.pos();
    Mover(imagen, QPoint(2, 2), Qt::NoButton);
    QCOMPARE(imagen.pos(), quieta);
    QVERIFY(leyenda.FModificada);
    // The legend stays where it was dropped through the redraw that ends the selection.
    e.Clic(QPoint(1, 1));
    QCOMPARE(QPoint(leyenda.Origen.X, leyenda.Origen.Y), quieta);
  }
};

}  // namespace corvana::graph_window_mouse_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_mouse_widget_test::GraphWindowMouseTest)
#include "graph_window_mouse_widget_test.moc"
