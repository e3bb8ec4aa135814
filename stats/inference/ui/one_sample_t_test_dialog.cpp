/*
 * Lays out the options of a one-sample t test and turns them into the settings the computation
 * takes. The constructor builds the boxes from a default options value and stores a callback in
 * Metodo. When that callback runs, MetodoAlgoritmo asks Aceptado first, then has Opciones read the
 * widgets afresh and passes the result to the test.
 */
#include "stats/inference/ui/one_sample_t_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

TTestUnParametroDialog::TTestUnParametroDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "TestUnParametroDialog"),
      Label1(new QLabel(QTexto(Texto::UnaMediaParametro), Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), Bevel1)),
      RadioGroup1(new GrupoDeRadio(QTexto(Texto::CompPruebaRadio),
                                   {QTexto(Texto::CompBilateral), QTexto(Texto::CompUnilateralDerecha),
                                    QTexto(Texto::CompUnilateralIzquierda)},
                                   1, Bevel1)) {
  // The starting state of the boxes comes from the defaults of the options type, so a default is
  // changed there and not here.
  const TOpcionesPruebaTUnaMedia inicial;
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setToolTip(QTexto(Texto::UnaMediaHintParametro));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setBuddy(Edit1);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  cbIntervalo = Casilla("cbIntervalo", Texto::UnaMediaIntervalo, inicial.intervalo);
  SpinEdit1 = CajaNumerica("SpinEdit1", 50, 99, inicial.nivel);
  // Hiding the level box leaves its value alone, and Opciones copies it whether or not it is
  // visible.
  connect(cbIntervalo, &QCheckBox::toggled, SpinEdit1, &QWidget::setVisible);
  cbn = Casilla("cbn", Texto::UnaMediaN, inicial.n, Texto::UnaMediaHintN);
  cbmedia = Casilla("cbmedia", Texto::UnaMediaMedia, inicial.media, Texto::UnaMediaHintMedia);
  cbds = Casilla("cbds", Texto::UnaMediaDE, inicial.ds, Texto::UnaMediaHintDE);
  cbt = Casilla("cbt", Texto::UnaMediaT, inicial.t, Texto::UnaMediaHintT);
  cbp = Casilla("cbp", Texto::UnaMediaP, inicial.p, Texto::UnaMediaHintP);

  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(Label1, 0, 0);
  cuerpo->addWidget(Edit1, 0, 1);
  // The group covers rows 1 to 5 of columns 0 and 1, which is why the interval goes in row 6.
  cuerpo->addWidget(RadioGroup1, 1, 0, 5, 2);
  cuerpo->addWidget(cbIntervalo, 6, 0);
  cuerpo->addWidget(SpinEdit1, 6, 1);
  int fila = 0;
  for (QCheckBox* c : {cbn, cbmedia, cbds, cbt, cbp}) cuerpo->addWidget(c, fila++, 2);
  Armar(cuerpo, Texto::UnaMediaTitulo, "PruebaT", "Tparauna");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesPruebaTUnaMedia TTestUnParametroDialog::Opciones() const {
  TOpcionesPruebaTUnaMedia o;
  o.mu = Utf8DesdeQ(Edit1->text());
  // The cast ties the enum to the order of the radio items: 0 is two-sided, 1 right-tailed, 2
  // left-tailed. Reordering one without the other would run a different test.
  o.prueba = static_cast<THipotesis>(RadioGroup1->ItemIndex());
  o.intervalo = cbIntervalo->isChecked();
  o.nivel = SpinEdit1->value();
  o.n = cbn->isChecked();
  o.media = cbmedia->isChecked();
  o.ds = cbds->isChecked();
  o.t = cbt->isChecked();
  o.p = cbp->isChecked();
  return o;
}

void TTestUnParametroDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  PruebaTParaUnaMedia(op, Opciones());
}

}  // namespace corvana
