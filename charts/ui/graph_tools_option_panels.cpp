// The panels' frame: their creation in FlowPanel1, showing one and filling it with every
// control held.
#include "charts/ui/graph_tools_option_panels.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <memory>

#include "charts/biplot_series.h"
#include "charts/contour_series.h"
#include "charts/density_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/interval_series.h"
#include "charts/r_drawn_series.h"
#include "charts/series.h"
#include "charts/smoothed_series.h"
#include "charts/star_plot_series.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"

namespace corvana {

// Being a child of the container, the object is deleted with it. Panel lays the boxes out in the
// order it is called, so the order of the Crear calls matters.
TPanelesDeOpciones::TPanelesDeOpciones(TGraphToolsForm& herramientas, QWidget& contenedor)
    : QObject(&contenedor), herramientas_(herramientas), contenedor_(contenedor) {
  CrearErrores();
  CrearCaja();
  CrearTortas();
  CrearHistograma();
  CrearEstrellas();
  CrearSuavizado();
  CrearContornos();
  CrearDensidades();
  CrearIntervalos();
  CrearBiplot();
  CrearGraficoR();
}

// The parameters of the densities still bound to this panel's controls let them go, as they
// would write into them when they go themselves.
TPanelesDeOpciones::~TPanelesDeOpciones() {
  // This body runs before the row links in parametros_ are destroyed, so their addresses can still
  // be compared with the ones the parameters hold.
  if (!Graficos) return;
  for (int k = 0; k < Graficos->Count(); ++k) {
    const TGrafico* g = Graficos->GetGrafico(k);
    for (int i = 0; g && i < g->Count(); ++i) {
      const auto* d = dynamic_cast<const TSerieDensidad*>(g->getSerie(i));
      if (!d) continue;
      TListaParametros& lista = d->GetDensidad().LosParametros;
      for (int j = 0; j < lista.Count(); ++j)
        for (const FilaDeParametro& f : parametros_) {
          Tparametro& p = lista.getparametro(j);
          // Only a parameter that points at this panel's own link is released; one bound to some
          // other control keeps it.
          if (p.FEdit == f.enlaceCampo.get()) p.SetEdit(nullptr);
          if (p.Etiqueta == f.enlaceEtiqueta.get()) p.Etiqueta = nullptr;
        }
    }
  }
}

// Each box starts hidden and is recorded in paneles_. SetVisible searches that list by object
// name, so the name must equal the group name in the series' options.
QGroupBox* TPanelesDeOpciones::Panel(const char* nombre, const QString& titulo) {
  auto* panel = new QGroupBox(titulo, &contenedor_);
  panel->setObjectName(QString::fromLatin1(nombre));
  panel->hide();
  if (QLayout* capa = contenedor_.layout()) capa->addWidget(panel);
  paneles_.push_back(panel);
  return panel;
}

// Rows come back in ascending order. With several rows and none selected the result is empty, even
// with `unaFila`.
std::vector<int> TPanelesDeOpciones::Filas(bool unaFila) const {
  QListWidget& lista = *herramientas_.LbSeries;
  // Selecting the row must not run the list's click, which would refill the panel from the
  // series before the handler reads it.
  if (unaFila && lista.count() == 1) {
    const QSignalBlocker sinClic(&lista);
    lista.item(0)->setSelected(true);
  }
  std::vector<int> filas;
  for (int i = 0; i < lista.count(); ++i)
    if (lista.item(i)->isSelected()) filas.push_back(i);
  return filas;
}

void TPanelesDeOpciones::Redibujar() {
  if (!G) return;
  // Set before Show, so that Show already finds the repaint requested.
  G->FNeedRepaint = true;
  G->Show();
}

void TPanelesDeOpciones::ActualizarLimitesYRedibujar() {
  herramientas_.UpdateEjeXEdits();
  herramientas_.UpdateEjeYEdits();
  Redibujar();
}

// The search is recursive, so controls nested in radio groups or tabs are held too, but not the
// panel itself nor a control added later. Each blocker restores the earlier state of its object,
// which lets holds nest.
RetencionDelPanel::RetencionDelPanel(QWidget& panel) {
  for (QObject* o : panel.findChildren<QObject*>())
    bloqueos_.push_back(std::make_unique<QSignalBlocker>(o));
}

// --- Showing a panel.

void TPanelesDeOpciones::SetVisible(TSerie& serie, bool visible) {
  // Done before the panel name is looked at, so the size controls come back even for a series
  // without a panel. The casts give the list a single element type.
  for (QWidget* w : {static_cast<QWidget*>(herramientas_.EdTamanio),
                     static_cast<QWidget*>(herramientas_.UpDownTamanio),
                     static_cast<QWidget*>(herramientas_.LbTamano)})
    w->show();
  // Every panel of the series' graph: as no kind outside the graph can be focused, that is
  // every panel.
  for (QGroupBox* panel : paneles_) {
    // Clearing every panel first means that the early returns below leave none showing.
    panel->hide();
    panel->setEnabled(false);
  }
  const std::string& grupo = serie.opciones.grupo;
  if (grupo.empty()) return;
  // Stays null when no panel carries the name, and then nothing is shown or filled.
  QGroupBox* propio = nullptr;
  for (QGroupBox* panel : paneles_)
    if (panel->objectName() == QString::fromStdString(grupo)) propio = panel;
  if (!propio) return;
  propio->setVisible(visible);
  propio->setEnabled(visible);
  // Hiding skips the fill, so the controls keep their last values until the panel is shown again.
  if (visible) Llenar(serie);
}

namespace {

// Writes the number with the configured decimal separator: 1.5 reads "1,5" where that is a comma.
QString General(double valor) {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(valor, ConfiguracionRegional.DecimalSeparator));
}

}  // namespace

// FTipo picks the panel, and a cast then checks the class where a kind needs its own fields; if
// the cast fails, the controls keep their values. A hold declared in a case lasts until that case
// returns.
void TPanelesDeOpciones::Llenar(TSerie& serie) {
  switch (serie.FTipo) {
    case StbarPlot:
    case stDotPlot:
    case stProfileplot: {
      // Bar plots of any subtype but 0 and 1 leave the error controls as they were; dot and
      // profile plots are filled whatever their subtype.
      if (serie.FTipo == StbarPlot && serie.FSubTipo != 0 && serie.FSubTipo != 1) return;
      const RetencionDelPanel retenido(*gbErrores);
      const TError& error = serie.FError;
      rgErrores->SetItemIndex(error.Tipo);
      // Tipo is also the radio item index and decides which field is filled: 1 to 3 show Confianza
      // as a percentage, 4 and 5 Prediccion, 7 Confianza as a plain number, and other values touch
      // neither field. Rounding matters: 100 * 0.29 is slightly below 29 in floating point, and
      // the cast alone would give 28.
      if (error.Tipo >= 1 && error.Tipo <= 3)
        seIntervalo->setValue(static_cast<int>(std::nearbyint(100 * error.Confianza)));
      else if (error.Tipo == 4 || error.Tipo == 5)
        seIntervalo->setValue(static_cast<int>(std::nearbyint(100 * error.Prediccion)));
      else if (error.Tipo == 7)
        edConstante->setText(General(error.Confianza));
      return;
    }
    case stBoxPlot: {
      const RetencionDelPanel retenido(*gbOpcionesBoxPlot);
      const TOpcionesdeSerie& o = serie.opciones;
      cbOpBoxPlotMinMax->setChecked(o.FBoxPlotMinMax);
      cbOpBoxPlotMedia->setChecked(o.FBoxPlotMedia);
      // The quantile and outlier options are stored as radio item indices, so reordering the items
      // would change what stored values mean.
      rgOpBoxPlotCuantiles->SetItemIndex(o.FBoxPlotCuantiles);
      gbrgOpBoxPlotOutlierOptions->SetItemIndex(o.FBoxPlotOutliersOption);
      EdOpBoxPlotOutliers->setText(General(o.FBoxPlotOutliers));
      return;
    }
    case stPiePlot:
      LlenarTortas(serie);
      return;
    case sthistograma:
      // The histogram shows its values in the controls it binds and applies their changes.
      if (auto* h = dynamic_cast<THistograma*>(&serie)) LlenarHistograma(*h);
      return;
    case ststarplot: {
      const RetencionDelPanel retenido(*gbOpcionesStarPlot);
      // Series 0 stands for the whole graph, since the star options are written to all its series;
      // the focused series may be another one.
      const auto* primera = dynamic_cast<const TStarPlotSerie*>(serie.Fowner->getSerie(0));
      if (!primera) return;
      seColumnasdeEstrellas->setValue(primera->columnasenelarreglo);
      cbEstrellaCerrada->setChecked(primera->FConnector.FVisible);
      CbEstrellaConTerminales->setChecked(primera->FRellenoCuerpoVisible);
      return;
    }
    case stSmootedScatterPlot:
      if (const auto* s = dynamic_cast<const TSerieSuavizada*>(&serie)) LlenarSuavizado(*s);
      return;
    case stCountorPlot: {
      // Taken before the cast, so the contour controls are held for the whole of LlenarContornos.
      const RetencionDelPanel retenido(*gbOpcionesdeContorno);
      if (const auto* c = dynamic_cast<const TseriedeContornos*>(&serie)) LlenarContornos(*c);
      return;
    }
    case stDensidad: {
      // The fill also binds controls to the model, hence the non-const series; holding the panel
      // keeps values written meanwhile from raising change events.
      const RetencionDelPanel retenido(*gbOpcionesDensidades);
      if (auto* d = dynamic_cast<TSerieDensidad*>(&serie)) LlenarDensidades(*d);
      return;
    }
    case stIntervalos: {
      const RetencionDelPanel retenido(*gbOpcionesIntervalos);
      if (auto* i = dynamic_cast<TSerieIntervalos*>(&serie)) LlenarIntervalos(*i);
      return;
    }
    case stbiplot: {
      const RetencionDelPanel retenido(*gbOpcionesBiplot);
      // Fescala goes to the slider unscaled, and the slider limits it to its own range.
      if (const auto* b = dynamic_cast<const TSerieGraficaBiplot*>(&serie))
        trackbarbiplot->setValue(b->Fescala);
      return;
    }
    case stRgraph: {
      // The panel works on series 0, whichever series of the graph was passed in.
      auto* r = dynamic_cast<TSerieGraficaR*>(serie.Fowner->getSerie(0));
      if (!r) return;
      {
        const RetencionDelPanel retenido(*gbOpcionesContornos);
        // The size spin box lies outside this panel, so the panel's hold does not cover it;
        // without its own blocker, writing the level count would raise its change event.
        const QSignalBlocker tamanio(herramientas_.UpDownTamanio);
        herramientas_.UpDownTamanio->setValue(r->niveles);
        rgContornoTipo->SetItemIndex(r->indice);
        tbTheta->setValue(r->theta);
        TbPhi->setValue(r->phi);
      }
      // The view's own defaults follow, as a choice of the view would set them.
      rgContornoTipoClick();
      // Must stay outside the braces above: both holds have ended by now, so changes made by this
      // handler raise their events as they would after a user's click.
      return;
    }
    default:
      return;
  }
}

}  // namespace corvana
