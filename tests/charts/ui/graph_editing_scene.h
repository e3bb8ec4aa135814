// The scene of the graph window's mouse-editing tests: the real graph and tools windows on
// a small graph (one series of three points, the middle item's label with a free label laid
// over it, a title, a subtitle, two Y axes and a legend), drawn in a scratch working folder
// with a test clipboard, and the points of the picture where each part lies.
#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include "charts/axis.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_picture.h"
#include "charts/y_axes.h"
#include "core/ui/my_edit.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/working_folder.h"

namespace corvana::prueba {

// The centre of a box of the picture.
inline QPoint Centro(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
inline TRect Caja(const TTitulo& t) {
  return {t.GetLeft(), t.GetTop(), t.GetRight(), t.GetBottom()};
}
// The middle of an axis line.
inline QPoint EnElEje(const TEje& e) {
  return {(e.TheBegin.X + e.TheEnd.X) / 2, (e.TheBegin.Y + e.TheEnd.Y) / 2};
}

struct EscenaDeEdicion {
  EscenaDeEdicion() {
    escena.Mostrar();
    g = escena.Llenar({"Maiz"});
    // The tab's arrival re-lays out the window: the picture takes its size before the
    // points of the parts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    g->SubTitulo->SetText("Ensayo de campo");
    TEjeY& segundo = *g->coordenadas->EjesY->AddEje();
    segundo.SetMin(0);
    segundo.SetMax(10);
    g->Leyenda->visible = true;
    g->Leyenda->SetPosicion(abajo);
    // The middle item's label shows its Y value.
    g->getSerie(0)->FIdentificador.Tipo = IdY;
    Item(1).Etiqueta().SetVisible(true);
    Redibujar();
    // The free label over the item's label, which it covers entirely.
    const TTitulo& rotulo = Item(1).Etiqueta();
    g->FEtiquetas.addEtiqueta(rotulo.GetLeft(), rotulo.GetTop(), nullptr, "Libre");
    Redibujar();
  }
  void Redibujar() {
    g->FNeedRepaint = true;
    g->Show();
  }
  TGraphForm& w() const { return *escena.grafica; }
  TGraphToolsForm& h() const { return *escena.herramientas; }
  TItemGrafico& Item(int i) const { return *g->getSerie(0)->GetItem(i); }
  TTitulo& Libre() const { return *g->etiqueta(0); }
  TTitulo* Editado() const { return static_cast<TTitulo*>(w().Edcomodin->Fobject); }
  // A left press and release on the picture.
  void Clic(QPoint p, Qt::KeyboardModifiers teclas = {}) const {
    QTest::mousePress(w().Image1, Qt::LeftButton, teclas, p);
    QTest::mouseRelease(w().Image1, Qt::LeftButton, teclas, p);
  }

  // Graphs drawn with undo on take snapshots in the working folder.
  CarpetaDeTrabajoDePrueba trabajo;
  PortapapelesDePrueba portapapeles;
  EscenaDeHerramientas escena;
  TGrafico* g = nullptr;
};

}  // namespace corvana::prueba
