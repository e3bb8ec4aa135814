// TFAnalisisCoordenadasPrincipales: the form of "Análisis de coordenadas principales (EMD)".
// It owns the analysis operator and its own distance matrix, which drives the measure list;
// it shows itself modally on the first partition of a run and reads its choices into the
// options of the run (stats/multivariate/principal_coordinates_run.h). The main window keeps
// it for the whole program run, so its choices persist.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/principal_coordinates_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QShowEvent;
class QSpinBox;

namespace corvana {

class CasillaDeVerificacionQt;
class FormularioQt;
class GrupoDeRadio;
class ListaDeVerificacion;
class TDistancia;
class TOperGen;

class TFAnalisisCoordenadasPrincipales : public QDialog {
  Q_OBJECT

 public:
  explicit TFAnalisisCoordenadasPrincipales(QWidget* parent = nullptr);
  ~TFAnalisisCoordenadasPrincipales() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesACoorP Opciones() const;

  // The handlers of the controls.
  void FormShow();
  void seNumeroEjesChange();
  void cbGraficarClick();
  // After the matrix's own handling of a click or an arrow move on the measure list.
  void CheckListDistanciasClick();

  GrupoDeRadio* rgFilasColumnas;
  QListWidget* CheckListDistancias;
  QGroupBox* rgListaTransforamaciones;
  GrupoDeRadio* RadioGroup1;
  GrupoDeRadio* rgTipoResumen;
  QLabel* lbEjes;
  QSpinBox* seNumeroEjes;
  QCheckBox* cbSobreescribir;
  QCheckBox* CbGuardarEjes;
  QCheckBox* cbEliminarRegistrosIncompletos;
  QCheckBox* cbDatosEstandarizados;
  QCheckBox* cbMostrarDistancias;
  QCheckBox* cbGraficar;
  QCheckBox* cbMST;
  QCheckBox* cbCRI;

  int ItemSeleccionado = -1;
  bool MatrizProvistaPorElUsuario = false;
  std::unique_ptr<TOperGen> Metodo;
  // The form's own distance matrix, bound to the measure list for the form's life.
  std::unique_ptr<TDistancia> Distancias;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<ListaDeVerificacion> lista_;
  std::unique_ptr<CasillaDeVerificacionQt> casilla_;
};

}  // namespace corvana
