// TFrequencyDialog: the options dialog of "Tablas de frecuencias". It owns the analysis
// operator and is shown once per variable from inside the compute method, because the
// class proposal depends on the variable's type and range. The page "Ajustes" chooses the
// distribution fitted to the classes, how its parameters are obtained, the open tails and
// the goodness-of-fit test (frequency_fit_page.cpp).
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "stats/descriptive/frequency_tables_run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFrequencyDialog : public QDialog, public TDialogoDeFrecuencias {
  Q_OBJECT

 public:
  explicit TFrequencyDialog(QWidget* parent = nullptr);
  ~TFrequencyDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);

  // TDialogoDeFrecuencias.
  void Proponer(const TVariableDeFrecuencias& variable) override;
  bool Mostrar() override;
  TOpcionesTablaDeFrecuencias Opciones() const override;

  // Events of the first page.
  void RbNClasesClick();
  void SpinEdit1Change();
  void edMinChange();
  void EdMaxChange();
  void cbEcCClick();
  void cbUsarCalculoAutomaticoEnTodosLosCasosClick();
  void cbCerradosPorDerechaClick();
  void cbfaaClick();
  void cbfraClick();
  // Closes with OK unless custom limits leave data outside the classes.
  void OKBtnClick();
  void accept() override;
  void PageControl1Change(int pagina);
  // Events of the page "Ajustes".
  void RbDistribucionClick();
  void RbEstimarParametrosClick();

  std::unique_ptr<TOperGen> Metodo;
  TTipoDato DatoTipo = tdIndefinido;
  int Yn = 0;
  double yMINIMO = MissingValue;
  double yMAXIMO = MissingValue;
  std::string NombreVariable;
  bool prf_FFrequen_IntervalosCerradosPorDerecha = true;
  bool prf_FFrequen_FAA = false;
  bool prf_FFrequen_FRA = false;

  QTabWidget* PageControl1;
  QWidget* TabOpciones;
  QWidget* TabAjustes;
  QLabel* LbNombreVariable;
  GrupoDeRadio* RbNClases;
  QSpinBox* SpinEdit1;
  QLineEdit *edMin, *EdMax, *edinterval;
  QLabel *LbMin, *LbMax, *LbInt;
  QCheckBox* cbUsarCalculoAutomaticoEnTodosLosCasos;
  QCheckBox *cbLI, *cbLS, *cbMC, *cbfa, *cbfr, *cbfaa, *cbfra;
  QCheckBox *cbEFA, *cbEFR, *cbEFAA, *cbEFRA;
  QCheckBox* cbEcC;
  QCheckBox* cbCerradosPorDerecha;
  // The page "Ajustes".
  GrupoDeRadio* RbDistribucion;
  QGroupBox* Parametros;
  GrupoDeRadio* RbEstimarParametros;
  QGroupBox* gbparam;
  QLabel *LabelP1, *LabelP2, *LabelP3, *LabelP4;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
  QCheckBox *cbLIabierto, *CbLSabierto;
  QCheckBox* cbp;
  GrupoDeRadio* RgTest;

 private:
  QWidget* PaginaOpciones();
  QWidget* PaginaAjustes();
  // The parameter labels and boxes that the chosen distribution and way of obtaining its
  // parameters show.
  void MostrarParametros();
  void OpcionesDeAjuste(TOpcionesTablaDeFrecuencias& o) const;
  // The class width of the typed range and the spin box's count.
  void ActualizarIntervalo();
  // False, after the box naming the edit, when its text is no number.
  bool EsNumeroDe(QLineEdit* edit, QLabel* rotulo);
  bool Personalizado() const;

  FormularioQt* formulario_ = nullptr;
};

// The dialog of the run in progress: the main window sets it before the run and the dialog
// clears it when released.
inline TFrequencyDialog* FrequencyDialog = nullptr;

}  // namespace corvana
