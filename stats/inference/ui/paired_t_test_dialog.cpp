/*
 * Offers the choices of a paired t test and runs it on request. The constructor creates the boxes
 * from default options, arranges them and registers a callback in Metodo. Each run of the callback
 * goes through MetodoAlgoritmo, which stops unless Aceptado agrees and otherwise computes with the
 * widgets' state at that moment, collected by Opciones.
 */
#include "stats/inference/ui/paired_t_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpinBox>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"

namespace corvana {

TTestTApareadoDialog::TTestTApareadoDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "TestTApareadoDialog"),
      rgTipodeprueba(new GrupoDeRadio(QTexto(Texto::CompPruebaRadio),
                                      {QTexto(Texto::CompBilateral),
                                       QTexto(Texto::CompUnilateralDerecha),
                                       QTexto(Texto::CompUnilateralIzquierda)},
                                      1, Bevel1)) {
  const TOpcionesPruebaTApareada inicial;
  rgTipodeprueba->setObjectName(QStringLiteral("rgTipodeprueba"));
  cbIntervalo = Casilla("cbIntervalo", Texto::ApareadaIntervalo, inicial.intervalo,
                        Texto::ApareadaHintIntervalo);
  SpinEdit1 = CajaNumerica("SpinEdit1", 55, 99, inicial.nivel);
  // The toggled signal reports changes only, and cbIntervalo already has its starting state when
  // the connection is made, so the first visibility is set by hand.
  SpinEdit1->setVisible(inicial.intervalo);
  connect(cbIntervalo, &QCheckBox::toggled, SpinEdit1, &QWidget::setVisible);
  cbn = Casilla("cbn", Texto::ApareadaN, inicial.n, Texto::ApareadaHintN);
  cbmdif = Casilla("cbmdif", Texto::ApareadaMediaDif, inicial.mdif, Texto::ApareadaHintMediaDif);
  cbdedif = Casilla("cbdedif", Texto::ApareadaDEDif, inicial.dedif, Texto::ApareadaHintDEDif);
  cbt = Casilla("cbt", Texto::ApareadaT, inicial.t, Texto::ApareadaHintT);
  cbp = Casilla("cbp", Texto::ApareadaP, inicial.p, Texto::ApareadaHintP);
  cbMedias = Casilla("cbMedias", Texto::ApareadaMedias, inicial.medias);

  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(rgTipodeprueba, 0, 0, 4, 2);
  cuerpo->addWidget(cbIntervalo, 4, 0);
  cuerpo->addWidget(SpinEdit1, 4, 1);
  int fila = 0;
  // This list sets the order on screen, with cbMedias in the third row; Opciones reads the boxes
  // by name, so rows can move freely.
  for (QCheckBox* c : {cbn, cbmdif, cbMedias, cbdedif, cbt, cbp}) cuerpo->addWidget(c, fila++, 2);
  Armar(cuerpo, Texto::ApareadaTitulo, "TApareda", "apareadas");
  // The lambda captures this, so Metodo must not run it once the dialog is destroyed.
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesPruebaTApareada TTestTApareadoDialog::Opciones() const {
  TOpcionesPruebaTApareada o;
  // The item order given in the constructor has to match the values of THipotesis.
  o.prueba = static_cast<THipotesis>(rgTipodeprueba->ItemIndex());
  o.intervalo = cbIntervalo->isChecked();
  o.nivel = SpinEdit1->value();
  o.n = cbn->isChecked();
  o.mdif = cbmdif->isChecked();
  o.dedif = cbdedif->isChecked();
  o.t = cbt->isChecked();
  o.p = cbp->isChecked();
  o.medias = cbMedias->isChecked();
  return o;
}

void TTestTApareadoDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  PruebaTApareada(op, Opciones());
}

}  // namespace corvana
