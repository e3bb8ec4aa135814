/*
 * Sets up the operator for the Kaplan-Meier survival analysis and forwards its run to the compute
 * function. The constructor gives the operator its titles, selector options and labels.
 */
#include "stats/inference/ui/kaplan_meier_dialog.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "stats/inference/kaplan_meier_run.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

TKaplanMeierDialog::TKaplanMeierDialog() : Metodo(std::make_unique<TOperGen>()) {
  TOperGen& m = *Metodo;
  m.MethodTitle = TextoDe(Texto::CmdSobrevidaDeKaplanMeier);
  m.MethodNickName = "Kaplan-Meier";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.SetYlabel(std::string(TextoDe(Texto::KMTiempoDeSobrevida)));
  m.SetZlabel(std::string(TextoDe(Texto::KMCodigoDeCensura)));
  m.SetXlabel(std::string(TextoDe(Texto::KMCriterioDeClasificacion)));
  // The lambda keeps a pointer to this object, so the object must still exist whenever the
  // operator runs.
  m.Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

// Defined here because destroying the unique_ptr needs the complete TOperGen, which the header
// only forward-declares.
TKaplanMeierDialog::~TKaplanMeierDialog() = default;

void TKaplanMeierDialog::MetodoAlgoritmo(TOperGen& op) {
  SobrevidaDeKaplanMeier(op, Graficos.get());
}

}  // namespace corvana
