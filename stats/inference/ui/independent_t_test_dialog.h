// TTestTMuestrasIndependientesDialog: the options dialog of the independent-samples t test.
// The main window keeps one for the whole run of the program, so its choices and its lists
// of groups carry over from run to run; it shows itself on the first partition of a run and
// again on any partition whose groups it has not listed.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "core/resource_strings.h"
#include "stats/inference/independent_t_test.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace corvana {

class ControlesDeComparacionQt;
class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TTestTMuestrasIndependientesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TTestTMuestrasIndependientesDialog(QWidget* parent = nullptr);
  ~TTestTMuestrasIndependientesDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the dialog as they stand.
  TOpcionesPruebaT Opciones() const;

  ControlesDeComparacionQt* controles;
  QCheckBox* cbVH;
  QSpinBox* seNivelParaPruebadeHomocedasticidad;
  QLabel* Label1;
  QCheckBox* cbIntervalo;
  QSpinBox* SpinEdit1;
  QCheckBox* cbn1;
  QCheckBox* cbm1;
  QCheckBox* cbDiferencia;
  QCheckBox* cbv1;
  QCheckBox* cbt;
  QCheckBox* cbgl;
  QCheckBox* cbp;
  GrupoDeRadio* rgPresentacion;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void EscribirLabel1(int nivel);
  QCheckBox* Casilla(const char* nombre, IdTexto rotulo, bool marcada);
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
