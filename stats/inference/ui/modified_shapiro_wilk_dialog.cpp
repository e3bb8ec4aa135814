/*
 * Builds a form with an empty body whose working part is the callback stored in Metodo, which
 * hands the operator straight to the test.
 */
#include "stats/inference/ui/modified_shapiro_wilk_dialog.h"

#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "stats/inference/modified_shapiro_wilk_run.h"
#include "texts/inference.h"

namespace corvana {

TFShapiroWilksModificado::TFShapiroWilksModificado(QWidget* parent)
    : TDialogoDePrueba(parent, "FShapiroWilksModificado") {
  Armar(new QVBoxLayout, Texto::ShapiroWilksTitulo, "Shapiro-Wilks", "");
  setWindowTitle(QTexto(Texto::ShapiroWilksCaption));
  // The lambda captures nothing, so it does not depend on the dialog's state.
  Metodo->Algoritmo = [](TOperGen& op) { PruebaDeShapiroWilksModificado(op); };
}

}  // namespace corvana
