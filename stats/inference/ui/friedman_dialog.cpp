/*
 * Offers the a posteriori comparisons of the Friedman test and their level, and runs the test with
 * them. The constructor builds the controls and sets up the operator, whose callback leads to
 * MetodoAlgoritmo; that calls PruebaDeFriedman only if Aceptado agrees.
 */
#include "stats/inference/ui/friedman_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {
// The levels of rgNivel's items, in their order.
constexpr double kNiveles[] = {0.20, 0.10, 0.05, 0.01};
}  // namespace

TFFriedmandialog::TFFriedmandialog(QWidget* parent)
    : TDialogoDePrueba(parent, "FFriedmandialog"),
      rgNivel(new GrupoDeRadio(QTexto(Texto::FriedmanNivel),
                               {QTexto(Texto::FriedmanNivel020), QTexto(Texto::FriedmanNivel010),
                                QTexto(Texto::FriedmanNivel005), QTexto(Texto::FriedmanNivel001)},
                               1, Bevel1)) {
  setWindowTitle(QTexto(Texto::FriedmanTitulo));
  rgNivel->setObjectName(QStringLiteral("rgNivel"));
  // Position 2 is 0.05 in kNiveles, so the dialog starts at that level.
  rgNivel->SetItemIndex(2);
  cbPruebasaposteriori = Casilla("cbPruebasaposteriori", Texto::FriedmanAPosteriori, true);
  auto* cuerpo = new QGridLayout;
  cuerpo->addWidget(cbPruebasaposteriori, 0, 0);
  cuerpo->addWidget(rgNivel, 1, 0);
  Armar(cuerpo, Texto::FriedmanTitulo, "Friedman", "Friedman");
  Metodo->SetYlabel(std::string(TextoDe(Texto::FriedmanVariables)));
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesFriedman TFFriedmandialog::Opciones() const {
  // The radio items and kNiveles must keep the same order and length: position 1 yields 0.10, for
  // example. The level is passed on even when the comparisons are unchecked.
  return {.aPosteriori = cbPruebasaposteriori->isChecked(), .alfa = kNiveles[rgNivel->ItemIndex()]};
}

void TFFriedmandialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  PruebaDeFriedman(op, Opciones());
}

}  // namespace corvana
