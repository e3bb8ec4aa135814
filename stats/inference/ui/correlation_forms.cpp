/*
 * Sets up the operators for partial correlations and path analysis, which need no options of their
 * own. Both constructors get a configured operator from the same helper and point its Algoritmo at
 * their MetodoAlgoritmo, which passes the operator straight to the computation.
 */
#include "stats/inference/ui/correlation_forms.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "stats/inference/partial_correlations.h"
#include "stats/inference/path_analysis.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::unique_ptr<TOperGen> Operador(IdTexto titulo, const char* apodo, IdTexto y, IdTexto z) {
  auto m = std::make_unique<TOperGen>();
  m->MethodTitle = TextoDe(titulo);
  m->MethodNickName = apodo;
  m->GraphicMethod = false;
  m->OpcionesSelector = TopcionesSelector{};
  m->SetYlabel(std::string(TextoDe(y)));
  m->SetZlabel(std::string(TextoDe(z)));
  return m;
}

}  // namespace

TCorrelacionParcialDialog::TCorrelacionParcialDialog()
    : Metodo(Operador(Texto::CmdCorrelacionesParciales, "CorrParc", Texto::Variables,
                      Texto::CorrVariablesFijadas)) {
  // The callback keeps a raw this. The unique_ptr member and the declared destructor leave the
  // class neither copyable nor movable, so the pointer holds as long as the object lives.
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

// Defined here because the header only forward-declares TOperGen, and unique_ptr needs the
// complete type to delete it.
TCorrelacionParcialDialog::~TCorrelacionParcialDialog() = default;

void TCorrelacionParcialDialog::MetodoAlgoritmo(TOperGen& op) { CorrelacionesParciales(op); }

TPathAnalysisDialog::TPathAnalysisDialog()
    : Metodo(Operador(Texto::CmdAnalisisDeSenderoPathAnalysis, "PathAnalysis",
                      Texto::VariableDependiente, Texto::VariablesIndependientes)) {
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TPathAnalysisDialog::~TPathAnalysisDialog() = default;

void TPathAnalysisDialog::MetodoAlgoritmo(TOperGen& op) { AnalisisDeSendero(op); }

}  // namespace corvana
