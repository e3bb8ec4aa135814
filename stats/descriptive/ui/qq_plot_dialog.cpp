/*
 * Puts the options of the Q-Q plot in a modal dialog and ties them to the analysis operator that
 * drives the run. The constructor builds the controls first, then the operator, and hands it
 * MetodoAlgoritmo as its callback. When AlgoritmoEjecutado is still false, that callback opens the
 * dialog and stores the answer in Estado; with Estado at 0 it passes the current choices to
 * QQplot. Corrida and Extremos live in the dialog, so they carry over from one partition's call to
 * the next.
 */
#include "stats/descriptive/ui/qq_plot_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

// The order of the six entries matters, because Opciones casts the chosen index straight to
// TDistribucionQQ: normal is 0 and Weibull is 3, so moving an entry would select another
// distribution.
TQQplotDialog::TQQplotDialog(QWidget* parent)
    : QDialog(parent),
      rgDistribucion(
          new GrupoDeRadio(QTexto(Texto::MlgDistribucion),
                           {QTexto(Texto::MlgDistribucionNormal), QTexto(Texto::DistChiCuadrado),
                            QTexto(Texto::FrecExponencial), QTexto(Texto::FrecWeibull),
                            QTexto(Texto::FrecGumbel), QTexto(Texto::FrecBeta)},
                           2, this)),
      cbMarcarRectaYX(new QCheckBox(QTexto(Texto::QQMostrarRectaYX), this)),
      cbParEnMismoGrafico(new QCheckBox(QTexto(Texto::ParticionesEnElMismoGrafico), this)) {
  setObjectName(QStringLiteral("QQplotDialog"));
  setWindowTitle(QTexto(Texto::QQTitulo));
  setModal(true);
  rgDistribucion->setObjectName(QStringLiteral("rgDistribucion"));
  rgDistribucion->SetItemIndex(0);
  cbMarcarRectaYX->setObjectName(QStringLiteral("cbMarcarRectaYX"));
  cbMarcarRectaYX->setChecked(true);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  cbParEnMismoGrafico->setChecked(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(rgDistribucion);
  capa->addWidget(cbMarcarRectaYX);
  capa->addWidget(cbParEnMismoGrafico);
  capa->addWidget(botones);
  // A fixed border: the dialog keeps the size of its contents.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Members die in reverse order of declaration, so without the reset Corrida and Extremos would go
// before the operator, whose callback points back at this dialog.
TQQplotDialog::~TQQplotDialog() { Metodo.reset(); }

void TQQplotDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "qqplot";
  // The variables are required.
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::QQTitulo);
  m.MethodNickName = "Q-Q plot";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

void TQQplotDialog::showEvent(QShowEvent* evento) {
  // By-variables are not known at construction, so visibility is settled at each showing. A hidden
  // box is still read by Opciones and then gives its unchecked default.
  cbParEnMismoGrafico->setVisible(Metodo->ListaB.Count() > 0);
  QDialog::showEvent(evento);
}

TOpcionesQQplot TQQplotDialog::Opciones() const {
  return {.distribucion = static_cast<TDistribucionQQ>(rgDistribucion->ItemIndex()),
          .marcarRectaYX = cbMarcarRectaYX->isChecked(),
          .particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked()};
}

void TQQplotDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    // Reset only when a run starts; later partitions receive the extremes left by earlier ones.
    Extremos = {};
  }
  if (operador.Estado != 0 || !Graficos) return;
  QQplot(operador, Opciones(), Corrida, Extremos, *Graficos);
}

}  // namespace corvana
