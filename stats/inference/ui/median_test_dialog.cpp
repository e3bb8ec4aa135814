/*
 * Offers the columns of the two-sample median test and runs it with the accepted choices. A shared
 * helper supplies the descriptive boxes, and this dialog adds the test's own below them.
 */
#include "stats/inference/ui/median_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TTestDeLaMedianaDialog::TTestDeLaMedianaDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "TestDeLaMedianaDialog") {
  setWindowTitle(QTexto(Texto::MedianaTitulo));
  TCasillasDescriptivasQt& d = descriptivas;
  // Initial ticks come from the defaults of TOpcionesMediana. The callback creates cbp, which is
  // placed further down.
  d.Crear(*this, TOpcionesMediana{}.descriptivas,
          [&] { cbp = Casilla("cbp", Texto::MannP, true); });
  // The hints are set after Crear, since cbn1 and cbn2 do not exist before it.
  d.cbn1->setToolTip(QTexto(Texto::MedianaHintn1));
  d.cbn2->setToolTip(QTexto(Texto::MedianaHintn2));
  cbX1M = Casilla("cbX1M", Texto::MedianaX1M, true, Texto::MedianaHintX1M);
  cbX2M = Casilla("cbX2M", Texto::MedianaX2M, true, Texto::MedianaHintX2M);
  cbmediana = Casilla("cbmediana", Texto::MedianaMed, true, Texto::MedianaHintMed);
  auto* cuerpo = new QGridLayout;
  // fila starts at the row Colocar returns and moves on once: if that is 4, cbX1M and cbX2M share
  // row 4, and cbmediana and cbp share row 5.
  int fila = d.Colocar(*cuerpo);
  cuerpo->addWidget(cbX1M, fila, 0);
  cuerpo->addWidget(cbX2M, fila++, 1);
  cuerpo->addWidget(cbmediana, fila, 0);
  cuerpo->addWidget(cbp, fila, 1);
  Armar(cuerpo, Texto::MedianaTitulo, "PruebaMed", "mediana");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesMediana TTestDeLaMedianaDialog::Opciones() const {
  return {.descriptivas = descriptivas.Estado(),
          .cbp = cbp->isChecked(),
          .cbX1M = cbX1M->isChecked(),
          .cbX2M = cbX2M->isChecked(),
          .cbmediana = cbmediana->isChecked()};
}

void TTestDeLaMedianaDialog::MetodoAlgoritmo(TOperGen& op) {
  // A run that is not accepted ends here, before a test object is built.
  if (!Aceptado(op)) return;
  TPruebaDeLaMediana prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana
