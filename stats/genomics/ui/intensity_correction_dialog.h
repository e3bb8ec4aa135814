// TFMicro_cDNACorreccionPorIntensidadDialog: the form of the cDNA intensity correction. Its
// operator's run computes M and A of each partition's spots, shows the dialog, which draws
// the LOWESS fit in R's window and redraws it with another smoothing fraction, and on
// "Aceptar" writes A, M and the corrected expression. Created for one launch and released
// after it; releasing it closes R's graphics windows.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <vector>

#include "stats/genomics/intensity_correction.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFMicro_cDNACorreccionPorIntensidadDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFMicro_cDNACorreccionPorIntensidadDialog(QWidget* parent = nullptr);
  ~TFMicro_cDNACorreccionPorIntensidadDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Draws the fit with the edit's fraction (on showing and on "Actualizar suavizado").
  void DibujarAjuste();

  double f = 0.1;
  TValoresMA valores;          // m and a of the partition's spots
  std::vector<double> sy;      // the last fit drawn, in row order of the valid spots
  int corrimientofiguras = 0;  // offset of the next R window
  std::unique_ptr<TOperGen> Metodo;

  QLineEdit* edFraccion;
  QPushButton* btActualizar;
  QCheckBox* cbSobrescribir;
  QPushButton* OKBtn;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
