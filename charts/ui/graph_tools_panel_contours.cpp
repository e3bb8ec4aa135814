// The contour panel: the kind of contour, its depth or confidence, the fill and the radii.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "charts/contour_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the contour panel and carries its settings to and from contour series. CrearContornos
// makes and wires the widgets, and has to run first because the other methods use them unchecked.
// LlenarContornos copies one series into the controls. ActualizarContornosClick goes the other way
// for the contour series among the rows of Filas: it stores the settings, recomputes each series
// and reads back its level and percentage. The kind chosen decides which fields show and which
// value is stored.
QString Porcentaje(double p) { return "(" + QString::number(p, 'f', 0) + "%)"; }

}  // namespace

void TPanelesDeOpciones::CrearContornos() {
  gbOpcionesdeContorno = Panel("gbOpcionesdeContorno", QTexto(Texto::PanelContornoTitulo));
  QWidget* p = gbOpcionesdeContorno;
  QStringList tipos;
  for (const IdTexto t :
       {Texto::PanelContornoSimple, Texto::PanelContornoElipsePrediccion,
        Texto::PanelContornoElipseConfianza, Texto::BarrasPrediccionNormal,
        Texto::MuestreoIntervaloDeConfianza, Texto::MedResEE, Texto::DesvioEstandarAbreviado})
    tipos << QTexto(t);
  // One kind a row: two side by side with the fields beside them are wider than the window.
  rgOpcionesdeContorno = new GrupoDeRadio(QString(), tipos, 1, p);
  rgOpcionesdeContorno->setObjectName("rgOpcionesdeContorno");
  seContornosConfianza = new QSpinBox(p);
  seContornosConfianza->setObjectName("seContornosConfianza");
  // Stored in confianza as the whole number shown, so 95 stays 95 and is not turned into 0.95.
  seContornosConfianza->setRange(1, 99);
  seContornosConfianza->setToolTip(QTexto(Texto::PanelAnchoDeVentana));
  seNivelesdeContorno = new QSpinBox(p);
  seNivelesdeContorno->setObjectName("seNivelesdeContorno");
  seNivelesdeContorno->setRange(1, 100);
  seNivelesdeContorno->setToolTip(QTexto(Texto::PanelContornoProfundidad));
  edPorcentajeDentroDelContorno = new QLineEdit(QTexto(Texto::PanelContornoPorcentaje), p);
  edPorcentajeDentroDelContorno->setObjectName("edPorcentajeDentroDelContorno");
  // Display only: the text is replaced with the percentage of a series when one is loaded or
  // recomputed.
  edPorcentajeDentroDelContorno->setReadOnly(true);
  cbRelleno = new QCheckBox(QTexto(Texto::PanelContornoRelleno), p);
  cbRelleno->setObjectName("cbRelleno");
  cbRadios = new QCheckBox(QTexto(Texto::PanelContornoRadios), p);
  cbRadios->setObjectName("cbRadios");
  BtActualizarContornos = new QPushButton(QTexto(Texto::DatosActualizar), p);
  BtActualizarContornos->setObjectName("BtActualizarContornos");
  BtActualizarContornos->hide();
  auto* capa = new QGridLayout(p);
  capa->addWidget(rgOpcionesdeContorno, 0, 0, 4, 1);
  capa->addWidget(seContornosConfianza, 0, 1);
  capa->addWidget(seNivelesdeContorno, 1, 1);
  capa->addWidget(edPorcentajeDentroDelContorno, 1, 2);
  capa->addWidget(cbRelleno, 2, 1);
  capa->addWidget(cbRadios, 2, 2);
  capa->addWidget(BtActualizarContornos, 3, 1);
  connect(rgOpcionesdeContorno, &GrupoDeRadio::itemClicked, this,
          [this] { rgOpcionesdeContornoClick(); });
  // clicked comes from the user and not from setChecked, so loading a series into the two check
  // boxes applies nothing.
  connect(cbRadios, &QCheckBox::clicked, this, [this] { rgOpcionesdeContornoClick(); });
  // valueChanged also fires when code sets a different number, which is why
  // ActualizarContornosClick blocks this signal while it writes the level back.
  connect(seNivelesdeContorno, &QSpinBox::valueChanged, this,
          [this] { ActualizarContornosClick(); });
  connect(cbRelleno, &QCheckBox::clicked, this, [this] { ActualizarContornosClick(); });
  // A new confidence just reveals the button; the series keep their old value until the button or
  // another control runs ActualizarContornosClick, which hides it again.
  connect(seContornosConfianza, &QSpinBox::valueChanged, BtActualizarContornos, &QWidget::show);
  connect(BtActualizarContornos, &QPushButton::clicked, this,
          [this] { ActualizarContornosClick(); });
}

// The non-parametric kind works with a depth and shows the percentage inside; the other kinds work
// with a confidence. The two sets of fields are never visible together.
void TPanelesDeOpciones::MostrarCamposDeContorno(int eleccion) {
  seContornosConfianza->setVisible(eleccion != ctNoParametrico);
  seNivelesdeContorno->setVisible(eleccion == ctNoParametrico);
  edPorcentajeDentroDelContorno->setVisible(eleccion == ctNoParametrico);
}

void TPanelesDeOpciones::LlenarContornos(const TseriedeContornos& serie) {
  edPorcentajeDentroDelContorno->setText(Porcentaje(serie.porcentajedentrodelcontorno));
  rgOpcionesdeContorno->SetItemIndex(serie.contorno);
  seContornosConfianza->setValue(serie.confianza);
  seNivelesdeContorno->setValue(serie.niveldecontorno);
  cbRelleno->setChecked(serie.rellenovisible);
  cbRadios->setChecked(serie.radiosvisibles);
  MostrarCamposDeContorno(serie.contorno);
}

void TPanelesDeOpciones::rgOpcionesdeContornoClick() {
  MostrarCamposDeContorno(rgOpcionesdeContorno->ItemIndex());
  ActualizarContornosClick();
}

void TPanelesDeOpciones::ActualizarContornosClick() {
  if (!G) return;
  const int eleccion = rgOpcionesdeContorno->ItemIndex();
  if (eleccion < 0) return;
  for (const int fila : Filas(true)) {
    auto* serie = dynamic_cast<TseriedeContornos*>(G->getSerie(fila));
    if (!serie) continue;
    // The item index is used as the enum value, so the captions in CrearContornos must stay in the
    // order of TContornos.
    serie->contorno = static_cast<TContornos>(eleccion);
    // Just the value that belongs to the kind is stored. A series taken from an ellipse at 95 to
    // the non-parametric kind keeps 95 in confianza.
    if (eleccion == ctNoParametrico)
      serie->niveldecontorno = seNivelesdeContorno->value();
    else
      serie->confianza = seContornosConfianza->value();
    serie->rellenovisible = cbRelleno->isChecked();
    serie->radiosvisibles = cbRadios->isChecked();
    serie->execute();
    if (eleccion == ctElipsedePrediccion || eleccion == ctIP) serie->Update();
    {
      // Without the blocker, a level that differs from the one shown would emit valueChanged and
      // start this method again from inside its own loop.
      const QSignalBlocker b(seNivelesdeContorno);
      seNivelesdeContorno->setValue(serie->niveldecontorno);
    }
    // Read after execute so that it reflects the new settings; 49.6 shows as (50%). With several
    // contour series the last one processed stays on display.
    edPorcentajeDentroDelContorno->setText(Porcentaje(serie->porcentajedentrodelcontorno));
  }
  ActualizarLimitesYRedibujar();
  BtActualizarContornos->hide();
}

}  // namespace corvana
