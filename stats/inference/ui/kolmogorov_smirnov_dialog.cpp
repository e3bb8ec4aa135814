/*
 * Offers the columns of the two-sample Kolmogorov-Smirnov test and runs it. The descriptive boxes
 * come from a shared helper, to which this dialog adds the statistic and the p box. On a run, the
 * boxes are read into an options value that configures the test.
 */
#include "stats/inference/ui/kolmogorov_smirnov_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TKomogorovSmirnovDialog::TKomogorovSmirnovDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "KomogorovSmirnovDialog") {
  setWindowTitle(QTexto(Texto::KSCaption));
  TCasillasDescriptivasQt& d = descriptivas;
  // The starting ticks come from a default-constructed options value, so they follow the defaults
  // declared there. The creation of cbp is passed in as a callback, and cbp has to exist before it
  // is placed below.
  d.Crear(*this, TOpcionesKolmogorovSmirnov{}.descriptivas,
          [&] { cbp = Casilla("cbp", Texto::MannP, true); });
  cbks = Casilla("cbks", Texto::KSEstadistico, false, Texto::KSHintEstadistico);
  auto* cuerpo = new QGridLayout;
  // Colocar returns the row where this dialog's own boxes continue.
  const int fila = d.Colocar(*cuerpo);
  cuerpo->addWidget(cbks, fila, 0);
  cuerpo->addWidget(cbp, fila, 1);
  Armar(cuerpo, Texto::KSTitulo, "KS", "kolmo");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesKolmogorovSmirnov TKomogorovSmirnovDialog::Opciones() const {
  return {
      .descriptivas = descriptivas.Estado(), .cbp = cbp->isChecked(), .cbks = cbks->isChecked()};
}

void TKomogorovSmirnovDialog::MetodoAlgoritmo(TOperGen& op) {
  // Without acceptance nothing is computed, and the boxes are not read.
  if (!Aceptado(op)) return;
  TPruebaKolmogorovSmirnov prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
