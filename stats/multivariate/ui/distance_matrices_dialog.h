// TFSimilitudesyDistanciasDialog: the form of "Matrices de distancias y similaridades". It
// owns the analysis operator and the distance matrix MisDistancias, whose measure list it
// offers by tab (continuous or discrete characters) and whose transformations it binds. It is
// shown modally on the first call of a run and keeps its choices from run to run (the main
// window creates it once); each measure keeps its transformation while the form lives.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <vector>

#include "stats/multivariate/distance_matrices_run.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTabBar;

namespace corvana {

class CasillaDeVerificacionQt;
class FormularioQt;
class GrupoDeRadio;
class ListaDeVerificacionQt;
class TDistancia;
class TOperGen;

// The form's distance matrix while the form lives, none otherwise.
inline TDistancia* MisDistancias = nullptr;

class TFSimilitudesyDistanciasDialog : public QDialog {
  Q_OBJECT

 public:
  enum Pestana { CaracteresContinuos = 0, CaracteresDiscretos = 1 };

  explicit TFSimilitudesyDistanciasDialog(QWidget* parent = nullptr);
  ~TFSimilitudesyDistanciasDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesDistancias Opciones() const;
  // Whether the run's result document goes to the output window.
  bool MuestraResultados() const;

  // The handlers of the form's controls, which code may call as the user's action would.
  void TabControlChange();
  void CheckListDistanciasClick();
  void CheckListDistanciasClickCheck();
  void Todos1Click();
  void Limpiar1Click();

  QTabBar* TabControl;
  QListWidget* CheckListDistancias;
  QAction* Todos1;
  QAction* Limpiar1;
  QGroupBox* rgListaTransforamaciones;
  GrupoDeRadio* rgFilasColumnas;
  QCheckBox* cbDatosEstandarizados;
  QCheckBox* cbGuardarResultados;
  QCheckBox* cbGuardarComoVector;
  QPushButton* OKBtn;
  std::unique_ptr<TOperGen> Metodo;
  // The tables of the current run.
  TCorridaDeDistancias Corrida;

 private:
  void FormCreate();
  // The measure of list row `fila`: its position in MisDistancias' list; -1 for none.
  int MedidaDeLaFila(int fila) const;

  std::unique_ptr<TDistancia> distancias_;
  ListaDeVerificacionQt* lista_ = nullptr;  // owned by the list widget
  std::unique_ptr<CasillaDeVerificacionQt> casilla_;
  // Per row of the list, the position of its measure in the matrix's list.
  std::vector<int> medidasDeLaLista_;
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
