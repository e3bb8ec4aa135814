/*
 * Offers the columns of the normal-scores test for two samples and runs the comparison with the
 * ticked ones. The descriptive boxes come from a shared helper, and the boxes of this test are
 * added around them. Each accepted call builds a new test object from the current ticks and passes
 * it to CompararDosMuestras.
 */
#include "stats/inference/ui/van_der_waerden_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TVanDerWaerdenDialog::TVanDerWaerdenDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "VanDerWaerdenDialog") {
  setWindowTitle(QTexto(Texto::VWTitulo));
  TCasillasDescriptivasQt& d = descriptivas;
  // The callback makes three boxes whose pointers the layout below uses, so Crear must run it
  // before returning.
  d.Crear(*this, TOpcionesVanDerWaerden{}.descriptivas, [&] {
    cbzs1 = Casilla("cbzs1", Texto::SumaZScore1, false);
    cbzs2 = Casilla("cbzs2", Texto::SumaZScore2, false);
    cbp = Casilla("cbp", Texto::MannP, true);
  });
  cbZ = Casilla("cbZ", Texto::VWEstadistico, false, Texto::VWHintEstadistico);
  auto* cuerpo = new QGridLayout;
  // If Colocar returned 4, the two score boxes would share row 4, and cbZ and cbp row 5.
  int fila = d.Colocar(*cuerpo);
  cuerpo->addWidget(cbzs1, fila, 0);
  cuerpo->addWidget(cbzs2, fila++, 1);
  cuerpo->addWidget(cbZ, fila, 0);
  cuerpo->addWidget(cbp, fila, 1);
  Armar(cuerpo, Texto::VWTitulo, "VanDerWaerden", "vander");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesVanDerWaerden TVanDerWaerdenDialog::Opciones() const {
  return {.descriptivas = descriptivas.Estado(),
          .cbzs1 = cbzs1->isChecked(),
          .cbzs2 = cbzs2->isChecked(),
          .cbp = cbp->isChecked(),
          .cbZ = cbZ->isChecked()};
}

void TVanDerWaerdenDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  TPruebaVanDerWaerden prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
