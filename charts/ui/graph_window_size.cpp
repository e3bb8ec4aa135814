// The graph window's picture size: the re-layout of the graphs when it changes, the size in
// the hint and the caption.
#include <QtWidgets/QLineEdit>
#include <algorithm>

#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

constexpr int kMargenMinimoDeVentana = 20;

}  // namespace

void TGraphForm::FormResize() {
  // A failure inside a re-layout leaves the previous picture on show and the window usable.
  try {
    ReDefinirTamanio();
    lastImage1width = Image1->width();
    lastImage1height = Image1->height();
    setToolTip(QStringLiteral("%1x%2").arg(Image1->height()).arg(Image1->width()));
    MostrarRotuloDeTamanio();
    Edcomodin->Fobject = nullptr;
    Edcomodin->setLeft(Image1->width());
    Edcomodin->setWidth(0);
    Edcomodin->setHeight(0);
    update();
  } catch (...) {
  }
}

void TGraphForm::ReDefinirTamanio() {
  EdComodinExit();
  Image3->hide();
  MouseState = {leerTeclas(), leerBotones()};
  // The user is still dragging the border.
  if (MouseState.botones & Qt::LeftButton) return;
  const bool conservarArea = MouseState.teclas & Qt::ShiftModifier;
  if (Graficos) {
    for (int i = 0; i < Graficos->Count(); ++i) {
      TGrafico& g = *Graficos->GetGrafico(i);
      if (conservarArea) {
        TCoordenadas& c = *g.coordenadas;
        c.FMargenHorizontal =
            std::max(c.FMargenHorizontal + Image1->width() - lastImage1width, kMargenMinimoDeVentana);
        c.FMargenVertical =
            std::max(c.FMargenVertical + Image1->height() - lastImage1height, kMargenMinimoDeVentana);
      }
      g.FNeedRepaint = true;
      g.Setundoactivo(false);
    }
  }
  if (G) G->Show();
}

void TGraphForm::MostrartamanioImagen(int unidad, TtamanioGrafico& tamanio) const {
  tamanio = TamanioDeImagen(unidad, Image1->width(), Image1->height(), leerPuntosPorPulgada(),
                            Graficos ? Graficos->filename : std::string());
}

void TGraphForm::MostrarRotuloDeTamanio() {
  TtamanioGrafico tamanio;
  MostrartamanioImagen(prf_UnidadesTamanioGrafico, tamanio);
  setWindowTitle(QDesdeUtf8(tamanio.Rotulo));
}

}  // namespace corvana
