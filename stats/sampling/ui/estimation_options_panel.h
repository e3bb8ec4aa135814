// TPanelDeEstimacion: the option controls that the forms of the sampling estimators share:
// the pages of the characteristic to estimate and of the dichotomizing of the response,
// the four boxes of what each row shows and the confidence in percent.
#pragma once

#include <QtWidgets/QWidget>
#include <array>
#include <functional>

#include "stats/sampling/sampling_estimation.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace corvana {

class GrupoDeRadio;

class TPanelDeEstimacion : public QWidget {
  Q_OBJECT

 public:
  // `totalesPosibles` says whether the form's population size allows totals; when it does
  // not, choosing a total shows `avisoSinTotales` and falls back to the item without it.
  TPanelDeEstimacion(std::function<bool()> totalesPosibles, IdTexto avisoSinTotales,
                     QWidget* parent = nullptr);
  // A panel of a form that types every size its totals need: they are always possible.
  explicit TPanelDeEstimacion(QWidget* parent);

  TOpcionesDeEstimacion Opciones() const;

  // The threshold check of a form's "Aceptar": with a typed-threshold item chosen and a
  // threshold that is no number (either decimal separator), the error box, the
  // dichotomizing page in front and the focus on the threshold. True when it passes.
  bool ComprobarUmbral();

  // The handlers of the two radio groups.
  void CaracteristicaClick(int item);
  void CriterioClick(int item);

  QTabWidget* PageControl1;
  QWidget* TabCaracteristicas;
  QWidget* TabDicotomizar;
  GrupoDeRadio* rgCaracteristicas;
  GrupoDeRadio* rgDicotomizar;
  QLineEdit* EdUmbral;
  QCheckBox* cbErrorEstandar;
  QCheckBox* cbIntervalo;
  QCheckBox* cbCoeficienteDeVariacion;
  QCheckBox* cbVarianzaRelativa;
  QSpinBox* SpinConfianza;

 private:
  std::function<bool()> totalesPosibles_;
  IdTexto avisoSinTotales_;
};

}  // namespace corvana
