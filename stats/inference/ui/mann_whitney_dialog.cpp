/*
 * Offers the columns of the two-sample Wilcoxon test, with a box for its exact version, and runs
 * the comparison. The constructor creates the boxes with their starting ticks and arranges them by
 * sample. When the operator runs and the dialog is accepted, the ticks become the options of the
 * test object.
 */
#include "stats/inference/ui/mann_whitney_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TMannWitneyDialog::TMannWitneyDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "MannWitneyDialog") {
  setWindowTitle(QTexto(Texto::MannTitulo));
  setToolTip(QTexto(Texto::MannHint));
  cbn1 = Casilla("cbn1", Texto::Mannn1, true);
  cbn2 = Casilla("cbn2", Texto::Mannn2, true);
  cbrm1 = Casilla("cbrm1", Texto::MannRMedia1, false);
  cbrm2 = Casilla("cbrm2", Texto::MannRMedia2, false);
  cbp = Casilla("cbp", Texto::MannP, true);
  cbmed1 = Casilla("cbmed1", Texto::MannMediana1, false);
  Cbmed2 = Casilla("Cbmed2", Texto::MannMediana2, false);
  cbm1 = Casilla("cbm1", Texto::MannMedia1, true);
  cbm2 = Casilla("cbm2", Texto::MannMedia2, true);
  cbDE1 = Casilla("cbDE1", Texto::MannDE1, true);
  cbde2 = Casilla("cbde2", Texto::MannDE2, true);
  cbU = Casilla("cbU", Texto::MannW, true, Texto::MannHintW);
  cbExacta = Casilla("cbExacta", Texto::MannExacta, true);
  // Sample 1 on the left, sample 2 on the right, the test below.
  auto* cuerpo = new QGridLayout;
  // Each entry is one grid row, so a column that exists for both samples stays side by side. The
  // last pair holds the statistic and its p instead.
  QCheckBox* const pares[][2] = {{cbn1, cbn2},   {cbm1, cbm2},     {cbDE1, cbde2},
                                 {cbmed1, Cbmed2}, {cbrm1, cbrm2}, {cbU, cbp}};
  int fila = 0;
  // The row advances only after the second box of a pair is placed. Six pairs take rows 0 to 5,
  // and fila ends at 6, where cbExacta goes.
  for (const auto& par : pares) {
    cuerpo->addWidget(par[0], fila, 0);
    cuerpo->addWidget(par[1], fila++, 1);
  }
  cuerpo->addWidget(cbExacta, fila, 0);
  Armar(cuerpo, Texto::MannTitulo, "Mann-Whitney", "mann");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesWilcoxonDosMuestras TMannWitneyDialog::Opciones() const {
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new option has to be inserted at its declared position.
  return {.cbn1 = cbn1->isChecked(),
          .cbn2 = cbn2->isChecked(),
          .cbrm1 = cbrm1->isChecked(),
          .cbrm2 = cbrm2->isChecked(),
          .cbp = cbp->isChecked(),
          .cbmed1 = cbmed1->isChecked(),
          .Cbmed2 = Cbmed2->isChecked(),
          .cbm1 = cbm1->isChecked(),
          .cbm2 = cbm2->isChecked(),
          .cbDE1 = cbDE1->isChecked(),
          .cbde2 = cbde2->isChecked(),
          .cbU = cbU->isChecked(),
          .cbExacta = cbExacta->isChecked()};
}

void TMannWitneyDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  // The test object lives only for this call, so each run starts with a new one built from the
  // current ticks.
  TPruebaWilcoxonDosMuestras prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
