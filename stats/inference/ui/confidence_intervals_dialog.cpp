/*
 * Lays out the options of the confidence intervals and passes them to the calculation. The
 * constructor takes its starting values from a default TOpcionesIntervalos, so those defaults are
 * kept in one place, and registers MetodoAlgoritmo as the operator's algorithm. Actualizar keeps
 * the controls in step with the road and the boxes chosen, and Opciones turns the controls back
 * into a TOpcionesIntervalos when MetodoAlgoritmo runs after acceptance.
 */
#include "stats/inference/ui/confidence_intervals_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QLabel* Rotulo(IdTexto t, QWidget* buddy, QWidget* padre) {
  auto* l = new QLabel(QTexto(t), padre);
  // A buddy takes the focus when the mnemonic of the label is typed, if its text has one.
  l->setBuddy(buddy);
  return l;
}

}  // namespace

TIntervalosDialog::TIntervalosDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "IntervalosDialog") {
  const TOpcionesIntervalos inicial;
  SpinEdit1 = CajaNumerica("SpinEdit1", 0, 99, inicial.nivel);
  // The level changes by the arrows only.
  if (auto* texto = SpinEdit1->findChild<QLineEdit*>()) texto->setReadOnly(true);
  RadioGroup2 = new GrupoDeRadio(
      QString(), {QTexto(Texto::IntervalosParametrica), QTexto(Texto::IntervalosBootstrap)}, 1,
      Bevel1);
  RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
  SpinEdit2 = CajaNumerica("SpinEdit2", 100, 5000, inicial.B);
  SpinEdit2->setSingleStep(10);
  // Opciones casts the index of this group to TLadoDeIntervalo, so the three items must follow the
  // order of that enum.
  RadioGroup3 = new GrupoDeRadio(QString(),
                                 {QTexto(Texto::IntervalosBilateral),
                                  QTexto(Texto::IntervalosUnilateralDerecho),
                                  QTexto(Texto::IntervalosUnilateralIzquierdo)},
                                 1, Bevel1);
  RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
  cbMedia = Casilla("cbMedia", Texto::IntervalosMedia, inicial.media);
  CbMediana = Casilla("CbMediana", Texto::IntervalosMediana, inicial.mediana);
  CbVarianza = Casilla("CbVarianza", Texto::IntervalosVarianza, inicial.varianza);
  CbProporcion = Casilla("CbProporcion", Texto::IntervalosProporcion, inicial.proporcion);
  cbPercentil = Casilla("cbPercentil", Texto::IntervalosPercentil, inicial.percentil);
  sePercentil = CajaNumerica("sePercentil", 1, 99, inicial.ordenPercentil);

  GroupBox2 = new QGroupBox(QTexto(Texto::IntervalosExitos), Bevel1);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  // The index of the chosen item goes out as comparacion, 0 for the first and 4 for the last, so
  // reordering the items changes the meaning of the option.
  RadioGroup1 = new GrupoDeRadio(
      QString(),
      {QTexto(Texto::IntervalosMayor), QTexto(Texto::IntervalosMayorOIgual),
       QTexto(Texto::IntervalosMenor), QTexto(Texto::IntervalosMenorOIgual),
       QTexto(Texto::IntervalosIgual)},
      5, GroupBox2);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Edit1 = new QLineEdit(QDesdeUtf8(inicial.umbral), GroupBox2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  auto* exitos = new QVBoxLayout(GroupBox2);
  exitos->addWidget(RadioGroup1);
  exitos->addWidget(Edit1);

  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(Rotulo(Texto::IntervalosConfianza, SpinEdit1, Bevel1), 0, 0);
  cuerpo->addWidget(SpinEdit1, 0, 1);
  cuerpo->addWidget(RadioGroup2, 1, 0, 1, 2);
  cuerpo->addWidget(Rotulo(Texto::IntervalosRepBootstrap, SpinEdit2, Bevel1), 2, 0);
  cuerpo->addWidget(SpinEdit2, 2, 1);
  cuerpo->addWidget(RadioGroup3, 3, 0, 1, 2);
  int fila = 0;
  for (QCheckBox* c : {cbMedia, CbMediana, CbVarianza, CbProporcion, cbPercentil})
    cuerpo->addWidget(c, fila++, 2);
  cuerpo->addWidget(sePercentil, fila - 1, 3);
  cuerpo->addWidget(GroupBox2, 4, 0, 1, 4);
  Armar(cuerpo, Texto::IntervalosTitulo, "Intervalos", "verintervalos");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };

  connect(RadioGroup2, &GrupoDeRadio::itemClicked, this, [this] { Actualizar(); });
  for (QCheckBox* c : {cbPercentil, CbProporcion})
    connect(c, &QCheckBox::toggled, this, [this] { Actualizar(); });
  // The signals above come only on a change, so this call sets the starting state.
  Actualizar();
}

void TIntervalosDialog::Actualizar() {
  const bool bootstrap = RadioGroup2->ItemIndex() == 1;
  SpinEdit2->setEnabled(bootstrap);
  cbPercentil->setVisible(bootstrap);
  // A hidden cbPercentil keeps its check, so its state alone is not enough: checked under the
  // parametric road, it would leave sePercentil on show without its box.
  sePercentil->setVisible(bootstrap && cbPercentil->isChecked());
  GroupBox2->setVisible(CbProporcion->isChecked());
}

TOpcionesIntervalos TIntervalosDialog::Opciones() const {
  TOpcionesIntervalos o;
  o.nivel = SpinEdit1->value();
  o.bootstrap = RadioGroup2->ItemIndex() == 1;
  o.B = SpinEdit2->value();
  o.lado = static_cast<TLadoDeIntervalo>(RadioGroup3->ItemIndex());
  o.media = cbMedia->isChecked();
  o.mediana = CbMediana->isChecked();
  o.varianza = CbVarianza->isChecked();
  o.proporcion = CbProporcion->isChecked();
  // Hidden and disabled controls are read too: with cbPercentil checked and the parametric road
  // chosen afterwards, percentil is true and bootstrap false.
  o.percentil = cbPercentil->isChecked();
  o.ordenPercentil = sePercentil->value();
  o.comparacion = RadioGroup1->ItemIndex();
  // The threshold goes on as the typed text; it is not turned into a number here.
  o.umbral = Utf8DesdeQ(Edit1->text());
  return o;
}

void TIntervalosDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  IntervalosDeConfianza(op, Opciones());
}

}  // namespace corvana
