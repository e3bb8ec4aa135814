// TFSens_Esp_VPred: the options of "Curvas de sensibilidad - especificidad", shown for a
// response variable until one is accepted: how the response is turned into successes and
// failures (a category, or a criterion against a threshold), and the curves to draw.
#pragma once

#include "stats/inference/roc_curves_run.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace corvana {

class GrupoDeRadio;

class TFSens_Esp_VPred : public TDialogoDePrueba, public TPreguntaDeSensibilidad {
  Q_OBJECT

 public:
  explicit TFSens_Esp_VPred(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  // Readies the dialog for response jj and shows it modally.
  bool Mostrar(TOperGen& operador, int jj) override;
  TOpcionesSensibilidad Opciones() const override;

  // The response's label, and by its column's type the category list (categorical), the
  // cut-off group (integer, real or date) or neither (undefined).
  void FormShow(TOperGen& operador, int jj);
  // Shows Edit1 beside the chosen item when that item takes a typed threshold.
  void RgValoresdeCorteClick();
  // "Curvas ROC" checked: the other four curves unchecked and disabled; unchecked: enabled.
  void cbRocClick();

  QLabel* Label1;
  GrupoDeRadio* RgValoresdeCorte;
  QLineEdit* Edit1;
  QGroupBox* gbCategorias;
  QListWidget* lbCategorias;
  QCheckBox *cbSensibilidad, *cbEspecificidad, *cbVPPositivo, *cbVPNegativo, *cbRoc;
  // Always hidden, on its first item: a test is positive at or above the cut-off.
  GrupoDeRadio* rgCriterioPronostico;
};

}  // namespace corvana
