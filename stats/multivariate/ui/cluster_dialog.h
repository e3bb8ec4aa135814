// TFHClusterDialog: the form of "Análisis de conglomerados". It owns the analysis operator and
// the distance matrix whose measure list, transformations and standardised-data box it binds;
// it shows itself modally on the first call of a run and keeps its choices from run to run
// (the main window creates it once). The gene-grouping command presets it for k-means.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "stats/multivariate/cluster_analysis_run.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace corvana {

class CasillaDeVerificacionQt;
class FormularioQt;
class GrupoDeRadio;
class ListaDeVerificacion;
class TDistancia;
class TOperGen;

// The dialog's distance matrix while the dialog lives, none otherwise.
inline TDistancia* Distancias = nullptr;

class TFHClusterDialog : public QDialog {
  Q_OBJECT

 public:
  enum Pagina { PaginaJerarquicos = 0, PaginaNoJerarquicos = 1, PaginaMedidasResumen = 2 };

  explicit TFHClusterDialog(QWidget* parent = nullptr);
  ~TFHClusterDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Adapts the options to the active page.
  void PageControl1Change();
  // "Agrupación de genes": page "No jerárquicos", "Kmeans para grandes muestras", the k-means
  // form, "Filas", data not standardised.
  void PrepararAgrupacionDeGenes();
  // The choices of the form as they stand.
  TOpcionesConglomerados Opciones() const;

  // The handlers of the form's controls, which code may call as a click would.
  void rgPrincipioDeAglomeracionClick();
  void seNConglomeradosChange();
  void rgFilasColumnasClick();
  void cbDendrogramaClick();
  void cbPaginarClick();
  void rgMetodoConglomeradoClick();
  void cbPivoteChange();
  void CheckListDistanciasClick();

  QTabWidget* PageControl1;
  GrupoDeRadio* rgMetodoConglomerado;
  QComboBox* cbPivote;
  GrupoDeRadio* rgPrincipioDeAglomeracion;
  QSpinBox* seConfiguracionesIniciales;
  GrupoDeRadio* rgTipoResumen;
  QListWidget* CheckListDistancias;
  QGroupBox* rgListaTransforamaciones;
  GrupoDeRadio* rgFilasColumnas;
  GrupoDeRadio* rgFormadeAglomeracion;
  QGroupBox* gbClasificacion;
  QCheckBox* cbGuardarClasificacion;
  QCheckBox* cbSobreEscribir;
  QSpinBox* seNConglomerados;
  QCheckBox* cbNumerodeConglomerados;
  QLabel* lbNumerodeCongloremarados;
  QWidget* PanelOpciones;
  QCheckBox* cbSoloRegistosCompletos;
  QCheckBox* cbDatosEstandarizados;
  QCheckBox* cbMostrarListaVariables;
  QCheckBox* cbMostrarDistancias;
  QCheckBox* cbTablaDistancias;
  QCheckBox* cbDendrograma;
  QCheckBox* cbPaginar;
  QCheckBox* cbShiftedClusterChartBase;

  std::string NombreActualDelPivote;
  int ItemSeleccionado = -1;
  bool MatrizProvistaPorElUsuario = false;
  std::unique_ptr<TOperGen> Metodo;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  void FormShow();
  // The measure list of the matrix shown again: Euclidean selected and checked, the
  // transformations reloaded.
  void ReconstruirListaDeMedidas();
  // The spin's limits for the page; on page 0 k becomes 1 when `reiniciar`, otherwise k is
  // kept within them.
  void LimitesDeK(int pagina, bool reiniciar);
  void MarcarDendrogramaSegunGrupos();
  // What page "Medidas Resumen" disables, enabled again on the method pages.
  void RehabilitarTrasElResumen();
  // Groups of the operator (every record is one without classification variables).
  int Grupos() const;
  int Registros() const;
  bool ConMahalanobis() const;

  std::unique_ptr<TDistancia> distancias_;
  std::unique_ptr<ListaDeVerificacion> lista_;
  std::unique_ptr<CasillaDeVerificacionQt> casilla_;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
