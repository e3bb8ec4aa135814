// TMuestrearDesdeDistribribucionEmpiricaDialog: the options form of "Muestreo desde la
// distribución empírica": how many samples, of what size, and whether they go in columns
// of their own or stacked in one. Shown at every partition of a run; the main window
// keeps it, so its choices stay from run to run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/sampling/empirical_sampling.h"

class QButtonGroup;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TMuestrearDesdeDistribribucionEmpiricaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMuestrearDesdeDistribribucionEmpiricaDialog(QWidget* parent = nullptr);
  ~TMuestrearDesdeDistribribucionEmpiricaDialog() override;

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesMuestreoEmpirico Opciones() const;

  QSpinBox* SpinMuestras;
  QSpinBox* SpinTamanio;
  QButtonGroup* Disposicion;  // 0 "Muestras en distintas columnas", 1 "... única columna"

  std::unique_ptr<TOperGen> Metodo;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
