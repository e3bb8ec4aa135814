// The "EjeY" page of the graph tools window, on the current Y axis: its number, the scale
// group (limits, base, decimals, ticks, power, its tool bar), the axis group (visibility,
// frame pen, shift, inner ticks) and the title group.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_axis_widgets.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/y_axes.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

// Builds the page on tsEjeY, which must already exist. The object names given here matter beyond
// this method: the refill in graph_tools_fill.cpp finds the controls by these exact strings, case
// included ("SEEjeyDecimales" has a small y), and passes silently over a name it cannot find. A
// control renamed here alone would no longer be filled or locked.
void TGraphToolsForm::CrearPaginaEjeY() {
  // The 0 stands only until the first fill, which writes the current axis's index here.
  LabelY = ConNombre(new QLabel(QStringLiteral("0"), tsEjeY), "LabelY");
  LabelY->setToolTip(QTexto(Texto::PistaNumeroDeEjeY));
  // This row has no parent yet; capa takes it over with addLayout at the end of the method, which
  // is what puts it on the page.
  auto* numero = new QHBoxLayout;
  numero->addWidget(new QLabel(QTexto(Texto::RotuloNumeroDeEje), tsEjeY));
  numero->addWidget(LabelY);
  numero->addStretch(1);

  // The scale group.
  GbEscalaEjeY = ConNombre(new QGroupBox(QTexto(Texto::EjeYEscalaVisible), tsEjeY), "GbEscalaEjeY");
  CbEjeYEscalaVisible = MarcaDelTitulo(GbEscalaEjeY, "CbEjeYEscalaVisible");
  edEjeYMin = ConNombre(new QLineEdit(GbEscalaEjeY), "edEjeYMin");
  edEjeYMax = ConNombre(new QLineEdit(GbEscalaEjeY), "edEjeYMax");
  edEjeYbase = ConNombre(new QLineEdit(GbEscalaEjeY), "edEjeYbase");
  cbSeguirAlMinimo = ConNombre(new QCheckBox(GbEscalaEjeY), "cbSeguirAlMinimo");
  cbSeguirAlMinimo->setToolTip(QTexto(Texto::PistaBaseIgualAlMinimo));
  // The range also bounds what a fill can show: QSpinBox clamps setValue, so an axis value outside
  // it appears as the nearest limit.
  SEEjeyDecimales = CampoNumerico(GbEscalaEjeY, "SEEjeyDecimales", 0, kDecimalesMaximosDelEje);
  SEEjeYTicks = CampoNumerico(GbEscalaEjeY, "SEEjeYTicks", kTicksMinimosDelEje, kTicksMaximosDelEje);
  EdEjeYPotencia = ConNombre(new QLineEdit(GbEscalaEjeY), "EdEjeYPotencia");
  LbEjeYPotencia =
      ConNombre(new QLabel(QTexto(Texto::RotuloPotencia), GbEscalaEjeY), "LbEjeYPotencia");
  // The refill treats this bar as a unit: inheriting the axis attributes disables it whole, and a
  // category scale hides the group's other direct children but leaves the bar.
  ToolBarEjeY = ConNombre(new QToolBar(GbEscalaEjeY), "ToolBarEjeY");
  ToolBarEjeY->setIconSize({16, 16});
  // The handler captures this and reads the member at the click, so it passes the button assigned
  // by this very statement and not the pointer held before it.
  sbEjeYInvertirEscala =
      BotonDeBarra(ToolBarEjeY, "sbEjeYInvertirEscala", QTexto(Texto::PistaInvertirEscala),
                   IconoDeTexto(QStringLiteral("\u21c5")),
                   [this] { btEjeOrdenReversoClick(*sbEjeYInvertirEscala); });
  sbEjeYDobleLinea =
      BotonDeBarra(ToolBarEjeY, "sbEjeYDobleLinea", QTexto(Texto::PistaEscalaEnDobleLinea),
                   IconoDeTexto(QStringLiteral("1 2")), [this] { DobleLineaClick(false); });
  // Image 4 is the horizontal-label icon. Showing the page sets image 4 or 5 according to the
  // orientation of the scale's font.
  sbEjeYEscalaOrientacion = BotonDeBarra(ToolBarEjeY, "sbEjeYEscalaOrientacion", QString(),
                                         Imagen(4), [this] { ActionEscalaYOrientacionExecute(); });
  sbEjeYFuente = BotonDeBarra(ToolBarEjeY, "sbEjeYFuente", QTexto(Texto::PistaTipografiaDeLaEscala),
                              IconoDeTexto(QStringLiteral("A")), [this] { FuenteEscalaYClick(); });
  sbEjeYPosicionOriginal = BotonDeBarra(ToolBarEjeY, "sbEjeYPosicionOriginal",
                                        QTexto(Texto::PistaEscalaAPosicionOriginal),
                                        style()->standardIcon(QStyle::SP_DialogResetButton),
                                        [this] { EscalaAPosicionOriginalClick(); });
  sbEjeYInvertirPosicion = BotonDeBarra(
      ToolBarEjeY, "sbEjeYInvertirPosicion", QTexto(Texto::PistaInvertirPosicionDelEje),
      IconoDeTexto(QStringLiteral("\u2194")), [this] { InvertirPosicionDelEjeClick(); });
  sbEjeYEliminar =
      BotonDeBarra(ToolBarEjeY, "sbEjeYEliminar", QTexto(Texto::PistaEliminarEjeSeleccionado),
                   style()->standardIcon(QStyle::SP_TrashIcon), [this] { EliminarEjeClick(); });
  // Stays off until a fill finds a current axis other than number 0. PaginaEjeY enables it from
  // index 1 up, so axis 0 cannot be deleted from this button.
  sbEjeYEliminar->setEnabled(false);
  SpeedButton2 =
      BotonDeBarra(ToolBarEjeY, "SpeedButton2", QTexto(Texto::PistaNotacionExponencialDecimal),
                   IconoDeTexto(QStringLiteral("E")), [this] { SpeedButton2Click(); });

  // The labels are children of the group just as the fields are, so the refill hides both together
  // when the scale is of categories.
  auto* escala = new QGridLayout(GbEscalaEjeY);
  escala->setContentsMargins(4, 14, 4, 2);
  escala->setSpacing(2);
  escala->addWidget(new QLabel(QTexto(Texto::MinimoDeIntervalos), GbEscalaEjeY), 0, 0);
  escala->addWidget(edEjeYMin, 0, 1);
  escala->addWidget(new QLabel(QTexto(Texto::ItemDecimales), GbEscalaEjeY), 0, 2);
  escala->addWidget(SEEjeyDecimales, 0, 3);
  escala->addWidget(new QLabel(QTexto(Texto::MaximoDeIntervalos), GbEscalaEjeY), 1, 0);
  escala->addWidget(edEjeYMax, 1, 1);
  escala->addWidget(new QLabel(QTexto(Texto::RotuloTicks), GbEscalaEjeY), 1, 2);
  escala->addWidget(SEEjeYTicks, 1, 3);
  escala->addWidget(new QLabel(QTexto(Texto::RotuloBase), GbEscalaEjeY), 2, 0);
  escala->addWidget(edEjeYbase, 2, 1);
  escala->addWidget(cbSeguirAlMinimo, 2, 2);
  escala->addWidget(LbEjeYPotencia, 3, 0);
  escala->addWidget(EdEjeYPotencia, 3, 1);
  escala->addWidget(ToolBarEjeY, 4, 0, 1, 4);

  // The axis group.
  GroupBox4 = ConNombre(new QGroupBox(QTexto(Texto::EjeYEjeVisible), tsEjeY), "GroupBox4");
  cbEjeYVisible = MarcaDelTitulo(GroupBox4, "cbEjeYVisible");
  // The range starts at 1, so a pen width of 0 cannot be entered.
  SEEjeYPenWidth = CampoNumerico(GroupBox4, "SEEjeYPenWidth", 1, kEspesorMaximoDelEje);
  btEjeXColor = ConNombre(new QToolButton(GroupBox4), "btEjeXColor");
  btEjeXColor->setText(QTexto(Texto::CajaColor));
  UpDown1 = Flechas(GroupBox4, "UpDown1", Qt::Horizontal, QTexto(Texto::PistaDesplazaEjeY),
                    [this](bool haciaLaDerecha) { UpDown1Click(haciaLaDerecha); });
  // Two inheritance options reach this box: the ticks option disables it by name, and the axis
  // attributes option disables GroupBox4, which in Qt disables everything inside it.
  cbEjeYTicksInteriores = ConNombre(new QCheckBox(QTexto(Texto::RotuloTicksInteriores), GroupBox4),
                                    "cbEjeYTicksInteriores");
  auto* eje = new QGridLayout(GroupBox4);
  eje->setContentsMargins(4, 14, 4, 2);
  eje->setSpacing(2);
  eje->addWidget(new QLabel(QTexto(Texto::RotuloEspesor), GroupBox4), 0, 0);
  eje->addWidget(SEEjeYPenWidth, 0, 1);
  eje->addWidget(btEjeXColor, 0, 2);
  eje->addWidget(UpDown1, 1, 2);
  eje->addWidget(cbEjeYTicksInteriores, 1, 0, 1, 2);

  // The title group.
  GbEtiquetaEjeY =
      ConNombre(new QGroupBox(QTexto(Texto::EjeYEtiquetaVisible), tsEjeY), "GbEtiquetaEjeY");
  cbEjeYEtiquetaVisible = MarcaDelTitulo(GbEtiquetaEjeY, "cbEjeYEtiquetaVisible");
  EdEjeYEtiqueta = ConNombre(new QLineEdit(GbEtiquetaEjeY), "EdEjeYEtiqueta");
  // The bar is separate from the text field because they are locked by different options:
  // inherited title attributes disable the bar while the text can still be edited, and the
  // reverse.
  tbEtiquetaEjeY = ConNombre(new QToolBar(GbEtiquetaEjeY), "tbEtiquetaEjeY");
  tbEtiquetaEjeY->setIconSize({16, 16});
  sbEtiquetaEjeYPosicion =
      BotonDeBarra(tbEtiquetaEjeY, "sbEtiquetaEjeYPosicion", QTexto(Texto::PistaReposicionaLeyenda),
                   style()->standardIcon(QStyle::SP_DialogResetButton),
                   [this] { PosicionDelTituloClick(false); });
  sbEtiquetaEjeYFuente = BotonDeBarra(
      tbEtiquetaEjeY, "sbEtiquetaEjeYFuente", QTexto(Texto::PistaSeleccionarTipografia),
      IconoDeTexto(QStringLiteral("A")), [this] { FuenteTituloYClick(); });
  auto* titulo = new QVBoxLayout(GbEtiquetaEjeY);
  titulo->setContentsMargins(4, 14, 4, 2);
  titulo->setSpacing(2);
  titulo->addWidget(EdEjeYEtiqueta);
  titulo->addWidget(tbEtiquetaEjeY);

  auto* capa = new QVBoxLayout(tsEjeY);
  capa->setContentsMargins(2, 2, 2, 2);
  capa->setSpacing(2);
  capa->addLayout(numero);
  capa->addWidget(GbEscalaEjeY);
  capa->addWidget(GroupBox4);
  capa->addWidget(GbEtiquetaEjeY);
  // The stretch has to stay the last item. CrearLineasDeCorteYCategorias, which must run after
  // this method, inserts the cut-line label and memo just before the last item of this layout.
  capa->addStretch(1);

  // The boxes act on the user's change; the window's own fill runs under the busy flag.
  const auto enEjeY = [this](QCheckBox* caja, auto accion) {
    // The action is copied into the slot because enEjeY has returned long before the box is
    // toggled. The axis is looked up at each toggle, so the change goes to the Y axis that is
    // current then.
    connect(caja, &QCheckBox::toggled, this, [this, accion](bool marcada) {
      if (tag_ != 0 || !G) return;
      // With no current axis nothing is changed, but the graph is still redrawn.
      if (TEjeY* eje = EjeYActual()) accion(*eje, marcada);
      Redibujar();
    });
  };
  enEjeY(CbEjeYEscalaVisible, [](TEjeY& e, bool m) { e.LaEscala->SetVisible(m); });
  enEjeY(cbEjeYVisible, [](TEjeY& e, bool m) { e.SetVisible(m); });
  enEjeY(cbEjeYEtiquetaVisible, [](TEjeY& e, bool m) { e.etiqueta->SetVisible(m); });
  // This one writes the field directly; the redraw that follows in enEjeY brings it to the screen.
  enEjeY(cbEjeYTicksInteriores, [](TEjeY& e, bool m) { e.Fticksinteriores = m; });
  // These connections do not pass through enEjeY and so have no busy test of their own here. The
  // fill blocks the signals of the base box, the decimals and the ticks, but not those of the pen
  // width, whose handler therefore also runs when a fill changes the value.
  connect(cbSeguirAlMinimo, &QCheckBox::toggled, this, [this] { cbSeguirAlMinimoClick(); });
  connect(SEEjeyDecimales, &QSpinBox::valueChanged, this, [this] { SEEjeyDecimalesChange(); });
  connect(SEEjeYTicks, &QSpinBox::valueChanged, this, [this] { SEEjeYTicksChange(); });
  connect(SEEjeYPenWidth, &QSpinBox::valueChanged, this,
          [this] { AnchoDelMarcoChange(*SEEjeYPenWidth); });
  connect(btEjeXColor, &QToolButton::clicked, this, [this] { ColorDelMarcoClick(); });
  for (QLineEdit* e : {edEjeYMin, edEjeYMax, edEjeYbase, EdEjeYEtiqueta, EdEjeYPotencia})
    VigilarEdicionDeEje(e);
  // The filter lets the window see these two buttons' events before the buttons do, besides their
  // click handlers.
  for (QToolButton* b : {sbEjeYFuente, sbEtiquetaEjeYFuente}) b->installEventFilter(this);
}

}  // namespace corvana
