// TFMedidasDeDiversidad: the options dialog of "Indices de diversidad biológica". It owns the
// analysis operator and the diversity tree, whose collection drives the check list of
// indices and the group of transformations; it shows itself modally on the first call of a
// run and keeps its choices from run to run while the program runs (the main window creates
// it once).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/ecology/diversity_run.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TArbolDiversidad;
class TOperGen;

class TFMedidasDeDiversidad : public QDialog {
  Q_OBJECT

 public:
  explicit TFMedidasDeDiversidad(QWidget* parent = nullptr);
  ~TFMedidasDeDiversidad() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Closes the dialog with OK, or asks for an index and keeps it open.
  void OKBtnClick();
  void accept() override;
  TOpcionesDiversidad Opciones() const;
  TArbolDiversidad& Arbol() { return *Arbolito; }

  QListWidget* CheckListBox1;
  QGroupBox* RadioGroup1;
  QCheckBox* cbCasos;
  QCheckBox* cbDatos;
  QGroupBox* GroupBox1;
  QCheckBox* cbIntervalosNormales;
  QCheckBox* cbIntervalosBootstrap;
  QCheckBox* CbIntervalosBootstrapBCA;
  QCheckBox* cbMostrarIndicesBootstrap;
  QSpinBox* SeBootstrapB;
  QSpinBox* SEConfianza;

  std::unique_ptr<TOperGen> Metodo;

 protected:
  // Bootstrapping single units is a choice only with more than one classification variable.
  void showEvent(QShowEvent* evento) override;

 private:
  std::unique_ptr<TArbolDiversidad> Arbolito;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
