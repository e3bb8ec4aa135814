// TFCurvasDeAcumulacionDeEspeciesDialog: the options of "Curvas de acumulación de especies",
// shown on the first partition of a run; created for each use, so the remembered index of
// the run's graph lives for one launch.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/ecology/species_accumulation.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFCurvasDeAcumulacionDeEspeciesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFCurvasDeAcumulacionDeEspeciesDialog(QWidget* parent = nullptr);
  ~TFCurvasDeAcumulacionDeEspeciesDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesAcumulacion Opciones() const;

  QCheckBox* cbParEnMismoGrafico;
  QLineEdit* lbNumeroTrayectorias;
  QSpinBox* SpinEdit1;
  QLabel* Label1;

  std::unique_ptr<TOperGen> Metodo;

 private:
  int indiceDelGrafico_ = -1;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
