// TMuestrasPosiblesDialog: the form of "Todas las muestras posibles". It shows the
// population of each partition, recounts the possible samples as the size or the sampling
// changes, and makes a new table of samples at every press of "Obtener muestras" until it
// is closed. The main window creates it for each use.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/sampling/all_possible_samples.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TMuestrasPosiblesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMuestrasPosiblesDialog(QWidget* parent = nullptr);
  ~TMuestrasPosiblesDialog() override;

  // The compute method: takes the partition's valid values and shows the form modally.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesMuestrasPosibles Opciones() const;
  // The count of possible samples for the size and sampling shown; raises ErrorDeConversion
  // when it does not fit a 32-bit integer, after showing it.
  void Recontar();
  // "Obtener muestras": enumerates and writes one new table.
  void ObtenerMuestras();

  QLineEdit* EdTamanioPoblacion;
  QLineEdit* EdMuestrasPosibles;
  QSpinBox* SpinTamanio;
  QButtonGroup* Muestreo;  // 0 "M.A.S.", 1 "Sistemático"
  QLabel* lbPeriodo;
  QLineEdit* EdPeriodo;
  QLineEdit* EdMedia;
  QLineEdit* EdVarianza;
  QButtonGroup* Resultado;  // in the order of TResultadoDeMuestra
  QLabel* lbUmbral;
  QLineEdit* EdUmbral;
  QPushButton* ObtenerBtn;
  QPushButton* CancelBtn;

  std::unique_ptr<TOperGen> Metodo;
  TEnumeracionDeMuestras Enumeracion;

 private:
  void ConfigurarMetodo();
  // The recount of a change made in the open form: a failure goes to the error box.
  void RecontarEnElFormulario();
  void MostrarControles();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
