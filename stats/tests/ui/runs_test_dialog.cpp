/*
 * Collects a cut point (one of three choices, the last with a typed threshold) and seven column
 * boxes, and runs a one-sample test with them. The checked radio id and the field's text travel
 * through Opciones() to PruebaDeRachasDeUnaMuestra once Aceptado(op) allows it.
 */
#include "stats/tests/ui/runs_test_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"

namespace corvana {

TTestRachasDialog::TTestRachasDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "TestRachasDialog"),
      OpcionesCorte(new QGroupBox(QTexto(Texto::RachasOpciones), Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), Bevel1)),
      corte_(new QButtonGroup(this)) {
  OpcionesCorte->setObjectName(QStringLiteral("Opciones"));
  auto* items = new QVBoxLayout(OpcionesCorte);
  // Ids run 0, 1, 2 in the order of this list and are cast to and from TCorteDeRachas, so the list
  // has to follow the enumerators' values.
  int id = 0;
  for (Texto t : {Texto::RachasMedia, Texto::RachasMediana, Texto::RachasEspecificarUmbral}) {
    auto* boton = new QRadioButton(QTexto(t), OpcionesCorte);
    corte_->addButton(boton, id++);
    items->addWidget(boton);
  }
  corte_->button(static_cast<int>(TCorteDeRachas::Mediana))->setChecked(true);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Edit1 was created under Bevel1; adding it to this layout makes OpcionesCorte its parent.
  items->addWidget(Edit1);

  cbN = Casilla("cbN", Texto::RachasN, true);
  cbr = Casilla("cbr", Texto::RachasRachas, true);
  cbn1 = Casilla("cbn1", Texto::Rachasn1, true);
  cbm = Casilla("cbm", Texto::RachasEsperanza, true, Texto::RachasHintEsperanza);
  cbn2 = Casilla("cbn2", Texto::Rachasn2, true);
  cbZ = Casilla("cbZ", Texto::RachasZ, false, Texto::RachasHintZ);
  cbp = Casilla("cbp", Texto::PDosColas, true);
  auto* cuerpo = new QGridLayout;
  // Spans seven rows to match the seven boxes stacked in column 1.
  cuerpo->addWidget(OpcionesCorte, 0, 0, 7, 1);
  int fila = 0;
  for (QCheckBox* c : {cbN, cbr, cbn1, cbm, cbn2, cbZ, cbp}) cuerpo->addWidget(c, fila++, 1);
  Armar(cuerpo, Texto::RachasTitulo, "Rachas", "pruebarachas");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesRachas TTestRachasDialog::Opciones() const {
  TOpcionesRachas o;
  o.corte = static_cast<TCorteDeRachas>(corte_->checkedId());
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
  // This has to come before Opciones reads the field and before Aceptado: a later reset would
  // replace the threshold about to be used with 0.
  if (!op.AlgoritmoEjecutado) Edit1->setText(QStringLiteral("0"));
  if (!Aceptado(op)) return;
  PruebaDeRachasDeUnaMuestra(op, Opciones());
}

}  // namespace corvana
