/*
 * Gathers the options of a two-sample test with check boxes and runs it on request. The
 * constructor creates and places the boxes and stores a callback in Metodo. MetodoAlgoritmo,
 * reached through that callback, gives up unless Aceptado(op) agrees, and otherwise takes a fresh
 * snapshot from Opciones() for the kernel it hands to CompararDosMuestras.
 */
#include "stats/tests/ui/kolmogorov_smirnov_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"

namespace corvana {

TKomogorovSmirnovDialog::TKomogorovSmirnovDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "KomogorovSmirnovDialog") {
  setWindowTitle(QTexto(Texto::KSCaption));
  TCasillasDescriptivasQt& d = descriptivas;
  d.cbn1 = Casilla("cbn1", Texto::Mannn1, true);
  d.cbn2 = Casilla("cbn2", Texto::Mannn2, true);
  cbp = Casilla("cbp", Texto::MannP, true);
  d.cbmed1 = Casilla("cbmed1", Texto::MannMediana1, false);
  d.Cbmed2 = Casilla("Cbmed2", Texto::MannMediana2, false);
  d.cbm1 = Casilla("cbm1", Texto::MannMedia1, true);
  d.cbm2 = Casilla("cbm2", Texto::MannMedia2, true);
  d.cbDE1 = Casilla("cbDE1", Texto::MannDE1, true);
  d.cbde2 = Casilla("cbde2", Texto::MannDE2, true);
  cbks = Casilla("cbks", Texto::KSEstadistico, false, Texto::KSHintEstadistico);
  auto* cuerpo = new QGridLayout;
  // The shared pairs occupy rows 0 to 3, so fila is 4 and the last two boxes sit side by side
  // below them.
  const int fila = d.Colocar(*cuerpo);
  cuerpo->addWidget(cbks, fila, 0);
  cuerpo->addWidget(cbp, fila, 1);
  Armar(cuerpo, Texto::KSTitulo, "KS", "kolmo");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesKolmogorovSmirnov TKomogorovSmirnovDialog::Opciones() const {
  return {.descriptivas = descriptivas.Estado(), .cbp = cbp->isChecked(), .cbks = cbks->isChecked()};
}

void TKomogorovSmirnovDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  TPruebaKolmogorovSmirnov prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
