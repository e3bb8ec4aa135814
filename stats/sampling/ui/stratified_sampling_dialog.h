// TMEstratificadoDialog: the options form of "Muestreo estratificado". It owns the analysis
// operator, lists the strata at every call, shows itself modally on the first call of a
// run, checks the sizes typed before it closes, and keeps its choices from run to run
// while the program runs (the main window creates it once).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/sampling/stratified_sampling_run.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace corvana {

class FormularioQt;
class TOperGen;
class TPanelDeEstimacion;

class TMEstratificadoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TMEstratificadoDialog(QWidget* parent = nullptr);
  ~TMEstratificadoDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesMEstrat Opciones() const;
  // "Aceptar": the blank size lines among the first (one per listed stratum) are deleted,
  // then the three checks are made, each failing one with its box; the form closes only
  // when all pass.
  void OKBtnClick();

  QLabel* lbEstratos;
  QListWidget* ListaEstratos;
  QLabel* lbTamanios;
  QPlainTextEdit* MemoTamanios;
  QCheckBox* cbPostEstratificado;
  TPanelDeEstimacion* Panel;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  TDisposicionMEstrat disposicion_;
};

}  // namespace corvana
