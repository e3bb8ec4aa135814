// TFMA_ADN_Normalizacion: the form of "Normalización de micromatrices": the normalisation
// method, the logarithmic transformation (for the three quantile methods only) and whether
// earlier results are overwritten. Shown on the first partition of a run; the main window
// keeps it for the whole session, so its choices persist between runs.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/genomics/array_normalisation.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFMA_ADN_Normalizacion : public QDialog {
  Q_OBJECT

 public:
  explicit TFMA_ADN_Normalizacion(QWidget* parent = nullptr);
  ~TFMA_ADN_Normalizacion() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesNormalizacion Opciones() const;
  // The transformation is open to the quantile methods only, and back at "Identidad".
  void rgNormalizacionClick();

  QGroupBox* gbNormalizacion;
  QButtonGroup* rgNormalizacion;
  QGroupBox* gbTransformacion;
  QButtonGroup* rgTransformacion;
  QCheckBox* cbSobreEscribir;
  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
  TCorridaNormalizacion corrida_;
};

}  // namespace corvana
