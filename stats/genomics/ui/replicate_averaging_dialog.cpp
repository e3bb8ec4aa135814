/*
 * Sets up the operator that averages technical replicates and gives it its titles and its Y and X
 * role labels; the computation itself is left to PromediarReplicasTecnicas.
 */
#include "stats/genomics/ui/replicate_averaging_dialog.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "stats/genomics/replicate_averaging.h"
#include "texts/genomics.h"

namespace corvana {

TFMicroarreglos_PromediarReplicasTecnicasDialog::TFMicroarreglos_PromediarReplicasTecnicasDialog(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FMicroarreglos_PromediarReplicasTecnicasDialog"));
  setWindowTitle(QTexto(Texto::ReplicasTitulo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  // Captures nothing, since the form has no options to read; the operator carries all the input.
  m.Algoritmo = [](TOperGen& operador) { PromediarReplicasTecnicas(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::ReplicasTitulo);
  m.MethodNickName = TextoDe(Texto::ReplicasApodo);
  m.SetYlabel(std::string(TextoDe(Texto::GenesRolY)));
  m.SetXlabel(std::string(TextoDe(Texto::GenesRolX)));
}

TFMicroarreglos_PromediarReplicasTecnicasDialog::
    ~TFMicroarreglos_PromediarReplicasTecnicasDialog() {
  // Releases the operator before the base class destructor deletes the dialog's child objects.
  Metodo.reset();
}

}  // namespace corvana
