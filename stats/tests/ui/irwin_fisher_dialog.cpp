/*
 * Offers success criteria as radio buttons, with a threshold field and six column boxes, and runs
 * a two-sample comparison with them. The constructor makes one button per entry of
 * CriteriosDeExito() and registers the callback that leads to MetodoAlgoritmo. The button id links
 * the parts: RadioGroup1Click uses it to place the threshold field, and Opciones passes it on as
 * the criterion.
 */
#include "stats/tests/ui/irwin_fisher_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "stats/tests/success_criteria.h"

namespace corvana {

TIrwinFisherDialog::TIrwinFisherDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "IrwinFisherDialog"),
      RadioGroup1(new QGroupBox(QTexto(Texto::SeConsideranExitosAValoresOpciones), Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), RadioGroup1)),
      items_(new QButtonGroup(this)),
      rejilla_(new QGridLayout(RadioGroup1)) {
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Ids count from 1 and grid rows from 0, so item 9 sits in row 8.
  int item = 1;
  for (const TCriterioDeExito& c : CriteriosDeExito()) {
    auto* boton = new QRadioButton(QTexto(c.texto), RadioGroup1);
    items_->addButton(boton, item);
    rejilla_->addWidget(boton, item - 1, 0);
    ++item;
  }
  // Needs at least nine criteria, since button() returns null for an id that is not in the group.
  items_->button(9)->setChecked(true);
  connect(items_, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
  // idClicked answers user clicks, not setChecked, so the handler is called once by hand to settle
  // the field's place and visibility for the default item.
  RadioGroup1Click();

  cbn1 = Casilla("cbn1", Texto::Mannn1, true);
  cbn2 = Casilla("cbn2", Texto::Mannn2, true);
  cbp1 = Casilla("cbp1", Texto::Irwinp1, true);
  cbp2 = Casilla("cbp2", Texto::Irwinp2, true);
  cbdelta = Casilla("cbdelta", Texto::IrwinDelta, true);
  cbp = Casilla("cbp", Texto::IrwinP, true);
  auto* columnas = new QVBoxLayout;
  for (QCheckBox* c : {cbn1, cbn2, cbp1, cbp2, cbdelta, cbp}) columnas->addWidget(c);
  columnas->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(RadioGroup1);
  cuerpo->addLayout(columnas);
  Armar(cuerpo, Texto::IrwinTitulo, "IrwinFisher", "Irwin");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

void TIrwinFisherDialog::RadioGroup1Click() {
  const int item = items_->checkedId();
  const bool tecleado = CriterioDeExito(item).fuente == TFuenteDeUmbral::Tecleado;
  // Leaving the grid first lets the field move to the row of the newly chosen button. It stays a
  // child of the group box, so it can be hidden now and placed again later.
  rejilla_->removeWidget(Edit1);
  if (tecleado) rejilla_->addWidget(Edit1, item - 1, 1);
  Edit1->setVisible(tecleado);
}

TOpcionesIrwinFisher TIrwinFisherDialog::Opciones() const {
  return {.criterio = items_->checkedId(),
          .umbral = Utf8DesdeQ(Edit1->text()),
          .cbn1 = cbn1->isChecked(),
          .cbn2 = cbn2->isChecked(),
          .cbp1 = cbp1->isChecked(),
          .cbp2 = cbp2->isChecked(),
          .cbdelta = cbdelta->isChecked(),
          .cbp = cbp->isChecked()};
}

void TIrwinFisherDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  TPruebaIrwinFisher prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
