// TDiscriminantDialog: the form of "Análisis discriminante", with the page "DL" (linear
// discriminant analysis, its saved columns and canonical plots) and the page "KNN"
// (k-nearest-neighbour classification). It owns the analysis operator and the distance matrix
// bound to the KNN page's measure list, transformations and "Estandarizar datos"; it shows
// itself modally on the first partition of a run. The main window makes it for each run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/discriminant_run.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace corvana {

class CasillaDeVerificacionQt;
class FormularioQt;
class ListaDeVerificacionQt;
class TDistancia;
class TOperGen;

class TDiscriminantDialog : public QDialog {
  Q_OBJECT

 public:
  enum Pagina { PaginaDL = 0, PaginaKNN = 1 };

  explicit TDiscriminantDialog(QWidget* parent = nullptr);
  ~TDiscriminantDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesDiscriminante Opciones() const;
  // "Aceptar" on the page "KNN" without a checked measure is refused with a message.
  void accept() override;

  // The handlers of the controls, which code may call as a click would.
  void cbGuardarScoreClick();
  void cbPlotClick();
  void cbKNNGuardarClasificacionClick();
  void PageControl1Change();

  QTabWidget* PageControl1;
  // Page "DL".
  QCheckBox* cbMCovEntre;
  QCheckBox* cbMSCEntre;
  QCheckBox* cbMCovComun;
  QCheckBox* cbMCorParcial;
  QCheckBox* cbMSCComun;
  QCheckBox* cbAnavasUnivariados;
  QCheckBox* cbGuardarClasificacion;
  QCheckBox* cbMClasificacion;
  QCheckBox* cbGuardarScore;
  QSpinBox* SpinEdit1;
  QCheckBox* cbSobreescribir;
  QCheckBox* cbPlot;
  QCheckBox* cbBiplot;
  QCheckBox* cbMST;
  // Page "KNN".
  QListWidget* CheckListDistancias;
  QGroupBox* rgListaTransforamaciones;
  QCheckBox* cbDatosEstandarizados;
  QSpinBox* seK;
  QCheckBox* cbAcumular;
  QCheckBox* cbMostrarDistancias;
  QCheckBox* cbKNNGuardarClasificacion;
  QCheckBox* cbKNNSobreescribirclasificacion;

  std::unique_ptr<TDistancia> Distancias;
  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();
  QWidget* PaginaDeDL();
  QWidget* PaginaDeKNN();

  ListaDeVerificacionQt* lista_ = nullptr;  // owned by the list widget
  std::unique_ptr<CasillaDeVerificacionQt> casilla_;
  FormularioQt* formulario_ = nullptr;
  // The number of functions accepted on the run's first partition, which the later ones
  // keep within their own range.
  int ejesAceptados_ = 2;
};

}  // namespace corvana
