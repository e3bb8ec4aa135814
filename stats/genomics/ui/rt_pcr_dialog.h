// TFRealTimePCRRelativeComparisonDialog: the form of "Comparación de RT-PCR": the
// efficiencies in force before the first record with a W (F) value, the resampling cycles,
// the technical-replicate resampling, the Y scale and whether the graph window comes forward.
// It is shown once per partition; the main window keeps it for the whole session, and the
// reference efficiency is remembered between program runs.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/genomics/rt_pcr_comparison.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

inline constexpr const char* kPreferenciaEficienciaReferencia = "prf_RTPCR_EficienciaReferencia";

class TFRealTimePCRRelativeComparisonDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFRealTimePCRRelativeComparisonDialog(QWidget* parent = nullptr);
  ~TFRealTimePCRRelativeComparisonDialog() override;

  // The compute method the operator calls once per partition: shows the form (cancel ends
  // the run), reads it and runs the comparison.
  void MetodoAlgoritmo(TOperGen& operador);
  // The options as the fields hold them, each efficiency text repaired for the other
  // decimal separator; a text that is no number raises ErrorDeConversion. Stores the
  // reference efficiency as the preference.
  TOpcionesRTPCR LeerOpciones();
  // Enables each efficiency field only without its column, names the partition in Label1,
  // and focuses the first enabled field.
  void Preparar(const TOperGen& operador);

  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QSpinBox* seCiclos;
  QButtonGroup* RadioGroup1;
  QButtonGroup* rgScaletype;
  QCheckBox* cbGraphs;
  QLabel* Label1;
  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
