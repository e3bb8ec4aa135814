/*
 * Offers the options of the Irwin-Fisher test and hands them to the two-sample comparison. The
 * constructor builds the radio group of success criteria, the threshold box and the column boxes,
 * then hooks MetodoAlgoritmo into the operator. When the operator runs, the options are read from
 * the widgets only after acceptance, so no separate copy of them has to be kept in step.
 */
#include "stats/inference/ui/irwin_fisher_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/inference/success_criteria.h"
#include "texts/inference.h"

namespace corvana {
namespace {

// Follows the order of CriteriosDeExito(), because a criterion is later identified only by its
// position among the radio items.
QStringList TextosDeCriterios() {
  QStringList textos;
  for (const TCriterioDeExito& c : CriteriosDeExito()) textos << QTexto(c.texto);
  return textos;
}

}  // namespace

// Edit1 is created as a child of RadioGroup1, so RadioGroup1 must stay declared before it in the
// class: members are initialised in declaration order.
TIrwinFisherDialog::TIrwinFisherDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "IrwinFisherDialog"),
      RadioGroup1(new GrupoDeRadio(QTexto(Texto::SeConsideranExitosAValoresOpciones),
                                   TextosDeCriterios(), 1, Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), RadioGroup1)) {
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetItemIndex(8);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this, [this] { RadioGroup1Click(); });
  // Called once by hand so that Edit1 is placed or hidden to suit the starting item, index 8,
  // which is criterion 9.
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

int TIrwinFisherDialog::Criterio() const { return RadioGroup1->ItemIndex() + 1; }

// Edit1 is one widget moved between rows. It is taken out of the grid first, so it never holds two
// cells. Criterion 3, for example, puts it in row 2, column 1, if its threshold is typed.
void TIrwinFisherDialog::RadioGroup1Click() {
  const int item = Criterio();
  const bool tecleado = CriterioDeExito(item).fuente == TFuenteDeUmbral::Tecleado;
  auto* rejilla = static_cast<QGridLayout*>(RadioGroup1->layout());
  rejilla->removeWidget(Edit1);
  if (tecleado) rejilla->addWidget(Edit1, item - 1, 1);
  Edit1->setVisible(tecleado);
}

// The threshold travels as the raw text of Edit1, unparsed, and is filled in even when the chosen
// criterion hides the box.
TOpcionesIrwinFisher TIrwinFisherDialog::Opciones() const {
  return {.criterio = Criterio(),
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
