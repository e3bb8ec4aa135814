// TDescriptivaMultivariadaDialog: the form of "Estadística descriptiva multivariada". It owns
// the analysis operator, shows itself modally on the first partition of a run and reads its
// choices into the options of the run (stats/multivariate/multivariate_descriptives_run.h).
// The main window keeps it for the whole program run, so its settings carry over.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "stats/multivariate/multivariate_descriptives_run.h"

class QCheckBox;
class QGroupBox;
class QShowEvent;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class TOperGen;

class TDescriptivaMultivariadaDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TDescriptivaMultivariadaDialog(QWidget* parent = nullptr);
  ~TDescriptivaMultivariadaDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesDescriptivaMultivariada Opciones() const;

  // The handlers of the controls.
  void FormShow();
  void cbDescomposicionEspectralClick();
  void cbSVDClick();

  QTabWidget* PageControl1;
  // The matrix boxes in the order of their report.
  std::array<QCheckBox*, kMatricesDescriptivas> cbMatrices{};
  QCheckBox* cbMatrizCovarianzasComunN;
  QCheckBox* CbMatrizCovarianzasComunN1;
  QCheckBox* cbMCovEntreMaxVerosimil;
  QCheckBox* cbMCovEntreInsesgada;
  QCheckBox* cbMatrizCovarianzasTotalN;
  QCheckBox* cbMatrizCovarianzasTotalN1;
  QCheckBox* cbMatrizCorrelacionComun;
  QCheckBox* cbMatrizCorrelacionEntre;
  QCheckBox* cbMatrizCorrelacionTotal;
  QCheckBox* cbMatrizSumaCuadradosYProductosCruzadosComun;
  QCheckBox* cbMatrizSumaCuadradosYProductosCruzadosEntre;
  QCheckBox* cbMatrizSumaCuadradosyProductosCruzadosTotal;
  QCheckBox* cbVectorMedio;
  QCheckBox* cbVectorMedioPorGrupo;
  QCheckBox* cbSVD;
  QSpinBox* SEReconstruccionDatos;
  QCheckBox* cbEliminarRegistrosIncompletos;
  QGroupBox* gbCalcular;
  QCheckBox* cbAutovalores;
  QCheckBox* cbAutovectores;
  QCheckBox* cbRaizCuadrada;
  QCheckBox* cbInversa;
  QCheckBox* cbTraza;
  QCheckBox* cbDeterminante;
  QCheckBox* cbDescomposicionEspectral;
  QSpinBox* SEReconstruccion;
  QCheckBox* cbMostrarPasosIntermediosDeReconstruccion;

  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  QWidget* PaginaOpciones();
  // The captions of every control, from the resource strings.
  void Rotular();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
