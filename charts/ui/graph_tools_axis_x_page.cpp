// The "EjeX" page of the graph tools window: the scale group (limits, ticks, decimals, power,
// its tool bar, the label interval and the year box), the axis group (visibility, frame pen,
// shift, inner ticks) and the title group.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_axis_widgets.h"
#include "charts/ui/graph_tools_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the X page in three passes: the controls of each group, their layouts, and last the
// signal connections. Check boxes write their field of the X axis directly and redraw, while spin
// boxes and buttons call handlers of the window. The line edits have no connection at all: they
// act through the window's event filter, on Enter, on focus changes and on typed keys. The
// controls belong to their group boxes and these to tsEjeX, so Qt deletes them with the page.
constexpr int kIntervaloMaximo = 5000;
// The memo's 67 pixels and the 4 above it.
constexpr int kAltoDelMemoDeCortes = 71;

}  // namespace

// Needs tsEjeX to exist already, as CrearPaginasDeEjes sees to. The object names are more than
// labels, since some handlers tell their control by its name.
void TGraphToolsForm::CrearPaginaEjeX() {
  // The scale group.
  GbEscalaEjeX = ConNombre(new QGroupBox(QTexto(Texto::EjeXEscalaVisible), tsEjeX), "GbEscalaEjeX");
  // The box is placed by measuring the caption, so the group must have its title by now; a caption
  // changed later would not move the box.
  cbEjeXEscalaVisible = MarcaDelTitulo(GbEscalaEjeX, "cbEjeXEscalaVisible");
  // edKeyDown finds the limit's flag through the names edEjeXMin and edEjeXMax. Under another
  // name, Enter would still apply the edit but no longer mark the limit as fixed.
  edEjeXMin = ConNombre(new QLineEdit(GbEscalaEjeX), "edEjeXMin");
  edEjeXMax = ConNombre(new QLineEdit(GbEscalaEjeX), "edEjeXMax");
  // A new spin box holds 0, so a range starting at 2 moves it to 2 and emits valueChanged. With
  // the connections made only at the end, that does not reach the axis.
  SEEjeXTicks = CampoNumerico(GbEscalaEjeX, "SEEjeXTicks", kTicksMinimosDelEje, kTicksMaximosDelEje);
  // The upper end of this range is also where the climb in CambioDeDecimales stops.
  SEEjeXDecimales = CampoNumerico(GbEscalaEjeX, "SEEjeXDecimales", 0, kDecimalesMaximosDelEje);
  // Recognised by its pointer, not its name, and handled apart from the limits: Enter sends it to
  // PotenciaEnter, and leaving it applies nothing.
  edEjeXPotencia = ConNombre(new QLineEdit(GbEscalaEjeX), "edEjeXPotencia");
  lbEjeXpotencia =
      ConNombre(new QLabel(QTexto(Texto::RotuloPotencia), GbEscalaEjeX), "lbEjeXpotencia");
  // UpdateEjeXEdits shows this field for category and date scales only, and the year box for dates
  // only.
  seEjeXNumeroCategoriasVisibles =
      CampoNumerico(GbEscalaEjeX, "seEjeXNumeroCategoriasVisibles", 1, kIntervaloMaximo);
  seEjeXNumeroCategoriasVisibles->setToolTip(QTexto(Texto::PistaIntervaloEntreEtiquetas));
  cbMostrarAno =
      ConNombre(new QCheckBox(QTexto(Texto::RotuloMostrarAno), GbEscalaEjeX), "cbMostrarAno");
  cbMostrarAno->setToolTip(QTexto(Texto::PistaMostrarAno));
  ToolBarEjeX = ConNombre(new QToolBar(GbEscalaEjeX), "ToolBarEjeX");
  ToolBarEjeX->setIconSize({16, 16});
  // The lambda captures the window and reads the member at the click, when it is already assigned;
  // the pointer itself could not be captured here, before the call returns. The button's name
  // tells btEjeOrdenReversoClick to invert X.
  sbEjeXInvertirEscala =
      BotonDeBarra(ToolBarEjeX, "sbEjeXInvertirEscala", QTexto(Texto::PistaInvertirEscala),
                   IconoDeTexto(QStringLiteral("\u21c4")),
                   [this] { btEjeOrdenReversoClick(*sbEjeXInvertirEscala); });
  // The text has three characters with its line break, so IconoDeTexto draws it at 8 pixels
  // instead of 12, and the two lines share the 16 pixels of the icon.
  sbEjeXDobleLinea =
      BotonDeBarra(ToolBarEjeX, "sbEjeXDobleLinea", QTexto(Texto::PistaEscalaEnDobleLinea),
                   IconoDeTexto(QStringLiteral("1\n2")), [this] { DobleLineaClick(true); });
  // Starts with the horizontal picture; ActionEscalaXVerticalExecute changes it with the
  // orientation.
  sbEscalaEjeXOrientacion = BotonDeBarra(ToolBarEjeX, "sbEscalaEjeXOrientacion", QString(),
                                         Imagen(2), [this] { ActionEscalaXVerticalExecute(); });
  sbEjeXFuente = BotonDeBarra(ToolBarEjeX, "sbEjeXFuente", QTexto(Texto::PistaTipografiaDeLaEscala),
                              IconoDeTexto(QStringLiteral("A")), [this] { FuenteEscalaXClick(); });
  sbEjeXPosicionOriginal = BotonDeBarra(ToolBarEjeX, "sbEjeXPosicionOriginal",
                                        QTexto(Texto::PistaEscalaAPosicionOriginal),
                                        style()->standardIcon(QStyle::SP_DialogResetButton),
                                        [this] { EscalaAPosicionOriginalClick(); });
  SpeedButton1 =
      BotonDeBarra(ToolBarEjeX, "SpeedButton1", QTexto(Texto::PistaNotacionExponencialDecimal),
                   IconoDeTexto(QStringLiteral("E")), [this] { SpeedButton1Click(); });

  // The caption's check box is not added to the grid, so the layout leaves it where MarcaDelTitulo
  // put it. The top margin of 14 keeps the first row below the caption line.
  auto* escala = new QGridLayout(GbEscalaEjeX);
  escala->setContentsMargins(4, 14, 4, 2);
  escala->setSpacing(2);
  escala->addWidget(new QLabel(QTexto(Texto::MinimoDeIntervalos), GbEscalaEjeX), 0, 0);
  escala->addWidget(edEjeXMin, 0, 1);
  escala->addWidget(new QLabel(QTexto(Texto::RotuloTicks), GbEscalaEjeX), 0, 2);
  escala->addWidget(SEEjeXTicks, 0, 3);
  escala->addWidget(new QLabel(QTexto(Texto::MaximoDeIntervalos), GbEscalaEjeX), 1, 0);
  escala->addWidget(edEjeXMax, 1, 1);
  escala->addWidget(new QLabel(QTexto(Texto::ItemDecimales), GbEscalaEjeX), 1, 2);
  escala->addWidget(SEEjeXDecimales, 1, 3);
  // Row 2 is the room of the cut-line memo, which lies under the maximum field.
  escala->setRowMinimumHeight(2, kAltoDelMemoDeCortes);
  escala->addWidget(lbEjeXpotencia, 3, 0);
  escala->addWidget(edEjeXPotencia, 3, 1);
  escala->addWidget(seEjeXNumeroCategoriasVisibles, 3, 2);
  escala->addWidget(cbMostrarAno, 3, 3);
  // Spans the four columns, under both label and field pairs.
  escala->addWidget(ToolBarEjeX, 4, 0, 1, 4);

  // The axis group.
  GroupBox1 = ConNombre(new QGroupBox(QTexto(Texto::EjeXEjeVisible), tsEjeX), "GroupBox1");
  cbEjeXVisible = MarcaDelTitulo(GroupBox1, "cbEjeXVisible");
  SEEjeXPenWidth = CampoNumerico(GroupBox1, "SEEjeXPenWidth", 1, kEspesorMaximoDelEje);
  btColor = ConNombre(new QToolButton(GroupBox1), "btColor");
  btColor->setText(QTexto(Texto::CajaColor));
  // The arrows repeat while held down, so UpDown2Click can run many times for one press.
  UpDown2 = Flechas(GroupBox1, "UpDown2", Qt::Vertical, QTexto(Texto::PistaDesplazaEjeX),
                    [this](bool haciaArriba) { UpDown2Click(haciaArriba); });
  cbEjeXTicksInteriores = ConNombre(new QCheckBox(QTexto(Texto::RotuloTicksInteriores), GroupBox1),
                                    "cbEjeXTicksInteriores");
  auto* eje = new QGridLayout(GroupBox1);
  eje->setContentsMargins(4, 14, 4, 2);
  eje->setSpacing(2);
  eje->addWidget(new QLabel(QTexto(Texto::RotuloEspesor), GroupBox1), 0, 0);
  eje->addWidget(SEEjeXPenWidth, 0, 1);
  eje->addWidget(btColor, 0, 2);
  // Two rows high, beside the pen width and the inner ticks.
  eje->addWidget(UpDown2, 0, 3, 2, 1);
  eje->addWidget(cbEjeXTicksInteriores, 1, 0, 1, 3);

  // The title group.
  GbEtiquetaEjeX =
      ConNombre(new QGroupBox(QTexto(Texto::EjeXEtiquetaVisible), tsEjeX), "GbEtiquetaEjeX");
  cbEjeXEtiquetaVisible = MarcaDelTitulo(GbEtiquetaEjeX, "cbEjeXEtiquetaVisible");
  // A key typed here, other than Enter, clears the title's edited mark through the event filter.
  EdEjeXEtiqueta = ConNombre(new QLineEdit(GbEtiquetaEjeX), "EdEjeXEtiqueta");
  tbEtiquetaEjeX = ConNombre(new QToolBar(GbEtiquetaEjeX), "tbEtiquetaEjeX");
  tbEtiquetaEjeX->setIconSize({16, 16});
  // The true passed to PosicionDelTituloClick stands for the X axis, as in DobleLineaClick.
  sbEtiquetaEjeXPosicion =
      BotonDeBarra(tbEtiquetaEjeX, "sbEtiquetaEjeXPosicion", QTexto(Texto::PistaReposicionaLeyenda),
                   style()->standardIcon(QStyle::SP_DialogResetButton),
                   [this] { PosicionDelTituloClick(true); });
  sbEtiquetaEjeXFuente = BotonDeBarra(
      tbEtiquetaEjeX, "sbEtiquetaEjeXFuente", QTexto(Texto::PistaSeleccionarTipografia),
      IconoDeTexto(QStringLiteral("A")), [this] { FuenteTituloXClick(); });
  auto* titulo = new QVBoxLayout(GbEtiquetaEjeX);
  titulo->setContentsMargins(4, 14, 4, 2);
  titulo->setSpacing(2);
  titulo->addWidget(EdEjeXEtiqueta);
  titulo->addWidget(tbEtiquetaEjeX);

  auto* capa = new QVBoxLayout(tsEjeX);
  capa->setContentsMargins(2, 2, 2, 2);
  capa->setSpacing(2);
  capa->addWidget(GbEscalaEjeX);
  capa->addWidget(GroupBox1);
  capa->addWidget(GbEtiquetaEjeX);
  // Takes the spare height, so the three groups stay together at the top.
  capa->addStretch(1);

  // The boxes and fields act on the user's change; the window's own fill holds them back or
  // runs under the busy flag.
  connect(cbEjeXEscalaVisible, &QCheckBox::toggled, this, [this](bool marcada) {
    // toggled also fires when the program sets the box. While a fill holds the tag at -1, this
    // test keeps the fill from writing back to the axis and redrawing; the other boxes below do
    // the same.
    if (tag_ != 0 || !G) return;
    G->coordenadas->EjeX->LaEscala->SetVisible(marcada);
    Redibujar();
  });
  connect(cbEjeXVisible, &QCheckBox::toggled, this, [this](bool marcada) {
    if (tag_ != 0 || !G) return;
    G->coordenadas->EjeX->SetVisible(marcada);
    Redibujar();
  });
  connect(cbEjeXEtiquetaVisible, &QCheckBox::toggled, this, [this](bool marcada) {
    if (tag_ != 0 || !G) return;
    G->coordenadas->EjeX->etiqueta->SetVisible(marcada);
    Redibujar();
  });
  connect(cbEjeXTicksInteriores, &QCheckBox::toggled, this, [this](bool marcada) {
    if (tag_ != 0 || !G) return;
    G->coordenadas->EjeX->Fticksinteriores = marcada;
    Redibujar();
  });
  // The handler reads the box itself and tests the tag, so the signal's argument is dropped.
  connect(cbMostrarAno, &QCheckBox::toggled, this, [this] { cbMostrarAnoClick(); });
  // valueChanged comes for program changes too, and the climb in CambioDeDecimales depends on it:
  // its setValue gets the next count tested only through this connection.
  connect(SEEjeXDecimales, &QSpinBox::valueChanged, this, [this] { SEEjeXDecimalesChange(); });
  connect(SEEjeXTicks, &QSpinBox::valueChanged, this, [this] { SEEjeXTicksChange(); });
  connect(seEjeXNumeroCategoriasVisibles, &QSpinBox::valueChanged, this,
          [this] { seEjeXNumeroCategoriasVisiblesChange(); });
  connect(SEEjeXPenWidth, &QSpinBox::valueChanged, this,
          [this] { AnchoDelMarcoChange(*SEEjeXPenWidth); });
  connect(btColor, &QToolButton::clicked, this, [this] { ColorDelMarcoClick(); });
  // The filter is the only way these edits reach the graph, so an edit added to the page must be
  // listed here to react to Enter or to losing the focus.
  for (QLineEdit* e : {edEjeXMin, edEjeXMax, EdEjeXEtiqueta, edEjeXPotencia})
    VigilarEdicionDeEje(e);
  // clicked does not carry the keyboard state, so the filter notes it in MyShift at the mouse
  // press, before the click's handler runs. It lets the press through, and the button works as
  // usual.
  for (QToolButton* b : {sbEjeXFuente, sbEtiquetaEjeXFuente}) b->installEventFilter(this);
}

}  // namespace corvana
