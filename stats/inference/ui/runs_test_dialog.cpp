/*
 * Offers the cut-off and the result columns of a one-sample runs test and starts its computation.
 * The constructor builds the widgets and installs MetodoAlgoritmo as the operator's algorithm.
 * Each call asks Aceptado whether to go on, then gathers the widgets' state through Opciones and
 * passes it by value or reference to the test, which needs no access to the dialog.
 */
#include "stats/inference/ui/runs_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"

namespace corvana {

TTestRachasDialog::TTestRachasDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "TestRachasDialog"),
      OpcionesCorte(new GrupoDeRadio(QTexto(Texto::RachasOpciones),
                                     {QTexto(Texto::RachasMedia), QTexto(Texto::RachasMediana),
                                      QTexto(Texto::RachasEspecificarUmbral)},
                                     1, Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), OpcionesCorte)) {
  OpcionesCorte->setObjectName(QStringLiteral("Opciones"));
  // The three radio items must stay in the order of TCorteDeRachas: its values are cast to an item
  // index here and back again in Opciones.
  OpcionesCorte->SetItemIndex(static_cast<int>(TCorteDeRachas::Mediana));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Under the three items.
  static_cast<QGridLayout*>(OpcionesCorte->layout())->addWidget(Edit1, 3, 0);

  cbN = Casilla("cbN", Texto::RachasN, true);
  cbr = Casilla("cbr", Texto::RachasRachas, true);
  cbn1 = Casilla("cbn1", Texto::Rachasn1, true);
  cbm = Casilla("cbm", Texto::RachasEsperanza, true, Texto::RachasHintEsperanza);
  cbn2 = Casilla("cbn2", Texto::Rachasn2, true);
  cbZ = Casilla("cbZ", Texto::RachasZ, false, Texto::RachasHintZ);
  cbp = Casilla("cbp", Texto::PDosColas, true);
  auto* cuerpo = new QGridLayout;
  // Spans seven rows, one for each check box placed in column 1 below (rows 0 to 6); another box
  // would need a longer span.
  cuerpo->addWidget(OpcionesCorte, 0, 0, 7, 1);
  int fila = 0;
  for (QCheckBox* c : {cbN, cbr, cbn1, cbm, cbn2, cbZ, cbp}) cuerpo->addWidget(c, fila++, 1);
  Armar(cuerpo, Texto::RachasTitulo, "Rachas", "pruebarachas");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesRachas TTestRachasDialog::Opciones() const {
  TOpcionesRachas o;
  o.corte = static_cast<TCorteDeRachas>(OpcionesCorte->ItemIndex());
  // Read whichever cut-off is chosen; corte tells whether the threshold matters. It stays as text
  // here, so no conversion error can arise in this method.
  o.umbral = Utf8DesdeQ(Edit1->text());
  o.cbN = cbN->isChecked();
  o.cbr = cbr->isChecked();
  o.cbn1 = cbn1->isChecked();
  o.cbm = cbm->isChecked();
  o.cbn2 = cbn2->isChecked();
  o.cbZ = cbZ->isChecked();
  o.cbp = cbp->isChecked();
  return o;
}

void TTestRachasDialog::MetodoAlgoritmo(TOperGen& op) {
  // Until the operator has run, the threshold goes back to 0, while the chosen cut-off and the
  // column ticks keep their state. This comes before Aceptado so that the reset cannot overwrite
  // an accepted value.
  if (!op.AlgoritmoEjecutado) Edit1->setText(QStringLiteral("0"));
  if (!Aceptado(op)) return;
  PruebaDeRachasDeUnaMuestra(op, Opciones());
}

}  // namespace corvana
