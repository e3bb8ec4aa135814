// The axis pages of the graph tools window, "EjeX" for the X axis and "EjeY" for the current
// Y axis of G: the pages themselves, their fill after a page change, the rewriting of their
// limit edits and the window's images that their orientation buttons show.
#include <QtGui/QIcon>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "charts/axis_fields.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_axis_widgets.h"
#include "charts/ui/graph_tools_fill.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/y_axes.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// A limit fixed by the user shows in blue.
const QColor kAzulDeLimiteFijado(0, 0, 255);

void Colorear(QLineEdit& edit, bool editado) {
  QPalette paleta = edit.palette();
  paleta.setColor(QPalette::Text, editado ? kAzulDeLimiteFijado
                                          : QApplication::palette().color(QPalette::WindowText));
  edit.setPalette(paleta);
}

// The busy flag held for the length of a fill of the window's own.
class Ocupado {
 public:
  explicit Ocupado(EnlaceConHerramientasDeGrafico& h) : h_(h), antes_(h.Tag()) { h_.SetTag(-1); }
  ~Ocupado() { h_.SetTag(antes_); }
  Ocupado(const Ocupado&) = delete;
  Ocupado& operator=(const Ocupado&) = delete;

 private:
  EnlaceConHerramientasDeGrafico& h_;
  int antes_;
};

}  // namespace

void TGraphToolsForm::CrearPaginasDeEjes() {
  tsEjeX = new QWidget;
  tsEjeX->setObjectName(QStringLiteral("tsEjeX"));
  PageControl->addTab(tsEjeX, QTexto(Texto::PaginaEjeX));
  tsEjeY = new QWidget;
  tsEjeY->setObjectName(QStringLiteral("tsEjeY"));
  PageControl->addTab(tsEjeY, QTexto(Texto::PaginaEjeY));
  CrearPaginaEjeX();
  CrearPaginaEjeY();
}

TEjeY* TGraphToolsForm::EjeYActual() { return G ? G->coordenadas->EjesY->EjeActual() : nullptr; }

void TGraphToolsForm::LlenarPaginaDeEjes() {
  if (!G) return;
  if (PageControl->currentWidget() == tsEjeX) {
    const Ocupado ocupado(*this);
    LlenarPaginaDelEjeX(*this, *G);
  } else if (PageControl->currentWidget() == tsEjeY) {
    LlenarPaginaEjeY();
  }
}

void TGraphToolsForm::LlenarPaginaEjeY() {
  if (!G) return;
  const Ocupado ocupado(*this);
  LlenarPaginaDelEjeY(*this, *G);
}

void TGraphToolsForm::UpdateEjeXEdits() {
  if (!G) return;
  const TEje& eje = *G->coordenadas->EjeX;
  const TEscala& escala = *eje.LaEscala;
  switch (escala.FEscalaTipo) {
    case tdEntero:
    case tdReal:
      edEjeXMin->setText(QDesdeUtf8(TextoDeLimite(escala, eje.FMin)));
      edEjeXMax->setText(QDesdeUtf8(TextoDeLimite(escala, eje.FMax)));
      break;
    case tdfecha:
      edEjeXMin->setText(QDesdeUtf8(TextoDeFechaDeLimite(escala, eje.FMin)));
      edEjeXMax->setText(QDesdeUtf8(TextoDeFechaDeLimite(escala, eje.FMax)));
      break;
    default:
      break;
  }
  Colorear(*edEjeXMin, eje.FMinimoEditado);
  Colorear(*edEjeXMax, eje.FMaximoEditado);
  {
    const QSignalBlocker bloqueo(cbMostrarAno);
    cbMostrarAno->setChecked(escala.FShowYear);
  }
  seEjeXNumeroCategoriasVisibles->setVisible(escala.FEscalaTipo == tdCategoria ||
                                             escala.FEscalaTipo == tdfecha);
  cbMostrarAno->setVisible(escala.FEscalaTipo == tdfecha);
}

void TGraphToolsForm::UpdateEjeYEdits() {
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  const TEscala& escala = *eje->LaEscala;
  edEjeYMin->setText(QDesdeUtf8(TextoDeLimite(escala, eje->FMin)));
  edEjeYMax->setText(QDesdeUtf8(TextoDeLimite(escala, eje->FMax)));
  edEjeYbase->setText(QDesdeUtf8(TextoDeLimite(escala, eje->Fbase)));
  Colorear(*edEjeYMin, eje->FMinimoEditado);
  Colorear(*edEjeYMax, eje->FMaximoEditado);
}

void TGraphToolsForm::ColorearLimites() {
  if (!G) return;
  const TEje& x = *G->coordenadas->EjeX;
  Colorear(*edEjeXMin, x.FMinimoEditado);
  Colorear(*edEjeXMax, x.FMaximoEditado);
  if (const TEjeY* y = EjeYActual()) {
    Colorear(*edEjeYMin, y->FMinimoEditado);
    Colorear(*edEjeYMax, y->FMaximoEditado);
  }
}

// The pictures of the orientation buttons: horizontal and upward labels of the X axis (2, 3)
// and of a Y axis (4, 5).
QIcon TGraphToolsForm::Imagen(int i) const {
  switch (i) {
    case 2:
      return IconoDeTexto(QStringLiteral("x"));
    case 3:
      return IconoDeTexto(QStringLiteral("x"), true);
    case 4:
      return IconoDeTexto(QStringLiteral("y"));
    case 5:
      return IconoDeTexto(QStringLiteral("y"), true);
    default:
      return {};
  }
}

}  // namespace corvana
