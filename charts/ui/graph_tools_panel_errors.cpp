// The error-bar and box-plot panels: the kind and level of the error bars, the box plot's
// marks, quantiles and outlier rule.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <optional>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The number a field holds, read as a mistyped number is repaired; none when it is no number.
std::optional<double> NumeroDe(const QLineEdit& campo) {
  const std::string texto = convertirnumeromalescrito(Utf8DesdeQ(campo.text()));
  // The check comes before StrToFloat, so unusable text reaches the caller as an empty optional
  // and each caller picks its own substitute: 0 for the constant, 3 for the outlier factor.
  if (!EsUnNumero(texto)) return std::nullopt;
  return StrToFloat(texto);
}

QStringList Textos(std::initializer_list<IdTexto> ids) {
  QStringList textos;
  for (const IdTexto id : ids) textos << QTexto(id);
  return textos;
}

// The error kinds in one column: two side by side are wider than the window.
constexpr int kColumnasDeErrores = 1;

// The item of the error kind that the constant field selects as it is typed in.
constexpr int kTagMinMax = 6;
// Positions count from zero in the caption list of CrearErrores, where min-max is the seventh item
// and the constant the eighth. Moving a caption there means changing these numbers too.
constexpr int kTagConstante = 7;

}  // namespace

void TPanelesDeOpciones::CrearErrores() {
  gbErrores = Panel("gbErrores", QString());
  // rgErroresClick casts the item index to TErrorTipo, so these captions must stay in the order of
  // that enum.
  rgErrores =
      new GrupoDeRadio(QTexto(Texto::BarrasMedidasDeConfianza),
                       Textos({Texto::KWNinguna, Texto::BarrasErrorEstandar,
                               Texto::BarrasDesviacionEstandar, Texto::MuestreoIntervaloDeConfianza,
                               Texto::BarrasPrediccionNormal, Texto::BarrasPrediccionNoPar,
                               Texto::BarrasMinMax, Texto::MlgConstante, Texto::SeparadorOtro}),
                       kColumnasDeErrores, gbErrores);
  rgErrores->setObjectName("rgErrores");
  // The nine kinds one under the other, as close as their captions allow.
  rgErrores->layout()->setSpacing(0);
  rgErrores->setToolTip(QTexto(Texto::PanelErroresSugerencia));
  seIntervalo = new QSpinBox(gbErrores);
  seIntervalo->setObjectName("seIntervalo");
  // A percentage; rgErroresClick divides it by 100 before storing it. The starting value is set
  // before the signals are connected, so building the panel applies nothing.
  seIntervalo->setRange(55, 99);
  seIntervalo->setValue(95);
  seIntervalo->setToolTip(QTexto(Texto::PanelErroresNivelSugerencia));
  edConstante = new QLineEdit(QStringLiteral("0"), gbErrores);
  edConstante->setObjectName("edConstante");
  // The property holds the item that typing in the field selects. It starts at min-max, and
  // rgErroresClick changes it when min-max or the constant is applied.
  edConstante->setProperty("Tag", kTagMinMax);
  cbActualizarEscala = new QCheckBox(QTexto(Texto::PanelErroresActualizarEscala), gbErrores);
  cbActualizarEscala->setObjectName("cbActualizarEscala");
  // Checked though hidden: rgErroresClick reads this state, so the series and its axis are updated
  // as long as nothing unchecks it.
  cbActualizarEscala->setChecked(true);
  cbActualizarEscala->hide();
  auto* campos = new QHBoxLayout;
  campos->addWidget(seIntervalo);
  campos->addWidget(edConstante);
  auto* capa = new QVBoxLayout(gbErrores);
  capa->addWidget(rgErrores);
  capa->addLayout(campos);
  connect(rgErrores, &GrupoDeRadio::itemClicked, this, [this] { rgErroresClick(); });
  connect(seIntervalo, &QSpinBox::valueChanged, this, [this] { rgErroresClick(); });
  // Typing and applying are separate. textEdited picks the matching item at each keystroke, while
  // the series receive the number on editingFinished, when Enter is pressed or the field loses
  // focus.
  connect(edConstante, &QLineEdit::editingFinished, this, [this] { rgErroresClick(); });
  connect(edConstante, &QLineEdit::textEdited, this, [this] { edConstanteChange(); });
}

// Applies the error kind chosen, with its level or constant, to the series of the chosen rows. The
// list, the spin box and the constant field all end up here, so the method reads the controls
// afresh and does not depend on which one changed.
void TPanelesDeOpciones::rgErroresClick() {
  if (!G) return;
  const int indice = rgErrores->ItemIndex();
  // With no item selected the index is negative and would not be a valid TErrorTipo.
  if (indice < 0) return;
  for (const int fila : Filas(true)) {
    TSerie* serie = G->getSerie(fila);
    if (!serie) continue;
    TError& error = serie->FError;
    error.Tipo = static_cast<TErrorTipo>(indice);
    // 95 in the spin box is stored as 0.95.
    if (indice == etConfianza) error.Confianza = seIntervalo->value() / 100.0;
    // These two kinds keep their level in Prediccion, so the confidence of the interval kind
    // survives a switch between them.
    if (indice == etPrediccion || indice == etPercentil)
      error.Prediccion = seIntervalo->value() / 100.0;
    if (indice == etMinMax) edConstante->setProperty("Tag", kTagMinMax);
    if (indice == etConstante) {
      edConstante->setProperty("Tag", kTagConstante);
      // For the constant kind Confianza holds the constant itself and not a level: 2.5 is stored
      // as 2.5. Text that is no number counts as 0.
      error.Confianza = NumeroDe(*edConstante).value_or(0);
    }
    if (cbActualizarEscala->isChecked()) {
      // The series is updated first so that the axis is scaled to bars of the new kind. A series
      // without a Y axis is updated and nothing more.
      serie->Update();
      if (serie->FEjeY) herramientas_.AjustarEscala(*serie->FEjeY);
    }
  }
  ActualizarLimitesYRedibujar();
}

// Selects the remembered item, 6 or 7, to show which kind the typed number belongs to. It does not
// call rgErroresClick; that waits for the end of the edit.
void TPanelesDeOpciones::edConstanteChange() {
  rgErrores->SetItemIndex(edConstante->property("Tag").toInt());
}

// --- Box plot.

void TPanelesDeOpciones::CrearCaja() {
  gbOpcionesBoxPlot = Panel("gbOpcionesBoxPlot", QTexto(Texto::MenuOpciones));
  cbOpBoxPlotMinMax = new QCheckBox(QTexto(Texto::PanelCajaMinMax), gbOpcionesBoxPlot);
  cbOpBoxPlotMinMax->setObjectName("cbOpBoxPlotMinMax");
  cbOpBoxPlotMedia = new QCheckBox(QTexto(Texto::PanelCajaMedia), gbOpcionesBoxPlot);
  cbOpBoxPlotMedia->setObjectName("cbOpBoxPlotMedia");
  // The index of the item chosen here is stored as it is in FBoxPlotCuantiles, and that of the
  // outlier rule in FBoxPlotOutliersOption, so the order of both caption pairs matters.
  rgOpBoxPlotCuantiles = new GrupoDeRadio(QTexto(Texto::PanelCajaUsarCuantiles),
                                          Textos({Texto::MedResMuestrales, Texto::PanelCajaEstEdf}),
                                          1, gbOpcionesBoxPlot);
  rgOpBoxPlotCuantiles->setObjectName("rgOpBoxPlotCuantiles");
  gbrgOpBoxPlotOutlierOptions = new GrupoDeRadio(
      QTexto(Texto::PanelCajaValoresExtremos),
      Textos({Texto::PanelCajaMediaDE, Texto::PanelCajaSric}), 1, gbOpcionesBoxPlot);
  gbrgOpBoxPlotOutlierOptions->setObjectName("gbrgOpBoxPlotOutlierOptions");
  // The same 3 that gbOpcionesBoxPlotClick falls back on.
  EdOpBoxPlotOutliers = new QLineEdit(QStringLiteral("3"), gbOpcionesBoxPlot);
  EdOpBoxPlotOutliers->setObjectName("EdOpBoxPlotOutliers");
  // The marks side by side above the two choices, the outlier factor under its rule: three
  // columns would be wider than the window.
  auto* capa = new QGridLayout(gbOpcionesBoxPlot);
  capa->addWidget(cbOpBoxPlotMinMax, 0, 0);
  capa->addWidget(cbOpBoxPlotMedia, 0, 1);
  capa->addWidget(rgOpBoxPlotCuantiles, 1, 0, 2, 1);
  capa->addWidget(gbrgOpBoxPlotOutlierOptions, 1, 1);
  capa->addWidget(EdOpBoxPlotOutliers, 2, 1);
  // One handler serves the five controls because it rereads them all each time.
  const auto clic = [this] { gbOpcionesBoxPlotClick(); };
  connect(cbOpBoxPlotMinMax, &QCheckBox::clicked, this, clic);
  connect(cbOpBoxPlotMedia, &QCheckBox::clicked, this, clic);
  connect(rgOpBoxPlotCuantiles, &GrupoDeRadio::itemClicked, this, clic);
  connect(gbrgOpBoxPlotOutlierOptions, &GrupoDeRadio::itemClicked, this, clic);
  // Applied at every keystroke. textEdited is not emitted by setText, so the handler can rewrite
  // the field without calling itself again.
  connect(EdOpBoxPlotOutliers, &QLineEdit::textEdited, this, clic);
}

// Copies the whole panel into the options of each series in the chosen rows. The factor is settled
// before the loop, so every series gets the same one.
void TPanelesDeOpciones::gbOpcionesBoxPlotClick() {
  if (!G) return;
  std::optional<double> extremos = NumeroDe(*EdOpBoxPlotOutliers);
  // Text that is no number is replaced both in the field and in the value used, which keeps the
  // panel and the series in agreement.
  if (!extremos) {
    EdOpBoxPlotOutliers->setText(QStringLiteral("3"));
    extremos = 3;
  }
  for (const int fila : Filas(true)) {
    TSerie* serie = G->getSerie(fila);
    if (!serie) continue;
    TOpcionesdeSerie& o = serie->opciones;
    o.FBoxPlotMinMax = cbOpBoxPlotMinMax->isChecked();
    o.FBoxPlotMedia = cbOpBoxPlotMedia->isChecked();
    o.FBoxPlotCuantiles = rgOpBoxPlotCuantiles->ItemIndex();
    o.FBoxPlotOutliersOption = gbrgOpBoxPlotOutlierOptions->ItemIndex();
    // The fallback above guarantees a value here.
    o.FBoxPlotOutliers = *extremos;
  }
  Redibujar();
}

}  // namespace corvana
