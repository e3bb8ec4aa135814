// The density panel: the shaded event and its limits, the parameters of the model, the
// distribution function instead of the density, and the clone of a density.
#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <algorithm>

#include "charts/axis.h"
#include "charts/density_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The places of the limit fields in the panel by the event.
constexpr QPoint kInferiorSolo{74, 72};
constexpr QPoint kSuperiorSolo{74, 82};
constexpr QPoint kInferiorEntre{74, 92};
// Same height as the lower limit. The fields are 55 wide and start 133 - 74 = 59 apart, which
// leaves a gap of 4 between them.
constexpr QPoint kSuperiorEntre{133, 92};

// Changes the title of the series' Y axis, and does nothing when the series has no such axis or
// the axis has no label.
void Titular(TSerie& serie, IdTexto texto) {
  if (serie.FEjeY && serie.FEjeY->etiqueta)
    serie.FEjeY->etiqueta->SetText(std::string(TextoDe(texto)));
}

}  // namespace

void TPanelesDeOpciones::CrearDensidades() {
  gbOpcionesDensidades = Panel("gbOpcionesDensidades", QTexto(Texto::PanelDensidadesTitulo));
  QWidget* p = gbOpcionesDensidades;
  // The positions serve as event codes: 0 none, 1 at or above a limit, 2 at or below a limit, 3
  // between two. The switch in rgEventoDensidadClick and Fgraficarevento rely on this order.
  rgEventoDensidad =
      new GrupoDeRadio(QTexto(Texto::PanelDensidadesEvento),
                       {QTexto(Texto::RegDlgNinguno), QTexto(Texto::IntervalosMayorOIgual),
                        QTexto(Texto::IntervalosMenorOIgual), QTexto(Texto::FDensEntre)},
                       1, p);
  rgEventoDensidad->setObjectName("rgEventoDensidad");
  // The limit fields lie at their places over the panel, outside its layout.
  EdEventoLi = new QLineEdit(p);
  EdEventoLi->setObjectName("EdEventoLi");
  edEventoLS = new QLineEdit(p);
  edEventoLS->setObjectName("edEventoLS");
  // No layout sizes these two, so they get a fixed width and their natural height here.
  for (QLineEdit* e : {EdEventoLi, edEventoLS}) {
    e->resize(55, e->sizeHint().height());
    e->hide();
  }
  cbEventoComplementario = new QCheckBox(QTexto(Texto::DensComplementario), p);
  cbEventoComplementario->setObjectName("cbEventoComplementario");
  cbOpcionesDensidadesIntegral = new QCheckBox(QTexto(Texto::PanelDensidadesIntegral), p);
  cbOpcionesDensidadesIntegral->setObjectName("cbOpcionesDensidadesIntegral");
  btClonar = new QPushButton(QTexto(Texto::PanelDensidadesClonar), p);
  btClonar->setObjectName("btClonar");
  auto* capa = new QGridLayout(p);
  capa->addWidget(rgEventoDensidad, 0, 0, 4, 1);
  capa->addWidget(cbEventoComplementario, 0, 1);
  capa->addWidget(cbOpcionesDensidadesIntegral, 1, 1);
  capa->addWidget(btClonar, 2, 1);
  // A fixed number of parameter rows is made once and reused; LlenarDensidades binds as many as
  // the density shown needs.
  for (int i = 0; i < kParametrosDeDensidad; ++i) {
    FilaDeParametro& f = parametros_[static_cast<std::size_t>(i)];
    const QString n = QString::number(i + 1);
    f.etiqueta = new QLabel(p);
    // The first label's name starts with a small letter, lbParametro1, and the later ones with a
    // capital, LbParametro2; a search by object name has to match that.
    f.etiqueta->setObjectName((i == 0 ? "lbParametro" : "LbParametro") + n);
    f.campo = new QLineEdit(p);
    f.campo->setObjectName("EdParametro" + n);
    f.barra = new QSlider(Qt::Horizontal, p);
    f.barra->setObjectName("TrackBar" + n);
    // Rows 0 to 3 belong to the event group, so the parameters start at row 4 and the third one
    // lands in row 6.
    capa->addWidget(f.etiqueta, 4 + i, 0);
    capa->addWidget(f.campo, 4 + i, 1);
    capa->addWidget(f.barra, 4 + i, 2);
    // The row owns these adapters and the density receives plain pointers to them, so they have to
    // live as long as a density may use them.
    f.enlaceEtiqueta = std::make_unique<EtiquetaQt>(f.etiqueta);
    f.enlaceCampo = std::make_unique<EdicionQt>(f.campo);
    f.enlaceBarra = std::make_unique<DesplazamientoQt>(f.barra);
    for (QWidget* w : {static_cast<QWidget*>(f.etiqueta), static_cast<QWidget*>(f.campo),
                       static_cast<QWidget*>(f.barra)})
      w->hide();
  }
  // Entering a limit or parameter field, or clicking a limit field, selects its text.
  for (QLineEdit* e : {EdEventoLi, edEventoLS}) e->installEventFilter(this);
  for (FilaDeParametro& f : parametros_) f.campo->installEventFilter(this);
  enlaceLi_ = std::make_unique<EdicionQt>(EdEventoLi);
  enlaceLs_ = std::make_unique<EdicionQt>(edEventoLS);
  enlaceComplementario_ = std::make_unique<MarcaQt>(cbEventoComplementario);
  connect(rgEventoDensidad, &GrupoDeRadio::itemClicked, this, [this] { rgEventoDensidadClick(); });
  connect(cbOpcionesDensidadesIntegral, &QCheckBox::clicked, this,
          [this] { cbOpcionesDensidadesIntegralClick(); });
  connect(btClonar, &QPushButton::clicked, this, [this] { btClonarClick(); });
}

// Reacts to the line edits placed directly on the density panel. Each selects its text on gaining
// focus; the limit fields do so on a mouse release too, whereas a second click in a parameter
// field can still place the caret.
bool TPanelesDeOpciones::SeleccionarAlEntrar(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QLineEdit*>(objeto);
  if (!campo || campo->parentWidget() != gbOpcionesDensidades) return false;
  const bool limite = campo == EdEventoLi || campo == edEventoLS;
  if (evento->type() == QEvent::FocusIn || (limite && evento->type() == QEvent::MouseButtonRelease))
    // After the widget's own handling, which would place the caret.
    QMetaObject::invokeMethod(campo, &QLineEdit::selectAll, Qt::QueuedConnection);
  // False lets the event go on to the field, which still needs it for its own focus and mouse
  // handling.
  return false;
}

// Binds the controls to the density instead of copying values: the event receives the limit fields
// and the complement box, and each parameter receives a label, a field and a slider. The adapters
// are shared by the densities shown in turn, so the old handlers are cleared before the new
// binding.
void TPanelesDeOpciones::LlenarDensidades(TSerieDensidad& serie) {
  Tdensidad& m = serie.GetDensidad();
  cbOpcionesDensidadesIntegral->setChecked(serie.FIntegral);
  m.evento.SetEditLI(enlaceLi_.get());
  m.evento.SetEditLS(enlaceLs_.get());
  m.evento.SetcbEventoComplementario(enlaceComplementario_.get());
  rgEventoDensidad->SetItemIndex(m.Fgraficarevento);
  // Events cannot be chosen while the distribution function is shown;
  // cbOpcionesDensidadesIntegralClick keeps the same rule.
  rgEventoDensidad->setEnabled(!serie.FIntegral);
  // Every row is reset, not just those about to be used. Otherwise a density with fewer parameters
  // than the one before would leave rows on view that still act on the earlier density.
  for (FilaDeParametro& f : parametros_) {
    f.enlaceBarra->AlCambiar({});
    f.enlaceBarra->AlPulsarEnter({});
    f.enlaceCampo->AlPulsarEnter({});
    f.enlaceCampo->AlSalir({});
    for (QWidget* w : {static_cast<QWidget*>(f.etiqueta), static_cast<QWidget*>(f.campo),
                       static_cast<QWidget*>(f.barra)})
      w->hide();
  }
  // Bounded by the rows that exist. A density with two parameters binds rows 0 and 1 and leaves
  // the rest cleared and hidden.
  const int n = std::min(m.LosParametros.Count(), kParametrosDeDensidad);
  for (int i = 0; i < n; ++i) {
    FilaDeParametro& f = parametros_[static_cast<std::size_t>(i)];
    m.LosParametros.SetEtiqueta(i, f.enlaceEtiqueta.get());
    m.LosParametros.SetCampodeEdicion(i, f.enlaceCampo.get());
    m.LosParametros.SetTrackBar(i, f.enlaceBarra.get());
  }
}

// Gives each chosen density the limits its new event needs and then switches the event on. Limits
// already specified are kept, so changing the event does not discard what was entered.
void TPanelesDeOpciones::rgEventoDensidadClick() {
  if (!G) return;
  const int eleccion = rgEventoDensidad->ItemIndex();
  for (const int fila : Filas(false)) {
    auto* serie = dynamic_cast<TSerieDensidad*>(G->getSerie(fila));
    if (!serie) continue;
    Tdensidad& m = serie->GetDensidad();
    TEvento& e = m.evento;
    switch (eleccion) {
      case 1:
        EdEventoLi->move(kInferiorSolo);
        // A missing lower limit takes over the upper one if that is specified, so going from "at
        // most 1.2" to "at least" starts at 1.2. Failing that, the 0.95 quantile leaves 5% above
        // it, about 1.645 for a standard normal.
        if (!e.LiEspecificado) e.setLIvalue(e.LsEspecificado ? e.FLS : m.cuantil(0.95));
        break;
      case 2:
        edEventoLS->move(kSuperiorSolo);
        // The mirror case: the lower limit is taken over, or else the 0.05 quantile leaves 5%
        // below it.
        if (!e.LsEspecificado) e.setLSvalue(e.LiEspecificado ? e.FLI : m.cuantil(0.05));
        break;
      case 3:
        EdEventoLi->move(kInferiorEntre);
        edEventoLS->move(kSuperiorEntre);
        // With neither limit specified, the two quantiles enclose the central 95%, since 0.975 -
        // 0.025 = 0.95.
        if (!e.LiEspecificado) e.setLIvalue(m.cuantil(0.025));
        if (!e.LsEspecificado) e.setLSvalue(m.cuantil(0.975));
        break;
      default:
        break;
    }
    // Comes after the switch so that the limits have their values before the event is turned on.
    // With choice 0 no limit is touched.
    m.SetGraficarEvento(eleccion);
  }
  Redibujar();
}

// Switches the chosen densities between density and distribution function, recomputes them, and
// renames the chart and the Y axis to match. The titles change inside the loop, so they stay as
// they are when no density is among the rows.
void TPanelesDeOpciones::cbOpcionesDensidadesIntegralClick() {
  if (!G) return;
  const bool integral = cbOpcionesDensidadesIntegral->isChecked();
  for (const int fila : Filas(false)) {
    auto* serie = dynamic_cast<TSerieDensidad*>(G->getSerie(fila));
    if (!serie) continue;
    serie->SetIntegral(integral);
    serie->execute();
    G->Titulo->SetText(std::string(
        TextoDe(integral ? Texto::DensFuncionDeDistribucion : Texto::DensFuncionDeDensidad)));
    Titular(*serie, integral ? Texto::DensProbabilidadAcumulada : Texto::HistDensidad);
  }
  rgEventoDensidad->SetItemIndex(0);
  rgEventoDensidad->setEnabled(!integral);
  // The Y axis titles may have changed in the loop, so the tool window is told before the redraw.
  herramientas_.UpdateEjeYEdits();
  Redibujar();
}

void TPanelesDeOpciones::btClonarClick() {
  if (!G) return;
  for (const int fila : Filas(false)) {
    auto* serie = dynamic_cast<TSerieDensidad*>(G->getSerie(fila));
    if (!serie) continue;
    auto clon = std::make_unique<TSerieDensidad>(G);
    clon->SetTipo(stDensidad);
    clon->SetEtiqueta(serie->getetiqueta());
    // Worked out before the clone is added: with two series in the chart the palette index is 3.
    clon->Fbrush.Color = TSerie::getpaleta(G->Count() + 1);
    serie->copiaren(*clon);
    // The move below leaves clon empty, so a reference to the series is taken first for the later
    // call to Titular.
    TSerie& nueva = *clon;
    G->AddSerie(std::move(clon));
    Titular(nueva, Texto::HistDensidad);
  }
  // The refresh goes through the chart window's tab handler and not through Redibujar; it is left
  // out when there is no such window.
  if (GraphForm) GraphForm->TabSetClick();
}

}  // namespace corvana
