/*
 * Offers four kinds of multivariate profile plot and draws the chosen one for each partition. The
 * constructor builds the controls and then the operator, whose callback leads to MetodoAlgoritmo.
 * That method shows the dialog itself when the algorithm has not yet been executed, records the
 * answer in the operator's Estado and, if accepted, passes the options to the drawing routine.
 * Showing the dialog first adjusts the partition check box to the operator's current list.
 */
#include "stats/descriptive/ui/profile_plot_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The position in this list is the plot type: it labels both the radio items and the shortcut
// buttons, and Opciones returns it as `tipo`. Reordering it changes what each index draws.
QStringList Tipos() {
  return {QTexto(Texto::PerfilesGraficoDePuntos), QTexto(Texto::PerfilesGraficoDeCajas),
          QTexto(Texto::PerfilesGraficoDeBarras), QTexto(Texto::PerfilesGraficoDeDensidadDePuntos)};
}

}  // namespace

TFprofileDialog::TFprofileDialog(QWidget* parent)
    : QDialog(parent),
      RgTipoGrafico(
          new GrupoDeRadio(QTexto(Texto::PerfilesElijaElTipoDeGrafico), Tipos(), 1, this)),
      SpeedButton2(new QToolButton(this)),
      SpeedButton3(new QToolButton(this)),
      SpeedButton4(new QToolButton(this)),
      SpeedButton5(new QToolButton(this)),
      cbParEnMismoGrafico(new QCheckBox(QTexto(Texto::ParticionesEnElMismoGrafico), this)) {
  setObjectName(QStringLiteral("FprofileDialog"));
  setWindowTitle(QTexto(Texto::PerfilesMultivariados));
  setModal(true);
  RgTipoGrafico->setObjectName(QStringLiteral("RgTipoGrafico"));
  RgTipoGrafico->SetItemIndex(0);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  cbParEnMismoGrafico->setChecked(false);

  auto* atajos = new QHBoxLayout;
  const QStringList tipos = Tipos();
  QToolButton* botonesDeTipo[] = {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5};
  // Object names start at 2 while indices start at 0: SpeedButton4 has i = 2 and selects the bar
  // chart.
  for (int i = 0; i < 4; ++i) {
    QToolButton* b = botonesDeTipo[i];
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 2));
    b->setAutoRaise(true);
    b->setText(tipos[i]);
    connect(b, &QToolButton::clicked, this, [this, i] { RgTipoGrafico->SetItemIndex(i); });
    atajos->addWidget(b);
  }

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(atajos);
  capa->addWidget(RgTipoGrafico);
  capa->addWidget(cbParEnMismoGrafico);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator goes while the dialog's child widgets still exist; QDialog's own destructor deletes
// them later.
TFprofileDialog::~TFprofileDialog() { Metodo.reset(); }

void TFprofileDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "profileplot";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::PerfilesMultivariados);
  m.MethodNickName = "xxxx";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::PerfilesOptativa)));
}

// Refreshed at each showing, because the partitions can change after construction.
void TFprofileDialog::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

void TFprofileDialog::FormShow() {
  const bool particiones = Metodo->ListaB.Count() > 0;
  cbParEnMismoGrafico->setEnabled(particiones);
  // Unticked as well as disabled, since Opciones reads the tick even from a disabled box. When
  // partitions appear later the box is enabled but stays unticked.
  if (!particiones) cbParEnMismoGrafico->setChecked(false);
}

TOpcionesPerfiles TFprofileDialog::Opciones() const {
  // With no item selected the index is -1, which becomes 0, the dot plot.
  return {.tipo = std::max(RgTipoGrafico->ItemIndex(), 0),
          .particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked()};
}

void TFprofileDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Once AlgoritmoEjecutado is true the dialog is not shown again, so later partitions reuse the
  // stored Estado and the controls as they were left. Accepting gives 0; cancelling or closing
  // gives 1, and the next line then leaves without drawing.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0 || !Graficos) return;
  PerfilesMultivariados(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana
